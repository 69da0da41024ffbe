// The first run as the README tells it, with the example devices of
// tools/devsim/example.ini (on free ports): log in, the wizard's "Add devices
// automatically" adds the four found devices with the default account; Gate
// and Yard keep it and come online, Hall and Depot refuse it; a refused
// device given its password on the device manager comes online and plays.
// The whole program under Xvfb; the same first run as an ordinary account.
#include "DevSimProcess.h"
#include "GuiResources.h"
#include "MediaProbe.h"
#include "PollUntil.h"
#include "PrivateFiles.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"
#include "UnprivilegedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <sys/stat.h>

namespace {
// Starts the program and logs in as the first start offers it ("admin" and
// the initial password); in the wizard, "Add devices automatically" is
// chosen: "OK", then "Yes". The wizard is kept in shot.
::testing::AssertionResult startAndAddAutomatically(ProgramUnderXvfb& program, const QProcessEnvironment& env,
                                                    const QString& shot,
                                                    ProgramUnderXvfb::Geometry* mainWindow = nullptr)
{
    if (!program.start(env))
        return ::testing::AssertionFailure() << "the program did not start";
    const auto login = program.waitForWindow(QSize(500, 300));
    if (!login.window)
        return ::testing::AssertionFailure()
               << "no login dialog; the program "
               << (program.process().state() == QProcess::Running ? "runs" : "ended");
    program.key(login.window, "Tab");
    program.type("tuvek");
    program.key(login.window, "Return");
    const auto main = program.waitForWindow(ProgramUnderXvfb::mainWindowSize());
    if (!main.window)
        return ::testing::AssertionFailure() << "no main window";
    if (mainWindow)
        *mainWindow = main;
    const auto wizard = program.waitForWindow(QSize(400, 179));
    if (!wizard.window)
        return ::testing::AssertionFailure() << "no wizard";
    if (!program.screenshot(shot))
        return ::testing::AssertionFailure() << "no screenshot";
    const auto beforeQuestion = program.windows();
    program.click(wizard.rect.topLeft() + QPoint(242, 150));
    if (!program.waitForNewWindow(beforeQuestion).window)
        return ::testing::AssertionFailure() << "no question";
    program.onDisplay("xdotool", {"key", "Return"});
    return ::testing::AssertionSuccess();
}

// The program's environment with the simulator's directory, which the
// local-network search asks.
QProcessEnvironment withDevsim(const ProgramUnderXvfb& program, const DevSimProcess& sim)
{
    QProcessEnvironment env = program.environment();
    env.insert("OSTREL_DEVSIM_CONTROL",
               QString::fromStdString(sim.control().ip + ":" + std::to_string(sim.control().port)));
    return env;
}

// The data root of a first run as the ordinary account: a folder of its home
// with the program's files, the wizard waiting 5 s.
::testing::AssertionResult prepareAccountDataRoot(const UnprivilegedUser& user, QString* dataRoot)
{
    if (!user.isReady())
        return ::testing::AssertionFailure() << user.why().toStdString();
    if (!user.canRead(ProgramUnderXvfb::program()))
        return ::testing::AssertionFailure() << "the build tree is not readable by others";
    *dataRoot = user.homeFile("ostrel");
    if (!QDir().mkpath(*dataRoot) || !GuiResources::installInto(*dataRoot))
        return ::testing::AssertionFailure() << "no data root in the account's home";
    QSettings s(*dataRoot + "/config.ini", QSettings::IniFormat);
    s.setValue("GUI/wizardwaittime", 5);
    return ::testing::AssertionSuccess();
}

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
// The text of the run's error log in the data root; null unless there is
// exactly one, readable.
QByteArray errorLogOf(const QString& dataRoot)
{
    const QStringList logs = QDir(dataRoot + "/ErrorLog").entryList({"Ostrel_Error_Log_*.txt"}, QDir::Files);
    QFile f(dataRoot + "/ErrorLog/" + (logs.isEmpty() ? QString() : logs.first()));
    return logs.size() == 1 && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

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
    ASSERT_TRUE(startAndAddAutomatically(program, env, "first_run_wizard.png"));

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

// The first run as a person meets it: an ordinary account with a home of
// its own runs the program from a folder it cannot write (as a program
// installed for everybody, or a tree another account built). It logs in,
// lets the wizard add the example devices, plays a channel, chooses its own
// record folder on Record Settings and records the window there; its data
// lie in its own data folder, its recording in its own videos folder, and
// both are its own: with a home open to others, as many homes are, a second
// account opens none of their files and folders. The
// automatic address change stays on the whole session (the wizard's "Yes"
// ticks it): at the end every device is still where it stood and Gate and
// Yard were logged in once, through live view and recording.
TEST(FirstRunInstalled, AnOrdinaryAccountLogsInAddsPlaysAndRecords)
{
    UnprivilegedUser user;
    const QString why = user.whyNotAnInstalledRun(ProgramUnderXvfb::program());
    if (!user.isFresh() && !why.isEmpty())
        GTEST_SKIP() << why.toStdString(); // the tests' own account built the tree
    ASSERT_TRUE(why.isEmpty()) << why.toStdString();

    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start(DevSimProcess::exampleIni(), &error)) << error;
    const std::map<std::string, std::string> addresses = {
        {"Gate", addressNow(sim, "Gate")}, {"Hall", addressNow(sim, "Hall")},
        {"Yard", addressNow(sim, "Yard")}, {"Depot", addressNow(sim, "Depot")}};

    const QString dataRoot = user.dataFolder();
    // A home that other accounts may enter, with a ~/.local/share of the
    // desktop's: the program's own rights alone keep its files private.
    ASSERT_TRUE(QDir().mkpath(user.homeFile(".local/share")));
    for (const char* folder : {"", ".local", ".local/share"})
        ASSERT_EQ(::chmod(QFile::encodeName(user.homeFile(folder)).constData(), 0755), 0) << folder;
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
    ProgramUnderXvfb::Geometry main;
    ASSERT_TRUE(startAndAddAutomatically(program, env, "first_run_user_installed_wizard.png", &main));
    const QPoint corner = main.rect.topLeft();
    const QRect window(corner, ProgramUnderXvfb::mainWindowSize());
    const bool added = pollUntil(
        [&] {
            return sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1
                   && sim.stat("Hall", "login_failures") >= 1 && sim.stat("Depot", "login_failures") >= 1;
        },
        90000);
    ASSERT_TRUE(added) << "Gate " << sim.stat("Gate", "logins") << ", Yard " << sim.stat("Yard", "logins")
                       << ", Hall refused " << sim.stat("Hall", "login_failures") << ", Depot refused "
                       << sim.stat("Depot", "login_failures");
    program.screenshot("first_run_user_installed_devices.png");
    const QString userFolder = dataRoot + "/data/users/admin";
    EXPECT_TRUE(QSettings(userFolder + "/config.ini", QSettings::IniFormat).value("System/automodifyip").toBool())
        << "the wizard's \"Yes\" did not tick modify ip automatically";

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
    const QPoint record = corner + QPoint(435, 73) + QPoint(-122, 10);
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

    // Its data and its recordings are its own: no file or folder gives
    // others a right, and a second account opens none of them.
    const QStringList kept = privatefiles::below(dataRoot) + privatefiles::below(videos + "/Records");
    EXPECT_TRUE(kept.contains(userFolder + "/devices.db") && kept.contains(dataRoot + "/data/users/users.db"));
    EXPECT_EQ(privatefiles::openToOthers(dataRoot).join('\n').toStdString(), "");
    EXPECT_EQ(privatefiles::openToOthers(videos + "/Records").join('\n').toStdString(), "");
    UnprivilegedUser other;
    ASSERT_TRUE(other.isReady()) << other.why().toStdString();
    if (other.isFresh()) {
        ASSERT_NE(other.uid(), user.uid());
        EXPECT_TRUE(other.canRead(user.homeFile(".local/share"))) << "the home is open to others";
        EXPECT_EQ(privatefiles::openedBy(other, kept).join('\n').toStdString(), "");
    }

    // The whole session with "modify ip automatically" ticked moved nothing.
    for (const auto& [name, address] : addresses)
        EXPECT_EQ(addressNow(sim, name), address) << name << " was moved";
    EXPECT_EQ(sim.stat("Gate", "logins"), 1);
    EXPECT_EQ(sim.stat("Yard", "logins"), 1);
}

// The first run as a person's own account: not root, with a home of its own
// and, where the system refuses ICMP echo sockets to such an account (the
// Linux default), no ping. The wizard's automatic add ("OK", "Yes", with the
// automatic address change on) leaves every device where it stands: each
// answers at its address, so none is moved; each is logged in once, and the
// error log tells of each add once.
TEST(FirstRunAsUser, TheWizardsAutomaticAddLeavesEveryDeviceWhereItStandsAndLogsEachInOnce)
{
    UnprivilegedUser user;
    QString dataRoot;
    ASSERT_TRUE(prepareAccountDataRoot(user, &dataRoot));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start(DevSimProcess::exampleIni(), &error)) << error;
    const char* names[] = {"Gate", "Hall", "Yard", "Depot"};
    std::map<std::string, std::string> where;
    for (const char* name : names)
        where[name] = sim.device(name).ip;

    ProgramUnderXvfb program(dataRoot);
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.runAs(user);
    ASSERT_TRUE(startAndAddAutomatically(program, withDevsim(program, sim), "first_run_user_wizard.png"));

    const auto attempts = [&](const char* name) {
        return sim.stat(name, "logins") + sim.stat(name, "login_failures");
    };
    ASSERT_TRUE(pollUntil(
        [&] {
            return sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1
                   && sim.stat("Hall", "login_failures") >= 1 && sim.stat("Depot", "login_failures") >= 1;
        },
        90000))
        << "Gate " << attempts("Gate") << ", Yard " << attempts("Yard") << ", Hall " << attempts("Hall")
        << ", Depot " << attempts("Depot");
    // The device manager that the wizard opens lists the four devices as the
    // program keeps them: at the addresses the devices have.
    const QString devices = dataRoot + "/data/users/admin/devices.db";
    ASSERT_TRUE(pollUntil(
        [&] { return ProgramUnderXvfb::sqlite(devices, "select count(*) from Devices") == QLatin1String("4"); },
        30000));
    ASSERT_TRUE(program.stillScreenshot("first_run_user_devices.png"));
    for (const char* name : names) {
        const std::string stats = sim.command(std::string("stats ") + name);
        EXPECT_EQ(addressNow(sim, name), where[name]) << stats;
        EXPECT_EQ(attempts(name), 1) << name << ": " << stats;
    }
    QStringList addresses;
    for (const auto& w : where)
        addresses << QString::fromStdString(w.second);
    addresses.sort();
    EXPECT_EQ(ProgramUnderXvfb::sqlite(devices, "select Address from Devices order by Address")
                  .split('\n', Qt::SkipEmptyParts)
                  .join(' ')
                  .toStdString(),
              addresses.join(' ').toStdString());
    program.stop();

    const QByteArray log = errorLogOf(dataRoot);
    ASSERT_FALSE(log.isNull()) << "not one error log";
    EXPECT_EQ(log.count("Add device succeed, ping result = true"), 4) << log.toStdString();
    EXPECT_EQ(log.count("Add device succeed"), 4);
    EXPECT_EQ(log.count("Automatic address change"), 0);
    // Said once where the system refuses the echo to this account.
    EXPECT_EQ(log.count("may not send ICMP echo requests"), user.mayPing() ? 0 : 1);
    EXPECT_LT(log.count('\n'), 200) << "no flood";
}

// After the first run as an ordinary account, with "modify ip automatically"
// ticked by the wizard's "Yes": a device that stands on another network (it
// never answers where the search finds it) is moved by the program once its
// time has passed, and the program says so, naming the device, its old and
// its new address; the error log keeps it. A device whose address another
// client (or the device's own menu) changes is followed to where it answers
// now: the program stores that address, logs in there and says so, and
// moves it nowhere else. A device that is only down for a while (it refused
// connections for 8 s, as a busy device or one whose service restarts does)
// comes back where it was and stays there (it was moved).
TEST(FirstRunAsUser, OnlyADeviceThatNeverAnswersIsMovedAndAMovedOneIsFollowed)
{
    UnprivilegedUser user;
    QString dataRoot;
    ASSERT_TRUE(prepareAccountDataRoot(user, &dataRoot));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.188\nserial = GATE0188\nmac = 02:00:00:00:0d:88\nanalog = 1\n"
                          "[device.Yard]\naddress = 127.0.0.190\nserial = YARD0190\nmac = 02:00:00:00:0d:90\nanalog = 1\n"
                          "[device.Depot]\naddress = 127.0.0.192\nserial = DEPO0192\nmac = 02:00:00:00:0d:92\nanalog = 1\n",
                          &error))
        << error;
    ASSERT_EQ(sim.command("silent Depot 3600"), "OK");

    ProgramUnderXvfb program(dataRoot);
    ASSERT_TRUE(program.hasDisplay()) << "no Xvfb";
    program.runAs(user);
    QProcessEnvironment env = withDevsim(program, sim);
    env.insert("OSTREL_ADDRESS_MOVE_AFTER_MS", "3000");
    ASSERT_TRUE(startAndAddAutomatically(program, env, "address_change_wizard.png"));
    ASSERT_TRUE(pollUntil([&] { return sim.stat("Gate", "logins") >= 1 && sim.stat("Yard", "logins") >= 1; }, 90000))
        << "Gate " << sim.stat("Gate", "logins") << ", Yard " << sim.stat("Yard", "logins");
    const QString devices = dataRoot + "/data/users/admin/devices.db";
    const auto stored = [&](const char* serial) {
        return ProgramUnderXvfb::sqlite(devices, QStringLiteral("SELECT Name, Address FROM Devices WHERE CloudID = '%1'")
                                                     .arg(QLatin1String(serial)));
    };
    ASSERT_EQ(stored("GATE0188"), "GATE0188|127.0.0.188");
    ASSERT_EQ(stored("YARD0190"), "YARD0190|127.0.0.190");

    // Depot never answers where the search finds it: moved once its time
    // has passed, and logged in where it stands now.
    std::string moved;
    EXPECT_TRUE(pollUntil(
        [&] {
            moved = addressNow(sim, "Depot");
            return moved != "127.0.0.192" && stored("DEPO0192") == "DEPO0192|" + QString::fromStdString(moved)
                   && sim.stat("Depot", "logins") >= 1;
        },
        120000))
        << moved << " " << stored("DEPO0192").toStdString();
    EXPECT_TRUE(program.waitForTip(
        QStringLiteral("DEPO0192 did not answer at 127.0.0.192; the program changed the device's address to %1.")
            .arg(QString::fromStdString(moved))))
        << program.tipTexts().join(" | ").toStdString();
    // The device manager that the wizard opens lists the devices where they
    // stand.
    ASSERT_TRUE(program.stillScreenshot("address_change_devices.png"));

    // Another client moves Gate: the program follows it there and logs in.
    ASSERT_EQ(sim.command("setnet\t02:00:00:00:0d:88\t127.0.0.189\t255.0.0.0\t127.0.0.1\t0\tadmin\t"), "OK");
    EXPECT_TRUE(pollUntil([&] { return stored("GATE0188") == "GATE0188|127.0.0.189"; }, 60000)) << stored("GATE0188").toStdString();
    EXPECT_TRUE(pollUntil([&] { return sim.stat("Gate", "logins") >= 2; }, 60000)) << "not logged in at its new address";
    EXPECT_TRUE(program.waitForTip("GATE0188 has moved from 127.0.0.188 to 127.0.0.189; the program now reaches it there."))
        << program.tipTexts().join(" | ").toStdString();
    ASSERT_TRUE(program.stillScreenshot("address_change_followed.png"));
    EXPECT_EQ(addressNow(sim, "Gate"), "127.0.0.189") << "moved again";

    // Yard refuses connections for 8 s: back where it was, logged in there.
    ASSERT_EQ(sim.command("offline Yard 8"), "OK");
    EXPECT_TRUE(pollUntil([&] { return sim.stat("Yard", "logins") >= 2; }, 90000)) << sim.command("stats Yard");
    EXPECT_EQ(addressNow(sim, "Yard"), "127.0.0.190");
    EXPECT_EQ(stored("YARD0190"), "YARD0190|127.0.0.190");
    EXPECT_EQ(addressNow(sim, "Depot"), moved);
    EXPECT_EQ(program.process().state(), QProcess::Running);
    program.stop();

    const QByteArray log = errorLogOf(dataRoot);
    ASSERT_FALSE(log.isNull()) << "not one error log";
    EXPECT_EQ(log.count(QByteArray("Automatic address change: device DEPO0192 does not answer at 127.0.0.192 and never "
                                   "did; searches found it there for ")),
              1)
        << log.toStdString();
    EXPECT_EQ(log.count(QByteArray("; moved to ") + moved.c_str()), 1);
    EXPECT_EQ(log.count("followed there"), 1);
    EXPECT_EQ(log.count("YARD0190"), 0);
}
