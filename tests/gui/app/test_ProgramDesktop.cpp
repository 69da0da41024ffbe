// The program's own windows on a desktop with a window manager, the main
// window maximised (as the program keeps it from the last run): the alarm
// counter is seen over the window, in its title band, not over a page; a
// click on the title bar's logo leaves the window where it was; the PTZ pad
// opens over the cell whose button asked for it; restored, the window stays
// at a click on the logo and a drag of the logo ends with the release. The
// whole program under Xvfb and openbox with a simulated recorder; the
// screens are kept as "desktop_*.png".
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
const QPoint kLogo(90, 38);
const QPoint kMonitorButton(97, 246);   // home page, "Monitor"
const QPoint kNineSplit(578, 1157);     // live page's split bar
const QPoint kSecondChannel(1477, 173); // device tree, "CAM2" of the recorder
const QPoint kPtzButton(1328, 784);     // title bar of the ninth cell, "PTZ"
// The cells of the 9 split in the display area.
QRect cell(int index)
{
    const QRect area(3, 73, 1383, 1047);
    const int w = area.width() / 3;
    const int h = area.height() / 3;
    return QRect(area.x() + (index % 3) * w, area.y() + (index / 3) * h, w, h);
}

bool isGreen(const QColor& c)
{
    return c.green() > 150 && c.red() < 90 && c.blue() < 90;
}

} // namespace

TEST(ProgramDesktop, CounterLogoAndPtzPadOverAMaximisedWindow)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.174\npassword = gate1\nanalog = 4\nptz = 1\n", &error))
        << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb or no window manager";
    program.setMaximised(true);
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window maximised";
    const QRect screen(QPoint(0, 0), program.screenSize());
    ASSERT_EQ(main.rect, screen);

    // The alarm counter: its light face with the red warning over the
    // window's title band (70 high), clear of the pages under it. It shows
    // before the window manager has maximised the window and moves into the
    // band once the window and its bar have laid themselves out (later on a
    // busy machine): where it stands is read again with every look.
    Program::Geometry counter;
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired() && !counter.window;) {
        for (const Program::Geometry& g : program.windows()) {
            if (g.rect.size() == QSize(141, 45))
                counter = g;
        }
    }
    ASSERT_NE(counter.window, WId(0)) << "no alarm counter";
    const auto counterPlace = [&] {
        for (const Program::Geometry& g : program.windows()) {
            if (g.window == counter.window)
                return g.rect;
        }
        return QRect();
    };
    // Until it stands in the band, two looks in a row at the same place.
    QRect place;
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired(); QThread::msleep(200)) {
        const QRect now = counterPlace();
        if (now == place && now.isValid() && now.bottom() <= 70)
            break;
        place = now;
    }
    EXPECT_LE(place.bottom(), 70) << "the counter lies over a page";
    const auto rectText = [](const QRect& r) {
        return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y()).toStdString();
    };
    EXPECT_TRUE(program.stillScreenshot("desktop_counter.png", [&](const QImage& shot) {
        place = counterPlace();
        const int face = Program::countPixels(shot, place, [](const QColor& c) { return c.lightness() > 225; });
        const int warning = Program::countPixels(shot, place, [](const QColor& c) {
            return c.red() > 180 && c.green() < 90 && c.blue() < 90;
        });
        return place.isValid() && place.bottom() <= 70 && face > place.width() * place.height() / 3 && warning > 300;
    })) << "the counter is not seen over the maximised window at " << rectText(place);

    // A click on the logo, then the pointer goes on with no button: once the
    // window manager has handled all of it (it answers an activation asked
    // afterwards), the window is where it was.
    program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(kLogo.x()), QString::number(kLogo.y()),
                                  "click", "1"});
    for (int step = 1; step <= 8; ++step)
        program.onDisplay("xdotool", {"mousemove", QString::number(kLogo.x() + 70 * step),
                                      QString::number(kLogo.y() + 90 * step)});
    program.onDisplay("xdotool", {"windowactivate", "--sync", QString::number(main.window)});
    bool stayed = false;
    for (const Program::Geometry& g : program.windows())
        stayed = stayed || (g.window == main.window && g.rect == screen);
    EXPECT_TRUE(stayed) << "the window moved after a click on the logo";

    // "Monitor", the 9 split, the ninth cell chosen and the recorder's second
    // channel played there (green).
    program.click(Program::homeTab());
    ASSERT_TRUE(program.clickUntilChanged(kMonitorButton, QRect(0, 60, 1600, 1140))) << "no live page";
    ASSERT_TRUE(program.clickUntilChanged(kNineSplit, cell(4))) << "no 9 split";
    const QRect ninth = cell(8);
    ASSERT_TRUE(program.actUntil(
        [&] {
            program.click(ninth.center());
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(kSecondChannel.x()),
                                          QString::number(kSecondChannel.y()), "click", "--repeat", "2", "--delay",
                                          "80", "1"});
        },
        "desktop_ninth.png",
        [&](const QImage& shot) {
            return Program::countPixels(shot, ninth.adjusted(0, 30, 0, 0), isGreen) > ninth.width() * ninth.height() / 2;
        },
        120000))
        << "the second channel does not play in the ninth cell";

    // Its PTZ button: the pad opens over the ninth cell (and no other of
    // the column), seen over the window.
    const QList<Program::Geometry> before = program.windows();
    program.click(kPtzButton);
    const Program::Geometry pad = program.waitForNewWindow(before, 20000);
    ASSERT_NE(pad.window, WId(0)) << "no PTZ pad";
    EXPECT_TRUE(pad.rect.intersects(ninth)) << "the pad is not over its cell";
    for (int other : {2, 5})
        EXPECT_FALSE(pad.rect.intersects(cell(other).adjusted(0, 0, 0, -cell(other).height() / 2)))
            << "the pad lies over cell " << other + 1;
    EXPECT_TRUE(program.stillScreenshot("desktop_ptz.png", [&](const QImage& shot) {
        // The pad's teal ring, and none of the cell's green picture where
        // the pad lies.
        const int ring = Program::countPixels(shot, pad.rect, [](const QColor& c) {
            return c.blue() > 120 && c.green() > 100 && c.red() < 90;
        });
        return ring > 2000 && Program::countPixels(shot, pad.rect, isGreen) < pad.rect.width() * pad.rect.height() / 20;
    })) << "the pad is not seen over its cell";

    // Restored by a double click on its title bar, the window is moved by
    // the window manager at a press there. A click on the logo still leaves
    // it in place; a drag of the logo moves it with the pointer and ends
    // with the release: the pointer goes on without the window.
    const auto mainRect = [&] {
        for (const Program::Geometry& g : program.windows()) {
            if (g.window == main.window)
                return g.rect;
        }
        return QRect();
    };
    program.doubleClick(kLogo);
    QRect restored;
    for (QDeadlineTimer deadline(generousDeadline(20000)); !deadline.hasExpired(); QThread::msleep(100)) {
        restored = mainRect();
        if (restored.isValid() && restored.width() < screen.width())
            break;
    }
    ASSERT_LT(restored.width(), screen.width()) << "a double click on the title bar does not restore the window";
    const QPoint logo = restored.topLeft() + kLogo;
    program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(logo.x()), QString::number(logo.y()),
                                  "click", "1"});
    for (int step = 1; step <= 8; ++step)
        program.onDisplay("xdotool", {"mousemove", QString::number(logo.x() + 30 * step),
                                      QString::number(logo.y() + 40 * step)});
    program.onDisplay("xdotool", {"windowactivate", "--sync", QString::number(main.window)});
    EXPECT_EQ(mainRect(), restored) << "the restored window moved after a click on the logo";

    const QPoint way(100, 60);
    program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(logo.x()), QString::number(logo.y()),
                                  "mousedown", "1"});
    for (int step = 1; step <= 5; ++step)
        program.onDisplay("xdotool", {"mousemove", QString::number(logo.x() + way.x() * step / 5),
                                      QString::number(logo.y() + way.y() * step / 5)});
    // The window manager follows the pointer once it has taken it over: the
    // pointer goes to and fro at the end until the window stands there.
    const QPoint end = logo + way;
    for (QDeadlineTimer moving(generousDeadline(20000));
         !moving.hasExpired() && mainRect().topLeft() != restored.topLeft() + way;) {
        program.onDisplay("xdotool", {"mousemove", QString::number(end.x() + 1), QString::number(end.y())});
        program.onDisplay("xdotool", {"mousemove", QString::number(end.x()), QString::number(end.y())});
    }
    program.onDisplay("xdotool", {"mouseup", "1"});
    EXPECT_EQ(mainRect().topLeft(), restored.topLeft() + way) << "the drag did not move the window";
    for (int step = 1; step <= 8; ++step)
        program.onDisplay("xdotool", {"mousemove", QString::number(end.x() + 40 * step),
                                      QString::number(end.y() + 30 * step)});
    program.onDisplay("xdotool", {"windowactivate", "--sync", QString::number(main.window)});
    EXPECT_EQ(mainRect().topLeft(), restored.topLeft() + way) << "the window went on with the pointer after the release";
    // The pad went with the window: it lies over it still.
    const auto padOverWindow = [&] {
        for (const Program::Geometry& g : program.windows()) {
            if (g.window == pad.window)
                return mainRect().contains(g.rect);
        }
        return false;
    };
    for (QDeadlineTimer deadline(generousDeadline(10000)); !deadline.hasExpired() && !padOverWindow();
         QThread::msleep(100)) {
    }
    EXPECT_TRUE(padOverWindow()) << "the PTZ pad stayed where the window was";
    EXPECT_TRUE(program.stillScreenshot("desktop_dragged.png"));
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
