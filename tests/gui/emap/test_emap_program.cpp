// The whole program under a private X server: the e-map page (home page
// "Map") with the administrator's map file holding a camera of a stored
// simulated device; a motion alarm raised on the device makes the camera's
// text blink green and red. The screen is kept as "emap_program.png".
// Under openbox, channels dragged from "All Channels" with real pointer
// input are placed on the map, each the one pressed ("emap_drag_*.png").

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QThread>

#include <functional>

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

// The fill of the map picture.
const QColor kFill(70, 90, 110);

// The administrator's map "Lobby" (an 800 x 600 picture of kFill) kept from
// an earlier run, with the camera elements given; the first device stored
// gets the id 1. The path of the map file, empty when it was not written.
QString keepLobby(const QString& root, const QString& cameras)
{
    const QString user = root + QStringLiteral("/data/users/admin");
    const QString picture = user + QStringLiteral("/maps/Lobby.png");
    QImage plan(800, 600, QImage::Format_RGB32);
    plan.fill(kFill);
    const QString path = user + QStringLiteral("/map.xml");
    QFile map(path);
    if (!QDir().mkpath(user + QStringLiteral("/maps")) || !plan.save(picture) || !map.open(QIODevice::WriteOnly))
        return QString();
    map.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n"
                             "<MapInfo>\n"
                             "    <Maps>\n"
                             "        <Map id=\"1\" pos=\"0:0\" name=\"Lobby\" image=\"%1\">\n"
                             "%2"
                             "        </Map>\n"
                             "    </Maps>\n"
                             "    <NextMap id=\"2\" />\n"
                             "</MapInfo>\n")
                  .arg(picture, cameras)
                  .toUtf8());
    return path;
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

    // The administrator's map "Lobby" with the device's third camera.
    ASSERT_FALSE(keepLobby(home.path(), QStringLiteral("            <Camera id=\"1_2\" type=\"1\" direction=\"0\" "
                                                       "pos=\"300:200\" />\n"))
                     .isEmpty());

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
    const QColor fill = kFill;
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
    // is sent again until both colours of the blink were seen. A start
    // brings the camera (300:200) into view without leaving the picture,
    // which fills the view as before.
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
    EXPECT_GT(pixels(Program::screenshotImage(name), fill), 440000) << "the alarm moved the view off the picture";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// A picture larger than the view with a camera near its lower right corner:
// the camera's alarm brings it into view and no band of the scene's margin
// shows; a right click on its plate offers "Remove",
// which takes it off the map and out of the file. The screens are kept as
// "emap_program_edge*.png".
TEST(EMapProgram, AnAlarmNearTheEdgeStaysOnThePictureAndTheCameraIsRemovedFromItsMenu)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Door]\naddress = 127.0.0.224\npassword = door1\nanalog = 4\n", &error)) << error;
    const auto door = sim.device("Door");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Door", QString::fromStdString(door.ip), door.port, QStringLiteral("door1")}}));
    const QString user = home.path() + QStringLiteral("/data/users/admin");
    const QString picture = user + QStringLiteral("/maps/Yard.png");
    QImage plan(1600, 1200, QImage::Format_RGB32);
    plan.fill(kFill);
    ASSERT_TRUE(QDir().mkpath(user + QStringLiteral("/maps")) && plan.save(picture));
    const QString mapFile = user + QStringLiteral("/map.xml");
    {
        QFile map(mapFile);
        ASSERT_TRUE(map.open(QIODevice::WriteOnly));
        map.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<MapInfo>\n    <Maps>\n"
                                 "        <Map id=\"1\" pos=\"0:0\" name=\"Yard\" image=\"%1\">\n"
                                 "            <Camera id=\"1_1\" type=\"1\" direction=\"0\" pos=\"1560:1170\" />\n"
                                 "        </Map>\n    </Maps>\n    <NextMap id=\"2\" />\n</MapInfo>\n")
                      .arg(picture)
                      .toUtf8());
    }
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("AlarmGlobal/MotionDetect", true);
    }
    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    // The view without its scroll bars, buttons and overview.
    const QRect view(origin + QPoint(262, 84), QSize(780, 580));
    const QString name = QStringLiteral("emap_program_edge.png");
    const auto count = [&](const QImage& shot, const std::function<bool(const QColor&)>& take) {
        return Program::countPixels(shot, view, take);
    };
    const auto isFill = [](const QColor& c) { return c == kFill; };
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 0), QRect(origin, Program::mainWindowSize())))
        << "no map page";
    ASSERT_TRUE(program.stillScreenshot(name, [&](const QImage& shot) { return count(shot, isFill) > 300000; }))
        << "the map is not shown";

    // The alarm: the camera blinks in view, and the picture fills the view.
    QRect plate;
    for (QDeadlineTimer deadline(60000); !deadline.hasExpired() && plate.isEmpty(); QThread::msleep(400)) {
        sim.command("alarm Door 1 4 0");
        ASSERT_TRUE(program.screenshot(name));
        const QImage shot = Program::screenshotImage(name);
        for (int y = view.top(); y <= view.bottom(); ++y) {
            for (int x = view.left(); x <= view.right(); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c == Qt::green || c == Qt::red)
                    plate |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(plate.isEmpty()) << "the camera never blinked in view";
    const QImage shot = Program::screenshotImage(name);
    EXPECT_GT(count(shot, isFill), 400000) << "the alarm moved the view off the picture";
    EXPECT_LT(count(shot, [](const QColor& c) { return c == Qt::white; }), 2000) << "a white band shows";

    // A right click on the plate: its menu's first entry, "Remove".
    const QList<Program::Geometry> before = program.windows();
    Program::Geometry menu;
    for (int i = 0; i < 4 && !menu.window; ++i) {
        program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(plate.center().x()),
                                      QString::number(plate.center().y()), "click", "3"});
        menu = program.waitForNewWindow(before, 15000);
    }
    ASSERT_NE(menu.window, WId(0)) << "no menu on the camera";
    program.stillScreenshot(QStringLiteral("emap_program_edge_menu.png"));
    program.click(menu.rect.topLeft() + QPoint(30, 12));
    EXPECT_TRUE(pollUntil([&] {
        QFile f(mapFile);
        return f.open(QIODevice::ReadOnly) && !f.readAll().contains("1_1");
    }, 30000)) << "the camera is still in the map file";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// What the person did after a restart: the page shows the kept map at once;
// in edit mode, channel rows of "All Channels" pressed (not clicked before)
// and dragged with the pointer onto the map are placed there, each the row
// pressed, the second too.
TEST(EMapProgram, ChannelsDraggedFromAllChannelsArePlacedEachTheOnePressed)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.237\npassword = gate1\nanalog = 4\n", &error)) << error;
    const auto gate = sim.device("Gate");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Gate", QString::fromStdString(gate.ip), gate.port, QStringLiteral("gate1")}}));

    // The map "Lobby" kept from an earlier run, nothing placed on it yet.
    const QString mapFile = keepLobby(home.path(), QString());
    ASSERT_FALSE(mapFile.isEmpty());
    const QColor fill = kFill;
    const auto cameras = [&mapFile] {
        QFile f(mapFile);
        QStringList ids;
        if (!f.open(QIODevice::ReadOnly))
            return ids;
        const QRegularExpression camera(QStringLiteral("<Camera id=\"(\\d+_\\d+)\""));
        for (auto m = camera.globalMatch(QString::fromUtf8(f.readAll())); m.hasNext();)
            ids << m.next().captured(1);
        return ids;
    };

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect view(origin + QPoint(258, 82), QSize(810, 610));
    const auto pictureShown = [&](const QImage& shot) {
        return Program::countPixels(shot, view, [&](const QColor& c) { return c == fill; }) > 100000;
    };

    // "Map": the kept map is there without choosing it in the tree.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 0), QRect(origin, Program::mainWindowSize())))
        << "no map page";
    EXPECT_TRUE(program.stillScreenshot(QStringLiteral("emap_drag_opened.png"), pictureShown))
        << "the page opens without the kept map";

    // Edit mode, then "All Channels" with the device's four channels.
    const auto rowText = [&](const QImage& shot, int row) {
        return Program::countPixels(shot, QRect(origin + QPoint(100, 144 + 18 * row), QSize(50, 16)),
                                    [](const QColor& c) { return c.lightness() > 150; });
    };
    ASSERT_TRUE(program.clickUntil(origin + QPoint(341, 651), QStringLiteral("emap_drag_edit.png"), [&](const QImage& shot) {
        return Program::countPixels(shot, QRect(origin + QPoint(270, 641), QSize(140, 20)),
                                    [](const QColor& c) { return c.lightness() > 150; }) > 20;
    })) << "no edit mode";
    ASSERT_TRUE(program.clickUntil(origin + QPoint(118, 93), QStringLiteral("emap_drag_rows.png"), [&](const QImage& shot) {
        return rowText(shot, 3) > 20; // "CAM4"
    }, 60000)) << "no channel rows in \"All Channels\"";

    // A row pressed and dragged in steps onto the map, let go there.
    const auto drag = [&](int row, const QPoint& to) {
        const QPoint from = origin + QPoint(114, 153 + 18 * row);
        const QPoint end = origin + to;
        const auto moveTo = [&](const QPoint& p) {
            program.onDisplay("xdotool", {"mousemove", QString::number(p.x()), QString::number(p.y())});
        };
        program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(from.x()), QString::number(from.y())});
        program.onDisplay("xdotool", {"mousedown", "1"});
        for (int i = 1; i <= 12; ++i)
            moveTo(from + (end - from) * i / 12);
        for (int i = 0; i < 3; ++i) {
            moveTo(end + QPoint(1, 0));
            moveTo(end);
        }
        program.onDisplay("xdotool", {"mouseup", "1"});
    };
    const auto placed = [&](const QStringList& expected) {
        return pollUntil([&] { return cameras() == expected; }, 20000);
    };
    drag(1, QPoint(600, 350)); // "CAM2", channel 1 of device 1
    EXPECT_TRUE(placed({"1_1"})) << cameras().join(' ').toStdString();
    drag(3, QPoint(450, 250)); // "CAM4"
    EXPECT_TRUE(placed({"1_1", "1_3"})) << cameras().join(' ').toStdString();
    // Both on the map: the two labels in white on the picture.
    EXPECT_TRUE(program.stillScreenshot(QStringLiteral("emap_drag_placed.png"), [&](const QImage& shot) {
        const auto labels = [&](const QRect& r) {
            return Program::countPixels(shot, r.translated(origin), [](const QColor& c) { return c == Qt::white; });
        };
        return labels(QRect(600, 330, 120, 30)) > 20 && labels(QRect(450, 230, 120, 30)) > 20;
    })) << "the placed cameras are not shown where they were dropped";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}
