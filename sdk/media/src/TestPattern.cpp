// The H.264 test-pattern loop: a solid colour per channel, a moving box and
// the channel number drawn as blocks, encoded once with libx264.
#include "SimMedia.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <tuple>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
#include <libavutil/opt.h>
}

namespace simmedia {

namespace {

// Sixteen background colours; channelColour picks one by channel modulo 16, so channels 16 apart
// share a colour.
const Rgb kPalette[16] = {
    {200, 40, 40},  {40, 180, 40},  {40, 60, 200},  {200, 200, 40}, {40, 190, 190}, {190, 40, 190},
    {230, 130, 30}, {120, 40, 160}, {30, 110, 70},  {160, 160, 160}, {110, 60, 20}, {240, 150, 170},
    {20, 40, 100},  {150, 200, 90}, {90, 90, 40},   {60, 20, 60},
};

struct Yuv {
    uint8_t y, u, v;
};

// BT.601 limited range, as the decoder side converts back by default.
Yuv toYuv(Rgb c)
{
    // Worked example: the white used for the digits, {235,235,235}, gives y = 16 + 219·235/255 ≈
    // 217.8, so 218; u and v come out at exactly 128 because each chroma row's coefficients sum to
    // zero.
    double r = c.r, g = c.g, b = c.b;
    double y = 16 + (65.481 * r + 128.553 * g + 24.966 * b) / 255.0;
    double u = 128 + (-37.797 * r - 74.203 * g + 112.0 * b) / 255.0;
    double v = 128 + (112.0 * r - 93.786 * g - 18.214 * b) / 255.0;
    // Adding 0.5 before the cast rounds to nearest; the clamp keeps out-of-range results within a
    // byte.
    auto clip = [](double x) { return uint8_t(x < 0 ? 0 : x > 255 ? 255 : x + 0.5); };
    return {clip(y), clip(u), clip(v)};
}

// 3x5 block digits, one row per entry, bit 2 = left column.
const uint8_t kDigits[10][5] = {
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
};

// Paints a rectangle on a YUV420P frame, clipped to the frame, so callers may pass rectangles that
// run off an edge.
void fillRect(AVFrame* f, int x0, int y0, int w, int h, Yuv c)
{
    int x1 = std::min(f->width, x0 + w), y1 = std::min(f->height, y0 + h);
    x0 = std::max(0, x0);
    y0 = std::max(0, y0);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            f->data[0][y * f->linesize[0] + x] = c.y;
    // Chroma planes are half size; dividing the start down and rounding the end up widens odd
    // edges to the whole chroma sample. For example, luma columns 3..6 become chroma columns 1..3.
    for (int y = y0 / 2; y < (y1 + 1) / 2; ++y)
        for (int x = x0 / 2; x < (x1 + 1) / 2; ++x) {
            f->data[1][y * f->linesize[1] + x] = c.u;
            f->data[2][y * f->linesize[2] + x] = c.v;
        }
}

void drawPicture(AVFrame* f, int channel, int index, int fps)
{
    const int w = f->width, h = f->height;
    // The whole picture gets the channel's solid colour first; the digits and the box are drawn
    // over it.
    fillRect(f, 0, 0, w, h, toYuv(channelColour(channel)));
    // the channel number (1-based) in white blocks in the top-left corner
    const Yuv white = toYuv({235, 235, 235});
    // Digit cells scale with height and are at least 2 pixels. For example, h=480 gives 10-pixel
    // cells, so each 3x5 digit is 30x50 pixels.
    const int cell = std::max(2, h / 48);
    std::string num = std::to_string(channel + 1);
    int ox = cell * 2;
    for (char ch : num) {
        const uint8_t* g = kDigits[ch - '0'];
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (g[r] & (4 >> c))
                    fillRect(f, ox + c * cell, cell * 2 + r * cell, cell, cell, white);
        // Each digit is 3 cells wide and is followed by a one-cell gap.
        ox += 4 * cell;
    }
    // a dark box moving left to right in the lower third, once per second
    const int box = std::max(8, h / 6) & ~1;
    const int travel = std::max(1, w - box);
    int phase = fps > 0 ? index % fps : 0;
    // Position is the fraction of the second elapsed. For example, w=640, h=480, fps=25 gives
    // box=80 and travel=560; at index 12, x=560·12/25=268. At index 25, the box returns to the
    // left.
    int x = fps > 0 ? travel * phase / fps : 0;
    fillRect(f, x & ~1, (h * 2 / 3 + 2) & ~1, box, box, toYuv({16, 16, 16}));
}

// Always returns false, so callers can write `ok = step() || fail(...)` and record the reason in
// one expression.
bool fail(std::string* error, const std::string& text)
{
    if (error)
        *error = text;
    return false;
}

// Collects every packet the encoder has ready, until it asks for more input (EAGAIN) or is fully
// flushed (EOF). Each packet's bytes are copied, and the packet is unreferenced for reuse.
bool drain(AVCodecContext* ctx, AVPacket* pkt, VideoLoop& loop, std::string* error)
{
    for (;;) {
        int r = avcodec_receive_packet(ctx, pkt);
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF)
            return true;
        if (r < 0)
            return fail(error, "encoder failed");
        EncodedFrame ef;
        ef.key = (pkt->flags & AV_PKT_FLAG_KEY) != 0;
        ef.data.assign(pkt->data, pkt->data + pkt->size);
        loop.frames.push_back(std::move(ef));
        av_packet_unref(pkt);
    }
}

}  // namespace

Rgb channelColour(int channel)
{
    // Negative channels use the colour of their absolute value.
    if (channel < 0)
        channel = -channel;
    return kPalette[channel % 16];
}

// The probe point is half-way across and a third of the way down. That is above the moving box,
// which starts at two thirds of the height.
void backgroundProbe(int width, int height, int* x, int* y)
{
    *x = width / 2;
    *y = height / 3;
}

std::shared_ptr<const VideoLoop> makeTestPatternLoop(int width, int height, int fps, int channel, int seconds,
                                                     std::string* error)
{
    // Even dimensions are needed for 4:2:0 chroma. The upper bounds also keep fps, width and
    // height within the uint8_t and uint16_t fields that frameLoop writes.
    if (width < 16 || height < 16 || (width & 1) || (height & 1) || width > 4096 || height > 4096 || fps < 1 ||
        fps > 60 || seconds < 1 || seconds > 60) {
        fail(error, "bad picture parameters");
        return nullptr;
    }
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec) {
        fail(error, "no libx264 encoder in libavcodec");
        return nullptr;
    }
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    AVFrame* frame = av_frame_alloc();
    AVPacket* pkt = av_packet_alloc();
    auto loop = std::make_shared<VideoLoop>();
    loop->width = width;
    loop->height = height;
    loop->fps = fps;
    loop->channel = channel;
    bool ok = ctx && frame && pkt;
    if (ok) {
        ctx->width = width;
        ctx->height = height;
        ctx->pix_fmt = AV_PIX_FMT_YUV420P;
        ctx->time_base = AVRational{1, fps};
        ctx->framerate = AVRational{fps, 1};
        // A GOP of fps frames, with no B-frames, makes one key frame per second and one packet per
        // input frame, in order. The frame-count check below relies on this.
        ctx->gop_size = fps;
        ctx->keyint_min = fps;
        ctx->max_b_frames = 0;
        ctx->thread_count = 1;
        av_opt_set(ctx->priv_data, "preset", "ultrafast", 0);
        av_opt_set(ctx->priv_data, "tune", "zerolatency", 0);
        av_opt_set(ctx->priv_data, "crf", "30", 0);
        // every IDR carries SPS/PPS so a receiver can join at any key frame
        av_opt_set(ctx->priv_data, "x264-params", "scenecut=0:repeat-headers=1:log=-1", 0);
        ok = avcodec_open2(ctx, codec, nullptr) >= 0 || fail(error, "cannot open libx264");
    }
    if (ok) {
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = width;
        frame->height = height;
        ok = av_frame_get_buffer(frame, 0) >= 0 || fail(error, "out of memory");
    }
    // For example, 25 fps for 2 seconds encodes 50 pictures.
    const int count = fps * seconds;
    for (int i = 0; ok && i < count; ++i) {
        ok = av_frame_make_writable(frame) >= 0 || fail(error, "frame not writable");
        if (!ok)
            break;
        drawPicture(frame, channel, i, fps);
        frame->pts = i;
        frame->pict_type = (i % fps == 0) ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
        ok = avcodec_send_frame(ctx, frame) >= 0 || fail(error, "encoder refused a frame");
        if (ok)
            ok = drain(ctx, pkt, *loop, error);
    }
    if (ok) {
        // A null frame puts the encoder into flush mode, and the drain that follows collects any
        // packets still held back.
        avcodec_send_frame(ctx, nullptr);
        ok = drain(ctx, pkt, *loop, error);
    }
    // The loop is only usable if every picture produced a packet and playback can start at the
    // first frame, which must be a key frame.
    if (ok && (int(loop->frames.size()) != count || !loop->frames[0].key))
        ok = fail(error, "encoder gave an unexpected frame count");
    // Frees the packet, frame and context on both the success and failure paths.
    av_packet_free(&pkt);
    av_frame_free(&frame);
    avcodec_free_context(&ctx);
    if (!ok)
        return nullptr;
    return loop;
}

std::shared_ptr<const VideoLoop> cachedTestPatternLoop(int width, int height, int fps, int channel,
                                                       std::string* error)
{
    // The mutex guards the map, and generation also runs under the lock, so concurrent callers
    // asking for a missing loop wait rather than encode it twice.
    static std::mutex mutex;
    static std::map<std::tuple<int, int, int, int>, std::shared_ptr<const VideoLoop>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto key = std::make_tuple(width, height, fps, channel);
    auto it = cache.find(key);
    if (it != cache.end())
        return it->second;
    // Cached loops are two seconds long. A failed build is not stored, so a later call tries
    // again.
    auto loop = makeTestPatternLoop(width, height, fps, channel, 2, error);
    if (loop)
        cache.emplace(key, loop);
    return loop;
}

std::vector<uint8_t> frameLoop(const VideoLoop& loop, std::time_t start, uint8_t encoding)
{
    std::vector<uint8_t> out;
    size_t total = 0;
    for (const auto& f : loop.frames)
        total += f.data.size() + kKeyHeaderSize;
    out.reserve(total);
    for (size_t i = 0; i < loop.frames.size(); ++i) {
        const auto& f = loop.frames[i];
        if (f.key) {
            KeyFrameInfo info;
            info.encoding = encoding;
            info.fps = uint8_t(loop.fps);
            info.width = uint16_t(loop.width);
            info.height = uint16_t(loop.height);
            // Each key frame is stamped with the start time plus the whole seconds elapsed. For
            // example, at 25 fps, frame 25 gets start+1.
            info.dateWord = dateWordFromTime(start + std::time_t(i) / loop.fps);
            appendKeyFrame(out, info, f.data.data(), f.data.size());
        } else {
            appendPFrame(out, f.data.data(), f.data.size());
        }
    }
    return out;
}

}  // namespace simmedia
