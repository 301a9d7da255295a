// The desktop program.
#include <QApplication>

#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/QtPlatform.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The program ends through QuitApplication only: windows hide and close
    // as the user moves between them.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);

    const QByteArray lockOverride = qgetenv("SADESATI_LOCK_FILE");
    ui::QtUserPrompt prompt;
    ui::QtFileChooser files;
    ui::QtInstanceGuard guard(lockOverride.isEmpty() ? ui::DefaultLockPath() : QString::fromLocal8Bit(lockOverride));
    ui::SystemClock clock;
    ui::TimerRandom random;
    ui::DesktopUrlLauncher launcher(prompt);
    // The application name is the executable's base name.
    ui::QtSettingsStore settings(QCoreApplication::applicationName());
    ui::DesktopApp program(
        {prompt, files, guard, clock, random, launcher, settings, [] { QCoreApplication::exit(0); }});
    if (!program.Start()) return 0;
    return QApplication::exec();
}
