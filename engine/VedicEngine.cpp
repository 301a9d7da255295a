/*
 * Turns an observer's date, time and place into a sidereal chart in three passes: the sky frame
 * (ayanamsa, ascendant, midheaven), the Moon, then the planets and nodes. The first two take only
 * the observer; the planet pass also reads the texts and longitudes of both. ComputeChart runs
 * them in that order into one value. Each longitude is kept both as degrees and as position text,
 * and each table row also gets its sign.
 */
#include "engine/VedicEngine.hpp"

#include <cmath>

#include "engine/Angles.hpp"
#include "engine/Ayanamsa.hpp"
#include "engine/Calendar.hpp"
#include "engine/MoonSeries.hpp"
#include "engine/PositionText.hpp"

namespace engine {

// Tries the twelve sign indices in order and returns the Sanskrit name at the first index whose
// abbreviation matches.
std::string_view SanskritNameOfAbbreviation(std::string_view abbreviation) noexcept {
    for (long k = 0; k < 12; ++k)
        if (SignAbbreviation(k) == abbreviation) return SanskritSignNames[static_cast<std::size_t>(k)];
    return {};
}

double TropicalMidheaven(double ramc, double obliquity) noexcept {
    double mc = Atan2Q(std::tan(ramc), std::cos(obliquity));
    if (mc < 0) mc += Pi;
    // This second half turn depends on the sign of sin(ramc).
    if (std::sin(ramc) < 0) mc += Pi;
    return mc * RadToDeg;
}

double TropicalAscendant(double ramc, double obliquity, double phi) noexcept {
    double asc = Atan2Q(std::cos(ramc), -(std::sin(ramc) * std::cos(obliquity) + std::sin(obliquity) * std::tan(phi)));
    if (asc < 0) asc += Pi;
    if (std::cos(ramc) < 0) asc += Pi;
    asc *= RadToDeg;
    // The ascendant alone is wrapped at 360; the midheaven is returned as computed.
    if (asc >= 360) asc = std::fmod(asc, 360.0);
    return asc;
}

SkyFrame ComputeSkyFrame(const ObserverValues& ov) {
    SkyFrame out;
    const double jdn = JulianDayNumber(ov.Month, ov.Day, ov.Year);
    const double t = CenturiesFrom1900(jdn, ov.UT);
    out.AyanamsaCorrection = AyanamsaCorrection1900(t);

    // Local sidereal angle; T already holds the time of day, so UT is added
    // without a sidereal rate. A negative angle stays negative.
    double theta = 15 * (6.6460656 + 2400.0513 * t + 0.0000258 * t * t + ov.UT) - ov.Longitude;
    if (theta >= 360) theta = std::fmod(theta, 360.0);
    const double ramc = theta * DegToRad;
    // At t = 0 the obliquity is 23.452294 degrees, shrinking by 0.0130125 degrees a century.
    const double obliquity = (23.452294 - 0.0130125 * t) * DegToRad;
    const double phi = ov.Latitude * DegToRad;

    const double mc = TropicalMidheaven(ramc, obliquity);
    const double asc = TropicalAscendant(ramc, obliquity, phi);

    // Adds the correction, then at most one turn either way. Example: a midheaven of 10 with a
    // correction of -22 gives -12, then 348. A value of exactly 360 is left as it is.
    const auto intoRange = [&](double v) {
        v += out.AyanamsaCorrection;
        if (v < 0) v += 360;
        if (v > 360) v -= 360;
        return v;
    };
    out.Midheaven = intoRange(mc);
    out.Ascendant = intoRange(asc);
    out.MidheavenText = PositionText(out.Midheaven);
    out.AscendantText = PositionText(out.Ascendant);
    return out;
}

MoonChart ComputeMoonChart(const ObserverValues& ov, std::string_view previousSign) {
    MoonChart out;
    const double jdn = JulianDayNumber(ov.Month, ov.Day, ov.Year);
    // Unlike the sky frame, the Moon counts centuries from J2000.
    const double t = CenturiesFromJ2000(jdn, ov.UT);
    out.MoonLongitude = SiderealMoonLongitude(t);
    out.MoonPositionText = PositionText(out.MoonLongitude);
    const auto sign = PositionSign(out.MoonLongitude);
    // When PositionSign names no sign, the sign name is copied from previousSign.
    out.MoonSignName = sign ? SanskritSignNames[static_cast<std::size_t>(*sign)] : previousSign;
    return out;
}

PlanetTable BuildPlanetTable(const UniversalMoment& ut, const SkyFrame& sky, const MoonChart& moon) {
    PlanetTable out;
    const double d = DaysFromJ2000(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute);
    out.PlanetDays = d;
    // The sky frame stores the ayanamsa with a minus sign, so its magnitude is what is subtracted
    // here.
    const double ayanamsa = std::fabs(sky.AyanamsaCorrection);

    for (int i = 0; i < BodyCount; ++i) {
        double lambda = GeocentricLongitude(i, d) - ayanamsa;
        // Without this guard a negative infinity would loop for ever, since adding 360 leaves it
        // unchanged. Values above 360 are not reduced.
        if (std::isfinite(lambda))
            while (lambda < 0) lambda += 360;
        out.PlanetLongitudes[static_cast<std::size_t>(i)] = lambda;
        out.PlanetPositions[static_cast<std::size_t>(i)] = PositionText(lambda);
    }

    // Mean ascending node. The conversion back to degrees uses 3.1416, not
    // pi, and one degree is taken off: kept for identical results.
    const double node = ReduceRadians((125.1228 - 0.0529538083 * d) * DegToRad) * 180 / 3.1416;
    double rahu = node - 1 - ayanamsa;
    if (std::isfinite(rahu))
        while (rahu < 0) rahu += 360;
    double ketu = rahu + 180;
    while (ketu > 360) ketu -= 360;
    out.Rahu = rahu;
    out.Ketu = std::fabs(ketu);
    out.RahuText = PositionText(rahu);
    out.KetuText = PositionText(out.Ketu);

    struct Row {
        const std::string* Text;
        double Longitude;
    };
    // The rows hold pointers into out, moon and sky, so they are read only while all three are
    // alive. Their order follows VedicPlanetNames, which puts Saturn at ShaniRow.
    const std::array<Row, 11> rows{{
        {&out.PlanetPositions[Sun], out.PlanetLongitudes[Sun]},
        {&moon.MoonPositionText, moon.MoonLongitude},
        {&out.PlanetPositions[Mercury], out.PlanetLongitudes[Mercury]},
        {&out.PlanetPositions[Venus], out.PlanetLongitudes[Venus]},
        {&out.PlanetPositions[Mars], out.PlanetLongitudes[Mars]},
        {&out.PlanetPositions[Jupiter], out.PlanetLongitudes[Jupiter]},
        {&out.PlanetPositions[Saturn], out.PlanetLongitudes[Saturn]},
        {&out.RahuText, out.Rahu},
        {&out.KetuText, out.Ketu},
        {&sky.AscendantText, sky.Ascendant},
        {&sky.MidheavenText, sky.Midheaven},
    }};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        out.Rows[row] = ShortPositionText(*rows[row].Text);
        out.RowSigns[row] = PositionSign(rows[row].Longitude);
    }
    return out;
}

ChartValues ComputeChart(const ObserverValues& observer, const UniversalMoment& moment, std::string_view previousSign) {
    ChartValues chart;
    chart.Observer = observer;
    static_cast<SkyFrame&>(chart) = ComputeSkyFrame(observer);
    static_cast<MoonChart&>(chart) = ComputeMoonChart(observer, previousSign);
    // BuildPlanetTable reads chart as its sky frame and Moon chart, so both must already be
    // assigned by the two lines above.
    static_cast<PlanetTable&>(chart) = BuildPlanetTable(moment, chart, chart);
    return chart;
}

}  // namespace engine
