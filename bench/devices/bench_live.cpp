// Live video: 16 and 64 windows of simulated CIF and D1 streams and a 2x2
// grid of four 1920x1080 streams at 25 fps drawn into real X11 windows of a
// private Xvfb, and the time from Tamber_Client_StartPreview to the first
// picture drawn.
// Run by hand, best on a build without sanitizers:
//   build/rel/bin/bench_live [--pattern=test]
// Every case runs three times (each run measures both the library and its
// plain references); the aggregates _median, _min and _max give the median
// and the spread of every counter (--benchmark_repetitions=N for more).
// The streams carry camera-like pictures (devsim's busy pattern: residuals
// everywhere, a camera's bit rate) unless --pattern=test asks for the plain
// test pattern, which decodes in a few tens of microseconds.
//
// Counters of BM_LiveWindows (measured over kMeasureSeconds once every window
// shows pictures):
//  - cpu_per_stream_pct: the library's CPU time (this process's but for the
//    benchmark's own threads: stream reception, sessions, decoding, scaling,
//    drawing; devsim and the X server are other processes) per stream, in
//    percent of one core;
//  - plain_pct: plain libavcodec decoding of the same picture loops, one
//    thread, in percent of one core per stream at 25 fps, measured in the
//    same run;
//  - cpu_ratio: this process's CPU time per picture decoded over plain
//    decoding's per picture (the same as cpu_per_stream_pct / plain_pct at
//    exactly 25 pictures a second; per picture, a simulator that falls
//    behind on a busy machine and then catches up does not move it);
//  - plain_live_pct: the same plain decoding, but as live streams arrive:
//    one decoder per window, one picture of each window in turn, paced to
//    25 pictures a second per window, packets handed to libavcodec by
//    reference and the parameter sets a key frame repeats left out, as the
//    player does. Switching between many decoders and waiting for pictures
//    costs the decoder itself (its caches), so this is the floor of what
//    live decoding costs. The decoders first decode unmeasured (their first
//    pictures allocate), then decode during the library's measurement, in
//    the same seconds and beside the same simulator and X server, on up to
//    eight threads of the benchmark's own ("plain-ref", windows dealt out
//    in turn, each thread paced), so that one core slowed by other work
//    does not move the reference alone; the CPU per picture of all of them
//    is taken per half second and the median slice counts, so one disturbed
//    slice does not move it either; plain_live_cv_pct is the spread of the
//    slices;
//  - live_ratio: the same per picture over plain_live_pct's;
//  - recv_pct, decode_pct, draw_pct, bus_pct: cpu_per_stream_pct split by the
//    kind of thread (stream reception "sp-receive", decoding "pc-decode",
//    conversion and drawing "pc-render", the rest of the library). A player
//    that decodes a live picture on the thread that brought it counts that
//    decoding under recv_pct;
//  - wakeups_per_pic: context switches of the library's threads per picture
//    decoded, and split as wk_recv, wk_decode, wk_draw, wk_bus;
//  - fps_in, fps_decoded, fps_drawn: per stream;
//  - dropped: frames the players dropped (input ring full) in all windows;
//  - rss_per_window_kib: growth of resident memory per open window, from
//    before the first StartPreview to all windows drawing. Freed heap is
//    handed back to the system first (malloc_trim), but the per-thread
//    malloc arenas of earlier runs keep some of what they freed, which later
//    runs reuse: only the first run of a process shows what its windows
//    allocate (bench/devices/live_memory.sh runs every case in a process of
//    its own); rss_shm_per_window_kib is the part of it in shared memory
//    (the window images the X server reads).
//
// BM_FirstPicture: median and 90th percentile over 50 opens of one window of
// the time from the StartPreview call to the first picture drawn.
#include "DeviceBenchSession.h"
#include "../ProcStatus.h"
#include "../ThreadCpu.h"

#include "ParameterSets.h"
#include "SimMedia.h"
#include "Velnix.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QThread>

// After Qt: Xlib defines names that Qt uses.
#include "X11Window.h"
#include "Xvfb.h"

#include <malloc.h>
#include <pthread.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <cstring>
#include <chrono>
#include <ctime>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace {

// Counters of a play window's player port (the library plays window n on port n).
VELNIX_PortStats portStats(int port)
{
    VELNIX_PortStats s{};
    VELNIX_GetPortStats(port, &s);
    return s;
}


constexpr int kChannelsPerDevice = 16;
constexpr int kMeasureSeconds = 5;
// The plain reference's CPU per picture is taken per slice of this length
// over the measurement; the median slice counts.
constexpr double kPlainSliceSeconds = 0.5;
// Threads of the plain reference (at most one per window): spread over
// several cores like the library's receiving threads, so that one core
// slowed by other work does not move it alone.
constexpr int kPlainLanes = 8;
constexpr int kOpens = 50;

struct Res {
    int w, h;
    const char* name;
};
const Res kRes[] = {{352, 288, "CIF"}, {704, 576, "D1"}, {1920, 1080, "1080p"}};

// Camera-like pictures unless --pattern=test.
bool g_busy = true;

std::string threadKind(const std::string& name)
{
    if (name.rfind("pc-decode", 0) == 0)
        return "decode";
    if (name.rfind("pc-render", 0) == 0)
        return "draw";
    if (name.rfind("sp-receive", 0) == 0)
        return "recv";
    if (name.rfind("plain-ref", 0) == 0)
        return "plain";
    return "bus";
}


std::atomic<int> g_opened{0};

int callback(int category, int code, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t p6, intptr_t)
{
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_OPENED && p6 == 0)
        ++g_opened;
    return 0;
}

std::string deviceIni(const std::string& prefix, int devices, int channels, const Res& r)
{
    std::string ini = g_busy ? "[simulator]\npattern = busy\n" : "";
    for (int d = 0; d < devices; ++d)
        ini += "[device.V" + std::to_string(d) + "]\naddress = " + prefix + std::to_string(d + 1) +
               "\nport = 34567\npassword = p\nanalog = " + std::to_string(channels) +
               "\nwidth = " + std::to_string(r.w) + "\nheight = " + std::to_string(r.h) + "\nfps = 25\n";
    return ini;
}

// The picture loop devsim streams on a channel (encoded once per run).
std::shared_ptr<const simmedia::VideoLoop> channelLoop(const Res& r, int channel)
{
    static std::map<std::tuple<int, int, int>, std::shared_ptr<const simmedia::VideoLoop>> loops;
    auto& loop = loops[{r.w, r.h, channel}];
    if (!loop)
        loop = g_busy ? simmedia::makeBusyPatternLoop(r.w, r.h, 25, channel)
                      : simmedia::cachedTestPatternLoop(r.w, r.h, 25, channel);
    return loop;
}

// CPU seconds per picture of plain single-thread libavcodec decoding of the
// channels' picture loops (the same loops devsim streams).
double plainDecodeCpuPerPicture(const Res& r, int channels)
{
    double cpu = 0;
    int pictures = 0;
    for (int ch = 0; ch < channels; ++ch) {
        auto loop = channelLoop(r, ch);
        if (!loop)
            continue;
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        ctx->thread_count = 1;
        ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
        avcodec_open2(ctx, codec, nullptr);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* fr = av_frame_alloc();
        const double c0 = cpuNow();
        for (const auto& f : loop->frames) {
            pkt->data = const_cast<uint8_t*>(f.data.data());
            pkt->size = int(f.data.size());
            avcodec_send_packet(ctx, pkt);
            while (avcodec_receive_frame(ctx, fr) == 0)
                ++pictures;
        }
        cpu += cpuNow() - c0;
        av_frame_free(&fr);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
    }
    return cpu / std::max(1, pictures);
}

// CPU seconds of the calling thread so far.
double threadCpuNow()
{
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

// Plain decoding of `windows` streams as they arrive live: a decoder per
// window, one picture of each in turn, paced to 25 fps per window. It runs
// on the benchmark's main thread while the library plays the same streams,
// so both are measured in the same seconds on the same machine (the same
// simulator, X server and other load); what disturbs one second disturbs
// both.
class PlainLive {
public:
    PlainLive(const Res& r, int windows, int channels)
    {
        for (int ch = 0; ch < channels; ++ch)
            loops_.push_back(channelLoop(r, ch));
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        for (int i = 0; i < windows; ++i) {
            AVCodecContext* c = avcodec_alloc_context3(codec);
            c->thread_count = 1;
            c->flags |= AV_CODEC_FLAG_LOW_DELAY;
            avcodec_open2(c, codec, nullptr);
            ctx_.push_back(c);
        }
        parameterSets_.resize(size_t(windows));
        // The packets are handed over by reference, as a player that owns
        // its input buffers can: libavcodec then neither copies nor
        // allocates per packet, and this stays the floor of decoding.
        for (const auto& loop : loops_) {
            std::vector<AVBufferRef*> refs;
            for (const auto& f : loop ? loop->frames : decltype(loop->frames){}) {
                AVBufferRef* b = av_buffer_alloc(f.data.size() + AV_INPUT_BUFFER_PADDING_SIZE);
                std::memcpy(b->data, f.data.data(), f.data.size());
                std::memset(b->data + f.data.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
                refs.push_back(b);
            }
            packets_.push_back(std::move(refs));
        }
        const int lanes = std::min(windows, kPlainLanes);
        for (int l = 0; l < lanes; ++l) {
            Lane lane;
            for (int i = l; i < windows; i += lanes)
                lane.windows.push_back(size_t(i));
            lane.pkt = av_packet_alloc();
            lane.fr = av_frame_alloc();
            lanes_.push_back(std::move(lane));
        }
    }
    ~PlainLive()
    {
        for (Lane& lane : lanes_) {
            av_frame_free(&lane.fr);
            av_packet_free(&lane.pkt);
        }
        for (AVCodecContext* c : ctx_)
            avcodec_free_context(&c);
        for (auto& refs : packets_)
            for (AVBufferRef* b : refs)
                av_buffer_unref(&b);
    }
    // Decodes for `seconds` unmeasured (the decoders' first pictures
    // allocate).
    void warmUp(double seconds) { run(seconds, seconds, false); }
    // Decodes for `seconds` and keeps the CPU seconds per picture of every
    // slice of `sliceSeconds`.
    void measure(double seconds, double sliceSeconds) { run(seconds, sliceSeconds, true); }
    // CPU seconds of the decoding threads in the last run.
    double lastRunCpu() const { return lastRunCpu_; }
    // The median of the measured slices.
    double cpuPerPicture() const
    {
        std::vector<double> v = samples_;
        std::sort(v.begin(), v.end());
        return v.empty() ? 0 : v[v.size() / 2];
    }
    // Their spread: standard deviation over mean.
    double cv() const
    {
        if (samples_.size() < 2)
            return 0;
        double mean = 0, var = 0;
        for (double x : samples_)
            mean += x / double(samples_.size());
        for (double x : samples_)
            var += (x - mean) * (x - mean) / double(samples_.size() - 1);
        return mean > 0 ? std::sqrt(var) / mean : 0;
    }

private:
    // A thread of the reference and the windows it decodes in turn.
    struct Lane {
        std::vector<size_t> windows;
        AVPacket* pkt = nullptr;
        AVFrame* fr = nullptr;
        size_t next = 0;  // window and frame of the next picture
        Clock::time_point due{};
        std::vector<std::pair<double, int>> slices;  // CPU seconds and pictures of each slice
        double cpu = 0;  // of the run
    };

    void run(double seconds, double sliceSeconds, bool keep)
    {
        const auto t0 = Clock::now();
        std::vector<std::thread> threads;
        for (Lane& lane : lanes_)
            threads.emplace_back([&, t0] { runLane(lane, t0, seconds, sliceSeconds); });
        for (std::thread& t : threads)
            t.join();
        lastRunCpu_ = 0;
        size_t slices = std::numeric_limits<size_t>::max();
        for (const Lane& lane : lanes_) {
            lastRunCpu_ += lane.cpu;
            slices = std::min(slices, lane.slices.size());
        }
        for (size_t n = 0; keep && n < slices; ++n) {
            double cpu = 0;
            int pictures = 0;
            for (const Lane& lane : lanes_) {
                cpu += lane.slices[n].first;
                pictures += lane.slices[n].second;
            }
            if (pictures > 0)
                samples_.push_back(cpu / pictures);
        }
    }
    void runLane(Lane& lane, Clock::time_point t0, double seconds, double sliceSeconds)
    {
        pthread_setname_np(pthread_self(), "plain-ref");
        const auto step = std::chrono::microseconds(40000 / int(lane.windows.size()));
        if (lane.due < t0 - std::chrono::milliseconds(100))
            lane.due = t0;  // not a burst after a pause
        lane.slices.clear();
        const double start = threadCpuNow();
        double c0 = start;
        int pictures = 0;
        auto sliceEnd = t0 + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(sliceSeconds));
        while (secondsSince(t0) < seconds) {
            lane.due += step;
            std::this_thread::sleep_until(lane.due);
            pictures += decodeNext(lane);
            if (Clock::now() >= sliceEnd) {
                const double c1 = threadCpuNow();
                lane.slices.emplace_back(c1 - c0, pictures);
                c0 = c1;
                pictures = 0;
                sliceEnd += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(sliceSeconds));
            }
        }
        lane.cpu = threadCpuNow() - start;
    }
    // Decodes the next picture of the lane's next window; the pictures it gave.
    int decodeNext(Lane& lane)
    {
        const size_t n = lane.windows.size();
        const size_t i = lane.windows[lane.next % n];
        const size_t k = lane.next / n;
        ++lane.next;
        const auto& refs = packets_[i % packets_.size()];
        if (refs.empty())
            return 0;
        AVBufferRef* b = refs[k % refs.size()];
        if (k + 1 >= refs.size() && lane.next % n == 0)
            lane.next = 0;  // every window starts its loop again at its key frame
        const auto& frame = loops_[i % loops_.size()]->frames[k % refs.size()];
        // as the player does: the parameter sets a key frame repeats are
        // not given to the decoder again
        playercore::RepeatedParameterSets& sets = parameterSets_[i];
        const size_t skip = frame.key ? sets.skippable(b->data, frame.data.size()) : 0;
        lane.pkt->buf = b;
        lane.pkt->data = b->data + skip;
        lane.pkt->size = int(frame.data.size() - skip);
        int pictures = 0;
        avcodec_send_packet(ctx_[i], lane.pkt);
        lane.pkt->buf = nullptr;  // the loop keeps its reference
        if (skip == 0)
            sets.given(b->data, frame.data.size(), frame.key);
        while (avcodec_receive_frame(ctx_[i], lane.fr) == 0)
            ++pictures;
        return pictures;
    }

    std::vector<std::shared_ptr<const simmedia::VideoLoop>> loops_;
    std::vector<std::vector<AVBufferRef*>> packets_;  // the loops' frames, as libavcodec takes them
    std::vector<AVCodecContext*> ctx_;
    std::vector<playercore::RepeatedParameterSets> parameterSets_;  // of each decoder
    std::vector<Lane> lanes_;
    double lastRunCpu_ = 0;
    std::vector<double> samples_;
};

// A started library with a logged-in user and `devices` simulated devices online.
struct Session : DeviceBenchSession {
    bool start(int devices, int channels, const Res& r)
    {
        const std::string prefix = freeAddressPrefix(3, devices);
        return DeviceBenchSession::start(deviceIni(prefix, devices, channels, r), devices, prefix, "V", &callback);
    }
};

// The private X server of the run and a connection to it; made at the first
// use, ended when the program ends (g_x11 is destroyed after main).
struct X {
    ostrel::test::Xvfb server{"2600x1800x24"};
    Display* dpy = nullptr;
    X()
    {
        if (server.display().empty())
            return;
        setenv("DISPLAY", server.display().c_str(), 1);
        dpy = XOpenDisplay(server.display().c_str());
    }
    ~X()
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    X(const X&) = delete;
    X& operator=(const X&) = delete;
    unsigned long window(int x, int y, int w, int h) { return ostrel::test::makeX11Window(dpy, x, y, w, h); }
};

std::unique_ptr<X> g_x11;

X& x11()
{
    if (!g_x11)
        g_x11 = std::make_unique<X>();
    return *g_x11;
}

void BM_LiveWindows(benchmark::State& state)
{
    const int windows = int(state.range(0));
    const Res r = kRes[state.range(1)];
    if (!x11().dpy) {
        state.SkipWithError("no Xvfb");
        return;
    }
    const int devices = (windows + kChannelsPerDevice - 1) / kChannelsPerDevice;
    const int channels = std::min(windows, kChannelsPerDevice);
    const double plainCpu = plainDecodeCpuPerPicture(r, channels);
    for (auto _ : state) {
        PlainLive plainLive(r, windows, channels);
        plainLive.warmUp(1.0);  // its allocations come before the memory is measured
        Session s;
        if (!s.start(devices, channels, r)) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        // The cells of a 2x2, 4x4 or 8x8 grid, as the live-view page shows them.
        const int side = windows <= 4 ? 2 : windows <= 16 ? 4 : 8;
        const int cellW = 2560 / side, cellH = 1760 / side;
        std::vector<unsigned long> wins;
        for (int i = 0; i < windows; ++i) {
            wins.push_back(x11().window((i % side) * cellW, (i / side) * cellH, cellW - 2, cellH - 2));
            Tamber_Client_CreatePlayWindow(i, static_cast<intptr_t>(wins.back()), 0);
        }
        malloc_trim(0);
        const long rssBefore = procStatusValue("VmRSS:");
        const long shmBefore = procStatusValue("RssShmem:");
        g_opened = 0;
        for (int i = 0; i < windows; ++i)
            Tamber_Client_StartPreview(s.ids[size_t(i / channels)], i, i % channels, 0);
        const auto t0 = Clock::now();
        while (g_opened.load() < windows && secondsSince(t0) < 60)
            QThread::msleep(5);
        for (int i = 0; i < windows; ++i)
            while (portStats(i).framesDrawn == 0 && secondsSince(t0) < 60)
                QThread::msleep(5);
        plainLive.warmUp(1.0);  // the library settles meanwhile
        const long rssOpen = procStatusValue("VmRSS:");
        const long shmOpen = procStatusValue("RssShmem:");

        std::vector<VELNIX_PortStats> before;
        for (int i = 0; i < windows; ++i)
            before.push_back(portStats(i));
        const auto use0 = threadUseByKind(&threadKind);
        const double c0 = cpuNow();
        const double main0 = threadCpuNow();
        const auto w0 = Clock::now();
        plainLive.measure(kMeasureSeconds, kPlainSliceSeconds);
        // the library's threads: the process but for this one and the
        // reference's
        const double cpu = (cpuNow() - c0) - (threadCpuNow() - main0) - plainLive.lastRunCpu();
        const double wall = secondsSince(w0);
        const auto use = threadUseSince(use0, threadUseByKind(&threadKind));
        uint64_t in = 0, decoded = 0, drawn = 0, dropped = 0;
        for (int i = 0; i < windows; ++i) {
            const VELNIX_PortStats a = portStats(i);
            in += a.framesIn - before[size_t(i)].framesIn;
            decoded += a.framesDecoded - before[size_t(i)].framesDecoded;
            drawn += a.framesDrawn - before[size_t(i)].framesDrawn;
            dropped += a.framesDropped;
        }
        const double plainLiveCpu = plainLive.cpuPerPicture();
        const double perStreamPct = cpu / wall / windows * 100.0;
        const double plainPct = plainCpu * 25.0 * 100.0;
        state.counters["cpu_per_stream_pct"] = perStreamPct;
        state.counters["plain_pct"] = plainPct;
        const double cpuPerPicture = cpu / std::max<double>(1, double(decoded));
        state.counters["cpu_ratio"] = cpuPerPicture / plainCpu;
        state.counters["plain_live_pct"] = plainLiveCpu * 25.0 * 100.0;
        state.counters["live_ratio"] = cpuPerPicture / plainLiveCpu;
        state.counters["plain_live_cv_pct"] = plainLive.cv() * 100.0;
        const char* kinds[] = {"recv", "decode", "draw", "bus"};
        double switches = 0;
        for (const auto& [kind, u] : use)
            if (kind != "main" && kind != "plain")  // the benchmark's own threads
                switches += u.switches;
        for (const char* kind : kinds) {
            const auto it = use.find(kind);
            const ThreadUse u = it == use.end() ? ThreadUse{} : it->second;
            state.counters[std::string(kind) + "_pct"] = u.cpu / wall / windows * 100.0;
            state.counters[std::string("wk_") + kind] = u.switches / std::max<double>(1, double(decoded));
        }
        state.counters["wakeups_per_pic"] = switches / std::max<double>(1, double(decoded));
        state.counters["fps_in"] = double(in) / wall / windows;
        state.counters["fps_decoded"] = double(decoded) / wall / windows;
        state.counters["fps_drawn"] = double(drawn) / wall / windows;
        state.counters["dropped"] = double(dropped);
        state.counters["rss_per_window_kib"] = double(rssOpen - rssBefore) / windows;
        state.counters["rss_shm_per_window_kib"] = double(shmOpen - shmBefore) / windows;
        state.counters["opened"] = g_opened.load();
        for (int i = 0; i < windows; ++i)
            Tamber_Client_StopPreviewByWnd(i);
        QThread::msleep(500);
        for (unsigned long w : wins)
            XDestroyWindow(x11().dpy, w);
    }
    state.SetLabel(std::to_string(windows) + " windows " + r.name);
}
// The spread of the repeated runs next to their median.
template <bool Max>
double extreme(const std::vector<double>& v)
{
    return v.empty() ? 0 : Max ? *std::max_element(v.begin(), v.end()) : *std::min_element(v.begin(), v.end());
}

BENCHMARK(BM_LiveWindows)
    ->Args({16, 0})
    ->Args({64, 0})
    ->Args({16, 1})
    ->Args({64, 1})
    ->Args({4, 2})
    ->Iterations(1)
    ->Repetitions(3)
    ->ComputeStatistics("min", extreme<false>)
    ->ComputeStatistics("max", extreme<true>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FirstPicture(benchmark::State& state)
{
    const Res r = kRes[0];
    if (!x11().dpy) {
        state.SkipWithError("no Xvfb");
        return;
    }
    for (auto _ : state) {
        Session s;
        if (!s.start(1, kChannelsPerDevice, r)) {
            state.SkipWithError(s.error.c_str());
            return;
        }
        const unsigned long win = x11().window(0, 0, r.w, r.h);
        Tamber_Client_CreatePlayWindow(5, static_cast<intptr_t>(win), 0);
        std::vector<double> ms;
        for (int i = 0; i < kOpens; ++i) {
            // The player's counters start again when the window's channel
            // opens; the open event tells that it did.
            const int openedBefore = g_opened.load();
            const auto t0 = Clock::now();
            Tamber_Client_StartPreview(s.ids[0], 5, i % kChannelsPerDevice, 0);
            while ((g_opened.load() == openedBefore || portStats(5).framesDrawn == 0) && secondsSince(t0) < 10)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            ms.push_back(secondsSince(t0) * 1000.0);
            Tamber_Client_StopPreviewByWnd(5);
            // The stop is carried out on the worker before the next open.
            QThread::msleep(100);
        }
        std::sort(ms.begin(), ms.end());
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
        state.counters["min_ms"] = ms.front();
        XDestroyWindow(x11().dpy, win);
    }
}
BENCHMARK(BM_FirstPicture)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--pattern=test") == 0)
            g_busy = false;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
