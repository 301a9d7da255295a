#include "ui/ReadingHandover.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>
#include <memory>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/SavedReading.hpp"
#include "ui/DesktopApp.hpp"
#include "ui/QtPlatform.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

constexpr char Taken[] = "ok\n";
constexpr qint64 TakenSize = sizeof Taken - 1;
constexpr qint64 LengthSize = 4;
// Far beyond any path the system opens (PATH_MAX is 4096).
constexpr quint32 LongestPath = 64 * 1024;
// Between two tries of a second copy, and between two looks at the socket
// file in the running copy.
constexpr int RetryPauseMs = 100;
constexpr int WatchIntervalMs = 1000;

// The process at the other end runs as this process's user. The socket
// file's mode keeps other users out, but not root, and not a socket put
// in its place in a folder others can write.
bool SameUser(qintptr descriptor) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           size == sizeof peer && peer.uid == ::geteuid();
}

QByteArray Request(const QByteArray& path) {
    QByteArray request(LengthSize, '\0');
    qToBigEndian(static_cast<quint32>(path.size()), request.data());
    return request + path;
}

// A file that arrives while a dialog waits for the user, or before the
// start-up is done, opens once the dialog is answered: its window may be the
// one the reading replaces.
void OpenWhenFree(DesktopApp& app, const QString& file, const std::shared_ptr<bool>& started) {
    if (!*started || QApplication::activeModalWidget()) {
        QTimer::singleShot(250, &app, [&app, file, started] { OpenWhenFree(app, file, started); });
        return;
    }
    app.OpenReadingFile(S(file));
    app.BringToFront();
}

enum class Attempt {
    Taken,
    NotSendable,
    Closed,  // no socket, or closed unanswered: the running copy may take it later
    Silent,  // no answer in time, or not a copy of this user
};

}  // namespace

void HandoverServer::incomingConnection(quintptr descriptor) {
    if (OpenConnections >= ReadingHandover::MostConnections || !SameUser(static_cast<qintptr>(descriptor))) {
        ::close(static_cast<int>(descriptor));
        return;
    }
    QLocalServer::incomingConnection(descriptor);
}

ReadingHandover::ReadingHandover(const QString& lockPath)
    : socketPath_(lockPath.isEmpty() ? QString() : lockPath + QStringLiteral(".socket")) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &ReadingHandover::TakeConnection);
    watch_.setInterval(WatchIntervalMs);
    connect(&watch_, &QTimer::timeout, this, &ReadingHandover::KeepListening);
}

bool ReadingHandover::Sendable(const QByteArray& path) {
    return path.startsWith('/') && path.size() <= qsizetype{LongestPath} && !path.contains('\0') &&
           !path.contains('\r') && !path.contains('\n');
}

bool ReadingHandover::Listen() {
    if (socketPath_.isEmpty()) return false;
    watch_.start();
    // Only the copy that holds the lock listens, so a socket file already
    // there was left by a copy that ended without removing it.
    server_.close();
    QLocalServer::removeServer(socketPath_);
    if (!server_.listen(socketPath_)) return false;
    struct stat st {};
    if (::lstat(QFile::encodeName(socketPath_).constData(), &st) == 0) {
        socketDevice_ = st.st_dev;
        socketInode_ = st.st_ino;
    }
    return true;
}

void ReadingHandover::KeepListening() {
    // QLocalServer closes and removes its socket when it cannot take a
    // connection (no descriptor left), and says nothing; a cleaner may remove
    // the file too. Either way the file is no longer the one made here.
    struct stat st {};
    const bool ours = ::lstat(QFile::encodeName(socketPath_).constData(), &st) == 0 && S_ISSOCK(st.st_mode) &&
                      st.st_dev == socketDevice_ && st.st_ino == socketInode_;
    if (!ours || !server_.isListening()) Listen();
}

void ReadingHandover::TakeConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        ++server_.OpenConnections;
        // The server as context: it outlives its sockets, which are its children.
        connect(socket, &QObject::destroyed, &server_, [server = &server_] { --server->OpenConnections; });
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        QTimer::singleShot(ConnectionTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (socket->bytesAvailable() < LengthSize) return;
            char head[LengthSize];
            socket->peek(head, LengthSize);
            const quint32 length = qFromBigEndian<quint32>(head);
            if (length == 0 || length > LongestPath) {
                socket->abort();
                return;
            }
            if (socket->bytesAvailable() < LengthSize + qint64{length}) return;
            socket->skip(LengthSize);
            const QByteArray path = socket->read(length);
            if (!Sendable(path)) {
                socket->abort();
                return;
            }
            socket->write(Taken, TakenSize);
            socket->flush();
            socket->disconnectFromServer();
            emit FileReceived(QFile::decodeName(path));
        });
    }
}

namespace {

Attempt TryHandOver(const QString& socketPath, const QByteArray& path, int timeoutMs) {
    if (!ReadingHandover::Sendable(path)) return Attempt::NotSendable;
    if (socketPath.isEmpty()) return Attempt::Silent;
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs)) return Attempt::Closed;
    if (!SameUser(socket.socketDescriptor())) return Attempt::Silent;
    socket.write(Request(path));
    while (socket.bytesAvailable() < TakenSize) {
        if (!socket.waitForReadyRead(timeoutMs))
            return socket.state() == QLocalSocket::ConnectedState ? Attempt::Silent : Attempt::Closed;
    }
    return socket.read(TakenSize) == Taken ? Attempt::Taken : Attempt::Silent;
}

ReadingHandover::Result Outcome(Attempt attempt) {
    switch (attempt) {
        case Attempt::Taken: return ReadingHandover::Result::Taken;
        case Attempt::NotSendable: return ReadingHandover::Result::NotSendable;
        case Attempt::Closed:
        case Attempt::Silent: break;
    }
    return ReadingHandover::Result::NoAnswer;
}

}  // namespace

ReadingHandover::Result ReadingHandover::HandOver(const QString& file, int timeoutMs) const {
    return Outcome(TryHandOver(socketPath_, QFile::encodeName(QFileInfo(file).absoluteFilePath()), timeoutMs));
}

ReadingHandover::Result ReadingHandover::HandOverWhileHeld(const QString& file, QtInstanceGuard& guard) const {
    const QByteArray path = QFile::encodeName(QFileInfo(file).absoluteFilePath());
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const Attempt attempt = TryHandOver(socketPath_, path, WaitForSocketMs);
        // An answer that does not come, or comes from another user, does not
        // come by asking again; a file sent twice would open twice.
        if (attempt != Attempt::Closed || waited.elapsed() >= WaitForSocketMs) return Outcome(attempt);
        QThread::msleep(RetryPauseMs);
        if (!guard.AnotherInstanceRunning()) return Result::NoAnswer;
    }
}

bool StartDesktop(DesktopApp& app, QtInstanceGuard& guard, ReadingHandover& handover, const QString& file) {
    // Taken here when free, so that the socket is there before the start-up
    // asks anything: a second copy started with it finds it.
    const bool running = guard.AnotherInstanceRunning();
    if (!file.isEmpty() && !guard.Holds()) {
        const ReadingHandover::Result result =
            running ? handover.HandOverWhileHeld(file, guard) : handover.HandOver(file);
        if (result == ReadingHandover::Result::Taken) return false;
        if (result == ReadingHandover::Result::NotSendable && running) {
            app.Prompt().ShowMessage(app::CheckTheFileMessage, app::MessageIcon::Error);
            return false;
        }
    }
    const auto started = std::make_shared<bool>(false);
    QObject::connect(&handover, &ReadingHandover::FileReceived, &app,
                     [&app, started](const QString& received) { OpenWhenFree(app, received, started); });
    // Without the lock there is no socket: it would be another copy's.
    if (guard.Holds()) handover.Listen();
    if (!app.Start()) return false;
    *started = true;
    if (!file.isEmpty()) app.OpenReadingFile(S(QFileInfo(file).absoluteFilePath()));
    return true;
}

}  // namespace ui
