/*
 * Builds the result window's five detail lines for one panel by joining its entries, exactly as
 * typed, with fixed labels. Only the month is looked up, by its list position, and nothing is
 * parsed or checked.
 */
#pragma once
// The details of a panel as the result window shows them: the entries as
// they stand, without conversion.

#include <array>
#include <string>
#include <string_view>

#include "app/PanelEntries.hpp"

namespace app {

inline constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                             "May",       "June",     "July",     "August",
                                                             "September", "October",  "November", "December"};

struct PanelDetails {
    std::string Date, Time, Zone, Longitude, Latitude;
};

inline PanelDetails DetailsOf(const PanelEntries& p) {
    // A month index outside 0..11 gives an empty name instead of reading past the array, so the
    // date line then begins with a space.
    const std::string month =
        p.MonthIndex >= 0 && p.MonthIndex < 12 ? std::string(MonthNames[static_cast<std::size_t>(p.MonthIndex)]) : "";
    return {
        month + " " + p.DayText + ", " + p.YearText,
        p.HourText + " HH " + p.MinuteText + " MM",
        p.ZoneHourText + " Hour " + p.ZoneMinuteText + " Minute",
        p.LonDegText + " Degree " + p.LonMinText + " Minute" + (p.East ? " East" : " West"),
        p.LatDegText + " Degree " + p.LatMinText + " Minute" + (p.South ? " South" : " North"),
    };
}

}  // namespace app
