#pragma once
// The Moon's geocentric ecliptic longitude from a short lunar series.

namespace engine {

// Geocentric longitude in degrees, 0..360, at t2000 Julian centuries from
// J2000.0.
double GeocentricMoonLongitude(double t2000) noexcept;

// Sidereal longitude: the geocentric one plus the J2000-form ayanamsa
// correction, brought above 0 once.
double SiderealMoonLongitude(double t2000) noexcept;

}  // namespace engine
