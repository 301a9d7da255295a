#include "engine/Ayanamsa.hpp"

#include <cmath>

#include "engine/Angles.hpp"

namespace engine {

double AyanamsaCorrection1900(double t) noexcept {
    double omega = (933060 - 6962911 * t + 7.5 * t * t) / 3600;  // Moon's mean node
    // A huge |T| would make the reduction loop run for ever; fmod gives the
    // same remainder for every T of use.
    if (omega >= 360) omega = std::fmod(omega, 360.0);
    const double twoL = (2013816 + 259205536 * t) / 3600;  // twice the Sun's mean longitude
    const double n = 17.23 * std::sin(omega * DegToRad) + 1.27 * std::sin(twoL * DegToRad);
    return (n - (5025.64 + 1.11 * t) * t - 80861.27) / 3600;
}

double AyanamsaCorrectionJ2000(double t) noexcept {
    const double omega = 125.044555 - 1934.1361849 * t + 0.0020762 * t * t;
    const double l = 280.466449 + 36000.7698231 * t + 0.0003106 * t * t;
    const double n = 17.23 * std::sin(omega * DegToRad) + 1.27 * std::sin(2 * l * DegToRad);
    return (n - (5025.64 + 1.11 * t) * t - 85886.27) / 3600;
}

}  // namespace engine
