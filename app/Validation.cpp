#include "app/Validation.hpp"

#include "app/Conversions.hpp"
#include "engine/PositionText.hpp"

namespace app {
namespace {

bool Blank(std::string_view text) { return engine::Trim(text).empty(); }

}  // namespace

std::optional<std::string_view> DateProblem(const PanelEntries& panel) {
    // On list positions: day position 0 is day 1; month position 1 is
    // February. Divisible by 4 is the leap rule for 1901..2050.
    const int day = ToInt16(panel.DayText).value_or(1);
    const int year = ToInt16(panel.YearText).value_or(1901);
    const bool leap = year % 4 == 0;
    if (panel.MonthIndex == 1 && day > (leap ? 29 : 28)) return FebruaryMessage;
    const int month = panel.MonthIndex;
    if ((month == 3 || month == 5 || month == 8 || month == 10) && day == 31) return ThirtyDayMessage;
    return std::nullopt;
}

std::optional<ValidationFailure> ValidateBirthDetails(std::string_view nameText,
                                                      const PanelEntries& p0,
                                                      const PanelEntries& p1) {
    using enum MessageIcon;
    using enum FocusField;
    if (Blank(nameText)) return ValidationFailure{"Please Enter Name", Error, Name};
    if (Blank(p0.ZoneHourText) || Blank(p0.ZoneMinuteText))
        return ValidationFailure{"Please Enter Hour and Minute of Time Zone", Error, ZoneHour};
    if (Blank(p0.LonDegText)) return ValidationFailure{"Please Enter Degree of Longitude", Error, LonDeg};
    if (Blank(p0.LonMinText)) return ValidationFailure{"Please Enter Minute of Longitude", Error, LonMin};
    if (Blank(p0.LatDegText)) return ValidationFailure{"Please Enter Degree of Latitude", Error, LatDeg};
    if (Blank(p0.LatMinText)) return ValidationFailure{"Please Enter Minute of Latitude", Error, LatMin};
    for (const PanelEntries* panel : {&p0, &p1})
        if (const auto problem = DateProblem(*panel))
            return ValidationFailure{*problem, Information, Unchanged};
    return std::nullopt;
}

}  // namespace app
