#pragma once
// At start, at most once every two weeks, the offer to look for an update.

#include <optional>
#include <string>
#include <string_view>

#include "app/Platform.hpp"
#include "app/SettingsKeys.hpp"
#include "online/Pages.hpp"

namespace online {

inline constexpr std::string_view SettingsSection = app::SettingsSection;
inline constexpr int UpdateWindowDays = 14;
// The two lines are joined by a carriage return alone.
inline constexpr std::string_view UpdateQuestionText =
    "There maybe an update to this software available\rDo you want to check for an update?";

// The date as it is stored (before scrambling): yyyy-MM-dd, readable on any
// locale.
std::string DateText(const app::CivilDate& date);
std::optional<app::CivilDate> ParseDateText(std::string_view text);
// Whole days from one date to another (to minus from).
long DaysBetween(const app::CivilDate& from, const app::CivilDate& to);

// The settings key app::LastUpdateCheckKey as it is stored: scrambled.
std::string LastUpdateCheckKey();

// The first start records today; later starts ask when the stored date lies
// more than 14 days away in either direction, then record today, and open
// the download page on Yes. A stored value that is no date counts as none;
// a store that cannot be written ends it quietly.
void AskForUpdate(app::SettingsStore& store, app::Clock& clock, app::UserPrompt& prompt, Pages& pages);

}  // namespace online
