#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"

#include "UserStoreFixture.h"

#include <QDateTime>
#include <QWaitCondition>

namespace {
// 2024-03-04 is a Monday; 2024-03-10 a Sunday.
QDateTime when(const char* text) { return QDateTime::fromString(text, Qt::ISODate); }

RecordPlanInfo plan(int begin, int end, bool everyDay)
{
    RecordPlanInfo p;
    p.Wnd = 4;
    p.Enable = 1;
    p.Begin = begin;
    p.End = end;
    p.bDaysWeek = everyDay ? 1 : 0;
    return p;
}

// Records the start and stop requests of the plan checks.
struct Requests {
    QMutex mutex;
    QWaitCondition changed;
    QStringList seen;
    bool acceptStarts = true;
    void install(CRecordSettingCache* c)
    {
        c->setRecordActions(
            [this](int w, const QByteArray& folder) {
                QMutexLocker l(&mutex);
                seen << QString("start %1 %2").arg(w).arg(QString::fromLocal8Bit(folder));
                changed.wakeAll();
                return acceptStarts;
            },
            [this](int w) {
                QMutexLocker l(&mutex);
                seen << QString("stop %1").arg(w);
                changed.wakeAll();
                return true;
            });
    }
    QStringList take()
    {
        QMutexLocker l(&mutex);
        QStringList out = seen;
        seen.clear();
        return out;
    }
};

class RecordPlansTest : public UserStoreTest {
protected:
    void SetUp() override
    {
        UserStoreTest::SetUp();
        atEnd([] {
            CStorageManager::destroyInstance();
            CRecordSettingCache::destroyInstance();
        });
        cache = CRecordSettingCache::getInstance();
        requests.install(cache);
    }
    CRecordSettingCache* cache = nullptr;
    Requests requests;
};
} // namespace

TEST(RecordPlanCheck, DecidesAtTheBoundariesOfTheWeeklyPeriod)
{
    struct Case {
        RecordPlanInfo p;
        const char* now;
        bool record;
    };
    RecordPlanInfo sundays = plan(3600, 7200, false);
    sundays.bSun = 1;
    RecordPlanInfo off = plan(0, 86399, true);
    off.Enable = 0;
    RecordPlanInfo everyDayIgnoresFlags = plan(3600, 7200, true);
    everyDayIgnoresFlags.bMon = 0;
    const Case cases[] = {
        {plan(0, 86399, true), "2024-03-04T00:00:00", true},
        {plan(0, 86399, true), "2024-03-04T23:59:59", true},
        {plan(0, 0, true), "2024-03-04T13:00:00", true}, // 0 and 0: the whole day
        {plan(3600, 7200, true), "2024-03-04T00:59:59", false},
        {plan(3600, 7200, true), "2024-03-04T01:00:00", true},
        {plan(3600, 7200, true), "2024-03-04T02:00:00", true},
        {plan(3600, 7200, true), "2024-03-04T02:00:01", false},
        {plan(22 * 3600, 6 * 3600, true), "2024-03-04T23:00:00", false}, // past midnight never holds
        {plan(22 * 3600, 6 * 3600, true), "2024-03-05T01:00:00", false},
        {sundays, "2024-03-10T01:30:00", true},
        {sundays, "2024-03-10T23:59:59", false},
        {sundays, "2024-03-11T01:30:00", false}, // Monday, same time
        {sundays, "2024-03-09T01:30:00", false},
        {plan(0, 0, false), "2024-03-04T12:00:00", false}, // no day flag at all
        {everyDayIgnoresFlags, "2024-03-06T01:30:00", true},
        {off, "2024-03-04T12:00:00", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLocalRecordPlan::wantsRecording(c.p, when(c.now)), c.record) << c.now << " " << c.p.Begin;
}

TEST_F(RecordPlansTest, TheCheckAsksOnlyWhenThePlannedStateChanges)
{
    RecordPlanInfo p = plan(3600, 7200, false);
    p.bMon = 1;
    ASSERT_TRUE(cache->setPlan(p));
    cache->setRecordFolder("/rec/Records");
    cache->runPlanPass(when("2024-03-04T01:00:00"));
    EXPECT_TRUE(requests.take().isEmpty()); // no ready disk: no check at all

    cache->setRecordDiskReady(true);
    for (const char* t : {"2024-03-04T00:59:58", "2024-03-04T00:59:59"})
        cache->runPlanPass(when(t));
    EXPECT_EQ(requests.take(), QStringList{"stop 4"});
    for (const char* t : {"2024-03-04T01:00:00", "2024-03-04T01:30:00", "2024-03-04T02:00:00"})
        cache->runPlanPass(when(t));
    EXPECT_EQ(requests.take(), QStringList{"start 4 /rec/Records"});
    for (const char* t : {"2024-03-04T02:00:01", "2024-03-04T03:00:00"})
        cache->runPlanPass(when(t));
    EXPECT_EQ(requests.take(), QStringList{"stop 4"});
    // The next Monday's span starts again; a window opened again asks again.
    cache->runPlanPass(when("2024-03-11T01:00:00"));
    cache->resetPlanState(4);
    cache->runPlanPass(when("2024-03-11T01:00:01"));
    EXPECT_EQ(requests.take(), (QStringList{"start 4 /rec/Records", "start 4 /rec/Records"}));

    // A start that could not be carried out (no live video) is asked again.
    RecordPlanInfo all = plan(0, 86399, true);
    all.Wnd = 9;
    ASSERT_TRUE(cache->setPlan(all));
    requests.acceptStarts = false;
    cache->runPlanPass(when("2024-03-11T01:00:02"));
    cache->runPlanPass(when("2024-03-11T01:00:03"));
    EXPECT_EQ(requests.take(), (QStringList{"start 9 /rec/Records", "start 9 /rec/Records"}));
    requests.acceptStarts = true;

    // A changed plan takes effect at the next check; without a folder no start is asked.
    RecordPlanInfo disabled = all;
    disabled.Enable = 0;
    ASSERT_TRUE(cache->setPlan(disabled));
    cache->setRecordFolder("");
    cache->runPlanPass(when("2024-03-11T01:00:04"));
    EXPECT_EQ(requests.take(), (QStringList{"stop 9"}));
}

TEST_F(RecordPlansTest, ThePlanThreadChecksWhileADiskIsReadyAndStops)
{
    ASSERT_TRUE(cache->setPlan(plan(0, 0, true)));
    cache->setRecordFolder("/rec/Records");
    CPlanCheckThread thread;
    thread.start();
    cache->setRecordDiskReady(true);
    {
        QMutexLocker l(&requests.mutex);
        while (requests.seen.isEmpty())
            ASSERT_TRUE(requests.changed.wait(&requests.mutex, 10000));
        EXPECT_EQ(requests.seen.first(), "start 4 /rec/Records");
    }
    thread.stop();
    ASSERT_TRUE(thread.wait(10000));
}

TEST(RecordDisksTest, FoldersFreeSpaceAndTheChoiceOfDisk)
{
    EXPECT_EQ(RecordDisks::recordFolderOf("/srv/d1"), "/srv/d1/Records");
    EXPECT_EQ(RecordDisks::recordFolderOf("/srv/d1/"), "/srv/d1/Records");
    EXPECT_EQ(RecordDisks::recordFolderOf("/"), "/Records");
    EXPECT_EQ(RecordDisks::recordFolderOf(""), "");
    EXPECT_EQ(RecordDisks::diskOf("/srv/d10/Records/1/a.avi", {"/srv/d1", "/srv/d10/"}), "/srv/d10");
    EXPECT_EQ(RecordDisks::diskOf("/srv/d1/Records/1/a.avi", {"/srv/d1", "/srv"}), "/srv/d1");
    EXPECT_EQ(RecordDisks::diskOf("/other/a.avi", {"/srv/d1"}), "");

    TempHome t;
    EXPECT_GT(RecordDisks::freeMegabytes(t.path()), 0);
    EXPECT_EQ(RecordDisks::freeMegabytes(t.file("missing/folder")), 0);

    // One rule for where recording goes, for plans and recordings by hand:
    // the first disk with more than 1024 MB beyond its reserve, else the
    // disk recorded onto while it has room, else the first with room.
    const std::map<QString, qint64> free{{"a", 500}, {"b", 1600}, {"c", 3000}, {"d", 0}, {"e", 2100}, {"f", 1400}};
    RecordDisks::setFreeMeasure([&](const QString& d) { return free.count(d) ? free.at(d) : 0; });
    struct Case {
        QStringList disks;
        int leave;
        QString folder; // the record folder in use
        int chosen;
        qint64 room;
    };
    const Case cases[] = {
        {{"a", "c", "e"}, 500, "", 1, 2500},      // the first with more than 1024 MB beyond the reserve
        {{"a", "c", "e"}, 500, "e/Records", 1, 2500}, // wherever recording went so far
        {{"a", "b"}, 500, "", 1, 1100},
        {{"a", "b", "f"}, 1000, "", 1, 600},      // none above 1024: the first with room
        {{"a", "b", "f"}, 1000, "f/Records", 2, 400}, // ... unless the disk recorded onto has room
        {{"a", "b", "f"}, 1000, "a/Records", 1, 600}, // ... which a has not
        {{"d", "a"}, 600, "a/Records", -1, -100}, // no room anywhere: the largest room told
        {{}, 0, "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.disks.join(",") + " " + c.folder).toStdString());
        const RecordDisks::Choice r = RecordDisks::chooseDisk(c.disks, c.leave, c.folder);
        EXPECT_EQ(r.chosen, c.chosen);
        EXPECT_EQ(r.room, c.room);
    }
    EXPECT_EQ(RecordDisks::room("b", 2000), -400);
    EXPECT_FALSE(RecordDisks::canRecord(0));
    EXPECT_TRUE(RecordDisks::canRecord(1));
    RecordDisks::setFreeMeasure({});
    EXPECT_GT(RecordDisks::freeMegabytes(t.path()), 0) << "statvfs again";
}

TEST_F(RecordPlansTest, SixtyFourPlannedWindowsAskNothingInTheSteadyState)
{
    for (int w = 0; w < 64; ++w) {
        RecordPlanInfo p = plan(w % 2 ? 0 : 3600, w % 2 ? 0 : 7200, true);
        p.Wnd = w;
        ASSERT_TRUE(cache->setPlan(p));
    }
    cache->setRecordFolder("/rec/Records");
    cache->setRecordDiskReady(true);
    QDateTime t = when("2024-03-04T01:10:00");
    for (int i = 0; i < 100; ++i) // ten seconds of passes, 100 ms apart
        cache->runPlanPass(t.addMSecs(100 * i));
    EXPECT_EQ(requests.take().size(), 64); // one start each, then nothing
    cache->runPlanPass(when("2024-03-04T02:00:01"));
    EXPECT_EQ(requests.take().size(), 32); // the windows whose span ended stop
}
