#pragma once
// A saved reading handed from a second copy of the program to the copy that
// holds the second-copy lock, through a local socket beside the lock.
//
// A request is the file's absolute path as bytes, its length first in four
// bytes, high byte first; the running copy answers "ok\n" once it has taken
// the file, and otherwise closes the connection unanswered. A path holds no
// NUL, carriage return or line feed. Each end makes sure that the other is
// a process of the same user before it trusts it.

#include <sys/types.h>
#include <QLocalServer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace ui {

class DesktopApp;
class QtInstanceGuard;

// The listening end: takes connections of this user only, and at most a few
// at once; the others are closed as they come.
class HandoverServer : public QLocalServer {
    Q_OBJECT
public:
    using QLocalServer::QLocalServer;
    // Connections open now (taken, not yet deleted).
    int OpenConnections = 0;

protected:
    void incomingConnection(quintptr descriptor) override;
};

class ReadingHandover : public QObject {
    Q_OBJECT
public:
    // The socket lives at the lock's path with ".socket" added; without a
    // lock path there is no socket.
    explicit ReadingHandover(const QString& lockPath);

    enum class Result {
        Taken,        // the running copy has the file
        NotSendable,  // a name no request can carry
        NoAnswer,     // no copy of this user took it
    };

    // A second copy at most this long waits for the running copy's socket
    // while the lock stays held.
    static constexpr int WaitForSocketMs = 5000;
    // A connection that has not sent a whole request by then is closed.
    static constexpr int ConnectionTimeoutMs = 3000;
    // Connections the running copy keeps open at once.
    static constexpr int MostConnections = 8;

    // In the copy that holds the lock: takes files from later copies, which
    // arrive as FileReceived, and keeps doing so: a socket that was closed
    // (the system out of descriptors) or taken away is made again. False
    // when the socket cannot be made now; it is tried again later.
    bool Listen();
    // In a second copy: hands a file's absolute path to the running copy,
    // one try, waiting at most timeoutMs for each step.
    Result HandOver(const QString& file, int timeoutMs = 5000) const;
    // The same, tried again for WaitForSocketMs while the guard reports
    // another copy: that copy may not be listening yet. A guard that takes
    // the lock in the meantime (its holder ended) ends the waiting.
    Result HandOverWhileHeld(const QString& file, QtInstanceGuard& guard) const;

    // Whether a request can carry the path.
    static bool Sendable(const QByteArray& path);

    QString SocketPath() const { return socketPath_; }

signals:
    void FileReceived(const QString& file);

private:
    void TakeConnection();
    void KeepListening();

    QString socketPath_;
    HandoverServer server_;
    QTimer watch_;
    // The socket file this copy made: device and inode.
    dev_t socketDevice_ = 0;
    ino_t socketInode_ = 0;
};

// The start of the desktop program with the file named on its command line
// (empty for none). The copy that takes the lock listens at once, before its
// start-up questions. A second copy given a file hands it to the running copy
// and ends; without a file, or when the running copy does not answer, the
// start-up sequence refuses the second copy as always. A copy that cannot
// use the lock at all starts, without a socket, after handing its file to a
// running copy of the user if one answers. The first copy opens the file,
// and afterwards every file handed to it, bringing its window to the front.
// False when the program ends at once.
bool StartDesktop(DesktopApp& app, QtInstanceGuard& guard, ReadingHandover& handover, const QString& file);

}  // namespace ui
