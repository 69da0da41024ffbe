// The rights of the logged-in user against every command the bridge guards:
// for each right, a user who holds every other one is refused each command
// of that right with "Permission denied.", and nothing reaches the simulated device
// or the store; local users are changed by an administrator only.

#include "BridgeFixture.h"

#include "DevSimProcess.h"
#include "QueuedSpy.h"
#include "app/FixedText.h"
#include "app/FunctionId.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <functional>
#include <map>

namespace {

// Each user built by the test clears one bit from this mask, so it holds every right but the one
// under test. The operator gets the full mask, and so do the users that the administration
// commands try to create or change.
constexpr int kEveryRight = 0x3ff; // the ten rights of the rights dialog

// One guarded bridge call. The test runs it only while logged in as the user who lacks its right,
// and expects its int result to be the no-right error, except removeUser, which is expected to
// give 0.
struct Command {
    const char* name;
    int right; // a UserRight bit, or kAdministration
    // The call captures everything it needs by value when the table is built, so it can run later
    // under any login.
    std::function<int()> call;
};
// Set to -1 so it never equals a UserRight value and comes first in the test's loop, which counts
// up from here to RightRecord. For this value the loop logs in the operator instead of a "without"
// user.
constexpr int kAdministration = -1;

class BridgeRightsTest : public BridgeTest {
protected:
    // The simulator must be running with its "Gate" device before the base fixture sets up, and
    // gate keeps that device's address for storeDevice and the command table. A failed ASSERT here
    // returns before BridgeTest::SetUp runs.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.121\npassword = pw1\nanalog = 2\nptz = 1\n", &error))
            << error;
        gate = sim.device("Gate");
        BridgeTest::SetUp();
    }

    // The administrator's group and device, online.
    void storeDevice()
    {
        // addGroup returns the new group's id, positive on success. Both group and device stay 0
        // until this method has run.
        group = logic->addGroup(QStringLiteral("Lobby"));
        ASSERT_GT(group, 0);
        // The spy is attached before addDevice, so a connection signalled while the device is
        // being added is not missed.
        QueuedSpy online(logic, &CGlobalLogic::deviceConnected);
        device = logic->addDevice(group, 0, QString::fromStdString(gate.ip), gate.port, QString(),
                                  QStringLiteral("admin"), QStringLiteral("pw1"), QStringLiteral("Gate"), 0);
        ASSERT_GT(device, 0);
        // The refusals that follow are then checked against a device that is online and could have
        // been reached.
        ASSERT_TRUE(waitFor([&] { return !online.isEmpty(); }, 60000)) << "the device did not come online";
    }

    // Call only after storeDevice. The table reads the stored device's info and copies device and
    // group into the lambdas, so a table built earlier would use id 0.
    QList<Command> commands()
    {
        // A one-day window ending now, shared by the recording queries and the device log query.
        const QDateTime from = QDateTime::currentDateTime().addDays(-1);
        const QDateTime to = QDateTime::currentDateTime();
        Tamber_RecordInfo record;
        // Zeroing first leaves every field not set below at 0 and keeps the fixed-size file name
        // terminated.
        std::memset(&record, 0, sizeof record);
        record.DeviceID = int(device);
        record.Location = 1;
        record.StartTime = from.toSecsSinceEpoch();
        record.EndTime = to.toSecsSinceEpoch();
        FixedText::write(record.FileName, QStringLiteral("/idea0/2026-03-04/001/00.00.00-00.30.00[R][@1][0].h264"));
        Tamber_DeviceInfo changed;
        Tamber_DeviceInfo_SetDefault(&changed);
        // Starting from the stored info makes the edit differ only in its name, so the final check
        // that the name is still "Gate" shows the edit was refused.
        logic->getDeviceInfo(device, &changed);
        FixedText::write(changed.Name, QStringLiteral("Renamed"));
        Tamber_LanDeviceInfo found;
        Tamber_LanDeviceInfo_SetDefault(&found);
        // The LAN entry names the simulator's own address, so modifyIPWithoutLogin would aim at
        // the simulated device if it got through.
        FixedText::write(found.IPAddress, QString::fromStdString(gate.ip));
        const QString firmware = home.file("firmware.bin");
        // An empty file is enough to give the upgrade commands a path that exists.
        QFile(firmware).open(QIODevice::WriteOnly);
        // A zero-filled payload for the config and alarm writes; it is expected never to reach the
        // device.
        const QByteArray block(56, '\0');
        // Local copies, so the [=] lambdas keep these ids as they are now; logic is still reached
        // through the implicitly captured this.
        const long d = device;
        const int g = group;
        const QString folder = home.path();
        return {
            // Live view and its projects.
            {"startPreview", RightMonitorProj, [=] { return logic->startPreview(d, 0, 0, 0); }},
            {"startPreviewByDevice", RightMonitorProj, [=] { return logic->startPreviewByDevice(d, 0, 0, 0, 4); }},
            {"startTour", RightMonitorProj, [=] { return logic->startTour(0); }},
            {"createViewProject", RightMonitorProj, [=] { return logic->createViewProject("View", 0, 4); }},
            {"removeViewProject", RightMonitorProj, [=] { return logic->removeViewProject(0); }},
            {"appendTourProject", RightMonitorProj,
             [=] {
                 Tamber_ProjectInfo p;
                 std::memset(&p, 0, sizeof p);
                 return logic->appendTourProject(&p);
             }},
            {"editTourProject", RightMonitorProj,
             [=] {
                 Tamber_ProjectInfo p;
                 std::memset(&p, 0, sizeof p);
                 return logic->editTourProject(0, &p);
             }},
            {"removeTourProject", RightMonitorProj, [=] { return logic->removeTourProject(0); }},
            // Recordings.
            {"queryDeviceRecord", RightPlayback, [=] { return logic->queryDeviceRecord(d, 0, from, to, 0, 1); }},
            {"qureyLocalRecordByChannel", RightPlayback,
             [=] { return logic->qureyLocalRecordByChannel(d, 0, from, to, 0); }},
            {"playbackByFile", RightPlayback, [=] { return logic->playbackByFile(256, {record}, QDateTime()); }},
            {"playbackByTime", RightPlayback, [=] { return logic->playbackByTime(256, d, 0, from, to); }},
            {"startDownloadRecordFile", RightPlayback, [=] { return logic->startDownloadRecordFile(record); }},
            {"downloadByTime", RightPlayback, [=] { return logic->downloadByTime(record); }},
            // PTZ.
            {"sendPTZCommand", RightPTZ, [=] { return logic->sendPTZCommand(0, 0, 4, 1); }},
            // The device's configuration and firmware.
            {"setDeviceConfig", RightDeviceConfig,
             [=] { return logic->setDeviceConfig(d, 0, kSentinelType, block.constData(), block.size()); }},
            {"setDeviceConfigV2", RightDeviceConfig,
             [=] { return logic->setDeviceConfigV2(d, 0, kSentinelType, block.constData(), block.size()); }},
            {"rebootDevice", RightDeviceConfig, [=] { return logic->rebootDevice(d); }},
            {"sycDeviceTime", RightDeviceConfig, [=] { return logic->sycDeviceTime(d); }},
            {"startDeviceUpgrade", RightDeviceConfig, [=] { return logic->startDeviceUpgrade(d, firmware, 0, 0); }},
            {"startDeviceUpgradeData", RightDeviceConfig,
             [=] { return logic->startDeviceUpgradeData(d, firmware.toUtf8(), 0); }},
            {"startDeviceBatchUpgrade", RightDeviceConfig,
             [=] { return logic->startDeviceBatchUpgrade(firmware, firmware.toUtf8().size(), {int(d)}); }},
            {"setSplitMode", RightDeviceConfig, [=] { return logic->setSplitMode(d, 4, 0); }},
            // The device list.
            {"addGroup", RightDeviceManger, [=] { return logic->addGroup("Yard"); }},
            {"renameGroup", RightDeviceManger, [=] { return logic->renameGroup(g, "Hall"); }},
            {"removeGroup", RightDeviceManger, [=] { return logic->removeGroup(g); }},
            {"addDevice", RightDeviceManger,
             [=] {
                 return logic->addDevice(g, 0, QStringLiteral("127.0.0.122"), 34567, QString(),
                                         QStringLiteral("admin"), QString(), QStringLiteral("Other"), 0);
             }},
            {"editDevice", RightDeviceManger, [=] { return logic->editDevice(d, changed); }},
            {"removeDevice", RightDeviceManger, [=] { return logic->removeDevice(d); }},
            {"modifyIPWithoutLogin", RightDeviceManger,
             [=] { return logic->modifyIPWithoutLogin(found, "admin", "pw1"); }},
            {"importDevicesDB", RightDeviceManger, [=] { return logic->importDevicesDB(folder); }},
            // The device's log, the alarm settings, the client's folders.
            {"queryDeviceLogInfo", RightClientLog,
             [=] { return logic->queryDeviceLogInfo("Gate", 0, 0, from, to, 0); }},
            {"setAlarmArmConfig", RightAlarmConfig,
             [=] { return logic->setAlarmArmConfig(d, 0, 0, block.constData(), block.size()); }},
            {"setAlarmSettings", RightAlarmConfig, [=] { return logic->setAlarmSettings(0, AlarmSettings()); }},
            {"setCapturePath", RightClientConfig, [=] { return logic->setCapturePath(folder); }},
            {"setDownloadPath", RightClientConfig, [=] { return logic->setDownloadPath(folder); }},
            // Local recording.
            {"startRecord", RightRecord, [=] { return logic->startRecord(0); }},
            {"stopRecord", RightRecord, [=] { return logic->stopRecord(0); }},
            {"switchRecord", RightRecord, [=] { return logic->switchRecord(0); }},
            {"startManualRecord", RightRecord, [=] { return logic->startManualRecord(0, folder); }},
            {"stopManualRecord", RightRecord, [=] { return logic->stopManualRecord(0); }},
            {"setRecordSettings", RightRecord, [=] { return logic->setRecordSettings(Tamber_RecordSettings()); }},
            // Local users.
            {"addUser", kAdministration, [=] { return logic->addUser("intruder", "pw", kEveryRight); }},
            {"editUser", kAdministration, [=] { return logic->editUser("admin", "admin", "taken", kEveryRight); }},
            {"removeUser", kAdministration, [=] { return logic->removeUser("admin") ? 1 : 0; }},
        };
    }

    // gtest builds a fresh fixture for each test, so each test gets its own simulator process.
    DevSimProcess sim;
    DevSimProcess::Address gate;
    // Filled by storeDevice; 0 means no group or device has been stored yet.
    int group = 0;
    long device = 0;
};

} // namespace

TEST_F(BridgeRightsTest, EachRightRefusesItsCommandsAndNothingReachesTheDevice)
{
    // The device is stored under the fixture's own login, before any of the rights users log in.
    ASSERT_NO_FATAL_FAILURE(storeDevice());
    // One user for each right, holding every other one; an operator with
    // every right is still no administrator.
    for (int right = RightMonitorProj; right <= RightRecord; ++right)
        ASSERT_GT(logic->addUser(QStringLiteral("without%1").arg(right), "pw", kEveryRight & ~(1 << right)), 0);
    // Administration is not one of the mask bits, so even a full mask leaves the operator refused
    // the user commands.
    ASSERT_GT(logic->addUser(QStringLiteral("operator"), "pw", kEveryRight), 0);
    // Built once, before the logins change, so its getDeviceInfo call still runs under the first
    // user.
    const QList<Command> table = commands();
    // What the device saw so far (its login sets its clock).
    const char* const keys[] = {"reboots", "time_sets", "config_writes", "upgrade_bytes", "upgrades_done",
                                "streams_started"};
    // One snapshot per counter. The end of the test expects each counter unchanged rather than
    // zero, because time_sets already moved at login.
    std::map<std::string, long long> before;
    for (const char* key : keys)
        before[key] = sim.stat("Gate", key);
    // time_sets and upgrades_done are left out of this zero check; the other four counters must
    // not have moved before any command ran.
    EXPECT_EQ(before["reboots"] + before["config_writes"] + before["upgrade_bytes"] + before["streams_started"], 0);

    // Covers administration first, then each right value through RightRecord; each login replaces
    // the previous user.
    for (int right = kAdministration; right <= RightRecord; ++right) {
        const QString user = right == kAdministration ? QStringLiteral("operator")
                                                      : QStringLiteral("without%1").arg(right);
        SCOPED_TRACE(user.toStdString());
        // 1 means the login succeeded. A failure stops the test here, since the commands would
        // otherwise be refused for the wrong reason.
        ASSERT_EQ(logic->userLogin(user, "pw", 0, QString()), 1);
        int guarded = 0;
        for (const Command& c : table) {
            if (c.right != right)
                continue;
            ++guarded;
            // A fresh spy for each command, so the count of one tip belongs to this command alone.
            QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
            const int result = c.call();
            // The only command whose result comes from a bool.
            if (std::string(c.name) == "removeUser")
                EXPECT_EQ(result, 0) << c.name;
            else
                EXPECT_EQ(result, TAMBER_ERR_NO_RIGHT) << c.name;
            // Exactly one tip is expected: a refusal that posted no message, or a second one,
            // fails here.
            ASSERT_EQ(tips.size(), 1) << c.name;
            EXPECT_EQ(tips.first().first().toString(), QStringLiteral("Permission denied.")) << c.name;
        }
        // RightEmap has no command in the table, so it alone may guard nothing. Any other right
        // with zero commands means the table is missing it.
        if (right != RightEmap) {
            EXPECT_GT(guarded, 0) << "no command of this right";
        }
    }

    // Nothing reached the device: what a worker was sent before these
    // sentinels is done when they answer.
    ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
    ASSERT_NO_FATAL_FAILURE(settleConfiguration(device));
    ASSERT_NO_FATAL_FAILURE(settleDeviceControl());
    // Each counter must equal its snapshot; a refused command that still reached the simulator
    // would have raised one of them.
    for (const char* key : keys)
        EXPECT_EQ(sim.stat("Gate", key), before[key]) << key;
    // The simulator's stats list the PTZ commands it received, so an empty list shows that
    // sendPTZCommand never arrived.
    EXPECT_NE(sim.command("stats Gate").find("\"ptz\":[]"), std::string::npos) << sim.command("stats Gate");
    // Nor the store: the group and the device as they were, no other, the
    // users as they were.
    Tamber_DeviceGroupInfo g;
    std::memset(&g, 0, sizeof g);
    ASSERT_GT(logic->getGroupInfo(group, &g), 0);
    EXPECT_EQ(FixedText::read(g.Name), QStringLiteral("Lobby"));
    Tamber_DeviceInfo d;
    Tamber_DeviceInfo_SetDefault(&d);
    ASSERT_GT(logic->getDeviceInfo(device, &d), 0);
    EXPECT_EQ(FixedText::read(d.Name), QStringLiteral("Gate"));
    EXPECT_EQ(d.GroupID, group);
    int devices = 0;
    // getFirstDevice and getNextDevice return 1 while a device was read into d, so this counts the
    // stored devices. A count of one means the add and import commands added nothing and
    // removeDevice removed nothing.
    for (int more = logic->getFirstDevice(&d, 0); more == 1; more = logic->getNextDevice(&d, 0))
        ++devices;
    EXPECT_EQ(devices, 1);
    // The refused addUser must not have created its user.
    EXPECT_FALSE(logic->checkUserExist(QStringLiteral("intruder")));
    EXPECT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1)
        << "the administrator's password changed";
}

// With the right the same commands go through: the guard is the right's, not
// a refusal of the command.
TEST_F(BridgeRightsTest, WithTheRightTheCommandsReachTheDevice)
{
    // A fitter who may configure and manage devices, with his own device.
    ASSERT_GT(logic->addUser(QStringLiteral("fitter"), "pw", 1 << RightDeviceConfig | 1 << RightDeviceManger), 0);
    // The fitter logs in before storeDevice, so the group and the device are added under his
    // RightDeviceManger.
    ASSERT_EQ(logic->userLogin(QStringLiteral("fitter"), "pw", 0, QString()), 1);
    ASSERT_NO_FATAL_FAILURE(storeDevice());
    // The spy is attached after the device is stored, so it sees only the tips of the two commands
    // below.
    QueuedSpy tips(logic, &CGlobalLogic::tipMessage);
    // Read after the device came online, because its login already sets the clock; the sync must
    // raise the count further.
    const long long timeSets = sim.stat("Gate", "time_sets");
    EXPECT_GE(logic->sycDeviceTime(device), 0);
    EXPECT_GE(logic->rebootDevice(device), 0);
    // Waits for the device-control work to finish, so that time_sets can be compared.
    ASSERT_NO_FATAL_FAILURE(settleDeviceControl());
    EXPECT_GT(sim.stat("Gate", "time_sets"), timeSets);
    // The reboot count can arrive after the settle, hence the wait. It is expected to reach 1
    // because this test's simulator had not rebooted before.
    EXPECT_TRUE(waitFor([&] { return sim.stat("Gate", "reboots") == 1; }, 15000));
    // Other tips may appear; only the refusal text must be absent.
    for (const auto& tip : tips)
        EXPECT_NE(tip.first().toString(), QStringLiteral("Permission denied."));
}
