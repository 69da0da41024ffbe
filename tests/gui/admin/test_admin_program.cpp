// The whole program under a private X server: the log page searching the log
// of the administrator's stored simulated device, the system settings page
// and the users page after one operator was added, each opened from the home
// page; a user without the right to manage devices at his live page. The
// screens are kept as "admin_device_log_program.png",
// "admin_settings_program.png", "admin_users_program.png" and
// "admin_watcher_*.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include <QImage>
#include <QSettings>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using Program = ProgramUnderXvfb;

QImage shot(const char* name)
{
    return QImage(Program::screenshotPath(QString::fromLatin1(name)));
}

// Light pixels (text) inside the rect.
int lightPixels(const QImage& image, const QRect& area)
{
    return Program::countPixels(image, area, [](const QColor& c) { return c.lightness() > 150; });
}

// Pixels of a user's picture: its coloured figure and its light ring.
int picturePixels(const QImage& image, const QRect& area)
{
    return Program::countPixels(image, area,
                                [](const QColor& c) { return c.lightness() > 150 || c.hsvSaturation() > 100; });
}

// Pixel lines of the rect that hold light pixels: many rows of text give
// many lines, a tip over the table a few.
int textLines(const QImage& image, const QRect& area)
{
    int lines = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        lines += lightPixels(image, QRect(area.left(), y, area.width(), 1)) > 0 ? 1 : 0;
    return lines;
}

} // namespace

TEST(AdminProgram, LogSettingsAndUsersPages)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.233\npassword = pw\nlog_count = 37\n", &error))
        << error;
    const auto recorder = sim.device("Recorder");
    ASSERT_TRUE(Program::storeAdminDevices(
        {{"Recorder", QString::fromStdString(recorder.ip), recorder.port, QStringLiteral("pw")}}));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();

    // "Log", its "Device" tab (the device combo holds the online recorder),
    // the begin a day earlier (Down on the day), then "Search" until rows come.
    const QRect window(origin, Program::mainWindowSize());
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 4), window)) << "no log page";
    const QRect rows(origin.x() + 40, origin.y() + 215, 990, 400);
    const auto search = [&] {
        program.click(origin + QPoint(129, 112)); // "Device": refills the device combo
        program.click(origin + QPoint(219, 146)); // the begin's day
        program.onDisplay("xdotool", {"key", "Down"});
        program.click(origin + QPoint(715, 159)); // "Search"
    };
    EXPECT_TRUE(program.actUntil(search, "admin_device_log_program.png",
                                 [&](const QImage& shot) { return textLines(shot, rows) >= 60; }, 60000))
        << "no device log rows";

    // The system settings.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 4), window)) << "no settings page";
    // The form's labels and fields show.
    const QRect form(origin.x() + 40, origin.y() + 130, 600, 300);
    EXPECT_TRUE(program.stillScreenshot("admin_settings_program.png",
                                        [&](const QImage& shot) { return lightPixels(shot, form) >= 2000; }));
    EXPECT_GE(lightPixels(shot("admin_settings_program.png"), form), 2000);

    // The users: one operator added by the add button.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(1, 3), window)) << "no users page";
    program.click(origin + QPoint(338, 392)); // the add button after the administrator's card
    program.onDisplay("xdotool", {"mousemove", "0", "0"});
    const QRect operatorCard(origin.x() + 280, origin.y() + 270, 120, 120);
    // The new user's card opens beside the administrator's, its picture
    // dimmed until the user exists.
    EXPECT_TRUE(program.stillScreenshot("admin_users_program.png",
                                        [&](const QImage& shot) { return picturePixels(shot, operatorCard) >= 300; }));
    EXPECT_GE(picturePixels(shot("admin_users_program.png"), QRect(origin.x() + 100, origin.y() + 270, 120, 120)), 2000)
        << "admin card";
    // The new user exists once the administrator gave the proposed name a
    // password on the card (its name field has the keys): Tab, the password,
    // Tab, the confirmation, Tab to "OK", space.
    const QString usersDb = home.file("data/users/users.db");
    EXPECT_EQ(Program::sqlite(usersDb, "SELECT COUNT(*) FROM Users WHERE Name = 'operator'"), "0") << "added before OK";
    program.onDisplay("xdotool", {"key", "Tab"});
    program.type(QStringLiteral("op345678"));
    program.onDisplay("xdotool", {"key", "Tab"});
    program.type(QStringLiteral("op345678"));
    program.onDisplay("xdotool", {"key", "Tab", "space"});
    EXPECT_TRUE(pollUntil([&] { return Program::sqlite(usersDb, "SELECT COUNT(*) FROM Users WHERE Name = 'operator' AND Password <> ''") == "1"; },
                          30000))
        << Program::sqlite(usersDb, "SELECT Name, Type, Right FROM Users").toStdString();
    // Two cards: the administrator's and the operator's, each with its
    // picture.
    EXPECT_TRUE(program.stillScreenshot("admin_users_added_program.png",
                                        [&](const QImage& shot) { return picturePixels(shot, operatorCard) >= 2000; }))
        << "operator card";
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

// The example devices of the README, stored with their passwords and logged
// in by the program: the batch upgrade page names each one's kind, the two
// analog recorders alike, the camera and the network recorder each otherwise.
TEST(AdminProgram, BatchUpgradeNamesTheKindOfEachExampleDevice)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    const std::string example = DevSimProcess::exampleIni();
    ASSERT_FALSE(example.empty());
    ASSERT_TRUE(sim.start(example, &error)) << error;
    QList<Program::Device> devices;
    for (const auto& d : {std::make_pair("Gate", ""), std::make_pair("Hall", "hall1"), std::make_pair("Yard", ""),
                          std::make_pair("Depot", "depot1")}) {
        const auto a = sim.device(d.first);
        devices.append({QString::fromLatin1(d.first), QString::fromStdString(a.ip), a.port, QString::fromLatin1(d.second)});
    }
    ASSERT_TRUE(Program::storeAdminDevices(devices));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.rememberAdminLogin();
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(2, 3), window)) << "no batch upgrade page";

    // The "Device Type" cell of each row, in the order the devices were stored.
    const auto typeCell = [&](int row) { return QRect(origin.x() + 425, origin.y() + 254 + 31 * row, 90, 22); };
    const auto textOf = [&](const QImage& shot, int row) {
        const QRect cell = typeCell(row);
        QImage mask(cell.size(), QImage::Format_Mono);
        for (int y = 0; y < cell.height(); ++y)
            for (int x = 0; x < cell.width(); ++x)
                mask.setPixel(x, y, shot.pixelColor(cell.left() + x, cell.top() + y).lightness() > 150 ? 1 : 0);
        return mask;
    };
    const auto kindsShown = [&](const QImage& shot) {
        QList<QImage> kinds;
        for (int row = 0; row < 4; ++row) {
            if (lightPixels(shot, typeCell(row)) < 20)
                return false;
            kinds << textOf(shot, row);
        }
        return kinds[0] == kinds[1] && kinds[2] != kinds[0] && kinds[3] != kinds[0] && kinds[3] != kinds[2];
    };
    EXPECT_TRUE(program.stillScreenshot("admin_batch_upgrade_kinds.png", kindsShown, 90000))
        << "Gate and Hall show one kind, Yard and Depot each another";
    EXPECT_TRUE(kindsShown(shot("admin_batch_upgrade_kinds.png")));
}

// A user without the right to manage devices, logged in by the program: no
// wizard offers him the automatic add (he could not use it), and his live
// page lists the administrator's devices; a double click on the camera's own
// row (it has no channel rows) plays it.
TEST(AdminProgram, AUserWhoMayNotManageDevicesWatchesTheAdministratorsCamera)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Yard]\naddress = 127.0.0.236\nserial = YARD0236\nanalog = 1\n", &error)) << error;
    const auto yard = sim.device("Yard");
    {
        CLocalSettings::load();
        CGlobalLogic* logic = CGlobalLogic::instance();
        ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        ASSERT_GT(logic->addDevice(0, 0, QString::fromStdString(yard.ip), yard.port, QString(), QStringLiteral("admin"),
                                   QString(), QStringLiteral("YARD0236"), 0),
                  0);
        constexpr int kEveryRightButDevices = 0xffff & ~(1 << 4);
        ASSERT_GT(logic->addUser(QStringLiteral("watcher"), QStringLiteral("pw345678"), kEveryRightButDevices), 0);
        CGlobalLogic::destroy();
    }
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Login/username", "watcher");
        s.setValue("Login/password", CLoginDlg::encipherRememberedPassword("pw345678"));
        s.setValue("Login/savepassword", true);
        s.setValue("Login/autologin", true);
        s.setValue("GUI/showwizard", true);
    }

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect window(origin, Program::mainWindowSize());

    // "Monitor": the tree lists the group and the camera under it.
    ASSERT_TRUE(program.clickUntilChanged(origin + Program::homeButton(0, 0), window)) << "no live page";
    const QRect cameraRow(origin.x() + 900, origin.y() + 131, 170, 18);
    EXPECT_TRUE(program.stillScreenshot("admin_watcher_tree.png",
                                        [&](const QImage& shot) { return lightPixels(shot, cameraRow) >= 30; }, 60000))
        << "the administrator's camera is not in the tree";
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Yard", "logins") >= 1; }, 60000)) << "the camera never logged in";
    for (const Program::Geometry& g : program.windows())
        EXPECT_NE(g.rect.size(), QSize(400, 179)) << "the wizard offered itself";

    // The camera's row plays it in the selected (first) window.
    const QPoint row = cameraRow.center();
    const QRect cell = QRect(4, 74, 430, 282).translated(origin);
    const auto playing = [&](const QImage& shot) {
        const int coloured = Program::countPixels(shot, cell, [](const QColor& c) {
            return c.hsvSaturation() > 80 && c.value() > 60;
        });
        return coloured > cell.width() * cell.height() / 3;
    };
    EXPECT_TRUE(program.actUntil(
        [&] {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(row.x()), QString::number(row.y()),
                                          "click", "--repeat", "2", "--delay", "100", "1"});
        },
        "admin_watcher_plays.png", playing, 60000))
        << "the camera never showed in the window";
    EXPECT_GE(sim.stat("Yard", "streams_started"), 1);
}
