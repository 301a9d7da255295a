#include "app/ChartInput.hpp"

#include <chrono>
#include <cmath>

#include "engine/PreciseEphemeris.hpp"

namespace app {
namespace {

engine::UniversalMoment AddMinutes(int year, int month, int day, int hour, int minute, long delta) {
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

// The zone's side of Greenwich: as the panel knew it, else the longitude's
// (West-positive inside the engine, so negative East).
bool ZoneLiesEast(const BirthDetails& r, double longitude) noexcept { return r.ZoneEast.value_or(longitude < 0); }

}  // namespace

engine::ObserverValues DeriveObserverValues(const BirthDetails& r) noexcept {
    engine::ObserverValues v;
    v.Year = r.Year;
    v.Month = r.Month;
    v.Day = r.Day;
    v.LocalTime = r.Hour + r.Minute / 60.0;
    v.Zone = r.ZoneHour + r.ZoneMinute / 60.0;
    v.Longitude = r.LonDeg + r.LonMin / 60.0;
    if (r.East) v.Longitude = -v.Longitude;
    v.Latitude = r.LatDeg + r.LatMin / 60.0;
    if (r.South) v.Latitude = -v.Latitude;
    const bool east = ZoneLiesEast(r, v.Longitude);
    if (r.DST) v.Zone = east ? v.Zone + 1 : v.Zone - 1;
    v.UT = east ? v.LocalTime - v.Zone : v.LocalTime + v.Zone;
    return v;
}

long ZoneOffsetMinutes(const BirthDetails& r, double longitude) noexcept {
    const bool east = ZoneLiesEast(r, longitude);
    long zone = 60L * r.ZoneHour + r.ZoneMinute;
    if (r.DST) zone += east ? 60 : -60;
    return east ? -zone : zone;
}

engine::UniversalMoment PlanetTableMoment(const BirthDetails& r) {
    // The same universal moment as the sky frame and the Moon: the zone's
    // magnitude, its direction from the longitude, daylight saving applied.
    // The signed zone texts would count a hand-typed East zone ("5", "30")
    // as West and skip daylight saving, putting the planets hours away from
    // the Moon.
    return AddMinutes(r.Year, r.Month, r.Day, r.Hour, r.Minute,
                      ZoneOffsetMinutes(r, DeriveObserverValues(r).Longitude));
}

double ObserverJulianDay(const BirthDetails& r) {
    return engine::JulianDayUt(r.Year, r.Month, r.Day, DeriveObserverValues(r).UT);
}

long ZoneMinutes(const BirthDetails& r) {
    const engine::UniversalMoment ut = PlanetTableMoment(r);
    const double local = engine::JulianDayUt(r.Year, r.Month, r.Day, r.Hour + r.Minute / 60.0);
    const double universal = engine::JulianDayUt(ut.Year, ut.Month, ut.Day, ut.Hour + ut.Minute / 60.0);
    return std::lround((universal - local) * 1440);
}

}  // namespace app
