#pragma once
// Minus the ayanamsa of date, in degrees: an ayanamsa of 22 deg 27' 41.27"
// at 1900 January 0.5 advanced by the general precession
// (5025.64 T + 1.11 T^2 arc seconds per century) with the nutation in
// longitude (-17.23" sin Omega - 1.27" sin 2L) added.

namespace engine {

// Form on centuries from 1900 January 0.5; the sky frame and the planets use it.
double AyanamsaCorrection1900(double t1900) noexcept;

// Form on centuries from J2000.0; the Moon uses it. Its constant
// 85886.27" is the 1900 value carried forward by 5025" for one century.
double AyanamsaCorrectionJ2000(double t2000) noexcept;

}  // namespace engine
