// Player core: what decoding and drawing cost per picture next to plain
// libavcodec decoding of the same stream, and how long a picture takes from
// input to drawn.
//
//   build/rel/bin/bench_player
//
// The stream is the busy test pattern (moving waves and noise at a
// camera-like bit rate). Drawing goes into a window of the picture's size on
// a private Xvfb started by the benchmark (XShm, BGRA).
//
// Counters:
//  - wall_ratio / cpu_ratio: time per picture of input -> decoded -> drawn on
//    the player port, one picture at a time (so every picture pays the thread
//    hand-offs and the X round trip), divided by plain decoding time per
//    picture measured in the same run (cpu: this process's CPU time, the X
//    server's not counted);
//  - BM_PacedPorts cpu_ratio: the same under a live-like load (4 or 16
//    ports, frames at 25 fps spread over the period), next to plain decoding
//    of as many streams at 25 fps; input_us / decode_us / render_us split the
//    CPU per picture by thread (the feeding thread, the ports' decode
//    threads, the renderer), csw_per_pic and *_csw count the voluntary
//    context switches per picture (all threads / by thread), preempt_per_pic
//    the involuntary ones;
//  - p50_us / p99_us: input of one frame to its picture drawn, frames fed at
//    25 fps with the default 30 draws/s limit.

#include "PlayerCore.h"
#include "SimMedia.h"
#include "X11Window.h"
#include "Xvfb.h"

#include <X11/Xlib.h>
#include <dirent.h>
#include <sys/resource.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Res {
    int w, h;
};
const Res kRes[] = {{352, 288}, {704, 576}, {1280, 720}};

// CPU time of the whole process (all threads).
double cpuNow()
{
    return double(std::clock()) / CLOCKS_PER_SEC;
}

double wallNow()
{
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// CPU seconds of this process's threads by name (the player names its decode
// threads "pc-decode" and its renderer "pc-render"; the benchmark's own thread
// is "input"), from the scheduler's per-thread run time in nanoseconds; with
// `switches`, their voluntary context switches instead.
std::map<std::string, double> threadCpu(bool switches = false)
{
    std::map<std::string, double> out;
    DIR* d = opendir("/proc/self/task");
    if (!d)
        return out;
    const std::string self = std::to_string(getpid());
    while (dirent* e = readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        const std::string dir = std::string("/proc/self/task/") + e->d_name;
        char name[64] = "";
        unsigned long long ns = 0;
        if (FILE* f = std::fopen((dir + "/comm").c_str(), "r")) {
            if (!std::fgets(name, sizeof name, f))
                name[0] = 0;
            std::fclose(f);
        }
        name[std::strcspn(name, "\n")] = 0;
        double value = 0;
        if (!switches) {
            if (FILE* f = std::fopen((dir + "/schedstat").c_str(), "r")) {
                if (std::fscanf(f, "%llu", &ns) != 1)
                    ns = 0;
                std::fclose(f);
            }
            value = double(ns) * 1e-9;
        } else if (FILE* f = std::fopen((dir + "/status").c_str(), "r")) {
            char line[256];
            while (std::fgets(line, sizeof line, f))
                if (std::sscanf(line, "voluntary_ctxt_switches: %llu", &ns) == 1)
                    value = double(ns);
            std::fclose(f);
        }
        out[self == e->d_name ? std::string("input") : std::string(name)] += value;
    }
    closedir(d);
    return out;
}

// Context switches of the whole process so far: voluntary (a thread waits)
// or, with `involuntary`, those where a thread was preempted.
double contextSwitches(bool involuntary = false)
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(involuntary ? u.ru_nivcsw : u.ru_nvcsw);
}

// One framed frame per entry.
std::vector<std::vector<uint8_t>> framedFrames(int w, int h)
{
    auto loop = simmedia::makeBusyPatternLoop(w, h, 25, 2, 2);
    std::vector<std::vector<uint8_t>> out;
    for (size_t i = 0; i < loop->frames.size(); ++i) {
        std::vector<uint8_t> f;
        const auto& e = loop->frames[i];
        if (e.key) {
            simmedia::KeyFrameInfo k;
            k.width = uint16_t(w);
            k.height = uint16_t(h);
            k.dateWord = simmedia::dateWordFromTime(std::time(nullptr));
            simmedia::appendKeyFrame(f, k, e.data.data(), e.data.size());
        } else {
            simmedia::appendPFrame(f, e.data.data(), e.data.size());
        }
        out.push_back(std::move(f));
    }
    return out;
}

// Plain libavcodec decoding of the same frames, same decoder settings as the
// player; returns {wall, cpu} seconds per picture (best of three passes).
std::pair<double, double> plainDecode(const std::vector<std::vector<uint8_t>>& frames)
{
    double bestWall = 1e9, bestCpu = 1e9;
    for (int pass = 0; pass < 3; ++pass) {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        AVCodecContext* ctx = avcodec_alloc_context3(codec);
        ctx->thread_count = 1;
        ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
        avcodec_open2(ctx, codec, nullptr);
        AVPacket* pkt = av_packet_alloc();
        AVFrame* fr = av_frame_alloc();
        const double w0 = wallNow(), c0 = cpuNow();
        int pictures = 0;
        for (const auto& f : frames) {
            simmedia::Frame pf;
            size_t used;
            simmedia::parseFrame(f.data(), f.size(), pf, used);
            pkt->data = const_cast<uint8_t*>(pf.payload);
            pkt->size = int(pf.payloadLen);
            avcodec_send_packet(ctx, pkt);
            while (avcodec_receive_frame(ctx, fr) == 0)
                ++pictures;
        }
        const double w1 = wallNow(), c1 = cpuNow();
        bestWall = std::min(bestWall, (w1 - w0) / std::max(1, pictures));
        bestCpu = std::min(bestCpu, (c1 - c0) / std::max(1, pictures));
        av_frame_free(&fr);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
    }
    return {bestWall, bestCpu};
}

// Plain decoding under the same rhythm as the paced player test: `streams`
// decoders, each given one frame every 40 ms (cold caches, like a live
// player). Returns CPU seconds per picture.
double plainPaced(const std::vector<std::vector<uint8_t>>& frames, int streams, double* switchesPerPicture = nullptr)
{
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    std::vector<AVCodecContext*> ctx;
    for (int i = 0; i < streams; ++i) {
        ctx.push_back(avcodec_alloc_context3(codec));
        ctx.back()->thread_count = 1;
        ctx.back()->flags |= AV_CODEC_FLAG_LOW_DELAY;
        avcodec_open2(ctx.back(), codec, nullptr);
    }
    AVPacket* pkt = av_packet_alloc();
    AVFrame* fr = av_frame_alloc();
    int pictures = 0;
    const double c0 = cpuNow();
    const double s0 = contextSwitches();
    auto due = Clock::now();
    for (const auto& f : frames) {
        simmedia::Frame pf;
        size_t used;
        simmedia::parseFrame(f.data(), f.size(), pf, used);
        for (AVCodecContext* c : ctx) {
            pkt->data = const_cast<uint8_t*>(pf.payload);
            pkt->size = int(pf.payloadLen);
            avcodec_send_packet(c, pkt);
            while (avcodec_receive_frame(c, fr) == 0)
                ++pictures;
        }
        due += std::chrono::milliseconds(40);
        std::this_thread::sleep_until(due);
    }
    const double cpu = cpuNow() - c0;
    if (switchesPerPicture)
        *switchesPerPicture = (contextSwitches() - s0) / std::max(1, pictures);
    av_frame_free(&fr);
    av_packet_free(&pkt);
    for (AVCodecContext*& c : ctx)
        avcodec_free_context(&c);
    return cpu / std::max(1, pictures);
}

struct X {
    ostrel::test::Xvfb server;
    Display* dpy = nullptr;
    ~X()
    {
        if (dpy)
            XCloseDisplay(dpy);
    }
    X()
    {
        if (server.display().empty())
            return;
        setenv("DISPLAY", server.display().c_str(), 1);
        dpy = XOpenDisplay(server.display().c_str());
    }
    unsigned long window(int w, int h) { return ostrel::test::makeX11Window(dpy, 0, 0, w, h); }
};

X& x11()
{
    static X x;  // stops the X server at exit
    return x;
}

// Decode (+ draw when `draw`) cost per picture on a player port.
void BM_PlayerPerPicture(benchmark::State& state)
{
    const Res r = kRes[state.range(0)];
    const bool draw = state.range(1) != 0;
    if (draw && !x11().dpy) {
        state.SkipWithError("no Xvfb");
        return;
    }
    auto frames = framedFrames(r.w, r.h);
    const auto plain = plainDecode(frames);
    const int port = 100 + int(state.range(0)) * 2 + int(draw);
    playercore::setMaxDrawRate(0);  // measure the cost, not the rate limit
    playercore::openStream(port, 8 << 20);
    unsigned long win = draw ? x11().window(r.w, r.h) : 0;
    playercore::play(port, win);
    uint64_t done = 0;
    double wall = 0, cpu = 0;
    uint64_t pictures = 0;
    for (auto _ : state) {
        const double w0 = wallNow(), c0 = cpuNow();
        for (const auto& f : frames) {
            playercore::inputData(port, f.data(), f.size());
            ++done;
            if (draw)
                playercore::waitDrawn(port, done, 5000);
            else
                playercore::waitDecoded(port, done, 5000);
        }
        wall += wallNow() - w0;
        cpu += cpuNow() - c0;
        pictures += frames.size();
    }
    playercore::closeStream(port);
    playercore::setMaxDrawRate(30);
    if (win)
        XDestroyWindow(x11().dpy, win);
    state.counters["plain_us"] = plain.first * 1e6;
    state.counters["wall_us"] = wall / double(pictures) * 1e6;
    state.counters["cpu_us"] = cpu / double(pictures) * 1e6;
    state.counters["wall_ratio"] = (wall / double(pictures)) / plain.first;
    state.counters["cpu_ratio"] = (cpu / double(pictures)) / plain.second;
    state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h) + (draw ? " decode+draw" : " decode only"));
}
BENCHMARK(BM_PlayerPerPicture)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Iterations(4)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Live-like load: 4 or 16 ports, each fed its stream at 25 fps (the ports'
// frames spread over the 40 ms, as independent cameras send them) and drawing into its
// own window with the default 30 draws/s limit, for 2 s. CPU time of this
// process per picture decoded, next to plain decoding's CPU per picture
// under the same rhythm (4 decoders, one frame each every 40 ms).
void BM_PacedPorts(benchmark::State& state)
{
    const Res r = kRes[state.range(0)];
    if (!x11().dpy) {
        state.SkipWithError("no Xvfb");
        return;
    }
    auto frames = framedFrames(r.w, r.h);
    const int kPorts = int(state.range(1));
    double plainSwitches = 0;
    const double plain = plainPaced(frames, kPorts, &plainSwitches);
    std::vector<unsigned long> wins;
    for (int i = 0; i < kPorts; ++i) {
        wins.push_back(x11().window(r.w, r.h));
        playercore::openStream(140 + i, 8 << 20);
        playercore::play(140 + i, wins.back());
    }
    double cpu = 0, switches = 0, preempted = 0;
    std::map<std::string, double> byThread, waitsByThread;
    uint64_t decoded = 0, drawn = 0;
    for (auto _ : state) {
        uint64_t d0 = 0, n0 = 0;
        for (int i = 0; i < kPorts; ++i) {
            d0 += playercore::stats(140 + i).framesDecoded;
            n0 += playercore::stats(140 + i).framesDrawn;
        }
        const double c0 = cpuNow();
        const double s0 = contextSwitches();
        const double i0 = contextSwitches(true);
        const auto t0 = threadCpu();
        const auto w0 = threadCpu(true);
        auto due = Clock::now();
        for (const auto& f : frames) {
            for (int i = 0; i < kPorts; ++i) {
                std::this_thread::sleep_until(due + std::chrono::microseconds(40000 * i / kPorts));
                playercore::inputData(140 + i, f.data(), f.size());
            }
            due += std::chrono::milliseconds(40);
            std::this_thread::sleep_until(due);
        }
        for (int i = 0; i < kPorts; ++i)
            playercore::waitDecoded(140 + i, d0 / kPorts + frames.size(), 5000);
        cpu += cpuNow() - c0;
        switches += contextSwitches() - s0;
        preempted += contextSwitches(true) - i0;
        for (const auto& t : threadCpu()) {
            auto before = t0.find(t.first);
            byThread[t.first] += t.second - (before == t0.end() ? 0.0 : before->second);
        }
        for (const auto& t : threadCpu(true)) {
            auto before = w0.find(t.first);
            waitsByThread[t.first] += t.second - (before == w0.end() ? 0.0 : before->second);
        }
        for (int i = 0; i < kPorts; ++i) {
            decoded += playercore::stats(140 + i).framesDecoded;
            drawn += playercore::stats(140 + i).framesDrawn;
        }
        decoded -= d0;
        drawn -= n0;
    }
    for (int i = 0; i < kPorts; ++i) {
        playercore::closeStream(140 + i);
        XDestroyWindow(x11().dpy, wins[size_t(i)]);
    }
    state.counters["plain_cpu_us"] = plain * 1e6;
    state.counters["cpu_us"] = cpu / double(decoded) * 1e6;
    state.counters["cpu_ratio"] = (cpu / double(decoded)) / plain;
    state.counters["drawn_share"] = double(drawn) / double(decoded);
    state.counters["csw_per_pic"] = switches / double(decoded);
    state.counters["preempt_per_pic"] = preempted / double(decoded);
    state.counters["plain_csw_per_pic"] = plainSwitches;
    // where the CPU goes, per picture decoded
    state.counters["input_us"] = byThread["input"] / double(decoded) * 1e6;
    state.counters["decode_us"] = byThread["pc-decode"] / double(decoded) * 1e6;
    state.counters["render_us"] = byThread["pc-render"] / double(decoded) * 1e6;
    // and where the threads wait (voluntary switches per picture decoded)
    state.counters["input_csw"] = waitsByThread["input"] / double(decoded);
    state.counters["decode_csw"] = waitsByThread["pc-decode"] / double(decoded);
    state.counters["render_csw"] = waitsByThread["pc-render"] / double(decoded);
    state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h) + " x" + std::to_string(kPorts) + " ports at 25 fps");
}
BENCHMARK(BM_PacedPorts)
    ->Args({0, 4})
    ->Args({1, 4})
    ->Args({2, 4})
    ->Args({0, 16})
    ->Args({1, 16})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Input of a frame to its picture drawn, frames fed at 25 fps.
void BM_InputToDrawnLatency(benchmark::State& state)
{
    const Res r = kRes[state.range(0)];
    if (!x11().dpy) {
        state.SkipWithError("no Xvfb");
        return;
    }
    auto frames = framedFrames(r.w, r.h);
    const int port = 120 + int(state.range(0));
    playercore::openStream(port, 8 << 20);
    unsigned long win = x11().window(r.w, r.h);
    playercore::play(port, win);
    std::vector<double> us;
    uint64_t drawn = 0;
    for (auto _ : state) {
        for (const auto& f : frames) {
            const auto due = Clock::now() + std::chrono::milliseconds(40);
            const auto t0 = Clock::now();
            playercore::inputData(port, f.data(), f.size());
            if (playercore::waitDrawn(port, drawn + 1, 5000))
                us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
            drawn = playercore::stats(port).framesDrawn;
            std::this_thread::sleep_until(due);
        }
    }
    playercore::closeStream(port);
    XDestroyWindow(x11().dpy, win);
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["p50_us"] = us[us.size() / 2];
        state.counters["p90_us"] = us[us.size() * 9 / 10];
        state.counters["p99_us"] = us[std::min(us.size() - 1, us.size() * 99 / 100)];
        state.counters["samples"] = double(us.size());
    }
    state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h));
}
BENCHMARK(BM_InputToDrawnLatency)->DenseRange(0, 2)->Iterations(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
