// Local planned recording:
//  - BM_PlannedRecording: 16 windows of simulated D1 streams at 25 fps, each
//    recording planned AVI files to a record disk in a temporary folder.
//    Counters over kMeasureSeconds once every window records:
//      cpu_pct: this process's CPU time (stream reception, decoding without a
//        window, AVI writing) in percent of one core, all windows together;
//      write_kbps: bytes added to the record files per second, in kbit/s,
//        all windows together;
//      stream_kbps: the bit rate of the 16 streams as devsim sends them
//        (size of the test pattern loops at 25 fps);
//  - BM_PlansSteadyState: 64 windows (CIF) whose plans cover now (arg 1) or
//    not (arg 0), once the plans' decisions are carried out: messages
//    through the request bus per second. The goal is none.
// Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_recording
#include "DeviceBenchSession.h"

#include "SimMedia.h"

#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "store/CDataCenter.h"
#include "store/CRecordSettingCache.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

namespace {


constexpr int kChannelsPerDevice = 16;
constexpr int kMeasureSeconds = 5;


std::atomic<int> g_opened{0};
std::atomic<long> g_dispatched{0};

int callback(int category, int code, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t p6, intptr_t)
{
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_OPENED && p6 == 0)
        ++g_opened;
    return 0;
}

void countDispatch(const RequestMsg&, CAppThread::Receiver, void*) { ++g_dispatched; }

std::string deviceIni(int devices, int w, int h)
{
    std::string ini;
    for (int d = 0; d < devices; ++d)
        ini += "[device.R" + std::to_string(d) + "]\naddress = 127.0.5." + std::to_string(d + 1) +
               "\nport = 34567\npassword = p\nanalog = " + std::to_string(kChannelsPerDevice) +
               "\nwidth = " + std::to_string(w) + "\nheight = " + std::to_string(h) + "\nfps = 25\n";
    return ini;
}

qint64 recordedBytes(const QString& folder)
{
    qint64 n = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        n += QFileInfo(it.next()).size();
    return n;
}

// A started library with `windows` live windows of simulated channels, a
// record disk and a plan for every window.
struct Session : DeviceBenchSession {
    QString disk;

    bool start(int windows, int w, int h, bool covered)
    {
        const int devices = (windows + kChannelsPerDevice - 1) / kChannelsPerDevice;
        if (!DeviceBenchSession::start(deviceIni(devices, w, h), devices, "127.0.5.", "R", &callback))
            return false;
        const auto t0 = Clock::now();
        disk = home.path() + "/disk";
        QDir().mkpath(disk);
        Tamber_RecordSettings s;
        s.LeaveSpace = 0;
        s.PackageTime = 30;
        s.Disks.push_back(disk.toStdString());
        CRecordSettingCache::getInstance()->setSettings(s);
        const int now = QTime::currentTime().msecsSinceStartOfDay() / 1000;
        for (int i = 0; i < windows; ++i) {
            RecordPlanInfo p;
            p.Wnd = i;
            p.Enable = 1;
            p.bDaysWeek = 1;
            // Covered: the whole day; else a minute that lies twelve hours away.
            p.Begin = covered ? 0 : (now + 43200) % 86340;
            p.End = covered ? 0 : p.Begin + 60;
            CRecordSettingCache::getInstance()->setPlan(p);
        }
        g_opened = 0;
        for (int i = 0; i < windows; ++i) {
            Tamber_Client_CreatePlayWindow(i, 0, 0);
            Tamber_Client_StartPreview(ids[size_t(i / kChannelsPerDevice)], i, i % kChannelsPerDevice, 0);
        }
        while (g_opened.load() < windows && secondsSince(t0) < 90)
            QThread::msleep(5);
        if (g_opened.load() < windows) {
            error = "windows not opened";
            return false;
        }
        if (covered) {
            for (int i = 0; i < windows; ++i)
                while (!Tamber_Client_isRecording(i) && secondsSince(t0) < 120)
                    QThread::msleep(5);
        }
        // The plans' decisions are carried out within a few checks.
        QThread::sleep(2);
        return true;
    }
    ~Session() { CAppThread::setDispatchObserver(nullptr, nullptr); }
};

double streamKbps(int w, int h, int channels)
{
    double bytes = 0, seconds = 0;
    for (int ch = 0; ch < channels; ++ch) {
        auto loop = simmedia::cachedTestPatternLoop(w, h, 25, ch);
        for (const auto& f : loop->frames)
            bytes += double(f.data.size());
        seconds = double(loop->frames.size()) / 25.0;
    }
    return seconds > 0 ? bytes * 8 / 1000 / seconds : 0;
}

void BM_PlannedRecording(benchmark::State& state)
{
    const int windows = 16;
    for (auto _ : state) {
        Session s;
        if (!s.start(windows, 704, 576, true)) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        const qint64 b0 = recordedBytes(s.disk);
        const double c0 = cpuNow();
        const auto w0 = Clock::now();
        QThread::sleep(kMeasureSeconds);
        const double cpu = cpuNow() - c0;
        const double wall = secondsSince(w0);
        const qint64 b1 = recordedBytes(s.disk);
        int recording = 0;
        for (int i = 0; i < windows; ++i)
            recording += Tamber_Client_isRecording(i);
        state.counters["cpu_pct"] = cpu / wall * 100.0;
        state.counters["write_kbps"] = double(b1 - b0) * 8 / 1000 / wall;
        state.counters["stream_kbps"] = streamKbps(704, 576, windows);
        state.counters["recording"] = recording;
    }
    state.SetLabel("16 windows D1, planned AVI");
}
BENCHMARK(BM_PlannedRecording)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlansSteadyState(benchmark::State& state)
{
    const int windows = 64;
    const bool covered = state.range(0) != 0;
    for (auto _ : state) {
        Session s;
        if (!s.start(windows, 352, 288, covered)) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        g_dispatched = 0;
        CAppThread::setDispatchObserver(&countDispatch, nullptr);
        const auto w0 = Clock::now();
        QThread::sleep(kMeasureSeconds);
        CAppThread::setDispatchObserver(nullptr, nullptr);
        state.counters["bus_msgs_per_s"] = double(g_dispatched.load()) / secondsSince(w0);
    }
    state.SetLabel(covered ? "64 windows inside their plans" : "64 windows outside their plans");
}
BENCHMARK(BM_PlansSteadyState)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
