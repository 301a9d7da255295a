#pragma once
// The checks made before a calculation, in their order; the first that fails
// names its message, its icon and the field that gets the focus.

#include <optional>
#include <string_view>

#include "app/PanelEntries.hpp"

namespace app {

enum class MessageIcon { Error, Information, Question };

// Fields of the Personal Details panel that a failed check focuses.
enum class FocusField { Unchanged, Name, ZoneHour, LonDeg, LonMin, LatDeg, LatMin };

struct ValidationFailure {
    std::string_view Message;
    MessageIcon Icon;
    FocusField Focus;
    bool operator==(const ValidationFailure&) const = default;
};

inline constexpr std::string_view FebruaryMessage = "Please Enter Correct Date Or Month!";
inline constexpr std::string_view ThirtyDayMessage = "Please Enter Correct Date Or Month !";
inline constexpr std::string_view OnlyNumbersMessage = "Only Numbers Are Accepted";

// Which date message, if any, a panel's date gives.
std::optional<std::string_view> DateProblem(const PanelEntries& panel);

std::optional<ValidationFailure> ValidateBirthDetails(std::string_view nameText,
                                                      const PanelEntries& personal,
                                                      const PanelEntries& currentDay);

// The digit-only fields take "0" to "9" and Backspace (8); every other
// character code is refused.
constexpr bool DigitKeyAccepted(int characterCode) noexcept {
    return (characterCode >= '0' && characterCode <= '9') || characterCode == 8;
}

}  // namespace app
