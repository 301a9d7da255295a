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

const AyanamsaRow& AyanamsaOf(AyanamsaChoice choice) noexcept {
    for (const AyanamsaRow& row : Ayanamsas)
        if (row.Choice == choice) return row;
    return Ayanamsas[0];
}

const AyanamsaRow* AyanamsaByKey(std::string_view key) noexcept {
    for (const AyanamsaRow& row : Ayanamsas)
        if (row.Key == key) return &row;
    return nullptr;
}

namespace {

int SweMode(AyanamsaChoice choice) noexcept {
    switch (choice) {
        case AyanamsaChoice::Lahiri: return SE_SIDM_LAHIRI;
        case AyanamsaChoice::Raman: return SE_SIDM_RAMAN;
        case AyanamsaChoice::Krishnamurti: return SE_SIDM_KRISHNAMURTI;
        case AyanamsaChoice::TrueChitrapaksha: return SE_SIDM_TRUE_CITRA;
        case AyanamsaChoice::Yukteshwar: return SE_SIDM_YUKTESHWAR;
        case AyanamsaChoice::FaganBradley: return SE_SIDM_FAGAN_BRADLEY;
    }
    return SE_SIDM_LAHIRI;
}

// The library's message, or a sentence of our own when it gave none.
std::string ReasonOf(const char* error, std::string_view what) {
    if (error[0] != '\0') return error;
    return "The Swiss Ephemeris could not compute " + std::string(what) + ".";
}

}  // namespace

PreciseEphemeris::PreciseEphemeris(std::string dataFolder, AyanamsaChoice ayanamsa)
    : dataFolder_(std::move(dataFolder)), ayanamsa_(ayanamsa) {
    swe_set_ephe_path(dataFolder_.data());
    UseOwnMode();
}

void PreciseEphemeris::UseOwnMode() noexcept { swe_set_sid_mode(SweMode(ayanamsa_), 0, 0); }

double PreciseEphemeris::AyanamsaValue(double jdUt) {
    UseOwnMode();
    double value = 0;
    char error[AS_MAXCH] = "";
    if (swe_get_ayanamsa_ex_ut(jdUt, SEFLG_SWIEPH, &value, error) < 0) {
        usingDataFiles_ = false;
        lastError_ = ReasonOf(error, "the ayanamsa");
    }
    return value;
}

LongitudeAndSpeed PreciseEphemeris::Sidereal(PreciseBody body, double jdUt) { return TrySidereal(body, jdUt).Value; }

PreciseEphemeris::SiderealResult PreciseEphemeris::TrySidereal(PreciseBody body, double jdUt) {
    UseOwnMode();
    double values[6] = {0, 0, 0, 0, 0, 0};
    char error[AS_MAXCH] = "";
    int planet = SE_SATURN;
    switch (body) {
        case PreciseBody::Moon: planet = SE_MOON; break;
        case PreciseBody::Saturn: planet = SE_SATURN; break;
        case PreciseBody::Sun: planet = SE_SUN; break;
        case PreciseBody::Mercury: planet = SE_MERCURY; break;
        case PreciseBody::Venus: planet = SE_VENUS; break;
        case PreciseBody::Mars: planet = SE_MARS; break;
        case PreciseBody::Jupiter: planet = SE_JUPITER; break;
        case PreciseBody::MeanNode: planet = SE_MEAN_NODE; break;
    }
    const int flags = swe_calc_ut(jdUt, planet, SEFLG_SWIEPH | SEFLG_SIDEREAL | SEFLG_SPEED, values, error);
    // The mean node is a formula of its own, read from no file.
    if (flags < 0 || (body != PreciseBody::MeanNode && !(flags & SEFLG_SWIEPH))) usingDataFiles_ = false;
    if (flags < 0) {
        // The library leaves the values zero; the caller learns why.
        lastError_ = ReasonOf(error, "a position");
        return {{0, 0}, lastError_};
    }
    double longitude = std::fmod(values[0], 360.0);
    if (longitude < 0) longitude += 360;
    return {{longitude, values[3]}, std::nullopt};
}

namespace {

double Normalized(double degrees) {
    double d = std::fmod(degrees, 360.0);
    if (d < 0) d += 360;
    return std::isfinite(d) ? d : 0;
}

}  // namespace

PreciseEphemeris::Angles PreciseEphemeris::SiderealAngles(double jdUt, double latitude, double longitudeEast) {
    UseOwnMode();
    double cusps[13] = {};
    double ascmc[10] = {};
    // Placidus fails inside the polar circles; the angles do not depend on
    // the house system, so equal houses answer there.
    if (swe_houses_ex(jdUt, SEFLG_SIDEREAL, latitude, longitudeEast, 'P', cusps, ascmc) < 0)
        swe_houses_ex(jdUt, SEFLG_SIDEREAL, latitude, longitudeEast, 'E', cusps, ascmc);
    return {Normalized(ascmc[0]), Normalized(ascmc[1])};
}

std::array<double, 11> PrecisePlanetLongitudes(PreciseEphemeris& e, double jdUt, double latitude,
                                               double longitudeWest) {
    const auto at = [&](PreciseBody body) { return e.Sidereal(body, jdUt).Longitude; };
    const double rahu = at(PreciseBody::MeanNode);
    const auto angles = e.SiderealAngles(jdUt, latitude, -longitudeWest);
    return {at(PreciseBody::Sun),   at(PreciseBody::Moon),    at(PreciseBody::Mercury), at(PreciseBody::Venus),
            at(PreciseBody::Mars),  at(PreciseBody::Jupiter), at(PreciseBody::Saturn),  rahu,
            Normalized(rahu + 180), angles.Ascendant,         angles.Midheaven};
}

std::string PreciseEphemeris::Description() const {
    const std::string ayanamsa = std::string(AyanamsaOf(ayanamsa_).Name) + " ayanamsa";
    return usingDataFiles_
               ? "Swiss Ephemeris, " + ayanamsa
               : "Swiss Ephemeris built-in theory, " + ayanamsa + " (ephemeris files not found in " + dataFolder_ + ")";
}

}  // namespace engine
