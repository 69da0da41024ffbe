// CPU use of devsim serving N live CIF streams at 25 fps. The streams are
// opened through the network library and drained by a counting callback;
// devsim's own user + system time is read from /proc/<pid>/stat over a fixed
// window. Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_devsim
#include "DevSimProcess.h"

#include "Tarnix.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// utime + stime of a process, in seconds.
double cpuSeconds(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(f)), {});
    const auto close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream in(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && in >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

std::atomic<long long> g_bytes{0};
std::atomic<long long> g_blocks{0};

void drain(int32_t, int32_t, const uint8_t*, int32_t size, void*)
{
    g_bytes += size;
    ++g_blocks;
}

void BM_DevsimLiveStreams(benchmark::State& state)
{
    const int streams = int(state.range(0));
    const bool busy = state.range(1) != 0;
    const int devices = (streams + 3) / 4;
    std::string ini = busy ? "[simulator]\npattern = busy\n" : "";
    for (int d = 0; d < devices; ++d)
        ini += "[device.D" + std::to_string(d) + "]\naddress = 127.0.1." + std::to_string(d + 1) +
               "\npassword = p\nanalog = 4\nwidth = 352\nheight = 288\nfps = 25\n";
    DevSimProcess sim;
    std::string error;
    if (!sim.start(ini, &error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Tarnix_Init(nullptr, nullptr);
    std::vector<int32_t> handles;
    for (int d = 0; d < devices; ++d) {
        const auto a = sim.device("D" + std::to_string(d));
        Tarnix_DeviceInfo info{};
        int err = 0;
        const int32_t id = Tarnix_Login(a.ip.c_str(), a.port, "admin", "p", &info, &err, 0);
        for (int ch = 0; ch < 4 && int(handles.size()) < streams && id > 0; ++ch) {
            Tarnix_ClientInfo ci{ch, 0, 0, 0, 0};
            const int32_t h = Tarnix_RealPlay(id, &ci);
            if (h) {
                Tarnix_SetRealDataCallback(h, drain, nullptr);
                handles.push_back(h);
            }
        }
    }
    if (int(handles.size()) != streams) {
        state.SkipWithError("could not open every stream");
        Tarnix_Cleanup();
        return;
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));  // warm up
    const double window = 5.0;
    for (auto _ : state) {
        const double cpu0 = cpuSeconds(sim.pid());
        const long long blocks0 = g_blocks, bytes0 = g_bytes;
        const auto t0 = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(std::chrono::duration<double>(window));
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        const double cpu = cpuSeconds(sim.pid()) - cpu0;
        state.SetIterationTime(wall);
        state.counters["devsim_cpu_pct"] = 100.0 * cpu / wall;
        state.counters["frames_per_s"] = double(g_blocks - blocks0) / wall;
        state.counters["MB_per_s"] = double(g_bytes - bytes0) / wall / 1e6;
    }
    Tarnix_Cleanup();
}

}  // namespace

// Arguments: streams, picture (0 the plain test pattern, 1 the busy one with
// camera-like bit rates).
BENCHMARK(BM_DevsimLiveStreams)
    ->ArgNames({"streams", "busy"})
    ->Args({16, 0})
    ->Args({64, 0})
    ->Args({16, 1})
    ->Args({64, 1})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

BENCHMARK_MAIN();
