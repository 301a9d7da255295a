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
#include "app/ReadingFacts.hpp"
#include "atlas/Atlas.hpp"
#include "cli/PlaceOptions.hpp"
#include "reading/Timeline.hpp"

namespace cli {

using Json = nlohmann::ordered_json;

// A panel's date, "YYYY-MM-DD", from its texts.
std::string PanelDateText(const app::PanelEntries& p);

// JSON is UTF-8: a byte that is not, in a name or a folder as the user gave
// it, is written as U+FFFD rather than ending the program.
std::string JsonText(const Json& j);

// The reading record: its sign fields, interpretation and remedies.
Json ReadingJson(const reading::RashiReading& r);
// `reading --json`: a reading just computed, with the places from the atlas
// (null when the panel's place was given by coordinates).
Json CalculatedReadingJson(const app::ReadingFacts& facts, const PlaceFill* birthPlace, const PlaceFill* nowPlace);
// `open --json`: a saved reading told against Saturn's sign at a moment.
Json SavedReadingJson(const app::ReadingFacts& facts);
// `timeline --json`. `fromBirth`: the natal Moon was computed, not given.
Json TimelineJson(const app::ReadingFacts& facts, bool fromBirth);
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
void WriteCalculatedReading(std::ostream& out, const app::ReadingFacts& facts);
// `open`: a saved reading told against Saturn's sign at `when`.
void WriteSavedReading(std::ostream& out, const app::ReadingFacts& facts, const std::string& path,
                       const app::UtcMoment& when);
// `timeline`, its dates on the reading's clock.
void WriteTimeline(std::ostream& out, const app::ReadingFacts& facts);
// `zones`
void WriteZones(std::ostream& out);
// `places`
void WritePlaces(std::ostream& out, const std::vector<atlas::Place>& places);

}  // namespace cli
