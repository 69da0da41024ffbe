// Local recording index: a channel search in an index of 100,000 recordings
// (with the index on channel and time, and with it dropped, for comparison),
// and entering one recording.

#include "store/CDataCenter.h"
#include "store/CDatabase.h"
#include "store/CStorageManager.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int kRecords = 100000;
constexpr int kChannels = 64; // 16 devices x 4 channels
constexpr int64_t kStart = 1700000000;

QTemporaryDir* g_home = nullptr;

// A fresh data root with the administrator's folder and 100,000 recordings
// of 3 minutes each, spread over 64 channels, kind 2 (no file needed).
void prepare()
{
    if (g_home)
        return;
    g_home = new QTemporaryDir();
    qputenv("OSTREL_HOME", g_home->path().toUtf8());
    CDataCenter* dc = CDataCenter::getInstance();
    Tamber_UserInfo admin;
    dc->findUser("admin", &admin);
    dc->setUserDataFolder(admin);
    CStorageManager::getInstance(); // makes storage.db with its tables
    CDatabase db("bench");
    db.open(dc->userDataFolder() + "/storage.db");
    db.transaction([](QSqlDatabase& conn) {
        QSqlQuery q(conn);
        q.prepare("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,FileDriver,"
                  "FilePath,Provider)VALUES(?,?,?,?,?,?,?,?,?,?,?)");
        for (int i = 0; i < kRecords; ++i) {
            const int ch = i % kChannels;
            const int64_t start = kStart + int64_t(i / kChannels) * 180;
            const QVariantList v{ch, 1 + ch / 4, ch % 4, 20231114, qlonglong(start), qlonglong(start + 180), 2, 1024,
                                 "/srv/disk", QString("/srv/disk/Records/%1/%2.avi").arg(ch + 1).arg(i), 0};
            for (int k = 0; k < v.size(); ++k)
                q.bindValue(k, v[k]);
            if (!q.exec())
                return false;
        }
        return true;
    });
}

// One hour of one channel: about 20 recordings found.
void searchOneHour(benchmark::State& state)
{
    prepare();
    CStorageManager* s = CStorageManager::getInstance();
    int64_t offset = 0;
    for (auto _ : state) {
        QList<LocalRecordInfo> list;
        const int64_t from = kStart + (offset % 1000) * 180;
        benchmark::DoNotOptimize(s->queryRecords(3, 1, from, from + 3600, list));
        ++offset;
        if (list.isEmpty())
            state.SkipWithError("nothing found");
    }
}

void dropIndexes()
{
    CDatabase db("bench-drop");
    db.open(CDataCenter::getInstance()->userDataFolder() + "/storage.db");
    db.exec("DROP INDEX IF EXISTS ManualRecordChannel");
}

void searchOneHourWithoutIndex(benchmark::State& state)
{
    prepare();
    dropIndexes();
    searchOneHour(state);
}

void addOneRecord(benchmark::State& state)
{
    prepare();
    CStorageManager* s = CStorageManager::getInstance();
    LocalRecordInfo r;
    r.DevID = 99;
    r.Type = 2;
    r.FilePath = "/srv/disk/Records/1/bench.avi";
    for (auto _ : state) {
        r.StartTime = r.EndTime = kStart;
        benchmark::DoNotOptimize(s->addRecord(r, "/srv/disk"));
    }
}
} // namespace

BENCHMARK(searchOneHour)->Unit(benchmark::kMicrosecond);
BENCHMARK(addOneRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(searchOneHourWithoutIndex)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
