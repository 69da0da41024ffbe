// A frameless dialog dragged by an empty spot, and a frameless window dragged
// by its title bar, with real input (XTest through xdotool) on a private X
// server follow the cursor, both on a bare server (they move themselves) and
// under openbox (the window manager moves them).
#include "ChildProcess.h"
#include "Deadline.h"
#include "ProbeRun.h"
#include "ShellSkin.h"
#include "Xvfb.h"

#include <QDeadlineTimer>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Runs a tool on the display to its end; true when it ended with 0.
bool run(const std::string& display, const QString& tool, const QStringList& args, QByteArray* out = nullptr)
{
    return screenprobe::runOnDisplay(QString::fromStdString(display), tool, args, out, 10000);
}

enum class Target { DialogEmptySpot, TitleBar };

void dragOnce(bool withWindowManager, Target target)
{
    SCOPED_TRACE(withWindowManager ? "under openbox" : "bare X server");
    SCOPED_TRACE(target == Target::TitleBar ? "title bar" : "dialog");
    ostrel::test::Xvfb xvfb("1280x1024x24");
    ASSERT_FALSE(xvfb.display().empty());
    const std::string display = xvfb.display();

    ChildProcess openbox;
    if (withWindowManager)
        ASSERT_TRUE(screenprobe::startWindowManager(QString::fromStdString(display), openbox)) << "openbox did not start";

    ChildProcess probe;
    ASSERT_TRUE(screenprobe::startProbe(probe, "shell_drag_probe", display, QString(),
                                        target == Target::TitleBar ? QStringList{"title"} : QStringList(),
                                        QProcess::SeparateChannels));
    QByteArray seen;
    QRegularExpressionMatch ready;
    ASSERT_TRUE(screenprobe::waitForLine(probe, seen, QRegularExpression("^ready (-?\\d+) (-?\\d+)$"), &ready, 60000))
        << seen.constData();
    // Where the dialog's top-left corner lies on the screen.
    const QString screen = QString::fromStdString(display);
    QPoint corner;
    ASSERT_TRUE(screenprobe::windowCorner(screen, "DragProbe", &corner));
    const int x0 = corner.x();
    const int y0 = corner.y();

    // Press on an empty spot of the dialog (left of its button) or on the
    // title bar's text, drag by (120, 80) in steps.
    const QPoint from = target == Target::TitleBar ? QPoint(x0 + 60, y0 + 15) : QPoint(x0 + 40, y0 + 120);
    auto xdo = [&display](const QStringList& args) { return run(display, "xdotool", args); };
    ASSERT_TRUE(xdo(QStringList{"mousemove", QString::number(from.x()), QString::number(from.y())}));
    ASSERT_TRUE(xdo(QStringList{"mousedown", "1"}));
    // The press is handled (a window manager asked to move the window from
    // where the pointer is) before the pointer moves.
    if (target == Target::DialogEmptySpot) {
        ASSERT_TRUE(screenprobe::waitForLine(probe, seen, QRegularExpression("^drag (wm|self)$"), nullptr, 60000))
            << seen.constData();
        EXPECT_TRUE(seen.contains(withWindowManager ? "drag wm" : "drag self")) << seen.constData();
    } else {
        ASSERT_TRUE(screenprobe::waitForLine(probe, seen, QRegularExpression("^press$"), nullptr, 60000))
            << seen.constData();
    }
    const auto moveTo = [&](int x, int y) { return xdo(QStringList{"mousemove", QString::number(x), QString::number(y)}); };
    for (int step = 1; step <= 8; ++step)
        ASSERT_TRUE(moveTo(from.x() + 15 * step, from.y() + 10 * step));
    // A window manager follows the pointer once it has taken it over: the
    // pointer goes to and fro at the end until the window stands at its
    // place, and is let go only then.
    const QPoint end = from + QPoint(120, 80);
    for (QDeadlineTimer moving(generousDeadline(10000)); !moving.hasExpired();) {
        ASSERT_TRUE(screenprobe::windowCorner(screen, "DragProbe", &corner));
        if (corner == QPoint(x0 + 120, y0 + 80))
            break;
        ASSERT_TRUE(moveTo(end.x() + 1, end.y()));
        ASSERT_TRUE(moveTo(end.x(), end.y()));
    }
    ASSERT_TRUE(xdo(QStringList{"mouseup", "1"}));

    QDeadlineTimer deadline(10000);
    int x1 = x0, y1 = y0;
    while (!deadline.hasExpired()) {
        ASSERT_TRUE(screenprobe::windowCorner(screen, "DragProbe", &corner));
        x1 = corner.x();
        y1 = corner.y();
        if (x1 == x0 + 120 && y1 == y0 + 80)
            break;
        QThread::msleep(100);
    }
    EXPECT_EQ(x1, x0 + 120) << seen.constData();
    EXPECT_EQ(y1, y0 + 80) << seen.constData();

    screenprobe::quitProbe(probe);
    if (withWindowManager) {
        openbox.terminate();
        if (!openbox.waitForFinished(5000)) {
            openbox.kill();
            openbox.waitForFinished(2000);
        }
    }
}

}  // namespace

TEST(FramelessDragTest, FollowsTheCursorOnABareServerAndUnderAWindowManager)
{
    SkinnedHome home;
    for (const char* tool : {"Xvfb", "xdotool", "openbox", "xprop"})
        ASSERT_FALSE(QStandardPaths::findExecutable(tool).isEmpty()) << tool << " (scripts/setup.sh)";
    for (Target target : {Target::DialogEmptySpot, Target::TitleBar}) {
        dragOnce(false, target);
        dragOnce(true, target);
    }
}
