#pragma once
// Sidereal longitudes of the Moon, the planets and the nodes from the Swiss
// Ephemeris with a chosen ayanamsa (Lahiri unless told otherwise). When the
// ephemeris files cannot be found, or one of them cannot be read (cut short,
// overwritten, not a file), the library's own built-in theory answers
// instead: UsingDataFiles() and Description() say so, and why.
//
// The library keeps its settings (file folder, ayanamsa) for the whole
// process; every object sets them when it is made, so the last one made
// decides the folder.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Result.hpp"

namespace engine {

enum class Ephemeris { Classic, Precise };

// The ayanamsas offered for the Swiss Ephemeris: the ones Indian astrologers
// use. Lahiri (Chitrapaksha) is the one in force and the default.
enum class AyanamsaChoice { Lahiri, Raman, Krishnamurti, TrueChitrapaksha, Yukteshwar, FaganBradley };

struct AyanamsaRow {
    AyanamsaChoice Choice;
    std::string_view Key;   // as the command line and the settings store spell it
    std::string_view Name;  // as the reading names it
};
// clang-format off
inline constexpr std::array<AyanamsaRow, 6> Ayanamsas{{
    {AyanamsaChoice::Lahiri,           "lahiri",            "Lahiri"},
    {AyanamsaChoice::Raman,            "raman",             "Raman"},
    {AyanamsaChoice::Krishnamurti,     "krishnamurti",      "Krishnamurti (KP)"},
    {AyanamsaChoice::TrueChitrapaksha, "true-chitrapaksha", "True Chitrapaksha"},
    {AyanamsaChoice::Yukteshwar,       "yukteshwar",        "Yukteshwar"},
    {AyanamsaChoice::FaganBradley,     "fagan-bradley",     "Fagan-Bradley"},
}};
// clang-format on
const AyanamsaRow& AyanamsaOf(AyanamsaChoice choice) noexcept;
// The row of a key, compared exactly; null when none has it.
const AyanamsaRow* AyanamsaByKey(std::string_view key) noexcept;

enum class PreciseBody { Moon, Saturn, Sun, Mercury, Venus, Mars, Jupiter, MeanNode };

struct LongitudeAndSpeed {
    double Longitude = 0;  // degrees, 0..360
    double Speed = 0;      // degrees per day
};

// Julian day (UT) of a civil date and a universal time in hours, not
// brought into 0..24.
double JulianDayUt(int year, int month, int day, double hours) noexcept;

class PreciseEphemeris {
public:
    // SADESATI_EPHE_PATH when set, otherwise the Debian data folder.
    static std::string DefaultDataFolder();

    explicit PreciseEphemeris(std::string dataFolder = DefaultDataFolder(),
                              AyanamsaChoice ayanamsa = AyanamsaChoice::Lahiri);
    PreciseEphemeris(const PreciseEphemeris&) = delete;
    PreciseEphemeris& operator=(const PreciseEphemeris&) = delete;

    // The ayanamsa the sidereal longitudes are reckoned with.
    void SetAyanamsa(AyanamsaChoice ayanamsa) noexcept { ayanamsa_ = ayanamsa; }
    AyanamsaChoice Ayanamsa() const noexcept { return ayanamsa_; }
    // Its value at a moment, degrees, or why the library could not give it.
    Result<double> AyanamsaValue(double jdUt);

    // A position: from the data files, else from the built-in theory (with
    // the files' fault kept for Description()), or why neither could give
    // one.
    Result<LongitudeAndSpeed> Sidereal(PreciseBody body, double jdUt);
    // Sidereal ascendant and midheaven (degrees, 0..360) for a place:
    // latitude North positive, longitude East positive.
    struct Angles {
        double Ascendant = 0, Midheaven = 0;
    };
    Angles SiderealAngles(double jdUt, double latitude, double longitudeEast);
    // False once a computation had to use the built-in theory.
    bool UsingDataFiles() const noexcept { return usingDataFiles_; }
    // Why the built-in theory answered when the files were there but could
    // not be read ("Ephemeris file .../sepl_18.se1 is damaged"); empty when
    // they were only missing, or all was well.
    const std::string& FileFault() const noexcept { return fileFault_; }
    const std::string& DataFolder() const noexcept { return dataFolder_; }

    // The name of what answered, for the reading.
    std::string Description() const;

private:
    // The library keeps one sidereal mode for the process: every computation
    // sets this object's before it asks.
    void UseOwnMode() noexcept;
    std::string dataFolder_;
    AyanamsaChoice ayanamsa_ = AyanamsaChoice::Lahiri;
    bool usingDataFiles_ = true;
    std::string fileFault_;
};

}  // namespace engine

namespace engine {

// The eleven rows of the planet table on the Swiss Ephemeris, in the order
// of VedicPlanetNames (the Sun, the Moon, Mercury, Venus, Mars, Jupiter,
// Saturn, the mean ascending and descending nodes, the ascendant and the
// midheaven), sidereal longitudes in degrees. The place: latitude North
// positive, longitude West positive, as the engine's ObserverValues hold it.
Result<std::array<double, 11>> PrecisePlanetLongitudes(PreciseEphemeris& ephemeris, double jdUt, double latitude,
                                                       double longitudeWest);

}  // namespace engine
