// Calendar, time arguments, ayanamsa and angle helpers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Angles.hpp"
#include "engine/Ayanamsa.hpp"
#include "engine/Calendar.hpp"
#include "engine/VedicEngine.hpp"

namespace engine {
namespace {

struct JdnCase {
    const char* name;
    int month, day, year;
    double jdn;
};

TEST(JulianDayNumber, WorkedDates) {
    const JdnCase cases[] = {
        {"J2000 day", 1, 1, 2000, 2451545},
        {"1900 January 0", 12, 31, 1899, 2415020},
        {"after a leap February", 3, 1, 2000, 2451605},
        {"last Julian-reckoned day, not converted", 10, 15, 1582, 2299171},
        {"first Gregorian-converted day", 10, 16, 1582, 2299162},
    };
    for (const auto& c : cases) EXPECT_EQ(JulianDayNumber(c.month, c.day, c.year), c.jdn) << c.name;
}

TEST(DaysFromJ2000, IsZeroAtJ2000AndAgreesWithJulianDays) {
    EXPECT_EQ(DaysFromJ2000(2000, 1, 1, 12, 0), 0.0);
    // Exact between 1 March 1900 and 28 February 2100.
    for (const auto& [y, m, d] : {std::tuple{1900, 3, 1}, {1901, 1, 1}, {1999, 12, 31}, {2050, 12, 31}, {2100, 2, 28}})
        EXPECT_EQ(DaysFromJ2000(y, m, d, 12, 0), JulianDayNumber(m, d, y) - 2451545) << y << '-' << m << '-' << d;
    // No century rule: before 1 March 1900 it runs a day behind.
    EXPECT_EQ(DaysFromJ2000(1900, 1, 1, 12, 0), JulianDayNumber(1, 1, 1900) - 2451545 - 1);
}

TEST(TimeArguments, ZeroAtTheirEpochs) {
    EXPECT_EQ(CenturiesFrom1900(JulianDayNumber(12, 31, 1899), 12), 0.0);
    EXPECT_EQ(CenturiesFromJ2000(JulianDayNumber(1, 1, 2000), 12), 0.0);
}

TEST(Ayanamsa, BothFormsNearMinus23Point853AtJ2000) {
    EXPECT_NEAR(AyanamsaCorrectionJ2000(0), -23.853, 0.001);
    EXPECT_NEAR(AyanamsaCorrection1900(1), -23.853, 0.001);
    // The two forms agree to within two arc seconds at J2000.0.
    EXPECT_LT(std::fabs(AyanamsaCorrectionJ2000(0) - AyanamsaCorrection1900(1)) * 3600, 2.0);
}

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

TEST(ReduceRadians, BringsIntoOneTurn) {
    EXPECT_NEAR(ReduceRadians(TwoPi + 1), 1, 1e-12);
    EXPECT_NEAR(ReduceRadians(-1), TwoPi - 1, 1e-12);
    EXPECT_NEAR(ReduceRadians(-5 * TwoPi - 0.5), TwoPi - 0.5, 1e-9);
    EXPECT_EQ(ReduceRadians(0), 0.0);
}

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
