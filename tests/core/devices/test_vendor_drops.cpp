// Devices of several makers play at once; one of them drops, or its stream
// stops delivering while its library reports nothing. Each maker's SDK
// numbers its login sessions on its own, so an ONVIF recorder and a Dahua
// recorder may both hold login handle 2: the drop, and an alarm, belong to the
// device of the maker whose connector reports them, and nobody else's windows,
// sessions or recordings are touched. Also: an ONVIF recorder is kept as the
// recorder it reports, with its channel table's counts, and each of its
// channels plays. No X window: the players render nowhere.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"
#include "Sqlite3Cli.h"

#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "devices/CMonitorMdl.h"
#include "store/CDataCenter.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Added in this order: the maker's device and the ONVIF camera both get the
// first handle of their SDKs, the Dahua and the ONVIF recorders the second
// one of theirs (the Dahua library begins at 2). The later of each pair has
// the higher id, so a lookup by handle alone finds the wrong device.
const char* kIni = R"(
[device.Cam]
vendor = 1
address = 127.0.0.221
password = cam1
analog = 1

[device.Gate]
address = 127.0.0.222
password = gate1
analog = 2

[device.Dh]
vendor = 3
address = 127.0.0.223
password = dh1
analog = 4

[device.Rec]
vendor = 1
address = 127.0.0.224
password = rec1
analog = 0
digital = 4
dev_type = 3
channel_index = 2

[device.Hik]
vendor = 2
address = 127.0.0.225
password = hik1
analog = 2
)";

struct Kind {
    const char* name;
    const char* password;
    int vendor;
    int channel; // the channel that plays
    int window;  // where it plays
};
const Kind kKinds[] = {
    {"Cam", "cam1", 1, 0, 2},
    {"Gate", "gate1", 0, 1, 1},
    {"Dh", "dh1", 3, 2, 6},
    {"Rec", "rec1", 1, 2, 5},
};

class VendorDropTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
        for (const Kind& k : kKinds) {
            const auto a = sim.device(k.name);
            const int id =
                Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", k.password, k.vendor, k.name, 0);
            ASSERT_GT(id, 0) << k.name;
            ASSERT_TRUE(online(id)) << k.name << " never came online";
            ids[k.name] = id;
        }
    }
    void TearDown() override { Tamber_Client_UnInit(); }

    static bool online(int id)
    {
        return waitUntil([id] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; }, 20000);
    }
    Tamber_DeviceInfo record(const char* name)
    {
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        EXPECT_EQ(Tamber_Client_GetDeviceInfo(ids[name], &d), 1) << name;
        return d;
    }
    // Live streams the device serves on the channel now.
    long long liveOpen(const char* name, int channel)
    {
        const std::vector<long long> open = sim.statNumbers(name, "live_open");
        return channel < static_cast<int>(open.size()) ? open[size_t(channel)] : -1;
    }
    // Stream blocks the device channel's live session received.
    static int64_t blocks(int id, int channel)
    {
        return CRequestRouter::getInstance()->getLogicMdl()->monitorMdl()->streamBlocks(id, channel);
    }
    bool waitLiveOpen(const char* name, int channel, long long n)
    {
        return waitUntil([&] { return liveOpen(name, channel) == n; }, 20000);
    }
    void play(const Kind& k)
    {
        Tamber_Client_CreatePlayWindow(k.window, 0, 0);
        ASSERT_EQ(Tamber_Client_StartPreview(ids[k.name], k.window, k.channel, 0), 1) << k.name;
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, k.window, 20000)) << k.name;
        ASSERT_TRUE(waitLiveOpen(k.name, k.channel, 1)) << k.name;
    }

    // Adds the vendor2 camera and waits until it is online.
    void addHik()
    {
        const auto a = sim.device("Hik");
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "hik1", 2, "Hik", 0);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(online(id));
        ids["Hik"] = id;
    }

    TempHome home;
    EventRecorder events;
    DevSimProcess sim;
    std::map<std::string, int> ids;
};

} // namespace

TEST_F(VendorDropTest, EachDropActsOnItsOwnDeviceWhileTheOtherMakersPlayOn)
{
    // The case this test is about: two makers' devices with the same handle.
    ASSERT_EQ(record("Cam").LoginHandle, record("Gate").LoginHandle);
    ASSERT_EQ(record("Dh").LoginHandle, record("Rec").LoginHandle);
    for (const Kind& k : kKinds)
        play(k);
    if (HasFatalFailure())
        return;

    // An alarm of the maker's device names it, not the ONVIF camera that
    // holds the same handle in its own library.
    events.clear();
    ASSERT_EQ(sim.command("alarm Gate 0 4 1"), "OK");
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_ALARM, 2, 20000), 1u);
    for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_ALARM, 2))
        EXPECT_EQ(e.p[0], ids["Gate"]) << "the alarm named another device";

    for (const Kind& dropped : kKinds) {
        SCOPED_TRACE(dropped.name);
        const int id = ids[dropped.name];
        std::map<std::string, long long> logins;
        std::map<std::string, int> handles;
        for (const Kind& k : kKinds) {
            logins[k.name] = sim.stat(k.name, "logins");
            handles[k.name] = record(k.name).LoginHandle;
        }
        events.clear();
        ASSERT_EQ(sim.command(std::string("drop ") + dropped.name), "OK");

        // The dropped device is lost, logged in again, and its window plays
        // again when asked (the program asks at the device's login event).
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 0, id, 20000));
        ASSERT_TRUE(waitUntil([&] { return sim.stat(dropped.name, "logins") > logins[dropped.name]; }, 20000))
            << "the dropped device was never logged in again";
        ASSERT_TRUE(online(id));
        ASSERT_TRUE(waitLiveOpen(dropped.name, dropped.channel, 0));
        // Every loss told names the dropped device and its window.
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST))
            EXPECT_EQ(e.p[0], id) << "another device was said to be lost";
        // (The idle window 0 that the core keeps for the first added device
        // may be among them.)
        int ownWindow = 0;
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST)) {
            EXPECT_EQ(e.p[0], id) << "a window of another device was closed as lost";
            if (e.p[2] == dropped.window && e.p[1] == dropped.channel)
                ++ownWindow;
        }
        EXPECT_EQ(ownWindow, 1) << "its window was not closed for reopening";
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED))
            EXPECT_EQ(e.p[0], id) << "a window of another device was closed";
        // The other makers' sessions and streams stay as they were.
        for (const Kind& k : kKinds) {
            if (&k == &dropped)
                continue;
            SCOPED_TRACE(k.name);
            EXPECT_EQ(sim.stat(k.name, "logins"), logins[k.name]);
            EXPECT_EQ(record(k.name).LoginHandle, handles[k.name]);
            EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(ids[k.name]), DeviceStateOnline);
            EXPECT_EQ(liveOpen(k.name, k.channel), 1);
        }
        events.clear();
        ASSERT_EQ(Tamber_Client_StartPreview(id, dropped.window, dropped.channel, 0), 1);
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, dropped.window, 20000));
        EXPECT_TRUE(waitLiveOpen(dropped.name, dropped.channel, 1)) << "its window does not play again";
    }
    // At the end each device was logged in once more, after its own drop.
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(sim.stat(k.name, "logins"), 2) << "logged in other than once after its own drop";
        EXPECT_EQ(liveOpen(k.name, k.channel), 1);
        EXPECT_EQ(sim.stat(k.name, "sessions"), 1);
    }
}

TEST_F(VendorDropTest, AnOnvifRecorderIsKeptAsARecorderAndEachOfItsChannelsPlays)
{
    const Tamber_DeviceInfo rec = record("Rec");
    EXPECT_EQ(rec.DeviceType, 3);
    EXPECT_EQ(rec.AnalogChan, 0);
    EXPECT_EQ(rec.DigitalChan, 4);
    const Tamber_DeviceInfo cam = record("Cam");
    EXPECT_EQ(cam.DeviceType, 2);
    EXPECT_EQ(cam.AnalogChan, 1);
    EXPECT_EQ(cam.DigitalChan, 0);
    // The devices database holds what the devices reported.
    EXPECT_EQ(sqlite3cli::query(home.file("data/users/admin/devices.db"),
                                QStringLiteral("SELECT Name, DeviceType, AnalogChan, DigitalChan FROM Devices "
                                               "WHERE Vendor = 1 ORDER BY ID")),
              "Cam|2|1|0\nRec|3|0|4");

    for (int ch = 0; ch < 4; ++ch) {
        SCOPED_TRACE(ch);
        const int window = 20 + ch;
        Tamber_Client_CreatePlayWindow(window, 0, 0);
        ASSERT_EQ(Tamber_Client_StartPreview(ids["Rec"], window, ch, 0), 1);
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, window, 20000));
    }
    EXPECT_TRUE(waitUntil([&] { return sim.statNumbers("Rec", "live_open") == std::vector<long long>{1, 1, 1, 1}; },
                          20000))
        << "live streams per channel: " << ::testing::PrintToString(sim.statNumbers("Rec", "live_open"));
}

// A live stream that stops delivering while the device's library reports
// nothing is taken as the device's lost connection, whatever its maker: the
// vendor2 device whose connections all close (its library tells of no
// drop), and the maker's and the vendor3 device whose streams go silent
// while their sessions go on. Each is reported as a drop its library tells
// is: (2, 3) and (3, 1) of its window, then (1, 4); it is logged in again
// once it answers, and plays again. The other devices, one of them online
// without a stream, and the streams that deliver, are left alone.
TEST_F(VendorDropTest, AStreamThatStopsDeliveringIsALostConnection)
{
    constexpr int kSilenceMs = 3000;
    CMonitorMdl::setStreamSilenceLimitMs(kSilenceMs);
    struct Restore {
        ~Restore() { CMonitorMdl::setStreamSilenceLimitMs(0); }
    } restore;
    const Kind hik{"Hik", "hik1", 2, 1, 7};
    {
        const auto a = sim.device(hik.name);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", hik.password, hik.vendor, hik.name, 0);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(online(id));
        ids[hik.name] = id;
    }
    std::vector<Kind> playing(std::begin(kKinds), std::end(kKinds));
    playing.push_back(hik);
    for (const Kind& k : playing)
        play(k);
    if (HasFatalFailure())
        return;
    // The ONVIF camera stays online without a stream.
    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(kKinds[0].window), 1);
    ASSERT_TRUE(waitLiveOpen(kKinds[0].name, kKinds[0].channel, 0));
    playing.erase(playing.begin());

    struct Case {
        const char* name;
        const char* silence; // what makes the stream silent
        const char* back;    // what ends it
    };
    const Case cases[] = {
        {"Hik", "offline Hik 600", "offline Hik 0"},
        {"Gate", "freeze Gate 600", "freeze Gate 0"},
        {"Dh", "freeze Dh 600", "freeze Dh 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Kind& lost = *std::find_if(playing.begin(), playing.end(),
                                         [&](const Kind& k) { return std::string(k.name) == c.name; });
        const int id = ids[c.name];
        std::map<std::string, long long> logins;
        std::map<std::string, int> handles;
        for (const auto& [name, other] : ids) {
            logins[name] = sim.stat(name, "logins");
            handles[name] = record(name.c_str()).LoginHandle;
        }
        events.clear();
        ASSERT_EQ(sim.command(c.silence), "OK");

        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 0, id, 30000))
            << "the silent stream was not taken as a lost connection";
        EXPECT_NE(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);
        // As a reported drop: its window closed for reopening, then the device
        // lost, once.
        const std::vector<RecordedEvent> all = events.events();
        size_t closedLost = all.size(), closed = all.size(), deviceLost = all.size();
        for (size_t i = 0; i < all.size(); ++i) {
            const RecordedEvent& e = all[i];
            if (e.category == TAMBER_CAT_LIVE && e.code == TAMBER_LIVE_CLOSED_LOST && e.p[2] == lost.window)
                closedLost = std::min(closedLost, i);
            if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_CLOSED && e.p[2] == lost.window)
                closed = std::min(closed, i);
            if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_CONNECTION_LOST)
                deviceLost = std::min(deviceLost, i);
        }
        EXPECT_LT(closedLost, deviceLost) << "its window was not closed for reopening first";
        EXPECT_LT(closed, deviceLost);
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST))
            EXPECT_EQ(e.p[0], id) << "a window of another device was closed as lost";
        EXPECT_EQ(events.eventsOf(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST).size(), 1u);

        // It is logged in again once it answers, and plays again.
        ASSERT_EQ(sim.command(c.back), "OK");
        ASSERT_TRUE(waitUntil([&] { return sim.stat(c.name, "logins") > logins[c.name]; }, 30000))
            << "the device was never logged in again";
        ASSERT_TRUE(online(id));
        events.clear();
        ASSERT_EQ(Tamber_Client_StartPreview(id, lost.window, lost.channel, 0), 1);
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, lost.window, 20000));
        // The stream delivers again (the session is a new one).
        EXPECT_TRUE(waitUntil([&] { return blocks(id, lost.channel) >= 25; }, 20000))
            << "its window gets no stream again: " << blocks(id, lost.channel) << " blocks";
        EXPECT_TRUE(waitLiveOpen(c.name, lost.channel, 1));

        // Nobody else was touched, the camera without a stream included.
        for (const auto& [name, other] : ids) {
            if (other == id)
                continue;
            SCOPED_TRACE(name);
            EXPECT_EQ(sim.stat(name, "logins"), logins[name]);
            EXPECT_EQ(record(name.c_str()).LoginHandle, handles[name]);
            EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(other), DeviceStateOnline);
        }
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST))
            EXPECT_EQ(e.p[0], id);
    }
    // Every window plays on its own stream again.
    for (const Kind& k : playing)
        EXPECT_EQ(liveOpen(k.name, k.channel), 1) << k.name;
}

// A device whose connections all closed while no window showed it, and that
// takes no new ones: a window opened on it then waits for it ((2, 3) and
// (3, 1), never a failed open that nothing follows), the device is logged in
// again when it answers, and the window plays when opened again (the program
// opens it at the login). The vendor2 camera's library tells of no lost
// connection, so the device stands online until the open finds its login
// gone: that is its lost connection, (1, 4), as for the other makers whose
// libraries tell of it.
TEST_F(VendorDropTest, AnOpenOnADeviceWhoseConnectionIsGoneWaitsForItOnEveryKind)
{
    addHik();
    if (HasFatalFailure())
        return;
    const char* kinds[] = {"Gate", "Cam", "Dh", "Hik"};
    int window = 30;
    for (const char* name : kinds) {
        SCOPED_TRACE(name);
        const int id = ids[name];
        const bool toldByLibrary = std::string(name) != "Hik";
        const long long logins = sim.stat(name, "logins");
        events.clear();
        ASSERT_EQ(sim.command(std::string("offline ") + name + " 600"), "OK");
        if (toldByLibrary)
            ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 0, id, 20000));
        else
            ASSERT_TRUE(waitUntil([&] { return sim.stat(name, "sessions") == 0; }, 20000));

        ++window;
        Tamber_Client_CreatePlayWindow(window, 0, 0);
        ASSERT_EQ(Tamber_Client_StartPreview(id, window, 0, 0), 1);
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST, 2, window, 20000))
            << "the window does not wait for its device";
        EXPECT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, 2, window, 20000));
        EXPECT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 0, id, 20000))
            << "the device's loss was never told";
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT))
            EXPECT_FALSE(e.p[0] == id && e.p[5] < 0) << "a failed open that nothing follows";
        for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST))
            EXPECT_EQ(e.p[0], id) << "a window of another device was closed";
        EXPECT_NE(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);

        ASSERT_EQ(sim.command(std::string("offline ") + name + " 0"), "OK");
        ASSERT_TRUE(waitUntil([&] { return sim.stat(name, "logins") > logins; }, 30000))
            << "the device was never logged in again";
        ASSERT_TRUE(online(id));
        events.clear();
        ASSERT_EQ(Tamber_Client_StartPreview(id, window, 0, 0), 1);
        ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, window, 20000));
        EXPECT_TRUE(waitLiveOpen(name, 0, 1)) << "the window does not play again";
        ASSERT_EQ(Tamber_Client_StopPreviewByWnd(window), 1);
        ASSERT_TRUE(waitLiveOpen(name, 0, 0));
    }
    // The device that stayed up stayed on its first login.
    EXPECT_EQ(sim.stat("Rec", "logins"), 1);
}

// The vendor2 camera dropped while no window showed it stands online on a
// login that is gone; an OK in Edit Device that changes nothing logs it in
// again, as it does any device that is not online.
TEST_F(VendorDropTest, AnEditOfAVendor2DeviceWhoseLoginIsGoneLogsItInAgain)
{
    addHik();
    if (HasFatalFailure())
        return;
    const int id = ids["Hik"];
    ASSERT_EQ(sim.command("drop Hik"), "OK");
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Hik", "sessions") == 0; }, 20000));
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);

    const Tamber_DeviceInfo unchanged = record("Hik");
    ASSERT_EQ(Tamber_Client_EditDevice(id, &unchanged), TAMBER_OK);
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Hik", "logins") == 2; }, 20000))
        << "the OK did not log the device in again";
    ASSERT_TRUE(online(id));
    EXPECT_EQ(sim.stat("Hik", "sessions"), 1);
    // An OK on a device whose login stands changes nothing.
    const Tamber_DeviceInfo again = record("Hik");
    ASSERT_EQ(Tamber_Client_EditDevice(id, &again), TAMBER_OK);
    const long long gate = sim.stat("Gate", "logins");
    const Tamber_DeviceInfo gateRecord = record("Gate");
    ASSERT_EQ(Tamber_Client_EditDevice(ids["Gate"], &gateRecord), TAMBER_OK);
    EXPECT_EQ(sim.stat("Hik", "logins"), 2);
    EXPECT_EQ(sim.stat("Gate", "logins"), gate);
}

// An address typed in Edit Device where nothing answers: the device's
// windows close and wait for it ((2, 3)), its recording by hand ends as with
// a lost connection (so that the program takes it up again), and once the
// address is corrected the device is logged in there and its windows can
// play again; an edit that changes only the name leaves them playing.
TEST_F(VendorDropTest, AnEditThatLogsTheDeviceInAnewKeepsItsWindowsForItsReturn)
{
    const Kind& gate = kKinds[1];
    play(gate);
    if (HasFatalFailure())
        return;
    const int id = ids[gate.name];
    const QString folder = home.file("manual");
    ASSERT_EQ(Tamber_Client_StartManualRecord(gate.window, 0, folder.toUtf8().constData()), 1);
    ASSERT_TRUE(waitUntil([&] { return Tamber_Client_isRecording(gate.window) & 2; }, 20000));

    // A new name only: nothing closes.
    Tamber_DeviceInfo renamed = record(gate.name);
    std::strcpy(renamed.Name, "Gate2");
    events.clear();
    ASSERT_EQ(Tamber_Client_EditDevice(id, &renamed), TAMBER_OK);
    EXPECT_EQ(liveOpen(gate.name, gate.channel), 1);
    EXPECT_TRUE(events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST).empty());

    // An address where nothing answers (a stopped device's).
    Tamber_DeviceInfo moved = record(gate.name);
    std::strcpy(moved.Address, "127.0.0.229");
    events.clear();
    ASSERT_EQ(Tamber_Client_EditDevice(id, &moved), TAMBER_OK);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST, 2, gate.window, 20000))
        << "the window does not wait for its device";
    ASSERT_TRUE(events.waitFor([&](const std::vector<RecordedEvent>& all) {
        for (const RecordedEvent& e : all)
            if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_RECORD_STOPPED && e.p[2] == gate.window
                && e.p[4] == TAMBER_RECORD_CONNECTION_LOST)
                return true;
        return false;
    }, 20000)) << "the recording by hand did not end as with a lost connection";
    ASSERT_TRUE(waitLiveOpen(gate.name, gate.channel, 0));
    EXPECT_NE(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);

    // The address corrected: logged in there; the window plays again when
    // asked (the program asks at the login).
    const long long logins = sim.stat(gate.name, "logins");
    const auto a = sim.device(gate.name);
    std::strcpy(moved.Address, a.ip.c_str());
    ASSERT_EQ(Tamber_Client_EditDevice(id, &moved), TAMBER_OK);
    ASSERT_TRUE(waitUntil([&] { return sim.stat(gate.name, "logins") > logins; }, 20000));
    ASSERT_TRUE(online(id));
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(id, gate.window, gate.channel, 0), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 2, gate.window, 20000));
    EXPECT_TRUE(waitLiveOpen(gate.name, gate.channel, 1));
}
