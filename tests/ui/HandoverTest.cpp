// The second-copy lock and the hand-over socket against what a user, a
// crowd of connections, or another user on the machine can do to them: real
// copies of the program in processes of their own (tests/ui/HandoverProbe.cpp),
// talked to through the real socket.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DesktopFixture.hpp"
#include "ProgramCopy.hpp"
#include "app/SavedReading.hpp"
#include "support/RowName.hpp"
#include "support/RunInOwnProcess.hpp"
#include "ui/QtPlatform.hpp"

namespace {

using uitest::Copy;
using uitest::CopySetup;

// nobody: a user that owns no file of the tests.
constexpr uid_t OtherUser = 65534;

QByteArray Path(const QString& path) { return QFile::encodeName(path); }

QString Write(const QString& path, const std::string& bytes) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(QByteArray::fromStdString(bytes));
    return path;
}

void MakeFolder(const QString& path, mode_t mode, std::optional<uid_t> owner = std::nullopt) {
    ASSERT_EQ(::mkdir(Path(path).constData(), mode), 0) << path.toStdString();
    ASSERT_EQ(::chmod(Path(path).constData(), mode), 0);  // whatever the umask
    if (owner) {
        ASSERT_EQ(::chown(Path(path).constData(), *owner, *owner), 0);
    }
}

std::optional<struct stat> Stat(const QString& path) {
    struct stat st {};
    if (::lstat(Path(path).constData(), &st) != 0) return std::nullopt;
    return st;
}

// The running copy's identity of its socket: the same file as long as it
// was never closed and made again.
ino_t SocketFile(const QString& lock) {
    const auto st = Stat(lock + ".socket");
    return st ? st->st_ino : 0;
}

// A request as a second copy sends it: the path's length in four bytes,
// high byte first, then the path.
QByteArray Framed(const QByteArray& path) {
    QByteArray length(4, '\0');
    qToBigEndian(static_cast<quint32>(path.size()), length.data());
    return length + path;
}

bool Opened(const QStringList& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith("opened"); });
}

// A temporary folder with two saved readings and the lock's path.
struct Folder {
    QTemporaryDir dir;
    const QString lock = dir.filePath("lock");
    const QString simha = Write(dir.filePath("simha.vss"), app::SavedReadingContent("Simha"));
    const QString meena = Write(dir.filePath("meena.vss"), app::SavedReadingContent("Meena"));
};

// ---------------------------------------------------------------------------
// Where the lock and the socket go by default: the user's runtime folder when
// it is the user's alone, else a folder of the program's own under the user's
// cache folder, never the shared temporary folder. Each row runs in a process
// of its own with XDG_RUNTIME_DIR, XDG_CACHE_HOME, HOME and TMPDIR inside the
// test's folder.

enum class Expected { Runtime, Cache, None };
enum class InCache { Nothing, OwnFolderOpenToOthers, FolderOfAnotherUser, ALink };

struct LockFolderCase {
    const char* Name;
    std::optional<mode_t> RuntimeMode;  // XDG_RUNTIME_DIR names a folder of this mode; none: not set
    bool RuntimeOfAnotherUser;
    InCache Cache;  // what stands where the program's cache folder goes
    Expected Where;
};

class LockFolder : public testing::TestWithParam<LockFolderCase> {};

TEST_P(LockFolder, IsTheUsersOwn) {
    const LockFolderCase& row = GetParam();
    const bool needsRoot = row.RuntimeOfAnotherUser || row.Cache == InCache::FolderOfAnotherUser;
    if (needsRoot && ::geteuid() != 0) GTEST_SKIP() << "needs root to give a folder to another user";
    QTemporaryDir dir;
    const QString run = dir.filePath("run"), cache = dir.filePath("cache"), home = dir.filePath("home"),
                  tmp = dir.filePath("tmp");
    const QString name = QCoreApplication::applicationName();
    const QString own = QDir(cache).filePath(name);
    MakeFolder(cache, 0700);
    MakeFolder(home, 0700);
    MakeFolder(tmp, 0700);
    if (row.RuntimeMode)
        MakeFolder(run, *row.RuntimeMode, row.RuntimeOfAnotherUser ? std::optional(OtherUser) : std::nullopt);
    switch (row.Cache) {
        case InCache::Nothing: break;
        case InCache::OwnFolderOpenToOthers: MakeFolder(own, 0755); break;
        case InCache::FolderOfAnotherUser: MakeFolder(own, 0700, OtherUser); break;
        case InCache::ALink:
            MakeFolder(dir.filePath("elsewhere"), 0700);
            ASSERT_EQ(::symlink(Path(dir.filePath("elsewhere")).constData(), Path(own).constData()), 0);
            break;
    }
    testsupport::RunInOwnProcess([&] {
        if (row.RuntimeMode) qputenv("XDG_RUNTIME_DIR", Path(run));
        else qunsetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_CACHE_HOME", Path(cache));
        qputenv("HOME", Path(home));
        qputenv("TMPDIR", Path(tmp));
        const QString lock = ui::DefaultLockPath();
        switch (row.Where) {
            case Expected::Runtime: EXPECT_EQ(lock, QDir(run).filePath(name + ".lock")); break;
            case Expected::Cache: {
                EXPECT_EQ(lock, QDir(own).filePath(name + ".lock"));
                const auto st = Stat(own);
                ASSERT_TRUE(st);
                EXPECT_TRUE(S_ISDIR(st->st_mode));
                EXPECT_EQ(st->st_uid, ::geteuid());
                EXPECT_EQ(st->st_mode & 07777, 0700u);
                break;
            }
            case Expected::None: EXPECT_EQ(lock, QString()); break;
        }
    });
    if (row.RuntimeMode) {
        EXPECT_EQ(Stat(run)->st_mode & 07777, *row.RuntimeMode) << "the runtime folder is left as it is";
    }
}

// source: the XDG base directory rules (the runtime folder is the user's
// own, mode 0700) and the program's own choice of a cache folder after it.
INSTANTIATE_TEST_SUITE_P(
    Environments, LockFolder,
    testing::Values(LockFolderCase{"runtime_folder", 0700, false, InCache::Nothing, Expected::Runtime},
                    LockFolderCase{"no_runtime_folder", std::nullopt, false, InCache::Nothing, Expected::Cache},
                    LockFolderCase{"runtime_folder_open_to_others", 0755, false, InCache::Nothing, Expected::Cache},
                    LockFolderCase{"runtime_folder_of_another_user", 0700, true, InCache::Nothing, Expected::Cache},
                    LockFolderCase{"own_cache_folder_open_to_others_is_closed", std::nullopt, false,
                                   InCache::OwnFolderOpenToOthers, Expected::Cache},
                    LockFolderCase{"cache_folder_of_another_user", std::nullopt, false, InCache::FolderOfAnotherUser,
                                   Expected::None},
                    LockFolderCase{"cache_folder_a_link", std::nullopt, false, InCache::ALink, Expected::None}),
    testsupport::RowName{});

// ---------------------------------------------------------------------------
// Another user on the same machine, with the lock in a folder both can write
// (as the shared temporary folder is): neither copy trusts the other's end of
// the socket.
class AnotherUser : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a copy as another user";
        // The other user reaches the shared folder, and could read the files.
        ASSERT_EQ(::chmod(Path(files.dir.path()).constData(), 0755), 0);
        MakeFolder(shared, 01777);
        const QString home = files.dir.filePath("other-home"), run = files.dir.filePath("other-run");
        MakeFolder(home, 0700, OtherUser);
        MakeFolder(run, 0700, OtherUser);
        other.Environment.insert("HOME", home);
        other.Environment.insert("XDG_RUNTIME_DIR", run);
        other.Environment.insert("XDG_CACHE_HOME", home + "/.cache");
        other.Environment.insert("XDG_CONFIG_HOME", home + "/.config");
        other.Environment.insert("TMPDIR", home);
        other.User = OtherUser;
        // A copy of the probe the other user can run, whoever can reach the
        // build folder.
        other.Program = files.dir.filePath("handover_probe");
        ASSERT_TRUE(QFile::copy(QStringLiteral(HANDOVER_PROBE), other.Program));
        ASSERT_EQ(::chmod(Path(other.Program).constData(), 0755), 0);
    }
    Folder files;
    const QString shared = files.dir.filePath("shared");
    const QString lock = shared + "/lock";
    CopySetup other;
};

// The other user's copy took the lock's name and listens on the socket first:
// the user's own file is not handed to it, and opens in the user's copy.
TEST_F(AnotherUser, ItsCopyIsNeverHandedTheFile) {
    Copy theirs(lock, {}, other);
    ASSERT_EQ(theirs.ReadUntil("ready"), QStringList{"ready"});
    Copy mine(lock, {files.simha});
    EXPECT_EQ(mine.ReadUntil("front frmResult"), (QStringList{"ready", "opened Simha", "front frmResult"}));
    EXPECT_FALSE(Opened(theirs.ReadFor(500)));
    EXPECT_TRUE(QFile::exists(lock + ".socket")) << "their socket is theirs to remove";
}

// A listener of the other user's own making, not this program: it holds a
// lock file of its own at the lock's name, listens on the socket's name and
// tells what a connection brought ("c" for the connection, then the bytes).
// The user's copy connects, sees whose socket it is, sends nothing, and opens
// its file itself.
TEST_F(AnotherUser, TheirListenerIsNeverSentThePath) {
    int report[2], ready[2];
    ASSERT_EQ(::pipe(report), 0);
    ASSERT_EQ(::pipe(ready), 0);
    const QByteArray lockName = Path(lock), socketName = Path(lock + ".socket");
    const pid_t listener = ::fork();
    ASSERT_GE(listener, 0);
    if (listener == 0) {
        ::close(report[0]);
        ::close(ready[0]);
        if (::setgroups(0, nullptr) != 0 || ::setgid(OtherUser) != 0 || ::setuid(OtherUser) != 0) ::_exit(1);
        const int held = ::open(lockName.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (held < 0 || ::flock(held, LOCK_EX) != 0) ::_exit(1);
        const int server = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, socketName.constData(), static_cast<std::size_t>(socketName.size()));
        if (server < 0 || ::bind(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(server, 4) != 0 || ::write(ready[1], "r", 1) != 1)
            ::_exit(1);
        pollfd waiting{server, POLLIN, 0};
        if (::poll(&waiting, 1, 10000) == 1) {
            const int connection = ::accept(server, nullptr, nullptr);
            if (connection >= 0 && ::write(report[1], "c", 1) == 1) {
                char buffer[4096];
                pollfd reading{connection, POLLIN, 0};
                while (::poll(&reading, 1, 3000) == 1) {
                    const ssize_t n = ::read(connection, buffer, sizeof buffer);
                    if (n <= 0 || ::write(report[1], buffer, static_cast<std::size_t>(n)) != n) break;
                }
            }
        }
        ::_exit(0);
    }
    ::close(report[1]);
    ::close(ready[1]);
    char r = 0;
    ASSERT_EQ(::read(ready[0], &r, 1), 1) << "the listener did not start";
    {
        Copy mine(lock, {files.simha});
        EXPECT_EQ(mine.ReadUntil("front frmResult"), (QStringList{"ready", "opened Simha", "front frmResult"}));
    }
    QByteArray told;
    char buffer[4096];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) told.append(buffer, n);
    ::close(report[0]);
    ::close(ready[0]);
    int status = 0;
    ::waitpid(listener, &status, 0);
    EXPECT_EQ(told, "c") << "the listener was sent the path";
}

// The running copy belongs to the other user; a connection from this user
// (root, whom the socket file's mode does not stop) is closed unanswered.
TEST_F(AnotherUser, ItsConnectionIsRefusedByTheRunningCopy) {
    Copy theirs(lock, {}, other);
    ASSERT_EQ(theirs.ReadUntil("ready"), QStringList{"ready"});
    QLocalSocket socket;
    socket.connectToServer(lock + ".socket");
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(Framed(Path(files.simha)));
    socket.flush();
    EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(10000));
    EXPECT_EQ(socket.readAll(), QByteArray());
    EXPECT_FALSE(Opened(theirs.ReadFor(500)));
}

// A copy that cannot open the lock (here a folder stands in its place, while
// the first copy still holds the file it opened) still starts, but leaves the
// running copy's socket alone; a file given to a third copy reaches the first.
TEST(Handover, ACopyThatCannotOpenTheLockLeavesTheSocketAlone) {
    Folder f;
    Copy first(f.lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    const ino_t socket = SocketFile(f.lock);
    ASSERT_NE(socket, 0u);
    ASSERT_TRUE(QFile::rename(f.lock, f.lock + ".held"));
    MakeFolder(f.lock, 0700);
    Copy second(f.lock, {});
    EXPECT_EQ(second.ReadUntil("ready"), QStringList{"ready"});
    QTest::qWait(300);
    EXPECT_EQ(SocketFile(f.lock), socket) << "the second copy replaced the first one's socket";
    Copy third(f.lock, {f.simha});
    EXPECT_EQ(third.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));
}

// ---------------------------------------------------------------------------
// Connections that send nothing, or part of a request, and then wait: the
// running copy closes each after a few seconds.
struct IdleCase {
    const char* Name;
    QByteArray Sent;
};

class HandoverIdle : public testing::TestWithParam<IdleCase> {};

TEST_P(HandoverIdle, IsClosedAfterAFewSeconds) {
    Folder f;
    Copy first(f.lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    QLocalSocket socket;
    socket.connectToServer(f.lock + ".socket");
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(GetParam().Sent);
    socket.flush();
    EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(10000))
        << "still open after ten seconds";
}

INSTANTIATE_TEST_SUITE_P(Requests, HandoverIdle,
                         testing::Values(IdleCase{"nothing", {}}, IdleCase{"part_of_the_length", QByteArray(2, '\0')},
                                         IdleCase{"part_of_the_path", Framed("/tmp/simha.vss").left(9)}),
                         testsupport::RowName{});

// Many idle connections while the running copy is short of file descriptors:
// the copy keeps only a few open at once, and should it run out all the same,
// it listens again; either way a file handed over afterwards opens.
struct FloodCase {
    const char* Name;
    int Headroom;     // descriptors the copy may open beyond those it has
    bool SocketKept;  // the socket stays the one made at start
};

class HandoverFlood : public testing::TestWithParam<FloodCase> {};

int OpenDescriptors(qint64 pid) {
    DIR* fds = ::opendir(QByteArray("/proc/" + QByteArray::number(pid) + "/fd").constData());
    if (!fds) return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(fds))
        if (entry->d_name[0] != '.') ++count;
    ::closedir(fds);
    return count;
}

TEST_P(HandoverFlood, AFileStillReachesTheRunningCopy) {
    constexpr int Connections = 64;
    Folder f;
    Copy first(f.lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    const int open = OpenDescriptors(first.Pid());
    ASSERT_GT(open, 0);
    const ino_t socket = SocketFile(f.lock);
    rlimit before{};
    rlimit tight{};
    ASSERT_EQ(::prlimit(static_cast<pid_t>(first.Pid()), RLIMIT_NOFILE, nullptr, &before), 0);
    tight = before;
    tight.rlim_cur = static_cast<rlim_t>(open + GetParam().Headroom);
    ASSERT_EQ(::prlimit(static_cast<pid_t>(first.Pid()), RLIMIT_NOFILE, &tight, nullptr), 0);

    std::vector<std::unique_ptr<QLocalSocket>> idle;
    for (int i = 0; i < Connections; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(f.lock + ".socket");
        idle.back()->waitForConnected(1000);
    }
    QTest::qWait(1500);
    if (GetParam().SocketKept) {
        EXPECT_EQ(SocketFile(f.lock), socket) << "the socket was closed and made again";
    }
    ASSERT_EQ(::prlimit(static_cast<pid_t>(first.Pid()), RLIMIT_NOFILE, &before, nullptr), 0);

    Copy second(f.lock, {f.simha});
    EXPECT_EQ(second.ReadUntil("ended"), QStringList{"ended"});
    EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));
}

INSTANTIATE_TEST_SUITE_P(Limits, HandoverFlood,
                         testing::Values(FloodCase{"below_the_descriptor_limit", 40, true},
                                         FloodCase{"at_the_descriptor_limit", 3, false}),
                         testsupport::RowName{});

// ---------------------------------------------------------------------------
// Two files opened together, as the desktop does by starting one copy a file.

// The first copy still asks its start-up question when the second comes:
// the second hands its file over all the same, and both open in the first.
TEST(Handover, TwoFilesOpenedTogetherBothOpenInTheFirstCopy) {
    Folder f;
    CopySetup asking;
    asking.Environment.insert("PROBE_QUESTION_MS", "4000");
    Copy first(f.lock, {f.simha}, asking);
    ASSERT_EQ(first.ReadUntil("question"), QStringList{"question"});
    Copy second(f.lock, {f.meena});
    EXPECT_EQ(second.ReadUntil("ended"), QStringList{"ended"});
    const QStringList lines = first.ReadUntil("opened Meena");
    ASSERT_TRUE(lines.contains("opened Meena")) << lines.join(" | ").toStdString();
    EXPECT_LT(lines.indexOf("opened Simha"), lines.indexOf("opened Meena"));
    EXPECT_NE(lines.indexOf("opened Simha"), -1);
}

// The lock is held, but its holder has no socket (yet): the second copy
// waits, and when the holder ends without ever listening, starts itself and
// opens its file.
TEST(Handover, ASecondCopyWaitsWhileTheLockIsHeld) {
    Folder f;
    QProcess holder;
    holder.start(GUARD_PROBE, {"hold", f.lock});
    ASSERT_TRUE(holder.waitForReadyRead(10000));
    Copy second(f.lock, {f.simha});
    QTest::qWait(1500);
    holder.kill();
    holder.waitForFinished(10000);
    EXPECT_EQ(second.ReadUntil("front frmResult"), (QStringList{"ready", "opened Simha", "front frmResult"}));
}

// ---------------------------------------------------------------------------
// What goes through the socket: one path, its length first, whole and
// absolute; a name with a line break or a NUL is never taken.

// A file whose name holds a line feed: the first line of it names another
// saved reading, which must not open.
TEST(Handover, AFileNameWithALineFeedOpensNoOtherFile) {
    Folder f;
    const QString tricky = Write(f.dir.filePath("meena.vss\nsimha.vss"), app::SavedReadingContent("Simha"));
    Copy first(f.lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    Copy second(f.lock, {tricky});
    EXPECT_EQ(second.ReadUntil("ended"), (QStringList{"message Please Check The File.", "ended"}));
    EXPECT_FALSE(Opened(first.ReadFor(800)));
}

struct MessageCase {
    const char* Name;
    QByteArray (*Request)(const QString& folder);
    bool Taken;
};

class HandoverMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(HandoverMessage, IsTakenOnlyWhenWhole) {
    Folder f;
    // Simha's reading under a name that is no saved reading's.
    Write(f.dir.filePath("note.txt"), app::SavedReadingContent("Simha"));
    Copy first(f.lock, {});
    ASSERT_EQ(first.ReadUntil("ready"), QStringList{"ready"});
    QLocalSocket socket;
    socket.connectToServer(f.lock + ".socket");
    ASSERT_TRUE(socket.waitForConnected(5000));
    socket.write(GetParam().Request(f.dir.path()));
    socket.flush();
    EXPECT_TRUE(socket.state() == QLocalSocket::UnconnectedState || socket.waitForDisconnected(10000));
    if (GetParam().Taken) {
        EXPECT_EQ(socket.readAll(), "ok\n");
        EXPECT_EQ(first.ReadUntil("front frmResult"), (QStringList{"opened Simha", "front frmResult"}));
    } else {
        EXPECT_EQ(socket.readAll(), QByteArray()) << "answered as taken";
        EXPECT_FALSE(Opened(first.ReadFor(800)));
    }
}

QByteArray In(const QString& folder, const char* name) { return Path(folder) + '/' + name; }

INSTANTIATE_TEST_SUITE_P(
    Requests, HandoverMessage,
    testing::Values(
        MessageCase{"a_whole_path", [](const QString& d) { return Framed(In(d, "simha.vss")); }, true},
        MessageCase{"a_nul_before_vss_in_a_line",
                    [](const QString& d) { return In(d, "note.txt") + QByteArray("\0.vss\n", 6); }, false},
        MessageCase{"a_nul_before_vss",
                    [](const QString& d) { return Framed(In(d, "note.txt") + QByteArray("\0.vss", 5)); }, false},
        MessageCase{"a_line_feed", [](const QString& d) { return Framed(In(d, "meena.vss\nsimha.vss")); }, false},
        MessageCase{"a_carriage_return", [](const QString& d) { return Framed(In(d, "meena.vss\r.vss")); }, false},
        MessageCase{"a_relative_path", [](const QString&) { return Framed("simha.vss"); }, false},
        MessageCase{"an_empty_path", [](const QString&) { return Framed({}); }, false},
        MessageCase{"a_length_beyond_any_path",
                    [](const QString& d) { return QByteArray("\x7f\xff\xff\xff", 4) + In(d, "simha.vss"); }, false}),
    testsupport::RowName{});

}  // namespace
