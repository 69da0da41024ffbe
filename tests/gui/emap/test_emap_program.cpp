// The whole program under a private X server: the e-map page (home page
// "Map") with the administrator's map file holding a camera of a stored
// simulated device; a motion alarm raised on the device makes the camera's
// text blink green and red. The screen is kept as "emap_program.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

// White pixels (the camera label's text) on the shown picture of that fill
// colour inside the rect; the view's own white around the picture and its
// zoom buttons lie outside.
int labelPixels(const QImage& shot, const QRect& area, const QColor& fill)
{
    QRect picture;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (shot.pixelColor(x, y) == fill)
                picture |= QRect(x, y, 1, 1);
        }
    }
    return Program::countPixels(shot, picture, [](const QColor& c) { return c == Qt::white; });
}

} // namespace

TEST(EMapProgram, AMotionAlarmMakesThePlacedCameraBlink)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Door]\naddress = 127.0.0.235\npassword = door1\nanalog = 4\n", &error)) << error;
    const auto door = sim.device("Door");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Door", QString::fromStdString(door.ip), door.port, QStringLiteral("door1")}}));

    // The administrator's map "Lobby" with the device's third camera; the
    // first device stored gets the id 1.
    const QString user = home.path() + QStringLiteral("/data/users/admin");
    ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/maps")));
    const QString picture = user + QStringLiteral("/maps/Lobby.png");
    QImage plan(800, 600, QImage::Format_RGB32);
    plan.fill(QColor(70, 90, 110));
    ASSERT_TRUE(plan.save(picture));
    {
        QFile map(user + QStringLiteral("/map.xml"));
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                                 "<MapInfo>\n"
                                 "    <Maps>\n"
                                 "        <Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%1\">\n"
                                 "            <Camera id=\"1_2\" type=\"1\" direction=\"0\" pos=\"300:200\" />\n"
                                 "        </Map>\n"
                                 "    </Maps>\n"
                                 "    <NextMap id=\"2\" />\n"
                                 "</MapInfo>\n")
                      .arg(picture)
                      .toUtf8());
    }

    {
        // Motion alarms are let in by the client's alarm settings.
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("AlarmGlobal/MotionDetect", true);
    }
    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();

    // The camera's text in the map view, in pure green or red while it
    // blinks, white before.
    const QRect view(origin + QPoint(258, 82), QSize(810, 610));
    const QRect beyondZoom(origin + QPoint(330, 82), QSize(725, 550));
    const QString name = QStringLiteral("emap_program.png");
    const auto pixels = [&](const QImage& shot, const QColor& colour) {
        return Program::countPixels(shot, view, [&](const QColor& c) { return c == colour; });
    };

    // "Map", then the map "Lobby" chosen in the page's tree: its picture
    // with the camera's label "Door:Channel 3" in white.
    const QColor fill(70, 90, 110); // the picture's
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 0), QRect(origin, Program::mainWindowSize())))
        << "no map page";
    ASSERT_TRUE(program.clickUntil(origin + QPoint(74, 117), name, [&](const QImage& shot) { // "Lobby"
        return pixels(shot, fill) > 100000 && labelPixels(shot, beyondZoom, fill) > 20;
    })) << "the map is not shown";
    const QImage before = Program::screenshotImage(name);
    EXPECT_EQ(pixels(before, Qt::green) + pixels(before, Qt::red), 0) << "the camera blinks before any alarm";
    // Shown for the first time, the 800 x 600 picture is centred and covers
    // the view but for its scroll bars and buttons (about 470000 pixels; one
    // moved by 100 pixels leaves about 340000).
    EXPECT_GT(pixels(before, fill), 440000) << "the picture does not fill the view";

    // The core subscribes to the device's alarms after its login: the start
    // is sent again until both colours of the blink were seen. A start also
    // centres the view on the camera (300:200), so the kept screen shows the
    // picture moved by about 100 pixels with the scene's white margin above
    // and left of it; before the alarm the picture fills the view.
    int green = 0;
    int red = 0;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && (green == 0 || red == 0); QThread::msleep(400)) {
        sim.command("alarm Door 2 4 0");
        ASSERT_TRUE(program.screenshot(name));
        const QImage shot = Program::screenshotImage(name);
        const int g = pixels(shot, Qt::green);
        const int r = pixels(shot, Qt::red);
        if (g > 10 && r == 0)
            ++green;
        if (r > 10 && g == 0)
            ++red;
    }
    EXPECT_GT(green, 0) << "the camera's text never showed green";
    EXPECT_GT(red, 0) << "the camera's text never showed red";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
