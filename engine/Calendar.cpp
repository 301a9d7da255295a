#include "engine/Calendar.hpp"

#include "engine/Angles.hpp"

namespace engine {

double JulianDayNumber(double month, double day, double year) noexcept {
    const double m = month + 12 * (year + 4800) - 3;  // months from March of -4800
    double j = Int((365 * m + 7 + 2 * (m - 12 * Int(m / 12))) / 12) + day + Int(m / 48) - 32083;
    if (j > 2299171) j = j + Int(m / 4800) - Int(m / 1200) + 38;
    return j;
}

double DaysFromJ2000(double year, double month, double day, double hour, double minute) noexcept {
    return 367 * year - Int(7 * (year + Int((month + 9) / 12)) / 4) + Int(275 * month / 9) + day -
           730531.5 + (hour + minute / 60) / 24;
}

double CenturiesFrom1900(double jdn, double ut) noexcept {
    return (jdn - 2415020 + ut / 24 - 0.5) / 36525;
}

double CenturiesFromJ2000(double jdn, double ut) noexcept {
    return (jdn + ut / 24 - 2451545 - 0.5) / 36525;
}

}  // namespace engine
