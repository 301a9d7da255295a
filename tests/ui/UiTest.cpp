// The program's single copy and its hand-over: the lock, a file given at
// start, and a second copy handing its file to the running one, with real
// processes. The windows' own tests are in the files beside this one, each
// driving one window as a user does.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DesktopFixture.hpp"
#include "ProgramCopy.hpp"
#include "app/DetailsText.hpp"
#include "app/SavedReading.hpp"
#include "atlas/ZoneTime.hpp"
#include "fakes/FakeDesktopServices.hpp"
#include "fakes/FakePlatform.hpp"
#include "fakes/TypedBirth.hpp"
#include "online/UpdateQuestion.hpp"
#include "reading/RashiReading.hpp"
#include "support/RowName.hpp"
#include "support/RunInOwnProcess.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/Look.hpp"
#include "ui/PlaceSearch.hpp"
#include "ui/QtPlatform.hpp"
#include "ui/ReadingHandover.hpp"
#include "ui/Text.hpp"
#include "ui/frmMain.hpp"
#include "ui/frmNagScreen.hpp"
#include "ui/frmNagScreen2.hpp"
#include "ui/frmResult.hpp"

namespace {

using namespace uitest;

// The lock of the single-copy guard, in a folder of its own.
class GuardLock : public testing::Test {
protected:
    // What a copy of the program in a process of its own makes of the lock.
    QString Probe(const char* mode) {
        QProcess p;
        p.start(GUARD_PROBE, {mode, lock});
        EXPECT_TRUE(p.waitForFinished(10000)) << mode;
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished();
        }
        return QString::fromLatin1(p.readAllStandardOutput()).trimmed();
    }
    QTemporaryDir dir;
    const QString lock = dir.filePath("sadesati.lock");
};

// Two real processes: the first copy holds the guard; a second sees it; once
// the first is killed without cleaning up, its stale lock does not block.
TEST_F(GuardLock, SecondProcessSeesTheFirstAndAStaleLockIsTakenOver) {
    EXPECT_EQ(Probe("check"), "free");
    QProcess first;
    first.start(GUARD_PROBE, {"hold", lock});
    ASSERT_TRUE(first.waitForReadyRead(10000));
    EXPECT_EQ(QString::fromLatin1(first.readAllStandardOutput()).trimmed(), "held");
    EXPECT_EQ(Probe("check"), "running");
    first.kill();  // SIGKILL: the lock file stays behind
    first.waitForFinished(10000);
    EXPECT_TRUE(QFile::exists(lock));
    EXPECT_EQ(Probe("check"), "free");
}

// What a lock file holds does not matter: empty, garbage, binary, another
// machine's or a process that does not hold it, the lock is taken over; a
// lock path that is no file never keeps the program from starting. Only a
// lock held by a running copy counts.
struct StaleLockCase {
    const char* Name;
    QByteArray content;
};
class StaleLockContent : public GuardLock, public testing::WithParamInterface<StaleLockCase> {};

TEST_P(StaleLockContent, IsTakenOver) {
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().content);
    file.close();
    EXPECT_EQ(Probe("check"), "free");
    ui::QtInstanceGuard guard(lock);
    EXPECT_FALSE(guard.AnotherInstanceRunning());
    EXPECT_EQ(Probe("check"), "running") << "the lock is ours now";
}

INSTANTIATE_TEST_SUITE_P(Contents, StaleLockContent,
                         testing::Values(StaleLockCase{"empty", ""}, StaleLockCase{"garbage", "not a lock\n"},
                                         StaleLockCase{"binary", QByteArray("\x00\xff\x01\xfe\x80", 5)},
                                         StaleLockCase{"another_machine", "1\nguard_probe\nanother-machine.example\n"},
                                         StaleLockCase{
                                             "a_living_process_that_does_not_hold_it",
                                             "1\nguard_probe\n" + QSysInfo::machineHostName().toLatin1() + "\n"},
                                         StaleLockCase{"a_huge_number", "99999999999999999999\n\n\n"}),
                         testsupport::RowName{});

TEST_F(GuardLock, APipeInItsPlaceKeepsNoCopyFromStarting) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(lock).constData(), 0600), 0);
    EXPECT_EQ(Probe("check"), "free");
}

TEST(FileArgument, OpensThatReadingAtStart) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    Copy copy(dir.filePath("lock"), {file});
    EXPECT_EQ(copy.ReadUntil("front frmResult"), (QStringList{"ready", "opened Simha", "front frmResult"}));
}

TEST(FileArgument, ADamagedFileSaysSo) {
    QTemporaryDir dir;
    const QString file = WriteFile(dir, "damaged.vss", "no sign here\r\n");
    Copy copy(dir.filePath("lock"), {file});
    EXPECT_EQ(copy.ReadUntil("ready"), (QStringList{"message Please Check The File.", "ready"}));
}

TEST(Handover, ASecondCopyHandsItsFileToTheRunningOne) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    const QString meena = WriteFile(dir, "meena.vss", app::SavedReadingContent("Meena"));
    Copy first(lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});

    // A file: the running copy opens it and comes to the front; the second
    // copy ends without a word.
    Copy second(lock, {simha});
    EXPECT_EQ(second.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_TRUE(second.Ended());
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));

    // Another file replaces the reading shown, by a relative path too.
    Copy third(lock, {QDir::current().relativeFilePath(meena)});
    EXPECT_EQ(third.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Meena", "front frmResult"}));

    // No file: refused as always.
    Copy fourth(lock, {});
    EXPECT_EQ(fourth.ReadUntil("ended"), (QStringList{"message Application is already running", "ended"}));
    EXPECT_TRUE(fourth.Ended());
}

// A file handed over while a dialog of the running copy waits for the user
// opens once the dialog is answered, never under it.
TEST_F(Desktop, AFileHandedOverDuringADialogOpensAfterIt) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    ui::QtInstanceGuard realGuard(lock);
    ASSERT_FALSE(realGuard.AnotherInstanceRunning()) << "this copy holds the lock";
    ui::ReadingHandover handover(lock);
    ASSERT_TRUE(ui::StartDesktop(*app, realGuard, handover, QString()));
    bool received = false;
    QObject::connect(&handover, &ui::ReadingHandover::FileReceived, [&received] { received = true; });
    WithModal(
        [&](QWidget* picker) {
            QProcess second;
            second.start(HANDOVER_PROBE, {lock, simha});
            for (int i = 0; i < 100 && !received; ++i) QTest::qWait(100);
            EXPECT_TRUE(received);
            if (second.state() != QProcess::NotRunning) second.waitForFinished(10000);
            EXPECT_EQ(second.readAllStandardOutput(), "ended\n");
            QTest::qWait(600);
            EXPECT_EQ(Result(), nullptr) << "opened under the dialog";
            QTest::mouseClick(picker->findChild<QPushButton*>("cmdQuit"), Qt::LeftButton);
        },
        [this] { app->ShowTimeZonePicker(0); });
    for (int i = 0; i < 20 && !Result(); ++i) QTest::qWait(100);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Text(Result(), "lblVedicName"), "Simha");
    EXPECT_EQ(Main(), nullptr);
}

TEST(Handover, ASocketLeftByACrashedCopyDoesNotStopTheNextOne) {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = WriteFile(dir, "simha.vss", app::SavedReadingContent("Simha"));
    {
        Copy crashed(lock, {});
        ASSERT_EQ(crashed.ReadUntil("ready"), QStringList{"ready"});
    }  // killed: the lock and the socket file stay behind
    ASSERT_TRUE(QFile::exists(lock + ".socket"));
    Copy first(lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    Copy second(lock, {simha});
    EXPECT_EQ(second.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));
}

}  // namespace

int main(int argc, char** argv) {
    // The windows are drawn offscreen unless a platform is asked for.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    ui::ApplyLook(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
