#include "ui/QtPlatform.hpp"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>
#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "ui/Text.hpp"

namespace ui {
namespace {

QMessageBox::Icon ToQt(app::MessageIcon icon) {
    switch (icon) {
        case app::MessageIcon::Error: return QMessageBox::Critical;
        case app::MessageIcon::Question: return QMessageBox::Question;
        case app::MessageIcon::Information: break;
    }
    return QMessageBox::Information;
}

std::optional<std::string> RunDialog(QFileDialog::AcceptMode mode, const app::FileDialogSpec& spec) {
    QFileDialog dialog(QApplication::activeWindow(), Q(spec.Title));
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilter(Q(spec.Filter));
    dialog.setDefaultSuffix(Q(spec.DefaultExtension));
    if (!spec.SuggestedName.empty()) dialog.selectFile(Q(spec.SuggestedName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().constFirst());
}

}  // namespace

void QtUserPrompt::ShowMessage(std::string_view text, app::MessageIcon icon) {
    QMessageBox box(ToQt(icon), Q(app::ApplicationTitle), Q(text), QMessageBox::Ok, QApplication::activeWindow());
    // A message may name an address or what the user typed: shown as it is.
    box.setTextFormat(Qt::PlainText);
    // An address in a message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool QtUserPrompt::AskYesNo(std::string_view text, app::MessageIcon icon) {
    QMessageBox box(ToQt(icon), Q(app::ApplicationTitle), Q(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtFileChooser::ChooseSaveFile(const app::FileDialogSpec& spec) {
    return RunDialog(QFileDialog::AcceptSave, spec);
}

std::optional<std::string> QtFileChooser::ChooseOpenFile(const app::FileDialogSpec& spec) {
    return RunDialog(QFileDialog::AcceptOpen, spec);
}

QtInstanceGuard::QtInstanceGuard(const QString& lockPath) : path_(QFile::encodeName(lockPath)) {}

QtInstanceGuard::~QtInstanceGuard() {
    // The file stays: removing it could let a copy that opened it just now
    // lock a file that no longer has a name, beside a new one.
    if (fd_ >= 0) ::close(fd_);
}

bool QtInstanceGuard::AnotherInstanceRunning() {
    if (fd_ >= 0) return false;
    // Not through a link, and without waiting on a pipe put in its place.
    const int fd = ::open(path_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    struct stat st {};
    // A file of another user's is not this program's lock.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    fd_ = fd;
    const QByteArray holder = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, holder.constData(), static_cast<std::size_t>(holder.size()), 0) < 0) {
        // The lock holds without the note.
    }
    return false;
}

namespace {

// A folder of this user's alone: owned by the effective user, no access for
// anyone else. A link in its place is followed only when `followLink`. With
// `narrow`, a folder of the user's that others may enter is closed to them.
bool PrivateFolder(const QString& folder, bool followLink, bool narrow) {
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW));
    if (fd < 0) return false;
    struct stat st {};
    bool own = ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid();
    if (own && (st.st_mode & 077) != 0) own = narrow && ::fchmod(fd, 0700) == 0;
    ::close(fd);
    return own;
}

}  // namespace

QString DefaultLockPath() {
    const QString name = QCoreApplication::applicationName();
    const QString lock = name + QStringLiteral(".lock");
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // The session's folder is left as it is: it is not this program's to mend.
    if (QDir::isAbsolutePath(runtime) && PrivateFolder(runtime, true, false)) return QDir(runtime).filePath(lock);
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (!QDir::isAbsolutePath(cache)) return {};
    if (!QFileInfo::exists(cache)) {
        QDir().mkpath(QFileInfo(cache).path());
        ::mkdir(QFile::encodeName(cache).constData(), 0700);
    }
    const QString folder = QDir(cache).filePath(name);
    ::mkdir(QFile::encodeName(folder).constData(), 0700);
    if (!PrivateFolder(folder, false, true)) return {};
    return QDir(folder).filePath(lock);
}

app::UtcMoment SystemClock::NowUtc() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
}

app::LocalMoment SystemClock::NowLocal() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime local = now.toTimeZone(zone);
    return {local.date().year(),     local.date().month(),  local.date().day(),
            local.time().hour(),     local.time().minute(), zone.standardTimeOffset(now) / 60,
            zone.isDaylightTime(now)};
}

app::CivilDate SystemClock::TodayLocal() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

namespace {

QString Latin1(std::string_view bytes) {
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// The user's INI file for an application, where QSettings puts it (also
// after QSettings::setPath), found without opening it: QSettings reads its
// file as it is made, and would wait on a pipe there. A format of our own
// shares the INI folder; its files do not exist and nothing is read.
QString SettingsFile(const QString& applicationName) {
    static const QSettings::Format PathOnly = QSettings::registerFormat(
        "sadesati-path-only", [](QIODevice&, QSettings::SettingsMap&) { return false; },
        [](QIODevice&, const QSettings::SettingsMap&) { return false; });
    const QSettings probe(PathOnly, QSettings::UserScope, applicationName, applicationName);
    return QFileInfo(probe.fileName()).dir().filePath(applicationName + QStringLiteral(".ini"));
}

// Not there yet, or a regular file, after following links.
bool UsableSettingsFile(const QString& file) {
    const QByteArray path = QFile::encodeName(file);
    struct stat st {};
    if (::stat(path.constData(), &st) == 0) return S_ISREG(st.st_mode);
    return errno == ENOENT;
}

}  // namespace

QtSettingsStore::QtSettingsStore(const QString& applicationName) : file_(SettingsFile(applicationName)) {}

std::string QtSettingsStore::ReadText(std::string_view section, std::string_view key) {
    if (!UsableSettingsFile(file_)) return {};
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginGroup(Latin1(section));
    return settings.value(Latin1(key)).toString().toLatin1().toStdString();
}

bool QtSettingsStore::WriteText(std::string_view section, std::string_view key, std::string_view value) {
    if (!UsableSettingsFile(file_)) return false;
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginGroup(Latin1(section));
    settings.setValue(Latin1(key), Latin1(value));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void TimerRandom::SeedFromTimer() {
    engine_.seed(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count() ^
                                                        std::chrono::system_clock::now().time_since_epoch().count()));
}

float TimerRandom::Next() {
    float r = std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
    return r < 1.0f ? r : 0.0f;  // some library versions can round up to 1
}

void DesktopUrlLauncher::OpenUrl(const std::string& address) {
    if (QDesktopServices::openUrl(QUrl(Q(address), QUrl::StrictMode))) return;
    prompt_.ShowMessage(app::UrlNotOpenedMessage(address), app::MessageIcon::Information);
}

}  // namespace ui
