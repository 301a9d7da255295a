#pragma once
// The services of the desktop that the program's logic uses, as small
// interfaces without Qt. The desktop program gives Qt implementations; the
// tests give fakes.

#include <optional>
#include <string>
#include <string_view>

#include "app/Validation.hpp"

namespace app {

inline constexpr std::string_view ApplicationTitle = "DE Zazo Raza";
// The program's name and version (the project's, set in CMakeLists.txt).
inline constexpr std::string_view WindowTitle = "DE Zazo Raza v" SADESATI_VERSION;

// Message boxes titled with the application title.
class UserPrompt {
public:
    virtual ~UserPrompt() = default;
    virtual void ShowMessage(std::string_view text, MessageIcon icon) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool AskYesNo(std::string_view text, MessageIcon icon) = 0;
};

struct FileDialogSpec {
    std::string Title;
    std::string Filter;            // "Description (*.pattern)"
    std::string DefaultExtension;  // appended to a name typed without one
    std::string SuggestedName;     // the file name the dialog offers; may be empty
};

// The common file dialog. An empty optional is a cancellation.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // Asks before overwriting; the folder must exist.
    virtual std::optional<std::string> ChooseSaveFile(const FileDialogSpec& spec) = 0;
    // The file must exist.
    virtual std::optional<std::string> ChooseOpenFile(const FileDialogSpec& spec) = 0;
};

// Tells a second copy of the program that a first one runs.
class InstanceGuard {
public:
    virtual ~InstanceGuard() = default;
    virtual bool AnotherInstanceRunning() = 0;
};

struct UtcMoment {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
};

struct CivilDate {
    int Year = 0, Month = 0, Day = 0;
    bool operator==(const CivilDate&) const = default;
};

// The present on the user's own clock, with the system's time zone: its
// standard offset from universal time (minutes, East positive) and whether
// daylight saving is in force.
struct LocalMoment {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
    int StandardOffsetMinutes = 0;
    bool DaylightSaving = false;
};

// The zone field texts for an offset (minutes, East positive), as the time
// zone picker writes them: the amount to add to local time to obtain
// universal time, so negative East of Greenwich ("-5", "-30" for +5:30).
struct ZoneTexts {
    std::string Hour, Minute;
};
inline ZoneTexts ZoneTextsOf(int offsetMinutesEast) {
    const int toUniversal = -offsetMinutesEast;
    return {std::to_string(toUniversal / 60), std::to_string(toUniversal % 60)};
}

class Clock {
public:
    virtual ~Clock() = default;
    virtual UtcMoment NowUtc() = 0;
    virtual LocalMoment NowLocal() = 0;
    // Today's date on the user's own calendar.
    virtual CivilDate TodayLocal() = 0;
};

// The per-user settings store, by section and key, for this program. Texts
// are bytes: the stored values are scrambled.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // Empty text when the key is missing.
    virtual std::string ReadText(std::string_view section, std::string_view key) = 0;
    // False when the value could not be written.
    virtual bool WriteText(std::string_view section, std::string_view key, std::string_view value) = 0;
};

// A uniform generator of single-precision values in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromTimer() = 0;
    virtual float Next() = 0;
};

// What the user is told when no browser could open a page.
inline std::string UrlNotOpenedMessage(std::string_view address) {
    return "The web page could not be opened. Its address is:\n" + std::string(address);
}

// Hands a web address to the desktop's default browser.
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual void OpenUrl(const std::string& address) = 0;
};

}  // namespace app
