/*
 * Tests the record plan manager against its SQLite file recordplan.db. The tests check how device
 * entries and weekly schedules are written and read back, with passwords stored enciphered. They
 * also cover the writer thread, which holds back schedules while the plan change state is 1, and
 * the state rules of the check in client modes 0 and 1. A reload in mode 1 must stop the windows
 * of devices that left, and a cloud account must get no tables. rows() reads the file directly, so
 * each check sees what reached the disk and not the manager's memory.
 */
#include "store/CRecordPlanManager.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "PollUntil.h"
#include "UserStoreFixture.h"

#include <QFile>
#include <QThread>

#include <cstring>

namespace {
// The default name holds quotes, a semicolon and "--", and the password holds a quote, so the
// writes must store such text unchanged.
RecordPlanDeviceInfo entry(int id, int device, int channel, const char* name = "cam 'north'; --")
{
    RecordPlanDeviceInfo d;
    std::memset(&d, 0, sizeof d);
    d.ID = id;
    d.DeviceID = device;
    d.RecordChannel = channel;
    setField(d.Name, name);
    setField(d.Address, "127.0.0.5");
    setField(d.UserName, "admin");
    setField(d.Password, "s3cret'");
    setField(d.ChannelName, "CAM01");
    d.Port = 34567;
    d.RecordLen = 10;
    d.AlarmRecordLen = 60;
    return d;
}

// Each field differs by day, period and seed: with seed 100, day 2, period 1 is {0, 101, 86397}.
// Only period 0 has type 4.
RecordPlanTimeInfo schedule(int device, int channel, int seed)
{
    RecordPlanTimeInfo t;
    std::memset(&t, 0, sizeof t);
    t.DeviceID = device;
    t.Channel = channel;
    for (int d = 0; d < 7; ++d) {
        t.Days[d].PeriodNum = d;
        for (int n = 0; n < 6; ++n)
            t.Days[d].Periods[n] = {n == 0 ? 4 : 0, seed + n, 86399 - d};
    }
    return t;
}

class RecordPlanDbTest : public UserStoreTest {
protected:
    void SetUp() override
    {
        UserStoreTest::SetUp();
        // The singleton is destroyed at the end of each test, so the next getInstance starts
        // fresh.
        atEnd([] { CRecordPlanManager::destroyInstance(); });
    }
    // Waits (bounded) until cond holds.
    static bool eventually(const std::function<bool()>& cond) { return pollUntil(cond, 10000); }
};
} // namespace

TEST_F(RecordPlanDbTest, EntriesRoundTripWithEncipheredPasswords)
{
    CRecordPlanManager* m = CRecordPlanManager::getInstance();
    RecordPlanDeviceInfo a = entry(5, 3, 1);
    ASSERT_TRUE(m->addDevice(a));
    EXPECT_EQ(a.ID, 5);
    // With ID 0 the database assigns the number, here 6, the one after the 5 already stored.
    RecordPlanDeviceInfo b = entry(0, 4, 0, "plain"); // no number: the database gives one
    ASSERT_TRUE(m->addDevice(b));
    EXPECT_EQ(b.ID, 6);
    // An entry with channel -1 is stored, but the getAllDevices call after the reload leaves it
    // out.
    RecordPlanDeviceInfo empty = entry(7, -1, -1, "none");
    ASSERT_TRUE(m->addDevice(empty));

    const auto stored = rows("recordplan.db", "SELECT ID, DeviceID, Name, Password, RecordChannel FROM Devices "
                                              "ORDER BY ID");
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored[0].mid(0, 3), (QStringList{"5", "3", "cam 'north'; --"}));
    QByteArray clear;
    ASSERT_TRUE(decryptPasswordText(stored[0][3].toLatin1(), &clear, true));
    EXPECT_EQ(clear, "s3cret'");
    // The stored text must differ from the clear password, and it must decipher back to the clear
    // password.
    EXPECT_NE(stored[0][3], "s3cret'");

    // Destroying the instance and loading again proves the entries come from the file.
    CRecordPlanManager::destroyInstance();
    m = CRecordPlanManager::getInstance();
    ASSERT_TRUE(m->loadDevices());
    RecordPlanDeviceInfo out[4];
    ASSERT_EQ(m->getAllDevices(out, 4), 2); // the entry without a channel is left out
    // memcmp covers every byte, padding included; this works because entry() zeroes the whole
    // struct first.
    EXPECT_EQ(std::memcmp(&out[0], &a, sizeof a), 0);
    EXPECT_EQ(std::memcmp(&out[1], &b, sizeof b), 0);
    // A capacity of 1 caps the count at 1.
    EXPECT_EQ(m->getAllDevices(out, 1), 1);
    // Device 3, stored with channel 1, answers for channels 0 and 1 but not 2.
    EXPECT_TRUE(m->hasDevice(3, 0));
    EXPECT_TRUE(m->hasDevice(3, 1));
    EXPECT_FALSE(m->hasDevice(9, 0));
    EXPECT_FALSE(m->hasDevice(3, 2));
    EXPECT_EQ(m->findEntry(4, 0, 0), 6);
    EXPECT_EQ(m->findEntry(4, 0, 1), 6);
    EXPECT_EQ(m->findEntry(4, 1, 1), 0);

    // An entry whose number has a row: the old channel's schedule goes, the row is changed in place.
    ASSERT_TRUE(m->addTime(schedule(3, 1, 100)));
    ASSERT_TRUE(m->addTime(schedule(3, 2, 200)));
    RecordPlanDeviceInfo moved = entry(5, 3, 2, "moved");
    ASSERT_TRUE(m->addDevice(moved));
    EXPECT_EQ(rows("recordplan.db", "SELECT Name, RecordChannel FROM Devices WHERE ID=5"),
              (QList<QStringList>{{"moved", "2"}}));
    EXPECT_EQ(rows("recordplan.db", "SELECT DISTINCT Channel FROM Time"), (QList<QStringList>{{"2"}}));
    EXPECT_EQ(m->findEntry(3, 2, 1), 5);

    // Deleting the entry leaves device 3 with no entry at all.
    ASSERT_TRUE(m->deleteDevice(moved));
    EXPECT_EQ(m->findEntry(3, 2, 1), 0);
    EXPECT_FALSE(m->hasDevice(3, 0));
}

TEST_F(RecordPlanDbTest, SchedulesRoundTrip)
{
    CRecordPlanManager* m = CRecordPlanManager::getInstance();
    const RecordPlanTimeInfo t = schedule(3, 1, 100);
    ASSERT_TRUE(m->addTime(t));
    // A second schedule for the same device and channel replaces the first, so the table still
    // holds one row per weekday.
    ASSERT_TRUE(m->addTime(schedule(3, 1, 300))); // rewrites the seven days
    EXPECT_EQ(rows("recordplan.db", "SELECT count(*) FROM Time")[0][0], "7");
    RecordPlanTimeInfo back;
    std::memset(&back, 0, sizeof back);
    ASSERT_TRUE(m->getTime(&back, 3, 1, 0));
    const RecordPlanTimeInfo want = schedule(3, 1, 300);
    EXPECT_EQ(std::memcmp(&back, &want, sizeof want), 0);
    EXPECT_FALSE(m->getTime(&back, 3, 9, 0));

    // A separate connection adds a row with WeekDay 7 that the manager did not write.
    CDatabase db("probe");
    ASSERT_TRUE(db.open(folder + "/recordplan.db"));
    ASSERT_TRUE(db.exec("INSERT INTO Time (DeviceID,Channel,WeekDay,PeriodNum,RecordType_0,StartTime_0,EndTime_0,"
                        "RecordType_1,StartTime_1,EndTime_1,RecordType_2,StartTime_2,EndTime_2,RecordType_3,"
                        "StartTime_3,EndTime_3,RecordType_4,StartTime_4,EndTime_4,RecordType_5,StartTime_5,EndTime_5) "
                        "VALUES (3,1,7,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9,9)"));
    // A last argument of 1 finds nothing until loadTimes has read the table.
    EXPECT_FALSE(m->getTime(&back, 3, 1, 1));
    ASSERT_TRUE(m->loadTimes());
    std::memset(&back, 0, sizeof back);
    ASSERT_TRUE(m->getTime(&back, 3, 1, 1));
    // The WeekDay 7 row is skipped on load, so the result still equals the seed 300 schedule.
    EXPECT_EQ(std::memcmp(&back, &want, sizeof want), 0); // the day 7 row is skipped
    ASSERT_TRUE(m->deleteTime(t));
    EXPECT_EQ(rows("recordplan.db", "SELECT count(*) FROM Time")[0][0], "0");
}

TEST_F(RecordPlanDbTest, TheWriterWaitsForThePlanChangeState)
{
    // Mode 0 and state 0 let the writer thread store the queued devices first, after which the
    // state becomes 1.
    dc->setClientMode(0);
    CRecordPlanManager* m = CRecordPlanManager::getInstance();
    m->setRecordPlanType(0);
    m->queueDevice(entry(35, 3, 0));
    m->queueDevice(entry(36, 3, 1));
    m->queueTime(schedule(3, 0, 1));
    m->start();
    ASSERT_TRUE(eventually([&] { return m->getRecordPlanType() == 1; }));
    EXPECT_EQ(rows("recordplan.db", "SELECT ID FROM Devices ORDER BY ID"), (QList<QStringList>{{"35"}, {"36"}}));
    // While the state stands at 1 the schedule waits. The writer looks again
    // every 200 ms and shows nothing of it outside: this short pause can only
    // miss a wrong write on a slow machine, never fail a right one.
    QThread::msleep(50);
    EXPECT_EQ(rows("recordplan.db", "SELECT count(*) FROM Time")[0][0], "0");
    EXPECT_EQ(m->getRecordPlanType(), 1);
    // The check in mode 0 puts 4 back to 0, and the schedule goes in.
    m->setRecordPlanType(4);
    m->startCheck();
    m->stopCheck();
    ASSERT_TRUE(eventually([&] { return m->getRecordPlanType() == 3; }));
    EXPECT_EQ(rows("recordplan.db", "SELECT count(*) FROM Time")[0][0], "7");

    // Mode 0 leaves 1 to the other instance; 4 and odd values go back to 0.
    // (The writer has nothing left to write: it cannot raise the state
    // between a case's check and the next case.)
    struct Case {
        int before, after;
    };
    // States 1, 2 and 3 are left as they are, while 4, 5 and -1 become 0.
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{3, 3}, Case{4, 0}, Case{5, 0}, Case{-1, 0}}) {
        m->setRecordPlanType(c.before);
        m->startCheck();
        m->stopCheck();
        m->startCheck(); // the check thread can be run again
        m->stopCheck();
        EXPECT_EQ(m->getRecordPlanType(), c.after) << c.before;
    }
    // stop() must leave the writer thread finished.
    m->stop();
    EXPECT_TRUE(m->isFinished());
}

TEST_F(RecordPlanDbTest, AReloadInModeOneStopsTheWindowsOfDevicesThatLeft)
{
    CRecordPlanManager* m = CRecordPlanManager::getInstance();
    for (auto d : {entry(1, 3, 0), entry(2, 4, 0), entry(3, 5, 1)})
        ASSERT_TRUE(m->addDevice(d));
    // The other instance rewrote the plan: device 4 left, device 5 moved to entry 4.
    CDatabase db("probe");
    ASSERT_TRUE(db.open(folder + "/recordplan.db"));
    // Entries 2 and 3 are deleted and entry 4 is added for device 5, as if the other instance had
    // rewritten the plan.
    ASSERT_TRUE(db.exec("DELETE FROM Devices WHERE ID IN (2, 3)"));
    ASSERT_TRUE(db.exec("INSERT INTO Devices (ID,DeviceID,Name,Port,UserName,RecordChannel,LoginType) "
                        "VALUES (4, 5, 'n', 1, 'u', 1, 0)"));
    QStringList seen;
    int reloads = 0;
    m->setWindowActions([&](int w) { seen << QString("stop %1").arg(w); },
                        [&](int d, int c, int w) { seen << QString("start %1 %2 %3").arg(d).arg(c).arg(w); });
    m->setDeviceReload([&] { ++reloads; });

    dc->setClientMode(1);
    m->setRecordPlanType(1);
    // In mode 1 with state 1 the check reloads the entries, reports one stop and one device
    // reload, and sets the state to 4. The next check puts 4 back to 0.
    m->checkPlanType();
    EXPECT_EQ(seen, QStringList{"stop 1"}); // entry 2's device is in no entry any more
    EXPECT_EQ(reloads, 1);
    EXPECT_EQ(m->getRecordPlanType(), 4);
    EXPECT_EQ(m->findEntry(5, 1, 1), 4);
    EXPECT_EQ(m->findEntry(4, 0, 1), 0);
    m->checkPlanType();
    EXPECT_EQ(m->getRecordPlanType(), 0);

    seen.clear();
    const RecordPlanDeviceInfo a = entry(1, 3, 0), sameDevice = entry(1, 3, 2), other = entry(1, 8, 0);
    // Of the five pairs, only the one with the same device and a new channel starts a window, for
    // device 3 and channel 2. The five pairs give four actions in all.
    m->compareEntry(&a, &a);
    m->compareEntry(&a, &sameDevice);
    m->compareEntry(&a, &other);
    m->compareEntry(&a, nullptr);
    m->compareEntry(nullptr, &a);
    EXPECT_EQ(seen, (QStringList{"stop 0", "start 3 2 0", "stop 0", "stop 0"}));
    // Mode 0 is restored so that later code sees the default mode.
    dc->setClientMode(0);
}

TEST_F(RecordPlanDbTest, ACloudAccountGetsNoTables)
{
    Tamber_UserInfo cloud;
    std::memset(&cloud, 0, sizeof cloud);
    setField(cloud.Name, "someone");
    cloud.AccountType = 1;
    // An account of type 1 makes addDevice fail and leaves recordplan.db without tables.
    ASSERT_TRUE(dc->setUserDataFolder(cloud));
    CRecordPlanManager* m = CRecordPlanManager::getInstance();
    RecordPlanDeviceInfo a = entry(1, 3, 0);
    EXPECT_FALSE(m->addDevice(a));
    // folder is updated to this account's data folder so that rows() reads that account's file.
    folder = dc->userDataFolder();
    EXPECT_TRUE(rows("recordplan.db", "SELECT name FROM sqlite_master WHERE type='table'").isEmpty());
}
