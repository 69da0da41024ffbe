// Playback and downloads against devsim.
// BM_DownloadThroughput: one record-file download from a simulated device
// that sends as fast as it can; bytes per second from the start to the end
// event, and the CPU time of this process (library and SDK stand-in) per MB.
// BM_PlaybackVsLive: 16 channels of one device, first played back from their
// recordings in 16 playback windows, then shown live in 16 live windows; the
// CPU time of this process per stream over the same span, and their ratio.
// Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_playback
#include "DevSimProcess.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

// Count of streams on each side of BM_PlaybackVsLive: 16 playback windows and 16 live windows, one
// per channel, and the divisor that turns total CPU time into CPU per stream.
constexpr int kStreams = 16;
constexpr int kWarmUpMs = 2000;
constexpr int kMeasureMs = 5000;
// Default limit for waitUntil; at one check every 5 ms this is up to 24000 checks, about two
// minutes.
constexpr int kWaitLimitMs = 120000;

// Guards g_records and g_downloaded, which the callback fills and the benchmark code clears and
// reads.
QMutex g_mutex;
std::vector<Tamber_RecordInfo> g_records;
std::string g_downloaded;

// Keeps two kinds of events: a found recording (p3 not negative, p4 set) and a download-progress
// event whose p6 is 1000 and whose p5 is set, which is taken as the end of the download, with p5
// as the path of the file.
int callback(int category, int code, intptr_t, intptr_t, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t p6,
             intptr_t)
{
    QMutexLocker l(&g_mutex);
    if (category == TAMBER_CAT_DEVICE && code == TAMBER_DEV_RECORD_FOUND && p3 >= 0 && p4)
        g_records.push_back(*reinterpret_cast<const Tamber_RecordInfo*>(p4));
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_DOWNLOAD_FILE_PROGRESS && p6 == 1000 && p5)
        g_downloaded = reinterpret_cast<const char*>(p5);
    return 0;
}

// CPU time of the whole process, user plus system, in seconds; for example 1 s 500000 us user and
// 0 s 250000 us system give 1.75.
double cpuSeconds()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Polls f every 5 ms, ms / 5 times in all; 10000 ms gives 2000 checks. It returns false if f never
// held, and with ms under 5 it never calls f.
template <class F> bool waitUntil(F f, int ms = kWaitLimitMs)
{
    for (int i = 0; i < ms / 5; ++i) {
        if (f())
            return true;
        QThread::msleep(5);
    }
    return false;
}

// Starts devsim and the library with one logged-in device; its id or 0.
int startWith(DevSimProcess& sim, QTemporaryDir& home, const std::string& ini, benchmark::State& state)
{
    // OSTREL_HOME points at the temporary folder while devsim and the library run; each benchmark
    // unsets it at its end.
    qputenv("OSTREL_HOME", home.path().toLocal8Bit());
    std::string error;
    if (!sim.start(ini, &error)) {
        state.SkipWithError(error.c_str());
        return 0;
    }
    Tamber_Client_Init(0, &callback, 0, 0);
    Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
    CDataCenter::getInstance()->waitLoaderIdle(10000);
    const auto a = sim.device("B");
    const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "b", 0, "B", 0);
    // An id of zero or less, or a device still not online after kWaitLimitMs, makes the benchmark
    // skip and the caller get 0.
    if (id <= 0 || !waitUntil([&] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; })) {
        state.SkipWithError("the device did not come online");
        return 0;
    }
    return id;
}

// The recordings of a channel in the last hour (at least `count`).
std::vector<Tamber_RecordInfo> recordsOf(int device, int channel, size_t count)
{
    {
        QMutexLocker l(&g_mutex);
        g_records.clear();
    }
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    // Asks for recordings from the last 3600 seconds up to now; matches come back through the
    // callback into g_records.
    Tamber_Client_QueryDeviceRecord(device, uint8_t(channel), now - 3600, now, 0, channel);
    // The wait's result is ignored: after 10 s the caller gets whatever arrived, possibly fewer
    // than count or none.
    waitUntil([&] {
        QMutexLocker l(&g_mutex);
        return g_records.size() >= count;
    }, 10000);
    QMutexLocker l(&g_mutex);
    return g_records;
}

void BM_DownloadThroughput(benchmark::State& state)
{
    QTemporaryDir home;
    DevSimProcess sim;
    const int dev = startWith(sim, home,
                              "[device.B]\naddress = 127.0.0.91\npassword = b\nanalog = 1\nrecord_minutes = 30\n"
                              "download_rate = 1073741824\ndownload_seconds = 600\n",
                              state);
    if (!dev)
        return;
    Tamber_Client_SetDownloadPath(home.filePath("downloads").toLocal8Bit().constData());
    const auto records = recordsOf(dev, 0, 1);
    if (records.empty()) {
        state.SkipWithError("no recording");
        return;
    }
    // Clearing the path first keeps a path left from the previous iteration from ending the wait
    // at once.
    for (auto _ : state) {
        {
            QMutexLocker l(&g_mutex);
            g_downloaded.clear();
        }
        const double cpu0 = cpuSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        Tamber_Client_StartDownloadRecordFile(&records.front(), nullptr, 0);
        const bool done = waitUntil([&] {
            QMutexLocker l(&g_mutex);
            return !g_downloaded.empty();
        });
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // CPU time covers every thread of this process over the download, not only the calling
        // thread.
        const double cpu = cpuSeconds() - cpu0;
        if (!done) {
            state.SkipWithError("the download never ended");
            break;
        }
        std::string path;
        {
            QMutexLocker l(&g_mutex);
            path = g_downloaded;
        }
        const double bytes = double(QFileInfo(QString::fromStdString(path)).size());
        state.counters["bytes"] = bytes;
        state.counters["bytes_per_s"] = bytes / seconds;
        // Per MB of the file on disk: 0.5 s of CPU for 104857600 bytes (100 MB) gives 5 ms per MB.
        state.counters["cpu_ms_per_mb"] = cpu * 1000.0 / (bytes / 1048576.0);
    }
    Tamber_Client_UnInit();
    qunsetenv("OSTREL_HOME");
}
BENCHMARK(BM_DownloadThroughput)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first kWarmUpMs are not measured. Example: 8 s of CPU over 5000 ms gives 8000 / 16 / 5 = 100
// ms of CPU per second and stream.
double cpuPerStreamOver(int ms)
{
    QThread::msleep(kWarmUpMs);
    const double cpu0 = cpuSeconds();
    QThread::msleep(static_cast<unsigned long>(ms));
    return (cpuSeconds() - cpu0) * 1000.0 / kStreams / (ms / 1000.0); // CPU ms per second and stream
}

void BM_PlaybackVsLive(benchmark::State& state)
{
    QTemporaryDir home;
    DevSimProcess sim;
    const int dev = startWith(sim, home,
                              "[device.B]\naddress = 127.0.0.92\npassword = b\nanalog = 16\nrecord_minutes = 30\n",
                              state);
    if (!dev)
        return;
    std::vector<Tamber_RecordInfo> files;
    for (int ch = 0; ch < kStreams; ++ch) {
        const auto r = recordsOf(dev, ch, 1);
        if (r.empty()) {
            state.SkipWithError("a channel without recordings");
            return;
        }
        files.push_back(r.front());
    }
    for (int i = 0; i < kStreams; ++i) {
        // Playback windows use ids 256 to 271 and live windows 0 to 15, so the two sets never
        // share an id.
        Tamber_Client_CreatePlayWindow(256 + i, 0, 1);
        Tamber_Client_CreatePlayWindow(i, 0, 0);
    }
    for (auto _ : state) {
        for (int i = 0; i < kStreams; ++i)
            Tamber_Client_PlaybackByFile(256 + i, &files[static_cast<size_t>(i)], 1, 0, nullptr, 0);
        const double playback = cpuPerStreamOver(kMeasureMs);
        for (int i = 0; i < kStreams; ++i)
            Tamber_Client_StopPlayback(256 + i);
        // A half-second gap between stopping playback and starting the live previews.
        QThread::msleep(500);
        for (int i = 0; i < kStreams; ++i)
            Tamber_Client_StartPreview(dev, i, i, 0);
        const double live = cpuPerStreamOver(kMeasureMs);
        for (int i = 0; i < kStreams; ++i)
            Tamber_Client_StopPreviewByWnd(i);
        state.counters["playback_cpu_ms_per_s_stream"] = playback;
        state.counters["live_cpu_ms_per_s_stream"] = live;
        // The ratio is reported as 0 when live used no measurable CPU, which avoids dividing by
        // zero.
        state.counters["playback_to_live"] = live > 0 ? playback / live : 0;
    }
    Tamber_Client_UnInit();
    qunsetenv("OSTREL_HOME");
}
BENCHMARK(BM_PlaybackVsLive)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    // The Qt application object exists before any benchmark runs; main returns 0 whatever the
    // benchmarks report.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
