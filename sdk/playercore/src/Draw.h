// Turns a decoded picture into a window's pixels: the picture (or a crop of
// it) scaled to the window's size and converted to 32-bit B, G, R, x pixels,
// as an X11 ZPixmap of depth 24 or 32 holds them.
//
// 4:2:0 pictures (what the decoders give) are scaled and converted in one
// pass, a band of rows at a time: the scaler (Scale.h) writes a band of the
// three planes at the window's size into a small buffer that stays in the
// cache, and the conversion (Rgb.h) turns it into the band's pixels; a
// picture of the window's size is converted at once. Other formats are
// scaled and converted by libswscale at once.
#pragma once

#include "Scale.h"

#include <cstdint>
#include <memory>
#include <vector>

extern "C" {
struct AVFrame;
struct SwsContext;
}

namespace playercore {

struct Crop {
    int x = 0, y = 0, width = 0, height = 0;  // even x and y
};

// One drawer serves every window one thread draws: what it keeps (scaler
// tables, libswscale contexts, the band buffer) is per size of picture and
// window, not per window.
class PictureDrawer {
public:
    PictureDrawer() = default;
    PictureDrawer(const PictureDrawer&) = delete;
    PictureDrawer& operator=(const PictureDrawer&) = delete;
    ~PictureDrawer();

    // Draws the crop of the picture into dst (dw x dh pixels, dstStride bytes
    // a line). False when the picture cannot be drawn.
    bool draw(const AVFrame* picture, const Crop& crop, uint8_t* dst, int dstStride, int dw, int dh);

private:
    struct Geometry {
        int sw = 0, sh = 0, dw = 0, dh = 0, format = -1;
        std::unique_ptr<Yuv420Scaler> scaler;  // none when the picture is not scaled
        SwsContext* sws = nullptr;
        uint64_t used = 0;
    };
    Geometry& geometry(int sw, int sh, int dw, int dh, int format);

    std::vector<Geometry> geometries_;  // the most recently used ones
    uint64_t draws_ = 0;
};

}  // namespace playercore
