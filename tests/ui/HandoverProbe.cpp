// The desktop program's start as a second process sees it, for the tests of
// the file argument and of the hand-over to a running copy:
//   handover_probe LOCK [FILE.vss]
// It starts like the program (the real lock, the real socket, the real
// windows, offscreen) with scripted dialogs, and prints what happens:
// "ready" once started, "opened SIGN" when a result window shows, "front
// WINDOW" when a window was brought forward, "message TEXT" for a message
// box, "question" when the update question is asked.
//
// With PROBE_QUESTION_MS set, the update question is due at start and stays
// on screen (a real modal box) for that many milliseconds before No, as a
// user reading it would keep it.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

#include "app/SavedReading.hpp"
#include "fakes/FakePlatform.hpp"
#include "online/UpdateQuestion.hpp"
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
    int QuestionMs = 0;
    void ShowMessage(std::string_view text, app::MessageIcon icon) override {
        Say("message " + std::string(text));
        FakePrompt::ShowMessage(text, icon);
    }
    bool AskYesNo(std::string_view text, app::MessageIcon icon) override {
        Say("question");
        QMessageBox box(QMessageBox::Question, QString(), QString::fromUtf8(text.data(), qsizetype(text.size())),
                        QMessageBox::Yes | QMessageBox::No);
        QTimer::singleShot(QuestionMs, &box, [&box] { box.done(QMessageBox::No); });
        box.exec();
        return FakePrompt::AskYesNo(text, icon);
    }
};

// Says which reading each new result window shows, and afterwards, once the
// window system has had its say, which window is in front.
class ResultWatch : public QObject {
public:
    explicit ResultWatch(ui::DesktopApp& program) : program_(program) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<ui::frmResult*>(watched)) {
            const std::string sign = program_.Session().Reading().RashiReading.VedicName;
            // After the start-up's own lines.
            QTimer::singleShot(0, this, [sign] { Say("opened " + sign); });
            QTimer::singleShot(200, this, [] {
                if (QWidget* active = QApplication::activeWindow()) Say("front " + active->objectName().toStdString());
            });
        }
        return false;
    }

private:
    ui::DesktopApp& program_;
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
    if (qEnvironmentVariableIsSet("PROBE_QUESTION_MS")) {
        prompt.QuestionMs = qEnvironmentVariableIntValue("PROBE_QUESTION_MS");
        settings.Values[{std::string(online::SettingsSection), online::LastUpdateCheckKey()}] =
            app::Scramble(online::DateText({2000, 1, 1}));
    }
    ui::DesktopApp program(
        {prompt, files, guard, clock, random, launcher, settings, [] { QCoreApplication::exit(0); }});
    ResultWatch watch(program);
    application.installEventFilter(&watch);
    if (!ui::StartDesktop(program, guard, handover, file)) {
        Say("ended");
        return 0;
    }
    Say("ready");
    return QApplication::exec();
}
