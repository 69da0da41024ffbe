#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"

#include "UserStoreFixture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSettings>

namespace {
int64_t at(const char* text) { return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch(); }

class RecordingIndexTest : public UserStoreTest {
protected:
    void SetUp() override
    {
        UserStoreTest::SetUp();
        atEnd([] {
            CStorageManager::destroyInstance();
            CRecordSettingCache::destroyInstance();
        });
        store = CStorageManager::getInstance();
    }
    // A recording file of `bytes` bytes at path (folders made) and its record.
    LocalRecordInfo file(const QString& path, int64_t start, int64_t end, int kind = 0, int channel = 1)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        LocalRecordInfo r;
        r.DevID = 3;
        r.Channel = channel;
        r.Wnd = 2;
        r.Type = kind;
        r.StartTime = start;
        r.EndTime = end;
        r.FilePath = path.toUtf8();
        r.FileSize = 4;
        r.Provider = 1;
        return r;
    }
    void setDisks(const QStringList& disks)
    {
        Tamber_RecordSettings s;
        for (const QString& d : disks)
            s.Disks.push_back(d.toStdString());
        CRecordSettingCache::getInstance()->setSettings(s);
    }
    CStorageManager* store = nullptr;
};
} // namespace

TEST_F(RecordingIndexTest, RecordsRoundTripAndSearchesFindOverlaps)
{
    const QString disk = home.file("disk1");
    // A whole long path, with quotes and a semicolon in it.
    const QString longName = disk + "/Records/3/" + QString(120, 'n') + "it's; DROP TABLE ManualRecord.avi";
    ASSERT_TRUE(store->addRecord(file(longName, at("2024-03-05T10:00:00"), at("2024-03-05T10:03:00")), disk));
    ASSERT_TRUE(store->addRecord(file(disk + "/Records/3/b.avi", at("2024-03-05T11:00:00"), at("2024-03-05T11:30:00"), 1)));
    ASSERT_TRUE(store->addRecord(file(disk + "/Records/3/gone.avi", at("2024-03-05T10:00:00"), at("2024-03-05T12:00:00"))));
    ASSERT_TRUE(store->addRecord(file(disk + "/Records/3/kept.avi", at("2024-03-05T10:00:00"), at("2024-03-05T12:00:00"), 2)));
    QFile::remove(disk + "/Records/3/gone.avi");
    QFile::remove(disk + "/Records/3/kept.avi");

    EXPECT_EQ(rows("storage.db", "SELECT Wnd, DevID, Channel, Date, Type, FileSize, FileDriver, Provider FROM "
                                 "ManualRecord WHERE ID=1"),
              (QList<QStringList>{{"2", "3", "1", "20240305", "0", "4", disk, "1"}}));

    // Reopened from the file.
    CStorageManager::destroyInstance();
    store = CStorageManager::getInstance();

    struct Case {
        const char* from;
        const char* to;
        int kind;
        QList<QByteArray> found;
    };
    const QByteArray first = longName.toUtf8();
    const QByteArray b = (disk + "/Records/3/b.avi").toUtf8();
    const QByteArray kept = (disk + "/Records/3/kept.avi").toUtf8();
    const Case cases[] = {
        {"2024-03-05T10:03:00", "2024-03-05T10:30:00", 0, {first, kept}},  // the end is included
        {"2024-03-05T09:00:00", "2024-03-05T10:00:00", 0, {first, kept}},  // the start is included
        {"2024-03-05T10:03:01", "2024-03-05T10:59:59", 0, {kept}},
        {"2024-03-05T09:00:00", "2024-03-05T13:00:00", 1, {b}},
        {"2024-03-05T09:00:00", "2024-03-05T13:00:00", 0, {first, b, kept}},
        {"2024-03-06T00:00:00", "2024-03-06T01:00:00", 0, {}},
    };
    for (const Case& c : cases) {
        QList<LocalRecordInfo> list;
        const int n = store->queryRecords(3, 1, at(c.from), at(c.to), list, c.kind);
        QList<QByteArray> paths;
        for (const auto& r : list)
            paths << r.FilePath;
        EXPECT_EQ(n, c.found.size()) << c.from << " " << c.to;
        EXPECT_EQ(paths, c.found) << c.from << " " << c.to;
    }
    QList<LocalRecordInfo> list;
    ASSERT_EQ(store->queryRecords(3, 1, at("2024-03-05T10:00:00"), at("2024-03-05T10:00:00"), list), 2);
    EXPECT_EQ(list[0].StartTime, at("2024-03-05T10:00:00"));
    EXPECT_EQ(list[0].EndTime, at("2024-03-05T10:03:00"));
    EXPECT_EQ(list[0].Wnd, 2);
    EXPECT_EQ(list[0].Provider, 1);
    EXPECT_EQ(store->queryRecords(3, 2, 0, INT32_MAX, list), 0);
    EXPECT_EQ(store->queryRecordsByWindow(2, 0, INT32_MAX, list), 2); // kind 2 needs its file here

    int64_t s = 0, e = 0;
    ASSERT_TRUE(store->queryRecordSpans(3, 1, at("2024-03-05T11:00:00"), &s, &e));
    EXPECT_EQ(e, at("2024-03-05T11:30:00"));
    EXPECT_FALSE(store->queryRecordSpans(3, 1, at("2024-03-05T11:00:01"), &s, &e));

    // The same path entered twice gives two rows; deleting by path removes both.
    ASSERT_TRUE(store->addRecord(file(QString::fromUtf8(b), 1, 2, 1)));
    EXPECT_TRUE(store->deleteRecord(b));
    EXPECT_EQ(rows("storage.db", "SELECT count(*) FROM ManualRecord")[0][0], "3");
}

// Recycling makes the room asked for on one disk with its oldest recordings,
// as few as it takes: a file that is gone or cannot be removed frees nothing,
// a file still being written is never touched, the other disks' recordings
// stay, and recordings that cannot make the room all stay.
TEST_F(RecordingIndexTest, RecyclingFreesAsFewOfTheOldestFilesOfItsDiskAsMakeTheRoom)
{
    const QString d1 = home.file("disks/d1"), d10 = home.file("disks/d10"), d2 = home.file("disks/d2");
    setDisks({d1 + "/", d10, d2});
    QStringList d1Files;
    for (int i = 0; i < 14; ++i) {
        // Interleaved with the other disks, so the oldest rows are mixed.
        const QString f = d1 + QString("/Records/1/%1.avi").arg(i, 2, 10, QChar('0'));
        d1Files << f;
        ASSERT_TRUE(store->addRecord(file(f, 100 + i, 200 + i)));
        ASSERT_TRUE(store->addRecord(file(d10 + QString("/Records/1/%1.avi").arg(i), 100 + i, 200 + i)));
        if (i < 3) {
            ASSERT_TRUE(store->addRecord(file(d2 + QString("/Records/1/%1.avi").arg(i), 100 + i, 200 + i)));
        }
    }
    // A row whose file is gone already, one that cannot be removed, and one
    // whose file is being written again (its name taken by a new recording).
    QFile::remove(d1Files[0]);
    QFile::remove(d1Files[1]);
    QDir().mkpath(d1Files[1] + "/busy"); // a folder in its place: removal fails
    ASSERT_TRUE(store->noteOpenRecording(file(d1Files[2], 300, 0)));
    EXPECT_EQ(rows("storage.db", "SELECT count(*) FROM ManualRecord WHERE FileDriver='" + d1 + "'")[0][0], "14");

    // Three files' room: those of 03, 04 and 05 (00 and 01 free nothing).
    const CStorageManager::RecycleOutcome made = store->recycleOldestRecords(d1 + "/", 3 * 4096);
    EXPECT_TRUE(made.enough);
    EXPECT_EQ(made.freedBytes, 3 * 4096);
    EXPECT_EQ(made.deleted, 4); // the three files, and the row of the one gone
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(QFileInfo::exists(d1Files[i]), i == 1 || i == 2 || i >= 6) << i;
    EXPECT_EQ(rows("storage.db", "SELECT count(*) FROM ManualRecord WHERE FileDriver='" + d1 + "'")[0][0], "10");
    EXPECT_EQ(rows("storage.db", "SELECT count(*) FROM ManualRecord WHERE FileDriver='" + d10 + "'")[0][0], "14");
    EXPECT_EQ(rows("storage.db", "SELECT count(*) FROM ManualRecord WHERE FileDriver='" + d2 + "'")[0][0], "3");

    // The next look meets the busy file first; the one being written never.
    QList<LocalRecordInfo> oldest;
    qint64 taken = 0;
    ASSERT_EQ(store->selectOldestRecords(oldest, d1, 4096, &taken), 2);
    EXPECT_EQ(oldest[0].FilePath, d1Files[1].toUtf8());
    EXPECT_EQ(oldest[1].FilePath, d1Files[6].toUtf8());
    EXPECT_EQ(taken, 4096);

    // More than all of a disk's recordings take: none is deleted.
    const CStorageManager::RecycleOutcome short2 = store->recycleOldestRecords(d2, 3 * 4096 + 1);
    EXPECT_FALSE(short2.enough);
    EXPECT_EQ(short2.availableBytes, 3 * 4096);
    EXPECT_EQ(short2.deleted, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(QFile::exists(d2 + QString("/Records/1/%1.avi").arg(i))) << i;
    // Nothing asked, nothing done.
    EXPECT_TRUE(store->recycleOldestRecords(d10, 0).enough);
    EXPECT_EQ(store->selectOldestRecords(oldest, d10, 0), 0);
    EXPECT_EQ(rows("storage.db", "SELECT count(*) FROM ManualRecord")[0][0], "27");
}

TEST_F(RecordingIndexTest, AFailedEntryIsLoggedAndEnteredLater)
{
    exec("storage.db", "CREATE TRIGGER no_insert BEFORE INSERT ON ManualRecord BEGIN SELECT RAISE(ABORT, 'full'); END");
    const QString disk = home.file("d");
    EXPECT_FALSE(store->addRecord(file(disk + "/Records/1/a.avi", 1, 2)));
    EXPECT_EQ(store->pendingCount(), 1);
    exec("storage.db", "DROP TRIGGER no_insert");
    ASSERT_TRUE(store->addRecord(file(disk + "/Records/1/b.avi", 3, 4)));
    EXPECT_EQ(store->pendingCount(), 0);
    EXPECT_EQ(rows("storage.db", "SELECT FilePath, FileDriver FROM ManualRecord ORDER BY ID"),
              (QList<QStringList>{{disk + "/Records/1/a.avi", disk}, {disk + "/Records/1/b.avi", disk}}));
}

TEST_F(RecordingIndexTest, PlansRoundTripThroughTablePlan)
{
    CRecordSettingCache* cache = CRecordSettingCache::getInstance();
    RecordPlanInfo p;
    p.Wnd = 7;
    p.Enable = 4;
    p.DaysOfWeek = 3;
    p.Begin = 3600;
    p.End = 7200;
    p.bTue = 1;
    p.bSun = 9;
    ASSERT_TRUE(cache->setPlan(p));
    EXPECT_EQ(rows("storage.db", "SELECT * FROM Plan"),
              (QList<QStringList>{{"7", "4", "3", "3600", "7200", "0", "0", "1", "0", "0", "0", "0", "9"}}));
    p.Begin = 0;
    ASSERT_TRUE(cache->setPlan(p));
    EXPECT_EQ(rows("storage.db", "SELECT count(*), Begin FROM Plan"), (QList<QStringList>{{"1", "0"}}));
    EXPECT_FALSE(store->savePlans(&p)); // the window has its row already

    // A write that fails leaves the plan as it was.
    exec("storage.db", "CREATE TRIGGER no_update BEFORE UPDATE ON Plan BEGIN SELECT RAISE(ABORT, 'no'); END");
    RecordPlanInfo q = p;
    q.End = 100;
    EXPECT_FALSE(cache->setPlan(q));
    RecordPlanInfo out;
    ASSERT_EQ(cache->getPlan(7, &out), 1);
    EXPECT_EQ(out.End, 7200);
    exec("storage.db", "CREATE TRIGGER no_insert BEFORE INSERT ON Plan BEGIN SELECT RAISE(ABORT, 'no'); END");
    q.Wnd = 8;
    EXPECT_FALSE(cache->setPlan(q));
    EXPECT_EQ(cache->getPlan(8, &out), -1);
    q.Wnd = 256;
    EXPECT_FALSE(cache->setPlan(q));

    // A fresh load reads the plans back (flags as 0 or 1).
    CRecordSettingCache::destroyInstance();
    CStorageManager::destroyInstance();
    ASSERT_TRUE(CStorageManager::getInstance()->loadPlans());
    ASSERT_EQ(CRecordSettingCache::getInstance()->getPlan(7, &out), 1);
    EXPECT_EQ(out.Wnd, 7);
    EXPECT_EQ(out.Enable, 1);
    EXPECT_EQ(out.DaysOfWeek, 3);
    EXPECT_EQ(out.Begin, 0);
    EXPECT_EQ(out.End, 7200);
    EXPECT_EQ(out.bTue, 1);
    EXPECT_EQ(out.bSun, 1);
    EXPECT_EQ(out.bMon, 0);
    EXPECT_EQ(CRecordSettingCache::getInstance()->planWindows(), std::vector<int>{7});
}

TEST_F(RecordingIndexTest, RecordSettingsRoundTripThroughTheIniFile)
{
    CRecordSettingCache* cache = CRecordSettingCache::getInstance();
    const QString ini = folder + "/config.ini";
    cache->loadSettings(ini); // no file: the defaults of a missing key
    Tamber_RecordSettings s;
    cache->getSettings(&s);
    EXPECT_EQ(s.IsCover, 0);
    EXPECT_EQ(s.LeaveSpace, 0);
    EXPECT_EQ(s.PackageTime, 30);
    EXPECT_TRUE(s.Disks.empty());

    Tamber_RecordSettings w;
    w.IsCover = 5;
    w.LeaveSpace = 2048;
    w.PackageTime = 0;
    w.Disks = {"/srv/disk b", "/srv/a"};
    cache->setSettings(w);
    EXPECT_EQ(cache->packageMinutes(), 30); // 0 never means "cut every second"
    ASSERT_TRUE(cache->saveSettings(ini));
    cache->setSettings(Tamber_RecordSettings());
    cache->loadSettings(ini);
    cache->getSettings(&s);
    EXPECT_EQ(s.IsCover, 1);
    EXPECT_EQ(s.LeaveSpace, 2048);
    EXPECT_EQ(s.PackageTime, 0);
    EXPECT_EQ(s.Disks, (std::list<std::string>{"/srv/disk b", "/srv/a"}));
    EXPECT_EQ(cache->disks(), (QStringList{"/srv/disk b", "/srv/a"}));
}

// Rows that name files outside the record folder of the disk (a "../" out
// of it, the disk itself, a link out) lose their row on recycling while their
// files stay and free nothing; only files inside the disk's "Records" folder
// are removed.
TEST_F(RecordingIndexTest, RecyclingRemovesOnlyFilesInsideARecordFolder)
{
    const QString d1 = home.file("disks/d1"), d2 = home.file("disks/d2");
    setDisks({d1, d2});
    const QString victim = home.file("precious/keep.txt");
    const QString outsideViaDots = d1 + "/Records/../../../precious/keep.txt";
    const QString otherRoot = d2 + "/notes.txt";
    const QString diskRoot = d1 + "/top.avi";
    const QString link = d1 + "/Records/1/link.avi";
    const QString good = d1 + "/Records/1/good.avi";
    file(victim, 0, 0);
    file(otherRoot, 0, 0);
    file(diskRoot, 0, 0);
    QDir().mkpath(d1 + "/Records/1");
    ASSERT_TRUE(QFile::link(victim, link));

    struct Row {
        QString path, disk;
    } rowsIn[] = {{outsideViaDots, d1}, {otherRoot, d2}, {diskRoot, d1}, {d1 + "/../../precious/keep.txt", ""},
                     {link, d1}, {good, d1}};
    file(good, 1, 2);
    for (const Row& r : rowsIn) {
        exec("storage.db",
             QString("INSERT INTO ManualRecord(Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,FileDriver,FilePath,"
                     "Provider) VALUES(0,1,0,0,1,2,0,4,'%1','%2',0)")
                 .arg(r.disk, r.path));
    }
    // The room of one recording on d1: the rows before it free nothing.
    const CStorageManager::RecycleOutcome out = store->recycleOldestRecords(d1, 4096);
    EXPECT_TRUE(out.enough);
    EXPECT_EQ(out.freedBytes, 4096);
    EXPECT_FALSE(QFile::exists(good));
    for (const QString& kept : {victim, otherRoot, diskRoot})
        EXPECT_TRUE(QFile::exists(kept)) << kept.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // d2's one row names a file outside its record folder: it frees nothing.
    EXPECT_FALSE(store->recycleOldestRecords(d2, 1).enough);
    EXPECT_TRUE(QFile::exists(otherRoot));
    EXPECT_EQ(rows("storage.db", "SELECT FilePath FROM ManualRecord"), (QList<QStringList>{{otherRoot}}));
}
