/*
 * Tests the data-center singleton on a fresh data root. Each test finds the admin account, selects
 * its folder and destroys the instance afterwards. The cases cover add and edit result codes,
 * matching LAN search results to devices by serial and MAC, per-channel state keyed by device and
 * channel, and what closing does with settings it never read.
 */
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/DeviceRecord.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QSettings>

#include <gtest/gtest.h>

#include <cstring>

namespace {
class DataCenterTest : public ::testing::Test {
protected:
    // ASSERT here stops the test body when the admin account is missing or its folder cannot be
    // selected, so no device call runs without an account folder.
    void SetUp() override
    {
        dc = CDataCenter::getInstance();
        Tamber_UserInfo admin;
        ASSERT_TRUE(dc->findUser("admin", &admin));
        ASSERT_TRUE(dc->setUserDataFolder(admin));
    }
    void TearDown() override { CDataCenter::destroyInstance(); }

    int add(const char* name, const char* address, const char* serial = "", const char* mac = "")
    {
        Tamber_DeviceInfo d = defaultDeviceInfo();
        setField(d.Name, name);
        setField(d.Address, address);
        setField(d.CloudID, serial);
        setField(d.MAC, mac);
        return dc->addDevice(&d);
    }

    static Tamber_LanDeviceInfo found(const char* ip, int port)
    {
        Tamber_LanDeviceInfo r;
        Tamber_LanDeviceInfo_SetDefault(&r);
        std::strcpy(r.IPAddress, ip);
        r.TCPPort = port;
        return r;
    }

    TempHome home;
    CDataCenter* dc = nullptr;
};
} // namespace

TEST_F(DataCenterTest, AddAndEditCodes)
{
    Tamber_DeviceInfo d = defaultDeviceInfo();
    setField(d.Name, "cam");
    ASSERT_EQ(dc->addDevice(&d), 1);
    Tamber_DeviceInfo again = defaultDeviceInfo();
    setField(again.Name, "cam");
    // A second device with the same name is refused with -12, and its ID stays -1.
    EXPECT_EQ(dc->addDevice(&again), -12);
    EXPECT_EQ(again.ID, -1);
    setField(again.Name, "other");
    again.GroupID = 5;
    EXPECT_EQ(dc->addDevice(&again), -6);
    ASSERT_EQ(add("second", "127.0.0.2"), 2);
    Tamber_DeviceInfo e = *dc->getDeviceInfo(2);
    setField(e.Name, "cam");
    // Renaming device 2 to the name device 1 holds gives -1, an unknown id gives -2, and keeping
    // its own name is accepted with 0.
    EXPECT_EQ(dc->editDevice(2, e), -1);
    setField(e.Name, "fresh");
    EXPECT_EQ(dc->editDevice(7, e), -2);
    setField(e.Name, "second");
    EXPECT_EQ(dc->editDevice(2, e), 0);
    EXPECT_EQ(dc->removeDevice(9), -2);
}

TEST_F(DataCenterTest, SearchResultsFindAndUpdateDevices)
{
    ASSERT_EQ(add("127.0.0.10", "127.0.0.10", "SNA", "aa11"), 1);  // named after its address
    ASSERT_EQ(add("kitchen", "127.0.0.11", "SNB", "bb22"), 2);     // a name of its own
    // Search keys are serial and MAC joined by an underscore. The third key matches no device and
    // must change neither device.
    dc->setSearchedDevice("SNA_aa11", found("127.0.0.20", 35000));
    dc->setSearchedDevice("SNB_bb22", found("127.0.0.21", 35001));
    dc->setSearchedDevice("SNC_cc33", found("127.0.0.21", 34567)); // no such device
    // Device 1 was named after its old address, so its name follows the new one. Device 2 keeps
    // its own name and takes only the new address.
    EXPECT_STREQ(dc->getDeviceInfo(1)->Name, "127.0.0.20");
    EXPECT_STREQ(dc->getDeviceInfo(1)->Address, "127.0.0.20");
    EXPECT_EQ(dc->getDeviceInfo(1)->Port, 35000);
    EXPECT_STREQ(dc->getDeviceInfo(2)->Name, "kitchen");
    EXPECT_STREQ(dc->getDeviceInfo(2)->Address, "127.0.0.21");
    EXPECT_EQ(dc->countSearchedAddress(found("127.0.0.21", 0)), 2);

    Tamber_LanDeviceInfo out;
    // A null output gives -1, a found key 1, and "SNB_bb2", a key that is only a prefix of a
    // stored one, gives 0.
    EXPECT_EQ(dc->getSearchedDevice("SNB_bb22", nullptr), -1);
    ASSERT_EQ(dc->getSearchedDevice("SNB_bb22", &out), 1);
    EXPECT_STREQ(out.IPAddress, "127.0.0.21");
    EXPECT_EQ(dc->getSearchedDevice("SNB_bb2", &out), 0);
    // A zero MAC matches the serial exactly, never a key that merely contains it.
    dc->setSearchedDevice("SNBX_dd44", found("127.0.0.30", 1));
    ASSERT_EQ(dc->getSearchedDevice("SNB_000000000000", &out), 1);
    EXPECT_STREQ(out.IPAddress, "127.0.0.21");
    EXPECT_EQ(dc->getSearchedDevice("SN_000000000000", &out), 0);
    EXPECT_EQ(dc->getSearchedDevice("000000000000", &out), 0);
}

TEST_F(DataCenterTest, ChannelAndDeviceStates)
{
    EXPECT_EQ(dc->getDeviceState(3), 0);
    dc->setDeviceState(3, DeviceStateOnline);
    EXPECT_EQ(dc->getDeviceState(3), 2);
    dc->setChannelPlayState("1:0", 1, 4);
    dc->setChannelPlayState("1:1", 1, 5);
    dc->setChannelPlayState("12:0", 1, 6);
    // Device 1's channels 1:0 and 1:1 take open 0 and window 9, but 12:0 keeps open 1, so the
    // device id in the key is matched whole. Device 2 has no channel entries and gets none.
    dc->setDevicePlayStates(1, 0, 9);
    dc->setDevicePlayStates(2, 1, 1); // creates nothing
    ChannelPlayState s;
    ASSERT_TRUE(dc->getChannelPlayState("1:1", &s));
    EXPECT_EQ(s.open, 0);
    EXPECT_EQ(s.window, 9);
    ASSERT_TRUE(dc->getChannelPlayState("12:0", &s));
    EXPECT_EQ(s.open, 1);
    EXPECT_FALSE(dc->getChannelPlayState("2:0", &s));
    EXPECT_FALSE(dc->isManualRecording("1:0"));
    dc->setManualRecording("1:0", true);
    EXPECT_TRUE(dc->isManualRecording("1:0"));
    ChannelPtzState p;
    EXPECT_EQ(dc->getChannelPtzState("1:0", &p), -1);
    p.words[2] = 7;
    dc->setChannelPtzState("1:0", p);
    ChannelPtzState q;
    ASSERT_EQ(dc->getChannelPtzState("1:0", &q), 0);
    EXPECT_EQ(q.words[2], 7);
}

TEST_F(DataCenterTest, ClosingBeforeTheSettingsAreReadKeepsTheChosenFolders)
{
    // The account chose its folders in an earlier run; this run ends after
    // the login, before the loader read the account's settings.
    const QString file = dc->settingsFile();
    {
        QSettings s(file, QSettings::IniFormat);
        s.setValue("Path/CapturePath", home.file("snaps"));
        s.setValue("Path/RecordPath", home.file("rec"));
        s.setValue("Path/DownloadPath", home.file("dl"));
    }
    // The settings went into the file directly, so the instance still holds an empty capture path.
    // Destroying it must not write those empty values over the file.
    EXPECT_TRUE(dc->capturePath().isEmpty());
    CDataCenter::destroyInstance();
    QSettings s(file, QSettings::IniFormat);
    EXPECT_EQ(s.value("Path/CapturePath").toString().toStdString(), home.file("snaps").toStdString());
    EXPECT_EQ(s.value("Path/RecordPath").toString().toStdString(), home.file("rec").toStdString());
    EXPECT_EQ(s.value("Path/DownloadPath").toString().toStdString(), home.file("dl").toStdString());
}
