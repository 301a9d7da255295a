#include "engine/VedicEngine.hpp"

#include <chrono>
#include <cmath>

#include "engine/Angles.hpp"
#include "engine/Ayanamsa.hpp"
#include "engine/Calendar.hpp"
#include "engine/MoonSeries.hpp"
#include "engine/PositionText.hpp"

namespace engine {
namespace {

// The record's zone in minutes to add to local time to obtain universal time:
// East of Greenwich (longitude below 0 inside the engine) counts negative;
// daylight saving moves the zone one hour further East.
long ZoneOffsetMinutes(const app::BirthDetails& r, double longitude) {
    long zone = 60L * r.ZoneHour + r.ZoneMinute;
    if (r.DST) zone += longitude < 0 ? 60 : -60;
    return longitude < 0 ? -zone : zone;
}

UniversalMoment AddMinutes(int year, int month, int day, int hour, int minute, long delta) {
    using namespace std::chrono;
    const std::chrono::year y{year};
    if (!y.ok()) {
        // Outside the calendar library's years; no roll-over is possible.
        return {year, month, day, hour, minute + static_cast<int>(delta)};
    }
    const year_month ym = y / January + months{month - 1};
    const auto start = sys_days{ym / 1} + days{day - 1};
    const auto moment = start + hours{hour} + minutes{minute + delta};
    const auto date = floor<days>(moment);
    const year_month_day ymd{date};
    const hh_mm_ss<minutes> time{moment - date};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count())};
}

// Sign name from the last three characters of a trimmed position text;
// empty when they are no abbreviation.
std::string_view SignNameOfPositionText(std::string_view text) {
    const std::string_view trimmed = Trim(text);
    if (trimmed.size() < 3) return {};
    return SanskritNameOfAbbreviation(trimmed.substr(trimmed.size() - 3));
}

}  // namespace

std::string_view SanskritNameOfAbbreviation(std::string_view abbreviation) noexcept {
    for (long k = 0; k < 12; ++k)
        if (SignAbbreviation(k) == abbreviation) return SanskritSignNames[static_cast<std::size_t>(k)];
    return {};
}

ObserverValues DeriveObserverValues(const app::BirthDetails& r) noexcept {
    ObserverValues v;
    v.LocalTime = r.Hour + r.Minute / 60.0;
    v.Zone = r.ZoneHour + r.ZoneMinute / 60.0;
    v.Longitude = r.LonDeg + r.LonMin / 60.0;
    if (r.East) v.Longitude = -v.Longitude;
    v.Latitude = r.LatDeg + r.LatMin / 60.0;
    if (r.South) v.Latitude = -v.Latitude;
    if (r.DST) v.Zone = v.Longitude < 0 ? v.Zone + 1 : v.Zone - 1;
    v.UT = v.Longitude < 0 ? v.LocalTime - v.Zone : v.LocalTime + v.Zone;
    return v;
}

UniversalMoment PlanetTableMoment(const app::BirthDetails& r) {
    // The same universal moment as the sky frame and the Moon: the zone's
    // magnitude, its direction from the longitude, daylight saving applied.
    // The signed zone texts would count a hand-typed East zone ("5", "30")
    // as West and skip daylight saving, putting the planets hours away from
    // the Moon.
    return AddMinutes(r.Year, r.Month, r.Day, r.Hour, r.Minute, ZoneOffsetMinutes(r, DeriveObserverValues(r).Longitude));
}

double TropicalMidheaven(double ramc, double obliquity) noexcept {
    double mc = Atan2Q(std::tan(ramc), std::cos(obliquity));
    if (mc < 0) mc += Pi;
    if (std::sin(ramc) < 0) mc += Pi;
    return mc * RadToDeg;
}

double TropicalAscendant(double ramc, double obliquity, double phi) noexcept {
    double asc = Atan2Q(std::cos(ramc),
                        -(std::sin(ramc) * std::cos(obliquity) + std::sin(obliquity) * std::tan(phi)));
    if (asc < 0) asc += Pi;
    if (std::cos(ramc) < 0) asc += Pi;
    asc *= RadToDeg;
    if (asc >= 360) asc = std::fmod(asc, 360.0);
    return asc;
}

void VedicEngine::ComputeSkyFrame(const app::BirthDetails& record) {
    EngineResults& out = results_;
    out.Observer = DeriveObserverValues(record);
    const ObserverValues& ov = out.Observer;
    const double jdn = JulianDayNumber(record.Month, record.Day, record.Year);
    const double t = CenturiesFrom1900(jdn, ov.UT);
    out.AyanamsaCorrection = AyanamsaCorrection1900(t);

    // Local sidereal angle; T already holds the time of day, so UT is added
    // without a sidereal rate. A negative angle stays negative.
    double theta = 15 * (6.6460656 + 2400.0513 * t + 0.0000258 * t * t + ov.UT) - ov.Longitude;
    if (theta >= 360) theta = std::fmod(theta, 360.0);
    const double ramc = theta * DegToRad;
    const double obliquity = (23.452294 - 0.0130125 * t) * DegToRad;
    const double phi = ov.Latitude * DegToRad;

    const double mc = TropicalMidheaven(ramc, obliquity);
    const double asc = TropicalAscendant(ramc, obliquity, phi);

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
}

void VedicEngine::ComputeMoonChart(const app::BirthDetails& record) {
    const ObserverValues ov = DeriveObserverValues(record);
    const double jdn = JulianDayNumber(record.Month, record.Day, record.Year);
    const double t = CenturiesFromJ2000(jdn, ov.UT);
    results_.MoonLongitude = SiderealMoonLongitude(t);
    results_.MoonPositionText = PositionText(results_.MoonLongitude);
    const std::string_view name = SignNameOfPositionText(results_.MoonPositionText);
    if (!name.empty()) results_.MoonSignName = name;  // no match keeps the old name
}

void VedicEngine::BuildPlanetTable(const app::BirthDetails& record) {
    EngineResults& out = results_;
    const UniversalMoment ut = PlanetTableMoment(record);
    const double d = DaysFromJ2000(ut.Year, ut.Month, ut.Day, ut.Hour, ut.Minute);
    out.PlanetDays = d;
    const double ayanamsa = std::fabs(out.AyanamsaCorrection);

    for (int i = 0; i < BodyCount; ++i) {
        double lambda = GeocentricLongitude(i, d) - ayanamsa;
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

    const std::array<const std::string*, 11> rows{
        &out.PlanetPositions[Sun],     &out.MoonPositionText,         &out.PlanetPositions[Mercury],
        &out.PlanetPositions[Venus],   &out.PlanetPositions[Mars],    &out.PlanetPositions[Jupiter],
        &out.PlanetPositions[Saturn],  &out.RahuText,                 &out.KetuText,
        &out.AscendantText,            &out.MidheavenText};
    for (std::size_t row = 0; row < rows.size(); ++row) out.PlanetTable[row] = ShortPositionText(*rows[row]);
}

}  // namespace engine
