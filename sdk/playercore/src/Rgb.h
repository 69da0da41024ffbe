// Conversion of 8-bit 4:2:0 rows to 32-bit B, G, R, x pixels (x = 255), as
// an X11 ZPixmap of depth 24 or 32 holds them, with BT.601 coefficients:
// limited range (Y 16-235) for ordinary video, full range for JPEG-range
// pictures. Each chroma sample serves two pixels of two rows. Vector code
// converts sixteen pixels at a time where the processor has AVX2, and
// streams them past the cache into rows that start on 32 bytes (a window
// image whose lines are a multiple of 16 pixels); every other pixel is
// converted by plain code that gives the same values.
#pragma once

#include <cstddef>
#include <cstdint>

namespace playercore {

// Converts `rows` rows of `width` pixels: row r takes Y from
// y + r * yStride and chroma from u/v + (r / 2) * cStride (so the first row
// starts a pair of rows), and is written to dst + r * dstStride.
void yuv420ToBgrx(const uint8_t* y, int yStride, const uint8_t* u, const uint8_t* v, int cStride, int width,
                  int rows, bool fullRange, uint8_t* dst, int dstStride);

}  // namespace playercore
