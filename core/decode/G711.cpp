#include "G711.h"

namespace g711 {

int16_t alawToLinear(uint8_t a)
{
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
        t <<= seg - 1;
        break;
    }
    return static_cast<int16_t>((a & 0x80) ? t : -t);
}

uint8_t linearToAlaw(int16_t pcm)
{
    static const int segEnd[8] = {0x1F, 0x3F, 0x7F, 0xFF, 0x1FF, 0x3FF, 0x7FF, 0xFFF};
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

} // namespace g711
