#pragma once
// The entries of one panel of the input window, as the window holds them:
// list positions, texts as typed, the check state and the chosen options.
// The desktop window fills two of these; the command line builds them from
// its options.

#include <string>

namespace app {

// The years the date lists offer and every part of the program accepts.
// Every year of them divisible by 4 is a leap year (1900 and 2100 lie
// outside), which the date check relies on.
inline constexpr int FirstYear = 1901;
inline constexpr int LastYear = 2050;
static_assert(FirstYear > 1900 && LastYear < 2100, "the leap rule of the date check holds from 1901 to 2099");
// "1901..2050", as messages name the range.
inline std::string YearRangeText() { return std::to_string(FirstYear) + ".." + std::to_string(LastYear); }

struct PanelEntries {
    int MonthIndex = 0;                                // 0 = January
    std::string DayText = "1";                         // list texts "1".."31"
    std::string YearText = std::to_string(FirstYear);  // FirstYear..LastYear
    std::string HourText = "0";                        // "0".."23"
    std::string MinuteText = "0";                      // "0".."59"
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
