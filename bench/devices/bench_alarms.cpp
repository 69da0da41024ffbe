// Alarms from 100 simulated devices to the caller's callback: every device
// online, then pusher threads make the simulator raise alarms on all of them
// as fast as its control port takes the commands. Reports the rate at which
// alarms were raised and the rate at which the callback received them, and
// the time from the last alarm raised to the last one received.
// Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_alarms
#include "DeviceBenchSession.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kDevices = 100;
constexpr int kAlarmsPerDevice = 50;
constexpr int kPushers = 8;
constexpr int kWaitLimitMs = 120000;

std::atomic<long> g_alarms{0};
std::atomic<int64_t> g_lastAlarmNs{0};

int callback(int category, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t)
{
    if (category == TAMBER_CAT_ALARM) {
        g_alarms.fetch_add(1);
        g_lastAlarmNs.store(Clock::now().time_since_epoch().count());
    }
    return 0;
}

std::string deviceIni()
{
    std::string ini;
    for (int d = 0; d < kDevices; ++d)
        ini += "[device.A" + std::to_string(d) + "]\naddress = 127.0.3." + std::to_string(d + 1) +
               "\nport = 34569\npassword = p\nanalog = 4\n";
    return ini;
}

void BM_AlarmsToCallback(benchmark::State& state)
{
    DeviceBenchSession s;
    if (!s.start(deviceIni(), kDevices, "127.0.3.", "A", &callback, 34569)) {
        state.SkipWithError(s.error.c_str());
        return;
    }
    DevSimProcess& sim = s.sim;

    const long total = long(kDevices) * kAlarmsPerDevice;
    for (auto _ : state) {
        g_alarms.store(0);
        std::atomic<long> refused{0};
        const auto t0 = Clock::now();
        std::vector<std::thread> pushers;
        for (int p = 0; p < kPushers; ++p)
            pushers.emplace_back([&, p] {
                for (int i = 0; i < kAlarmsPerDevice; ++i)
                    for (int d = p; d < kDevices; d += kPushers)
                        if (sim.command("alarm A" + std::to_string(d) + " " + std::to_string(i % 4) + " 4 1") != "OK")
                            refused.fetch_add(1);
            });
        for (std::thread& t : pushers)
            t.join();
        const auto pushed = Clock::now();
        const long expected = total - refused.load();
        for (int waited = 0; waited < kWaitLimitMs && g_alarms.load() < expected; waited += 1)
            QThread::msleep(1);
        const double pushS = std::chrono::duration<double>(pushed - t0).count();
        const Clock::time_point last{Clock::duration(g_lastAlarmNs.load())};
        const double deliverS = std::chrono::duration<double>(last - t0).count();
        state.counters["alarms_raised"] = double(expected);
        state.counters["alarms_received"] = double(g_alarms.load());
        state.counters["raised_per_s"] = expected / pushS;
        state.counters["received_per_s"] = g_alarms.load() / deliverS;
        state.counters["drain_after_last_raise_ms"] = std::chrono::duration<double, std::milli>(last - pushed).count();
    }
}
BENCHMARK(BM_AlarmsToCallback)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
