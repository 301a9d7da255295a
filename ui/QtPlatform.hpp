#pragma once
// Qt implementations of the desktop services.

#include <QByteArray>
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

// A lock file in a folder of the user's own (DefaultLockPath), held with
// flock(2) for as long as the program runs. The system lets go of the lock
// when its process ends, however it ends, so a lock is held exactly while its
// holder lives: what the file holds (the holder's process id, for people to
// read) is never looked at, and a lock whose holder is gone is simply taken.
// A lock path that cannot be used (no regular file of this user's can be
// opened there) does not keep the program from starting, but such a copy
// never holds the lock.
class QtInstanceGuard : public app::InstanceGuard {
public:
    explicit QtInstanceGuard(const QString& lockPath);
    ~QtInstanceGuard() override;
    QtInstanceGuard(const QtInstanceGuard&) = delete;
    QtInstanceGuard& operator=(const QtInstanceGuard&) = delete;
    // Takes the lock when it is free.
    bool AnotherInstanceRunning() override;
    // This copy holds the lock: it alone may make the hand-over socket.
    bool Holds() const { return fd_ >= 0; }

private:
    QByteArray path_;
    int fd_ = -1;  // the open, locked file while this copy holds the lock
};

class SystemClock : public app::Clock {
public:
    app::UtcMoment NowUtc() override;
    app::LocalMoment NowLocal() override;
    app::CivilDate TodayLocal() override;
};

// QSettings in the user's configuration folder, as an INI file named after
// the application. Keys and values are bytes, kept as Latin-1 text. Only a
// regular file (or none yet) is used, also behind a link: a pipe or a device
// in its place reads as empty and is never written.
class QtSettingsStore : public app::SettingsStore {
public:
    explicit QtSettingsStore(const QString& applicationName);
    std::string ReadText(std::string_view section, std::string_view key) override;
    bool WriteText(std::string_view section, std::string_view key, std::string_view value) override;

private:
    QString file_;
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

// The default place of the second-copy lock: the user's runtime folder
// ($XDG_RUNTIME_DIR) when it is a folder of the user's alone (owned by the
// user, no access for others), else a folder named after the program in the
// user's cache folder, made with mode 0700 (and narrowed to it when it is
// the user's with a wider mode). Never a shared folder: another user there
// could take the socket's name first. Empty when neither can be used.
QString DefaultLockPath();

}  // namespace ui
