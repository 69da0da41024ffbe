// The GUI bridge and its client log:
//  - client log records per second: 4 threads queue 10,000 records each, until
//    the writer has stored them all;
//  - the first page (128 rows) of a log of 100,000 rows;
//  - callback to receiver: a (1, 3) event from a core thread until the GUI
//    thread's receiver has it (median and p99 in microseconds).
// Runs in a temporary data root with the administrator logged in:
//   build/bin/bench_gui_bridge

#include "ClientLogSession.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

// Builds one client log record; the whole struct is zeroed first so every field not set below, and
// the bytes of Info after the copied text, are zero. DeviceID carries the caller's index, so the
// 40,000 records of one pass differ, from 0 to 39,999.
Tamber_LogInfo record(int i)
{
    Tamber_LogInfo r;
    std::memset(&r, 0, sizeof r);
    r.LogType = 0;
    r.SubLogType = 3;
    CSqlLogManager::setLogTime(&r, QDateTime::currentDateTime());
    r.DeviceID = i;
    std::strcpy(r.Info, "Stream Type:Main Stream");
    return r;
}

void BM_ClientLogRecordsPerSecond(benchmark::State& state)
{
    CSqlLogManager* log = CSqlLogManager::instance();
    constexpr int kThreads = 4;
    constexpr int kPerThread = 10000;
    // The timed region covers both the queueing by the four threads and the writer storing every
    // record, because flush is called inside the loop.
    for (auto _ : state) {
        std::vector<std::thread> threads;
        for (int t = 0; t < kThreads; ++t)
            threads.emplace_back([log, t] {
                for (int i = 0; i < kPerThread; ++i)
                    log->addLog(record(t * kPerThread + i));
            });
        for (std::thread& t : threads)
            t.join();
        // When flush returns false the iteration is marked as skipped, but its time still counts.
        if (!log->flush(600000))
            state.SkipWithError("the writer did not finish");
    }
    // Items are iterations times 4 times 10,000, e.g. 2 iterations give 80,000 records; with
    // UseRealTime the rate is records per second of wall time, which includes the writer's own
    // thread.
    state.SetItemsProcessed(state.iterations() * kThreads * kPerThread);
}
BENCHMARK(BM_ClientLogRecordsPerSecond)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

void BM_FirstPageOf100000Rows(benchmark::State& state)
{
    CSqlLogManager* log = CSqlLogManager::instance();
    {
        // Fill the alarm table directly, in one transaction.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_fill"));
        db.setDatabaseName(log->databasePath());
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,Info,Status) "
                                 "VALUES (:time,:d,0,1,:s,'',0)"));
        // Ten rows share each second (i / 10), so the 100,000 rows span 10,000 s starting a day
        // ago, well inside the queried range of two days back to one day ahead.
        const QDateTime base = QDateTime::currentDateTime().addDays(-1);
        for (int i = 0; i < 100000; ++i) {
            q.bindValue(QStringLiteral(":time"), base.addSecs(i / 10).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
            q.bindValue(QStringLiteral(":d"), i);
            // Sub types cycle 0 to 6, so each value holds about 14,285 rows, enough for a full
            // page under either argument.
            q.bindValue(QStringLiteral(":s"), i % 7);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fill"));
    int rows = 0;
    QObject receiver;
    // The check after each query expects all 128 signals to have reached this lambda by the time
    // queryLogInfo returns.
    QObject::connect(log, &CSqlLogManager::queryLogInfoResult, &receiver, [&rows](Tamber_LogInfo) { ++rows; });
    const QDateTime begin = QDateTime::currentDateTime().addDays(-2);
    const QDateTime end = QDateTime::currentDateTime().addDays(1);
    for (auto _ : state) {
        rows = 0;
        // 128 rows per page; the 1 matches the LogType stored by the fill.
        log->queryLogInfo(128, begin, end, 1, static_cast<int>(state.range(0)), CSqlLogManager::FirstPage);
        if (rows != 128)
            state.SkipWithError("the page is not full");
    }
}
BENCHMARK(BM_FirstPageOf100000Rows)->Arg(0)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_CallbackToReceiver(benchmark::State& state)
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    using Clock = std::chrono::steady_clock;
    // Only sentAt is written on the core thread, hence atomic; arrivedAt and arrived are set by
    // the receiver on the GUI thread.
    std::atomic<long long> sentAt{0};
    long long arrivedAt = 0;
    bool arrived = false;
    QObject receiver;
    QObject::connect(logic, &CGlobalLogic::updateDeviceStatus, &receiver, [&](long, int) {
        arrivedAt = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
        arrived = true;
    });
    std::vector<double> micros;
    for (auto _ : state) {
        arrived = false;
        std::thread core([&] {
            sentAt = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
            CGlobalLogic::clientEventCallback(1, 3, 9999, 0, -3, 0, 0, 0, reinterpret_cast<intptr_t>(logic));
        });
        // WaitForMoreEvents blocks rather than spins, so the latency includes waking the GUI
        // thread.
        while (!arrived)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Joining before reading sentAt makes the core thread's write complete and visible.
        core.join();
        micros.push_back(static_cast<double>(arrivedAt - sentAt.load()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        // With 2000 samples the p99 index is 1980 and the median index 1000; min keeps the index
        // in range for a single sample (0).
        state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    }
}
BENCHMARK(BM_CallbackToReceiver)->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char** argv)
{
    // A platform already set in the environment is kept; otherwise offscreen needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // The data root is set before QApplication and the login so the log database is created in the
    // temporary directory.
    qputenv("OSTREL_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    if (!guibench::startSessionWithClientLog())
        return 1;
    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    // The logic is destroyed while the application and the temporary directory still exist.
    CGlobalLogic::destroy();
    return 0;
}
