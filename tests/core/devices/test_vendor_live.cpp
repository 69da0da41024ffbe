// Devices of the other makers through the exports: each, added with its
// vendor code, comes online with its channel counts, and its live video is
// decoded by that maker's player and drawn into a real X11 window of a
// private Xvfb.

#include "LiveDeviceTest.h"
#include "PlayerTestUtil.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include "decode/CDecodeChannelPool.h"

#include <cstdlib>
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
    // Dahua's code is translated; the Hikvision connector reports 0 and the
    // ONVIF connector its library's own code.
    const Case cases[] = {{"Dahua", 3, -7}, {"Hik", 2, 0}, {"Onvif", 1, -3}};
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
