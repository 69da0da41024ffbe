// The whole program under a private X server with a window manager, the main
// window maximised: the decoder page (home page "Decoder") with a stored
// simulated decoder placed on the wall of the administrator's scheme file,
// its output box opened by a double click on it, and still seen over the
// window after a click in the page's camera tree. The screens are kept as
// "decoder_program*.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

} // namespace

TEST(DecoderProgram, TheOutputBoxOfASimulatedDecoderOnTheWall)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Wall]\naddress = 127.0.0.236\npassword = wall1\nanalog = 4\ndigital = 4\n"
                          "dev_type = 3\n",
                          &error))
        << error;
    const auto wall = sim.device("Wall");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Wall", QString::fromStdString(wall.ip), wall.port, QStringLiteral("wall1")}}));

    // The administrator's scheme "Lobby wall", in use, with the decoder (the
    // first device stored gets the id 1) near the wall's top-left corner.
    const QString user = home.path() + QStringLiteral("/data/users/admin");
    ASSERT_TRUE(QDir().mkpath(user));
    {
        QFile scheme(user + QStringLiteral("/DecoderXml.xml"));
        ASSERT_TRUE(scheme.open(QIODevice::WriteOnly));
        scheme.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                     "<PPRPROGRAM>\n"
                     "    <PROGRAM id=\"1\" name=\"Lobby wall\" used=\"1\">\n"
                     "        <WND devID=\"1\" name=\"Wall\" left=\"880\" top=\"420\" right=\"1119\" bottom=\"579\" />\n"
                     "    </PROGRAM>\n"
                     "    <GLOBAL index=\"2\" />\n"
                     "</PPRPROGRAM>\n");
    }

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb or no window manager";
    program.setMaximised(true);
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window maximised";
    const QString name = QStringLiteral("decoder_program.png");

    // "Decoder" (home page, maximised on the 1600 x 1200 screen): the
    // scheme's wall with the decoder in the colour of a logged-in decoder.
    const QRect wallView(QPoint(185, 108), QSize(1405, 1040));
    const QColor connected(49, 135, 194);
    const auto isConnected = [&](const QColor& c) { return c == connected; };
    ASSERT_TRUE(program.clickUntil(QPoint(217, 981), name, [&](const QImage& shot) {
        return Program::countPixels(shot, wallView, isConnected) >= 20000;
    }, 60000)) << "the decoder is not on the wall or not logged in";

    // A double click on it (the middle of its colour) opens its output box:
    // a window of its own.
    QRect item;
    const QImage wallShot = Program::screenshotImage(name);
    for (int y = wallView.top(); y <= wallView.bottom(); y += 4) {
        for (int x = wallView.left(); x <= wallView.right(); x += 4) {
            if (wallShot.pixelColor(x, y) == connected)
                item |= QRect(x, y, 1, 1);
        }
    }
    const QPoint decoder = item.center();
    const auto box = [&] {
        for (const Program::Geometry& g : program.windows()) {
            if (g.window != main.window && g.rect.width() >= 400 && g.rect.height() >= 300)
                return g;
        }
        return Program::Geometry();
    };
    Program::Geometry output;
    int round = 0;
    for (QDeadlineTimer deadline(30000); !deadline.hasExpired() && output.window == 0; QThread::msleep(500), ++round) {
        if (round % 6 == 0)
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(decoder.x()),
                                          QString::number(decoder.y()), "click", "--repeat", "2", "--delay", "80",
                                          "1"});
        output = box();
    }
    ASSERT_NE(output.window, WId(0)) << "no output box";

    // Its cells: the decoder's four analog outputs above, its four digital
    // outputs ("Not Configured") in the bottom row, each with its text.
    const auto light = [](const QColor& c) { return c.lightness() > 200; };
    const QRect analog(output.rect.topLeft() + QPoint(0, 30), QSize(output.rect.width(), output.rect.height() * 2 / 3));
    const QRect digital(output.rect.left(), output.rect.bottom() - output.rect.height() / 5, output.rect.width(),
                        output.rect.height() / 5);
    int analogText = 0;
    int digitalText = 0;
    program.actUntil([&] { program.onDisplay("xdotool", {"mousemove", "0", "0"}); }, name, [&](const QImage& shot) {
        analogText = Program::countPixels(shot, analog, light);
        digitalText = Program::countPixels(shot, digital, light);
        return analogText >= 3000 && digitalText >= 1200;
    }, 20000);
    EXPECT_GE(analogText, 3000) << "the analog outputs have no text";
    EXPECT_GE(digitalText, 1200) << "the digital outputs have no text";

    // A click in the page's camera tree (its drawer, then its first row):
    // the box stays over the window, where a camera is dropped on it.
    const QPoint cameras(94, 108);
    program.click(cameras);
    program.click(cameras + QPoint(0, 30));
    program.onDisplay("xdotool", {"windowactivate", "--sync", QString::number(main.window)});
    int analogAfter = 0;
    int digitalAfter = 0;
    EXPECT_TRUE(program.stillScreenshot(QStringLiteral("decoder_program_after_tree.png"), [&](const QImage& shot) {
        analogAfter = Program::countPixels(shot, analog, light);
        digitalAfter = Program::countPixels(shot, digital, light);
        return analogAfter >= 3000 && digitalAfter >= 1200;
    })) << "the output box went behind the window: " << analogAfter << " " << digitalAfter;
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
