#pragma once
// Every key the program keeps in its settings store, in one place, so that no
// two parts of the program can spell one key two ways or take one name for
// two things.

#include <string_view>

namespace app {

// One setting: the section it lives in and its name there.
struct SettingsKey {
    std::string_view Section;
    std::string_view Name;
};

// All the program's settings live in one section.
inline constexpr std::string_view SettingsSection = "Settings";

// "Classic" or "Precise": the ephemeris chosen in the Options menu.
inline constexpr SettingsKey EphemerisKey{SettingsSection, "Ephemeris"};
// The key of the ayanamsa chosen in the Options menu (engine::AyanamsaRow::Key).
inline constexpr SettingsKey AyanamsaKey{SettingsSection, "Ayanamsa"};
// The day the program last asked about an update. The name is stored
// scrambled (app::Scramble), and so is the value.
inline constexpr SettingsKey LastUpdateCheckKey{SettingsSection, "Duration"};

}  // namespace app
