// G.711 A-law and the 1 kHz tone source.
#include "SimMedia.h"

namespace simmedia {

// Negative input takes magnitude -v-1, so -32768 fits. For example, pcm 800 gives v 100 after the
// shift, t 3 gives seg 2, the mantissa is (100>>2)&15 = 9, and the code is 0x29 before the sign
// bit and the 0x55 toggle.
uint8_t alawEncode(int16_t pcm)
{
    int v = pcm;
    uint8_t sign = 0x80;  // set for positive values
    if (v < 0) {
        sign = 0;
        v = -v - 1;
    }
    v >>= 3;  // 13-bit magnitude
    if (v > 0xFFF)
        v = 0xFFF;
    uint8_t code;
    if (v < 32) {
        code = uint8_t(v >> 1);
    } else {
        int seg = 1;
        for (int t = v >> 5; t > 1; t >>= 1)
            ++seg;
        code = uint8_t(seg << 4 | ((v >> seg) & 0x0F));
    }
    return uint8_t((code | sign) ^ 0x55);
}

// Undoes the 0x55 toggle and rebuilds the segment's middle value. For example, seg 2 with mantissa
// 9 gives ((144+264)<<1) = 816, close to the 800 that was encoded.
int16_t alawDecode(uint8_t a)
{
    a ^= 0x55;
    int seg = (a >> 4) & 7;
    int mant = a & 0x0F;
    int v;
    if (seg == 0)
        v = (mant << 4) + 8;
    else
        v = ((mant << 4) + 0x108) << (seg - 1);
    return int16_t((a & 0x80) ? v : -v);
}

void alawEncode(const int16_t* pcm, size_t n, uint8_t* out)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = alawEncode(pcm[i]);
}

void alawDecode(const uint8_t* codes, size_t n, int16_t* out)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = alawDecode(codes[i]);
}

void ToneSource::fill(int16_t* out, size_t n)
{
    // sin(2 pi k / 8) for k = 0..7
    static const double kSine[8] = {0.0, 0.70710678, 1.0, 0.70710678, 0.0, -0.70710678, -1.0, -0.70710678};
    for (size_t i = 0; i < n; ++i) {
        out[i] = int16_t(kSine[phase_] * amp_);
        // The phase wraps at 8 with &7 and is kept between calls, so consecutive fills continue
        // the wave.
        phase_ = (phase_ + 1) & 7;
    }
}

// The samples go through a 256-sample stack buffer in chunks, so n can be of any size.
void ToneSource::fillAlaw(uint8_t* out, size_t n)
{
    int16_t tmp[256];
    while (n > 0) {
        size_t k = n < 256 ? n : 256;
        fill(tmp, k);
        alawEncode(tmp, k, out);
        out += k;
        n -= k;
    }
}

}  // namespace simmedia
