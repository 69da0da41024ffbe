// The whole program under a private X server with a window manager, the main
// window maximised: the decoder page (home page "Decoder") with a stored
// simulated decoder placed on the wall of the administrator's scheme file,
// its output box opened by a double click on it, and still seen over the
// window after a click in the page's camera tree. In the window as it opens,
// the whole wall is seen, and closing the program asks about a scheme made
// and not saved. The screens are kept as "decoder_program*.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QSettings>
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
                          "dev_type = 6\n",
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
    // scheme's wall, scaled to the view (about 0.7), with the decoder in the
    // colour of a logged-in decoder.
    const QRect wallView(QPoint(185, 108), QSize(1405, 1040));
    const QColor connected(35, 105, 160);
    const auto isConnected = [&](const QColor& c) { return c == connected; };
    ASSERT_TRUE(program.clickUntil(QPoint(217, 981), name, [&](const QImage& shot) {
        return Program::countPixels(shot, wallView, isConnected) >= 10000;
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

namespace {

// The ink of a window manager's title in the frame's band above the
// client area (the frame's icon and buttons left out): pixels that stand out
// from their row's most frequent colour (the band may be a gradient). A
// title cut short in its middle has less of it than the same title shown
// whole.
int titleInk(const QImage& shot, const QRect& client, int width)
{
    const QRect band(client.left() + 24, client.top() - 17, width - 24 - 72, 13);
    int ink = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        QMap<QRgb, int> seen;
        for (int x = band.left(); x <= band.right(); ++x)
            ++seen[shot.pixel(x, y)];
        QRgb ground = seen.firstKey();
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() > seen.value(ground))
                ground = it.key();
        const int groundLight = QColor(ground).lightness();
        for (int x = band.left(); x <= band.right(); ++x)
            ink += qAbs(QColor(shot.pixel(x, y)).lightness() - groundLight) > 30 ? 1 : 0;
    }
    return ink;
}

} // namespace

// The name dialog of a new scheme shows its whole title in the window
// manager's frame, in English and in Russian: the title's ink is all there
// is when the dialog is made much wider. The screens are kept as
// "decoder_program_name_<language>*.png".
TEST(DecoderProgram, TheNewSchemeDialogShowsItsWholeTitle)
{
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        TempHome home;
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        {
            QSettings s(home.path() + QStringLiteral("/config.ini"), QSettings::IniFormat);
            s.setValue("Local/language", language);
        }
        Program program(home.path());
        ASSERT_TRUE(program.hasDisplay()) << "no Xvfb or no window manager";
        const auto main = program.startLoggedIn();
        ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
        const QPoint origin = main.rect.topLeft();
        const QString name = QStringLiteral("decoder_program_name_%1.png").arg(QLatin1String(language));
        // "Decoder", then "New" (the only button of a first start).
        ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 1), QRect(origin, Program::mainWindowSize())));
        const QList<Program::Geometry> before = program.windows();
        Program::Geometry dialog;
        for (int i = 0; i < 4 && !dialog.window; ++i) {
            program.click(origin + QPoint(1011, 686));
            dialog = program.waitForNewWindow(before, 15000);
        }
        ASSERT_NE(dialog.window, WId(0)) << "no name dialog";
        ASSERT_TRUE(program.stillScreenshot(name));
        // Where the window manager placed its client area (xwininfo's
        // absolute corner).
        const QString info = QString::fromLatin1(program.onDisplay("xwininfo", {"-id", QString::number(dialog.window)}));
        const QRegularExpressionMatch x = QRegularExpression(QStringLiteral("Absolute upper-left X: +(-?\\d+)")).match(info);
        const QRegularExpressionMatch y = QRegularExpression(QStringLiteral("Absolute upper-left Y: +(-?\\d+)")).match(info);
        ASSERT_TRUE(x.hasMatch() && y.hasMatch()) << info.toStdString();
        dialog.rect.moveTopLeft(QPoint(x.captured(1).toInt(), y.captured(1).toInt()));
        const int shown = titleInk(Program::screenshotImage(name), dialog.rect, dialog.rect.width());
        // The same title in a frame twice as wide.
        const int wide = dialog.rect.width() * 2;
        program.onDisplay("xdotool", {"windowsize", "--sync", QString::number(dialog.window), QString::number(wide),
                                      QString::number(dialog.rect.height())});
        const QString widened = QStringLiteral("decoder_program_name_%1_wide.png").arg(QLatin1String(language));
        ASSERT_TRUE(program.stillScreenshot(widened));
        const int whole = titleInk(Program::screenshotImage(widened), dialog.rect, wide);
        EXPECT_GT(whole, 40) << "no title found above the dialog at " << dialog.rect.x() << "," << dialog.rect.y() << " "
                             << dialog.rect.width() << "x" << dialog.rect.height();
        EXPECT_GE(shown, whole * 95 / 100) << "the title is cut: " << shown << " of " << whole;
        program.key(dialog.window, QStringLiteral("Escape"));
    }
}

// The window as it opens (not maximised): a decoder placed near the far
// corner of the wall is seen there, as the whole wall fits the view; a
// scheme made and not saved is asked about when the program is closed:
// Escape (Cancel) keeps the program, Return (Save) writes the scheme and
// ends it. The screens are kept as "decoder_program_restored*.png".
TEST(DecoderProgram, TheWallFitsTheWindowAndAnUnsavedSchemeIsAskedAboutAtTheEnd)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Wall]\naddress = 127.0.0.239\npassword = wall1\nanalog = 4\ndigital = 4\n"
                          "dev_type = 6\n",
                          &error))
        << error;
    const auto wall = sim.device("Wall");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Wall", QString::fromStdString(wall.ip), wall.port, QStringLiteral("wall1")}}));
    const QString user = home.path() + QStringLiteral("/data/users/admin");
    const QString schemes = user + QStringLiteral("/DecoderXml.xml");
    ASSERT_TRUE(QDir().mkpath(user));
    {
        QFile scheme(schemes);
        ASSERT_TRUE(scheme.open(QIODevice::WriteOnly));
        scheme.write("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                     "<PPRPROGRAM>\n"
                     "    <PROGRAM id=\"1\" name=\"Lobby wall\" used=\"1\">\n"
                     "        <WND devID=\"1\" name=\"Wall\" left=\"1850\" top=\"900\" right=\"1949\" bottom=\"979\" />\n"
                     "    </PROGRAM>\n"
                     "    <GLOBAL index=\"2\" />\n"
                     "</PPRPROGRAM>\n");
    }

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb or no window manager";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());

    // "Decoder": the whole wall in the view, the decoder in its lower right
    // corner in the colour of a logged-in decoder.
    const QRect lowerRight(origin + QPoint(185 + 885 / 2, 108 + 560 / 2), QSize(885 / 2, 560 / 2));
    const QColor connected(35, 105, 160);
    ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(2, 1), QStringLiteral("decoder_program_restored.png"),
                                   [&](const QImage& shot) {
                                       return Program::countPixels(shot, lowerRight, [&](const QColor& c) {
                                                  return c == connected;
                                              }) >= 600;
                                   },
                                   60000))
        << "the decoder near the wall's far corner is not seen";

    // "New", its name dialog answered with Return: a scheme made, not saved.
    const QPoint newButton = origin + QPoint(800, 686);
    const QList<Program::Geometry> before = program.windows();
    Program::Geometry nameDialog;
    for (int i = 0; i < 4 && !nameDialog.window; ++i) {
        program.click(newButton);
        nameDialog = program.waitForNewWindow(before, 15000);
    }
    ASSERT_NE(nameDialog.window, WId(0)) << "no name dialog";
    program.key(nameDialog.window, QStringLiteral("Return"));
    ASSERT_TRUE(pollUntil([&] { return !program.isShown(nameDialog.window); }, 20000));

    // The close button asks; Escape keeps the program and the scheme.
    const QPoint close = origin + QPoint(1065, 35);
    const auto question = [&] {
        const QList<Program::Geometry> shown = program.windows();
        Program::Geometry box;
        for (int i = 0; i < 4 && !box.window; ++i) {
            program.click(close);
            box = program.waitForNewWindow(shown, 15000);
        }
        return box;
    };
    Program::Geometry box = question();
    ASSERT_NE(box.window, WId(0)) << "closing asked nothing";
    EXPECT_TRUE(window.contains(box.rect.center()));
    program.stillScreenshot(QStringLiteral("decoder_program_restored_question.png"));
    program.key(box.window, QStringLiteral("Escape"));
    ASSERT_TRUE(pollUntil([&] { return !program.isShown(box.window); }, 20000));
    EXPECT_EQ(program.process().state(), QProcess::Running);
    EXPECT_TRUE(program.isShown(main.window));
    QFile kept(schemes);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_FALSE(kept.readAll().contains("New Scheme 1"));
    kept.close();

    // Asked again, Return saves: the program ends and the file holds both.
    box = question();
    ASSERT_NE(box.window, WId(0)) << "closing asked nothing the second time";
    program.key(box.window, QStringLiteral("Return"));
    ASSERT_TRUE(program.process().waitForFinished(60000));
    EXPECT_EQ(program.process().exitCode(), 0);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const QByteArray text = kept.readAll();
    EXPECT_TRUE(text.contains("name=\"New Scheme 1\"")) << text.constData();
    EXPECT_TRUE(text.contains("name=\"Lobby wall\"")) << text.constData();
}
