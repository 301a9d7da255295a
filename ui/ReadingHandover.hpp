#pragma once
// A saved reading handed from a second copy of the program to the copy that
// already runs, through a local socket beside the second-copy lock. The
// guard itself stays as it is: it only tells whether another copy runs.

#include <QLocalServer>
#include <QObject>
#include <QString>

#include "app/Platform.hpp"

namespace ui {

class DesktopApp;

class ReadingHandover : public QObject {
    Q_OBJECT
public:
    // The socket lives at the lock's path with ".socket" added.
    explicit ReadingHandover(const QString& lockPath);

    // In the running copy: takes files from later copies, which arrive as
    // FileReceived. False when the socket cannot be opened.
    bool Listen();
    // In a second copy: hands a file's absolute path to the running copy.
    // True once the running copy has taken it.
    bool HandOver(const QString& file, int timeoutMs = 5000) const;

    QString SocketPath() const { return socketPath_; }

signals:
    void FileReceived(const QString& file);

private:
    void TakeConnection();

    QString socketPath_;
    QLocalServer server_;
};

// The start of the desktop program with the file named on its command line
// (empty for none). A second copy given a file hands it to the running copy
// and ends; without a file, or when the running copy does not answer, the
// start-up sequence refuses the second copy as always. The first copy
// opens the file, and afterwards every file handed to it, bringing its
// window to the front. False when the program ends at once.
bool StartDesktop(DesktopApp& app, app::InstanceGuard& guard, ReadingHandover& handover, const QString& file);

}  // namespace ui
