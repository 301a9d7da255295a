#pragma once
// A panel's entries as a user types them, from a moment and a place.

#include <string>

#include "app/PanelEntries.hpp"

namespace fakes {

struct Moment {
    int Month = 1, Day = 1, Year = 2000, Hour = 0, Minute = 0;
};

struct Place {
    std::string ZoneHour, ZoneMinute, LonDeg, LonMin;
    bool East = true;
    std::string LatDeg, LatMin;
    bool South = false;
};

inline const Place Greenwich{"0", "0", "0", "0", false, "51", "28", false};
inline const Place Delhi{"-5", "-30", "77", "13", true, "28", "40", false};

inline app::PanelEntries PanelOf(const Moment& m, const Place& p) {
    app::PanelEntries e;
    e.MonthIndex = m.Month - 1;
    e.DayText = std::to_string(m.Day);
    e.YearText = std::to_string(m.Year);
    e.HourText = std::to_string(m.Hour);
    e.MinuteText = std::to_string(m.Minute);
    e.ZoneHourText = p.ZoneHour;
    e.ZoneMinuteText = p.ZoneMinute;
    e.LonDegText = p.LonDeg;
    e.LonMinText = p.LonMin;
    e.East = p.East;
    e.LatDegText = p.LatDeg;
    e.LatMinText = p.LatMin;
    e.South = p.South;
    return e;
}

// What the input window held for a reading: a name, and the moments of
// birth and of the current day at one place.
template <class Entered>
Entered EnteredAt(std::string name, const Moment& birth, const Moment& now, const Place& place) {
    Entered e;
    e.Name = std::move(name);
    e.Panels[0] = PanelOf(birth, place);
    e.Panels[1] = PanelOf(now, place);
    return e;
}

}  // namespace fakes
