#pragma once
// What the command line asks for: one struct of options a command, as the
// user typed them, filled by one parse step and acted on by the command's
// Run function (cli/Commands.hpp).

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace cli {

// A malformed option value: reported with the command's usage, exit code 2.
struct BadOption : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One panel's options (--birth-... or --now-...), as texts.
struct PanelOptions {
    std::string Date, Time, Zone, Lon, Lat;
    bool Dst = false;
    std::string Place;           // a place of the atlas, standing for lon, lat, zone and dst
    bool LocalMeanTime = false;  // the place's own mean time instead of its zone
};

// `sadesati reading`
struct ReadingOptions {
    std::string Name;
    PanelOptions Birth, Now;
    std::string Ephemeris = "classic", Ayanamsa = "lahiri";
    bool Json = false;
    std::optional<std::string> Save;  // given, even empty
    std::optional<std::string> Pdf;   // likewise
};

// `sadesati open FILE`
struct OpenOptions {
    std::string Path, At;
    bool Json = false;
    std::optional<std::string> Pdf;  // given, even empty
};

// `sadesati timeline`
struct TimelineOptions {
    std::string Name;
    PanelOptions Birth, Now;
    std::string MoonSign, Ephemeris = "classic", Ayanamsa = "lahiri";
    double Years = 100;
    bool Json = false;
    std::optional<std::string> Pdf;  // given, even empty
};

// `sadesati zones`
struct ZonesOptions {
    bool Json = false;
};

// `sadesati places QUERY`
struct PlacesOptions {
    std::string Query;
    std::size_t Limit = 10;
    bool Json = false;
};

using CommandOptions = std::variant<ReadingOptions, OpenOptions, TimelineOptions, ZonesOptions, PlacesOptions>;

struct ParsedCommand {
    // Set when parsing ended the run: help was printed (0), or the
    // arguments were refused with the usage (2).
    std::optional<int> ExitCode;
    CommandOptions Options;
    // How to see the command's help ("sadesati reading --help"), named
    // after a malformed option value.
    std::string Usage;
};

// Parses the arguments (the program's name first). Help goes to `out`; a
// refusal, with the usage, to `err`.
ParsedCommand ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace cli
