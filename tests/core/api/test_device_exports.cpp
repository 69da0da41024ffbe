/*
 * Drives the device and group exports of the client library through the ApiTest fixture, each
 * device test starting with the administrator logged in. Results are checked three ways: by return
 * codes and records read back through the getters, by reading the administrator's devices.db
 * through a separate CDatabase connection, and by restarting and logging in again to see what was
 * stored. Some tests reach into the CDataCenter and CRequestRouter singletons to set up state the
 * exports depend on, such as a searched device, a reserved preview window or a cached record.
 */
#include "ApiFixture.h"

#include "bus/CRequestRouter.h"
#include "store/CDatabase.h"
#include "store/CDeviceInfoManager.h"
#include "store/PasswordCipher.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <QThread>

#include <cstring>
#include <thread>

namespace {
class DeviceApiTest : public ApiTest {
protected:
    // The base SetUp runs first so that loginAdmin works in the fixture's fresh home; each test
    // body then starts with the administrator's device store open.
    void SetUp() override
    {
        ApiTest::SetUp();
        loginAdmin();
    }

    // Reads the table through its own connection named probe, opened by file path, so the rows
    // show what was written to disk rather than what the library holds in its cache.
    QList<QStringList> deviceRows()
    {
        CDatabase db("probe");
        EXPECT_TRUE(db.open(home.file("data/users/admin/devices.db")));
        QSqlQuery q;
        EXPECT_TRUE(db.exec("SELECT * FROM Devices ORDER BY ID", {}, &q));
        QList<QStringList> rows;
        while (q.next()) {
            QStringList r;
            // Only the first 16 columns are taken, as text; tests index them by position, such as
            // 8 for the stored password and 9 and 15 for the two values the notice-8 test sets.
            for (int i = 0; i < 16; ++i)
                r << q.value(i).toString();
            rows << r;
        }
        return rows;
    }
};
} // namespace

// Checks the ids handed out and the defaults filled in by the three add exports.
TEST_F(DeviceApiTest, AddByAddressAndByIdText)
{
    // In a fresh store ids start at 1 and grow by one per add, giving 1, 2 and 3 for a, b and c.
    const int a = Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "user", "secret", 0, "front", 0);
    ASSERT_EQ(a, 1);
    // A null name takes the address, a null user the default user.
    const int b = Tamber_Client_AddDeviceByIP("127.0.0.3", 8000, nullptr, nullptr, 3, nullptr, 0);
    ASSERT_EQ(b, 2);
    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(b, &d), 1);
    EXPECT_STREQ(d.Name, "127.0.0.3");
    EXPECT_STREQ(d.UserName, "admin");
    EXPECT_EQ(d.Port, 8000);
    EXPECT_EQ(d.Vendor, 3);
    // LoginType follows the way a device was added: 0 by address here, 2 by ID text and 4 by UUID
    // below.
    EXPECT_EQ(d.LoginType, 0);

    // The ID text splits at its underscore: SN0001 becomes the cloud id and, with no name given,
    // the name; the part after it is the MAC, as the searched case below checks.
    const int c = Tamber_Client_AddDeviceByID("SN0001_0011aabbccdd", "u", "p", 0, nullptr, 0);
    ASSERT_EQ(c, 3);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(c, &d), 1);
    EXPECT_STREQ(d.Name, "SN0001");
    EXPECT_STREQ(d.CloudID, "SN0001");
    EXPECT_EQ(d.LoginType, 2);
    // ID text is refused with -1 when it has no underscore, is null, or has 32 characters before
    // the underscore.
    EXPECT_EQ(Tamber_Client_AddDeviceByID("nounderscore", "u", "p", 0, "x", 0), -1);
    EXPECT_EQ(Tamber_Client_AddDeviceByID(nullptr, "u", "p", 0, "x", 0), -1);
    EXPECT_EQ(Tamber_Client_AddDeviceByID((std::string(32, 's') + "_mac").c_str(), "u", "p", 0, "x", 0), -1);
    // A null user and an empty name are both accepted here; only a positive id is required.
    const int u = Tamber_Client_AddDeviceByUUID("UUID-1", nullptr, "p", 0, "", 0);
    ASSERT_GT(u, 0);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(u, &d), 1);
    EXPECT_EQ(d.LoginType, 4);
    EXPECT_STREQ(d.Name, ""); // an empty name keeps the record's default

    // A device found by a local search is added by its found address.
    Tamber_LanDeviceInfo found;
    Tamber_LanDeviceInfo_SetDefault(&found);
    std::strcpy(found.IPAddress, "127.0.0.44");
    std::strcpy(found.SerialNo, "SN0002");
    found.TCPPort = 35000;
    CDataCenter::getInstance()->setSearchedDevice("SN0002_001122334455", found);
    const int s = Tamber_Client_AddDeviceByID("SN0002_001122334455", "u", "p", 1, "searched", 0);
    ASSERT_GT(s, 0);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(s, &d), 1);
    EXPECT_STREQ(d.Address, "127.0.0.44");
    EXPECT_EQ(d.Port, 35000);
    EXPECT_STREQ(d.MAC, "001122334455");
    EXPECT_EQ(d.Vendor, 1);
    // Lookup by ID text matches the full text; a shortened MAC such as SN0002_001122 finds nothing
    // and returns 0.
    ASSERT_EQ(Tamber_Client_GetDeviceByID("SN0002_001122334455", &d), 1);
    EXPECT_EQ(d.ID, s);
    EXPECT_EQ(Tamber_Client_GetDeviceByID("SN0002_001122", &d), 0);

    // The password column holds the cipher text, never the password.
    const QList<QStringList> rows = deviceRows();
    // Five rows: devices a, b, c, u and s, in id order.
    ASSERT_EQ(rows.size(), 5);
    EXPECT_NE(rows[0][8], "secret");
    QByteArray clear;
    // Row 0 is device a; its password column deciphers back to the password given at the add.
    ASSERT_TRUE(decryptPasswordText(rows[0][8].toLatin1(), &clear, true));
    EXPECT_EQ(clear, "secret");
    // Joining all 16 columns with '|' lets one contains check cover every column of every row.
    for (const QStringList& r : rows)
        EXPECT_FALSE(r.join('|').contains("secret"));
}

// Reserving preview window 0 before the first add makes that add fill it: the window takes the new
// device's id and gets its flags set.
TEST_F(DeviceApiTest, CodesOfAddAndTheReservedWindow)
{
    CRequestRouter::getInstance()->createPreviewWindow(0x1234, 0);
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "cam", 0), 1);
    const PlayWindowFields w = CRequestRouter::getInstance()->getPreviewWindow(0)->snapshot();
    EXPECT_EQ(w.deviceId, 1);
    EXPECT_EQ(w.pendingOpen, 1);
    EXPECT_EQ(w.reconnectFlag, 1);
    EXPECT_EQ(w.streamType, 1);

    // The name cam is already taken, so the add is refused with -12 even at another address.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "cam", 0), -12);
    // Group 9 does not exist, giving -6; a null address gives -1.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "other", 9), -6);
    EXPECT_EQ(Tamber_Client_AddDeviceByIP(nullptr, 34567, "u", "p", 0, "x", 0), -1);
    // No window left: the device is added all the same.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "second", 0), 2);
    // The second device does not take the window, which still holds device 1, and both rows were
    // written.
    EXPECT_EQ(CRequestRouter::getInstance()->getPreviewWindow(0)->getDeviceId(), 1);
    EXPECT_EQ(deviceRows().size(), 2);
}

// Checks group ids, the limits of the list getters, per-group device lists, and that groups and
// devices survive a restart.
TEST_F(DeviceApiTest, GroupsAndTheDeviceList)
{
    const int g1 = Tamber_Client_AddGroup("east");
    // The first added group gets id 1 because id 0 is the built-in Default Group.
    ASSERT_EQ(g1, 1);
    // A name already in use and a null name both give -1.
    EXPECT_EQ(Tamber_Client_AddGroup("east"), -1);
    EXPECT_EQ(Tamber_Client_AddGroup(nullptr), -1);
    const int g2 = Tamber_Client_AddGroup("west");
    ASSERT_EQ(g2, 2);
    Tamber_DeviceGroupInfo groups[4];
    int count = 4;
    // count is the room on entry and the number written on return; with room for 4 the three
    // groups fit, Default Group at index 0, then east and west in id order.
    ASSERT_EQ(Tamber_Client_GetGroupList(groups, &count), 3);
    EXPECT_EQ(count, 3);
    EXPECT_STREQ(groups[0].Name, "Default Group");
    EXPECT_STREQ(groups[2].Name, "west");
    count = 0;
    // Zero room is refused with -1.
    EXPECT_EQ(Tamber_Client_GetGroupList(groups, &count), -1);

    // Five devices; the second and the fifth in group east.
    const int gs[5] = {0, g1, 0, g2, g1};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "dev" + std::to_string(i);
        const std::string address = "127.0.0." + std::to_string(2 + i);
        ASSERT_EQ(Tamber_Client_AddDeviceByIP(address.c_str(), 34567, "u", "p", 0, name.c_str(), gs[i]), i + 1);
    }
    Tamber_DeviceInfo list[5];
    // Room for exactly the two east devices; they come back in id order, dev1 then dev4.
    count = 2;
    ASSERT_EQ(Tamber_Client_GetLocalDeviceList(g1, list, &count), 2);
    EXPECT_STREQ(list[0].Name, "dev1");
    EXPECT_STREQ(list[1].Name, "dev4");
    count = 1;
    ASSERT_EQ(Tamber_Client_GetLocalDeviceList(g2, list, &count), 1);
    EXPECT_STREQ(list[0].Name, "dev3");
    // A null list is refused with -1.
    EXPECT_EQ(Tamber_Client_GetLocalDeviceList(0, nullptr, &count), -1);

    Tamber_DeviceGroupInfo g;
    ASSERT_EQ(Tamber_Client_GetGroupInfo(g2, &g), 1);
    EXPECT_STREQ(g.Name, "west");
    // Removing returns 1 the first time and 0 once the group is gone; its info then reads as 0.
    EXPECT_EQ(Tamber_Client_RemoveGroup(g2), 1);
    EXPECT_EQ(Tamber_Client_RemoveGroup(g2), 0);
    EXPECT_EQ(Tamber_Client_GetGroupInfo(g2, &g), 0);

    // The groups and devices come back at the next login.
    restart();
    loginAdmin();
    count = 4;
    EXPECT_EQ(Tamber_Client_GetGroupList(groups, &count), 2);
    std::vector<int> ids;
    Tamber_DeviceInfo d;
    for (int r = Tamber_Client_GetFirstDevice(&d, 0); r == 1; r = Tamber_Client_GetNextDevice(&d, 0))
        ids.push_back(d.ID);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(DeviceApiTest, GroupsAreRenamed)
{
    const int east = Tamber_Client_AddGroup("east");
    const int west = Tamber_Client_AddGroup("west");
    ASSERT_GT(west, east);
    // Cases run in order: once east is renamed north, naming it north again succeeds; another
    // group's name, an empty name, a control character or group 0 give -1, and unknown group 99
    // gives -6.
    struct Case {
        int group;
        const char* name;
        int result;
    } cases[] = {
        {east, "north", 1}, {east, "north", 1}, // its own name again
        {east, "west", -1}, {east, "", -1},     {east, "bad\nname", -1},
        {0, "mine", -1},    {99, "lost", -6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tamber_Client_EditGroup(c.group, c.name), c.result) << c.group << " " << c.name;
    Tamber_DeviceGroupInfo g;
    ASSERT_EQ(Tamber_Client_GetGroupInfo(east, &g), 1);
    EXPECT_STREQ(g.Name, "north");
    // Group 0 keeps its name after the refused rename.
    ASSERT_EQ(Tamber_Client_GetGroupInfo(0, &g), 1);
    EXPECT_STREQ(g.Name, "Default Group");
    // The new name is stored.
    restart();
    loginAdmin();
    ASSERT_EQ(Tamber_Client_GetGroupInfo(east, &g), 1);
    EXPECT_STREQ(g.Name, "north");
}

// One device is added once: a second record at the same address and port,
// or with the same serial, would be a second session to the same device.
TEST_F(DeviceApiTest, ADeviceIsAddedOnce)
{
    // A second add at the same address and port gives -13 whatever the name or vendor.
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "gate", 0), 1);
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "gate again", 0), -13);
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 3, "gate of another maker", 0), -13);
    // Another port of the same address is another device.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34568, "u", "p", 0, "second", 0), 2);
    // A domain name in other letters is the same name.
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("cam.example", 34567, "u", "p", 0, "domain", 0), 3);
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("CAM.Example", 34567, "u", "p", 0, "domain again", 0), -13);
    // For ID text the serial decides: SN7 with a different MAC is still -13.
    ASSERT_EQ(Tamber_Client_AddDeviceByID("SN7_aabbccddeeff", "u", "p", 0, "serial", 0), 4);
    EXPECT_EQ(Tamber_Client_AddDeviceByID("SN7_001122334455", "u", "p", 0, "serial again", 0), -13);
    ASSERT_EQ(Tamber_Client_AddDeviceByUUID("UUID-1", "u", "p", 0, "uuid", 0), 5);
    EXPECT_EQ(Tamber_Client_AddDeviceByUUID("UUID-1", "u", "p", 0, "uuid again", 0), -13);
    // The refused adds wrote no rows, leaving the five accepted ones.
    EXPECT_EQ(deviceRows().size(), 5);

    // A device moved onto another's address is refused and keeps its own.
    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(2, &d), 1);
    // Moving device 2 to port 34567 collides with device 1; the edit gives -13 and the stored port
    // stays 34568.
    d.Port = 34567;
    EXPECT_EQ(Tamber_Client_EditDevice(2, &d), -13);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(2, &d), 1);
    EXPECT_EQ(d.Port, 34568);
    // Edits that keep the address go through.
    std::strcpy(d.Name, "second renamed");
    // A device's own address does not count as a clash, so the rename goes through with 1.
    EXPECT_EQ(Tamber_Client_EditDevice(2, &d), 1);
}

TEST_F(DeviceApiTest, EditReturnsTheRealResult)
{
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "one", 0), 1);
    ASSERT_EQ(Tamber_Client_AddDeviceByID("SN7_aabbccddeeff", "u", "p", 0, "two", 0), 2);
    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
    // two is device 2's name, so the edit gives -12.
    std::strcpy(d.Name, "two");
    EXPECT_EQ(Tamber_Client_EditDevice(1, &d), -12);
    std::strcpy(d.Name, "one");
    EXPECT_EQ(Tamber_Client_EditDevice(1, &d), 1); // its own name
    std::strcpy(d.Name, "uno");
    std::strcpy(d.Password, "newpass");
    d.Port = 9000;
    EXPECT_EQ(Tamber_Client_EditDevice(1, &d), 1);
    // An unknown id gives -2 and a null record -1.
    EXPECT_EQ(Tamber_Client_EditDevice(99, &d), -2);
    EXPECT_EQ(Tamber_Client_EditDevice(1, nullptr), -1);
    // At least two edited events are expected, one for each successful edit of device 1.
    EXPECT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_EDITED), 2u);
    for (const RecordedEvent& e : events.events()) {
        if (e.category == 1 && e.code == 1) {
            EXPECT_EQ(e.p[0], 1);
            EXPECT_EQ(e.p[2], 1);
        }
    }
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
    EXPECT_STREQ(d.Name, "uno");
    EXPECT_EQ(d.Port, 9000);

    // Edit by ID text.
    EXPECT_EQ(Tamber_Client_EditDeviceByID("SN7_aabbccddeeff", "nu", "np", "uno", 0), -12);
    EXPECT_EQ(Tamber_Client_EditDeviceByID("SN7_aabbccddeeff", "nu", "np", "dos", 0), 1);
    EXPECT_EQ(Tamber_Client_EditDeviceByID("SN9_aabbccddeeff", "nu", "np", "x", 0), -2);
    EXPECT_EQ(Tamber_Client_EditDeviceByID("SN7_aabbccddeeff", nullptr, "np", "x", 0), -1);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(2, &d), 1);
    EXPECT_STREQ(d.Name, "dos");
    // The edit by ID text also changes the user name.
    EXPECT_STREQ(d.UserName, "nu");

    // A row that cannot be written: failure, and the cache keeps the old values.
    {
        // The row is deleted through a separate connection, so device 2 stays in the cache while
        // the update has no row to write to.
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/admin/devices.db")));
        ASSERT_TRUE(db.exec("DELETE FROM Devices WHERE ID=2"));
    }
    EXPECT_EQ(Tamber_Client_EditDeviceByID("SN7_aabbccddeeff", "nu", "np", "tres", 0), 0);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(2, &d), 1);
    EXPECT_STREQ(d.Name, "dos");

    // After a restart the stored values load back, the password deciphered.
    restart();
    loginAdmin();
    // The password newpass set above was stored ciphered and comes back deciphered on load.
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
    EXPECT_STREQ(d.Password, "newpass");
}

TEST_F(DeviceApiTest, Remove)
{
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "one", 0), 1);
    ASSERT_EQ(Tamber_Client_AddDeviceByID("SN7_aabbccddeeff", "u", "p", 0, "two", 0), 2);
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "three", 0), 3);
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.4", 34567, "u", "p", 0, "four", 0), 4);
    // Play states keyed 1:0 and 12:0: removing device 1 clears only 1:0, so 12:0, which shares the
    // leading 1, is kept.
    CDataCenter::getInstance()->setChannelPlayState("1:0", 1, 3);
    CDataCenter::getInstance()->setChannelPlayState("12:0", 1, 4);
    // RemoveDevice returns 0 on success and -2 for an unknown id, while RemoveDeviceByID below
    // returns 1 on success and 0 when nothing matches.
    EXPECT_EQ(Tamber_Client_RemoveDevice(1), 0);
    EXPECT_EQ(Tamber_Client_RemoveDevice(1), -2);
    EXPECT_FALSE(CDataCenter::getInstance()->getChannelPlayState("1:0", nullptr));
    EXPECT_TRUE(CDataCenter::getInstance()->getChannelPlayState("12:0", nullptr));
    // Removal by ID text matches the whole text: SN7 with another MAC removes nothing.
    EXPECT_EQ(Tamber_Client_RemoveDeviceByID("SN7_000000000000"), 0);
    EXPECT_EQ(Tamber_Client_RemoveDeviceByID("SN7_aabbccddeeff"), 1);
    EXPECT_EQ(Tamber_Client_RemoveDeviceByID("SN7_aabbccddeeff"), 0);
    Tamber_DeviceInfo d;
    EXPECT_EQ(Tamber_Client_GetDeviceInfo(2, &d), -2);
    // Two rows remain, three and four.
    EXPECT_EQ(deviceRows().size(), 2);
    // Removing all empties both the list and the table.
    EXPECT_EQ(Tamber_Client_RemoveAllDevice(), 1);
    EXPECT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 0);
    EXPECT_EQ(deviceRows().size(), 0);
    // Ids are not reused.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "five", 0), 5);
}

TEST_F(DeviceApiTest, ALoggedInDeviceWhoseLogoutFailsStays)
{
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "one", 0), 1);
    // The login worker's first attempt (nothing answers there) is over before
    // the record is made to look logged in, so that it cannot change it back.
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT, 20000), 1u);
    // A handle the device library does not know: the logout fails, and the
    // removal reports that failure instead of dropping a device still online.
    CDataCenter::getInstance()->getDeviceInfo(1)->LoginHandle = 42;
    CDataCenter::getInstance()->setDeviceState(1, DeviceStateOnline);
    // Any negative code passes; the record must still be there afterwards.
    EXPECT_LT(Tamber_Client_RemoveDevice(1), 0);
    Tamber_DeviceInfo d;
    EXPECT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
    // x_y matches no device, giving 0.
    EXPECT_EQ(Tamber_Client_RemoveDeviceByID("x_y"), 0);
}

TEST_F(DeviceApiTest, ExportAndImportThroughTheExports)
{
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "one", 0), 1);
    // The apostrophe checks that a quote in a name survives the export file and the import.
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "two's", 0), 2);
    const QString out = home.file("export");
    QDir().mkpath(out);
    // Export returns 0 on success and writes into the given folder, which the import reads back.
    ASSERT_EQ(Tamber_Client_ExportDevicesDB(out), 0);
    const QList<QStringList> before = deviceRows();
    EXPECT_EQ(Tamber_Client_RemoveAllDevice(), 1);
    ASSERT_EQ(Tamber_Client_ImportDevicesDB(out), 0);
    // The imported rows equal the exported ones column for column, ids included.
    EXPECT_EQ(deviceRows(), before);
    {
        // With a DROP TABLE line appended, the import returns -1, and the table, emptied just
        // before, stays readable and empty, so none of the file's rows went in.
        QFile f(out + "/devices.backup");
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("DROP TABLE Devices;\n");
    }
    {
        // Imported rows reach the cache at the next login; empty the table directly.
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/admin/devices.db")));
        ASSERT_TRUE(db.exec("DELETE FROM Devices"));
    }
    EXPECT_EQ(Tamber_Client_ImportDevicesDB(out), -1);
    EXPECT_EQ(deviceRows().size(), 0);
    // A folder that does not exist gives -1.
    EXPECT_EQ(Tamber_Client_ImportDevicesDB(home.file("none")), -1);
}

TEST_F(DeviceApiTest, AThousandDevicesAreTheLimit)
{
    // 1000 rows written straight into the database, then loaded by a login.
    {
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/admin/devices.db")));
        // The lambda returns false at the first failed insert so that the whole batch is dropped.
        ASSERT_TRUE(db.transaction([](QSqlDatabase& c) {
            QSqlQuery q(c);
            // Every row shares one address; written directly, they bypass the duplicate check of
            // the add exports.
            q.prepare("INSERT INTO Devices (GroupID,Name,Address,Port,UserName,LoginType) VALUES (0,?,?,34567,'admin',0)");
            for (int i = 0; i < 1000; ++i) {
                q.bindValue(0, QString("dev%1").arg(i));
                q.bindValue(1, "127.0.0.2");
                if (!q.exec())
                    return false;
            }
            return true;
        }));
    }
    restart();
    loginAdmin();
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceCount(), 1000);
    // At 1000 devices each add export gives -100.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "one more", 0), -100);
    EXPECT_EQ(Tamber_Client_AddDeviceByID("bad", "u", "p", 0, "x", 0), -100); // the limit comes first
    EXPECT_EQ(Tamber_Client_AddDeviceByUUID("U", "u", "p", 0, "x", 0), -100);
    // Removing one frees room; the next id is 1001, continuing after the highest id used.
    EXPECT_EQ(Tamber_Client_RemoveDevice(1), 0);
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "one more", 0), 1001);
}

TEST_F(DeviceApiTest, NoticeEightWritesTheCachedRecordToTheDatabase)
{
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "one", 0), 1);
    // The login worker fills in what the device reported, then posts notice 8.
    Tamber_DeviceInfo* cached = CDataCenter::getInstance()->getDeviceInfo(1);
    ASSERT_NE(cached, nullptr);
    // The cache is changed in place; nothing is written to the table yet.
    cached->AnalogChan = 8;
    cached->AlarmInputChan = 4;
    // w[0] carries the notice number 8 and w[1] marks the message as a notice.
    RequestMsg n;
    n.w[0] = 8;
    n.w[1] = MsgKindNotice;
    n.w[10] = 1;
    // The router handles the message on its own thread, so the test polls the table for up to 5000
    // ms until the row shows 8 and 4.
    CRequestRouter::getInstance()->pushResponse(n);
    EXPECT_TRUE(pollUntil([&] {
        const QList<QStringList> rows = deviceRows();
        return rows.size() == 1 && rows[0][9] == "8" && rows[0][15] == "4";
    }, 5000));
}

// Runs on the plain fixture, with no login before the test body.
TEST_F(ApiTest, ADeviceDatabaseThatDoesNotOpenIsReported)
{
    // A folder where the database file should be.
    ASSERT_TRUE(QDir().mkpath(home.file("data/users/admin/devices.db")));
    // The login still returns 1; the failure comes as a tip event, and the data-loaded event still
    // follows.
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_TIP, TAMBER_TIP_TEXT, 10000), 1u);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    // With no device store the add gives 0 and the list stays empty.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "one", 0), 0);
    Tamber_DeviceInfo d;
    EXPECT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 0);
}

// A text with a control character could not be exported into the one-line
// backup file: add and edit refuse it, and nothing is stored.
TEST_F(DeviceApiTest, TextsWithControlCharactersAreRefused)
{
    ASSERT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "u", "p", 0, "ok", 0), 1);
    for (const char* bad : {"tab\there", "line\nfeed", "carriage\rreturn", "bell\a"}) {
        SCOPED_TRACE(bad);
        // A control character in the name, the user or the UUID is each refused with -1.
        EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, bad, 0), -1);
        EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, bad, "p", 0, "n", 0), -1);
        EXPECT_EQ(Tamber_Client_AddDeviceByUUID(bad, "u", "p", 0, "n2", 0), -1);
        Tamber_DeviceInfo d;
        ASSERT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
        std::strcpy(d.Name, bad);
        EXPECT_EQ(Tamber_Client_EditDevice(1, &d), -1);
        EXPECT_EQ(Tamber_Client_EditDeviceByID("x_y", "u", "p", bad, 0), -2); // unknown first
    }
    // Only the first device's row exists, still named ok.
    EXPECT_EQ(deviceRows().size(), 1);
    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(1, &d), 1);
    EXPECT_STREQ(d.Name, "ok");
    // Other awkward texts stay accepted.
    EXPECT_EQ(Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "u", "p", 0, "quote ' back\\slash \xC3\xA9", 0), 2);
}
