#include "engine/PreciseEphemeris.hpp"

#include <swephexp.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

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

// The library's message without its trailing blanks, or a sentence of our
// own when it gave none.
std::string ReasonOf(const char* error, std::string_view what) {
    std::string reason = error;
    while (!reason.empty() && (reason.back() == ' ' || reason.back() == '\n')) reason.pop_back();
    if (!reason.empty()) return reason;
    return "The Swiss Ephemeris could not compute " + std::string(what) + ".";
}

}  // namespace

namespace {

// A data file of the folder that the library would open but that is no
// regular file (a pipe would block it for good, a device feed it without
// end), or empty when there is none. Looked at without opening anything.
std::string UnreadableDataFile(const std::string& folder) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.ends_with(".se1") && !name.ends_with(".txt")) continue;
        const std::filesystem::file_status status = std::filesystem::status(it->path(), error);
        if (error) return {};
        if (!std::filesystem::is_regular_file(status) && !std::filesystem::is_directory(status))
            return it->path().string();
    }
    return {};
}

}  // namespace

PreciseEphemeris::PreciseEphemeris(std::string dataFolder, AyanamsaChoice ayanamsa)
    : dataFolder_(std::move(dataFolder)), ayanamsa_(ayanamsa) {
    if (const std::string file = UnreadableDataFile(dataFolder_); !file.empty()) {
        // The library is kept away from the folder: a path that cannot be a
        // folder leaves it the built-in theory alone.
        fileFault_ = "Ephemeris file " + file + " is not a regular file";
        usingDataFiles_ = false;
        swe_set_ephe_path("/dev/null/");
    } else {
        swe_set_ephe_path(dataFolder_.data());
    }
    UseOwnMode();
}

void PreciseEphemeris::UseOwnMode() noexcept { swe_set_sid_mode(SweMode(ayanamsa_), 0, 0); }

Result<double> PreciseEphemeris::AyanamsaValue(double jdUt) {
    UseOwnMode();
    double value = 0;
    char error[AS_MAXCH] = "";
    if (swe_get_ayanamsa_ex_ut(jdUt, SEFLG_SWIEPH, &value, error) >= 0 && std::isfinite(value)) return value;
    error[0] = '\0';
    if (swe_get_ayanamsa_ex_ut(jdUt, SEFLG_MOSEPH, &value, error) >= 0 && std::isfinite(value)) {
        usingDataFiles_ = false;
        return value;
    }
    return Failure{ReasonOf(error, "the ayanamsa")};
}

Result<LongitudeAndSpeed> PreciseEphemeris::Sidereal(PreciseBody body, double jdUt) {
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
    constexpr int Sidereal = SEFLG_SIDEREAL | SEFLG_SPEED;
    // Missing files: the library itself falls back on its built-in theory
    // and says so in the flags. A file it cannot read: it fails, naming the
    // file; the built-in theory is asked instead.
    int flags = swe_calc_ut(jdUt, planet, SEFLG_SWIEPH | Sidereal, values, error);
    if (flags < 0) {
        fileFault_ = ReasonOf(error, "a position");
        error[0] = '\0';
        flags = swe_calc_ut(jdUt, planet, SEFLG_MOSEPH | Sidereal, values, error);
    }
    // The mean node is a formula of its own, read from no file.
    if (flags < 0 || (body != PreciseBody::MeanNode && !(flags & SEFLG_SWIEPH))) usingDataFiles_ = false;
    if (flags < 0 || !std::isfinite(values[0]) || !std::isfinite(values[3]))
        return Failure{ReasonOf(error, "a position")};
    double longitude = std::fmod(values[0], 360.0);
    if (longitude < 0) longitude += 360;
    return LongitudeAndSpeed{longitude, values[3]};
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

Result<std::array<double, 11>> PrecisePlanetLongitudes(PreciseEphemeris& e, double jdUt, double latitude,
                                                       double longitudeWest) {
    constexpr std::array<PreciseBody, 8> Bodies{PreciseBody::Sun,    PreciseBody::Moon,    PreciseBody::Mercury,
                                                PreciseBody::Venus,  PreciseBody::Mars,    PreciseBody::Jupiter,
                                                PreciseBody::Saturn, PreciseBody::MeanNode};
    std::array<double, 11> rows{};
    for (std::size_t k = 0; k < Bodies.size(); ++k) {
        const Result<LongitudeAndSpeed> at = e.Sidereal(Bodies[k], jdUt);
        if (!at) return at.Error();
        rows[k] = at->Longitude;
    }
    rows[8] = Normalized(rows[7] + 180);  // Ketu, opposite Rahu
    const auto angles = e.SiderealAngles(jdUt, latitude, -longitudeWest);
    rows[9] = angles.Ascendant;
    rows[10] = angles.Midheaven;
    return rows;
}

std::string PreciseEphemeris::Description() const {
    const std::string ayanamsa = std::string(AyanamsaOf(ayanamsa_).Name) + " ayanamsa";
    if (usingDataFiles_) return "Swiss Ephemeris, " + ayanamsa;
    if (!fileFault_.empty()) return "Swiss Ephemeris built-in theory, " + ayanamsa + " (" + fileFault_ + ")";
    return "Swiss Ephemeris built-in theory, " + ayanamsa + " (ephemeris files not found in " + dataFolder_ + ")";
}

}  // namespace engine
