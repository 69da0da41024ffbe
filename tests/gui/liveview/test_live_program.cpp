// The whole program under a private X server, driven with XTest (xdotool):
// the live view of the administrator's stored simulated recorder, on a bare
// X server and under openbox. A channel double-clicked in the device tree
// plays in the first cell; a double click on the playing cell makes it fill
// the display area and a second one puts it back; the one-cell split shows
// it alone; every time one title bar is seen, not the pixels of an earlier
// one. Full screen covers the whole screen and Escape ends it. The screens
// are kept as "live_*_program.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// Places relative to the main window, in its 1080 x 720 size.
const QRect kDisplayArea(3, 73, 861, 565);
const QRect kFirstCell(3, 73, 432, 282);
const QPoint kFirstChannel(963, 152); // "CAM1" in the device tree
const QPoint kOneSplit(291, 677);
const QPoint kFullScreen(615, 678);

bool isRed(const QColor& c)
{
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
}

// The share (0-100) of the area's pixels that show the first channel's red.
int redShare(const QImage& shot, const QRect& area)
{
    return int(100LL * Program::countPixels(shot, area, isRed) / qMax(1, area.width() * area.height()));
}

// The green of the stream choice ("Auto") of every title bar in a strip.
int titleGreen(const QImage& shot, const QRect& strip)
{
    return Program::countPixels(shot, strip,
                                [](const QColor& c) { return c.green() > 180 && c.red() < 100 && c.blue() < 100; });
}

class LiveProgram : public ::testing::TestWithParam<bool> {};

} // namespace

TEST_P(LiveProgram, ACellPlaysFillsTheAreaAndTheScreenWithOneTitleBar)
{
    const bool withWindowManager = GetParam();
    const QString tag = withWindowManager ? QStringLiteral("wm_") : QString();
    auto name = [&tag](const char* what) { return QStringLiteral("live_%1%2_program.png").arg(tag, what); };

    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.235\npassword = gate1\nanalog = 4\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    Program program(home.path(), withWindowManager ? Program::Desktop::WindowManager : Program::Desktop::BareServer);
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb (or no openbox)";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    auto at = [&origin](const QRect& r) { return r.translated(origin); };
    const auto doubleClick = [&program, &origin](const QPoint& p) {
        const QPoint s = origin + p;
        program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(s.x()), QString::number(s.y()), "click",
                                      "--repeat", "2", "--delay", "80", "1"});
    };

    // "Live View", then the first channel double-clicked in the tree: its
    // red picture in the first cell.
    ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(0, 0), name("page"), [&](const QImage& shot) {
        return Program::countPixels(shot, at(QRect(930, 145, 80, 15)), [](const QColor& c) {
                   return c.lightness() > 150;
               }) > 30;
    })) << "no device tree with the channel";
    ASSERT_TRUE(program.actUntil([&] { doubleClick(kFirstChannel); }, name("play"),
                                 [&](const QImage& shot) { return redShare(shot, at(kFirstCell.adjusted(0, 20, 0, 0))) > 70; }))
        << "the channel does not play in the first cell";
    const QRect strip(kDisplayArea.left(), kDisplayArea.top() + 2, kDisplayArea.width(), 16);
    const int oneBar = titleGreen(Program::screenshotImage(name("play")), at(strip));
    ASSERT_GT(oneBar, 20) << "no title bar on the playing cell";

    // A double click on the playing cell: it fills the display area, with
    // one title bar.
    ASSERT_TRUE(program.actUntil([&] { doubleClick(kFirstCell.center()); }, name("enlarged"),
                                 [&](const QImage& shot) { return redShare(shot, at(kDisplayArea.adjusted(0, 20, 0, 0))) > 85; }))
        << "the enlarged cell does not fill the display area";
    EXPECT_NEAR(titleGreen(Program::screenshotImage(name("enlarged")), at(strip)), oneBar, oneBar / 4)
        << "one title bar";

    // Again: back to its quarter; the other cells are idle again.
    ASSERT_TRUE(program.actUntil([&] { doubleClick(kFirstCell.center()); }, name("grid"), [&](const QImage& shot) {
        return redShare(shot, at(kDisplayArea.adjusted(kFirstCell.width() + 10, 20, 0, 0))) < 5
               && redShare(shot, at(kFirstCell.adjusted(0, 20, 0, 0))) > 70;
    })) << "the cell does not return to its place";
    EXPECT_NEAR(titleGreen(Program::screenshotImage(name("grid")), at(strip)), oneBar, oneBar / 4);

    // The one-cell split: the cell alone, with one title bar.
    ASSERT_TRUE(program.clickUntil(origin + kOneSplit, name("split1"), [&](const QImage& shot) {
        return redShare(shot, at(kDisplayArea.adjusted(0, 20, 0, 0))) > 85;
    })) << "split 1 does not show the cell over the area";
    EXPECT_NEAR(titleGreen(Program::screenshotImage(name("split1")), at(strip)), oneBar, oneBar / 4)
        << "one title bar";

    // Full screen: a window of the screen's size, the picture over it; Escape
    // ends it.
    const QSize screen(1600, 1200);
    ASSERT_TRUE(program.clickUntil(origin + kFullScreen, name("fullscreen"), [&](const QImage& shot) {
        return redShare(shot, QRect(QPoint(0, 30), screen - QSize(0, 30))) > 85;
    })) << "full screen does not cover the screen";
    bool screenWindow = false;
    for (const auto& g : program.windows())
        screenWindow = screenWindow || g.rect == QRect(QPoint(0, 0), screen);
    EXPECT_TRUE(screenWindow) << "no window of the screen's size";
    ASSERT_TRUE(program.actUntil([&] { program.onDisplay("xdotool", {"key", "Escape"}); }, name("normal"),
                                 [&](const QImage& shot) {
                                     return redShare(shot, QRect(0, 0, origin.x(), screen.height())) < 5;
                                 }))
        << "Escape does not end full screen";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(BareAndUnderOpenbox, LiveProgram, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("UnderOpenbox") : std::string("BareServer");
                         });
