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
};

class TimerRandom : public app::RandomSource {
public:
    void SeedFromTimer() override;
    float Next() override;

private:
    std::mt19937 engine_{0};
};

class DesktopUrlLauncher : public app::UrlLauncher {
public:
    void OpenUrl(const std::string& address) override;
};

// The default place of the second-copy lock.
QString DefaultLockPath();

}  // namespace ui
