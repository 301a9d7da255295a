#include "engine/MoonSeries.hpp"

#include <array>
#include <cmath>

#include "engine/Angles.hpp"
#include "engine/Ayanamsa.hpp"

namespace engine {
namespace {

struct LunarTerm {
    int d, m, mp, f;     // multiples of D, M, M', F
    double coefficient;  // degrees
    bool timesE;         // multiplied by the eccentricity factor E
};

// Meeus, Astronomical Algorithms (1st ed.), table 45.A, first 25 rows of the
// periodic terms for the Moon's longitude, in their order, coefficients in
// degrees. No further row and no additive terms.
// clang-format off
constexpr std::array<LunarTerm, 25> LunarLongitudeTerms{{
    {0,  0,  1,  0, +6.288774, false},
    {2,  0, -1,  0, +1.274027, false},
    {2,  0,  0,  0, +0.658314, false},
    {0,  0,  2,  0, +0.213618, false},
    {0,  1,  0,  0, -0.185116, true },
    {0,  0,  0,  2, -0.114332, false},
    {2,  0, -2,  0, +0.058793, false},
    {2, -1, -1,  0, +0.057066, true },
    {2,  0,  1,  0, +0.053322, false},
    {2, -1,  0,  0, +0.045758, true },
    {0,  1, -1,  0, -0.040923, true },
    {1,  0,  0,  0, -0.03472,  false},
    {0,  1,  1,  0, -0.030383, true },
    {2,  0,  0, -2, +0.015327, false},
    {0,  0,  1,  2, -0.012528, false},
    {0,  0,  1, -2, +0.01098,  false},
    {4,  0, -1,  0, +0.010675, false},
    {0,  0,  3,  0, +0.010034, false},
    {4,  0, -2,  0, +0.008548, false},
    {2,  1, -1,  0, -0.007888, true },
    {2,  1,  0,  0, -0.006766, true },
    {1,  0, -1,  0, -0.005163, false},
    {1,  1,  0,  0, +0.004987, true },
    {2, -1,  1,  0, +0.004036, true },
    {2,  0,  2,  0, +0.003994, false},
}};
// clang-format on

}  // namespace

double GeocentricMoonLongitude(double t) noexcept {
    // Linear parts of the fundamental arguments, degrees, used unreduced.
    const double meanLongitude = 218.3164591 + 481267.88134236 * t;
    const double d = (297.8502042 + 445267.1115168 * t) * DegToRad;
    const double m = (357.5291092 + 35999.0502909 * t) * DegToRad;
    const double mp = (134.9634114 + 477198.8676313 * t) * DegToRad;
    const double f = (93.2720993 + 483202.0175273 * t) * DegToRad;
    const double e = 1 - 0.002516 * t - 0.0000074 * t * t;

    double sum = 0;
    for (const LunarTerm& term : LunarLongitudeTerms) {
        const double argument = term.d * d + term.m * m + term.mp * mp + term.f * f;
        double c = term.coefficient;
        if (term.timesE) c *= e;
        sum += c * std::sin(argument);
    }
    double lambda = meanLongitude + sum;
    if (!std::isfinite(lambda)) return lambda;
    // Brought into range with fmod rather than by adding or subtracting 360
    // in a loop: the same result, without a loop whose length grows with |T|.
    // An exact multiple of 360 above zero stays 360, not 0.
    if (lambda < 0) {
        lambda = std::fmod(lambda, 360.0);
        if (lambda < 0) lambda += 360;
    }
    if (lambda > 360) {
        lambda = std::fmod(lambda, 360.0);
        if (lambda == 0) lambda = 360;
    }
    return lambda;
}

double SiderealMoonLongitude(double t) noexcept {
    double lambda = GeocentricMoonLongitude(t) + AyanamsaCorrectionJ2000(t);
    if (lambda < 0) lambda += 360;
    return lambda;
}

}  // namespace engine
