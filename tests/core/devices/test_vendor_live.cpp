// Devices of the other makers through the exports: each, added with its
// vendor code, comes online with its channel counts, and its live video is
// decoded by that maker's player and drawn into a real X11 window of a
// private Xvfb; PTZ commands and the clock setting reach the device where
// its maker's library carries them and are refused untouched where it does
// not; their alarms arrive as alarm events of their own device.

#include "LiveDeviceTest.h"
#include "PlayerTestUtil.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include "decode/CDecodeChannelPool.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

const char* kIni = R"(
[device.Onvif]
vendor = 1
address = 127.0.0.211
password = onv1
serial = ONV0091
analog = 3
digital = 2

[device.Hik]
vendor = 2
address = 127.0.0.212
password = hik1
analog = 2

[device.Dahua]
vendor = 3
address = 127.0.0.213
password = dh1
analog = 4
alarm_out = 2

[device.OnvifNvr]
vendor = 1
address = 127.0.0.214
password = nvr1
serial = ONV0094
analog = 0
digital = 4
dev_type = 3
channel_index = 2

[device.OnvifCam]
vendor = 1
address = 127.0.0.215
password = cam1
serial = ONV0095
analog = 1

[device.Maker]
vendor = 0
address = 127.0.0.216
password = mk1
analog = 4
)";

using playertest::eventually;

using playertest::nearColour;

class VendorLiveTest : public LiveDeviceTest {
protected:
    VendorLiveTest() : LiveDeviceTest(kIni) {}
    int add(const std::string& name, const char* password, int vendor)
    {
        const auto a = sim.device(name);
        return Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", password, vendor, name.c_str(), 0);
    }
    bool online(int id)
    {
        return eventually([&] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; });
    }
    // Adds the device, waits until it is online and opens its channel in the
    // window.
    int addPlaying(const std::string& name, const char* password, int vendor, int window, int channel = 0)
    {
        const int id = add(name, password, vendor);
        EXPECT_GT(id, 0) << name;
        EXPECT_TRUE(online(id)) << name;
        Window win = makeWindow(20, 20, 352, 288);
        windows_.push_back(win);
        Tamber_Client_CreatePlayWindow(window, static_cast<intptr_t>(win), 0);
        EXPECT_EQ(Tamber_Client_StartPreview(id, window, channel, 0), 1);
        EXPECT_TRUE(events.waitFor([&](const std::vector<RecordedEvent>& all) {
            for (const RecordedEvent& e : all)
                if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_OPENED && e.p[2] == window)
                    return true;
            return false;
        }, 20000)) << name << " never played";
        return id;
    }
};

} // namespace

TEST_F(VendorLiveTest, EachMakersDeviceComesOnlineAndItsVideoIsDrawn)
{
    struct Case {
        const char* name;
        const char* password;
        int vendor;
        int analog, digital, alarm;
        int channel;
        int window;
    };
    const Case cases[] = {
        {"Onvif", "onv1", 1, 3, 2, 1, 4, 40},
        {"Hik", "hik1", 2, 2, 0, 1, 1, 41},
        {"Dahua", "dh1", 3, 4, 0, 2, 2, 42},
    };
    int x, y;
    simmedia::backgroundProbe(352, 288, &x, &y);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = add(c.name, c.password, c.vendor);
        ASSERT_GT(id, 0);
        ASSERT_TRUE(online(id));
        Tamber_DeviceInfo d;
        ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &d), 1);
        EXPECT_EQ(d.Vendor, c.vendor);
        EXPECT_EQ(d.AnalogChan, c.analog);
        EXPECT_EQ(d.DigitalChan, c.digital);
        EXPECT_EQ(d.AlarmChan, c.alarm);
        EXPECT_EQ(d.LoginResult, 1);
        EXPECT_GT(d.LoginHandle, 0);

        Window win = makeWindow(20 + 40 * (c.window - 40), 20, 352, 288);
        windows_.push_back(win);
        Tamber_Client_CreatePlayWindow(c.window, static_cast<intptr_t>(win), 0);
        ASSERT_EQ(Tamber_Client_StartPreview(id, c.window, c.channel, 0), 1);
        EXPECT_TRUE(eventually(
            [&] { return nearColour(pixel(win, x, y), simmedia::channelColour(c.channel)); }))
            << "the window never showed channel " << c.channel;
        CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(c.window);
        ASSERT_NE(ch, nullptr);
        EXPECT_TRUE(ch->isOpened());
        EXPECT_EQ(ch->vendor(), c.vendor);
        EXPECT_EQ(sim.stat(c.name, "open_streams"), 1);

        ASSERT_EQ(Tamber_Client_StopPreviewByWnd(c.window), 1);
        EXPECT_TRUE(eventually([&] { return sim.stat(c.name, "open_streams") == 0; }));
        EXPECT_TRUE(eventually([&] { return !ch->isOpened(); }));
    }
}

TEST_F(VendorLiveTest, WrongPasswordKeepsEachDeviceOfflineWithItsCode)
{
    struct Case {
        const char* name;
        int vendor;
        int result;
    };
    // Dahua's and the ONVIF library's refusals are translated into the wrong
    // password; the Hikvision connector reports 0.
    const Case cases[] = {{"Dahua", 3, -7}, {"Hik", 2, 0}, {"Onvif", 1, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = add(c.name, "wrong", c.vendor);
        ASSERT_GT(id, 0);
        Tamber_DeviceInfo d;
        // The login module stores a failure that has no code as its own.
        const int expected = c.result == 0 ? TAMBER_FAILED : c.result;
        EXPECT_TRUE(eventually([&] {
            return Tamber_Client_GetDeviceInfo(id, &d) == 1 && d.LoginResult == expected;
        })) << d.LoginResult;
        EXPECT_NE(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);
    }
}

// The vendor3 device's presets and moves reach it through its library's PTZ
// call; what its library lacks (cruises), and every PTZ command of the
// vendor2 device, whose library has no PTZ call, is answered -25 at once
// and reaches no device.
TEST_F(VendorLiveTest, PtzCommandsReachTheDeviceWhereItsLibraryCarriesThem)
{
    addPlaying("Dahua", "dh1", 3, 50);
    addPlaying("Hik", "hik1", 2, 51);
    struct Case {
        int window, command, speed, value;
        int result;
        const char* logged; // as the device got it: channel, command, three values, stop; null: nothing
    };
    const Case cases[] = {
        {50, AddPoint, 0, 4, 1, "0 17 4 0 0 0"},
        {50, GotoPoint, 0, 4, 1, "0 19 4 0 0 0"},
        {50, DelPoint, 0, 4, 1, "0 18 4 0 0 0"},
        {50, Up, 5, 0, 1, "0 0 5 0 0 0"},
        {50, Up, 5, 1, 1, "0 0 5 0 0 1"},
        {50, AddPointToLoop, 0, 1 | (4 << 8) | (5 << 16), TAMBER_ERR_NOT_SUPPORTED, nullptr},
        {50, LoopStart, 0, 1, TAMBER_ERR_NOT_SUPPORTED, nullptr},
        {51, AddPoint, 0, 1, TAMBER_ERR_NOT_SUPPORTED, nullptr},
        {51, GotoPoint, 0, 1, TAMBER_ERR_NOT_SUPPORTED, nullptr},
        {51, Up, 5, 0, TAMBER_ERR_NOT_SUPPORTED, nullptr},
        {51, Zoom, 5, 0, TAMBER_ERR_NOT_SUPPORTED, nullptr},
    };
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window) + " command " + std::to_string(c.command));
        EXPECT_EQ(Tamber_Client_SendPTZCommand(c.window, c.command, c.speed, c.value), c.result);
        if (!c.logged)
            continue;
        ++sent;
        std::vector<std::string> log;
        ASSERT_TRUE(eventually([&] { return (log = sim.statList("Dahua", "ptz")).size() == sent; }));
        EXPECT_EQ(log.back(), c.logged);
    }
    // A last move shows that the refused commands were passed over, not late.
    ASSERT_EQ(Tamber_Client_SendPTZCommand(50, Down, 3, 1), 1);
    std::vector<std::string> log;
    ASSERT_TRUE(eventually([&] { return (log = sim.statList("Dahua", "ptz")).size() > sent; }));
    EXPECT_EQ(log.size(), sent + 1);
    EXPECT_EQ(log.back(), "0 1 3 0 0 1");
    EXPECT_TRUE(sim.statList("Hik", "ptz").empty());
}

// A preset is set, deleted and gone to, on every kind of device that has a
// PTZ call, as the command says: the device holds what the person asked for,
// and each command's outcome comes back as event (3, 24), a go-to of a
// preset the device does not hold as refused.
TEST_F(VendorLiveTest, PresetCommandsDoWhatTheySayOnEveryKindOfDevice)
{
    struct Kind {
        const char* name;
        const char* password;
        int vendor;
        int channel;
        int window;
    };
    const Kind kinds[] = {
        {"Maker", "mk1", 0, 2, 60},
        {"Dahua", "dh1", 3, 1, 61},
        {"OnvifCam", "cam1", 1, 0, 62},
        {"OnvifNvr", "nvr1", 1, 3, 63},
    };
    struct Step {
        int command, preset;
        bool done;             // p5 of the event
        std::vector<int> held; // the channel's presets on the device afterwards
    };
    const Step steps[] = {
        {GotoPoint, 3, false, {}},
        {AddPoint, 3, true, {3}},
        {AddPoint, 5, true, {3, 5}},
        {GotoPoint, 3, true, {3, 5}},
        {DelPoint, 3, true, {5}},
        {GotoPoint, 3, false, {5}},
        {GotoPoint, 5, true, {5}},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const int id = addPlaying(k.name, k.password, k.vendor, k.window, k.channel);
        if (HasFailure())
            return;
        // The preset events of this device, in order.
        auto answers = [&] {
            std::vector<RecordedEvent> out;
            for (const RecordedEvent& e : events.events())
                if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_PTZ_PRESET && e.p[0] == id)
                    out.push_back(e);
            return out;
        };
        size_t n = 0;
        for (const Step& s : steps) {
            SCOPED_TRACE("command " + std::to_string(s.command) + " preset " + std::to_string(s.preset));
            ASSERT_EQ(Tamber_Client_SendPTZCommand(k.window, s.command, 0, s.preset), 1);
            ++n;
            std::vector<RecordedEvent> got;
            ASSERT_TRUE(eventually([&] { return (got = answers()).size() == n; }));
            const RecordedEvent& e = got.back();
            EXPECT_EQ(e.p[1], k.channel);
            EXPECT_EQ(e.p[2], s.command);
            EXPECT_EQ(e.p[3], s.preset);
            EXPECT_EQ(e.p[4], s.done ? 1 : 0);
            EXPECT_EQ(sim.presets(k.name, k.channel), s.held);
        }
        // Nothing reached the device's other channels.
        for (int ch = 0; ch < 4; ++ch)
            if (ch != k.channel)
                EXPECT_TRUE(sim.presets(k.name, ch).empty()) << ch;
        ASSERT_EQ(Tamber_Client_StopPreviewByWnd(k.window), 1);
    }
}

// The vendor3 device's login sets its clock and says so, as the login's;
// the clock setting of the vendor3 device sets its clock and says so; the
// vendor2 device's library sets no clock: not at its login, and the setting
// asked for is refused with -25, and nothing reaches it.
TEST_F(VendorLiveTest, TheClockSettingIsDoneAndSaidOrRefusedUntouched)
{
    const int dahua = add("Dahua", "dh1", 3);
    const int hik = add("Hik", "hik1", 2);
    ASSERT_TRUE(online(dahua));
    ASSERT_TRUE(online(hik));
    // The device's clock events among those seen so far (all of them when
    // none are given).
    const auto clockEvents = [&](int id, const std::vector<RecordedEvent>* seen = nullptr) {
        std::vector<RecordedEvent> out;
        for (const RecordedEvent& e : seen ? *seen : events.events())
            if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_TIME_SYNC_RESULT && e.p[0] == id)
                out.push_back(e);
        return out;
    };
    // The clock event follows the login's result.
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT, 0, hik, 15000));
    ASSERT_TRUE(events.waitFor(
        [&](const std::vector<RecordedEvent>& all) { return !clockEvents(dahua, &all).empty(); }, 15000));
    ASSERT_EQ(clockEvents(dahua).size(), 1u);
    EXPECT_EQ(clockEvents(dahua)[0].p[2], 1);
    EXPECT_EQ(clockEvents(dahua)[0].p[3], TAMBER_TIME_SYNC_AT_LOGIN);
    EXPECT_EQ(sim.stat("Dahua", "time_sets"), 1);
    EXPECT_TRUE(clockEvents(hik).empty());
    ASSERT_EQ(sim.command("set Dahua clock_offset 7200"), "OK");
    const long long dahuaSets = sim.stat("Dahua", "time_sets");
    const long long hikSets = sim.stat("Hik", "time_sets");
    ASSERT_EQ(Tamber_Client_SycDeviceTime(dahua), 1);
    ASSERT_EQ(Tamber_Client_SycDeviceTime(hik), 1);
    ASSERT_TRUE(events.waitFor([&](const std::vector<RecordedEvent>& all) {
        return clockEvents(dahua, &all).size() == 2 && clockEvents(hik, &all).size() == 1;
    }, 15000));
    EXPECT_EQ(clockEvents(dahua)[1].p[2], 1);
    EXPECT_EQ(clockEvents(dahua)[1].p[3], TAMBER_TIME_SYNC_ASKED);
    EXPECT_EQ(clockEvents(hik)[0].p[2], TAMBER_ERR_NOT_SUPPORTED);
    EXPECT_EQ(clockEvents(hik)[0].p[3], TAMBER_TIME_SYNC_ASKED);
    EXPECT_EQ(sim.stat("Dahua", "time_sets"), dahuaSets + 1);
    EXPECT_LE(std::llabs(sim.stat("Dahua", "clock_offset")), 2);
    EXPECT_EQ(sim.stat("Hik", "time_sets"), hikSets);
}

// Motion and input alarms that the vendor3 recorder, the ONVIF camera and
// the ONVIF recorder push reach the caller as alarm events of their own
// device and channel, with the device's time and state, as the maker's do;
// the vendor2 device's library takes no alarms.
TEST_F(VendorLiveTest, OtherMakersAlarmsArriveAsAlarmEventsOfTheirDevice)
{
    struct Device {
        const char* name;
        const char* password;
        int vendor;
        int id = 0;
    };
    Device devices[] = {{"Dahua", "dh1", 3}, {"Onvif", "onv1", 1}, {"OnvifNvr", "nvr1", 1}, {"Hik", "hik1", 2}};
    for (Device& d : devices) {
        d.id = add(d.name, d.password, d.vendor);
        ASSERT_GT(d.id, 0) << d.name;
        ASSERT_TRUE(online(d.id)) << d.name;
    }
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 4;
    tm.tm_mday = 6;
    tm.tm_hour = 7;
    tm.tm_min = 8;
    tm.tm_sec = 9;
    tm.tm_isdst = -1;
    const std::time_t when = std::mktime(&tm);
    struct Push {
        int device;     // index into devices
        int channel;
        int event;      // 4 motion, 1 alarm input
        int status;     // 0 begins, 1 ends
        int kind;       // the alarm event's code: 2 motion, 1 input
    };
    const Push pushes[] = {
        {0, 2, 4, 0, 2}, {0, 1, 1, 0, 1}, {0, 2, 4, 1, 2}, {1, 0, 4, 0, 2},
        {1, 0, 1, 1, 1}, {2, 3, 4, 0, 2}, {2, 0, 1, 0, 1},
    };
    for (const Push& p : pushes)
        ASSERT_EQ(sim.command("alarm " + std::string(devices[p.device].name) + " " + std::to_string(p.channel) + " " +
                              std::to_string(p.event) + " " + std::to_string(p.status) + " 2024-05-06 07:08:09"),
                  "OK");
    ASSERT_EQ(sim.command("alarm Hik 0 4 0 2024-05-06 07:08:09"), "OK");
    const size_t wanted = sizeof pushes / sizeof pushes[0];
    ASSERT_TRUE(events.waitFor([&](const std::vector<RecordedEvent>& all) {
        return size_t(std::count_if(all.begin(), all.end(),
                                    [](const RecordedEvent& e) { return e.category == TAMBER_CAT_ALARM; })) >= wanted;
    }, 20000)) << events.countOf(TAMBER_CAT_ALARM, 2) << " motion, " << events.countOf(TAMBER_CAT_ALARM, 1)
               << " input alarms";
    // Each device's alarms in the order it pushed them.
    for (size_t d = 0; d < 3; ++d) {
        SCOPED_TRACE(devices[d].name);
        std::vector<const Push*> expected;
        for (const Push& p : pushes)
            if (size_t(p.device) == d)
                expected.push_back(&p);
        size_t i = 0;
        for (const RecordedEvent& e : events.events()) {
            if (e.category != TAMBER_CAT_ALARM || e.p[0] != devices[d].id)
                continue;
            ASSERT_LT(i, expected.size());
            EXPECT_EQ(e.code, expected[i]->kind);
            EXPECT_EQ(e.p[1], expected[i]->channel);
            EXPECT_EQ(e.p[2], intptr_t(when));
            EXPECT_EQ(e.p[3], expected[i]->status);
            ++i;
        }
        EXPECT_EQ(i, expected.size());
    }
    // The vendor2 device was never asked for alarms: nothing was sent to it.
    EXPECT_EQ(sim.stat("Hik", "alarms"), 0);
    for (const RecordedEvent& e : events.events())
        EXPECT_FALSE(e.category == TAMBER_CAT_ALARM && e.p[0] == devices[3].id);
}
