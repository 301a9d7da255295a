// Position texts, the Moon and the planet table against the program's worked
// figures (computed with the program's own constants).
#include <gtest/gtest.h>

#include <swephexp.h>

#include <cmath>
#include <string>

#include "engine/Calendar.hpp"
#include "engine/Kepler.hpp"
#include "engine/MoonSeries.hpp"
#include "engine/PositionText.hpp"
#include "engine/VedicEngine.hpp"
#include "support/RowName.hpp"

namespace engine {
namespace {

// The worked figures are quoted to a thousandth of a degree.
constexpr double QuotedDegrees = 0.0005;

// A moment in universal time at Greenwich: the observer and the planets'
// moment agree.
struct Moment {
    ObserverValues Observer;
    UniversalMoment Ut;
};

Moment UtMoment(int year, int month, int day, int hour, int minute) {
    Moment m;
    m.Observer.Year = year;
    m.Observer.Month = month;
    m.Observer.Day = day;
    m.Observer.LocalTime = m.Observer.UT = hour + minute / 60.0;
    m.Ut = {year, month, day, hour, minute};
    return m;
}

ChartValues FullPass(const Moment& m) { return ComputeChart(m.Observer, m.Ut, ""); }

struct TextCase {
    const char* Name;
    double Longitude;
    const char* Text;
    const char* Row;
    const char* Source;
};

class PositionTextForms : public testing::TestWithParam<TextCase> {};

TEST_P(PositionTextForms, LongAndShortText) {
    const TextCase& c = GetParam();
    EXPECT_EQ(PositionText(c.Longitude), c.Text) << c.Longitude << " degrees; " << c.Source;
    EXPECT_EQ(ShortPositionText(PositionText(c.Longitude)), c.Row) << c.Longitude << " degrees; " << c.Source;
    // Characters 4 to 6 of a row are the sign abbreviation that ends the text.
    EXPECT_EQ(std::string(c.Row).substr(3, 3), std::string(c.Text).substr(std::string(c.Text).size() - 3));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Longitudes, PositionTextForms, testing::Values(
    TextCase{"Capricorn275_058",        275.058, "5\u00B0 3' 28\" Cap",   "05 Cap 03", "worked example: 275.058 degrees"},
    TextCase{"SecondsAreCut29_9999",    29.9999, "29\u00B0 59' 59\" Ari", "29 Ari 59", "regression value, 479be18 (2026-12-12)"},
    TextCase{"SignBoundary30",          30.0,    "0\u00B0 0' 0\" Tau",    "00 Tau 00", "regression value, 479be18 (2026-12-12)"},
    TextCase{"NegativeWritesMagnitude", -10.5,   "10\u00B0 30' 0\" Ari",  "10 Ari 30", "regression value, 479be18 (2026-12-12)"},
    TextCase{"LastOfPisces359_99",      359.99,  "29\u00B0 59' 24\" Pis", "29 Pis 59", "regression value, 479be18 (2026-12-12)"}),
    testsupport::RowName{});
// clang-format on

// source: regression value, 479be18 (2026-12-12).
TEST(PositionText, ThreeSixtyAndBeyondHaveNoAbbreviation) { EXPECT_EQ(PositionText(360), "0\u00B0 0' 0\" "); }

// The Moon at a universal moment. The time argument comes from the Swiss
// Ephemeris' swe_julday, not from the program's own day numbers.
struct MoonCase {
    const char* Name;
    Moment At;
    double Geocentric, Sidereal;
    const char* Text;
    const char* Sign;
};

class MoonWorkedExamples : public testing::TestWithParam<MoonCase> {};

TEST_P(MoonWorkedExamples, LongitudesTextAndSign) {
    const MoonCase& c = GetParam();
    const UniversalMoment& ut = c.At.Ut;
    const double t = (swe_julday(ut.Year, ut.Month, ut.Day, ut.Hour + ut.Minute / 60.0, SE_GREG_CAL) - 2451545) / 36525;
    EXPECT_NEAR(GeocentricMoonLongitude(t), c.Geocentric, QuotedDegrees);
    const MoonChart moon = ComputeMoonChart(c.At.Observer, "");
    EXPECT_NEAR(moon.MoonLongitude, c.Sidereal, QuotedDegrees);
    EXPECT_EQ(moon.MoonPositionText, c.Text);
    EXPECT_EQ(moon.MoonSignName, c.Sign);
}

// source: worked examples (the Moon on 12 April 1992 at 0h UT and at J2000).
INSTANTIATE_TEST_SUITE_P(Worked, MoonWorkedExamples,
                         testing::Values(MoonCase{"Kataka_1992_04_12_0hUT", UtMoment(1992, 4, 12, 0, 0), 133.158,
                                                  109.404, "19\u00B0 24' 14\" Can", "Kataka"},
                                         MoonCase{"Thula_J2000", UtMoment(2000, 1, 1, 12, 0), 223.316, 199.463,
                                                  "19\u00B0 27' 45\" Lib", "Thula"}),
                         testsupport::RowName{});

// source: worked example (a geocentric longitude of about 10 degrees falls in
// Pisces).
TEST(Moon, GeocentricLongitudeBelowTheAyanamsaWrapsIntoPisces) {
    // Find a moment whose geocentric longitude is about 10 degrees.
    for (double t = 0; t < 0.001; t += 1e-6) {
        if (std::fabs(GeocentricMoonLongitude(t) - 10) < 0.2) {
            const double sidereal = SiderealMoonLongitude(t);
            EXPECT_GT(sidereal, 330);
            EXPECT_TRUE(PositionText(sidereal).ends_with("Pis")) << PositionText(sidereal);
            return;
        }
    }
    FAIL() << "no moment near 10 degrees found";
}

// source: worked example, the planet table at J2000.0; the Moon, ascendant
// and midheaven rows are checked against their own texts.
TEST(PlanetTable, J2000) {
    const ChartValues res = FullPass(UtMoment(2000, 1, 1, 12, 0));
    EXPECT_EQ(res.PlanetDays, 0.0);
    EXPECT_NEAR(res.AyanamsaCorrection, -23.854, QuotedDegrees);
    EXPECT_NEAR(GeocentricLongitude(Saturn, 0), 40.215, QuotedDegrees);
    EXPECT_NEAR(res.PlanetLongitudes[Saturn], 16.361, QuotedDegrees);
    EXPECT_EQ(res.Rows[ShaniRow], "16 Ari 21");
    EXPECT_NEAR(GeocentricLongitude(Sun, 0), 280.380, QuotedDegrees);
    EXPECT_EQ(res.Rows[0], "16 Sag 31");
    EXPECT_NEAR(res.Rahu, 100.269, QuotedDegrees);
    EXPECT_EQ(res.RahuText, "10\u00B0 16' 6\" Can");
    EXPECT_EQ(res.KetuText, "10\u00B0 16' 6\" Cap");
    EXPECT_EQ(res.Rows[1], ShortPositionText(res.MoonPositionText));
    EXPECT_EQ(res.Rows[9], ShortPositionText(res.AscendantText));
    EXPECT_EQ(res.Rows[10], ShortPositionText(res.MidheavenText));
}

struct SaturnCase {
    const char* Name;
    Moment At;
    double Days, Sidereal;
    const char* Text;
    const char* Row;
};

class SaturnWorkedDates : public testing::TestWithParam<SaturnCase> {};

TEST_P(SaturnWorkedDates, DaysLongitudeTextAndRow) {
    const SaturnCase& c = GetParam();
    const ChartValues res = FullPass(c.At);
    EXPECT_EQ(res.PlanetDays, c.Days);
    EXPECT_NEAR(res.PlanetLongitudes[Saturn], c.Sidereal, QuotedDegrees);
    EXPECT_EQ(res.PlanetPositions[Saturn], c.Text);
    EXPECT_EQ(res.Rows[ShaniRow], c.Row);
}

// source: worked examples (Saturn on 22 February 2011 at 0h and on 24 January
// 2020 at 12h, still in Sagittarius by this theory); d = 7328 is the count of
// days from J2000.0 to that noon (7305 to 1 January 2020, then 23).
// clang-format off
INSTANTIATE_TEST_SUITE_P(Worked, SaturnWorkedDates, testing::Values(
    SaturnCase{"Virgo_2011_02_22_0h",        UtMoment(2011, 2, 22, 0, 0),  4069.5, 172.344, "22\u00B0 20' 37\" Vir", "22 Vir 20"},
    SaturnCase{"StillSagittarius_2020_01_24", UtMoment(2020, 1, 24, 12, 0), 7328,   269.771, "29\u00B0 46' 16\" Sag", "29 Sag 46"}),
    testsupport::RowName{});
// clang-format on

// source: independent reference, the Swiss Ephemeris asked directly for the
// Sun's geocentric longitude on the ecliptic and equinox of J2000, the frame
// of the element table; the table's Sun keeps within a hundredth of a degree
// of it over the program's years.
TEST(PlanetTable, SunAgreesWithTheSwissEphemeris) {
    constexpr double HundredthDegree = 0.01;
    for (double d : {-30000.0, 0.0, 1234.5, 18000.0}) {
        double values[6] = {};
        char error[AS_MAXCH] = "";
        ASSERT_GE(swe_calc_ut(2451545.0 + d, SE_SUN, SEFLG_SWIEPH | SEFLG_J2000, values, error), 0) << error;
        EXPECT_NEAR(std::remainder(GeocentricLongitude(Sun, d) - values[0], 360.0), 0, HundredthDegree) << d;
    }
}

TEST(Moon, PositionWithoutASignKeepsThePreviousSignName) {
    // A moment that is not a number gives a position text without a sign.
    Moment m = UtMoment(2000, 1, 1, 12, 0);
    m.Observer.UT = std::nan("");
    const MoonChart moon = ComputeMoonChart(m.Observer, "Kataka");
    EXPECT_FALSE(PositionSign(moon.MoonLongitude).has_value());
    EXPECT_EQ(moon.MoonSignName, "Kataka");
    EXPECT_EQ(ComputeMoonChart(m.Observer, "").MoonSignName, "");
    // A moment with a sign ignores the previous name.
    EXPECT_EQ(ComputeMoonChart(UtMoment(2000, 1, 1, 12, 0).Observer, "Kataka").MoonSignName, "Thula");
}

// source: the text forms above (worked example and regression values); the
// sign number is the one the text names.
TEST(PositionText, SignNumberMatchesTheAbbreviation) {
    EXPECT_EQ(PositionSign(0.0), 0);
    EXPECT_EQ(PositionSign(29.9999), 0);
    EXPECT_EQ(PositionSign(30.0), 1);
    EXPECT_EQ(PositionSign(-10.5), 0);  // the magnitude, as the text writes it
    EXPECT_EQ(PositionSign(359.99), 11);
    EXPECT_FALSE(PositionSign(360.0).has_value());
    EXPECT_FALSE(PositionSign(std::nan("")).has_value());
    EXPECT_FALSE(PositionSign(INFINITY).has_value());
}

// A consistency check of each row against its own text.
TEST(PlanetTable, EachRowCarriesTheSignItNames) {
    const ChartValues res = FullPass(UtMoment(2011, 2, 22, 17, 30));
    for (std::size_t row = 0; row < res.Rows.size(); ++row) {
        ASSERT_TRUE(res.RowSigns[row].has_value()) << res.Rows[row];
        EXPECT_EQ(SignAbbreviation(*res.RowSigns[row]), res.Rows[row].substr(3, 3)) << VedicPlanetNames[row];
    }
}

// The solution is checked against Kepler's equation itself, E - e sin E = M.
TEST(Kepler, StopsOnEveryInput) {
    // Eccentricities far outside the table's range cannot hang the solver.
    for (double e : {0.0, 0.249, 0.99, 1.0, 5.0})
        for (double m : {0.0, 1.0, 3.14, 6.0}) (void)SolveKepler(m, e);
    EXPECT_NEAR(SolveKepler(1.0, 0.1) - 0.1 * std::sin(SolveKepler(1.0, 0.1)), 1.0, 1e-12);
}

TEST(Kepler, SaysWhetherItConverged) {
    const KeplerSolution good = SolveKeplerEquation(1.0, 0.1);
    EXPECT_EQ(good.Status, SolverStatus::Converged);
    EXPECT_EQ(good.EccentricAnomaly, SolveKepler(1.0, 0.1));
    EXPECT_EQ(SolveKeplerEquation(std::nan(""), 0.1).Status, SolverStatus::NoConvergence);
    // Every body of the table converges over five centuries either side.
    for (int body = 0; body < BodyCount; ++body)
        for (double t : {-5.0, 0.0, 5.0})
            EXPECT_EQ(OrbitPositionAt(body, t).status, SolverStatus::Converged) << SeriesPlanetNames[body] << " " << t;
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The smallest signed difference a - b between two angles, degrees, across
// the 360/0 seam.
double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

// A tenth of an arc second, in degrees: far below any figure the program
// shows.
constexpr double TenthArcSecond = 0.1 / 3600;

TEST(AngleDifference, WrapsAcrossTheSeam) {
    EXPECT_NEAR(AngleDifference(0.5, 359.5), 1.0, TenthArcSecond);
    EXPECT_NEAR(AngleDifference(359.5, 0.5), -1.0, TenthArcSecond);
    EXPECT_NEAR(AngleDifference(180, 0), 180, TenthArcSecond);
}

TEST(Moon, FiniteInRangeAndContinuousAcrossTheSeam) {
    // source: regression; the Moon moves 0.2 to 0.3 degrees in half an hour,
    // so two moments half an hour apart differ by that much even where the
    // longitude passes from Pisces into Aries.
    for (double t = -1.0; t <= 1.0; t += 0.0137) {
        const double a = SiderealMoonLongitude(t);
        const double b = SiderealMoonLongitude(t + 0.5 / 24 / 36525);
        ASSERT_TRUE(std::isfinite(a)) << t;
        EXPECT_GE(a, 0) << t;
        EXPECT_LT(a, 360) << t;
        const double step = AngleDifference(b, a);
        EXPECT_GT(step, 0.2) << t;
        EXPECT_LT(step, 0.35) << t;
    }
}

TEST(Kepler, PlanetsFiniteAndInRangeOverTwoCenturies) {
    // source: regression; every body, every 97 days from 1900 to 2100.
    for (int body = 0; body < BodyCount; ++body)
        for (double d = -36525; d <= 36525; d += 97) {
            const double l = GeocentricLongitude(body, d);
            ASSERT_TRUE(std::isfinite(l)) << body << " at d = " << d;
            EXPECT_GE(l, 0) << body << " at d = " << d;
            EXPECT_LT(l, 360) << body << " at d = " << d;
        }
}

}  // namespace
}  // namespace engine
