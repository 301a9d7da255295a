// The atlas on the command line: `places`, --birth-place and --now-place.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "RunCli.hpp"
#include "cli/CliApp.hpp"
#include "support/RowName.hpp"

namespace {

using clitest::Outcome;
using clitest::RunCli;
using clitest::TempDir;

// Builds a `reading` command with fixed name, birth and now moments and `--json`, then appends the
// caller's place options. Tests index into it: element 4 is the birth-date value and element 6 the
// birth-time value, so those can be swapped without rebuilding the list.
std::vector<std::string> Reading(std::vector<std::string> birthPlace) {
    std::vector<std::string> args{"reading", "--name",     "Asha",       "--birth-date", "1942-01-01", "--birth-time",
                                  "12:00",   "--now-date", "2011-02-22", "--now-time",   "00:00",      "--json"};
    args.insert(args.end(), birthPlace.begin(), birthPlace.end());
    return args;
}

// source: the GeoNames place list built into the atlas (coordinates, zone,
// population), as the program printed it on 2026-12-12 (2763dc4).
TEST(CliPlaces, TextLinesNameTheOldNameThatMatched) {
    // `--limit 1` keeps only the first match. The text line gives name, admin and country, then
    // the matched old name in parentheses, then latitude and longitude, zone and population,
    // separated by two spaces.
    const Outcome o = RunCli({"places", "Bombay", "--limit", "1"});
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(o.out, "Mumbai, Maharashtra, India (Bombay)  19.0728 72.8826  Asia/Kolkata  12691836\n");
}

// source: the GeoNames place list built into the atlas; the order is a
// regression value (2763dc4, 2026-12-12).
TEST(CliPlaces, JsonRowsInTheOrderTheFieldSuggests) {
    // The JSON array keeps the ranking order: Portland in Oregon comes first and Portland in Maine
    // second. Each row carries the same fields the text line prints, with numbers as JSON numbers.
    const Outcome o = RunCli({"places", "Portland", "--limit", "2", "--json"});
    ASSERT_EQ(o.code, 0) << o.err;
    const auto rows = nlohmann::json::parse(o.out);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["name"], "Portland");
    EXPECT_EQ(rows[0]["admin"], "Oregon");
    EXPECT_EQ(rows[0]["country"], "United States");
    EXPECT_EQ(rows[0]["timeZone"], "America/Los_Angeles");
    EXPECT_DOUBLE_EQ(rows[0]["latitude"].get<double>(), 45.5234);
    EXPECT_DOUBLE_EQ(rows[0]["longitude"].get<double>(), -122.6762);
    EXPECT_EQ(rows[0]["population"], 652503);
    EXPECT_EQ(rows[1]["admin"], "Maine");
}

// source: regression values (2763dc4, 2026-12-12).
TEST(CliPlaces, NothingFoundExits2) {
    // A name with no match exits 2, leaves stdout empty and prints one error line prefixed with
    // the program name.
    const Outcome o = RunCli({"places", "Qqqqzzzz"});
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err, "sadesati: no place called 'Qqqqzzzz' in the atlas\n");
    // A missing search name and `--limit 0` are both usage errors and also exit 2.
    EXPECT_EQ(RunCli({"places"}).code, 2);
    EXPECT_EQ(RunCli({"places", "Delhi", "--limit", "0"}).code, 2);
}

// source: tz database (Asia/Kolkata, +6:30 war time on 1 January 1942); the
// place by hand is the same reading typed in.
TEST(CliPlaces, BirthPlaceStandsForCoordinatesZoneAndDst) {
    // Varanasi on 1 January 1942 kept India's war time, UTC+6:30.
    const Outcome byPlace = RunCli(Reading({"--birth-place", "Varanasi, IN"}));
    ASSERT_EQ(byPlace.code, 0) << byPlace.err;
    // The hand-typed zone -5:-30 plus `--birth-dst` must describe the same moment as the atlas's
    // UTC+6:30. Otherwise the moon positions compared below would differ.
    const Outcome byHand =
        RunCli(Reading({"--birth-zone", "-5:-30", "--birth-dst", "--birth-lon", "83:1E", "--birth-lat", "25:19N"}));
    ASSERT_EQ(byHand.code, 0) << byHand.err;
    const auto p = nlohmann::json::parse(byPlace.out);
    const auto h = nlohmann::json::parse(byHand.out);
    // Equal moon position and sign show the atlas path and the hand path fed the same moment and
    // coordinates into the calculation.
    EXPECT_EQ(p["moonPosition"], h["moonPosition"]);
    EXPECT_EQ(p["moonSign"], h["moonSign"]);
    // Only a reading made from `--birth-place` gets a `birthPlace` object. Hand-typed coordinates
    // add none.
    EXPECT_FALSE(h.contains("birthPlace"));
    const auto& place = p["birthPlace"];
    EXPECT_EQ(place["name"], "Varanasi");
    EXPECT_EQ(place["admin"], "Uttar Pradesh");
    EXPECT_EQ(place["country"], "India");
    EXPECT_EQ(place["timeZone"], "Asia/Kolkata");
    // The coordinates the reading was made for, 25:19N 83:1E, and the atlas's.
    EXPECT_DOUBLE_EQ(place["latitude"].get<double>(), 25 + 19 / 60.0);
    EXPECT_DOUBLE_EQ(place["longitude"].get<double>(), 83 + 1 / 60.0);
    EXPECT_DOUBLE_EQ(place["atlasLatitude"].get<double>(), 25.3167);
    // 390 minutes is UTC+6:30, with `daylightSaving` true for the extra war-time hour.
    EXPECT_EQ(place["utcOffsetMinutes"], 390);
    EXPECT_EQ(place["daylightSaving"], true);
    // The note stays null when the local clock time maps to exactly one offset.
    EXPECT_TRUE(place["note"].is_null());
    // Without `--now-place` the output carries no `nowPlace` object.
    EXPECT_FALSE(p.contains("nowPlace"));
}

// source: tz database (Europe/Madrid, UTC+1:00 in January 1942 and since).
// Madrid lies West of Greenwich on a zone East of it: noon there is 11:00
// UT, the moment typed by hand as 11:00 at Greenwich's zone.
TEST(CliPlaces, APlaceWestOfGreenwichOnAnEastZone) {
    const Outcome byPlace = RunCli(Reading({"--birth-place", "Madrid, ES"}));
    ASSERT_EQ(byPlace.code, 0) << byPlace.err;
    auto args = Reading({"--birth-zone", "0:0", "--birth-lon", "3:42W", "--birth-lat", "40:25N"});
    // Element 6 is the birth-time value. The hand-typed run gives 11:00 at zone 0:0, the same
    // instant as noon at Madrid's UTC+1.
    args[6] = "11:00";
    const Outcome byHand = RunCli(args);
    ASSERT_EQ(byHand.code, 0) << byHand.err;
    const auto p = nlohmann::json::parse(byPlace.out);
    // 60 minutes confirms the atlas chose UTC+1:00 for Madrid, even though the city lies west of
    // Greenwich.
    EXPECT_EQ(p["birthPlace"]["utcOffsetMinutes"], 60);
    EXPECT_TRUE(p["birthPlace"]["note"].is_null()) << p["birthPlace"]["note"];
    EXPECT_EQ(p["moonPosition"], nlohmann::json::parse(byHand.out)["moonPosition"]);
}

// With the current day's place from the atlas, the reading tells its dates
// on that place's clocks, as the timeline does.
TEST(CliPlaces, ReadingAndTimelineDateOnTheSamePlacesClocks) {
    // The same option list, including `--now-place` and `--json`, goes to both commands so their
    // results can be compared.
    const std::vector<std::string> birth{"--birth-date", "1980-05-05",  "--birth-time",  "11:30",      "--birth-place",
                                         "New Delhi",    "--now-place", "New York City", "--now-date", "2026-12-12",
                                         "--now-time",   "10:00",       "--json"};
    std::vector<std::string> reading{"reading", "--name", "Asha"}, timeline{"timeline"};
    reading.insert(reading.end(), birth.begin(), birth.end());
    timeline.insert(timeline.end(), birth.begin(), birth.end());
    const Outcome r = RunCli(reading), t = RunCli(timeline);
    ASSERT_EQ(r.code, 0) << r.err;
    ASSERT_EQ(t.code, 0) << t.err;
    // The reading's `position` text must equal the timeline's, which is only true if both date
    // events on New York's clocks.
    const auto position = nlohmann::json::parse(r.out)["position"];
    EXPECT_EQ(position, nlohmann::json::parse(t.out)["position"]);
    const auto next = nlohmann::json::parse(r.out)["sadeSati"]["nextStart"];
    ASSERT_TRUE(next.is_string()) << r.out;
    // The next start date must appear inside the position text, tying the two outputs to the same
    // calendar.
    EXPECT_NE(position.get<std::string>().find(next.get<std::string>()), std::string::npos) << position;
}

// A reading saved from a place names it as the window does, and opens on the
// same birth moment (the zone's side kept).
TEST_F(TempDir, ASavedReadingKeepsThePlace) {
    // `dir` comes from the `TempDir` fixture, so the saved file lives in a directory the fixture
    // provides.
    const std::string file = (dir / "lucia.vss").string();
    auto args = Reading({"--birth-place", "Madrid, ES", "--save", file});
    const Outcome saved = RunCli(args);
    ASSERT_EQ(saved.code, 0) << saved.err;
    // Opens the saved reading at the same now moment the reading used, so the moon sign can be
    // compared.
    const Outcome opened = RunCli({"open", file, "--at", "2011-02-22T00:00", "--json"});
    ASSERT_EQ(opened.code, 0) << opened.err;
    const auto j = nlohmann::json::parse(opened.out);
    // If `details` is not an object, `detailsNote` is printed to explain why the saved details
    // were not read.
    ASSERT_TRUE(j["details"].is_object()) << j["detailsNote"];
    const auto& birth = j["details"]["birth"];
    EXPECT_EQ(birth["city"], "Madrid");
    EXPECT_EQ(birth["country"], "Spain");
    // `zoneSigned` true records that Madrid's UTC+1 sits east of Greenwich although the city lies
    // west. This lets the reopened file rebuild the same birth moment.
    EXPECT_EQ(birth["zoneSigned"], true);
    EXPECT_EQ(j["moonSign"], nlohmann::json::parse(saved.out)["moonSign"]);
}

// source: independent arithmetic, 83.0104 degrees at 4 minutes a degree is
// 332.04 minutes.
TEST(CliPlaces, LocalMeanTimeOnRequest) {
    // `--birth-lmt` replaces the zone's offset with one derived from the place's longitude.
    const Outcome o = RunCli(Reading({"--birth-place", "Varanasi, IN", "--birth-lmt"}));
    ASSERT_EQ(o.code, 0) << o.err;
    const auto place = nlohmann::json::parse(o.out)["birthPlace"];
    EXPECT_EQ(place["utcOffsetMinutes"], 332);  // 83.0104 degrees East
    EXPECT_EQ(place["daylightSaving"], false);
    // 332 minutes is written as 5:32 (5×60 + 32). The line names the zone and the birth date.
    EXPECT_EQ(place["line"], "Asia/Kolkata, local mean time UTC+5:32 on 1942-01-01");
}

// source: tz database (America/New_York went from UTC-5 to UTC-4 at 02:00 on
// 14 March 2021); the note's wording is a regression value (2763dc4).
TEST(CliPlaces, SkippedClockTimeIsNamedInTheNote) {
    auto args = Reading({"--birth-place", "New York City"});
    // Moves the birth into the hour New York skipped when its clocks went forward.
    args[4] = "2021-03-14";
    args[6] = "02:30";
    const Outcome o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    const auto place = nlohmann::json::parse(o.out)["birthPlace"];
    // -300 is UTC-5:00, the offset in force before the jump. `daylightSaving` stays false.
    EXPECT_EQ(place["utcOffsetMinutes"], -300);
    EXPECT_EQ(place["daylightSaving"], false);
    EXPECT_EQ(place["note"],
              "02:30 on 2021-03-14 never happened (the clocks went forward from UTC-5:00 to UTC-4:00); "
              "read with UTC-5:00, the offset before the change.");
    // The same warning also reaches stderr, while the run still exits 0.
    EXPECT_NE(o.err.find("never happened"), std::string::npos) << o.err;
}

// source: regression value (2763dc4, 2026-12-12).
TEST(CliPlaces, SeveralEqualMatchesTakeTheFirstAndSaySo) {
    auto args = Reading({"--birth-place", "Varanasi"});
    // `--birth-place` Varanasi resolves silently, but Portland has several equal matches. The
    // first one, in Oregon, is used and a warning goes to stderr.
    args.insert(args.end(), {"--now-place", "Portland"});
    const Outcome o = RunCli(args);
    ASSERT_EQ(o.code, 0) << o.err;
    EXPECT_EQ(nlohmann::json::parse(o.out)["nowPlace"]["admin"], "Oregon");
    EXPECT_NE(o.err.find("--now-place: several places match 'Portland'; using Portland, Oregon, United States"),
              std::string::npos)
        << o.err;
}

// Each case gives a label (`Name`), options appended to `Reading` (`Extra`), and a fragment that
// must appear in stderr (`Message`).
struct BadPlaceCase {
    const char* Name;
    std::vector<std::string> Extra;
    const char* Message;
};
class BadPlace : public testing::TestWithParam<BadPlaceCase> {};
// Every bad combination must exit 2, print nothing on stdout, and end its error with a pointer to
// the reading help.
TEST_P(BadPlace, Exits2WithItsMessage) {
    const Outcome o = RunCli(Reading(GetParam().Extra));
    EXPECT_EQ(o.code, 2);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find(GetParam().Message), std::string::npos) << o.err;
    EXPECT_TRUE(o.err.ends_with(" (see sadesati reading --help)\n")) << o.err;
}
// source: regression values (2763dc4, 2026-12-12).
INSTANTIATE_TEST_SUITE_P(
    Cli, BadPlace,
    testing::Values(BadPlaceCase{"NoSuchPlace",
                                 {"--birth-place", "Qqqqzzzz"},
                                 "--birth-place: no place called 'Qqqqzzzz' in the atlas"},
                    BadPlaceCase{"PlaceWithCoordinates",
                                 {"--birth-place", "Varanasi", "--birth-lon", "83:1E", "--birth-lat", "25:19N"},
                                 "--birth-place stands for --birth-lon, --birth-lat, --birth-zone and --birth-dst"},
                    BadPlaceCase{"PlaceWithZone",
                                 {"--birth-place", "Varanasi", "--birth-zone", "-5:-30"},
                                 "give either the place or those"},
                    BadPlaceCase{"LocalMeanTimeWithoutPlace",
                                 {"--birth-lon", "83:1E", "--birth-lat", "25:19N", "--birth-lmt"},
                                 "--birth-lmt needs --birth-place"},
                    BadPlaceCase{"NowPlaceWithLongitude",
                                 {"--birth-place", "Varanasi", "--now-place", "Delhi", "--now-lon", "77:13E"},
                                 "--now-place stands for"}),
    testsupport::RowName{});

// The timeline accepts `--birth-place` too. New Delhi by hand uses zone -5:-30 without
// `--birth-dst`, and the start date and moon sign must match the place-based run.
TEST(CliPlaces, TimelineTakesThePlaces) {
    const std::vector<std::string> common{"timeline",   "--birth-date", "1980-05-05", "--birth-time", "11:30",
                                          "--now-date", "2026-12-12",   "--now-time", "10:00",        "--json"};
    auto byPlace = common;
    byPlace.insert(byPlace.end(), {"--birth-place", "New Delhi"});
    auto byHand = common;
    byHand.insert(byHand.end(), {"--birth-zone", "-5:-30", "--birth-lon", "77:13E", "--birth-lat", "28:38N"});
    const Outcome p = RunCli(byPlace), h = RunCli(byHand);
    ASSERT_EQ(p.code, 0) << p.err;
    ASSERT_EQ(h.code, 0) << h.err;
    EXPECT_EQ(nlohmann::json::parse(p.out)["start"], nlohmann::json::parse(h.out)["start"]);
    EXPECT_EQ(nlohmann::json::parse(p.out)["moonSign"], nlohmann::json::parse(h.out)["moonSign"]);
}

}  // namespace

namespace {

// `--now-place` Kolkata against the same zone with hand-typed Kolkata coordinates. Only the
// heading may differ between the two outputs.
TEST(CliPlaces, TimelineDatesOnTheClocksOfTheCurrentDaysPlace) {
    const std::vector<std::string> common{"timeline",   "--birth-date",  "1980-05-05", "--birth-time",
                                          "11:30",      "--birth-place", "New Delhi",  "--now-date",
                                          "2026-12-12", "--now-time",    "10:00"};
    auto byPlace = common;
    byPlace.insert(byPlace.end(), {"--now-place", "Kolkata"});
    auto byHand = common;
    byHand.insert(byHand.end(), {"--now-zone", "-5:-30", "--now-lon", "88:22E", "--now-lat", "22:34N"});
    const Outcome p = RunCli(byPlace), h = RunCli(byHand);
    ASSERT_EQ(p.code, 0) << p.err;
    ASSERT_EQ(h.code, 0) << h.err;
    // India keeps one offset all year since 1945: the same dates, named by zone.
    const auto body = [](const std::string& text) { return text.substr(text.find('\n')); };
    // With a place, the heading names the zone whose clocks give the dates.
    EXPECT_TRUE(p.out.starts_with("Sade Sati timeline, Moon sign Dhanush (dates in Asia/Kolkata time)\n")) << p.out;
    EXPECT_EQ(body(p.out), body(h.out));
}

}  // namespace

namespace {

// No `--now-date` or `--now-time` is given, so the timeline runs at the current moment, read on
// the now place's clocks.
TEST(CliPlaces, TimelineNowOnThePlacesClocksWhenNoMomentIsGiven) {
    const std::vector<std::string> common{"timeline", "--birth-date",  "1980-05-05", "--birth-time",
                                          "11:30",    "--birth-place", "New Delhi",  "--now-place"};
    auto known = common;
    known.push_back("London");
    const Outcome o = RunCli(known);
    ASSERT_EQ(o.code, 0) << o.err;
    // The heading names London's zone, taken from the atlas entry.
    EXPECT_TRUE(o.out.starts_with("Sade Sati timeline, Moon sign Dhanush (dates in Europe/London time)\n")) << o.out;
    auto unknown = common;
    unknown.push_back("Qqqqzzzz");
    const Outcome bad = RunCli(unknown);
    EXPECT_EQ(bad.code, 2);
    // An unknown now place fails before any timeline is printed. It exits 2 with the option name
    // and a pointer to the timeline help.
    EXPECT_EQ(bad.err,
              "sadesati: --now-place: no place called 'Qqqqzzzz' in the atlas (see sadesati timeline --help)\n");
}

}  // namespace
