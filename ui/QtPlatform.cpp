#include "ui/QtPlatform.hpp"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QTimeZone>
#include <QUrl>
#include <chrono>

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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return S(dialog.selectedFiles().constFirst());
}

}  // namespace

void QtUserPrompt::ShowMessage(std::string_view text, app::MessageIcon icon) {
    QMessageBox box(ToQt(icon), Q(app::ApplicationTitle), Q(text), QMessageBox::Ok, QApplication::activeWindow());
    // An address in a message can be copied.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.exec();
}

bool QtUserPrompt::AskYesNo(std::string_view text, app::MessageIcon icon) {
    QMessageBox box(ToQt(icon), Q(app::ApplicationTitle), Q(text), QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

std::optional<std::string> QtFileChooser::ChooseSaveFile(const app::FileDialogSpec& spec) {
    return RunDialog(QFileDialog::AcceptSave, spec);
}

std::optional<std::string> QtFileChooser::ChooseOpenFile(const app::FileDialogSpec& spec) {
    return RunDialog(QFileDialog::AcceptOpen, spec);
}

QtInstanceGuard::QtInstanceGuard(const QString& lockPath) : lock_(lockPath) {
    lock_.setStaleLockTime(0);  // stale only when its process is gone, never by age
}

bool QtInstanceGuard::AnotherInstanceRunning() {
    if (lock_.isLocked() || lock_.tryLock(0)) return false;
    // Only a lock held by a live process counts; a folder we cannot write to
    // must not keep the program from starting.
    return lock_.error() == QLockFile::LockFailedError;
}

QString DefaultLockPath() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QDir::tempPath();
    return QDir(folder).filePath(QCoreApplication::applicationName() + QStringLiteral(".lock"));
}

app::UtcMoment SystemClock::NowUtc() {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    return {now.date().year(), now.date().month(), now.date().day(), now.time().hour(), now.time().minute()};
}

app::LocalMoment SystemClock::NowLocal() {
    const QDateTime now = QDateTime::currentDateTime();
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const QDateTime local = now.toTimeZone(zone);
    return {local.date().year(),
            local.date().month(),
            local.date().day(),
            local.time().hour(),
            local.time().minute(),
            zone.standardTimeOffset(now) / 60,
            zone.isDaylightTime(now)};
}

app::CivilDate SystemClock::TodayLocal() {
    const QDate today = QDate::currentDate();
    return {today.year(), today.month(), today.day()};
}

QtSettingsStore::QtSettingsStore(const QString& applicationName) : applicationName_(applicationName) {}

namespace {
QString Latin1(std::string_view bytes) { return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())); }
}  // namespace

std::string QtSettingsStore::ReadText(std::string_view section, std::string_view key) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, applicationName_, applicationName_);
    settings.beginGroup(Latin1(section));
    return settings.value(Latin1(key)).toString().toLatin1().toStdString();
}

bool QtSettingsStore::WriteText(std::string_view section, std::string_view key, std::string_view value) {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, applicationName_, applicationName_);
    settings.beginGroup(Latin1(section));
    settings.setValue(Latin1(key), Latin1(value));
    settings.endGroup();
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void TimerRandom::SeedFromTimer() {
    engine_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^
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
