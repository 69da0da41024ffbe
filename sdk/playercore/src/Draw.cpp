/*
 * Draws a decoded picture (or a crop of it) into a caller's BGRx buffer. It first points each
 * source plane at the crop's corner, then picks a cached Geometry for the crop size, window size
 * and pixel format. When several are cached, the one drawn with longest ago is freed to make room.
 * 4:2:0 pictures of the window's own size are converted directly. Scaled 4:2:0 pictures go band by
 * band through the geometry's scaler. Any other format goes through its libswscale context.
 */
#include "Draw.h"

#include "Rgb.h"

#include <algorithm>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace playercore {

namespace {

// Output rows scaled and converted at a time: a band of a 1280-pixel wide
// window is 30 KB of planes, which the conversion reads from the cache.
constexpr int kBandRows = 16;

// Sizes of picture and window kept at once (a grid has few).
constexpr size_t kMaxGeometries = 8;

}  // namespace

PictureDrawer::~PictureDrawer()
{
    // Only the libswscale contexts are freed by hand; each scaler is held by a unique_ptr and
    // frees itself with its Geometry.
    for (Geometry& g : geometries_)
        sws_freeContext(g.sws);
}

PictureDrawer::Geometry& PictureDrawer::geometry(int sw, int sh, int dw, int dh, int format)
{
    // A linear search is enough: the list never holds more than kMaxGeometries entries.
    for (Geometry& g : geometries_)
        if (g.sw == sw && g.sh == sh && g.dw == dw && g.dh == dh && g.format == format)
            return g;
    // The entry with the smallest `used` stamp is the one drawn with longest ago, since draw
    // stamps each use with an ever-growing counter.
    if (geometries_.size() >= kMaxGeometries) {
        auto oldest = std::min_element(geometries_.begin(), geometries_.end(),
                                       [](const Geometry& a, const Geometry& b) { return a.used < b.used; });
        sws_freeContext(oldest->sws);
        geometries_.erase(oldest);
    }
    Geometry g;
    g.sw = sw, g.sh = sh, g.dw = dw, g.dh = dh, g.format = format;
    // The returned reference points into the vector, so it is only good until the next call here,
    // which may erase or reallocate.
    geometries_.push_back(std::move(g));
    return geometries_.back();
}

bool PictureDrawer::draw(const AVFrame* f, const Crop& crop, uint8_t* dst, int dstStride, int dw, int dh)
{
    const AVPixelFormat format = AVPixelFormat(f->format);
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(format);
    if (!desc || dw <= 0 || dh <= 0 || crop.width <= 0 || crop.height <= 0)
        return false;
    const uint8_t* src[4] = {nullptr, nullptr, nullptr, nullptr};
    int srcStride[4] = {0, 0, 0, 0};
    // Planes 1 and 2 are the chroma planes, subsampled by the format's shifts. For example, with
    // 4:2:0 and a crop at x=32, y=16, they start 16 bytes across and 8 rows down. Crop x and y are
    // even, so the shift loses nothing.
    for (int i = 0; i < 4 && f->data[i]; ++i) {
        const int shx = (i == 1 || i == 2) ? desc->log2_chroma_w : 0;
        const int shy = (i == 1 || i == 2) ? desc->log2_chroma_h : 0;
        src[i] = f->data[i] + (crop.y >> shy) * f->linesize[i] + (crop.x >> shx);
        srcStride[i] = f->linesize[i];
    }
    Geometry& g = geometry(crop.width, crop.height, dw, dh, format);
    // The stamp is set on every draw, including the first, so a geometry just added is never the
    // next one evicted.
    g.used = ++draws_;
    const bool planes420 = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
    if (!planes420) {
        // another format: libswscale scales and converts at once
        g.sws = sws_getCachedContext(g.sws, crop.width, crop.height, format, dw, dh, AV_PIX_FMT_BGRA,
                                     SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!g.sws)
            return false;
        uint8_t* dstPlanes[4] = {dst, nullptr, nullptr, nullptr};
        int dstStrides[4] = {dstStride, 0, 0, 0};
        sws_scale(g.sws, src, srcStride, 0, crop.height, dstPlanes, dstStrides);
        return true;
    }
    const bool fullRange = format == AV_PIX_FMT_YUVJ420P;
    // With no scaling, the planes are converted straight from the picture, and no scaler or band
    // buffer is made for this geometry.
    if (crop.width == dw && crop.height == dh) {
        yuv420ToBgrx(src[0], srcStride[0], src[1], src[2], srcStride[1], dw, dh, fullRange, dst, dstStride);
        return true;
    }
    // 4:2:0, scaled: band by band, each converted while it is in the cache
    if (!g.scaler)
        g.scaler = std::make_unique<Yuv420Scaler>();
    // For example, dh=100 gives six bands of 16 rows and a last band of 4. Each band is written at
    // row y of dst.
    for (int y = 0; y < dh; y += kBandRows) {
        const int rows = std::min(kBandRows, dh - y);
        g.scaler->scale(src, srcStride, crop.width, crop.height, dw, dh, y, rows);
        const uint8_t* const* p = g.scaler->planes();
        const int* s = g.scaler->strides();
        yuv420ToBgrx(p[0], s[0], p[1], p[2], s[1], dw, rows, fullRange, dst + ptrdiff_t(y) * dstStride, dstStride);
    }
    return true;
}

}  // namespace playercore
