// Device control against devsim through the exports: reboot with the device
// dropping and coming back, the device clock set from this computer, two-way
// talk in both directions with one talking device at a time, and device
// alarms reaching the caller in order through the alarm handle's thread.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"

#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "devices/CDevControlMdl.h"
#include "devices/CDevCtrlSession.h"

#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char* kIni = R"(
[device.Gate]
address = 127.0.0.81
password = gate1
analog = 4
audio = 1
reboot_seconds = 1

[device.Hall]
address = 127.0.0.82
password = hall1
analog = 2
audio = 1
)";

class DeviceControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
        gate = addOnline("Gate", "gate1");
        ASSERT_GT(gate, 0);
    }
    void TearDown() override { Tamber_Client_UnInit(); }

    int addOnline(const std::string& name, const char* password)
    {
        const auto a = sim.device(name);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", password, 0, name.c_str(), 0);
        if (id > 0) {
            EXPECT_TRUE(waitState(id, DeviceStateOnline)) << name << " never came online";
        }
        return id;
    }
    bool waitState(int id, int state, int ms = 20000)
    {
        return waitUntil([&] { return CDataCenter::getInstance()->getDeviceState(id) == state; }, ms);
    }
    // Waits for a device event of that code and device; its p3, or -999.
    // The clock settings that the device's logins made are told as (1, 9)
    // too: only a setting asked for answers the wait.
    intptr_t waitDeviceEvent(int code, int id, int ms = 15000)
    {
        intptr_t p3 = -999;
        events.waitFor(
            [&](const std::vector<RecordedEvent>& all) {
                for (const RecordedEvent& e : all)
                    if (e.category == TAMBER_CAT_DEVICE && e.code == code && e.p[0] == id
                        && !(code == TAMBER_DEV_TIME_SYNC_RESULT && e.p[3] == TAMBER_TIME_SYNC_AT_LOGIN)) {
                        p3 = e.p[2];
                        return true;
                    }
                return false;
            },
            ms);
        return p3;
    }
    static size_t countIn(const std::vector<RecordedEvent>& all, int code, int id)
    {
        size_t n = 0;
        for (const RecordedEvent& e : all)
            n += e.category == TAMBER_CAT_DEVICE && e.code == code && e.p[0] == id;
        return n;
    }
    size_t countDeviceEvents(int code, int id) const { return countIn(events.events(), code, id); }
    CDevControlMdl* control() { return CRequestRouter::getInstance()->getLogicMdl()->devControlMdl(); }

    TempHome home;
    DevSimProcess sim;
    EventRecorder events;
    int gate = 0;
};

TEST_F(DeviceControlTest, RebootReportsTheResultAndTheDeviceComesBack)
{
    ASSERT_EQ(Tamber_Client_RebootDevice(gate), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_REBOOT_RESULT, gate), 1);
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Gate", "reboots") == 1; }));
    // The device drops while it restarts and the login worker finds it again.
    EXPECT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 20000), 1u);
    EXPECT_TRUE(waitState(gate, DeviceStateOnline, 60000));
    EXPECT_EQ(countDeviceEvents(TAMBER_DEV_REBOOT_RESULT, gate), 1u);
    EXPECT_EQ(sim.stat("Gate", "reboots"), 1);

    // Unknown device: the result 0 comes back as the same event.
    ASSERT_EQ(Tamber_Client_RebootDevice(4242), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_REBOOT_RESULT, 4242), 0);
}

TEST_F(DeviceControlTest, TimeSyncSetsTheDeviceClockToThisComputers)
{
    ASSERT_EQ(sim.command("set Gate clock_offset 7200"), "OK");
    ASSERT_EQ(sim.stat("Gate", "clock_offset"), 7200);
    const long long setsBefore = sim.stat("Gate", "time_sets");
    ASSERT_EQ(Tamber_Client_SycDeviceTime(gate), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_TIME_SYNC_RESULT, gate), 1);
    EXPECT_EQ(sim.stat("Gate", "time_sets"), setsBefore + 1);
    EXPECT_LE(std::llabs(sim.stat("Gate", "clock_offset")), 2);

    ASSERT_EQ(Tamber_Client_SycDeviceTime(4242), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_TIME_SYNC_RESULT, 4242), 0);
}

TEST_F(DeviceControlTest, TalkSendsFramesBothWaysAndOneDeviceTalksAtATime)
{
    const int hall = addOnline("Hall", "hall1");
    ASSERT_GT(hall, 0);

    ASSERT_EQ(Tamber_Client_StartTalk(gate), 1);
    ASSERT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STARTED, gate), 0);
    // 640-byte microphone blocks arrive as 328-byte A-law frames, one per 40 ms.
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Gate", "talk_in") >= 10; }, 20000));
    EXPECT_EQ(sim.stat("Gate", "talk_bad"), 0);
    // The device's audio reaches the talk player, which takes it in.
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Gate", "talk_out") >= 5; }, 20000));
    CDevCtrlSession* gateSession = control()->getSession(QByteArray(), gate);
    EXPECT_TRUE(waitUntil([&] { return gateSession->blocksPlayed() >= 3; }, 20000));

    // A second device while the first talks: the microphone is taken, so its
    // start fails and is reported; the first talk goes on.
    ASSERT_EQ(Tamber_Client_StartTalk(hall), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_CONTROL_RESULT, hall), -3);
    EXPECT_EQ(countDeviceEvents(TAMBER_DEV_TALK_STARTED, hall), 0u);
    const long long sentSoFar = sim.stat("Gate", "talk_in");
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Gate", "talk_in") > sentSoFar + 3; }, 20000));
    EXPECT_EQ(sim.stat("Hall", "talk_in"), 0);

    // Stopping ends both directions.
    ASSERT_EQ(Tamber_Client_StopTalk(gate), 1);
    ASSERT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STOPPED, gate), 0);
    EXPECT_FALSE(gateSession->isTalking());
    const uint64_t sent = gateSession->framesSent();
    const uint64_t played = gateSession->blocksPlayed();

    // With the microphone free the second device can talk; while it does (its
    // frames are the clock), the first sends and plays nothing more.
    ASSERT_EQ(Tamber_Client_StartTalk(hall), 1);
    ASSERT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STARTED, hall), 0);
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Hall", "talk_in") >= 10; }, 30000));
    EXPECT_EQ(gateSession->framesSent(), sent);
    EXPECT_EQ(gateSession->blocksPlayed(), played);
    ASSERT_EQ(Tamber_Client_StopTalk(hall), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STOPPED, hall), 0);
    EXPECT_EQ(control()->sessionCount(), 2u);
}

TEST_F(DeviceControlTest, TalkWithAnUnknownOrLostDeviceIsReportedAsFailed)
{
    ASSERT_EQ(Tamber_Client_StartTalk(4242), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_CONTROL_RESULT, 4242), -1);

    // A talk with a device that drops ends with the connection.
    ASSERT_EQ(Tamber_Client_StartTalk(gate), 1);
    ASSERT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STARTED, gate), 0);
    CDevCtrlSession* s = control()->getSession(QByteArray(), gate);
    ASSERT_EQ(sim.command("offline Gate 30"), "OK");
    EXPECT_TRUE(waitUntil([&] { return !s->isTalking(); }, 20000));
    EXPECT_NE(CDataCenter::getInstance()->getDeviceState(gate), DeviceStateOnline);
    ASSERT_EQ(Tamber_Client_StartTalk(gate), 1);
    EXPECT_TRUE(events.waitFor(
        [&](const std::vector<RecordedEvent>& all) { return countIn(all, TAMBER_DEV_CONTROL_RESULT, gate) >= 1; },
        15000));
    EXPECT_EQ(countDeviceEvents(TAMBER_DEV_TALK_STARTED, gate), 1u);
}

// A stop with no talk running (every removal of a device asks for one)
// reports nothing; the removal of a device that talks reports the end of
// that talk once. The control worker takes requests in order, so the reboot
// answer of an unknown device marks that every stop before it was handled.
TEST_F(DeviceControlTest, OnlyTheEndOfARunningTalkIsReported)
{
    int marks = 0;
    auto handled = [&] {
        ++marks;
        EXPECT_EQ(Tamber_Client_RebootDevice(4242), 1);
        return events.waitFor(
            [&](const std::vector<RecordedEvent>& all) {
                return countIn(all, TAMBER_DEV_REBOOT_RESULT, 4242) >= size_t(marks);
            },
            15000);
    };
    const int hall = addOnline("Hall", "hall1");
    ASSERT_GT(hall, 0);

    ASSERT_EQ(Tamber_Client_StopTalk(gate), 1);
    ASSERT_EQ(Tamber_Client_RemoveDevice(gate), 1);
    ASSERT_TRUE(handled());
    EXPECT_EQ(countDeviceEvents(TAMBER_DEV_TALK_STOPPED, gate), 0u);

    ASSERT_EQ(Tamber_Client_StartTalk(hall), 1);
    ASSERT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STARTED, hall), 0);
    ASSERT_EQ(Tamber_Client_RemoveDevice(hall), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STOPPED, hall), 0);
    ASSERT_TRUE(handled());
    EXPECT_EQ(countDeviceEvents(TAMBER_DEV_TALK_STOPPED, hall), 1u);
    EXPECT_FALSE(control()->getSession(QByteArray(), hall)->isTalking());
}

TEST_F(DeviceControlTest, AlarmBurstReachesTheCallerInOrder)
{
    // Ten alarms in a burst; channel, time and state tell them apart.
    constexpr int kAlarms = 10;
    for (int i = 0; i < kAlarms; ++i) {
        const std::string when = "2024-05-06 07:08:" + std::string(i < 10 ? "0" : "") + std::to_string(i);
        ASSERT_EQ(sim.command("alarm Gate " + std::to_string(i % 4) + " 4 " + std::to_string(i % 2) + " " + when),
                  "OK");
    }
    ASSERT_TRUE(events.waitFor(
        [&](const std::vector<RecordedEvent>& all) {
            size_t n = 0;
            for (const RecordedEvent& e : all)
                n += e.category == TAMBER_CAT_ALARM;
            return n >= size_t(kAlarms);
        },
        20000));
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 4;
    tm.tm_mday = 6;
    tm.tm_hour = 7;
    tm.tm_min = 8;
    tm.tm_isdst = -1;
    const std::time_t base = std::mktime(&tm);
    int i = 0;
    for (const RecordedEvent& e : events.events()) {
        if (e.category != TAMBER_CAT_ALARM)
            continue;
        SCOPED_TRACE(i);
        EXPECT_EQ(e.code, 2);             // the maker's device event 4
        EXPECT_EQ(e.p[0], gate);          // device
        EXPECT_EQ(e.p[1], i % 4);         // channel
        EXPECT_EQ(e.p[2], base + i);      // alarm time
        EXPECT_EQ(e.p[3], i % 2);         // alarm state
        ++i;
    }
    EXPECT_EQ(i, kAlarms);
}

} // namespace

// The direct configuration calls pick the device by its position in id
// order, not by id, and run on the caller's thread.
TEST_F(DeviceControlTest, DirectConfigurationAddressesDevicesByPosition)
{
    const int hall = addOnline("Hall", "hall1");
    ASSERT_GT(hall, gate);
    char block[64];
    std::memset(block, 0x21, sizeof block);
    EXPECT_EQ(Tamber_Client_DevSetConfig(1, 38, block, sizeof block), 1); // Hall
    char back[64] = {};
    EXPECT_EQ(Tamber_Client_DevGetConfig(1, 38, back, sizeof back), 1);
    EXPECT_EQ(std::memcmp(block, back, sizeof block), 0);
    EXPECT_EQ(sim.stat("Hall", "config_writes"), 1);
    EXPECT_EQ(sim.stat("Gate", "config_writes"), 0);
    EXPECT_EQ(Tamber_Client_DevSetConfig(0, 38, block, sizeof block), 1); // Gate
    EXPECT_EQ(sim.stat("Gate", "config_writes"), 1);

    struct Case {
        int position;
        bool nullBuffer;
        int result;
    } cases[] = {{2, false, -2}, {-1, false, -2}, {0, true, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(Tamber_Client_DevGetConfig(c.position, 38, c.nullBuffer ? nullptr : back, sizeof back), c.result)
            << c.position;
    EXPECT_EQ(Tamber_Client_DevSetConfig(5, 38, block, sizeof block), -2);
    EXPECT_EQ(Tamber_Client_DevSetConfig(0, 38, nullptr, 8), -1);

    // A device that is not logged in.
    ASSERT_EQ(sim.command("offline Hall 60"), "OK");
    ASSERT_TRUE(waitUntil([&] { return CDataCenter::getInstance()->getDeviceState(hall) != DeviceStateOnline; }));
    ASSERT_TRUE(waitUntil([&] {
        Tamber_DeviceInfo d;
        return Tamber_Client_GetDeviceInfo(hall, &d) == 1 && d.LoginHandle == 0;
    }));
    EXPECT_EQ(Tamber_Client_DevGetConfig(1, 38, back, sizeof back), -3);
}

// Stopping the library during a talk ends the talk with it: the microphone is
// free again for the next start.
TEST_F(DeviceControlTest, StoppingTheLibraryEndsARunningTalk)
{
    ASSERT_EQ(Tamber_Client_StartTalk(gate), 1);
    ASSERT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STARTED, gate), 0);
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Gate", "talk_in") >= 3; }, 20000));
    Tamber_Client_UnInit();
    events.clear();

    ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    ASSERT_TRUE(waitState(gate, DeviceStateOnline));
    ASSERT_EQ(Tamber_Client_StartTalk(gate), 1);
    EXPECT_EQ(waitDeviceEvent(TAMBER_DEV_TALK_STARTED, gate), 0);
    EXPECT_EQ(countDeviceEvents(TAMBER_DEV_CONTROL_RESULT, gate), 0u);
}
