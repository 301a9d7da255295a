/*
 * Converts civil dates to Julian day numbers and to days and centuries from the engine's two
 * epochs, and turns a Julian day back into a civil UT date through std::chrono.
 */
#include "engine/Calendar.hpp"

#include "engine/Angles.hpp"

#include <chrono>
#include <cmath>

namespace engine {

// Worked: 1 January 2000 gives m = 81598 and j = 2451558 before the Gregorian step, then 2451558 +
// 16 - 67 + 38 = 2451545, J2000's noon.
double JulianDayNumber(double month, double day, double year) noexcept {
    const double m = month + 12 * (year + 4800) - 3;  // months from March of -4800
    double j = Int((365 * m + 7 + 2 * (m - 12 * Int(m / 12))) / 12) + day + Int(m / 48) - 32083;
    if (j > 2299171) j = j + Int(m / 4800) - Int(m / 1200) + 38;
    return j;
}

// Worked: 2000 January 1 at 12:00 gives 734000 - 3500 + 30 + 1 - 730531.5 + 0.5 = 0.
double DaysFromJ2000(double year, double month, double day, double hour, double minute) noexcept {
    return 367 * year - Int(7 * (year + Int((month + 9) / 12)) / 4) + Int(275 * month / 9) + day - 730531.5 +
           (hour + minute / 60) / 24;
}

// jdn names the date's noon, so 0.5 is taken off to reach its midnight before ut/24 is added; jdn
// 2415020 at 12h UT gives 0.
double CenturiesFrom1900(double jdn, double ut) noexcept { return (jdn - 2415020 + ut / 24 - 0.5) / 36525; }

double CenturiesFromJ2000(double jdn, double ut) noexcept { return (jdn + ut / 24 - 2451545 - 0.5) / 36525; }

CivilTime CivilOfJulianDay(double jdUt) {
    using namespace std::chrono;
    // JD 2440587.5 is 1970-01-01 0h UT.
    const sys_seconds t{seconds{std::llround((jdUt - 2440587.5) * 86400.0)}};
    // floor rather than truncation keeps moments before 1970 on the right day.
    const auto date = floor<days>(t);
    const year_month_day ymd{date};
    const hh_mm_ss<seconds> hms{t - date};
    return {static_cast<int>(ymd.year()),
            static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day())),
            static_cast<int>(hms.hours().count()),
            static_cast<int>(hms.minutes().count()),
            static_cast<int>(hms.seconds().count())};
}

}  // namespace engine
