#include "ui/ReadingHandover.hpp"

#include <QApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QTimer>

#include "ui/DesktopApp.hpp"
#include "ui/Text.hpp"

namespace ui {
namespace {

// One line each way: the file's path, then "ok" from the running copy.
constexpr char Taken[] = "ok\n";
constexpr qint64 LongestPath = 64 * 1024;

// A file that arrives while a dialog waits for the user opens once the
// dialog is answered: its window may be the one the reading replaces.
void OpenWhenFree(DesktopApp& app, const QString& file) {
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(250, &app, [&app, file] { OpenWhenFree(app, file); });
        return;
    }
    app.OpenReadingFile(S(file));
    app.BringToFront();
}

}  // namespace

ReadingHandover::ReadingHandover(const QString& lockPath) : socketPath_(lockPath + QStringLiteral(".socket")) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server_, &QLocalServer::newConnection, this, &ReadingHandover::TakeConnection);
}

bool ReadingHandover::Listen() {
    // Only the copy that holds the lock listens, so a socket file already
    // there was left by a copy that ended without removing it.
    QLocalServer::removeServer(socketPath_);
    return server_.listen(socketPath_);
}

void ReadingHandover::TakeConnection() {
    while (QLocalSocket* socket = server_.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > LongestPath) socket->abort();
                return;
            }
            const QString file = QString::fromUtf8(socket->readLine()).chopped(1);
            socket->write(Taken);
            socket->flush();
            socket->disconnectFromServer();
            if (!file.isEmpty()) emit FileReceived(file);
        });
    }
}

bool ReadingHandover::HandOver(const QString& file, int timeoutMs) const {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(timeoutMs)) return false;
    socket.write(QFileInfo(file).absoluteFilePath().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs)) return false;
    while (!socket.canReadLine())
        if (!socket.waitForReadyRead(timeoutMs)) return false;
    return socket.readLine() == Taken;
}

bool StartDesktop(DesktopApp& app, app::InstanceGuard& guard, ReadingHandover& handover, const QString& file) {
    if (!file.isEmpty() && guard.AnotherInstanceRunning() && handover.HandOver(file)) return false;
    if (!app.Start()) return false;
    // Without the socket the program runs as before; later copies are refused.
    handover.Listen();
    QObject::connect(&handover, &ReadingHandover::FileReceived, &app,
                     [&app](const QString& received) { OpenWhenFree(app, received); });
    if (!file.isEmpty()) app.OpenReadingFile(S(QFileInfo(file).absoluteFilePath()));
    return true;
}

}  // namespace ui
