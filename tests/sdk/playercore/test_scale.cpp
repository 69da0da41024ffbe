// The renderer's plane scaler: bilinear at the centres of the output samples,
// whatever the ratio (shrinking by halves first), at odd sizes too.
#include "Scale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

using playercore::PlaneScaler;
using playercore::Yuv420Scaler;

namespace {

// A plane whose value grows evenly along both axes: scaling it keeps it
// even, so every output sample must be the value at its centre.
double ramp(double x, double y, int w, int h)
{
    return 20.0 + 180.0 * x / std::max(1, w - 1) + 50.0 * y / std::max(1, h - 1);
}

double centre(int o, int from, int to)
{
    return std::clamp((o + 0.5) * from / to - 0.5, 0.0, double(from - 1));
}

}  // namespace

TEST(PlaneScaler, EverySampleIsTheSourceAtItsCentre)
{
    struct Case {
        int sw, sh, dw, dh;
    } cases[] = {
        {704, 576, 638, 438},   // a D1 picture in a 4x4 grid cell
        {704, 576, 318, 218},   // and in an 8x8 one: shrunk by halves first
        {1920, 1080, 1278, 878},
        {352, 288, 637, 437},   // enlarged, odd sizes
        {352, 288, 317, 217},
        {1920, 1080, 100, 61},  // far smaller
        {176, 144, 176, 144},   // same size
        {33, 17, 7, 5},
    };
    for (const Case& c : cases) {
        const int stride = c.sw + 13;
        std::vector<uint8_t> src(size_t(stride) * size_t(c.sh));
        for (int y = 0; y < c.sh; ++y)
            for (int x = 0; x < c.sw; ++x)
                src[size_t(y * stride + x)] = uint8_t(std::lround(ramp(x, y, c.sw, c.sh)));
        const int dstStride = c.dw + 5;
        std::vector<uint8_t> dst(size_t(dstStride) * size_t(c.dh), 0);
        PlaneScaler s;
        s.scale(src.data(), stride, c.sw, c.sh, dst.data(), dstStride, c.dw, c.dh);
        int worst = 0, wx = 0, wy = 0;
        for (int y = 0; y < c.dh; ++y)
            for (int x = 0; x < c.dw; ++x) {
                const double want = ramp(centre(x, c.sw, c.dw), centre(y, c.sh, c.dh), c.sw, c.sh);
                const int off = std::abs(int(dst[size_t(y * dstStride + x)]) - int(std::lround(want)));
                if (off > worst)
                    worst = off, wx = x, wy = y;
            }
        // the halving of an odd count drops the last sample: up to a source
        // sample's worth of the ramp at the far edges
        const int allowed = 2 + ((c.sw >= 2 * c.dw || c.sh >= 2 * c.dh) ? 180 / c.dw + 50 / c.dh + 4 : 0);
        EXPECT_LE(worst, allowed) << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << " at " << wx << ","
                                  << wy;
    }
}

TEST(Yuv420Scaler, OddHeightGetsACopyOfItsLastRowAndHalfSizedChroma)
{
    const int sw = 64, sh = 48, dw = 31, dh = 21;
    std::vector<uint8_t> y(size_t(sw * sh)), u(size_t(sw * sh / 4), 90), v(size_t(sw * sh / 4), 160);
    for (int r = 0; r < sh; ++r)
        for (int x = 0; x < sw; ++x)
            y[size_t(r * sw + x)] = uint8_t(r * 5);
    const uint8_t* src[3] = {y.data(), u.data(), v.data()};
    const int strides[3] = {sw, sw / 2, sw / 2};
    Yuv420Scaler s;
    s.scale(src, strides, sw, sh, dw, dh);
    const uint8_t* const* p = s.planes();
    const int* st = s.strides();
    for (int x = 0; x < dw; ++x)
        EXPECT_EQ(p[0][dh * st[0] + x], p[0][(dh - 1) * st[0] + x]) << x;
    EXPECT_GT(p[0][(dh - 1) * st[0]], p[0][0]);
    for (int r = 0; r < (dh + 1) / 2; ++r)
        for (int x = 0; x < (dw + 1) / 2; ++x) {
            EXPECT_EQ(p[1][r * st[1] + x], 90);
            EXPECT_EQ(p[2][r * st[2] + x], 160);
        }
}

TEST(Yuv420Scaler, BandsInOrderGiveTheWholePicture)
{
    struct Case {
        int sw, sh, dw, dh, band;
    } cases[] = {
        {704, 576, 638, 438, 16},  // blended
        {704, 576, 318, 219, 16},  // halved first, odd height
        {352, 288, 501, 401, 6},   // enlarged
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> planes[3];
        const uint8_t* src[3];
        int strides[3];
        for (int p = 0; p < 3; ++p) {
            const int w = p ? c.sw / 2 : c.sw, h = p ? c.sh / 2 : c.sh;
            planes[p].resize(size_t(w * h));
            for (int i = 0; i < w * h; ++i)
                planes[p][size_t(i)] = uint8_t((unsigned(i) * 7919u + unsigned(p) * 31u) >> 3);  // detail everywhere
            src[p] = planes[p].data();
            strides[p] = w;
        }
        Yuv420Scaler whole, bands;
        whole.scale(src, strides, c.sw, c.sh, c.dw, c.dh);
        const int evenH = (c.dh + 1) & ~1;
        for (int y = 0; y < evenH; y += c.band) {
            const int rows = std::min(c.band, evenH - y);
            bands.scale(src, strides, c.sw, c.sh, c.dw, c.dh, y, rows);
            for (int p = 0; p < 3; ++p) {
                const int w = p ? (c.dw + 1) / 2 : c.dw;
                const int first = p ? y / 2 : y, n = p ? (rows + 1) / 2 : rows;
                for (int r = 0; r < n; ++r)
                    ASSERT_EQ(0, std::memcmp(bands.planes()[p] + size_t(r * bands.strides()[p]),
                                             whole.planes()[p] + size_t((first + r) * whole.strides()[p]), size_t(w)))
                        << c.sw << "x" << c.sh << " to " << c.dw << "x" << c.dh << ": plane " << p << " row "
                        << first + r;
            }
        }
    }
}

// Shrunk to exactly half: every sample is the rounded mean of its 2x2
// block of a plane with detail everywhere (the vector code's blocks and the
// rest of each row alike).
TEST(PlaneScaler, HalfSizeIsTheMeanOfEachBlockOfFour)
{
    for (const int dw : {100, 37, 8}) {
        const int dh = 9, sw = 2 * dw, sh = 2 * dh, stride = sw + 3;
        std::vector<uint8_t> src(size_t(stride) * size_t(sh));
        for (size_t i = 0; i < src.size(); ++i)
            src[i] = uint8_t((i * 7919u + (i >> 5) * 31u) >> 2);
        std::vector<uint8_t> dst(size_t(dw) * size_t(dh), 0);
        PlaneScaler s;
        s.scale(src.data(), stride, sw, sh, dst.data(), dw, dw, dh);
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                const uint8_t* a = &src[size_t(2 * y * stride + 2 * x)];
                const int mean = (a[0] + a[1] + a[stride] + a[stride + 1] + 2) >> 2;
                ASSERT_EQ(int(dst[size_t(y * dw + x)]), mean) << dw << " wide, at " << x << "," << y;
            }
    }
}
