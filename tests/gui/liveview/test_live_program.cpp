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
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// Places relative to the main window, in its 1080 x 720 size.
const QRect kDisplayArea(3, 73, 861, 565);
const QRect kFirstCell(3, 73, 432, 282);
const QPoint kFirstChannel(963, 152); // "CAM1" in the device tree
const QPoint kOneSplit(291, 677);
const QPoint kFullScreen(633, 678);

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

// Under openbox, with no sound device for the program (a name ALSA does not
// know): the speaker of a playing cell says over that cell why nothing is
// heard; a preset added with the PTZ panel's "+" reaches the device and the
// panel says so. The screens are kept as "live_sound_preset_*.png".
TEST(LiveProgramTips, TheSpeakerWithoutASoundDeviceAndAnAddedPresetSayWhatHappened)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.226\npassword = gate1\nanalog = 4\nptz = 1\naudio = 1\n",
                          &error))
        << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb or no openbox";
    program.rememberAdminLogin();
    QProcessEnvironment env = program.environment();
    env.insert(QStringLiteral("OSTREL_AUDIO_OUTPUT"), QStringLiteral("no_such_sound_device"));
    ASSERT_TRUE(program.start(env));
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect cell = kFirstCell.translated(origin);
    const auto name = [](const char* what) { return QStringLiteral("live_sound_preset_%1.png").arg(QLatin1String(what)); };

    ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(0, 0), name("page"), [&](const QImage& shot) {
        return Program::countPixels(shot, QRect(origin + QPoint(930, 145), QSize(80, 15)),
                                    [](const QColor& c) { return c.lightness() > 150; }) > 30;
    })) << "no device tree with the channel";
    ASSERT_TRUE(program.actUntil(
        [&] {
            const QPoint at = origin + kFirstChannel;
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                          "click", "--repeat", "2", "--delay", "80", "1"});
        },
        name("play"), [&](const QImage& shot) { return redShare(shot, cell.adjusted(0, 20, 0, 0)) > 70; }))
        << "the channel does not play in the first cell";

    // The speaker on the cell's title bar.
    const QString noSound =
        QStringLiteral("No sound device (no_such_sound_device): the sound of this window cannot be heard");
    ASSERT_TRUE(program.actUntilTip([&] { program.click(origin + QPoint(355, 83)); }, noSound, 2))
        << program.tipTexts().join(" | ").toStdString();
    const auto notice = program.noticeWindow();
    if (notice.window) {
        EXPECT_TRUE(cell.contains(notice.rect.center())) << "the tip stands away from the cell";
    }
    program.stillScreenshot(name("speaker"));

    // The PTZ panel, then its "+" with preset 1 chosen.
    const QList<Program::Geometry> before = program.windows();
    Program::Geometry panel;
    for (int i = 0; i < 4 && !panel.window; ++i) {
        program.click(origin + QPoint(376, 83));
        for (QDeadlineTimer shown(generousDeadline(15000)); !shown.hasExpired() && !panel.window; QThread::msleep(200)) {
            for (const Program::Geometry& g : program.windows()) {
                bool known = false;
                for (const Program::Geometry& b : before)
                    known = known || b.window == g.window;
                // The panel: a small window of its own over the cell.
                if (!known && g.rect.width() >= 150 && g.rect.width() <= 300 && g.rect.height() >= 150
                    && g.rect.height() <= 300)
                    panel = g;
            }
        }
    }
    ASSERT_NE(panel.window, WId(0)) << "no PTZ panel";
    ASSERT_TRUE(program.actUntilTip([&] { program.click(panel.rect.topLeft() + QPoint(163, 166)); },
                                    QStringLiteral("Preset 1 set"), 2))
        << program.tipTexts().join(" | ").toStdString();
    EXPECT_TRUE(pollUntil([&] { return sim.command("stats Gate").find("\"0 17 1 2 3 0\"") != std::string::npos; },
                          30000))
        << sim.command("stats Gate");
    program.stillScreenshot(name("preset"));
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(BareAndUnderOpenbox, LiveProgram, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("UnderOpenbox") : std::string("BareServer");
                         });
