// Tips reach the person: a reboot asked from the live page's device tree
// ends with the fading tip "Reboot device success" on the screen. The whole
// program under Xvfb with a simulated recorder.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// The fading tip: a window of the program 50 pixels high.
ProgramUnderXvfb::Geometry tipWindow(const ProgramUnderXvfb& program)
{
    for (const ProgramUnderXvfb::Geometry& g : program.windows()) {
        if (g.rect.height() == 50 && g.rect.width() > 100 && g.rect.width() < 600)
            return g;
    }
    return ProgramUnderXvfb::Geometry();
}

} // namespace

TEST(ProgramTips, ARebootFromTheDeviceTreeShowsItsResultInTheFadingTip)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.173\npassword = gate1\nanalog = 2\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint corner = main.rect.topLeft();
    program.click(corner + ProgramUnderXvfb::homeButton(0, 0)); // "Monitor"
    ASSERT_TRUE(program.screenshot("tips_live_page.png"));

    // The recorder's row in the live page's device tree, once it is online:
    // its menu's fourth entry is "Reboot Device", then "Yes".
    const QPoint deviceRow = corner + QPoint(945, 133);
    ProgramUnderXvfb::Geometry tip;
    for (QDeadlineTimer deadline(90000); !deadline.hasExpired() && !tip.window; QThread::msleep(500)) {
        if (sim.stat("Gate", "logins") < 1)
            continue;
        program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(deviceRow.x()),
                                      QString::number(deviceRow.y()), "click", "3"});
        QThread::msleep(500);
        program.onDisplay("xdotool", {"key", "Down", "Down", "Down", "Down", "Return"});
        QThread::msleep(500);
        program.screenshot("tips_question.png");
        program.onDisplay("xdotool", {"key", "Return"});
        for (QDeadlineTimer shown(15000); !shown.hasExpired() && !tip.window; QThread::msleep(100))
            tip = tipWindow(program);
    }
    ASSERT_NE(tip.window, WId(0)) << "no fading tip on the screen";
    ASSERT_TRUE(program.screenshot("tips_reboot.png"));
    const QImage shot = ProgramUnderXvfb::screenshotImage("tips_reboot.png");
    // The tip is a grey box holding light text.
    const int text = ProgramUnderXvfb::countPixels(shot, tip.rect, [](const QColor& c) { return c.lightness() > 210; });
    const int box = ProgramUnderXvfb::countPixels(shot, tip.rect, [](const QColor& c) {
        return c.lightness() > 60 && c.lightness() < 200 && c.hslSaturation() < 40;
    });
    EXPECT_GT(text, 100) << "no text in the tip";
    EXPECT_GT(box, tip.rect.width() * tip.rect.height() / 2) << "no grey box";
    EXPECT_GE(sim.stat("Gate", "reboots"), 1);
}
