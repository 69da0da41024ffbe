// Notices and boxes reach the person on a desktop with a window manager and
// the main window maximised (as the program keeps it from the last run): a
// reboot asked from the live page's device tree asks its question in a box
// over the window and ends with the fading notice "The device is restarting.";
// Apply on the alarm settings ends with its notice. The whole program under
// Xvfb and openbox with a simulated recorder; the screens are kept as
// "tips_*.png".
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QRect>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// Places in the maximised main window on the 1600 x 1200 screen.
const QPoint kMonitorButton(97, 246);    // home page, "Monitor"
const QPoint kAlarmConfigButton(217, 613); // home page, "Alarm Config"
const int kApplyRow = 1125;                 // alarm settings, the row of "Apply"
const QPoint kDeviceRow(1480, 133);      // live page's device tree, the recorder

// The question box is light: most of its window is its light grey fill.
// The middle of the widest run of button face in the row (the alarm
// settings' "Apply" stands under the sound files' column, whose width
// follows the paths); a null point when there is none.
QPoint buttonInRow(const QImage& shot, int y)
{
    const QColor page = shot.pixelColor(5, y);
    int best = 0;
    int bestStart = 0;
    for (int x = 5, start = -1; x < qMin(shot.width(), 1000); ++x) {
        const bool face = shot.pixelColor(x, y).lightness() > page.lightness() + 8;
        if (face && start < 0)
            start = x;
        if (!face && start >= 0) {
            if (x - start > best) {
                best = x - start;
                bestStart = start;
            }
            start = -1;
        }
    }
    return best >= 40 ? QPoint(bestStart + best / 2, y) : QPoint();
}

bool showsBox(const QImage& shot, const QRect& rect)
{
    const int fill = Program::countPixels(shot, rect, [](const QColor& c) {
        return c.red() > 225 && c.green() > 225 && c.blue() > 225;
    });
    return fill > rect.width() * rect.height() / 3;
}

} // namespace

TEST(ProgramTips, NoticesAndTheQuestionBoxShowOverTheMaximisedWindow)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.173\npassword = gate1\nanalog = 2\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb or no window manager";
    program.setMaximised(true);
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window maximised";
    ASSERT_EQ(main.rect, QRect(QPoint(0, 0), program.screenSize()));

    // "Alarm Config", then "Apply": its notice over the maximised window.
    ASSERT_TRUE(program.clickUntilChanged(kAlarmConfigButton, QRect(0, 60, 1600, 1140))) << "no alarm settings";
    ASSERT_TRUE(program.stillScreenshot("tips_settings.png"));
    const QPoint apply = buttonInRow(Program::screenshotImage("tips_settings.png"), kApplyRow);
    ASSERT_FALSE(apply.isNull()) << "no Apply button";
    QRect saved;
    EXPECT_TRUE(program.actUntilNotice([&] { program.click(apply); }, "tips_saved.png", &saved))
        << "no notice after Apply";

    // "Monitor": the live page with the device tree.
    program.click(Program::homeTab());
    ASSERT_TRUE(program.clickUntilChanged(kMonitorButton, QRect(0, 60, 1600, 1140))) << "no live page";

    // The recorder's row in the device tree, once it is online: its menu's
    // fourth entry is "Reboot Device", then the question in a box, then
    // "Yes" and the notice of the result.
    bool boxShown = false;
    QRect rebooted;
    const bool noticed = program.actUntilNotice(
        [&] {
            for (QDeadlineTimer online(generousDeadline(60000)); !online.hasExpired() && sim.stat("Gate", "logins") < 1;
                 QThread::msleep(200)) {
            }
            const QList<Program::Geometry> beforeMenu = program.windows();
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(kDeviceRow.x()),
                                          QString::number(kDeviceRow.y()), "click", "3"});
            if (!program.waitForNewWindow(beforeMenu, 10000).window)
                return;
            const QList<Program::Geometry> withMenu = program.windows();
            program.onDisplay("xdotool", {"key", "Down", "Down", "Down", "Down", "Return"});
            const Program::Geometry box = program.waitForNewWindow(withMenu, 10000);
            if (!box.window)
                return;
            boxShown = boxShown
                       || program.stillScreenshot("tips_question.png", [&](const QImage& shot) {
                              return showsBox(shot, box.rect);
                          });
            program.onDisplay("xdotool", {"key", "Return"});
        },
        "tips_reboot.png", &rebooted, 240000);
    EXPECT_TRUE(boxShown) << "the question box is not seen over the window";
    EXPECT_TRUE(noticed) << "no notice of the reboot on the screen";
    EXPECT_TRUE(main.rect.contains(rebooted));
    EXPECT_GE(sim.stat("Gate", "reboots"), 1);
}
