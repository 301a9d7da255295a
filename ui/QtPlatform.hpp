#pragma once
// Qt implementations of the desktop services.

#include <QLockFile>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <random>

#include "app/Platform.hpp"

namespace ui {

class QtUserPrompt : public app::UserPrompt {
public:
    void ShowMessage(std::string_view text, app::MessageIcon icon) override;
    bool AskYesNo(std::string_view text, app::MessageIcon icon) override;
};

class QtFileChooser : public app::FileChooser {
public:
    std::optional<std::string> ChooseSaveFile(const app::FileDialogSpec& spec) override;
    std::optional<std::string> ChooseOpenFile(const app::FileDialogSpec& spec) override;
};

// A lock file in the user's runtime folder. The lock records the holder's
// process; a lock left by a process that died is taken over.
class QtInstanceGuard : public app::InstanceGuard {
public:
    explicit QtInstanceGuard(const QString& lockPath);
    bool AnotherInstanceRunning() override;

private:
    QLockFile lock_;
};

class SystemClock : public app::Clock {
public:
    app::UtcMoment NowUtc() override;
    app::LocalMoment NowLocal() override;
    app::CivilDate TodayLocal() override;
};

// QSettings in the user's configuration folder, as an INI file named after
// the application. Keys and values are bytes, kept as Latin-1 text.
class QtSettingsStore : public app::SettingsStore {
public:
    explicit QtSettingsStore(const QString& applicationName);
    std::string ReadText(std::string_view section, std::string_view key) override;
    bool WriteText(std::string_view section, std::string_view key, std::string_view value) override;

private:
    QString applicationName_;
};

class TimerRandom : public app::RandomSource {
public:
    void SeedFromTimer() override;
    float Next() override;

private:
    std::mt19937 engine_{0};
};

// Opens addresses in the desktop's browser; when none can be started, the
// user is told, with the address to copy.
class DesktopUrlLauncher : public app::UrlLauncher {
public:
    explicit DesktopUrlLauncher(app::UserPrompt& prompt) : prompt_(prompt) {}
    void OpenUrl(const std::string& address) override;

private:
    app::UserPrompt& prompt_;
};

// The default place of the second-copy lock.
QString DefaultLockPath();

}  // namespace ui
