#pragma once
// The one birth-details record: filled by the calculation driver from a panel
// of the input window. The engine never reads it: the driver derives the
// engine's numbers from it (app/ChartInput.hpp).

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct BirthDetails {
    std::string Name;  // trimmed
    std::int16_t Day = 0;
    std::int16_t Month = 0;  // 1 = January
    std::int16_t Year = 0;
    std::int16_t Hour = 0;  // local clock
    std::int16_t Minute = 0;
    std::int16_t ZoneHour = 0;    // magnitude, never negative
    std::int16_t ZoneMinute = 0;  // magnitude, never negative
    std::int16_t LonDeg = 0;
    std::int16_t LonMin = 0;
    std::int16_t LatDeg = 0;
    std::int16_t LatMin = 0;
    bool East = false;
    bool South = false;
    bool DST = false;
    // The zone's side of Greenwich when the panel knows it (zone fields the
    // program wrote); otherwise the zone lies on the longitude's side.
    std::optional<bool> ZoneEast;

    bool operator==(const BirthDetails&) const = default;
};

}  // namespace app
