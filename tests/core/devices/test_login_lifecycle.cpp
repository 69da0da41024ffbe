// Logins over the life of the library: started and stopped several times in
// one process, each start behaves like the first (a device logged in answers
// its configuration, opens live video in window 0 and delivers an alarm raised
// after its login event); a device stays reachable when the device list is
// read again from the database while it is logged in; a device dropped while
// its login is still being set up is noticed and logged in again.

#include "DeviceTestUtil.h"
#include "EventRecorder.h"
#include "TempHome.h"

#include "TamberClient.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each round a simulator of its own with the device at another address, as
// when tests of one process follow each other.
std::string iniOfRound(int round)
{
    const std::string n = std::to_string(71 + round);
    return "[device.Gate]\naddress = 127.0.0." + n + "\npassword = gate1\nserial = GATE00" + n
        + "\nanalog = 2\nalarm_in = 1\n";
}

// Waits for an event of a kind whose p1 is the device; returns it.
bool waitDeviceEvent(EventRecorder& events, int category, int code, int device, RecordedEvent* out, int ms)
{
    return events.waitFor(
        [&](const std::vector<RecordedEvent>& all) {
            for (const RecordedEvent& e : all)
                if (e.category == category && e.code == code && e.p[0] == device) {
                    *out = e;
                    return true;
                }
            return false;
        },
        ms);
}

TEST(LoginLifecycle, EachStartOfTheLibraryBehavesLikeTheFirst)
{
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Started before the simulator and stopped while it still runs, as
        // the program's tests do.
        DevSimProcess sim;
        TempHome home;
        EventRecorder events;
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, iniOfRound(round), &error)) << error;
        const auto gate = sim.device("Gate");
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
        const int id = Tamber_Client_AddDeviceByIP(gate.ip.c_str(), gate.port, "admin", "gate1", 0, "Gate", 0);
        ASSERT_GT(id, 0);
        RecordedEvent e;
        ASSERT_TRUE(waitDeviceEvent(events, TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT, id, &e, 20000));
        ASSERT_EQ(e.p[2], 1);

        // Right after the login event: an alarm (device event 4, the maker's kind 2), the channel names and live video.
        ASSERT_EQ(sim.command("alarm Gate 1 4 0").rfind("OK", 0), 0u);
        char names[4096];
        ASSERT_EQ(Tamber_Client_GetChannelName(id, names), 1);
        ASSERT_EQ(Tamber_Client_StartPreview(id, 0, 0, 1), 1);

        EXPECT_TRUE(waitDeviceEvent(events, TAMBER_CAT_ALARM, 2, id, &e, 10000));
        ASSERT_TRUE(waitDeviceEvent(events, TAMBER_CAT_CONFIG, TAMBER_CFG_CHANNEL_NAMES, id, &e, 10000));
        EXPECT_EQ(e.p[2], 1);
        ASSERT_TRUE(waitDeviceEvent(events, TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT, id, &e, 10000));
        EXPECT_EQ(e.p[5], 0);
        Tamber_Client_StopPreviewByWnd(0);
        ASSERT_EQ(Tamber_Client_UnInit(), 0);
    }
}

// The user's data load (or a record plan change) reads the device list again
// while a device is logged in: its session survives. The records from the
// database carry no login handle; a device whose handle was lost answered
// its configuration reads "offline", opened no live video and lost its alarms
// and drops, while it still counted as online.
TEST(LoginLifecycle, ALoggedInDeviceStaysReachableWhenTheDeviceListIsReadAgain)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(startDevsimForLogins(sim, iniOfRound(6), &error)) << error;
    TempHome home;
    EventRecorder events;
    ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    const auto gate = sim.device("Gate");
    const int id = Tamber_Client_AddDeviceByIP(gate.ip.c_str(), gate.port, "admin", "gate1", 0, "Gate", 0);
    ASSERT_GT(id, 0);
    RecordedEvent e;
    ASSERT_TRUE(waitDeviceEvent(events, TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT, id, &e, 20000));
    ASSERT_EQ(e.p[2], 1);
    Tamber_DeviceInfo before;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &before), 1);
    ASSERT_GT(before.LoginHandle, 0);

    ASSERT_TRUE(CDeviceInfoManager::getInstance()->loadDevices());
    Tamber_DeviceInfo after;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &after), 1);
    EXPECT_EQ(after.LoginHandle, before.LoginHandle);
    EXPECT_EQ(after.LoginResult, 1);

    ASSERT_EQ(sim.command("alarm Gate 1 4 0"), "OK");
    char names[4096];
    ASSERT_EQ(Tamber_Client_GetChannelName(id, names), 1);
    ASSERT_EQ(Tamber_Client_StartPreview(id, 0, 0, 1), 1);
    EXPECT_TRUE(waitDeviceEvent(events, TAMBER_CAT_ALARM, 2, id, &e, 10000));
    ASSERT_TRUE(waitDeviceEvent(events, TAMBER_CAT_CONFIG, TAMBER_CFG_CHANNEL_NAMES, id, &e, 10000));
    EXPECT_EQ(e.p[2], 1);
    ASSERT_TRUE(waitDeviceEvent(events, TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT, id, &e, 10000));
    EXPECT_EQ(e.p[5], 0);
    Tamber_Client_StopPreviewByWnd(0);
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    EXPECT_TRUE(waitDeviceEvent(events, TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, id, &e, 20000));
    Tamber_Client_UnInit();
}

// The device takes 1.5 s to answer the alarm subscription that follows the
// login; it drops every connection meanwhile. The drop must not be lost.
TEST(LoginLifecycle, ADropWhileTheAlarmsAreSubscribedIsNoticed)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(startDevsimForLogins(sim,
                                     "[device.Gate]\naddress = 127.0.0.76\npassword = gate1\nserial = GATE0076\n"
                                     "analog = 1\nsubscribe_delay_ms = 1500\n",
                                     &error))
        << error;
    TempHome home;
    EventRecorder events;
    ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    const auto gate = sim.device("Gate");
    const int id = Tamber_Client_AddDeviceByIP(gate.ip.c_str(), gate.port, "admin", "gate1", 0, "Gate", 0);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Gate", "logins") >= 1; }, 20000));
    EXPECT_EQ(events.countOf(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT), 0u) << "still subscribing";
    ASSERT_EQ(sim.command("drop Gate"), "OK");

    RecordedEvent e;
    EXPECT_TRUE(waitDeviceEvent(events, TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, id, &e, 20000));
    // Logged in again (its second subscription is slow too).
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Gate", "logins") >= 2; }, 30000));
    EXPECT_TRUE(waitUntil(
        [&] {
            Tamber_DeviceInfo d;
            return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline
                && Tamber_Client_GetDeviceInfo(id, &d) == 1 && d.LoginHandle > 0;
        },
        30000));
    Tamber_Client_UnInit();
}

} // namespace
