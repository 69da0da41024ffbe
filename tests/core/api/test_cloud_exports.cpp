// A cloud account against the simulator's cloud service.
#include "ApiFixture.h"

#include "store/CloudAccount.h"

#include "DevSimProcess.h"
#include "ZarnCloudClientAPI.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <string>
#include <vector>

namespace {
// The simulator's setup: two devices, and two accounts. alice owns both serials in the listed
// order, and empty owns none. The later tests expect that order, Gate before Dock.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.51
user = admin
password = gate1
serial = GATE0001

[device.Dock]
address = 127.0.0.52
user = admin
password = dock1
serial = DOCK0002

[account.alice]
password = secret
devices = GATE0001, DOCK0002

[account.empty]
password = nothing
devices =
)";

class CloudApiTest : public ApiTest {
protected:
    // The simulator is started with kIni. server is its cloud service written as "ip:port", the
    // form that UserLogin takes for a cloud login.
    void SetUp() override
    {
        ApiTest::SetUp();
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        server = sim.cloud().ip + ":" + std::to_string(sim.cloud().port);
    }

    void loginAlice()
    {
        ASSERT_EQ(Tamber_Client_UserLogin("alice", "secret", 1, server.c_str()), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }

    // Reads the account's list straight from the cloud client, not through the library. 18000
    // bytes hold 100 entries of 180. Each entry is copied into an aligned struct, and strnlen
    // bounds the 20-byte serial, which need not end in a terminator.
    std::vector<std::string> cloudSerials(const char* account = "alice", const char* password = "secret")
    {
        std::vector<char> buf(18000, 0);
        const int n = ZarnCloudClient_GetDeviceByUserName(buf.data(), account, password);
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i) {
            ZarnCloudDeviceEntry e;
            std::memcpy(&e, buf.data() + i * sizeof e, sizeof e);
            out.emplace_back(e.serial, strnlen(e.serial, sizeof e.serial));
        }
        return out;
    }

    DevSimProcess sim;
    std::string server;
};
} // namespace

// For example, -22 becomes -7 and -21 becomes -8, the two codes that the wrong-password and
// unknown-account logins below return. -100 and the unlisted -77 both give -1.
TEST(CloudErrors, MappedToTheExportCodes)
{
    struct Case { int cloud; int code; } cases[] = {
        {-100, -1}, {-30, -5}, {-11, -5}, {-9, -5}, {-2, -5}, {-22, -7}, {-21, -8}, {-12, -4}, {-1, 0}, {-77, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(mapCloudError(c.cloud), c.code) << c.cloud;
}

TEST_F(CloudApiTest, LoginLoadsTheAccountsDevices)
{
    EXPECT_EQ(Tamber_Client_UserLogin("alice", "wrong", 1, server.c_str()), -7);
    EXPECT_EQ(Tamber_Client_UserLogin("nobody", "secret", 1, server.c_str()), -8);
    EXPECT_EQ(Tamber_Client_UserLogin("alice", "secret", 1, nullptr), -1);
    EXPECT_EQ(Tamber_Client_UserLogin("../alice", "secret", 1, server.c_str()), -1);
    loginAlice();
    // After login the account has its own folder but no devices.db, so its devices are not kept in
    // that file.
    EXPECT_TRUE(QDir(home.file("data/cloudusers/alice")).exists());
    EXPECT_FALSE(QFile::exists(home.file("data/cloudusers/alice/devices.db")));
    Tamber_UserInfo u;
    ASSERT_EQ(Tamber_Client_GetLoginedUser(&u), 1);
    EXPECT_EQ(u.AccountType, 1);
    EXPECT_EQ(u.Right, 65535);
    EXPECT_STREQ(u.Name, "alice");

    std::vector<std::string> names;
    Tamber_DeviceInfo d;
    // Devices are walked by calling GetFirstDevice once and then GetNextDevice for as long as the
    // answer is 1.
    for (int r = Tamber_Client_GetFirstDevice(&d, 0); r == 1; r = Tamber_Client_GetNextDevice(&d, 0)) {
        names.push_back(d.Name);
        EXPECT_EQ(d.LoginType, 2);
        EXPECT_EQ(d.Reserved, 1);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Gate", "Dock"}));
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
    EXPECT_STREQ(d.CloudID, "GATE0001");
    EXPECT_STREQ(d.Password, "gate1");

    // A cloud login always reloads; an account without devices still logs in.
    events.clear();
    ASSERT_EQ(Tamber_Client_UserLogin("empty", "nothing", 1, server.c_str()), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    EXPECT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 0);
}

TEST_F(CloudApiTest, AddEditAndRemoveGoToTheCloudToo)
{
    loginAlice();
    // The local checks run before the cloud hears of the device.
    EXPECT_EQ(Tamber_Client_AddDeviceByID("YARD0003_000000000000", "admin", "y", 0, "Gate", 0), -12);
    EXPECT_EQ(Tamber_Client_AddDeviceByID("YARD0003_000000000000", "admin", "y", 0, "Yard", 5), -6);
    EXPECT_EQ(cloudSerials().size(), 2u);

    // Id 3 follows the two loaded devices. The cloud records the serial part before the
    // underscore, "YARD0003".
    const int yard = Tamber_Client_AddDeviceByID("YARD0003_000000000000", "admin", "y", 0, "Yard", 0);
    ASSERT_EQ(yard, 3);
    EXPECT_EQ(cloudSerials(), (std::vector<std::string>{"GATE0001", "DOCK0002", "YARD0003"}));
    // The same serial again under another name: refused before the cloud
    // hears of it.
    EXPECT_EQ(Tamber_Client_AddDeviceByID("YARD0003_000000000000", "admin", "y", 0, "Yard 2", 0), -13);
    EXPECT_EQ(cloudSerials().size(), 3u);

    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(yard, &d), 1);
    std::strcpy(d.Name, "Back yard");
    std::strcpy(d.Password, "y2");
    EXPECT_EQ(Tamber_Client_EditDevice(yard, &d), 1);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(yard, &d), 1);
    EXPECT_STREQ(d.Name, "Back yard");
    std::vector<char> buf(18000, 0);
    ASSERT_EQ(ZarnCloudClient_GetDeviceByUserName(buf.data(), "alice", "secret"), 3);
    ZarnCloudDeviceEntry e;
    // The third entry, Yard, starts at 2 * 180 = 360.
    std::memcpy(&e, buf.data() + 2 * sizeof e, sizeof e);
    EXPECT_STREQ(e.name, "Back yard");
    EXPECT_STREQ(e.password, "y2");

    EXPECT_EQ(Tamber_Client_RemoveDevice(yard), 0);
    // Removing the same id again gives -2.
    EXPECT_EQ(Tamber_Client_RemoveDevice(yard), -2);
    EXPECT_EQ(cloudSerials(), (std::vector<std::string>{"GATE0001", "DOCK0002"}));

    // New ids keep growing after a removal.
    EXPECT_EQ(Tamber_Client_AddDeviceByID("PIER0004_000000000000", "admin", "p", 0, "Pier", 0), 4);
    // The first group of the account gets id 1.
    const int group = Tamber_Client_AddGroup("cloud group");
    EXPECT_EQ(group, 1);

    // A device the cloud no longer knows: the cloud's answer, nothing removed locally.
    ASSERT_EQ(ZarnCloudClient_DeleteDevice("PIER0004", "alice", "secret"), 1);
    EXPECT_EQ(Tamber_Client_RemoveDevice(4), -5);
    EXPECT_EQ(Tamber_Client_GetDeviceInfo(4, &d), 1);
}

TEST_F(CloudApiTest, AStoppedServiceIsAConnectionError)
{
    // With the simulator stopped, a cloud login answers -5.
    sim.stop();
    EXPECT_EQ(Tamber_Client_UserLogin("alice", "secret", 1, server.c_str()), -5);
}
