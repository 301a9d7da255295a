#pragma once
// Geocentric ecliptic longitudes of the Sun and the planets from mean
// Keplerian elements (two-body orbits, mean equinox and ecliptic of J2000.0,
// no perturbations, light time or aberration).

#include <array>
#include <string_view>

#include "engine/SolverStatus.hpp"

namespace engine {

// Body indexes of the element table; index 2 holds the Earth's elements and
// stands for the Sun.
enum Body : int { Mercury, Venus, Sun, Mars, Jupiter, Saturn, Uranus, Neptune, Pluto };
inline constexpr int BodyCount = 9;

inline constexpr std::array<std::string_view, BodyCount> SeriesPlanetNames{
    "Mercury", "Venus", "Sun", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto"};

struct OrbitalElements {
    double a, aRate;        // AU, AU per century
    double e, eRate;        // eccentricity, per century
    double i, iRate;        // degrees, arc seconds per century
    double node, nodeRate;  // longitude of the ascending node
    double peri, periRate;  // longitude of perihelion
    double L, LRate;        // mean longitude
};

// E. M. Standish, "Keplerian Elements for Approximate Positions of the Major
// Planets" (J2000, rates per century; angle rates in arc seconds).
// clang-format off
inline constexpr std::array<OrbitalElements, BodyCount> StandishElements{{
    // a            rate          e            rate          i         rate    Omega       rate       varpi      rate      L          rate
    { 0.38709893, +0.00000066, 0.20563069, +0.00002527,  7.00487, -23.51,  48.33167,  -446.30,  77.45645,  +573.57, 252.25084, +538101628.29},  // Mercury
    { 0.72333199, +0.00000092, 0.00677323, -0.00004938,  3.39471,  -2.86,  76.68069,  -996.89, 131.53298,  -108.80, 181.97973, +210664136.06},  // Venus
    { 1.00000011, -0.00000005, 0.01671022, -0.00003804,  0.00005, -46.94, -11.26064, -18228.25, 102.94719, +1198.28, 100.46435, +129597740.63},  // Earth
    { 1.52366231, -0.00007221, 0.09341233, +0.00011902,  1.85061, -25.47,  49.57854, -1020.19, 336.04084, +1560.78, 355.45332,  +68905103.78},  // Mars
    { 5.20336301, +0.00060737, 0.04839266, -0.0001288,   1.3053,   -4.15, 100.55615, +1217.17,  14.75385,  +839.93,  34.40438,  +10925078.35},  // Jupiter
    { 9.53707032, -0.0030153,  0.0541506,  -0.00036762,  2.48446,  +6.11, 113.71504, -1591.05,  92.43194, -1948.89,  49.94432,   +4401052.95},  // Saturn
    {19.19126393, +0.00152025, 0.04716771, -0.0001915,   0.76986,  -2.09,  74.22988, -1681.40, 170.96424, +1312.56, 313.23218,   +1542547.79},  // Uranus
    {30.06896348, -0.00125196, 0.00858587, +0.0000251,   1.76917,  -3.64, 131.72169,  -151.25,  44.97135,  -844.43, 304.88003,    +786449.21},  // Neptune
    {39.48168677, -0.00076912, 0.24880766, +0.00006465, 17.14175, +11.07, 110.30347,   -37.33, 224.06676,  -132.25, 238.92881,    +522747.9 },  // Pluto
}};
// clang-format on

// Newton's method on Kepler's equation stops after this many rounds at the
// latest, whatever the input.
inline constexpr int KeplerMaxRounds = 100;

struct KeplerSolution {
    double EccentricAnomaly = 0;  // radians
    // NoConvergence when KeplerMaxRounds ran out before two estimates came
    // within 1e-12 radians (an eccentricity near or above 1, a mean
    // anomaly that is not finite).
    SolverStatus Status = SolverStatus::Converged;
};

// Eccentric anomaly for mean anomaly m (radians) and eccentricity e, and
// whether it converged.
KeplerSolution SolveKeplerEquation(double m, double e) noexcept;

// The eccentric anomaly alone.
double SolveKepler(double m, double e) noexcept;

struct OrbitPosition {
    double trueAnomaly;                             // radians, 0..2 pi
    double radius;                                  // AU
    double node, peri, inclination;                 // radians
    SolverStatus status = SolverStatus::Converged;  // of Kepler's equation
};

// Position of body i in its orbit at t Julian centuries from J2000.0.
OrbitPosition OrbitPositionAt(int body, double t) noexcept;

// Geocentric ecliptic longitude of body i, degrees, 0..360, at d days
// from J2000.0.
double GeocentricLongitude(int body, double d) noexcept;

}  // namespace engine
