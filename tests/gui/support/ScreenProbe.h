#pragma once
// Helpers of the small programs that show a page under a test's private X
// server and grab the screen: a bounded wait that keeps the event loop
// turning, a grab after the window had time to paint, and a failure line.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QThread>

#include <cstdio>
#include <functional>

namespace screenprobe {

inline bool waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    return true;
}

// Lets the windows paint for settleMs, then grabs the whole screen.
inline QImage grabScreen(int settleMs = 700)
{
    waitFor([] { return false; }, settleMs);
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// Grabs the whole screen into the file; true when it was written.
inline bool grab(const QString& path, int settleMs = 700)
{
    const QImage shot = grabScreen(settleMs);
    return !shot.isNull() && shot.save(path);
}

inline int fail(const char* program, const char* why)
{
    std::fprintf(stderr, "%s: %s\n", program, why);
    return 1;
}

// The same under the program's own name.
inline int fail(const char* why)
{
    return fail(QCoreApplication::applicationName().toLocal8Bit().constData(), why);
}

} // namespace screenprobe
