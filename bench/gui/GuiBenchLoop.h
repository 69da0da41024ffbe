#pragma once
// What the GUI benchmarks share: waiting on the event loop for a condition,
// running the loop for a while, the GUI thread's CPU time, the GUI time of an
// action, and a 1 ms probe timer that keeps its worst lateness.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <ctime>
#include <functional>

namespace guibench {

// Runs the event loop until the condition holds (true) or ms have passed.
inline bool waitFor(const std::function<bool()>& condition, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!condition()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::usleep(500);
    }
    return true;
}

// Runs the event loop (sleeping while there is nothing to do) for ms.
inline void runLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// CPU time of the calling thread, in milliseconds.
inline double threadCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// GUI-thread time of an action and the events it leaves behind.
inline double guiMs(const std::function<void()>& action)
{
    QElapsedTimer t;
    t.start();
    action();
    QCoreApplication::processEvents();
    return t.nsecsElapsed() / 1e6;
}

// A 1 ms timer on the GUI thread that keeps its worst lateness while it lives.
struct Probe {
    QTimer timer;
    QElapsedTimer since;
    double worst = 0;
    Probe()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            worst = std::max(worst, since.nsecsElapsed() / 1e6 - 1.0);
            since.restart();
        });
        since.start();
        timer.start();
    }
};

} // namespace guibench
