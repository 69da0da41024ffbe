#include "Draw.h"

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
    for (Geometry& g : geometries_)
        sws_freeContext(g.sws);
}

PictureDrawer::Geometry& PictureDrawer::geometry(int sw, int sh, int dw, int dh, int format)
{
    for (Geometry& g : geometries_)
        if (g.sw == sw && g.sh == sh && g.dw == dw && g.dh == dh && g.format == format)
            return g;
    if (geometries_.size() >= kMaxGeometries) {
        auto oldest = std::min_element(geometries_.begin(), geometries_.end(),
                                       [](const Geometry& a, const Geometry& b) { return a.used < b.used; });
        sws_freeContext(oldest->sws);
        geometries_.erase(oldest);
    }
    Geometry g;
    g.sw = sw, g.sh = sh, g.dw = dw, g.dh = dh, g.format = format;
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
    for (int i = 0; i < 4 && f->data[i]; ++i) {
        const int shx = (i == 1 || i == 2) ? desc->log2_chroma_w : 0;
        const int shy = (i == 1 || i == 2) ? desc->log2_chroma_h : 0;
        src[i] = f->data[i] + (crop.y >> shy) * f->linesize[i] + (crop.x >> shx);
        srcStride[i] = f->linesize[i];
    }
    Geometry& g = geometry(crop.width, crop.height, dw, dh, format);
    g.used = ++draws_;
    uint8_t* dstPlanes[4] = {dst, nullptr, nullptr, nullptr};
    int dstStrides[4] = {dstStride, 0, 0, 0};
    const bool planes420 = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
    if (!planes420 || (crop.width == dw && crop.height == dh)) {
        // libswscale at once: a conversion only, or another format
        g.sws = sws_getCachedContext(g.sws, crop.width, crop.height, format, dw, dh, AV_PIX_FMT_BGRA,
                                     SWS_FAST_BILINEAR, nullptr, nullptr, nullptr);
        if (!g.sws)
            return false;
        sws_scale(g.sws, src, srcStride, 0, crop.height, dstPlanes, dstStrides);
        return true;
    }
    // 4:2:0, scaled: band by band, each converted as a slice of a picture of
    // the window's size (of even height)
    const int evenH = (dh + 1) & ~1;
    g.sws = sws_getCachedContext(g.sws, dw, evenH, format, dw, evenH, AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr,
                                 nullptr, nullptr);
    if (!g.sws)
        return false;
    if (!g.scaler)
        g.scaler = std::make_unique<Yuv420Scaler>();
    for (int y = 0; y < evenH; y += kBandRows) {
        const int rows = std::min(kBandRows, evenH - y);
        g.scaler->scale(src, srcStride, crop.width, crop.height, dw, dh, y, rows);
        sws_scale(g.sws, g.scaler->planes(), g.scaler->strides(), y, rows, dstPlanes, dstStrides);
    }
    return true;
}

}  // namespace playercore
