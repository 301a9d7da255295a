#pragma once
// The checks made before a calculation, in their order; the first that fails
// names its message, its icon and the field that gets the focus.

#include <optional>
#include <string_view>

#include "app/PanelEntries.hpp"

namespace app {

enum class MessageIcon { Error, Information, Question };

// The field a failed check focuses, on the panel it names. A date check
// focuses the day list of its panel.
enum class FocusField { Unchanged, Name, ZoneHour, ZoneMinute, LonDeg, LonMin, LatDeg, LatMin, Day };

struct ValidationFailure {
    std::string_view Message;
    MessageIcon Icon;
    FocusField Focus;
    int Panel = PersonalPanel;  // the panel that holds the field
    bool operator==(const ValidationFailure&) const = default;
};

inline constexpr std::string_view FebruaryMessage = "Please Enter Correct Date Or Month!";
inline constexpr std::string_view ThirtyDayMessage = "Please Enter Correct Date Or Month !";
inline constexpr std::string_view OnlyNumbersMessage = "Only Numbers Are Accepted";

// The ranges a place and a zone must lie in.
inline constexpr std::string_view LatDegRangeMessage = "Please Enter Degree of Latitude From 0 To 90";
inline constexpr std::string_view LatMinRangeMessage = "Please Enter Minute of Latitude From 0 To 59";
inline constexpr std::string_view LatBeyondPoleMessage = "Latitude Cannot Be More Than 90 Degrees";
inline constexpr std::string_view LonDegRangeMessage = "Please Enter Degree of Longitude From 0 To 180";
inline constexpr std::string_view LonMinRangeMessage = "Please Enter Minute of Longitude From 0 To 59";
inline constexpr std::string_view LonBeyondMessage = "Longitude Cannot Be More Than 180 Degrees";
inline constexpr std::string_view ZoneHourRangeMessage = "Please Enter Hour of Time Zone From 0 To 14";
inline constexpr std::string_view ZoneMinuteRangeMessage = "Please Enter Minute of Time Zone From 0 To 59";

// The lists of a panel's date and time, and the numbers they offer.
struct ListRange {
    int First, Last;
};
inline constexpr ListRange MonthList{1, 12};  // its items are month names; a saved file holds the number
inline constexpr ListRange DayList{1, 31};
inline constexpr ListRange YearList{FirstYear, LastYear};
inline constexpr ListRange HourList{0, 23};
inline constexpr ListRange MinuteList{0, 59};

// Whether a text is one of a list's items: a plain decimal integer as the
// list writes it (digits only, no sign, blank or leading zero) within its
// range.
bool IsListItem(std::string_view text, ListRange list) noexcept;

// Whether a panel's day, year, hour and minute texts are each one of its
// lists' items, and its month one of the twelve, as the entry forms' lists
// allow and nothing else.
bool ListEntriesValid(const PanelEntries& panel) noexcept;

// Which date message, if any, a panel's date gives.
std::optional<std::string_view> DateProblem(const PanelEntries& panel);

// The checks of the Personal Details panel alone, in the order
// ValidateBirthDetails makes them: its entries that must be given, their
// ranges, its date.
std::optional<ValidationFailure> ValidatePersonalPanel(std::string_view nameText, const PanelEntries& personal);

// The checks run in order: the Personal Details entries that must be given,
// their ranges, the dates of both panels, then the place and zone of the
// Current Day Details panel, which may be left empty as a whole (the birth
// place and zone then stand for them) but not in part.
std::optional<ValidationFailure> ValidateBirthDetails(std::string_view nameText, const PanelEntries& personal,
                                                      const PanelEntries& currentDay);

// The digit-only fields take "0" to "9" and Backspace (8); every other
// character code is refused.
constexpr bool DigitKeyAccepted(int characterCode) noexcept {
    return (characterCode >= '0' && characterCode <= '9') || characterCode == 8;
}

}  // namespace app
