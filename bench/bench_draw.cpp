// Drawing one decoded picture into a window image: scaling to the window's
// size and conversion to its 32-bit pixels (BGRA), as the player's renderer
// does for every picture it draws.
//
//   build/bin/bench_draw
//
// The picture is a decoded frame of the busy pattern (waves and noise, like a
// camera). Sizes: a D1 picture in a 4x4 and an 8x8 grid cell, a CIF picture
// in an 8x8 cell and a 1080p picture in a 2x2 cell, as in bench_live.
// BM_PictureDrawer is the player's drawing (its own scaler and its own
// conversion to window pixels, band by band); the others are libswscale's own scaled
// conversion with three of its filters, the same scaler with whole planes,
// and libyuv's bilinear scaling followed by its conversion (where libyuv is
// installed). The Cold variants draw as live windows do, from pictures and
// into images out of the cache. Counters: psnr_db and max_err compare the drawn pixels with a reference
// scaling (tests/support/ReferenceScale.h) of the source converted to RGB in
// floating point.
#include "SimMedia.h"

#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswscale/swscale.h>
}

#ifdef OSTREL_HAVE_LIBYUV
#include <libyuv.h>
#endif

#include "Draw.h"
#include "ReferenceScale.h"
#include "Scale.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

struct Case {
    int sw, sh, dw, dh;
};
const Case kCases[] = {
    {704, 576, 638, 438},    // D1 in a 4x4 grid cell
    {704, 576, 318, 218},    // D1 in an 8x8 grid cell
    {352, 288, 318, 218},    // CIF in an 8x8 grid cell
    {1920, 1080, 1278, 878}, // 1080p in a 2x2 grid cell
};

// The first `count` decoded pictures of the busy pattern at w x h (kept for
// the run).
const std::vector<AVFrame*>& pictures(int w, int h, size_t count)
{
    static std::map<std::pair<int, int>, std::vector<AVFrame*>> cache;
    auto& list = cache[{w, h}];
    if (list.size() >= count)
        return list;
    auto loop = simmedia::makeBusyPatternLoop(w, h, 25, 3);
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->thread_count = 1;
    avcodec_open2(ctx, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* fr = av_frame_alloc();
    for (AVFrame* f : list)
        av_frame_free(&f);
    list.clear();
    for (size_t i = 0; i < loop->frames.size() && list.size() < count; ++i) {
        pkt->data = const_cast<uint8_t*>(loop->frames[i].data.data());
        pkt->size = int(loop->frames[i].data.size());
        avcodec_send_packet(ctx, pkt);
        while (avcodec_receive_frame(ctx, fr) == 0) {
            list.push_back(av_frame_clone(fr));
            av_frame_unref(fr);
        }
    }
    av_frame_free(&fr);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return list;
}

// A decoded picture of the busy pattern at w x h.
AVFrame* picture(int w, int h)
{
    return pictures(w, h, 10).back();
}

// The reference: the source converted to RGB (BT.601, limited range) in
// floating point, then scaled.
std::vector<double> reference(const AVFrame* f, const Case& c)
{
    std::vector<double> rgb(size_t(c.sw) * size_t(c.sh) * 3);
    for (int y = 0; y < c.sh; ++y)
        for (int x = 0; x < c.sw; ++x) {
            const double Y = f->data[0][y * f->linesize[0] + x] - 16.0;
            const double U = f->data[1][(y / 2) * f->linesize[1] + x / 2] - 128.0;
            const double V = f->data[2][(y / 2) * f->linesize[2] + x / 2] - 128.0;
            double* p = &rgb[(size_t(y) * size_t(c.sw) + size_t(x)) * 3];
            p[0] = 1.164 * Y + 1.596 * V;
            p[1] = 1.164 * Y - 0.391 * U - 0.813 * V;
            p[2] = 1.164 * Y + 2.018 * U;
            for (int k = 0; k < 3; ++k)
                p[k] = std::clamp(p[k], 0.0, 255.0);
        }
    return ostrel::test::referenceScale(rgb, c.sw, c.sh, c.dw, c.dh);
}

void compare(benchmark::State& state, const AVFrame* f, const Case& c, const uint8_t* img, int stride)
{
    const std::vector<double> ref = reference(f, c);
    double se = 0;
    int worst = 0;
    for (int y = 0; y < c.dh; ++y)
        for (int x = 0; x < c.dw; ++x)
            for (int k = 0; k < 3; ++k) {
                // the image holds B, G, R; the reference R, G, B
                const double d = img[size_t(y) * size_t(stride) + size_t(x) * 4 + size_t(2 - k)] -
                                 ref[(size_t(y) * size_t(c.dw) + size_t(x)) * 3 + size_t(k)];
                se += d * d;
                worst = std::max(worst, int(std::lround(std::fabs(d))));
            }
    const double mse = se / (double(c.dw) * c.dh * 3);
    state.counters["psnr_db"] = 10.0 * std::log10(255.0 * 255.0 / std::max(mse, 1e-9));
    state.counters["max_err"] = worst;
}

template <typename Draw>
void run(benchmark::State& state, Draw draw)
{
    const Case c = kCases[state.range(0)];
    const AVFrame* f = picture(c.sw, c.sh);
    // lines of a multiple of 16 pixels from 64 bytes on, as the renderer's
    // window images have
    const int stride = ((c.dw + 15) & ~15) * 4;
    std::vector<uint8_t> buffer(size_t(stride) * size_t(c.dh) + 256 + 64);
    uint8_t* img = buffer.data() + (64 - reinterpret_cast<uintptr_t>(buffer.data()) % 64) % 64;
    for (auto _ : state) {
        draw(f, c, img, stride);
        benchmark::ClobberMemory();
    }
    compare(state, f, c, img, stride);
    state.SetLabel(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " + std::to_string(c.dw) + "x" +
                   std::to_string(c.dh));
}

// As the renderer draws live windows: each time another picture (decoded
// a while ago, no longer in this core's cache) into another window image
// (last read by the X server), eight of each in turn.
template <typename Draw>
void runCold(benchmark::State& state, Draw draw)
{
    constexpr size_t kPictures = 8, kImages = 8;
    const Case c = kCases[state.range(0)];
    const std::vector<AVFrame*>& list = pictures(c.sw, c.sh, kPictures);
    const int stride = ((c.dw + 15) & ~15) * 4;
    const size_t imageBytes = (size_t(stride) * size_t(c.dh) + 256 + 63) & ~size_t(63);
    std::vector<uint8_t> buffer(imageBytes * kImages + 64);
    uint8_t* first = buffer.data() + (64 - reinterpret_cast<uintptr_t>(buffer.data()) % 64) % 64;
    // enough other data to push the pictures and images out of the caches
    std::vector<uint8_t> other(size_t(64) << 20, 1);
    size_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < other.size(); i += 64)
            other[i]++;
        state.ResumeTiming();
        const AVFrame* f = list[n % list.size()];
        draw(f, c, first + imageBytes * (n % kImages), stride);
        ++n;
        benchmark::ClobberMemory();
    }
    state.SetLabel(std::to_string(c.sw) + "x" + std::to_string(c.sh) + " to " + std::to_string(c.dw) + "x" +
                   std::to_string(c.dh) + ", from memory");
}

void BM_PictureDrawerCold(benchmark::State& state)
{
    playercore::PictureDrawer drawer;
    runCold(state, [&](const AVFrame* f, const Case& c, uint8_t* img, int stride) {
        drawer.draw(f, playercore::Crop{0, 0, c.sw, c.sh}, img, stride, c.dw, c.dh);
    });
}

#ifdef OSTREL_HAVE_LIBYUV
// libyuv: the three planes scaled (bilinear, its vector code) into planes
// of the window's size, then converted to B, G, R, A pixels (BT.601,
// limited range).
struct Libyuv {
    std::vector<uint8_t> planes;
    void operator()(const AVFrame* f, const Case& c, uint8_t* img, int stride)
    {
        const int cw = (c.dw + 1) / 2, ch = (c.dh + 1) / 2;
        planes.resize(size_t(c.dw) * size_t(c.dh) + 2 * size_t(cw) * size_t(ch));
        uint8_t* y = planes.data();
        uint8_t* u = y + size_t(c.dw) * size_t(c.dh);
        uint8_t* v = u + size_t(cw) * size_t(ch);
        libyuv::I420Scale(f->data[0], f->linesize[0], f->data[1], f->linesize[1], f->data[2], f->linesize[2], c.sw,
                          c.sh, y, c.dw, u, cw, v, cw, c.dw, c.dh, libyuv::kFilterBilinear);
        libyuv::I420ToARGB(y, c.dw, u, cw, v, cw, img, stride, c.dw, c.dh);
    }
};

void BM_LibyuvScaleThenConvert(benchmark::State& state)
{
    run(state, Libyuv{});
}

void BM_LibyuvScaleThenConvertCold(benchmark::State& state)
{
    runCold(state, Libyuv{});
}
#endif

// The same scaler and conversion, but the whole planes scaled first.
void BM_WholePlanesThenSws(benchmark::State& state)
{
    playercore::Yuv420Scaler scaler;
    SwsContext* sws = nullptr;
    run(state, [&](const AVFrame* f, const Case& c, uint8_t* img, int stride) {
        scaler.scale(f->data, f->linesize, c.sw, c.sh, c.dw, c.dh);
        const int h = (c.dh + 1) & ~1;
        sws = sws_getCachedContext(sws, c.dw, h, AVPixelFormat(f->format), c.dw, h, AV_PIX_FMT_BGRA,
                                   SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        uint8_t* dst[4] = {img, nullptr, nullptr, nullptr};
        int ds[4] = {stride, 0, 0, 0};
        sws_scale(sws, scaler.planes(), scaler.strides(), 0, h, dst, ds);
    });
    sws_freeContext(sws);
}

void swsOnePass(benchmark::State& state, int flags)
{
    SwsContext* sws = nullptr;
    run(state, [&](const AVFrame* f, const Case& c, uint8_t* img, int stride) {
        sws = sws_getCachedContext(sws, c.sw, c.sh, AVPixelFormat(f->format), c.dw, c.dh, AV_PIX_FMT_BGRA, flags,
                                   nullptr, nullptr, nullptr);
        uint8_t* dst[4] = {img, nullptr, nullptr, nullptr};
        int ds[4] = {stride, 0, 0, 0};
        sws_scale(sws, f->data, f->linesize, 0, c.sh, dst, ds);
    });
    sws_freeContext(sws);
}

void BM_SwsFastBilinear(benchmark::State& state)
{
    swsOnePass(state, SWS_FAST_BILINEAR);
}

void BM_SwsBilinear(benchmark::State& state)
{
    swsOnePass(state, SWS_BILINEAR);
}

void BM_SwsArea(benchmark::State& state)
{
    swsOnePass(state, SWS_AREA);
}

// What the player's renderer does.
void BM_PictureDrawer(benchmark::State& state)
{
    playercore::PictureDrawer drawer;
    run(state, [&](const AVFrame* f, const Case& c, uint8_t* img, int stride) {
        drawer.draw(f, playercore::Crop{0, 0, c.sw, c.sh}, img, stride, c.dw, c.dh);
    });
}

#define DRAW_CASES ->DenseRange(0, 3)->Unit(benchmark::kMicrosecond)
BENCHMARK(BM_PictureDrawer) DRAW_CASES;
BENCHMARK(BM_PictureDrawerCold) DRAW_CASES;
BENCHMARK(BM_WholePlanesThenSws) DRAW_CASES;
BENCHMARK(BM_SwsFastBilinear) DRAW_CASES;
BENCHMARK(BM_SwsBilinear) DRAW_CASES;
BENCHMARK(BM_SwsArea) DRAW_CASES;
#ifdef OSTREL_HAVE_LIBYUV
BENCHMARK(BM_LibyuvScaleThenConvert) DRAW_CASES;
BENCHMARK(BM_LibyuvScaleThenConvertCold) DRAW_CASES;
#endif

}  // namespace

BENCHMARK_MAIN();
