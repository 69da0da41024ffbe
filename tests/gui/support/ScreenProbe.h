#pragma once
// Helpers of the small programs that show a page under a test's private X
// server and grab the screen: a bounded wait that keeps the event loop
// turning, a grab once the windows have painted, and a failure line.

#include "../../support/Deadline.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QThread>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace screenprobe {

inline bool waitFor(const std::function<bool()>& pred, int timeoutMs)
{
    timeoutMs = generousDeadline(timeoutMs);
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

// Handles the events that are waiting, also those that handling them posts
// (a layout's paint requests, a deferred delete).
inline void drainEvents()
{
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

// Brings the program and the X server level: the waiting events handled,
// every request sent and carried out by the server, and what that brought
// back (exposures, paints) handled and carried out in turn.
inline void syncWithScreen()
{
    drainEvents();
    QGuiApplication::sync();
    drainEvents();
    QGuiApplication::sync();
}

// Waits until every visible top-level window is exposed, then brings the
// program and the X server level (laid out, painted, on the screen); true
// when all were exposed within timeoutMs.
inline bool waitForWindows(int timeoutMs = 20000)
{
    const bool exposed = waitFor([] {
        syncWithScreen();
        for (QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && !window->isExposed())
                return false;
        return true;
    }, timeoutMs);
    syncWithScreen();
    return exposed;
}

// What a grab waits for: a still screen, or one that shows playing video
// and so never stands still.
enum class Screen { Still, Playing };

// Grabs the whole screen once the shown windows have painted: each visible
// top-level window is exposed and the program and the X server are level
// (syncWithScreen). A still screen is grabbed until two grabs in a row give
// the same picture, so a page that was still laying itself out is not
// caught half done (at timeoutMs it is taken as it is). What a probe shows
// must be there before it grabs: wait for that state first.
inline QImage grabScreen(Screen screen = Screen::Still, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    waitForWindows(timeoutMs);
    QScreen* primary = QGuiApplication::primaryScreen();
    QImage last = primary->grabWindow(0).toImage();
    while (screen == Screen::Still && t.elapsed() < timeoutMs) {
        syncWithScreen();
        QImage next = primary->grabWindow(0).toImage();
        if (next == last)
            break;
        last = std::move(next);
    }
    return last;
}

// Grabs the whole screen (as grabScreen) into the file; true when it was
// written.
inline bool grab(const QString& path, Screen screen = Screen::Still)
{
    const QImage shot = grabScreen(screen);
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
