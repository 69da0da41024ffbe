// The drawer's conversion of 4:2:0 pictures to a window's pixels: every pixel
// is the BT.601 conversion of its Y and its chroma pair (limited or full
// range), at any width (the vector code's blocks and the rest), into lines
// that start on 32 bytes or not, and nothing is written past the window.
#include "Draw.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Expected {
    double r, g, b;
};

Expected bt601(int y, int u, int v, bool full)
{
    const double cu = u - 128.0, cv = v - 128.0;
    if (full)
        return {y + 1.402 * cv, y - 0.344136 * cu - 0.714136 * cv, y + 1.772 * cu};
    const double yy = 1.164383 * (y - 16.0);
    return {yy + 1.596027 * cv, yy - 0.391762 * cu - 0.812968 * cv, yy + 2.017232 * cu};
}

int clampByte(double v)
{
    return int(std::lround(std::clamp(v, 0.0, 255.0)));
}

// A picture whose samples run through every value, edges included.
AVFrame* makePicture(int w, int h, AVPixelFormat format)
{
    AVFrame* f = av_frame_alloc();
    f->width = w;
    f->height = h;
    f->format = format;
    if (av_frame_get_buffer(f, 0) < 0)
        return nullptr;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            f->data[0][y * f->linesize[0] + x] = uint8_t((x * 37 + y * 101) % 256);
    for (int y = 0; y < (h + 1) / 2; ++y)
        for (int x = 0; x < (w + 1) / 2; ++x) {
            f->data[1][y * f->linesize[1] + x] = uint8_t((x * 53 + y * 29 + 7) % 256);
            f->data[2][y * f->linesize[2] + x] = uint8_t((x * 71 + y * 13 + 200) % 256);
        }
    return f;
}

}  // namespace

TEST(PictureDrawer, ConvertsEveryPixelOfAnyWidthIntoAlignedOrUnalignedLines)
{
    struct Case {
        int w, h;
    } sizes[] = {{64, 4}, {50, 7}, {37, 9}, {15, 3}, {638, 5}, {1, 1}};
    constexpr uint8_t kUntouched = 0xA5;
    for (const AVPixelFormat format : {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P})
        for (const Case& c : sizes)
            for (const bool aligned : {true, false}) {
                const bool full = format == AV_PIX_FMT_YUVJ420P;
                AVFrame* f = makePicture(c.w, c.h, format);
                ASSERT_TRUE(f);
                // a line of a multiple of 16 pixels plus 4, from 64 bytes on or 4 bytes past them
                const int stride = (((c.w + 15) & ~15) + (aligned ? 0 : 1)) * 4;
                std::vector<uint8_t> buffer(size_t(stride) * size_t(c.h) + 128, kUntouched);
                uint8_t* img = buffer.data() + (64 - reinterpret_cast<uintptr_t>(buffer.data()) % 64) % 64 +
                               (aligned ? 0 : 4);
                playercore::PictureDrawer drawer;
                ASSERT_TRUE(drawer.draw(f, playercore::Crop{0, 0, c.w, c.h}, img, stride, c.w, c.h));
                int worst = 0;
                for (int y = 0; y < c.h; ++y) {
                    const uint8_t* row = img + size_t(y) * size_t(stride);
                    for (int x = 0; x < c.w; ++x) {
                        const Expected e = bt601(f->data[0][y * f->linesize[0] + x],
                                                 f->data[1][(y / 2) * f->linesize[1] + x / 2],
                                                 f->data[2][(y / 2) * f->linesize[2] + x / 2], full);
                        worst = std::max({worst, std::abs(row[4 * x] - clampByte(e.b)),
                                          std::abs(row[4 * x + 1] - clampByte(e.g)),
                                          std::abs(row[4 * x + 2] - clampByte(e.r))});
                    }
                    for (int b = 4 * c.w; b < stride; ++b)
                        ASSERT_EQ(row[b], kUntouched) << c.w << "x" << c.h << " line " << y << " byte " << b;
                }
                EXPECT_LE(worst, 1) << c.w << "x" << c.h << (full ? " full range" : " limited range")
                                    << (aligned ? ", aligned lines" : ", unaligned lines");
                av_frame_free(&f);
            }
}
