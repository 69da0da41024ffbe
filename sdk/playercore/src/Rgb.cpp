#include "Rgb.h"
#include "Cpu.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define PLAYERCORE_X86 1
#endif

namespace playercore {

namespace {

// Fixed point in 16-bit lanes, so that vector code converts many pixels per
// instruction: the terms are in 64ths of a level, each a product rounded as
// _mm_mulhrs_epi16 does ((a * b + 2^14) >> 15): Y - offset scaled by 2^7
// times the Y factor in 2^14ths, chroma - 128 scaled by 2^8 times the
// chroma factors in 2^13ths. Sums saturate at the 16-bit limits, which lie
// beyond the 0-255 a pixel is clamped to.
struct Coefficients {
    int16_t yOffset, yFactor, rv, gu, gv, bu;
};
constexpr Coefficients kLimited{16, 19077, 13075, 3209, 6660, 16525};  // 1.164383; 1.596027, 0.391762, 0.812968, 2.017232
constexpr Coefficients kFull{0, 16384, 11485, 2819, 5850, 14516};       // 1.0; 1.402, 0.344136, 0.714136, 1.772

inline int mulhrs(int a, int b)
{
    return (a * b + 0x4000) >> 15;
}

inline int sat16(int v)
{
    return v < -32768 ? -32768 : v > 32767 ? 32767 : v;
}

inline uint32_t clampByte(int v)
{
    return uint32_t(v < 0 ? 0 : v > 255 ? 255 : v);
}

// Pixels from..width of one row, one at a time.
void rowPlain(const uint8_t* y, const uint8_t* u, const uint8_t* v, int from, int width, const Coefficients& k,
              uint8_t* dst)
{
    for (int x = from; x < width; ++x) {
        const int yt = mulhrs((y[x] - k.yOffset) * 128, k.yFactor) + 32;
        const int cu = (u[x / 2] - 128) * 256, cv = (v[x / 2] - 128) * 256;
        const int r = sat16(yt + mulhrs(cv, k.rv)) >> 6;
        const int g = sat16(sat16(yt - mulhrs(cu, k.gu)) - mulhrs(cv, k.gv)) >> 6;
        const int b = sat16(yt + mulhrs(cu, k.bu)) >> 6;
        const uint32_t px = clampByte(b) | clampByte(g) << 8 | clampByte(r) << 16 | 0xFF000000u;
        dst[4 * x] = uint8_t(px);
        dst[4 * x + 1] = uint8_t(px >> 8);
        dst[4 * x + 2] = uint8_t(px >> 16);
        dst[4 * x + 3] = uint8_t(px >> 24);
    }
}

#if PLAYERCORE_X86
// Sixteen pixels from the even pixel x. `Stream`: dst + 4 * x is aligned to
// 32 bytes and the pixels go to memory past the cache (the window image is
// read by the X server, not by this thread: no need to read its lines in
// first and then push ours out).
template <bool Stream>
__attribute__((target("avx2"))) inline void sixteenAvx2(const uint8_t* y, const uint8_t* u, const uint8_t* v, int x,
                                                        const Coefficients& k, uint8_t* dst)
{
    const __m256i c128 = _mm256_set1_epi16(128);
    const __m256i y16 = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(y + x)));
    const __m128i u8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(u + x / 2));
    const __m128i v8 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(v + x / 2));
    // each chroma sample twice, for its two pixels
    const __m256i u16 = _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(u8, u8));
    const __m256i v16 = _mm256_cvtepu8_epi16(_mm_unpacklo_epi8(v8, v8));
    const __m256i yt = _mm256_add_epi16(
        _mm256_mulhrs_epi16(_mm256_slli_epi16(_mm256_sub_epi16(y16, _mm256_set1_epi16(k.yOffset)), 7),
                            _mm256_set1_epi16(k.yFactor)),
        _mm256_set1_epi16(32));
    const __m256i cu = _mm256_slli_epi16(_mm256_sub_epi16(u16, c128), 8);
    const __m256i cv = _mm256_slli_epi16(_mm256_sub_epi16(v16, c128), 8);
    __m256i r = _mm256_srai_epi16(_mm256_adds_epi16(yt, _mm256_mulhrs_epi16(cv, _mm256_set1_epi16(k.rv))), 6);
    __m256i g = _mm256_srai_epi16(_mm256_subs_epi16(_mm256_subs_epi16(yt, _mm256_mulhrs_epi16(cu, _mm256_set1_epi16(k.gu))),
                                                    _mm256_mulhrs_epi16(cv, _mm256_set1_epi16(k.gv))),
                                  6);
    __m256i b = _mm256_srai_epi16(_mm256_adds_epi16(yt, _mm256_mulhrs_epi16(cu, _mm256_set1_epi16(k.bu))), 6);
    const __m256i zero = _mm256_setzero_si256(), max = _mm256_set1_epi16(255);
    r = _mm256_min_epi16(_mm256_max_epi16(r, zero), max);
    g = _mm256_min_epi16(_mm256_max_epi16(g, zero), max);
    b = _mm256_min_epi16(_mm256_max_epi16(b, zero), max);
    const __m256i bg = _mm256_or_si256(b, _mm256_slli_epi16(g, 8));
    const __m256i ra = _mm256_or_si256(r, _mm256_set1_epi16(-256));  // x = 255
    // the unpacks work within 128-bit halves: pixels 0-3 and 8-11, 4-7 and 12-15
    const __m256i lo = _mm256_unpacklo_epi16(bg, ra), hi = _mm256_unpackhi_epi16(bg, ra);
    __m256i* out = reinterpret_cast<__m256i*>(dst + 4 * x);
    if (Stream) {
        _mm256_stream_si256(out, _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_stream_si256(out + 1, _mm256_permute2x128_si256(lo, hi, 0x31));
    } else {
        _mm256_storeu_si256(out, _mm256_permute2x128_si256(lo, hi, 0x20));
        _mm256_storeu_si256(out + 1, _mm256_permute2x128_si256(lo, hi, 0x31));
    }
}

// A row sixteen pixels at a time, streamed to memory when the row starts on
// 32 bytes; returns the pixels done (all but at most one of a row of sixteen
// or more).
__attribute__((target("avx2"))) int rowAvx2(const uint8_t* y, const uint8_t* u, const uint8_t* v, int width,
                                            const Coefficients& k, uint8_t* dst)
{
    int x = 0;
    if ((reinterpret_cast<uintptr_t>(dst) & 31) == 0) {
        for (; x + 16 <= width; x += 16)
            sixteenAvx2<true>(y, u, v, x, k, dst);
    } else {
        for (; x + 16 <= width; x += 16)
            sixteenAvx2<false>(y, u, v, x, k, dst);
    }
    if (x < width && width >= 16) {
        // the last sixteen from an even pixel, over some done already (they
        // get the same values)
        x = (width - 16) & ~1;
        sixteenAvx2<false>(y, u, v, x, k, dst);
        x += 16;
    }
    return x;
}
#endif

}  // namespace

void yuv420ToBgrx(const uint8_t* y, int yStride, const uint8_t* u, const uint8_t* v, int cStride, int width,
                  int rows, bool fullRange, uint8_t* dst, int dstStride)
{
    const Coefficients& k = fullRange ? kFull : kLimited;
    for (int r = 0; r < rows; ++r) {
        const uint8_t* yr = y + ptrdiff_t(r) * yStride;
        const uint8_t* ur = u + ptrdiff_t(r / 2) * cStride;
        const uint8_t* vr = v + ptrdiff_t(r / 2) * cStride;
        uint8_t* out = dst + ptrdiff_t(r) * dstStride;
        int done = 0;
#if PLAYERCORE_X86
        if (haveAvx2())
            done = rowAvx2(yr, ur, vr, width, k, out);
#endif
        rowPlain(yr, ur, vr, done, width, k, out);
    }
#if PLAYERCORE_X86
    if (haveAvx2())
        _mm_sfence();  // the streamed pixels are in memory before the image is handed on
#endif
}

}  // namespace playercore
