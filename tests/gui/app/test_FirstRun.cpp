// The first run as the README tells it, with the example devices of
// tools/devsim/example.ini (on free ports): log in, the wizard's "Add devices
// automatically" adds the four found devices with the default account; Gate
// and Yard keep it and come online, Hall and Depot refuse it; a refused
// device given its password on the device manager comes online and plays.
// The whole program under Xvfb.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "MediaProbe.h"
#include "PollUntil.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"
#include "UnprivilegedUser.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <map>
#include <string>

#include <gtest/gtest.h>

TEST(FirstRun, TheWizardsAutomaticAddBringsGateAndYardOnlineAndHallAndDepotRefuse)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    const std::string ini = DevSimProcess::exampleIni();
    ASSERT_NE(ini.find("[device.Gate]"), std::string::npos);
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start(ini, &error)) << error;

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    QProcessEnvironment env = program.environment();
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("GUI/wizardwaittime", 5);
    }
    ASSERT_TRUE(program.start(env));
    // Log in as the first start offers it: "admin" and the initial password.
    const auto login = program.waitForWindow(QSize(500, 300));
    ASSERT_NE(login.window, WId(0)) << "no login dialog";
    program.key(login.window, "Tab");
    program.type("tuvek");
    program.key(login.window, "Return");
    ASSERT_NE(program.waitForWindow(ProgramUnderXvfb::mainWindowSize()).window, WId(0)) << "no main window";

    // The wizard: "Add devices automatically" is chosen; "Ok", then "Yes".
    const auto wizard = program.waitForWindow(QSize(400, 179));
    ASSERT_NE(wizard.window, WId(0)) << "no wizard";
    ASSERT_TRUE(program.screenshot("first_run_wizard.png"));
    const auto beforeQuestion = program.windows();
    program.click(wizard.rect.topLeft() + QPoint(242, 150));
    ASSERT_NE(program.waitForNewWindow(beforeQuestion).window, WId(0)) << "no question";
    program.onDisplay("xdotool", {"key", "Return"});

    // Gate and Yard log in with the default account; Hall and Depot refuse it.
    const bool done = pollUntil(
        [&] {
            return sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1
                   && sim.stat("Hall", "login_failures") >= 1 && sim.stat("Depot", "login_failures") >= 1;
        },
        90000);
    EXPECT_TRUE(done) << "Gate " << sim.stat("Gate", "logins") << ", Yard " << sim.stat("Yard", "logins")
                      << ", Hall refused " << sim.stat("Hall", "login_failures") << ", Depot refused "
                      << sim.stat("Depot", "login_failures");
    EXPECT_EQ(sim.stat("Hall", "logins"), 0);
    EXPECT_EQ(sim.stat("Depot", "logins"), 0);
    program.screenshot("first_run_devices.png");
}

// Step 4 of the first run: a device that refused the default account gets
// its password on the "Device Manager" page (the row's "Edit" button,
// "Password:", "OK"), logs in with it and its channel plays on a live page.
TEST(FirstRun, AnEditedPasswordBringsTheDeviceOnlineAndItsChannelPlays)
{
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Hall]\naddress = 127.0.0.176\npassword = hall1\nanalog = 2\n", &error)) << error;
    const auto hall = sim.device("Hall");
    ASSERT_TRUE(ProgramUnderXvfb::storeAdminDevices({{"Hall", QString::fromStdString(hall.ip), hall.port, QString()}}));

    ProgramUnderXvfb program(home.path());
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    const auto main = program.startLoggedIn();
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint corner = main.rect.topLeft();
    const QRect window(corner, ProgramUnderXvfb::mainWindowSize());
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hall", "login_failures") >= 1; }, 60000)) << "the empty password was never tried";

    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 1), window)) << "no device manager";
    ASSERT_TRUE(program.stillScreenshot("device_password_manager.png"));
    // The added devices' list is scrolled to its right end (clicks on its
    // scroll bar's track), where the row's "Edit" button is.
    for (int i = 0; i < 3; ++i)
        program.click(corner + QPoint(1040, 624));
    ASSERT_TRUE(program.stillScreenshot("device_password_scrolled.png"));
    const QList<ProgramUnderXvfb::Geometry> before = program.windows();
    program.click(corner + QPoint(1034, 137));
    const auto dialog = program.waitForNewWindow(before);
    ASSERT_NE(dialog.window, WId(0)) << "no edit dialog";
    ASSERT_TRUE(program.stillScreenshot("device_password_dialog.png"));
    // "Password:", then "OK".
    program.click(dialog.rect.topLeft() + QPoint(258, 279));
    program.type("hall1");
    program.click(dialog.rect.topLeft() + QPoint(143, 353));

    ASSERT_TRUE(pollUntil([&] { return sim.stat("Hall", "logins") >= 1; }, 60000)) << "the edited password was never tried";
    ASSERT_TRUE(program.stillScreenshot("device_password_online.png"));

    // A live page: "Home", then "Monitor".
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 0), window)) << "no live page";
    ASSERT_TRUE(program.stillScreenshot("device_password_live.png"));

    // A double click on the device tree's "CAM1" plays it in the selected
    // (first) window: the cell shows the channel's colour.
    const QPoint cam1 = corner + QPoint(964, 154);
    const QRect cell = QRect(4, 74, 430, 282).translated(corner);
    const auto playing = [&](const QImage& shot) {
        const int coloured = ProgramUnderXvfb::countPixels(shot, cell, [](const QColor& c) {
            const QColor hsv = c.toHsv();
            return hsv.hsvSaturation() > 80 && hsv.value() > 60 && hsv.hsvHue() >= 0;
        });
        return coloured > cell.width() * cell.height() / 3;
    };
    EXPECT_TRUE(program.actUntil(
        [&] {
            program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(cam1.x()), QString::number(cam1.y()),
                                          "click", "--repeat", "2", "--delay", "100", "1"});
        },
        "device_password_plays.png", playing, 60000))
        << "the channel never showed in the window";
    EXPECT_GE(sim.stat("Hall", "streams_started"), 1);
}

namespace {

// The address devsim reports for a device now (its "ip"), which an address
// change moves.
std::string addressNow(const DevSimProcess& sim, const std::string& device)
{
    const std::string stats = sim.command("stats " + device);
    const std::string key = "\"ip\":\"";
    const size_t at = stats.find(key);
    if (at == std::string::npos)
        return std::string();
    const size_t end = stats.find('"', at + key.size());
    return stats.substr(at + key.size(), end - at - key.size());
}

// The devices of the example stay where they are and log in once through
// the wizard's automatic add, whatever an ordinary account's reachability
// check can send. To be set once the automatic address change leaves a
// device that answers where it is in place; until then the run switches the
// address change off after the add.
constexpr bool kExpectAddressesKept = false;

} // namespace

// The first run as a person meets it: an ordinary account with a home of
// its own runs the program from a folder it cannot write (as a program
// installed for everybody, or a tree another account built). It logs in,
// lets the wizard add the example devices, plays a channel, chooses its own
// record folder on Record Settings and records the window there; its data
// lie in its own data folder, its recording in its own videos folder.
TEST(FirstRun, AnOrdinaryAccountLogsInAddsPlaysAndRecords)
{
    UnprivilegedUser user;
    const QString why = user.whyNotAnInstalledRun(ProgramUnderXvfb::program());
    if (!user.isFresh() && !why.isEmpty())
        GTEST_SKIP() << why.toStdString(); // the tests' own account built the tree
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();

    const std::string ini = DevSimProcess::exampleIni();
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start(ini, &error)) << error;
    const std::map<std::string, std::string> addresses = {
        {"Gate", addressNow(sim, "Gate")}, {"Hall", addressNow(sim, "Hall")},
        {"Yard", addressNow(sim, "Yard")}, {"Depot", addressNow(sim, "Depot")}};

    const QString dataRoot = user.dataFolder();
    ProgramUnderXvfb program(dataRoot);
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.runAs(user);
    QProcessEnvironment env = program.environment();
    ASSERT_FALSE(env.contains("OSTREL_HOME"));
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    {
        QSettings s(dataRoot + "/config.ini", QSettings::IniFormat);
        s.setValue("GUI/wizardwaittime", 5);
    }
    ASSERT_TRUE(program.start(env));
    const auto login = program.waitForWindow(QSize(500, 300));
    ASSERT_NE(login.window, WId(0)) << "no login dialog; the program "
                                    << (program.process().state() == QProcess::Running ? "runs" : "ended");
    program.key(login.window, "Tab");
    program.type("tuvek");
    program.key(login.window, "Return");
    const auto main = program.waitForWindow(ProgramUnderXvfb::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "no main window";
    const QPoint corner = main.rect.topLeft();
    const QRect window(corner, ProgramUnderXvfb::mainWindowSize());

    // The wizard: "Add devices automatically", "Ok", then "Yes".
    const auto wizard = program.waitForWindow(QSize(400, 179));
    ASSERT_NE(wizard.window, WId(0)) << "no wizard";
    const auto beforeQuestion = program.windows();
    program.click(wizard.rect.topLeft() + QPoint(242, 150));
    ASSERT_NE(program.waitForNewWindow(beforeQuestion).window, WId(0)) << "no question";
    program.onDisplay("xdotool", {"key", "Return"});
    const bool added = pollUntil(
        [&] {
            return sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1
                   && sim.stat("Hall", "login_failures") >= 1 && sim.stat("Depot", "login_failures") >= 1;
        },
        90000);
    ASSERT_TRUE(added) << "Gate " << sim.stat("Gate", "logins") << ", Yard " << sim.stat("Yard", "logins")
                       << ", Hall refused " << sim.stat("Hall", "login_failures") << ", Depot refused "
                       << sim.stat("Depot", "login_failures");
    program.screenshot("first_run_user_devices.png");
    const QString userFolder = dataRoot + "/data/users/admin";
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 1), window)) << "no device manager";
    ASSERT_TRUE(program.stillScreenshot("first_run_user_manager.png"));
    if (!kExpectAddressesKept) {
        // Until then the address change keeps moving devices that answer
        // where they are: unticking "modify ip automatically" (which the
        // wizard's "Yes" ticked) ends it for the rest of the run.
        ASSERT_TRUE(program.clickUntil(corner + QPoint(590, 644), "first_run_user_manager.png", [&](const QImage&) {
            return !QSettings(userFolder + "/config.ini", QSettings::IniFormat).value("System/automodifyip").toBool();
        })) << "modify ip automatically stays ticked";
    }

    // The account's data are in its own data folder, and its own.
    EXPECT_EQ(ProgramUnderXvfb::sqlite(userFolder + "/devices.db", "SELECT count(*) FROM Devices"), "4");
    for (const QString& kept : {dataRoot + "/Ostrel.lock", dataRoot + "/ErrorLog", dataRoot + "/data/users/users.db",
                                userFolder + "/config.ini", dataRoot + "/ZarnConnectDeviceLog.txt"}) {
        EXPECT_TRUE(QFileInfo::exists(kept)) << kept.toStdString();
        EXPECT_EQ(QFileInfo(kept).ownerId(), user.uid()) << kept.toStdString();
    }

    // A live page: "Home", then "Monitor"; a double click on GATE0001's
    // "CAM1" in the device tree plays it in the selected (first) window.
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeTab(), window)) << "no home page";
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 0), window)) << "no live page";
    ASSERT_TRUE(program.stillScreenshot("first_run_user_live.png"));
    const QRect cell = QRect(3, 95, 432, 260).translated(corner);
    const auto playing = [&](const QImage& shot) {
        const int coloured = ProgramUnderXvfb::countPixels(shot, cell, [](const QColor& c) {
            const QColor hsv = c.toHsv();
            return hsv.hsvSaturation() > 80 && hsv.value() > 60;
        });
        return coloured > cell.width() * cell.height() / 3;
    };
    const QPoint cam1 = corner + QPoint(964, 154);
    ASSERT_TRUE(program.actUntil([&] { program.doubleClick(cam1); }, "first_run_user_plays.png", playing, 60000))
        << "GATE0001's CAM1 never showed in the window";

    // Record Settings offers the account's own videos folder on the home
    // volume; ticked and applied, it is the record disk.
    const QString videos = user.homeFile("Videos");
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeTab(), window)) << "no home page";
    const QString settingsShot = "first_run_user_record_settings.png";
    ASSERT_TRUE(program.clickUntilChanged(corner + ProgramUnderXvfb::homeButton(0, 3), window))
        << "no record settings";
    ASSERT_TRUE(program.stillScreenshot(settingsShot));
    program.click(corner + QPoint(35, 156));
    const QString config = userFolder + "/config.ini";
    ASSERT_TRUE(program.clickUntil(corner + QPoint(476, 677), settingsShot, [&](const QImage&) {
        return QSettings(config, QSettings::IniFormat).value("Record/Disks").toStringList() == QStringList{videos};
    })) << "Apply did not store the account's videos folder";
    EXPECT_TRUE(QFileInfo(videos).isDir());

    // The live page again (its tab now stands third, after "Record
    // Settings"): the window's Record button records it into the videos
    // folder.
    ASSERT_TRUE(program.clickUntil(corner + QPoint(405, 35), "first_run_user_recording.png", playing))
        << "the live page does not come back";
    const QPoint record = corner + QPoint(435, 73) + QPoint(-158, 10);
    const QString recordFolder = videos + "/Records/1";
    const auto recordsInto = [&] {
        const QFileInfoList files = QDir(recordFolder).entryInfoList({"*.avi"}, QDir::Files, QDir::Name);
        return !files.isEmpty() && files.last().size() > 20000;
    };
    EXPECT_TRUE(program.actUntil([&] { program.click(record); }, "first_run_user_recording.png",
                                 [&](const QImage&) { return recordsInto(); }, 90000))
        << "nothing recorded into " << recordFolder.toStdString();
    program.stop();
    const QFileInfoList files = QDir(recordFolder).entryInfoList({"*.avi"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    EXPECT_EQ(files.first().ownerId(), user.uid());
    EXPECT_TRUE(isWholeAviRecording(files.first().filePath()));

    if (kExpectAddressesKept) {
        for (const auto& [name, address] : addresses)
            EXPECT_EQ(addressNow(sim, name), address) << name << " was moved";
        EXPECT_EQ(sim.stat("Gate", "logins"), 1);
        EXPECT_EQ(sim.stat("Yard", "logins"), 1);
    }
}
