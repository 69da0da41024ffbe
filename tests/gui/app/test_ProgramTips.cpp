// Tips reach the person: a reboot asked from the live page's device tree
// ends with the fading tip "Reboot device success" on the screen. The whole
// program under Xvfb with a simulated recorder.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QRect>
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
    // its menu's fourth entry is "Reboot Device", then "Yes". The tip stays
    // three seconds; a grab on a busy machine can miss it, so the tip is
    // grabbed until a picture holds it, and the reboot asked again when it
    // went before any did.
    const QPoint deviceRow = corner + QPoint(945, 133);
    ProgramUnderXvfb::Geometry tip;
    QRect grabbed; // the tip's place in the last picture judged
    int text = 0;
    int box = 0;
    auto holdsTip = [&] {
        return !grabbed.isEmpty() && text > 100 && box > grabbed.width() * grabbed.height() / 2;
    };
    bool seen = false;
    for (QDeadlineTimer deadline(240000); !deadline.hasExpired() && !holdsTip(); QThread::msleep(500)) {
        if (sim.stat("Gate", "logins") < 1)
            continue;
        // The row's menu, then the question its entry opens: each waited for
        // as a new window of the program.
        const QList<ProgramUnderXvfb::Geometry> beforeMenu = program.windows();
        program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(deviceRow.x()),
                                      QString::number(deviceRow.y()), "click", "3"});
        if (!program.waitForNewWindow(beforeMenu, 10000).window)
            continue;
        const QList<ProgramUnderXvfb::Geometry> withMenu = program.windows();
        program.onDisplay("xdotool", {"key", "Down", "Down", "Down", "Down", "Return"});
        if (!program.waitForNewWindow(withMenu, 10000).window)
            continue;
        program.screenshot("tips_question.png");
        program.onDisplay("xdotool", {"key", "Return"});
        tip = ProgramUnderXvfb::Geometry();
        for (QDeadlineTimer shown(15000); !shown.hasExpired() && !tip.window; QThread::msleep(100))
            tip = tipWindow(program);
        // The tip's window is mapped: grab while it is there.
        while (tip.window && !holdsTip()) {
            seen = true;
            if (!program.screenshot("tips_reboot.png"))
                break;
            const QImage shot = ProgramUnderXvfb::screenshotImage("tips_reboot.png");
            grabbed = tip.rect;
            // The tip is a grey box holding light text.
            text = ProgramUnderXvfb::countPixels(shot, tip.rect, [](const QColor& c) { return c.lightness() > 210; });
            box = ProgramUnderXvfb::countPixels(shot, tip.rect, [](const QColor& c) {
                return c.lightness() > 60 && c.lightness() < 200 && c.hslSaturation() < 40;
            });
            if (!holdsTip())
                tip = tipWindow(program);
        }
    }
    ASSERT_TRUE(seen) << "no fading tip on the screen";
    EXPECT_GT(text, 100) << "no text in the tip";
    EXPECT_GT(box, grabbed.width() * grabbed.height() / 2) << "no grey box";
    EXPECT_GE(sim.stat("Gate", "reboots"), 1);
}
