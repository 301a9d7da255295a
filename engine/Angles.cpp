/*
 * Angle helpers built on the program's rounded constants: a quadrant-aware arctangent, reduction
 * into one turn, and a floor.
 */
#include "engine/Angles.hpp"

#include <cmath>

namespace engine {
namespace {
double Sign(double v) noexcept { return v > 0 ? 1.0 : (v < 0 ? -1.0 : 0.0); }
}  // namespace

double Atan2Q(double y, double x) noexcept {
    if (x > 0) return std::atan(y / x);
    if (x == 0) return (Pi / 2) * Sign(y);
    // For x < 0 the result is pi minus the reference angle, signed by y, so y = 0 gives 0.
    if (x < 0) return (Pi - std::atan(std::fabs(y / x))) * Sign(y);
    return std::nan("");  // x is NaN
}

// Whole turns are removed through the fraction of q, then a negative rest is lifted: -1 gives 2 pi
// - 1, about 5.283.
double ReduceRadians(double x) noexcept {
    const double q = x / TwoPi;
    double r = TwoPi * (q - std::trunc(q));
    if (r < 0) r += TwoPi;
    return r;
}

double Int(double x) noexcept { return std::floor(x); }

}  // namespace engine
