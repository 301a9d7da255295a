// Offsets, daylight saving, skipped and repeated clock times, and the zone
// fields that a chosen place writes.

#include <gtest/gtest.h>

#include "app/ChartInput.hpp"
#include "app/Session.hpp"
#include "atlas/PlaceChoice.hpp"
#include "atlas/ZoneCases.hpp"
#include "atlas/ZoneTime.hpp"
#include "support/RowName.hpp"

namespace {

using zonecases::ZoneCase;

class ZoneTable : public testing::TestWithParam<ZoneCase> {};
TEST_P(ZoneTable, GivesTheOffsetOfTheTzDatabase) {
    const ZoneCase& c = GetParam();
    const auto state = atlas::ZoneStateAt(c.ZoneId, c.Local);
    ASSERT_TRUE(state) << c.ZoneId;
    EXPECT_EQ(state->OffsetSeconds, c.OffsetSeconds)
        << c.Name << ": expected " << c.OffsetSeconds << " s, got " << state->OffsetSeconds << " s";
    EXPECT_EQ(state->DaylightSaving, c.DaylightSaving) << c.Name;
    EXPECT_EQ(state->Clock, atlas::ClockTime::Normal) << c.Name;
}
// source: tz database (the rows' own header names the files).
INSTANTIATE_TEST_SUITE_P(Tz, ZoneTable, testing::ValuesIn(zonecases::ZoneCases), testsupport::RowName{});

TEST(ZoneTime, UnknownZoneGivesNothing) {
    EXPECT_FALSE(atlas::ZoneStateAt("Mars/Olympus_Mons", {2000, 1, 1, 0, 0}));
    EXPECT_FALSE(atlas::ZoneStateAt("../../etc/passwd", {2000, 1, 1, 0, 0}));
    EXPECT_FALSE(atlas::CivilTimeText("Mars/Olympus_Mons", 2451545.0));
}

// Clock times that the change to or from daylight saving skipped or
// repeated (America/New_York, 2021).
// source: tz database (02:00 to 03:00 on 14 March, 02:00 back to 01:00 on
// 7 November 2021); the notes' wording is a regression value (fde1ead).
struct ClockCase {
    const char* Name;
    atlas::CivilMoment Local;
    atlas::ClockTime Clock;
    int OffsetSeconds, OtherOffsetSeconds;
    bool DaylightSaving;
    const char* Note;
};
class ClockTimes : public testing::TestWithParam<ClockCase> {};
TEST_P(ClockTimes, AreNamedWithTheOffsetTaken) {
    const ClockCase& c = GetParam();
    const auto state = atlas::ZoneStateAt("America/New_York", c.Local);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->Clock, c.Clock);
    EXPECT_EQ(state->OffsetSeconds, c.OffsetSeconds);
    EXPECT_EQ(state->OtherOffsetSeconds, c.OtherOffsetSeconds);
    EXPECT_EQ(state->DaylightSaving, c.DaylightSaving);
    EXPECT_EQ(atlas::ZoneNote(*state, c.Local), c.Note);
}
// clang-format off
INSTANTIATE_TEST_SUITE_P(NewYork2021, ClockTimes, testing::Values(
    ClockCase{"SkippedReadWithTheOffsetBefore", {2021, 3, 14, 2, 30}, atlas::ClockTime::Skipped, -18000, -14400, false,
              "02:30 on 2021-03-14 never happened (the clocks went forward from UTC-5:00 to UTC-4:00); "
              "read with UTC-5:00, the offset before the change."},
    ClockCase{"RepeatedReadAsTheFirst", {2021, 11, 7, 1, 30}, atlas::ClockTime::Repeated, -14400, -18000, true,
              "01:30 on 2021-11-07 happened twice (the clocks went back from UTC-4:00 to UTC-5:00); "
              "read as the first, UTC-4:00."},
    ClockCase{"JustAfterTheSkip", {2021, 3, 14, 3, 0}, atlas::ClockTime::Normal, -14400, 0, true, ""}),
    testsupport::RowName{});
// clang-format on

// source: tz database (Asia/Kolkata kept Madras time, UTC+5:21:10, in 1900).
TEST(ZoneTime, OffsetWithSecondsIsRoundedToTheMinuteAndSaysSo) {
    const atlas::CivilMoment local{1900, 1, 1, 12, 0};
    const auto state = atlas::ZoneStateAt("Asia/Kolkata", local);
    ASSERT_TRUE(state);
    EXPECT_EQ(state->OffsetMinutes(), 321);
    EXPECT_EQ(atlas::ZoneNote(*state, local), "UTC+5:21:10 rounded to UTC+5:21.");
}

// source: independent arithmetic, 240 seconds a degree (83.0104 degrees give
// 19922.496 s, -122.6762 degrees -490.7 min).
TEST(ZoneTime, LocalMeanTimeIsFourMinutesADegree) {
    const auto lmt = atlas::LocalMeanTimeAt(83.0104);  // Varanasi
    EXPECT_EQ(lmt.OffsetSeconds, 19922);
    EXPECT_EQ(lmt.OffsetMinutes(), 332);
    EXPECT_EQ(atlas::LocalMeanTimeAt(-122.6762).OffsetMinutes(), -491);
}

// source: independent arithmetic: 69.8735833 degrees are 16769.66 s, 4:39:29.66,
// which rounds once to 4:39 (rounded to 4:39:30 first, it would give 4:40).
TEST(ZoneTime, LocalMeanTimeIsRoundedToTheMinuteOnce) {
    for (const int side : {-1, 1}) {
        const auto lmt = atlas::LocalMeanTimeAt(side * 69.8735833);
        EXPECT_EQ(lmt.OffsetMinutes(), side * 279) << side;
        EXPECT_EQ(atlas::ZoneNote(lmt, {1880, 1, 1, 12, 0}),
                  "Local mean time from the longitude, 4 minutes a degree. " +
                      atlas::OffsetTextWithSeconds(side * 16769) + " rounded to " + atlas::OffsetText(side * 279) +
                      ".");
    }
    // Just either side of half a minute.
    EXPECT_EQ(atlas::LocalMeanTimeAt(29.99 / 240).OffsetMinutes(), 0);
    EXPECT_EQ(atlas::LocalMeanTimeAt(30.0 / 240).OffsetMinutes(), 1);
    EXPECT_EQ(atlas::LocalMeanTimeAt(-29.99 / 240).OffsetMinutes(), 0);
    EXPECT_EQ(atlas::LocalMeanTimeAt(-30.0 / 240).OffsetMinutes(), -1);
}

// Fills a stretch of the stack with ones, so that a value read before it was
// set comes out other than zero, as it may at any run.
[[gnu::noinline]] void DirtyTheStack() {
    volatile unsigned char bytes[1 << 16];
    for (auto& b : bytes) b = 0xFF;
}

// After the years the zone files list (2037), the zone's POSIX rule decides.
// A rule without daylight saving has none, every time: the date library
// left its saving unset.
struct FixedRuleCase {
    const char* Name;
    const char* ZoneId;
    int OffsetSeconds;
    const char* Abbreviation;
};
class FixedRuleAfterTheListedYears : public testing::TestWithParam<FixedRuleCase> {};
TEST_P(FixedRuleAfterTheListedYears, HasNoDaylightSaving) {
    const FixedRuleCase& c = GetParam();
    for (const atlas::CivilMoment local :
         {atlas::CivilMoment{2045, 1, 15, 12, 0}, atlas::CivilMoment{2045, 7, 15, 3, 0},
          atlas::CivilMoment{2050, 12, 31, 23, 59}}) {
        for (int run = 0; run < 8; ++run) {
            DirtyTheStack();
            const auto state = atlas::ZoneStateAt(c.ZoneId, local);
            ASSERT_TRUE(state) << c.ZoneId;
            EXPECT_FALSE(state->DaylightSaving) << c.Name << " " << local.Year << "-" << local.Month;
            EXPECT_EQ(state->SavingMinutes, 0) << c.Name;
            EXPECT_EQ(state->OffsetSeconds, c.OffsetSeconds) << c.Name;
            EXPECT_EQ(state->Abbreviation, c.Abbreviation) << c.Name;
            EXPECT_EQ(state->Clock, atlas::ClockTime::Normal) << c.Name;
        }
        // The zone fields a place there writes, into a saved reading too.
        const atlas::PlaceChoice place{"Somewhere", "", "", "", c.ZoneId, 0, 0, false};
        for (int run = 0; run < 8; ++run) {
            DirtyTheStack();
            const auto at = atlas::ResolvePlace(place, local);
            ASSERT_TRUE(at);
            EXPECT_FALSE(at->Fields.Dst) << c.Name;
        }
    }
    DirtyTheStack();
    EXPECT_EQ(atlas::CivilTimeText(c.ZoneId, 2469807.5).value_or("").substr(17), c.Abbreviation)
        << "2050-01-01 00:00 UT";
}
// source: tz database (the zones' POSIX rules: IST-5:30, <+0545>-5:45,
// MST7, EAT-3, UTC0).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Tz, FixedRuleAfterTheListedYears, testing::Values(
    FixedRuleCase{"Kolkata",   "Asia/Kolkata",    19800,  "IST"},
    FixedRuleCase{"Kathmandu", "Asia/Kathmandu",  20700,  "+0545"},
    FixedRuleCase{"Phoenix",   "America/Phoenix", -25200, "MST"},
    FixedRuleCase{"Nairobi",   "Africa/Nairobi",  10800,  "EAT"},
    FixedRuleCase{"Utc",       "Etc/UTC",         0,      "UTC"}),
    testsupport::RowName{});
// clang-format on

// source: tz database (New York's rule EST5EDT,M3.2.0,M11.1.0 in 2045: EST in
// January, EDT in July).
TEST(ZoneTime, ARuleWithDaylightSavingStillHasIt) {
    const auto winter = atlas::ZoneStateAt("America/New_York", {2045, 1, 15, 12, 0});
    const auto summer = atlas::ZoneStateAt("America/New_York", {2045, 7, 15, 12, 0});
    ASSERT_TRUE(winter && summer);
    EXPECT_FALSE(winter->DaylightSaving);
    EXPECT_EQ(winter->OffsetSeconds, -18000);
    EXPECT_EQ(winter->Abbreviation, "EST");
    EXPECT_TRUE(summer->DaylightSaving);
    EXPECT_EQ(summer->SavingMinutes, 60);
    EXPECT_EQ(summer->OffsetSeconds, -14400);
    EXPECT_EQ(summer->Abbreviation, "EDT");
}

// source: the Julian days of the UT moments named, counted independently
// from the Gregorian day number; the offsets are the tz database's.
TEST(ZoneTime, CivilTimeOfAJulianDayFollowsTheZone) {
    // JD 2430360.75 = 1942-01-01 06:00 UT.
    EXPECT_EQ(atlas::CivilTimeText("Asia/Kolkata", 2430360.75), "1942-01-01 12:30 +0630");
    EXPECT_EQ(atlas::CivilTimeText("Europe/London", 2451545.0), "2000-01-01 12:00 GMT");
    // JD 2467066.5 = 2042-07-01 00:00 UT, after the listed transitions.
    EXPECT_EQ(atlas::CivilTimeText("America/New_York", 2467066.5), "2042-06-30 20:00 EDT");
}

struct FieldsCase {
    const char* Name;
    const char* ZoneId;
    double Longitude;
    atlas::CivilMoment Local;
    const char* Hour;
    const char* Minute;
    bool Dst;
    const char* Line;
};
class Fields : public testing::TestWithParam<FieldsCase> {};
TEST_P(Fields, AreWrittenAsThePickerWritesThem) {
    const FieldsCase& c = GetParam();
    atlas::PlaceChoice place;
    place.Name = "Test";
    place.ZoneId = c.ZoneId;
    place.Longitude = c.Longitude;
    const auto r = atlas::ResolvePlace(place, c.Local);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Fields.HourText, c.Hour) << c.Name;
    EXPECT_EQ(r->Fields.MinuteText, c.Minute) << c.Name;
    EXPECT_EQ(r->Fields.Dst, c.Dst) << c.Name;
    EXPECT_EQ(r->Line, c.Line) << c.Name;

    // The calculation reaches the zone's offset from the fields, whichever
    // side of Greenwich the place lies (Madrid is West of it on +1:00).
    app::PanelEntries e;
    e.ZoneHourText = r->Fields.HourText;
    e.ZoneMinuteText = r->Fields.MinuteText;
    e.DstState = r->Fields.Dst ? 1 : 0;
    e.ZoneSigned = true;
    const atlas::AngleFields lon = atlas::ToAngleFields(c.Longitude);
    e.LonDegText = std::to_string(lon.Degrees);
    e.LonMinText = std::to_string(lon.Minutes);
    e.East = !lon.Negative;
    app::BirthDetails record;
    app::ApplyPanel(record, e);
    EXPECT_EQ(app::ZoneMinutes(record), -r->Zone.OffsetMinutes()) << c.Name;
}
// source: offsets from the tz database; the texts written and the lines are
// regression values (43b68c3, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Zones, Fields, testing::Values(
    FieldsCase{"IndiaStandard",     "Asia/Kolkata",     83.01, {2000, 1, 1, 12, 0}, "-5", "-30", false, "Asia/Kolkata, UTC+5:30 on 2000-01-01"},
    FieldsCase{"IndiaWarTime",      "Asia/Kolkata",     83.01, {1942, 1, 1, 12, 0}, "-5", "-30", true,  "Asia/Kolkata, UTC+6:30 (war time) on 1942-01-01"},
    FieldsCase{"MadrasTime",        "Asia/Kolkata",     80.28, {1900, 1, 1, 12, 0}, "-5", "-21", false, "Asia/Kolkata, UTC+5:21 on 1900-01-01"},
    FieldsCase{"CambridgeDouble",   "Europe/London",     0.12, {1941, 6, 1, 12, 0}, "-1", "0",   true,  "Europe/London, UTC+2:00 (double summer time) on 1941-06-01"},
    FieldsCase{"LondonDoubleWest",  "Europe/London",    -0.13, {1941, 6, 1, 12, 0}, "-1", "0",   true,  "Europe/London, UTC+2:00 (double summer time) on 1941-06-01"},
    FieldsCase{"LondonSummerWest",  "Europe/London",    -0.13, {1990, 6, 1, 12, 0}, "0",  "0",   true,  "Europe/London, UTC+1:00 (daylight saving) on 1990-06-01"},
    FieldsCase{"NewYorkStandard",   "America/New_York", -74.0, {1975, 1, 1, 12, 0}, "5",  "0",   false, "America/New_York, UTC-5:00 on 1975-01-01"},
    FieldsCase{"NewYork1974",       "America/New_York", -74.0, {1974, 2, 1, 12, 0}, "5",  "0",   true,  "America/New_York, UTC-4:00 (daylight saving) on 1974-02-01"},
    FieldsCase{"Newfoundland",      "America/St_Johns", -52.7, {2000, 1, 1, 12, 0}, "3",  "30",  false, "America/St_Johns, UTC-3:30 on 2000-01-01"},
    FieldsCase{"SydneySummer",      "Australia/Sydney", 151.2, {2000, 1, 1, 12, 0}, "-10", "0",  true,  "Australia/Sydney, UTC+11:00 (daylight saving) on 2000-01-01"},
    FieldsCase{"MadridWestOfZone",  "Europe/Madrid",     -3.7, {2000, 1, 1, 12, 0}, "-1", "0",   false, "Europe/Madrid, UTC+1:00 on 2000-01-01"},
    FieldsCase{"LocalMeanTime1850", "Asia/Kolkata",     88.36, {1850, 1, 1, 12, 0}, "-5", "-53", false, "Asia/Kolkata, local mean time UTC+5:53 on 1850-01-01"}),
    testsupport::RowName{});
// clang-format on

// source: independent arithmetic (83.0104 degrees at 4 minutes a degree is
// UTC+5:32:02); the texts are regression values (43b68c3).
TEST(PlaceChoice, LocalMeanTimeOnRequest) {
    atlas::PlaceChoice place;
    place.ZoneId = "Asia/Kolkata";
    place.Longitude = 83.0104;
    place.LocalMeanTime = true;
    const auto r = atlas::ResolvePlace(place, {2000, 1, 1, 12, 0});
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Zone.OffsetMinutes(), 332);
    EXPECT_EQ(r->Line, "Asia/Kolkata, local mean time UTC+5:32 on 2000-01-01");
    EXPECT_EQ(r->Note, "Local mean time from the longitude, 4 minutes a degree. UTC+5:32:02 rounded to UTC+5:32.");
}

TEST(PlaceChoice, TextLineRoundTrips) {
    const atlas::PlaceChoice chosen{"São Paulo",         "São Paulo", "Brazil", "BR",
                                    "America/Sao_Paulo", -23.5475,    -46.6361, true};
    const std::string line = chosen.ToText();
    EXPECT_EQ(line, "São Paulo\tSão Paulo\tBrazil\tBR\tAmerica/Sao_Paulo\t-23.5475\t-46.6361\tLMT");
    const auto back = atlas::PlaceChoice::FromText(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ToText(), line);
    EXPECT_TRUE(back->LocalMeanTime);
    EXPECT_DOUBLE_EQ(back->Longitude, -46.6361);
}

struct BadChoiceText {
    const char* Name;
    const char* Text;
};
class PlaceChoiceText : public testing::TestWithParam<BadChoiceText> {};
TEST_P(PlaceChoiceText, IsRefusedWhenMalformed) { EXPECT_FALSE(atlas::PlaceChoice::FromText(GetParam().Text)); }
// source: regression values (fde1ead, 2026-12-12).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Bad, PlaceChoiceText, testing::Values(
    BadChoiceText{"Empty",            ""},
    BadChoiceText{"TooFewFields",     "Pune\tMaharashtra\tIndia\tIN\tAsia/Kolkata\t18.5196\t73.8553"},
    BadChoiceText{"NoZone",           "Pune\tMaharashtra\tIndia\tIN\t\t18.5196\t73.8553\t"},
    BadChoiceText{"LatitudeTooLarge", "Pune\tMaharashtra\tIndia\tIN\tAsia/Kolkata\t98.5196\t73.8553\t"},
    BadChoiceText{"NotANumber",       "Pune\tMaharashtra\tIndia\tIN\tAsia/Kolkata\tnan\t73.8553\t"},
    BadChoiceText{"TrailingJunk",     "Pune\tMaharashtra\tIndia\tIN\tAsia/Kolkata\t18.5x\t73.8553\t"},
    BadChoiceText{"UnknownMark",      "Pune\tMaharashtra\tIndia\tIN\tAsia/Kolkata\t18.5196\t73.8553\tGMT"}),
    testsupport::RowName{});
// clang-format on

TEST(PlaceChoice, CoordinatesRoundToTheMinute) {
    const auto lat = atlas::ToAngleFields(-23.5475);
    EXPECT_EQ(lat.Degrees, 23);
    EXPECT_EQ(lat.Minutes, 33);
    EXPECT_TRUE(lat.Negative);
    const auto lon = atlas::ToAngleFields(72.9999);
    EXPECT_EQ(lon.Degrees, 73);
    EXPECT_EQ(lon.Minutes, 0);
    EXPECT_FALSE(lon.Negative);
}

}  // namespace
