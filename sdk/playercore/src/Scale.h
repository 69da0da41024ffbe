// Bilinear scaling of 8-bit 4:2:0 pictures to a window's size, the three
// planes each on their own, in bands of rows, for the renderer, which turns
// each band into the window's pixels at once (Rgb.h), so the scaled planes
// never exist whole.
// libswscale's own scaled conversion works line by line through 15-bit
// intermediates and costs three to four times as much, libyuv's plane
// scaling and conversion about three times; this one blends two source rows
// with plain vector code and then picks and blends the pairs of a row with
// byte shuffles, eight (or four, or two) output pixels at a time. A picture
// shrunk to half its size or less is first averaged down by halves, so that
// no source line or column is skipped (no shimmer of fine detail).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace playercore {

class PlaneScaler {
public:
    // Scales one plane of sw x sh to dw x dh (all above 0): the output rows
    // firstRow to firstRow + rows (all when rows is -1), into dst from its
    // first line. The bands of one picture come in order from row 0.
    void scale(const uint8_t* src, int srcStride, int sw, int sh, uint8_t* dst, int dstStride, int dw, int dh,
               int firstRow = 0, int rows = -1);

private:
    struct Axis {
        int from = 0, to = 0;
        std::vector<int32_t> index;  // first source sample of each output sample
        std::vector<uint8_t> weight; // weight of the second one, 0-64
    };
    static void prepare(Axis& a, int from, int to);
    void prepareGroups();

    Axis x_, y_;
    // Horizontal groups of `group_` outputs: the first source sample of the
    // group and, per output, the shuffle picking its pair from 16 bytes
    // loaded there, and the pair's weights (64 - w, w).
    int group_ = 1;
    std::vector<int32_t> groupBase_;
    std::vector<uint8_t> shuffle_;
    std::vector<int8_t> weights_;
    std::vector<uint8_t> row_;  // the blended source row, padded for 16-byte loads
    // A source of twice the size or more: averaged down by halves into
    // half_, which the next scaler scales on.
    std::vector<uint8_t> half_;
    std::unique_ptr<PlaneScaler> next_;
};

// The three planes of a 4:2:0 picture scaled to one size.
class Yuv420Scaler {
public:
    // src/srcStride: Y, U, V of a sw x sh picture. Scales the band of the
    // output rows firstRow (even) to firstRow + rows (the whole picture when
    // rows is -1); the bands of one picture come in order from row 0. The
    // result holds the band's rows from its first line and stays valid until
    // the next call. An odd height gets one more row (a copy of the last), so
    // that the result may be converted as a picture of even height, which
    // libswscale converts many times faster.
    void scale(const uint8_t* const src[3], const int srcStride[3], int sw, int sh, int dw, int dh,
               int firstRow = 0, int rows = -1);
    const uint8_t* const* planes() const { return planes_; }
    const int* strides() const { return strides_; }

private:
    PlaneScaler planeScaler_[3];
    std::vector<uint8_t> buffer_;
    const uint8_t* planes_[4] = {nullptr, nullptr, nullptr, nullptr};
    int strides_[4] = {0, 0, 0, 0};
};

}  // namespace playercore
