#pragma once
// What the commands print: each result as one JSON value (cli/JsonOutput.cpp)
// or as a text report (cli/TextOutput.cpp). Each part of a result is
// written by one function, whichever command shows it.

#include <iosfwd>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/PanelEntries.hpp"
#include "app/Platform.hpp"
#include "app/Session.hpp"
#include "atlas/Atlas.hpp"
#include "cli/PlaceOptions.hpp"
#include "reading/Timeline.hpp"

namespace cli {

using Json = nlohmann::ordered_json;

// A timeline with the sentences told beside it.
struct TimelineFacts {
    reading::Timeline Timeline;
    std::string Position;                       // where the current moment falls on it
    std::optional<std::string> Disagreement;    // the classic ephemeris against the Swiss Ephemeris
    std::optional<app::MoonBoundary> Boundary;  // the natal Moon near a sign's edge
};

// A panel's date, "YYYY-MM-DD", from its texts.
std::string PanelDateText(const app::PanelEntries& p);

// JSON is UTF-8: a byte that is not, in a name or a folder as the user gave
// it, is written as U+FFFD rather than ending the program.
std::string JsonText(const Json& j);

// The reading record: its sign fields, interpretation and remedies.
Json ReadingJson(const reading::RashiReading& r);
// `reading --json`: a reading just computed, with the places from the atlas
// (null when the panel's place was given by coordinates).
Json CalculatedReadingJson(app::Session& session, const PlaceFill* birthPlace, const PlaceFill* nowPlace);
// `open --json`: a saved reading told against Saturn's sign at a moment.
Json SavedReadingJson(const app::Session& session);
// `timeline --json`. `fromBirth`: the natal Moon was computed, not given.
Json TimelineJson(app::Session& session, const TimelineFacts& facts, bool fromBirth);
// `zones --json`: the named time zones and the zone fields each fills.
Json ZonesJson();
// `places --json`: the atlas' matches.
Json PlacesJson(const std::vector<atlas::Place>& places);
// A place chosen from the atlas at the panel's moment.
Json PlaceJson(const PlaceFill& fill);

// Word-wraps a paragraph under an indent. Runs of blanks inside a line are
// kept as they are; a line breaks only at a blank.
void Wrapped(std::ostream& out, std::string_view text, std::string_view indent = "  ", std::size_t width = 78);
// The reading record under a title, with the result window's headings.
void WriteReadingReport(std::ostream& out, const std::string& title, const reading::RashiReading& r);
// `reading`: a reading just computed.
// `placeZone`: the current day's place from the atlas, whose clocks date the
// position sentence; else the current day's zone.
void WriteCalculatedReading(std::ostream& out, app::Session& session, const std::string& placeZone);
// `open`: a saved reading told against Saturn's sign at `when`.
void WriteSavedReading(std::ostream& out, const app::Session& session, const std::string& path,
                       const app::UtcMoment& when);
// A moment as "YYYY-MM-DD HH:MM", or the date alone, on the clocks of
// `placeZone` (daylight saving included) when it names a zone the system
// knows, else in the zone given as the minutes to add to local time.
std::string ClockDateText(const std::string& placeZone, long zoneMinutes, double jdUt, bool withTime);
// `timeline`: dates on the clocks of `placeZone` when it names a zone of the
// atlas, else in the current day's zone.
void WriteTimeline(std::ostream& out, app::Session& session, const TimelineFacts& facts, const std::string& placeZone);
// `zones`
void WriteZones(std::ostream& out);
// `places`
void WritePlaces(std::ostream& out, const std::vector<atlas::Place>& places);

}  // namespace cli
