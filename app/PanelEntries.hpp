#pragma once
// The entries of one panel of the input window, as the window holds them:
// list positions, texts as typed, the check state and the chosen options.
// The desktop window fills two of these; the command line builds them from
// its options.

#include <string>

namespace app {

struct PanelEntries {
    int MonthIndex = 0;             // 0 = January
    std::string DayText = "1";      // list texts "1".."31"
    std::string YearText = "1901";  // "1901".."2050"
    std::string HourText = "0";     // "0".."23"
    std::string MinuteText = "0";   // "0".."59"
    std::string ZoneHourText, ZoneMinuteText;
    std::string LonDegText, LonMinText;
    std::string LatDegText, LatMinText;
    int DstState = 0;                              // 0 unchecked, 1 checked, 2 grey
    bool East = true;                              // "East" chosen (start value)
    bool South = false;                            // "South" chosen ("North" is the start value)
    std::string CityText, StateText, CountryText;  // not read by the calculation
    std::string PlaceText;  // the atlas place chosen for the panel, in its own text form; empty when typed by hand
    // The zone fields as the program wrote them (the atlas place, the time
    // zone picker, the system's zone) and not edited since: their sign says the zone's side
    // of Greenwich (negative East), which may differ from the longitude's
    // (Spain lies West of Greenwich on Central European Time). Zone fields
    // typed by hand take the longitude's side, whatever their sign.
    bool ZoneSigned = false;

    bool operator==(const PanelEntries&) const = default;
};

inline constexpr int PersonalPanel = 0;
inline constexpr int CurrentDayPanel = 1;

}  // namespace app
