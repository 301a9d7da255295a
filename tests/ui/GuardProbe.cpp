// A second process for the second-copy guard's tests: "hold LOCK" takes the
// guard and waits to be killed; "check LOCK" says whether another copy runs.
#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstring>

#include "ui/QtPlatform.hpp"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (argc != 3) return 2;
    ui::QtInstanceGuard guard(QString::fromLocal8Bit(argv[2]));
    const bool running = guard.AnotherInstanceRunning();
    if (std::strcmp(argv[1], "check") == 0) {
        std::puts(running ? "running" : "free");
        return 0;
    }
    if (running) return 1;
    std::puts("held");
    std::fflush(stdout);
    for (;;) QThread::sleep(1);
}
