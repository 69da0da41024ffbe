// Configuration reads through the exports from one simulated device: reads
// per second of the 2980-byte network block and of the 3.9 MB encoding block
// (each read waits for its answer event, whose block the callback copies as a
// GUI would), and the library's peak resident memory during the large reads.
// Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_config
#include "DevSimProcess.h"
#include "../ProcStatus.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <string>

namespace {

// g_mutex guards g_answers, g_lastSize and g_copy, all written by the callback and read by
// readOnce.
QMutex g_mutex;
QWaitCondition g_cond;
int g_answers = 0;
int g_lastSize = 0;
QByteArray g_copy;

// For config-read answers, p4 points to the block and p5 is its size. The block is copied only
// when both are set, but the size is always recorded.
int callback(int category, int code, intptr_t, intptr_t, intptr_t, intptr_t p4, intptr_t p5, intptr_t, intptr_t)
{
    if (category != TAMBER_CAT_CONFIG || code != TAMBER_CFG_READ)
        return 0;
    QMutexLocker l(&g_mutex);
    if (p4 && p5 > 0)
        g_copy = QByteArray(reinterpret_cast<const char*>(p4), static_cast<int>(p5));
    g_lastSize = static_cast<int>(p5);
    ++g_answers;
    g_cond.wakeAll();
    return 0;
}

// The answer count is taken before the request so an answer arriving before the wait is not
// missed. The function returns false if the request is not accepted, no answer comes within 30 s,
// or the answered size differs from the requested one.
bool readOnce(int device, int type, int size, std::vector<char>& buffer)
{
    int before;
    {
        QMutexLocker l(&g_mutex);
        before = g_answers;
    }
    if (Tamber_Client_GetDeviceConfig(device, 0, type, buffer.data(), size, -1) != 1)
        return false;
    QMutexLocker l(&g_mutex);
    while (g_answers == before)
        if (!g_cond.wait(&g_mutex, 30000))
            return false;
    return g_lastSize == size;
}

void resetPeak()
{
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

struct Setup {
    QTemporaryDir home;
    DevSimProcess sim;
    int device = 0;
    std::string error;

    bool start()
    {
        qputenv("OSTREL_HOME", home.path().toLocal8Bit());
        if (!sim.start("[device.Bench]\naddress = 127.0.0.91\npassword = p\nanalog = 4\n", &error))
            return false;
        Tamber_Client_Init(0, &callback, 0, 0);
        Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
        CDataCenter::getInstance()->waitLoaderIdle(10000);
        const auto a = sim.device("Bench");
        device = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "p", 0, "Bench", 0);
        // Polls for up to 1500 × 20 ms = 30 s.
        for (int i = 0; i < 1500; ++i) {
            if (CDataCenter::getInstance()->getDeviceState(device) == DeviceStateOnline)
                return true;
            QThread::msleep(20);
        }
        error = "device not online";
        return false;
    }
    // The library is also shut down when start failed partway.
    ~Setup()
    {
        Tamber_Client_UnInit();
        qunsetenv("OSTREL_HOME");
    }
};

void BM_ConfigRead(benchmark::State& state)
{
    // range(0) is the config type and range(1) the block size it must answer with.
    const int type = static_cast<int>(state.range(0));
    const int size = static_cast<int>(state.range(1));
    Setup s;
    if (!s.start()) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    std::vector<char> buffer(static_cast<size_t>(size));
    // An untimed read first, so the device session exists before timing starts.
    readOnce(s.device, type, size, buffer); // the session exists before timing
    // RSS is read after the warm read, then the peak is reset, so peak_rss_kib covers only the
    // timed reads.
    const long rssBefore = procStatusValue("VmRSS:");
    resetPeak();
    for (auto _ : state) {
        if (!readOnce(s.device, type, size, buffer)) {
            state.SkipWithError("read failed");
            break;
        }
    }
    // kIsRate divides the iteration count by elapsed time, giving reads per second.
    state.counters["reads_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_before_kib"] = double(rssBefore);
    state.counters["peak_rss_kib"] = double(procStatusValue("VmHWM:"));
    // For example, 10 reads of the large block count 10 × 3915212 = 39152120 bytes.
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
}
BENCHMARK(BM_ConfigRead)->Args({2, 2980})->Args({37, 3915212})->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
