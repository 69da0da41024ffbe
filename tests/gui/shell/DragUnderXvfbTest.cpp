// A frameless dialog dragged by an empty spot, and a frameless window dragged
// by its title bar, with real input (XTest through xdotool) on a private X
// server follow the cursor, both on a bare server (they move themselves) and
// under openbox (the window manager moves them). A click on the same spot
// moves nothing: the window stays where it was while the pointer goes on
// without a button.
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

// The probe window on a private X server, with or without openbox.
class DragScene {
public:
    DragScene(bool withWindowManager, Target target)
        : m_xvfb("1280x1024x24"), m_display(m_xvfb.display()), m_screen(QString::fromStdString(m_display)),
          m_withWindowManager(withWindowManager), m_target(target)
    {
    }
    ~DragScene() { screenprobe::quitProbe(m_probe); }

    // Starts the probe and finds its window; false (with a reason) when
    // anything failed.
    ::testing::AssertionResult start()
    {
        if (m_display.empty())
            return ::testing::AssertionFailure() << "no Xvfb";
        if (m_withWindowManager && !screenprobe::startWindowManager(m_screen, m_openbox))
            return ::testing::AssertionFailure() << "openbox did not start";
        if (!screenprobe::startProbe(m_probe, "shell_drag_probe", m_display, QString(),
                                     m_target == Target::TitleBar ? QStringList{"title"} : QStringList(),
                                     QProcess::SeparateChannels))
            return ::testing::AssertionFailure() << "no probe";
        if (!waitFor("^ready (-?\\d+) (-?\\d+)$"))
            return ::testing::AssertionFailure() << "the probe is not ready: " << m_seen.constData();
        QByteArray id;
        if (!run(m_display, "xdotool", {"search", "--name", "DragProbe"}, &id) || id.trimmed().isEmpty())
            return ::testing::AssertionFailure() << "no probe window";
        m_window = QString::fromLatin1(id.trimmed().split('\n').first());
        if (!screenprobe::windowCorner(m_screen, "DragProbe", &m_start))
            return ::testing::AssertionFailure() << "no corner";
        return ::testing::AssertionSuccess();
    }

    // Where a press drags: the title bar's text, or an empty spot of the
    // dialog (left of its button).
    QPoint grip() const
    {
        return m_target == Target::TitleBar ? m_start + QPoint(60, 15) : m_start + QPoint(40, 120);
    }
    QPoint startCorner() const { return m_start; }
    QPoint corner() const
    {
        QPoint now;
        return screenprobe::windowCorner(m_screen, "DragProbe", &now) ? now : QPoint(-99999, -99999);
    }
    bool xdo(const QStringList& args) const { return run(m_display, "xdotool", args); }
    bool moveTo(const QPoint& p) const { return xdo({"mousemove", QString::number(p.x()), QString::number(p.y())}); }
    bool waitFor(const char* pattern)
    {
        return screenprobe::waitForLine(m_probe, m_seen, QRegularExpression(pattern), nullptr, 60000);
    }
    // Returns once everything the pointer did before has been handled: by
    // the window manager (it has answered an activation asked after it),
    // and by the probe (it has handled a key pressed after it).
    bool settle()
    {
        if (m_withWindowManager && !xdo({"windowactivate", "--sync", m_window}))
            return false;
        m_seen.clear();
        return xdo({"windowfocus", "--sync", m_window, "key", "a"}) && waitFor("^key$");
    }
    const QByteArray& seen() const { return m_seen; }

private:
    ostrel::test::Xvfb m_xvfb;
    std::string m_display;
    QString m_screen;
    bool m_withWindowManager;
    Target m_target;
    ChildProcess m_openbox;
    ChildProcess m_probe;
    QByteArray m_seen;
    QString m_window;
    QPoint m_start;
};

void dragOnce(bool withWindowManager, Target target)
{
    SCOPED_TRACE(withWindowManager ? "under openbox" : "bare X server");
    SCOPED_TRACE(target == Target::TitleBar ? "title bar" : "dialog");
    DragScene scene(withWindowManager, target);
    ASSERT_TRUE(scene.start());
    const QPoint x0 = scene.startCorner();

    // Press on the grip and drag by (120, 80) in steps; the press is handled
    // before the pointer moves.
    const QPoint from = scene.grip();
    ASSERT_TRUE(scene.moveTo(from));
    ASSERT_TRUE(scene.xdo({"mousedown", "1"}));
    ASSERT_TRUE(scene.waitFor("^press$")) << scene.seen().constData();
    for (int step = 1; step <= 8; ++step)
        ASSERT_TRUE(scene.moveTo(from + QPoint(15 * step, 10 * step)));
    // A window manager follows the pointer once it has taken it over: the
    // pointer goes to and fro at the end until the window stands at its
    // place, and is let go only then.
    const QPoint end = from + QPoint(120, 80);
    for (QDeadlineTimer moving(generousDeadline(10000)); !moving.hasExpired();) {
        if (scene.corner() == x0 + QPoint(120, 80))
            break;
        ASSERT_TRUE(scene.moveTo(end + QPoint(1, 0)));
        ASSERT_TRUE(scene.moveTo(end));
    }
    ASSERT_TRUE(scene.xdo({"mouseup", "1"}));

    QPoint corner = scene.corner();
    for (QDeadlineTimer deadline(10000); !deadline.hasExpired() && corner != x0 + QPoint(120, 80);
         QThread::msleep(100))
        corner = scene.corner();
    EXPECT_EQ(corner, x0 + QPoint(120, 80)) << scene.seen().constData();
}

void clickOnce(bool withWindowManager, Target target)
{
    SCOPED_TRACE(withWindowManager ? "click under openbox" : "click on a bare X server");
    SCOPED_TRACE(target == Target::TitleBar ? "title bar" : "dialog");
    DragScene scene(withWindowManager, target);
    ASSERT_TRUE(scene.start());
    const QPoint x0 = scene.startCorner();

    // A click as a person makes it (press and release at once), then the
    // pointer goes on with no button held: the window stays.
    const QPoint from = scene.grip();
    ASSERT_TRUE(scene.xdo({"mousemove", "--sync", QString::number(from.x()), QString::number(from.y()), "click", "1"}));
    ASSERT_TRUE(scene.waitFor("^release$")) << scene.seen().constData();
    for (int step = 1; step <= 8; ++step)
        ASSERT_TRUE(scene.moveTo(from + QPoint(25 * step, 20 * step)));
    ASSERT_TRUE(scene.settle()) << scene.seen().constData();
    EXPECT_EQ(scene.corner(), x0) << "the window followed the pointer after a click";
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

TEST(FramelessDragTest, AClickMovesNothingOnABareServerOrUnderAWindowManager)
{
    SkinnedHome home;
    for (Target target : {Target::DialogEmptySpot, Target::TitleBar}) {
        clickOnce(false, target);
        clickOnce(true, target);
    }
}
