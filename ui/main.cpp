// The desktop program.
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>

#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/QtPlatform.hpp"
#include "ui/ReadingHandover.hpp"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // The program ends through QuitApplication only: windows hide and close
    // as the user moves between them.
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);
    // The installed desktop entry and icon carry this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velquorboard.sadesati"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("example.velquorboard.sadesati")));
    QCommandLineParser arguments;
    arguments.setApplicationDescription(QStringLiteral("Shani Sade Sati calculator"));
    arguments.addHelpOption();
    arguments.addPositionalArgument(QStringLiteral("file"), QStringLiteral("a saved reading (.vss) to open"),
                                    QStringLiteral("[FILE.vss]"));
    arguments.process(application);
    const QString file = arguments.positionalArguments().value(0);

    const QByteArray lockOverride = qgetenv("SADESATI_LOCK_FILE");
    ui::QtUserPrompt prompt;
    ui::QtFileChooser files;
    const QString lockPath = lockOverride.isEmpty() ? ui::DefaultLockPath() : QString::fromLocal8Bit(lockOverride);
    ui::QtInstanceGuard guard(lockPath);
    ui::ReadingHandover handover(lockPath);
    ui::SystemClock clock;
    ui::TimerRandom random;
    ui::DesktopUrlLauncher launcher(prompt);
    // The application name is the executable's base name.
    ui::QtSettingsStore settings(QCoreApplication::applicationName());
    ui::DesktopApp program(
        {prompt, files, guard, clock, random, launcher, settings, [] { QCoreApplication::exit(0); }});
    if (!ui::StartDesktop(program, guard, handover, file)) return 0;
    return QApplication::exec();
}
