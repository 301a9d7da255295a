#pragma once
// The three passes of a chart. Each takes the numbers it needs and returns a
// value; nothing is kept between calls, so the passes may run in any order
// and for any number of charts at once.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Kepler.hpp"

namespace engine {

inline constexpr std::array<std::string_view, 11> VedicPlanetNames{
    "Surya", "Chandra", "Budha", "Shukra", "Mangala", "Guru", "Shani", "Rahu", "Ketu", "Ascendant", "Midheaven"};

// Row of Saturn (Shani) in the planet table.
inline constexpr int ShaniRow = 6;

// Sanskrit names of the signs, 0 = Mesha (Aries) .. 11 = Meena (Pisces).
inline constexpr std::array<std::string_view, 12> SanskritSignNames{"Mesha",   "Vrishabha", "Mithuna", "Kataka",
                                                                    "Simha",   "Kanya",     "Thula",   "Vrishcika",
                                                                    "Dhanush", "Makara",    "Kumbha",  "Meena"};

// The Sanskrit name for a three-letter abbreviation, compared exactly; empty
// when none matches.
std::string_view SanskritNameOfAbbreviation(std::string_view abbreviation) noexcept;

// The observer's moment and place, as the sky frame and the Moon take them.
struct ObserverValues {
    int Year = 0, Month = 0, Day = 0;  // the local civil date
    double LocalTime = 0;              // hours
    double Zone = 0;                   // hours, after daylight saving
    double Longitude = 0;              // degrees, West positive
    double Latitude = 0;               // degrees, North positive
    double UT = 0;                     // hours, not brought into 0..24
};

// A civil moment in universal time, after Gregorian roll-over of the date.
struct UniversalMoment {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
};

// The tropical midheaven and ascendant, degrees, for a local sidereal angle,
// an obliquity and a latitude (all radians).
double TropicalMidheaven(double ramc, double obliquity) noexcept;
double TropicalAscendant(double ramc, double obliquity, double latitude) noexcept;

// The ayanamsa and the two angles of the chart.
struct SkyFrame {
    double AyanamsaCorrection = 0;        // minus the ayanamsa, 1900 form
    double Ascendant = 0, Midheaven = 0;  // sidereal, degrees
    std::string AscendantText, MidheavenText;
};
SkyFrame ComputeSkyFrame(const ObserverValues& observer);

// The sidereal Moon and the sign it names.
struct MoonChart {
    double MoonLongitude = 0;  // degrees
    std::string MoonPositionText;
    std::string MoonSignName;
};
// A position text that names no sign (a longitude of 360 or more, or not
// finite) leaves the sign name at `previousSign`: the name of the chart
// computed before, empty for a first chart.
MoonChart ComputeMoonChart(const ObserverValues& observer, std::string_view previousSign);

// The planets, the nodes and the table of eleven rows made of them.
struct PlanetTable {
    std::array<std::string, BodyCount> PlanetPositions;
    std::string RahuText, KetuText;
    std::array<std::string, 11> Rows;  // "DD Abb MM", in the order of VedicPlanetNames
    // The numbers behind the texts: sidereal degrees, and the sign (0..11)
    // each row names, empty for a row that names none.
    std::array<double, BodyCount> PlanetLongitudes{};
    double Rahu = 0, Ketu = 0;
    std::array<std::optional<int>, 11> RowSigns{};
    double PlanetDays = 0;  // days from J2000.0 of the moment
};
// The ayanamsa comes from the sky frame, the Moon and the angle rows from
// the Moon chart and the sky frame.
PlanetTable BuildPlanetTable(const UniversalMoment& moment, const SkyFrame& sky, const MoonChart& moon);

// A whole chart: the observer and the three passes of one moment, each
// value's fields read directly (chart.AyanamsaCorrection, chart.Rows).
struct ChartValues : SkyFrame, MoonChart, PlanetTable {
    ObserverValues Observer;
};
ChartValues ComputeChart(const ObserverValues& observer, const UniversalMoment& moment, std::string_view previousSign);

}  // namespace engine
