// Under Xvfb: "Record Settings" and the record plan's "Time Set" after a
// period edit, grabbed by the probe into build/.../screenshots for a person
// to look at; a plan row ticked with the X pointer and removed.

#include "ChildProcess.h"
#include "ProbeRun.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>

using RecordingScreens = screenprobe::ScreenTest;

TEST_F(RecordingScreens, RecordSettingsAndTimeSet)
{
    const QStringList names = {"recording_settings.png", "recording_period_editor.png", "recording_time_set.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("recording_probe", {folder}), 0);
    screenprobe::expectPictures(folder, names, 1600);
    // The edited Monday shows its "Normal" green on the time set.
    QImage timeSet(folder + "/recording_time_set.png");
    bool green = false;
    for (int y = 0; y < 820 && !green; ++y)
        for (int xx = 0; xx < 1280 && !green; ++xx)
            green = timeSet.pixel(xx, y) == qRgb(0, 255, 0);
    EXPECT_TRUE(green);
}

namespace {

// The share of pixels around centre (a 13 x 13 square) that differ between
// two screenshots.
double changedAround(const QImage& a, const QImage& b, const QPoint& centre)
{
    int changed = 0;
    int all = 0;
    for (int y = centre.y() - 6; y <= centre.y() + 6; ++y) {
        for (int x = centre.x() - 6; x <= centre.x() + 6; ++x) {
            ++all;
            changed += a.pixel(x, y) != b.pixel(x, y);
        }
    }
    return double(changed) / all;
}

} // namespace

// The record plan window under a real X pointer: a click on row 5's check
// box ticks it, on the screen as in the model, and "Remove" then takes that
// row out (the rows are numbered again).
TEST_F(RecordingScreens, ARowTickedWithTheXPointerIsRemoved)
{
    const QString display = QString::fromStdString(x.display());
    auto click = [&](const QPoint& at) {
        return screenprobe::runOnDisplay(display, "xdotool",
                                         {"mousemove", QString::number(at.x()), QString::number(at.y()), "click",
                                          "1"});
    };
    auto shot = [&](const QString& name) {
        const QString path = screenprobe::screenshotFolder({name}) + "/" + name;
        screenprobe::runOnDisplay(display, "import", {"-window", "root", path});
        return QImage(path);
    };
    ChildProcess probe;
    ASSERT_TRUE(screenprobe::startProbe(probe, "recording_probe", x.display(), home.path(), {"boxes"},
                                        QProcess::SeparateChannels));
    QByteArray seen;
    QRegularExpressionMatch ready;
    ASSERT_TRUE(screenprobe::waitForLine(probe, seen, QRegularExpression("^ready (\\d+) (\\d+) (\\d+) (\\d+)$"),
                                         &ready))
        << seen.constData();
    const QPoint box(ready.captured(1).toInt(), ready.captured(2).toInt());
    const QPoint remove(ready.captured(3).toInt(), ready.captured(4).toInt());
    // The probe's state once it matches pattern; empty when it never did.
    auto stateMatching = [&](const QString& pattern) {
        QRegularExpressionMatch m;
        for (QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
            seen.clear();
            probe.write("state\n");
            if (screenprobe::waitForLine(probe, seen, QRegularExpression("^state .*$"), &m, 10000)
                && m.captured(0).contains(QRegularExpression(pattern)))
                return m.captured(0);
        }
        return QString();
    };
    ASSERT_FALSE(stateMatching("^state 36 fifth:Plan_Channel_5$").isEmpty()) << seen.constData();
    const QImage before = shot("recording_plan_box_before.png");
    ASSERT_FALSE(before.isNull());

    ASSERT_TRUE(click(box));
    EXPECT_FALSE(stateMatching("^state 36 ticked:Plan_Channel_5$").isEmpty()) << seen.constData();
    // The tick is drawn: the box looks different from before.
    QImage ticked;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        ticked = shot("recording_plan_box_ticked.png");
        if (!ticked.isNull() && changedAround(before, ticked, box) > 0.1)
            break;
    }
    EXPECT_GT(changedAround(before, ticked, box), 0.1) << "no tick on the screen";

    // The row goes, the rows below move up and are numbered again, and the
    // row now in its place shows an empty box.
    ASSERT_TRUE(click(remove));
    EXPECT_FALSE(stateMatching("^state 35 fifth:5$").isEmpty()) << seen.constData();
    QImage after;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired();) {
        after = shot("recording_plan_box_removed.png");
        if (!after.isNull() && changedAround(before, after, box) == 0.0)
            break;
    }
    EXPECT_EQ(changedAround(before, after, box), 0.0) << "the box still looks ticked";
    screenprobe::quitProbe(probe);
}
