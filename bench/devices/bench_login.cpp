// Devices online: 200 and 1000 simulated devices stored, the library initialised and
// the user logged in; the time until every device is online, and the
// library's threads and resident memory then. Second, devsim restarted under
// the online devices: the time until every device is online again.
// Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_login
#include "DevSimProcess.h"
#include "../ProcStatus.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <chrono>
#include <string>

namespace {

int g_devices = 200;
constexpr int kWaitLimitMs = 180000;

int callback(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// Device d is at 127.0.<2 + d / 250>.<d % 250 + 1>.
std::string deviceAddress(int d)
{
    return "127.0." + std::to_string(2 + d / 250) + "." + std::to_string(d % 250 + 1);
}

std::string deviceIni()
{
    std::string ini;
    for (int d = 0; d < g_devices; ++d)
        ini += "[device.L" + std::to_string(d) + "]\naddress = " + deviceAddress(d) +
               "\nport = 34567\npassword = p\nanalog = 1\n";
    return ini;
}

int onlineCount()
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    int n = 0;
    for (int id = 1; dc && id <= g_devices; ++id)
        n += dc->getDeviceState(id) == DeviceStateOnline;
    return n;
}

// Milliseconds until every device is online (-1 past the limit).
double waitAllOnline()
{
    const auto t0 = std::chrono::steady_clock::now();
    for (;;) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        if (onlineCount() == g_devices)
            return ms;
        if (ms > kWaitLimitMs)
            return -1;
        QThread::msleep(5);
    }
}

void BM_DevicesOnline(benchmark::State& state)
{
    g_devices = int(state.range(0));
    QTemporaryDir home;
    qputenv("OSTREL_HOME", home.path().toLocal8Bit());
    DevSimProcess sim;
    std::string error;
    if (!sim.start(deviceIni(), &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    // Store the devices once.
    Tamber_Client_Init(0, &callback, 0, 0);
    Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
    CDataCenter::getInstance()->waitLoaderIdle(10000);
    for (int d = 0; d < g_devices; ++d) {
        const std::string ip = deviceAddress(d);
        Tamber_Client_AddDeviceByIP(ip.c_str(), 34567, "admin", "p", 0, ("L" + std::to_string(d)).c_str(), 0);
    }
    waitAllOnline();
    Tamber_Client_UnInit();
    const long threadsBefore = procStatusValue("Threads:");

    for (auto _ : state) {
        Tamber_Client_Init(0, &callback, 0, 0);
        Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
        const double loginMs = waitAllOnline();
        state.counters["all_online_ms"] = loginMs;
        state.counters["threads"] = double(procStatusValue("Threads:") - threadsBefore);
        state.counters["rss_kib"] = double(procStatusValue("VmRSS:"));

        sim.stop();
        const auto t0 = std::chrono::steady_clock::now();
        if (!sim.start(deviceIni(), &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.counters["devsim_start_ms"] =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        // From the simulator's stop to the last device online again.
        const double againMs = waitAllOnline();
        state.counters["online_again_ms"] =
            againMs < 0 ? -1 : std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        Tamber_Client_UnInit();
    }
    qunsetenv("OSTREL_HOME");
}
BENCHMARK(BM_DevicesOnline)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
