// Position texts, the Moon and the planet table against the program's worked
// figures (computed with the program's own constants).
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Calendar.hpp"
#include "engine/Kepler.hpp"
#include "engine/MoonSeries.hpp"
#include "engine/PositionText.hpp"
#include "engine/VedicEngine.hpp"

namespace engine {
namespace {

// The worked figures are quoted to a thousandth of a degree.
constexpr double QuotedDegrees = 0.0005;

app::BirthDetails UtMoment(int year, int month, int day, int hour, int minute) {
    app::BirthDetails r;
    r.Year = static_cast<std::int16_t>(year);
    r.Month = static_cast<std::int16_t>(month);
    r.Day = static_cast<std::int16_t>(day);
    r.Hour = static_cast<std::int16_t>(hour);
    r.Minute = static_cast<std::int16_t>(minute);
    r.ZoneHourText = "0";
    r.ZoneMinuteText = "0";
    return r;
}

EngineResults FullPass(const app::BirthDetails& r) {
    VedicEngine e;
    e.ComputeSkyFrame(r);
    e.ComputeMoonChart(r);
    e.BuildPlanetTable(r);
    return e.Results();
}

TEST(PositionText, TextForms) {
    struct Case { double longitude; const char* text; const char* row; };
    const Case cases[] = {
        {275.058, "5\u00B0 3' 28\" Cap", "05 Cap 03"},
        {29.9999, "29\u00B0 59' 59\" Ari", "29 Ari 59"},
        {30.0, "0\u00B0 0' 0\" Tau", "00 Tau 00"},
        {-10.5, "10\u00B0 30' 0\" Ari", "10 Ari 30"},  // the magnitude is written
        {359.99, "29\u00B0 59' 24\" Pis", "29 Pis 59"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionText(c.longitude), c.text) << c.longitude;
        EXPECT_EQ(ShortPositionText(PositionText(c.longitude)), c.row) << c.longitude;
        EXPECT_EQ(std::string(c.row).substr(3, 3), std::string(c.text).substr(std::string(c.text).size() - 3));
    }
    // 360 and beyond fall outside the twelve abbreviations.
    EXPECT_EQ(PositionText(360), "0\u00B0 0' 0\" ");
}

TEST(Moon, WorkedExamples) {
    struct Case { const char* name; app::BirthDetails r; double geocentric, sidereal; const char* text, *sign; };
    const Case cases[] = {
        {"1992-04-12 0h UT", UtMoment(1992, 4, 12, 0, 0), 133.158, 109.404, "19\u00B0 24' 14\" Can", "Kataka"},
        {"J2000", UtMoment(2000, 1, 1, 12, 0), 223.316, 199.463, "19\u00B0 27' 45\" Lib", "Thula"},
    };
    for (const auto& c : cases) {
        const double t = CenturiesFromJ2000(JulianDayNumber(c.r.Month, c.r.Day, c.r.Year), c.r.Hour + c.r.Minute / 60.0);
        EXPECT_NEAR(GeocentricMoonLongitude(t), c.geocentric, QuotedDegrees) << c.name;
        VedicEngine e;
        e.ComputeMoonChart(c.r);
        EXPECT_NEAR(e.Results().MoonLongitude, c.sidereal, QuotedDegrees) << c.name;
        EXPECT_EQ(e.Results().MoonPositionText, c.text) << c.name;
        EXPECT_EQ(e.Results().MoonSignName, c.sign) << c.name;
    }
}

TEST(Moon, GeocentricLongitudeBelowTheAyanamsaWrapsIntoPisces) {
    // Find a moment whose geocentric longitude is about 10 degrees.
    for (double t = 0; t < 0.001; t += 1e-6) {
        if (std::fabs(GeocentricMoonLongitude(t) - 10) < 0.2) {
            const double sidereal = SiderealMoonLongitude(t);
            EXPECT_GT(sidereal, 330);
            EXPECT_TRUE(PositionText(sidereal).ends_with("Pis"));
            return;
        }
    }
    FAIL() << "no moment near 10 degrees found";
}

TEST(PlanetTable, J2000) {
    const EngineResults res = FullPass(UtMoment(2000, 1, 1, 12, 0));
    EXPECT_EQ(res.PlanetDays, 0.0);
    EXPECT_NEAR(res.AyanamsaCorrection, -23.854, QuotedDegrees);
    EXPECT_NEAR(GeocentricLongitude(Saturn, 0), 40.215, QuotedDegrees);
    EXPECT_NEAR(res.PlanetLongitudes[Saturn], 16.361, QuotedDegrees);
    EXPECT_EQ(res.PlanetTable[ShaniRow], "16 Ari 21");
    EXPECT_NEAR(GeocentricLongitude(Sun, 0), 280.380, QuotedDegrees);
    EXPECT_EQ(res.PlanetTable[0], "16 Sag 31");
    EXPECT_NEAR(res.Rahu, 100.269, QuotedDegrees);
    EXPECT_EQ(res.RahuText, "10\u00B0 16' 6\" Can");
    EXPECT_EQ(res.KetuText, "10\u00B0 16' 6\" Cap");
    EXPECT_EQ(res.PlanetTable[1], ShortPositionText(res.MoonPositionText));
    EXPECT_EQ(res.PlanetTable[9], ShortPositionText(res.AscendantText));
    EXPECT_EQ(res.PlanetTable[10], ShortPositionText(res.MidheavenText));
}

TEST(PlanetTable, SaturnWorkedDates) {
    struct Case { const char* name; app::BirthDetails r; double days, sidereal; const char* text, *row; };
    const Case cases[] = {
        {"2011-02-22 0h", UtMoment(2011, 2, 22, 0, 0), 4069.5, 172.344, "22\u00B0 20' 37\" Vir", "22 Vir 20"},
        {"2020-01-24 12h, still Sagittarius", UtMoment(2020, 1, 24, 12, 0), 7328, 269.771, "29\u00B0 46' 16\" Sag", "29 Sag 46"},
    };
    for (const auto& c : cases) {
        const EngineResults res = FullPass(c.r);
        EXPECT_EQ(res.PlanetDays, c.days) << c.name;
        EXPECT_NEAR(res.PlanetLongitudes[Saturn], c.sidereal, QuotedDegrees) << c.name;
        EXPECT_EQ(res.PlanetPositions[Saturn], c.text) << c.name;
        EXPECT_EQ(res.PlanetTable[ShaniRow], c.row) << c.name;
    }
}

TEST(PlanetTable, SunIsOppositeTheEarth) {
    for (double d : {-30000.0, 0.0, 1234.5, 18000.0}) {
        const OrbitPosition earth = OrbitPositionAt(Sun, d / 36525);
        double heliocentric = std::fmod((earth.trueAnomaly + earth.peri) * 180 / 3.14159265358979, 360.0);
        const double expected = std::fmod(heliocentric + 180 + 360, 360.0);
        EXPECT_NEAR(GeocentricLongitude(Sun, d), expected, 1e-9) << d;
    }
}

// One universal moment for the whole chart: the zone's magnitude with its
// direction from the longitude and daylight saving applied, as the sky frame
// and the Moon take it, whatever sign the zone texts carry.
struct MomentCase {
    const char* name;
    const char* hourText;
    const char* minuteText;
    bool east, dst;
    std::array<int, 5> expected;  // year, month, day, hour, minute (UT)
};

class PlanetTableMomentTest : public testing::TestWithParam<MomentCase> {};

TEST_P(PlanetTableMomentTest, FollowsTheObserverMoment) {
    const MomentCase& c = GetParam();
    app::BirthDetails r = UtMoment(2001, 1, 1, 3, 0);  // 3:00 local on 1 January
    r.ZoneHour = 5; r.ZoneMinute = 30; r.LonDeg = 77; r.East = c.east; r.DST = c.dst;
    r.ZoneHourText = c.hourText;
    r.ZoneMinuteText = c.minuteText;
    const UniversalMoment m = PlanetTableMoment(r);
    EXPECT_EQ((std::array{m.Year, m.Month, m.Day, m.Hour, m.Minute}), c.expected);
    // The planets' d is the moment the Moon is computed for.
    const EngineResults results = FullPass(r);
    const double moonDays = JulianDayNumber(1, 1, 2001) - 0.5 + results.Observer.UT / 24 - 2451545;
    EXPECT_NEAR(results.PlanetDays, moonDays, 1e-9);
}

// source: worked example (picker texts, East place) and regression values.
INSTANTIATE_TEST_SUITE_P(Zones, PlanetTableMomentTest, testing::Values(
    MomentCase{"PickerEastTextsRollBackTo2130On31December", "-5", "-30", true, false, {2000, 12, 31, 21, 30}},
    MomentCase{"HandTypedEastZone", "5", "30", true, false, {2000, 12, 31, 21, 30}},
    MomentCase{"EmptyTexts", "", "", true, false, {2000, 12, 31, 21, 30}},
    MomentCase{"TextsThatAreNoNumbers", "abc", "99999", true, false, {2000, 12, 31, 21, 30}},
    MomentCase{"DaylightSavingEastAnHourEarlier", "5", "30", true, true, {2000, 12, 31, 20, 30}},
    MomentCase{"WestZoneForward", "5", "30", false, false, {2001, 1, 1, 8, 30}},
    MomentCase{"DaylightSavingWestAnHourLess", "5", "30", false, true, {2001, 1, 1, 7, 30}}),
    [](const testing::TestParamInfo<MomentCase>& info) { return std::string(info.param.name); });

TEST(Kepler, StopsOnEveryInput) {
    // Eccentricities far outside the table's range cannot hang the solver.
    for (double e : {0.0, 0.249, 0.99, 1.0, 5.0})
        for (double m : {0.0, 1.0, 3.14, 6.0}) (void)SolveKepler(m, e);
    EXPECT_NEAR(SolveKepler(1.0, 0.1) - 0.1 * std::sin(SolveKepler(1.0, 0.1)), 1.0, 1e-12);
}

}  // namespace
}  // namespace engine
