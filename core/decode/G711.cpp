/*
 * Converts between 16-bit linear samples and G.711 bytes with the standard's segment arithmetic:
 * A-law in both directions, µ-law only from linear. The talk encoders at the end read
 * little-endian sample bytes, encode each sample's magnitude and then carry the sign in bit 7
 * themselves.
 */
#include "G711.h"

namespace g711 {

int16_t alawToLinear(uint8_t a)
{
    // A-law stores its bytes with the even bits inverted. Undoing that leaves the sign in bit 7,
    // the segment in bits 4-6 and the step in bits 0-3.
    a ^= 0x55;
    int t = (a & 0x0f) << 4;
    const int seg = (a & 0x70) >> 4;
    switch (seg) {
    case 0:
        t += 8;
        break;
    case 1:
        t += 0x108;
        break;
    default:
        t += 0x108;
        // From segment 2 on, each segment doubles the range: segment 3 shifts left by 2.
        t <<= seg - 1;
        break;
    }
    return static_cast<int16_t>((a & 0x80) ? t : -t);
}

uint8_t linearToAlaw(int16_t pcm)
{
    static const int segEnd[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
    // Only the top 13 bits count. Negative values fold to -v-1, so -32768 gives 4095 and stays
    // inside the last segment.
    int v = pcm >> 3;
    int mask;
    if (v >= 0) {
        mask = 0xD5;
    } else {
        mask = 0x55;
        v = -v - 1;
    }
    int seg = 0;
    while (seg < 8 && v > segEnd[seg])
        ++seg;
    if (seg >= 8)
        return static_cast<uint8_t>(0x7F ^ mask);
    int aval = seg << 4;
    // Segments 0 and 1 share one step size, so both take bits 1-4 of the value.
    if (seg < 2)
        aval |= (v >> 1) & 0x0F;
    else
        aval |= (v >> seg) & 0x0F;
    return static_cast<uint8_t>(aval ^ mask);
}

void alawToPcm(const uint8_t* in, size_t n, int16_t* out)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = alawToLinear(in[i]);
}

uint8_t linearToUlaw(int16_t pcm)
{
    static const uint8_t expLut[256] = {
        0, 0, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4,
        5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
        6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
        6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6, 6,
        7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
        7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
        7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,
        7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7};
    int v = pcm;
    int sign = 0;
    if (v < 0) {
        sign = 0x80;
        v = -v;
    }
    // Clipped so that adding the bias 0x84 (132) stays within 15 bits: 32635 + 132 = 32767.
    if (v > 32635)
        v = 32635;
    v += 0x84;
    const int exponent = expLut[(v >> 7) & 0xFF];
    const int mantissa = (v >> (exponent + 3)) & 0x0F;
    // µ-law bytes go out inverted.
    return static_cast<uint8_t>(~(sign | (exponent << 4) | mantissa));
}

} // namespace g711

namespace {
int magnitude(const uint8_t* le)
{
    const int x = static_cast<int16_t>(le[0] | (le[1] << 8));
    return x == -32768 ? 32767 : (x < 0 ? -x : x);
}

template <typename Code> int encodeBlock(const uint8_t* samples, int byteCount, uint8_t* out, int* outCount, Code code)
{
    // An odd trailing byte is ignored, and a negative count gives 0 codes; out must hold byteCount
    // / 2 bytes.
    const int n = byteCount > 0 ? byteCount / 2 : 0;
    for (int i = 0; i < n; ++i) {
        const uint8_t* s = samples + 2 * i;
        // The sign comes from the top bit of the high byte, read before the magnitude is encoded.
        const bool negative = (s[1] & 0x80) != 0;
        const uint8_t c = code(static_cast<int16_t>(magnitude(s)));
        out[i] = negative ? static_cast<uint8_t>(c & 0x7F) : c;
    }
    if (outCount)
        *outCount = n;
    return 1;
}
} // namespace

int encodeALaw(const uint8_t* samples, int byteCount, uint8_t* out, int* outCount)
{
    return encodeBlock(samples, byteCount, out, outCount, g711::linearToAlaw);
}

int encodeMuLaw(const uint8_t* samples, int byteCount, uint8_t* out, int* outCount)
{
    return encodeBlock(samples, byteCount, out, outCount, g711::linearToUlaw);
}
