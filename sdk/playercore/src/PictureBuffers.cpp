#include "PictureBuffers.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/buffer.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
}

namespace playercore {

namespace {

// Bytes after each plane that libavcodec's vector code may read or write
// (as its own pools leave).
constexpr size_t kPlaneSlack = 16 + 64 - 1;

std::atomic<int> g_pictureBuffers{0};

void freeLumaPlane(void*, uint8_t* data)
{
    av_free(data);
    --g_pictureBuffers;
}

// The first plane's buffers are counted: one per picture.
AVBufferRef* allocLumaPlane(void*, size_t size)
{
    uint8_t* data = static_cast<uint8_t*>(av_mallocz(size));
    if (!data)
        return nullptr;
    AVBufferRef* buf = av_buffer_create(data, size, freeLumaPlane, nullptr, 0);
    if (!buf) {
        av_free(data);
        return nullptr;
    }
    ++g_pictureBuffers;
    return buf;
}

AVBufferRef* allocPlane(void*, size_t size)
{
    return av_buffer_allocz(size);
}

}  // namespace

// One pool per plane, for pictures of one layout (format, line sizes and
// plane sizes).
struct SharedPlanePools {
    int linesize[4] = {0, 0, 0, 0};
    AVBufferPool* pools[4] = {nullptr, nullptr, nullptr, nullptr};
    int planes = 0;

    ~SharedPlanePools()
    {
        // buffers still in pictures are freed when those pictures go
        for (AVBufferPool*& p : pools)
            av_buffer_pool_uninit(&p);
    }
};

namespace {

using Layout = std::array<int64_t, 8>;  // format, line sizes, plane sizes

std::mutex g_mutex;
std::map<Layout, std::weak_ptr<SharedPlanePools>> g_layouts;

// The pools for pictures of w x h of the decoder: the sizes and line
// alignment that the decoder asks for, each plane's lines aligned on their
// own. (libavcodec's own pools widen all planes until every one is aligned,
// which makes a 704-pixel luma line 768 bytes; the decoder of 4:2:0 pictures
// reads each plane by its own line size.)
std::shared_ptr<SharedPlanePools> poolsFor(AVCodecContext* ctx, AVPixelFormat format, int width, int height)
{
    int w = width, h = height;
    int align[AV_NUM_DATA_POINTERS];
    avcodec_align_dimensions2(ctx, &w, &h, align);
    int linesize[4] = {0, 0, 0, 0};
    if (av_image_fill_linesizes(linesize, format, w) < 0)
        return nullptr;
    for (int i = 0; i < 4; ++i)
        if (align[i] > 0 && linesize[i] % align[i] != 0)
            linesize[i] += align[i] - linesize[i] % align[i];
    ptrdiff_t lines[4];
    for (int i = 0; i < 4; ++i)
        lines[i] = linesize[i];
    size_t sizes[4] = {0, 0, 0, 0};
    if (av_image_fill_plane_sizes(sizes, format, h, lines) < 0)
        return nullptr;
    Layout key{format};
    for (int i = 0; i < 4; ++i) {
        key[size_t(1 + i)] = linesize[i];
        if (i < 3)
            key[size_t(5 + i)] = int64_t(sizes[i]);
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    for (auto it = g_layouts.begin(); it != g_layouts.end();)
        it = it->second.expired() ? g_layouts.erase(it) : std::next(it);
    if (auto shared = g_layouts[key].lock())
        return shared;
    auto pools = std::make_shared<SharedPlanePools>();
    for (int i = 0; i < 4 && sizes[i] > 0; ++i) {
        pools->linesize[i] = linesize[i];
        pools->pools[i] = av_buffer_pool_init2(sizes[i] + kPlaneSlack, nullptr, i == 0 ? allocLumaPlane : allocPlane,
                                               nullptr);
        if (!pools->pools[i])
            return nullptr;
        pools->planes = i + 1;
    }
    g_layouts[key] = pools;
    return pools;
}

}  // namespace

void PictureBufferSource::attach(AVCodecContext* ctx)
{
    // The pools are shared under their own locks, but the source's own
    // choice of pools is not: a decoder of several threads keeps its own.
    if (ctx->thread_count != 1)
        return;
    ctx->opaque = this;
    ctx->get_buffer2 = getBuffer;
#if FF_API_THREAD_SAFE_CALLBACKS
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    ctx->thread_safe_callbacks = 1;  // else libavcodec warns at every open
#pragma GCC diagnostic pop
#endif
}

int PictureBufferSource::getBuffer(AVCodecContext* ctx, AVFrame* f, int flags)
{
    auto* self = static_cast<PictureBufferSource*>(ctx->opaque);
    const bool planes420 = f->format == AV_PIX_FMT_YUV420P || f->format == AV_PIX_FMT_YUVJ420P;
    if (!self || !planes420 || !(ctx->codec->capabilities & AV_CODEC_CAP_DR1) || f->width <= 0 || f->height <= 0)
        return avcodec_default_get_buffer2(ctx, f, flags);
    if (!self->pools_ || self->format_ != f->format || self->width_ != f->width || self->height_ != f->height) {
        self->pools_ = poolsFor(ctx, AVPixelFormat(f->format), f->width, f->height);
        self->format_ = f->format;
        self->width_ = f->width;
        self->height_ = f->height;
        if (!self->pools_)
            return avcodec_default_get_buffer2(ctx, f, flags);
    }
    const SharedPlanePools& p = *self->pools_;
    for (int i = 0; i < p.planes; ++i) {
        f->buf[i] = av_buffer_pool_get(p.pools[i]);
        if (!f->buf[i]) {
            for (int j = 0; j <= i; ++j) {
                av_buffer_unref(&f->buf[j]);
                f->data[j] = nullptr;
            }
            return AVERROR(ENOMEM);
        }
        f->data[i] = f->buf[i]->data;
        f->linesize[i] = p.linesize[i];
    }
    f->extended_data = f->data;
    return 0;
}

int sharedPictureBuffers()
{
    return g_pictureBuffers.load();
}

}  // namespace playercore
