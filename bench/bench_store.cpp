// Local store: a login whose devices.db holds 1000 devices and 100 groups
// (time until the loaded-data event (3, 21), and the library's peak memory
// during it), and adding then removing 1000 devices through the exports.

#include "ProcStatus.h"
#include "TamberClient.h"

#include "store/CDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QWaitCondition>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

// g_mutex guards g_loaded, and g_cond wakes waiters each time the callback counts a loaded-data
// event, so waitLoaded sleeps instead of polling.
QMutex g_mutex;
QWaitCondition g_cond;
// g_loaded only grows, so a waiter compares it with a value read before its login call rather than
// with zero.
int g_loaded = 0;

// Passed to Tamber_Client_Init. It counts only the window category's user-data-loaded code and
// ignores every other event.
int onEvent(int category, int code, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t)
{
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_USER_DATA_LOADED) {
        QMutexLocker l(&g_mutex);
        ++g_loaded;
        g_cond.wakeAll();
    }
    return 0;
}

// Returns true once g_loaded differs from before. The loop absorbs spurious wakeups, and a single
// 60-second wait with no signal returns false.
bool waitLoaded(int before)
{
    QMutexLocker l(&g_mutex);
    while (g_loaded == before) {
        if (!g_cond.wait(&g_mutex, 60000))
            return false;
    }
    return true;
}

// kB from a line of /proc/self/status.
long statusKb(const char* key) { return procStatusValue(key); }

// On Linux, writing 5 to clear_refs resets VmHWM to the current resident size, so the next VmHWM
// read covers only what follows. A failed open is ignored, and the peak then spans the whole
// process.
void resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// A data root whose administrator has 1000 devices and 100 groups.
void fillDevices(const QString& root)
{
    // Set before Tamber_Client_Init so the library makes its databases under root.
    qputenv("OSTREL_HOME", root.toLocal8Bit());
    Tamber_Client_Init(0, &onEvent, 0, 0); // creates users.db
    // Read before the login call so an event raised during the call is still seen.
    const int before = g_loaded;
    Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr); // creates devices.db
    waitLoaded(before);
    // The library is stopped before devices.db is written directly, so the rows are there when the
    // next login loads it.
    Tamber_Client_UnInit();
    CDatabase db("bench");
    db.open(root + "/data/users/admin/devices.db");
    // All 1100 inserts go in one transaction; exec results are not checked, and the lambda always
    // commits.
    db.transaction([](QSqlDatabase& c) {
        QSqlQuery g(c);
        g.prepare("INSERT INTO Groups (Name) VALUES (?)");
        for (int i = 0; i < 100; ++i) {
            g.bindValue(0, QString("group %1").arg(i));
            g.exec();
        }
        QSqlQuery q(c);
        q.prepare("INSERT INTO Devices (GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,AnalogChan,"
                  "DigitalChan,AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan) "
                  "VALUES (?,?,?,34567,?,?,'admin','B3E1A0C6D3F0C3A9',4,0,1,2,0,0,4)");
        for (int i = 0; i < 1000; ++i) {
            // Group ids cycle 0..100; device 205 gets 205 % 101 = 3.
            q.bindValue(0, i % 101);
            q.bindValue(1, QString("device %1").arg(i));
            q.bindValue(2, QString("127.0.%1.%2").arg(i / 250).arg(i % 250 + 1));
            q.bindValue(3, QString("SN%1").arg(i, 8, 10, QChar('0')));
            // Four zero-padded hex digits: device 999 gives 00aabbcc03e7.
            q.bindValue(4, QString("00aabbcc%1").arg(i, 4, 16, QChar('0')));
            q.exec();
        }
        return true;
    });
}

void BM_LoginWith1000Devices(benchmark::State& state)
{
    QTemporaryDir dir;
    fillDevices(dir.path());
    long peakKb = 0, growthKb = 0;
    for (auto _ : state) {
        // Init, the baseline read and the peak reset stay outside the timing; only login until the
        // loaded-data event is timed.
        state.PauseTiming();
        Tamber_Client_Init(0, &onEvent, 0, 0);
        const long baseKb = statusKb("VmRSS:");
        resetPeak();
        const int before = g_loaded;
        state.ResumeTiming();
        Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
        if (!waitLoaded(before))
            state.SkipWithError("no loaded-data event");
        state.PauseTiming();
        // Only the last iteration's peak is reported as peak_rss_MB.
        peakKb = statusKb("VmHWM:");
        // Freed memory stays with the process, so the first login shows the
        // growth: keep the largest.
        growthKb = std::max(growthKb, peakKb - baseKb);
        // UnInit is untimed too, and each iteration starts with a fresh Init.
        Tamber_Client_UnInit();
        state.ResumeTiming();
    }
    state.counters["peak_rss_MB"] = peakKb / 1024.0;
    state.counters["peak_growth_MB"] = growthKb / 1024.0;
    qunsetenv("OSTREL_HOME");
}
// Real time, because the loaded event arrives from the library's own threads.
BENCHMARK(BM_LoginWith1000Devices)->Iterations(10)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_AddRemove1000Devices(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("OSTREL_HOME", dir.path().toLocal8Bit());
    Tamber_Client_Init(0, &onEvent, 0, 0);
    const int before = g_loaded;
    // One login for all iterations; only adds and removes are measured, each with its own clock.
    Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
    waitLoaded(before);
    double addMs = 0, removeMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 1000; ++i) {
            const std::string name = "device " + std::to_string(i);
            const std::string addr = "127.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1);
            // A result of 0 or less counts as a failed add.
            if (Tamber_Client_AddDeviceByIP(addr.c_str(), 34567, "admin", "pw", 0, name.c_str(), 0) <= 0)
                state.SkipWithError("add failed");
        }
        const auto t1 = std::chrono::steady_clock::now();
        Tamber_DeviceInfo d;
        // Removes the first device until none is left, so the next iteration starts empty.
        while (Tamber_Client_GetFirstDevice(&d, 0) == 1)
            Tamber_Client_RemoveDevice(d.ID);
        const auto t2 = std::chrono::steady_clock::now();
        addMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        removeMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
    }
    // Totals are divided by the iteration count, giving milliseconds per 1000 devices.
    state.counters["add_1000_ms"] = addMs / state.iterations();
    state.counters["remove_1000_ms"] = removeMs / state.iterations();
    Tamber_Client_UnInit();
    qunsetenv("OSTREL_HOME");
}
BENCHMARK(BM_AddRemove1000Devices)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
