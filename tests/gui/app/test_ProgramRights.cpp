// The rights of a local user against the commands of the whole program under
// Xvfb and openbox: for each right, a user who holds every other one logs in;
// each home page tile that the right guards is refused with the notice "No
// Power!" and opens no page, and so is each command of the right on the live
// page (the device tree's group rename and removal, the device's reboot,
// clock sync and configuration, the PTZ pad, the record button). Nothing
// reaches the simulated device (its reboots, clock settings, configuration
// writes, firmware bytes and PTZ commands stay 0) and the groups stay as
// they were. The screens are kept as "rights_<right>_*.png".

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProgramUnderXvfb.h"
#include "TempHome.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FunctionId.h"
#include "shell/CLoginDlg.h"

#include <QImage>
#include <QSettings>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Program = ProgramUnderXvfb;

constexpr int kEveryRight = 0x3ff;

// Places relative to the 1080 x 720 main window.
// The tab bar right of "Home", where the next two tabs would stand; not
// the update button further right, which shows whenever the program's
// version check answers that a newer version is offered.
const QRect kTabs(262, 6, 200, 58);
// The live page's device tree: "Default Group", then "Lobby" with "Gate" and
// its channels.
const QPoint kGroupRow(935, 133);             // "Lobby"
const QPoint kDeviceRow(945, 153);            // "Gate"
const QPoint kFirstChannel(963, 173);         // "CAM1"
const QRect kFirstCell(3, 73, 432, 282);      // the live page's first cell
const QPoint kPtzButton(376, 84);             // the first cell's title bar: "PTZ"
const QPoint kRecordButton(313, 84);          // the first cell's title bar: record

struct Tile {
    int row;
    int column;
    const char* name;
};

struct RightCase {
    int right;
    const char* name;
    QList<Tile> tiles; // home page tiles of an operator (no "User Manager")
    bool livePage;     // the right's commands on the live page too
};

// The device configuration right guards many commands, each refusal waiting
// for the previous notice to fade: its tiles and its live page commands are
// two cases, so that each run stays short.
const RightCase kCases[] = {
    {RightMonitorProj, "monitor", {{0, 0, "Monitor"}, {1, 2, "Tour Config"}}, false},
    {RightPlayback, "playback", {{0, 2, "Playback"}}, false},
    {RightPTZ, "ptz", {}, true},
    {RightDeviceConfig, "devconfig", {{1, 0, "Device Config"}, {2, 1, "Decoder"}, {2, 3, "Batch Upgrade"}}, false},
    {RightDeviceConfig, "devconfig_live", {}, true},
    {RightDeviceManger, "devices", {{0, 1, "Device Manager"}}, true},
    {RightClientLog, "log", {{0, 4, "Log"}}, false},
    {RightAlarmConfig, "alarmconfig", {{1, 1, "Alarm Config"}}, false},
    {RightEmap, "emap", {{2, 0, "Map"}}, false},
    {RightClientConfig, "settings", {{1, 3, "System Config"}}, false},
    {RightRecord, "record", {{0, 3, "Record Settings"}}, true},
};

// Stores the group "Lobby" with the simulated recorder in it for the
// administrator and the user (who keeps his own devices when he may manage
// them, and else watches the administrator's), and the user with every right
// but one. False when a step failed.
bool storeUserAndDevices(const QString& user, int rights, const DevSimProcess::Address& gate)
{
    CLocalSettings::load();
    CGlobalLogic* logic = CGlobalLogic::instance();
    const auto addLobby = [&] {
        const int group = logic->addGroup(QStringLiteral("Lobby"));
        return group > 0
               && logic->addDevice(group, 0, QString::fromStdString(gate.ip), gate.port, QString(),
                                   QStringLiteral("admin"), QStringLiteral("gate1"), QStringLiteral("Gate"), 0)
                      > 0;
    };
    bool ok = logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) == 1 && addLobby()
              && logic->addUser(user, QStringLiteral("pw345678"), rights) > 0;
    if (ok && (rights & (1 << RightDeviceManger)))
        ok = logic->userLogin(user, QStringLiteral("pw345678"), 0, QString()) == 1 && addLobby();
    CGlobalLogic::destroy();
    return ok;
}

class ProgramRights : public ::testing::TestWithParam<RightCase> {};

} // namespace

TEST_P(ProgramRights, EachCommandOfTheRightIsRefusedAndNothingReachesTheDevice)
{
    const RightCase& c = GetParam();
    const auto name = [&c](const QString& what) {
        return QStringLiteral("rights_%1_%2.png").arg(QLatin1String(c.name), what);
    };
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.175\npassword = gate1\nanalog = 2\nptz = 1\n", &error))
        << error;
    const auto gate = sim.device("Gate");
    const QString user = QStringLiteral("without_%1").arg(c.name);
    ASSERT_TRUE(storeUserAndDevices(user, kEveryRight & ~(1 << c.right), gate));

    Program program(home.path());
    ASSERT_TRUE(program.hasDisplay() && program.hasWindowManager()) << "no Xvfb or no openbox";
    {
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Login/username", user);
        s.setValue("Login/password", CLoginDlg::encipherRememberedPassword(QStringLiteral("pw345678")));
        s.setValue("Login/savepassword", true);
        s.setValue("Login/autologin", true);
        s.setValue("GUI/showwizard", false);
    }
    ASSERT_TRUE(program.start());
    const auto main = program.waitForWindow(Program::mainWindowSize());
    ASSERT_NE(main.window, WId(0)) << "the remembered login opens the main window";
    const QPoint origin = main.rect.topLeft();
    const QRect tabs = kTabs.translated(origin);

    // A refusal: once no notice shows, the act raises the notice "Permission denied."
    // (seen on the screen), and the tab bar gets no tab.
    const auto refused = [&](const std::function<void()>& act, const QString& shot) -> ::testing::AssertionResult {
        for (QDeadlineTimer gone(generousDeadline(20000)); !gone.hasExpired() && program.noticeWindow().window;
             QThread::msleep(100)) {
        }
        if (!program.stillScreenshot(shot))
            return ::testing::AssertionFailure() << "no still picture before the act";
        const QImage tabsBefore = Program::screenshotImage(shot).copy(tabs);
        if (!program.actUntilNotice(act, shot))
            return ::testing::AssertionFailure() << "no notice seen";
        // The tip's name read again until it answers: one look over the
        // program's windows can come back empty while a window (a tooltip,
        // a menu) goes during it.
        if (!program.waitForTip(QStringLiteral("Permission denied."), 15000))
            return ::testing::AssertionFailure()
                   << "the notice says " << program.tipTexts().join(QLatin1String(" | ")).toStdString();
        if (!program.stillScreenshot(shot))
            return ::testing::AssertionFailure() << "no still picture after the act";
        if (Program::screenshotImage(shot).copy(tabs) != tabsBefore)
            return ::testing::AssertionFailure() << "the tab bar changed";
        return ::testing::AssertionSuccess();
    };

    for (const Tile& t : c.tiles) {
        SCOPED_TRACE(t.name);
        EXPECT_TRUE(refused([&] { program.click(origin + Program::homeButton(t.row, t.column)); },
                            name(QString::fromLatin1(t.name).replace(' ', '_').toLower())))
            << t.name << " is not refused";
    }

    if (c.livePage) {
        // "Monitor": the live page with the device tree ("Lobby", "Gate",
        // its channels).
        ASSERT_TRUE(program.clickUntil(origin + Program::homeButton(0, 0), name("live"), [&](const QImage& shot) {
            return Program::countPixels(shot, QRect(origin + kFirstChannel - QPoint(30, 6), QSize(80, 12)),
                                        [](const QColor& col) { return col.lightness() > 150; })
                   > 30;
        })) << "no device tree with the recorder's channels";
        // A command of the tree's menu on a row: a right click there, the
        // entry by its place in the menu (Down that many times, Return).
        const auto menuCommand = [&](const QPoint& row, int entry) {
            return [&program, origin, row, entry] {
                const QList<Program::Geometry> before = program.windows();
                const QPoint at = origin + row;
                program.onDisplay("xdotool", {"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()),
                                              "click", "3"});
                const Program::Geometry menu = program.waitForNewWindow(before, 15000);
                if (!menu.window)
                    return;
                QStringList keys;
                for (int i = 0; i < entry; ++i)
                    keys << QStringLiteral("Down");
                keys << QStringLiteral("Return");
                program.onDisplay("xdotool", QStringList{"key"} + keys);
            };
        };
        const auto play = [&] {
            program.doubleClick(origin + kFirstChannel);
        };
        const auto playing = [&](const QImage& shot) {
            return Program::countPixels(shot, kFirstCell.translated(origin).adjusted(0, 20, 0, 0),
                                        [](const QColor& col) {
                                            return col.red() > 150 && col.green() < 90 && col.blue() < 90;
                                        })
                   > kFirstCell.width() * kFirstCell.height() / 2;
        };
        switch (c.right) {
        case RightDeviceManger:
            // The group's menu: Rename, Remove, Sync all device System Time.
            EXPECT_TRUE(refused(menuCommand(kGroupRow, 1), name("rename"))) << "the group's rename is not refused";
            EXPECT_TRUE(refused(menuCommand(kGroupRow, 2), name("remove"))) << "the group's removal is not refused";
            break;
        case RightDeviceConfig:
            // The group's sync, then the recorder's menu: OpenAll By Main
            // Stream, OpenAll By Sub Stream, CloseAll Channels, Reboot
            // Device, Sync The System Time, Talk, Config.
            EXPECT_TRUE(refused(menuCommand(kGroupRow, 3), name("group_sync"))) << "the group's sync is not refused";
            EXPECT_TRUE(refused(menuCommand(kDeviceRow, 4), name("reboot"))) << "the reboot is not refused";
            EXPECT_TRUE(refused(menuCommand(kDeviceRow, 5), name("sync"))) << "the clock sync is not refused";
            EXPECT_TRUE(refused(menuCommand(kDeviceRow, 7), name("config"))) << "the configuration is not refused";
            break;
        case RightPTZ:
        case RightRecord:
            ASSERT_TRUE(program.actUntil(play, name("play"), playing)) << "the channel does not play";
            if (c.right == RightPTZ)
                EXPECT_TRUE(refused([&] { program.click(origin + kPtzButton); }, name("pad")))
                    << "the PTZ pad is not refused";
            else
                EXPECT_TRUE(refused([&] { program.click(origin + kRecordButton); }, name("button")))
                    << "the record button is not refused";
            break;
        default:
            break;
        }
    }

    // Nothing reached the device (each login of the device sets its clock,
    // nothing else does), the groups are as they were.
    for (const char* key : {"reboots", "config_writes", "upgrade_bytes", "upgrades_done"})
        EXPECT_EQ(sim.stat("Gate", key), 0) << key;
    EXPECT_EQ(sim.stat("Gate", "time_sets"), sim.stat("Gate", "logins"));
    EXPECT_NE(sim.command("stats Gate").find("\"ptz\":[]"), std::string::npos) << sim.command("stats Gate");
    const QString folder = c.right == RightDeviceManger ? QStringLiteral("admin") : user;
    EXPECT_EQ(Program::sqlite(home.file("data/users/" + folder + "/devices.db"), "SELECT Name FROM Groups WHERE ID > 0"),
              "Lobby");
    EXPECT_EQ(program.process().state(), QProcess::Running);
}

INSTANTIATE_TEST_SUITE_P(EachRight, ProgramRights, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RightCase>& info) {
                             return std::string(info.param.name);
                         });
