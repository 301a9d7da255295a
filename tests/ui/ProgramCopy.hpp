#pragma once
// A copy of the desktop program in a process of its own
// (tests/ui/HandoverProbe.cpp), read line by line: for the tests of the
// second-copy lock and of the hand-over socket between copies.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QStringList>
#include <optional>

#include <grp.h>
#include <sys/types.h>
#include <unistd.h>

namespace uitest {

struct CopySetup {
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    // Runs the copy as this user (the tests must run as root for it).
    std::optional<uid_t> User;
    // The program to run, when not the probe where it was built (a build
    // folder another user cannot reach, such as one under a 0700 folder).
    QString Program = QStringLiteral(HANDOVER_PROBE);
};

class Copy {
public:
    Copy(const QString& lock, const QStringList& file, const CopySetup& setup = {}) {
        process_.setProcessEnvironment(setup.Environment);
        if (const std::optional<uid_t> user = setup.User) {
            process_.setChildProcessModifier([id = *user] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(id) != 0 || ::setuid(id) != 0) ::_exit(126);
            });
        }
        process_.start(setup.Program, QStringList{lock} + file);
        EXPECT_TRUE(process_.waitForStarted(10000));
    }
    ~Copy() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    Copy(const Copy&) = delete;
    Copy& operator=(const Copy&) = delete;

    // The lines printed until `last` is among them (or ten seconds passed).
    QStringList ReadUntil(const QString& last) {
        QStringList lines;
        while (!lines.contains(last)) {
            if (!process_.canReadLine() && !process_.waitForReadyRead(10000)) break;
            while (process_.canReadLine()) lines << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return lines;
    }
    // The lines printed within the next `ms` milliseconds.
    QStringList ReadFor(int ms) {
        QStringList lines;
        QElapsedTimer clock;
        clock.start();
        for (qint64 left = ms; left > 0; left = ms - clock.elapsed()) {
            process_.waitForReadyRead(static_cast<int>(left));
            while (process_.canReadLine()) lines << QString::fromUtf8(process_.readLine()).trimmed();
        }
        return lines;
    }
    bool Ended() { return process_.waitForFinished(10000) && process_.exitCode() == 0; }
    qint64 Pid() const { return process_.processId(); }

private:
    QProcess process_;
};

}  // namespace uitest
