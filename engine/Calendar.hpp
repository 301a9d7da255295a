#pragma once
// Day numbers of civil dates.

namespace engine {

// Julian day number (the date's noon) of a civil date; Julian calendar up to
// 4 October 1582, Gregorian from the Julian-reckoned day number 2299172 on.
double JulianDayNumber(double month, double day, double year) noexcept;

// Days from J2000.0 (2000 January 1, 12h). No century rule: exact from
// 1 March 1900 to 28 February 2100.
double DaysFromJ2000(double year, double month, double day, double hour, double minute) noexcept;

// Julian centuries since 1900 January 0.5 and since J2000.0 for a civil date
// and a universal time in hours (not brought into 0..24).
double CenturiesFrom1900(double jdn, double ut) noexcept;
double CenturiesFromJ2000(double jdn, double ut) noexcept;

// The civil date and time (UT, to the nearest second) of a Julian day.
struct CivilTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
CivilTime CivilOfJulianDay(double jdUt);

}  // namespace engine
