#include "store/CDeviceInfoManager.h"
#include "store/DeviceRecord.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <set>
#include <string>
#include <thread>

namespace {
class DeviceManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reloadCipherKeys();
        folder = home.path() + "/data/users/admin";
        QDir().mkpath(folder);
        m = CDeviceInfoManager::getInstance();
    }
    void TearDown() override { CDeviceInfoManager::destroyInstance(); }

    Tamber_DeviceInfo device(const char* name, const char* password = "pw")
    {
        Tamber_DeviceInfo d = defaultDeviceInfo();
        setField(d.Name, name);
        setField(d.Address, "127.0.0.5");
        setField(d.Password, password);
        return d;
    }

    TempHome home;
    QString folder;
    CDeviceInfoManager* m = nullptr;
};
} // namespace

TEST(DeviceRecord, DefaultLayout)
{
    const Tamber_DeviceInfo d = defaultDeviceInfo();
    const auto* b = reinterpret_cast<const unsigned char*>(&d);
    EXPECT_EQ(std::memcmp(b + 136, "admin", 6), 0);
    int32_t v;
    std::memcpy(&v, b + 360, 4);
    EXPECT_EQ(v, 34567);
    std::memcpy(&v, b + 392, 4);
    EXPECT_EQ(v, 2);
    std::memcpy(&v, b + 412, 4);
    EXPECT_EQ(v, 1);
    int nonZero = 0;
    for (size_t i = 0; i < sizeof d; ++i)
        nonZero += b[i] != 0;
    EXPECT_EQ(nonZero, 5 + 2 + 1 + 1); // "admin", 34567 (two bytes), 2, 1
}

TEST(DeviceRecord, IdTextSplit)
{
    QByteArray s, mac;
    EXPECT_TRUE(splitDeviceIdText("SN123_00aabbccddee", &s, &mac));
    EXPECT_EQ(s, "SN123");
    EXPECT_EQ(mac, "00aabbccddee");
    EXPECT_TRUE(splitDeviceIdText("a_b_c", &s, &mac));
    EXPECT_EQ(mac, "b_c");
    for (const char* bad : {"nounderscore", "_mac", "serial_", "serial_ tail"})
        EXPECT_FALSE(splitDeviceIdText(bad, &s, &mac)) << bad;
    EXPECT_TRUE(splitDeviceIdText(QByteArray(31, 's') + "_" + QByteArray(31, 'm'), &s, &mac));
    EXPECT_FALSE(splitDeviceIdText(QByteArray(32, 's') + "_m", &s, &mac));
    EXPECT_FALSE(splitDeviceIdText("s_" + QByteArray(32, 'm'), &s, &mac));
}

TEST(DeviceRecord, RemovedRecordLivesUntilItsLastHolderReleases)
{
    auto* d = new Tamber_DeviceInfo(defaultDeviceInfo());
    deviceResetRef(d);
    deviceAddRef(d);
    deviceMarkRemoved(d); // the cache lets go; the holder still reads it
    EXPECT_EQ(d->Removed, 1);
    EXPECT_EQ(d->RefCount, 1);
    deviceRelease(d); // destroyed here (ASan reports a leak or double free otherwise)
}

TEST_F(DeviceManagerTest, SchemaRowsAndEncipheredPasswords)
{
    ASSERT_TRUE(m->selectAccount(folder, 0));
    ASSERT_TRUE(m->loadGroups());
    ASSERT_TRUE(m->loadDevices());
    EXPECT_EQ(m->groupCount(), 1);
    EXPECT_STREQ(m->getGroup(0)->Name, "Default Group");
    EXPECT_EQ(m->deviceCount(), 0);

    Tamber_DeviceInfo d = device("it's mine", "secret7");
    ASSERT_EQ(m->insertDevice(&d), 1);
    EXPECT_EQ(d.ID, 1);
    Tamber_DeviceInfo e = device("second", QByteArray(63, 'p').constData());
    ASSERT_EQ(m->insertDevice(&e), 1);
    EXPECT_EQ(e.ID, 2);

    QSqlQuery q;
    ASSERT_TRUE(m->database().exec("SELECT sql FROM sqlite_master WHERE name='Devices'", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).toString().startsWith("CREATE TABLE Devices (ID INTEGER PRIMARY KEY AUTOINCREMENT,GroupID"));
    ASSERT_TRUE(m->database().exec("SELECT Name, Password FROM Devices ORDER BY ID", {}, &q));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "it's mine");
    const QString stored = q.value(1).toString();
    EXPECT_EQ(stored.size(), 16);
    EXPECT_FALSE(stored.contains("secret"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString().size(), 128);

    // A reload gives the rows back with the in-memory fields at their
    // defaults, except the session of a device that is logged in (same id,
    // address, port, serial and vendor): its login handle and result stay.
    m->getDevice(1)->LoginHandle = 77;
    m->getDevice(1)->LoginResult = 1;
    m->getDevice(2)->LoginHandle = 78;
    m->getDevice(2)->Port = 9999; // not the device of row 2
    ASSERT_TRUE(m->loadDevices());
    Tamber_DeviceInfo back;
    ASSERT_TRUE(m->copyDevice(1, &back));
    EXPECT_STREQ(back.Name, "it's mine");
    EXPECT_STREQ(back.Password, "secret7");
    EXPECT_EQ(back.LoginHandle, 77);
    EXPECT_EQ(back.LoginResult, 1);
    EXPECT_EQ(back.RefCount, 1);
    ASSERT_TRUE(m->copyDevice(2, &back));
    EXPECT_EQ(QByteArray(back.Password), QByteArray(63, 'p'));
    EXPECT_EQ(back.LoginHandle, 0);
}

TEST_F(DeviceManagerTest, IdsAreNotReusedAndIterationRunsInIdOrder)
{
    ASSERT_TRUE(m->selectAccount(folder, 0));
    Tamber_DeviceInfo a = device("a"), b = device("b"), c = device("c");
    m->insertDevice(&a);
    m->insertDevice(&b);
    m->deleteDevice(b.ID);
    m->insertDevice(&c);
    EXPECT_EQ(c.ID, 3);
    std::vector<int> seen;
    for (Tamber_DeviceInfo* d = m->getFirstDevice(); d; d = m->getNextDevice()) {
        seen.push_back(d->ID);
        m->deleteDevice(d->ID); // removing the record just returned keeps the walk valid
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 3}));
    EXPECT_EQ(m->deviceCount(), 0);
    EXPECT_EQ(m->deleteDevice(42), 1);
    EXPECT_EQ(m->deleteGroup(42), 0);
}

TEST_F(DeviceManagerTest, UpdateChangesTheCacheOnlyWhenTheRowWasWritten)
{
    ASSERT_TRUE(m->selectAccount(folder, 0));
    Tamber_DeviceInfo d = device("cam");
    ASSERT_EQ(m->insertDevice(&d), 1);
    Tamber_DeviceInfo changed = d;
    setField(changed.Name, "renamed");
    changed.RefCount = 9;
    ASSERT_EQ(m->updateDevice(&changed), 1);
    EXPECT_STREQ(m->getDevice(d.ID)->Name, "renamed");
    EXPECT_EQ(m->getDevice(d.ID)->RefCount, 1); // the cache keeps its own count

    // The row is gone behind the manager's back: the write fails, the cache stays.
    ASSERT_TRUE(m->database().exec("DELETE FROM Devices"));
    setField(changed.Name, "lost");
    EXPECT_EQ(m->updateDevice(&changed), 0);
    EXPECT_STREQ(m->getDevice(d.ID)->Name, "renamed");
    changed.ID = 99;
    EXPECT_EQ(m->updateDevice(&changed), 0);
}

TEST_F(DeviceManagerTest, CloudAccountKeepsDevicesInMemoryWithFreshIds)
{
    ASSERT_TRUE(m->selectAccount(home.path() + "/data/cloudusers/c", 1));
    EXPECT_FALSE(QFile::exists(home.path() + "/data/cloudusers/c/devices.db"));
    Tamber_DeviceInfo a = device("a"), b = device("b"), c = device("c");
    m->insertDevice(&a);
    m->insertDevice(&b);
    m->insertDevice(&c);
    m->deleteDevice(a.ID);
    Tamber_DeviceInfo d = device("d");
    m->insertDevice(&d);
    EXPECT_EQ(d.ID, 4); // never an id in use
    m->deleteDevice(d.ID);
    Tamber_DeviceInfo e = device("e");
    m->insertDevice(&e);
    EXPECT_EQ(e.ID, 5); // nor one given before
    EXPECT_STREQ(m->getDevice(2)->Name, "b");
    Tamber_DeviceGroupInfo g;
    std::memset(&g, 0, sizeof g);
    setField(g.Name, "cloud group");
    ASSERT_EQ(m->insertGroup(&g), 1);
    EXPECT_EQ(g.ID, 1);
}

TEST_F(DeviceManagerTest, LookUpsByIdTextNameAndHandle)
{
    ASSERT_TRUE(m->selectAccount(folder, 0));
    Tamber_DeviceInfo a = device("a");
    setField(a.CloudID, "SERIAL1");
    setField(a.MAC, "001122334455");
    m->insertDevice(&a);
    Tamber_DeviceInfo b = device("b");
    m->insertDevice(&b);
    m->getDevice(b.ID)->LoginHandle = 5;
    EXPECT_EQ(m->getDeviceByID("SERIAL1_001122334455"), m->getDevice(a.ID));
    EXPECT_EQ(m->getDeviceByID("SERIAL1"), nullptr);
    EXPECT_EQ(m->getDeviceByID("SERIAL1_0011223344"), nullptr);
    EXPECT_EQ(m->getDeviceByName("b"), m->getDevice(b.ID));
    EXPECT_EQ(m->getDeviceByLoginHandle(5), m->getDevice(b.ID));
    EXPECT_EQ(m->getDeviceByLoginHandle(0), m->getDevice(a.ID));
    EXPECT_EQ(m->getDeviceAt(1), m->getDevice(b.ID));
    EXPECT_EQ(m->getDeviceAt(2), nullptr);
}

// A device or group added while the loader reads the file (right after a
// login) stays in memory, and a removed one stays removed: a device dropped
// from memory would never be logged in. Each round races one load (as the
// loader thread runs it once after a login) against one add and one removal.
TEST_F(DeviceManagerTest, DevicesAndGroupsChangedDuringALoadAreKept)
{
    ASSERT_TRUE(m->selectAccount(folder, 0));
    // Rows enough that a load takes a while to read.
    ASSERT_TRUE(m->database().exec("BEGIN"));
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(m->database().exec(
            "INSERT INTO Devices (GroupID, Name, Address, Port, UserName, LoginType) VALUES (0, ?, '127.0.0.9', ?, "
            "'admin', 0)",
            {QStringLiteral("old %1").arg(i), i}));
    ASSERT_TRUE(m->database().exec("COMMIT"));
    ASSERT_TRUE(m->loadDevices());
    constexpr int kRounds = 100;
    int lostDevices = 0, lostGroups = 0, back = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int removed = m->getFirstDevice()->ID;
        std::atomic<bool> started{false};
        std::thread loader([&] {
            started = true;
            m->loadGroups();
            m->loadDevices();
        });
        while (!started.load())
            std::this_thread::yield();
        // Rounds place the writes at different points of the load (before,
        // during and after its read); the outcome must be the same.
        const auto from = std::chrono::steady_clock::now();
        while (std::chrono::steady_clock::now() - from < std::chrono::microseconds(100 * (round % 8)))
            std::this_thread::yield();
        m->deleteDevice(removed);
        Tamber_DeviceInfo d = device(("cam " + std::to_string(round)).c_str());
        ASSERT_EQ(m->insertDevice(&d), 1);
        Tamber_DeviceGroupInfo g;
        std::memset(&g, 0, sizeof g);
        setField(g.Name, ("group " + std::to_string(round)).c_str());
        ASSERT_EQ(m->insertGroup(&g), 1);
        loader.join();
        lostDevices += m->getDevice(d.ID) == nullptr;
        lostGroups += !m->hasGroup(g.ID);
        back += m->getDevice(removed) != nullptr;
    }
    EXPECT_EQ(lostDevices, 0) << "of " << kRounds;
    EXPECT_EQ(lostGroups, 0) << "of " << kRounds;
    EXPECT_EQ(back, 0) << "of " << kRounds;
    // The file and memory agree.
    const int count = m->deviceCount();
    EXPECT_EQ(count, 300);
    ASSERT_TRUE(m->loadDevices());
    EXPECT_EQ(m->deviceCount(), count);
}
