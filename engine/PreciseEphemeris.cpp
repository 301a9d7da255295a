#include "engine/PreciseEphemeris.hpp"

#include <swephexp.h>

#include <cmath>
#include <cstdlib>

#include "engine/Calendar.hpp"

namespace engine {

double JulianDayUt(int year, int month, int day, double hours) noexcept {
    return JulianDayNumber(month, day, year) - 0.5 + hours / 24;
}

std::string PreciseEphemeris::DefaultDataFolder() {
    if (const char* path = std::getenv("SADESATI_EPHE_PATH"); path && *path) return path;
    return "/usr/share/libswe/ephe";
}

PreciseEphemeris::PreciseEphemeris(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {
    swe_set_ephe_path(dataFolder_.data());
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
}

LongitudeAndSpeed PreciseEphemeris::Sidereal(PreciseBody body, double jdUt) {
    double values[6] = {0, 0, 0, 0, 0, 0};
    char error[AS_MAXCH] = "";
    const int planet = body == PreciseBody::Moon ? SE_MOON : SE_SATURN;
    const int flags = swe_calc_ut(jdUt, planet, SEFLG_SWIEPH | SEFLG_SIDEREAL | SEFLG_SPEED, values, error);
    if (flags < 0 || !(flags & SEFLG_SWIEPH)) usingDataFiles_ = false;
    double longitude = std::fmod(values[0], 360.0);
    if (longitude < 0) longitude += 360;
    return {longitude, values[3]};
}

std::string PreciseEphemeris::Description() const {
    return usingDataFiles_ ? "Swiss Ephemeris, Lahiri ayanamsa"
                           : "Swiss Ephemeris built-in theory, Lahiri ayanamsa (ephemeris files not found in " +
                                 dataFolder_ + ")";
}

}  // namespace engine
