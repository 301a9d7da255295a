#pragma once
// The three chart operations and the results they leave behind. One engine
// object holds one chart's results; nothing is shared between objects.

#include <array>
#include <string>
#include <string_view>

#include "app/BirthDetails.hpp"
#include "engine/Kepler.hpp"

namespace engine {

inline constexpr std::array<std::string_view, 11> VedicPlanetNames{
    "Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru",
    "Shani", "Rahu",    "Ketu",  "Ascendant", "Midheaven"};

// Row of Saturn (Shani) in the planet table.
inline constexpr int ShaniRow = 6;

// Sanskrit names of the signs, 0 = Mesha (Aries) .. 11 = Meena (Pisces).
inline constexpr std::array<std::string_view, 12> SanskritSignNames{
    "Mesha", "Vrishabha", "Mithuna", "Kataka",   "Simha",  "Kanya",
    "Thula", "Vrishcika", "Dhanush", "Makara",   "Kumbha", "Meena"};

// The Sanskrit name for a three-letter abbreviation, compared exactly; empty
// when none matches.
std::string_view SanskritNameOfAbbreviation(std::string_view abbreviation) noexcept;

// Values derived from the record at the start of the sky frame and of the
// Moon chart.
struct ObserverValues {
    double LocalTime = 0;  // hours
    double Zone = 0;       // hours, after daylight saving
    double Longitude = 0;  // degrees, West positive
    double Latitude = 0;   // degrees, North positive
    double UT = 0;         // hours, not brought into 0..24
};
ObserverValues DeriveObserverValues(const app::BirthDetails& record) noexcept;

// A civil moment in universal time, after Gregorian roll-over of the date.
struct UniversalMoment {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
};
// The moment the planet table is computed for: the record's date and clock
// time turned into universal time exactly as ObserverValues does it.
UniversalMoment PlanetTableMoment(const app::BirthDetails& record);

// The tropical midheaven and ascendant, degrees, for a local sidereal angle,
// an obliquity and a latitude (all radians).
double TropicalMidheaven(double ramc, double obliquity) noexcept;
double TropicalAscendant(double ramc, double obliquity, double latitude) noexcept;

struct EngineResults {
    ObserverValues Observer;
    double AyanamsaCorrection = 0;  // minus the ayanamsa, 1900 form
    std::string AscendantText, MidheavenText;
    std::string MoonPositionText, MoonSignName;
    std::array<std::string, BodyCount> PlanetPositions;
    std::string RahuText, KetuText;
    std::array<std::string, 11> PlanetTable;

    // The numbers behind the texts, degrees.
    double Ascendant = 0, Midheaven = 0, MoonLongitude = 0;
    std::array<double, BodyCount> PlanetLongitudes{};
    double Rahu = 0, Ketu = 0;
    double PlanetDays = 0;  // d of the planet table
};

class VedicEngine {
public:
    void ComputeSkyFrame(const app::BirthDetails& record);
    void ComputeMoonChart(const app::BirthDetails& record);
    // Follows ComputeSkyFrame and ComputeMoonChart of the same pass.
    void BuildPlanetTable(const app::BirthDetails& record);

    const EngineResults& Results() const noexcept { return results_; }

private:
    EngineResults results_;
};

}  // namespace engine
