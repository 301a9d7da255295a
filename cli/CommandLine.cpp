// The parse step: the commands and their options as CLI11 reads them.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <ostream>
#include <regex>

#include "app/PanelEntries.hpp"

#include "cli/CommandOptions.hpp"
#include "cli/Suggestions.hpp"
#include "engine/PreciseEphemeris.hpp"
#include "wording/Say.hpp"

namespace cli {
namespace {

// A number option's check, as a transform: a decimal number in the range, a
// whole one when `whole`. CLI11 alone would read "0x10" as 16 and "010" as
// 8, and let NaN through its Range; the text is handed on without its
// leading zeros, so that CLI11's conversion reads it as decimal.
CLI::Validator DecimalRange(double min, double max, bool whole) {
    // The range text appears both in the refusal and in the type name that the help shows.
    const std::string range = "[" + CLI::detail::to_string(min) + " - " + CLI::detail::to_string(max) + "]";
    // The whole text must match: no sign, exponent, hex prefix or spaces. The group drops leading
    // zeros but keeps one digit, so "007" gives "7" and "000" gives "0".
    static const std::regex wholeNumber(R"(0*([0-9]+))");
    // With a fraction, "0.5" still keeps its "0": when 0* takes it, [0-9]+ finds no digit before
    // the point, so 0* backtracks to empty. "00.5" gives "0.5".
    static const std::regex decimalNumber(R"(0*([0-9]+(\.[0-9]+)?))");
    return CLI::Validator(
        [=](std::string& text) {
            std::smatch m;
            double value = 0;
            if (std::regex_match(text, m, whole ? wholeNumber : decimalNumber)) {
                const std::string digits = m[1];
                // from_chars must use up every digit and land in [min, max], both ends included;
                // "150" passes for 1 to 150, and "150.5" fails.
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
                if (ec == std::errc{} && end == digits.data() + digits.size() && value >= min && value <= max) {
                    // The option's text is replaced by the bare digits, so CLI11 converts "010" as
                    // 10 rather than 8.
                    text = digits;
                    return std::string();
                }
            }
            // Text that fails the pattern, the parse or the range reaches this one message.
            return "Value " + text + " is not a decimal " + (whole ? "whole " : "") + "number in range " + range;
        },
        std::string(whole ? "INT" : "FLOAT") + " in " + range);
}

// `required` only adds the "left out" notes to zone, lon and lat; none of those is made required
// here. `momentRequired` alone makes the date and time required.
void AddPanelOptions(CLI::App* cmd, PanelOptions& o, const std::string& prefix, bool required,
                     bool momentRequired = true) {
    // Any prefix other than "birth" is described as the current day.
    const std::string when = prefix == "birth" ? "of birth" : "of the current day";
    auto* date = cmd->add_option("--" + prefix + "-date", o.Date,
                                 "date " + when + ", YYYY-MM-DD (" + app::YearRangeText() + ")");
    auto* time = cmd->add_option("--" + prefix + "-time", o.Time, "local clock time " + when + ", HH:MM");
    // With the moment optional, only the "now" prefix gets the note about leaving both out; an
    // optional birth moment, as in the timeline, gets no note.
    if (momentRequired) {
        date->required();
        time->required();
    } else if (prefix == "now") {
        date->description(date->get_description() + "; with --now-time, or both left out for the present moment");
    }
    auto* zone = cmd->add_option("--" + prefix + "-zone", o.Zone,
                                 "time zone " + when +
                                     ": H:M as the zone fields hold it (- for East, as the picker writes), an offset "
                                     "from UTC (UTC+5:30, UTC-4) or a tz database zone (Asia/Kolkata)");
    auto* lon = cmd->add_option("--" + prefix + "-lon", o.Lon, "longitude " + when + ", D:M then E or W");
    auto* lat = cmd->add_option("--" + prefix + "-lat", o.Lat, "latitude " + when + ", D:M then N or S");
    if (!required) {
        zone->description(zone->get_description() + "; left out: the birth zone");
        lon->description(lon->get_description() + "; left out: the birth place");
        lat->description(lat->get_description() + "; left out: the birth place");
    }
    cmd->add_flag("--" + prefix + "-dst", o.Dst, "daylight saving time in force " + when);
}

void AddPlaceOption(CLI::App* cmd, PanelOptions& o, const std::string& prefix) {
    const std::string when = prefix == "birth" ? "of birth" : "of the current day";
    cmd->add_option(
        "--" + prefix + "-place", o.Place,
        "place " + when + " from the atlas (\"Varanasi, IN\"), instead of --" + prefix + "-lon, -lat, -zone and -dst");
    cmd->add_flag("--" + prefix + "-lmt", o.LocalMeanTime,
                  "with --" + prefix + "-place: the place's local mean time (4 minutes a degree) instead of its zone");
}

// The default in the help is taken from `name` as it is now, so the caller must set the default
// before this call. The ignore-case member check also rewrites the text to the member's own
// spelling, so "PRECISE" becomes "precise".
void AddEphemerisOption(CLI::App* cmd, std::string& name, const std::string& decides) {
    cmd->add_option("--ephemeris", name, "which ephemeris decides " + decides + " (default " + name + ")")
        ->transform(CLI::IsMember({"classic", "precise"}, CLI::ignore_case));
}

// The --ayanamsa option, checked against the offered names.
void AddAyanamsaOption(CLI::App* cmd, std::string& key) {
    // The accepted keys and the comma-separated list in the help both come from the same table, so
    // the two always agree.
    std::vector<std::string> keys;
    std::string list;
    for (const auto& row : engine::Ayanamsas) {
        keys.emplace_back(row.Key);
        list += (list.empty() ? "" : ", ") + std::string(row.Key);
    }
    // CLI11 runs the transforms last added first: kp becomes krishnamurti,
    // then the name is checked (in any case) and written as the key.
    cmd->add_option("--ayanamsa", key,
                    "the ayanamsa of the Swiss Ephemeris (default lahiri): " + list + " (kp for krishnamurti)")
        ->transform(CLI::IsMember(keys, CLI::ignore_case))
        ->transform(CLI::Transformer(std::map<std::string, std::string>{{"kp", "krishnamurti"}}, CLI::ignore_case));
}

// Bound to a text of the parse step's own: an empty path given is told from
// none given by the option's count.
void AddPdfOption(CLI::App* cmd, std::string& path) {
    cmd->add_option("--pdf", path, "also write the printed report to this PDF file (A4 or Letter by the locale)");
}

// The save and PDF paths are bound to the parse step's own strings rather than to the options;
// whether each was given is read from the option's count after parsing.
CLI::App* AddReadingCommand(CLI::App& program, ReadingOptions& o, std::string& savePath, std::string& pdfPath) {
    auto* cmd =
        program.add_subcommand("reading", "compute a reading from the moments and places of birth and of today");
    cmd->add_option("--name", o.Name, "the person's name");
    // Birth takes its date and time as required; the current day takes neither, so both can be
    // left out for the present moment.
    AddPanelOptions(cmd, o.Birth, "birth", true);
    AddPanelOptions(cmd, o.Now, "now", false, false);
    AddPlaceOption(cmd, o.Birth, "birth");
    AddPlaceOption(cmd, o.Now, "now");
    AddEphemerisOption(cmd, o.Ephemeris, "the two signs");
    AddAyanamsaOption(cmd, o.Ayanamsa);
    cmd->add_flag("--json", o.Json, "write the reading as one JSON object");
    cmd->add_option("--save", savePath, "also save the reading to this .vss file");
    AddPdfOption(cmd, pdfPath);
    return cmd;
}

CLI::App* AddOpenCommand(CLI::App& program, OpenOptions& o, std::string& pdfPath) {
    auto* cmd = program.add_subcommand("open", "show the reading of a saved .vss file, told against Saturn's sign now");
    cmd->add_option("file", o.Path, "the saved reading")->required();
    cmd->add_flag("--json", o.Json, "write the reading as one JSON object");
    cmd->add_option("--at", o.At,
                    "the moment, in universal time, to take Saturn's sign for (YYYY-MM-DDTHH:MM; default now)");
    AddPdfOption(cmd, pdfPath);
    return cmd;
}

CLI::App* AddTimelineCommand(CLI::App& program, TimelineOptions& o, std::string& pdfPath) {
    auto* cmd = program.add_subcommand(
        "timeline", "every Sade Sati of a life: periods, phases and Dhaiya on the precise ephemeris");
    cmd->add_option("--name", o.Name, "the person's name");
    // The birth moment is optional here because --moon-sign can stand for the birth. Its absence
    // without a Moon sign is refused when the command runs, not by CLI11.
    AddPanelOptions(cmd, o.Birth, "birth", true, false);
    AddPanelOptions(cmd, o.Now, "now", false, false);
    AddPlaceOption(cmd, o.Birth, "birth");
    AddPlaceOption(cmd, o.Now, "now");
    cmd->add_option("--moon-sign", o.MoonSign,
                    "a Moon sign alone, instead of a birth: the Sanskrit name as commonly spelt (Karka, Tula, "
                    "Dhanu, Meen...) or the English name");
    AddEphemerisOption(cmd, o.Ephemeris, "the natal Moon sign");
    // Years are decimal, so "2.5" is accepted; the range is 1 to 150.
    cmd->add_option("--years", o.Years, "years from birth to cover (default 100)")
        ->transform(DecimalRange(1, 150, false));
    AddAyanamsaOption(cmd, o.Ayanamsa);
    cmd->add_flag("--json", o.Json, "write the timeline as one JSON object");
    AddPdfOption(cmd, pdfPath);
    return cmd;
}

CLI::App* AddZonesCommand(CLI::App& program, ZonesOptions& o) {
    auto* cmd = program.add_subcommand("zones", "list the named time zones and the zone fields each one fills");
    cmd->add_flag("--json", o.Json, "write the table as JSON");
    return cmd;
}

CLI::App* AddPlacesCommand(CLI::App& program, PlacesOptions& o) {
    auto* cmd = program.add_subcommand("places", "find places in the atlas, in the order the City field suggests them");
    cmd->add_option("query", o.Query, "a place name, optionally with state or country: \"Portland, Oregon\"")
        ->required();
    cmd->add_option("--limit", o.Limit, "at most this many places (default 10)")
        ->transform(DecimalRange(1, 1000, true));
    cmd->add_flag("--json", o.Json, "write the places as a JSON array");
    return cmd;
}

// The current day's date and time, given together or left out together
// for the present moment.
void CheckNowMoment(const CLI::App& cmd) {
    // Exactly one of the two given is refused. Both given, or neither, passes.
    if ((cmd.count("--now-date") > 0) != (cmd.count("--now-time") > 0))
        throw BadOption("give --now-date and --now-time together");
}

// The timeline's options that go only together, and those a Moon sign
// given alone leaves nothing to apply to.
void CheckTimelineOptions(const CLI::App& cmd) {
    // The now-moment check applies whether or not a Moon sign is given. The rest is checked only
    // when --moon-sign is present.
    const auto given = [&](const std::string& name) { return cmd.count(name) > 0; };
    CheckNowMoment(cmd);
    if (!given("--moon-sign")) return;
    for (const char* name :
         {"--birth-date", "--birth-time", "--birth-zone", "--birth-lon", "--birth-lat", "--birth-dst"})
        if (given(name))
            throw BadOption(std::string(name) + " cannot be used with --moon-sign, which stands for the birth");
    if (given("--years"))
        throw BadOption(
            "--years counts from a birth; with --moon-sign the timeline runs from 30 years before to "
            "60 years after the current moment");
    for (const char* name : {"--now-zone", "--now-lon", "--now-lat", "--now-dst"})
        if (given(name))
            throw BadOption(std::string(name) +
                            " cannot be used with --moon-sign, whose --now-date and --now-time are "
                            "universal time");
}

// How to see a command's help, or the program's.
std::string HelpCommand(const CLI::App* cmd) {
    // Only the top-level program has no parent, so it and a null command both point to the
    // program's help; a subcommand points to its own, for example "sadesati places --help".
    return cmd && cmd->get_parent() ? "sadesati " + cmd->get_name() + " --help" : std::string("sadesati --help");
}

// A command or a long option the program does not have, said with the name
// it was likely meant to be; CLI11 would print its whole help instead.
std::optional<std::string> UnknownName(const std::vector<std::string>& args, CLI::App& program) {
    // args[0] is the program's name. With no command word, or an option such as --version in its
    // place, the case is left to CLI11.
    if (args.size() < 2 || args[1].starts_with("-")) return std::nullopt;
    std::vector<std::string> commands;
    CLI::App* cmd = nullptr;
    // The filter that accepts everything lists every subcommand defined, not only the one parsed,
    // so all of them can be guessed from.
    for (CLI::App* sub : program.get_subcommands([](CLI::App*) { return true; })) {
        commands.push_back(sub->get_name());
        if (sub->get_name() == args[1]) cmd = sub;
    }
    if (!cmd) {
        // An empty guess means no command name was close enough, and the message then gives no
        // suggestion.
        const std::string guess = ClosestName(args[1], commands);
        return wording::Say(wording::Id::SeeHelp,
                            {guess.empty() ? wording::Say(wording::Id::NotACommand, {args[1]})
                                           : wording::Say(wording::Id::NotACommandGuess, {args[1], guess}),
                             HelpCommand(&program)});
    }
    // Guesses come only from the command's own long options. Any name known to the command or to
    // the program, such as --help-all, is let through.
    std::vector<std::string> options, known;
    for (const CLI::App* owner : {static_cast<const CLI::App*>(cmd), static_cast<const CLI::App*>(&program)})
        for (const CLI::Option* option : owner->get_options())
            for (const std::string& name : option->get_lnames()) {
                (owner == cmd ? options : known).push_back("--" + name);
                known.push_back("--" + name);
            }
    for (std::size_t i = 2; i < args.size(); ++i) {
        // After "--" the arguments are positionals, so the scan stops there.
        if (args[i] == "--") break;
        if (!args[i].starts_with("--")) continue;
        // A value joined with '=' is cut off, so "--yeras=5" is looked up as "--yeras".
        const std::string name = args[i].substr(0, args[i].find('='));
        if (std::find(known.begin(), known.end(), name) != known.end()) continue;
        const std::string guess = ClosestName(name, options);
        return wording::Say(
            wording::Id::SeeHelp,
            {guess.empty() ? wording::Say(wording::Id::NotAnOption, {name, cmd->get_name()})
                           : wording::Say(wording::Id::NotAnOptionGuess, {name, cmd->get_name(), guess}),
             HelpCommand(cmd)});
    }
    return std::nullopt;
}

// A refusal on one line: what is wrong and where the help is.
std::string OneLine(std::string text) {
    // CLI11's messages can run over several lines: "a\nb\n" becomes "a b " and then, with the
    // trailing space trimmed, "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

ParsedCommand ParseCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CLI::App program{"Shani Sade Sati calculator: the natal Moon sign, Saturn's sign today and the reading.",
                     "sadesati"};
    // Exactly one command is required: none, or two, is a parse error.
    program.require_subcommand(1);
    program.set_help_all_flag("--help-all", "help for every command");
    program.set_version_flag("--version", std::string("sadesati ") + SADESATI_VERSION);

    ReadingOptions reading;
    // One PDF string is bound by three commands; only the command that was parsed fills it.
    std::string savePath, pdfPath;
    OpenOptions open;
    TimelineOptions timeline;
    ZonesOptions zones;
    PlacesOptions places;
    // These pointers are kept to tell afterwards which command was parsed; places needs none,
    // because it is the case left over.
    const CLI::App* readingCmd = AddReadingCommand(program, reading, savePath, pdfPath);
    const CLI::App* openCmd = AddOpenCommand(program, open, pdfPath);
    const CLI::App* timelineCmd = AddTimelineCommand(program, timeline, pdfPath);
    const CLI::App* zonesCmd = AddZonesCommand(program, zones);
    AddPlacesCommand(program, places);

    ParsedCommand command;
    // This runs before CLI11 parses, so an unknown name gets a one-line guess instead of the whole
    // help.
    if (const auto unknown = UnknownName(args, program)) {
        err << "sadesati: " << *unknown << '\n' << std::flush;
        command.ExitCode = 2;
        return command;
    }
    // CLI11 parses a vector given in reverse order, without the program's name. {"sadesati",
    // "places", "Delhi"} becomes {"Delhi", "places"}, and an empty args gives an empty vector
    // rather than stepping past its start.
    std::vector<std::string> reversed(args.rbegin(), args.rend() - (args.empty() ? 0 : 1));
    const CLI::App* parsed = &program;
    try {
        program.parse(reversed);
        // Without a filter, only the parsed subcommands are listed, which is at most one here;
        // `parsed` stays the program when there is none.
        for (const CLI::App* sub : program.get_subcommands()) parsed = sub;
        // These checks throw BadOption, which is caught below with the parsed command's help.
        if (parsed == timelineCmd) CheckTimelineOptions(*timelineCmd);
        if (parsed == readingCmd) CheckNowMoment(*readingCmd);
    } catch (const CLI::CallForHelp&) {
        // "sadesati reading --help" prints the reading command's help; a bare --help prints the
        // program's.
        for (const CLI::App* sub : program.get_subcommands()) parsed = sub;
        out << parsed->help();
        command.ExitCode = 0;
        return command;
    } catch (const CLI::CallForAllHelp&) {
        out << program.help("", CLI::AppFormatMode::All);
        command.ExitCode = 0;
        return command;
    } catch (const CLI::CallForVersion& e) {
        out << e.what() << '\n';
        command.ExitCode = 0;
        return command;
    } catch (const CLI::ParseError& e) {
        // The refusal points to the help of the command reached so far, or to the program's help
        // when none was reached.
        for (const CLI::App* sub : program.get_subcommands()) parsed = sub;
        err << "sadesati: " << wording::Say(wording::Id::SeeHelp, {OneLine(e.what()), HelpCommand(parsed)}) << '\n'
            << std::flush;
        command.ExitCode = 2;
        return command;
    } catch (const BadOption& e) {
        err << "sadesati: " << wording::Say(wording::Id::SeeHelp, {e.what(), HelpCommand(parsed)}) << '\n'
            << std::flush;
        command.ExitCode = 2;
        return command;
    }

    // The usage goes with the options, so that option values refused later, while the command
    // runs, can name the same help.
    command.Usage = HelpCommand(parsed);
    // The zones and places commands have no --pdf, so the lookup returns null for them. For the
    // others, a path given even as "" is kept, for the command to refuse.
    const CLI::Option* pdfOption = parsed->get_option_no_throw("--pdf");
    const std::optional<std::string> pdf = pdfOption && pdfOption->count() > 0 ? std::optional(pdfPath) : std::nullopt;
    if (parsed == readingCmd) {
        // Save is set only when --save was given; an empty path is still kept as given.
        if (readingCmd->count("--save")) reading.Save = savePath;
        reading.Pdf = pdf;
        command.Options = std::move(reading);
    } else if (parsed == openCmd) {
        open.Pdf = pdf;
        command.Options = std::move(open);
    } else if (parsed == timelineCmd) {
        timeline.Pdf = pdf;
        command.Options = std::move(timeline);
    } else if (parsed == zonesCmd) {
        command.Options = zones;
    } else {
        // Exactly one command was parsed, and every other one was tested above, so this is places.
        command.Options = std::move(places);
    }
    return command;
}

}  // namespace cli
