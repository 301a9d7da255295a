// Calendar, time arguments, ayanamsa and angle helpers.
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>
#include <string>

#include "engine/Angles.hpp"
#include "engine/Ayanamsa.hpp"
#include "engine/Calendar.hpp"
#include "engine/VedicEngine.hpp"
#include "support/RowName.hpp"

namespace engine {
namespace {

struct JdnCase {
    const char* Name;
    int Month, Day, Year;
    double Jdn;
    const char* Source;
};

class JulianDayNumberDates : public testing::TestWithParam<JdnCase> {};

TEST_P(JulianDayNumberDates, GivesTheDayNumber) {
    const JdnCase& c = GetParam();
    EXPECT_EQ(JulianDayNumber(c.Month, c.Day, c.Year), c.Jdn) << c.Source;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Worked, JulianDayNumberDates, testing::Values(
    JdnCase{"J2000Day",                       1,  1, 2000, 2451545, "worked example: 1 January 2000"},
    JdnCase{"January0Of1900",                12, 31, 1899, 2415020, "worked example: 31 December 1899"},
    JdnCase{"AfterALeapFebruary",             3,  1, 2000, 2451605, "worked example: 1 March 2000"},
    JdnCase{"LastJulianReckonedNotConverted", 10, 15, 1582, 2299171, "worked example: 15 October 1582"},
    JdnCase{"FirstGregorianConverted",       10, 16, 1582, 2299162, "worked example: 16 October 1582"}),
    testsupport::RowName{});
// clang-format on

// Days from J2000.0 at noon. JulianDays is the true count, from the Swiss
// Ephemeris (swe_julday of the date at 12h, Gregorian, less 2451545);
// Days is what DaysFromJ2000 gives: the same between 1 March 1900 and
// 28 February 2100, a day behind before (the formula has no century rule).
struct DaysCase {
    const char* Name;
    int Year, Month, Day;
    double JulianDays, Days;
};

class DaysFromJ2000Dates : public testing::TestWithParam<DaysCase> {};

TEST_P(DaysFromJ2000Dates, AgreeWithTheJulianDaysInTheExactRange) {
    const DaysCase& c = GetParam();
    EXPECT_EQ(swe_julday(c.Year, c.Month, c.Day, 12.0, SE_GREG_CAL) - 2451545, c.JulianDays) << "the reference itself";
    EXPECT_EQ(JulianDayNumber(c.Month, c.Day, c.Year) - 2451545, c.JulianDays) << "the program's day number";
    EXPECT_EQ(DaysFromJ2000(c.Year, c.Month, c.Day, 12, 0), c.Days)
        << c.Year << '-' << c.Month << '-' << c.Day << ", Julian days " << c.JulianDays;
}

// source: independent reference, the Swiss Ephemeris' swe_julday; J2000 itself
// is the worked example (1 January 2000 at 12:00 gives 0).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Dates, DaysFromJ2000Dates, testing::Values(
    DaysCase{"J2000",                   2000,  1,  1,      0,      0},
    DaysCase{"FirstExactDay1900_03_01", 1900,  3,  1, -36465, -36465},
    DaysCase{"Year1901_01_01",          1901,  1,  1, -36159, -36159},
    DaysCase{"Year1999_12_31",          1999, 12, 31,     -1,     -1},
    DaysCase{"Year2050_12_31",          2050, 12, 31,  18627,  18627},
    DaysCase{"LastExactDay2100_02_28",  2100,  2, 28,  36583,  36583},
    DaysCase{"DayBehind1900_01_01",     1900,  1,  1, -36524, -36525}),
    testsupport::RowName{});
// clang-format on

// source: worked example; T1900 counts from JD 2415020.0 (1900 January 0.5),
// T2000 from JD 2451545.0 (J2000.0).
TEST(TimeArguments, ZeroAtTheirEpochs) {
    EXPECT_EQ(CenturiesFrom1900(2415020, 12), 0.0);
    EXPECT_EQ(CenturiesFromJ2000(2451545, 12), 0.0);
}

// source: worked example, both corrections about -23.853 degrees at J2000.0.
TEST(Ayanamsa, BothFormsNearMinus23Point853AtJ2000) {
    EXPECT_NEAR(AyanamsaCorrectionJ2000(0), -23.853, 0.001);
    EXPECT_NEAR(AyanamsaCorrection1900(1), -23.853, 0.001);
    // The two forms agree to within two arc seconds at J2000.0.
    EXPECT_LT(std::fabs(AyanamsaCorrectionJ2000(0) - AyanamsaCorrection1900(1)) * 3600, 2.0);
}

// source: worked example for (0, -1); the other rows are the quadrant rule
// against std::atan, an independent reference.
TEST(Atan2Q, QuadrantsAndAxes) {
    constexpr double tol = 1e-15;
    EXPECT_EQ(Atan2Q(0, -1), 0.0);  // not pi
    EXPECT_EQ(Atan2Q(0, 0), 0.0);
    EXPECT_NEAR(Atan2Q(1, 0), Pi / 2, tol);
    EXPECT_NEAR(Atan2Q(-1, 0), -Pi / 2, tol);
    EXPECT_NEAR(Atan2Q(1, 1), std::atan(1.0), tol);
    EXPECT_NEAR(Atan2Q(1, -1), Pi - std::atan(1.0), tol);
    EXPECT_NEAR(Atan2Q(-1, -1), -(Pi - std::atan(1.0)), tol);
}

// source: regression values, 2026-12-12 (479be18), each one turn added or
// taken by hand.
TEST(ReduceRadians, BringsIntoOneTurn) {
    EXPECT_NEAR(ReduceRadians(TwoPi + 1), 1, 1e-12);
    EXPECT_NEAR(ReduceRadians(-1), TwoPi - 1, 1e-12);
    EXPECT_NEAR(ReduceRadians(-5 * TwoPi - 0.5), TwoPi - 0.5, 1e-9);
    EXPECT_EQ(ReduceRadians(0), 0.0);
}

// source: worked example (RAMC 0 gives a midheaven of 0; at latitude 0 the
// ascendant depends on RAMC and the obliquity only).
TEST(SkyFrame, RamcZeroGivesMidheavenZeroAndEquatorAscendantDependsOnRamcOnly) {
    const double obliquity = 23.4 * DegToRad;
    EXPECT_NEAR(TropicalMidheaven(0, obliquity), 0, 1e-12);
    // At latitude 0 the ascendant ignores tan(phi): 90 degrees ahead of the
    // midheaven's right ascension at RAMC 0.
    EXPECT_NEAR(TropicalAscendant(0, obliquity, 0), 90, 1e-9);
    EXPECT_EQ(TropicalAscendant(1.0, obliquity, 0), TropicalAscendant(1.0, obliquity, -0.0));
}

}  // namespace
}  // namespace engine
