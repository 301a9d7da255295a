/*
 * Runs the checks made before a calculation, each giving back the first failure as a message, an
 * icon, a field to focus and its panel, or nothing. ValidateBirthDetails chains them:
 * ValidatePersonalPanel (the entries that must be given, then RangeProblem, then DateProblem),
 * then the Current Day Details date, PartialEntry and RangeProblem. The order matters because
 * RangeProblem passes over a place left blank in both texts, so the required-entry and
 * all-or-nothing checks must run first to give blanks their own messages. IsListItem and
 * ListEntriesValid separately test that entries are exactly what the lists offer.
 */
#include "app/Validation.hpp"

#include "app/Conversions.hpp"
#include "engine/PositionText.hpp"

namespace app {
namespace {

bool Blank(std::string_view text) { return engine::Trim(text).empty(); }

}  // namespace

bool IsListItem(std::string_view text, ListRange list) noexcept {
    // At most four characters, so the value stays at most 9999 and cannot overflow; a lone "0" is
    // allowed but "07" or "00" is refused, since a list item is never written with a leading zero.
    if (text.empty() || text.size() > 4 || (text.size() > 1 && text.front() == '0')) return false;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    // Both ends are inclusive: with HourList, "0" and "23" pass and "24" fails.
    return value >= list.First && value <= list.Last;
}

bool ListEntriesValid(const PanelEntries& panel) noexcept {
    // MonthIndex is the zero-based list position, so MonthList's 1..12 becomes 0..11 here.
    return panel.MonthIndex >= MonthList.First - 1 && panel.MonthIndex <= MonthList.Last - 1 &&
           IsListItem(panel.DayText, DayList) && IsListItem(panel.YearText, YearList) &&
           IsListItem(panel.HourText, HourList) && IsListItem(panel.MinuteText, MinuteList);
}

std::optional<std::string_view> DateProblem(const PanelEntries& panel) {
    // On list positions: day position 0 is day 1; month position 1 is
    // February. Divisible by 4 is the leap rule for the accepted years.
    const int day = ToInt16(panel.DayText).value_or(1);
    const int year = ToInt16(panel.YearText).value_or(FirstYear);
    const bool leap = year % 4 == 0;
    // Example: MonthIndex 1 with day 29 in 2023 gives 2023 % 4 == 3, not leap, so the limit is 28
    // and the February message is returned.
    if (panel.MonthIndex == 1 && day > (leap ? 29 : 28)) return FebruaryMessage;
    const int month = panel.MonthIndex;
    // Positions 3, 5, 8 and 10 are April, June, September and November on the zero-based month
    // list; day 31 in any of them is refused.
    if ((month == 3 || month == 5 || month == 8 || month == 10) && day == 31) return ThirtyDayMessage;
    return std::nullopt;
}

namespace {

// The range checks of one panel's place and zone; a text that is no number
// fails its range. Zone texts may carry the minus sign the picker writes.
std::optional<ValidationFailure> RangeProblem(const PanelEntries& p, int panel) {
    using enum MessageIcon;
    using enum FocusField;
    // Gives the value only when the text converts and lies within low..high inclusive; the
    // magnitude flag is passed on to ToInt16 for the zone texts.
    const auto within = [](std::string_view text, int low, int high, bool magnitude = false) -> std::optional<int> {
        const auto value = ToInt16(text, magnitude);
        if (!value || *value < low || *value > high) return std::nullopt;
        return *value;
    };
    const auto fail = [panel](std::string_view message, FocusField focus) {
        return ValidationFailure{message, Error, focus, panel};
    };
    // The zone is range-checked only when one of its two texts is given; Personal Details already
    // requires both, and for Current Day Details PartialEntry has already refused a half-given
    // zone.
    const bool zoneGiven = !Blank(p.ZoneHourText) || !Blank(p.ZoneMinuteText);
    if (zoneGiven) {
        if (!within(p.ZoneHourText, 0, 14, true)) return fail(ZoneHourRangeMessage, ZoneHour);
        if (!within(p.ZoneMinuteText, 0, 59, true)) return fail(ZoneMinuteRangeMessage, ZoneMinute);
    }
    // Degrees within 0..limit, minutes 0..59, and no minutes past the limit.
    struct Angle {
        const std::string& degrees;
        const std::string& minutes;
        int limit;
        std::string_view degreeMessage, minuteMessage, beyondMessage;
        FocusField degreeField, minuteField;
    };
    for (const Angle& a : {Angle{p.LonDegText, p.LonMinText, 180, LonDegRangeMessage, LonMinRangeMessage,
                                 LonBeyondMessage, LonDeg, LonMin},
                           Angle{p.LatDegText, p.LatMinText, 90, LatDegRangeMessage, LatMinRangeMessage,
                                 LatBeyondPoleMessage, LatDeg, LatMin}}) {
        // A coordinate with both texts blank is skipped, which is how an empty Current Day place
        // passes; for Personal Details blanks were refused before this runs.
        if (Blank(a.degrees) && Blank(a.minutes)) continue;
        const auto degrees = within(a.degrees, 0, a.limit);
        if (!degrees) return fail(a.degreeMessage, a.degreeField);
        const auto minutes = within(a.minutes, 0, 59);
        if (!minutes) return fail(a.minuteMessage, a.minuteField);
        // Example: longitude 180 degrees 0 minutes passes, while 180 degrees 1 minute fails with
        // the beyond message and focuses the minute field; latitude 90 degrees 30 minutes fails
        // likewise.
        if (*degrees == a.limit && *minutes > 0) return fail(a.beyondMessage, a.minuteField);
    }
    return std::nullopt;
}

// Current Day Details: a zone, longitude or latitude is given whole or not at
// all.
std::optional<ValidationFailure> PartialEntry(const PanelEntries& p) {
    using enum MessageIcon;
    using enum FocusField;
    // True when exactly one of hour and minute is blank; the focus goes to whichever one is
    // missing.
    if (Blank(p.ZoneHourText) != Blank(p.ZoneMinuteText))
        return ValidationFailure{"Please Enter Hour and Minute of Time Zone", Error,
                                 Blank(p.ZoneHourText) ? ZoneHour : ZoneMinute, CurrentDayPanel};
    if (Blank(p.LonDegText) && !Blank(p.LonMinText))
        return ValidationFailure{"Please Enter Degree of Longitude", Error, LonDeg, CurrentDayPanel};
    if (!Blank(p.LonDegText) && Blank(p.LonMinText))
        return ValidationFailure{"Please Enter Minute of Longitude", Error, LonMin, CurrentDayPanel};
    if (Blank(p.LatDegText) && !Blank(p.LatMinText))
        return ValidationFailure{"Please Enter Degree of Latitude", Error, LatDeg, CurrentDayPanel};
    if (!Blank(p.LatDegText) && Blank(p.LatMinText))
        return ValidationFailure{"Please Enter Minute of Latitude", Error, LatMin, CurrentDayPanel};
    return std::nullopt;
}

}  // namespace

std::optional<ValidationFailure> ValidatePersonalPanel(std::string_view nameText, const PanelEntries& p0) {
    using enum MessageIcon;
    using enum FocusField;
    // The checks run in a fixed order and the first failure wins, so an empty name is reported
    // before any empty place field.
    if (Blank(nameText)) return ValidationFailure{"Please Enter Name", Error, Name};
    if (Blank(p0.ZoneHourText) || Blank(p0.ZoneMinuteText))
        return ValidationFailure{"Please Enter Hour and Minute of Time Zone", Error, ZoneHour};
    if (Blank(p0.LonDegText)) return ValidationFailure{"Please Enter Degree of Longitude", Error, LonDeg};
    if (Blank(p0.LonMinText)) return ValidationFailure{"Please Enter Minute of Longitude", Error, LonMin};
    if (Blank(p0.LatDegText)) return ValidationFailure{"Please Enter Degree of Latitude", Error, LatDeg};
    if (Blank(p0.LatMinText)) return ValidationFailure{"Please Enter Minute of Latitude", Error, LatMin};
    if (auto problem = RangeProblem(p0, PersonalPanel)) return problem;
    // A date problem gets the Information icon and focuses the day list, unlike the Error icon of
    // the entry and range checks.
    if (const auto problem = DateProblem(p0)) return ValidationFailure{*problem, Information, Day, PersonalPanel};
    return std::nullopt;
}

std::optional<ValidationFailure> ValidateBirthDetails(std::string_view nameText, const PanelEntries& p0,
                                                      const PanelEntries& p1) {
    using enum MessageIcon;
    using enum FocusField;
    if (auto problem = ValidatePersonalPanel(nameText, p0)) return problem;
    // The current day's date is checked before its partial-entry and range checks, so a bad date
    // there is reported first.
    if (const auto problem = DateProblem(p1)) return ValidationFailure{*problem, Information, Day, CurrentDayPanel};
    if (auto problem = PartialEntry(p1)) return problem;
    if (auto problem = RangeProblem(p1, CurrentDayPanel)) return problem;
    return std::nullopt;
}

}  // namespace app
