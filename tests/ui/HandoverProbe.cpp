// The desktop program's start as a second process sees it, for the tests of
// the file argument and of the hand-over to a running copy:
//   handover_probe LOCK [FILE.vss]
// It starts like the program (the real lock, the real socket, the real
// windows, offscreen) with scripted dialogs, and prints what happens:
// "ready" once started, "opened SIGN" when a reading shows, "front WINDOW"
// when a window was brought forward, "message TEXT" for a message box.
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "fakes/FakePlatform.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/QtPlatform.hpp"
#include "ui/ReadingHandover.hpp"
#include "ui/frmResult.hpp"

namespace {

void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

class PrintingPrompt : public fakes::FakePrompt {
public:
    void ShowMessage(std::string_view text, app::MessageIcon icon) override {
        Say("message " + std::string(text));
        FakePrompt::ShowMessage(text, icon);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    if (argc < 2 || argc > 3) return 2;
    const QString lockPath = QString::fromLocal8Bit(argv[1]);
    const QString file = argc == 3 ? QString::fromLocal8Bit(argv[2]) : QString();

    PrintingPrompt prompt;
    fakes::FakeFileChooser files;
    ui::QtInstanceGuard guard(lockPath);
    ui::ReadingHandover handover(lockPath);
    fakes::FakeClock clock;
    fakes::FakeRandom random;
    fakes::FakeLauncher launcher;
    fakes::FakeSettings settings;
    ui::DesktopApp program(
        {prompt, files, guard, clock, random, launcher, settings, [] { QCoreApplication::exit(0); }});
    // What a reading and the front window look like after each file, once
    // the window system has had its say.
    const auto report = [&program] {
        QTimer::singleShot(200, &program, [&program] {
            if (program.ResultWindow()) Say("opened " + program.Session().Reading().RashiReading.VedicName);
            if (QWidget* active = QApplication::activeWindow()) Say("front " + active->objectName().toStdString());
        });
    };
    if (!ui::StartDesktop(program, guard, handover, file)) {
        Say("ended");
        return 0;
    }
    // After the program's own handling of a handed-over file.
    QObject::connect(&handover, &ui::ReadingHandover::FileReceived, &program, [&report] { report(); });
    if (!file.isEmpty()) report();
    Say("ready");
    return QApplication::exec();
}
