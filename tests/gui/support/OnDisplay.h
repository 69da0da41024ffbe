#pragma once
// What the tests on a private X display share: the build's screenshot folder
// (build/.../screenshots) and running a tool (xdotool, xprop, import) on the
// display.

#include "ChildProcess.h"
#include "Deadline.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QThread>

namespace screenprobe {

// The screenshot folder, made when missing; the named pictures of an earlier
// run are removed first.
inline QString screenshotFolder(const QStringList& pictures = {})
{
    const QString folder = QDir::cleanPath(QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots"));
    QDir().mkpath(folder);
    for (const QString& name : pictures)
        QFile::remove(folder + QLatin1Char('/') + name);
    return folder;
}

// Runs the tool on the X display to its end (killed after timeoutMs); true
// when it ended with 0. Its standard output goes to out when given.
inline bool runOnDisplay(const QString& display, const QString& tool, const QStringList& args,
                         QByteArray* out = nullptr, int timeoutMs = 20000)
{
    ChildProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(tool, args);
    const bool ended = p.waitForFinished(timeoutMs);
    if (!ended) {
        p.kill();
        p.waitForFinished(5000);
    }
    if (out)
        *out = p.readAllStandardOutput();
    return ended && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The top-left corner on the screen of the window named name (xdotool) into
// corner; false when no such window was found.
inline bool windowCorner(const QString& display, const QString& name, QPoint* corner)
{
    QByteArray shape;
    if (!runOnDisplay(display, QStringLiteral("xdotool"),
                      {QStringLiteral("search"), QStringLiteral("--name"), name, QStringLiteral("getwindowgeometry"),
                       QStringLiteral("--shell")},
                      &shape, 10000))
        return false;
    const QString text = QString::fromLatin1(shape);
    const QRegularExpressionMatch x = QRegularExpression(QStringLiteral("X=(-?\\d+)")).match(text);
    const QRegularExpressionMatch y = QRegularExpression(QStringLiteral("Y=(-?\\d+)")).match(text);
    if (!x.hasMatch() || !y.hasMatch())
        return false;
    *corner = QPoint(x.captured(1).toInt(), y.captured(1).toInt());
    return true;
}

// Starts openbox on the display in wm and waits until it has started: it
// has taken the windows already shown and reads new ones as they come (its
// start-up command marks the root window with a mark of this start). false
// when it did not start in time. An openbox that ended before leaves its
// announcement (_NET_SUPPORTING_WM_CHECK) on the root window, and a new one
// announces itself before it takes windows: a window mapped then can stay
// unmapped for good. A display that has a window manager already
// (ProgramUnderXvfb starts one) takes no second one: it would never start.
// The caller's QProcess ends it when it goes.
inline bool startWindowManager(const QString& display, QProcess& wm, int timeoutMs = 10000)
{
    static int starts = 0;
    const QString mark = QStringLiteral("%1-%2").arg(QCoreApplication::applicationPid()).arg(++starts);
    const QString property = QStringLiteral("OSTREL_TEST_WM_STARTED");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    wm.setProcessEnvironment(env);
    wm.start(QStringLiteral("openbox"),
             {QStringLiteral("--sm-disable"), QStringLiteral("--startup"),
              QStringLiteral("xprop -root -f %1 8s -set %1 %2").arg(property, mark)});
    if (!wm.waitForStarted(generousDeadline(5000)))
        return false;
    QByteArray out;
    for (QDeadlineTimer deadline(generousDeadline(timeoutMs)); !deadline.hasExpired(); QThread::msleep(100)) {
        if (runOnDisplay(display, QStringLiteral("xprop"), {QStringLiteral("-root"), property}, &out)
            && out.contains("\"" + mark.toLatin1() + "\""))
            return true;
    }
    return false;
}

} // namespace screenprobe
