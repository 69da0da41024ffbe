/*
 * Wraps one captured microphone block into a frame: an 8-byte header followed by the raw block or
 * its G.711 A-law or mu-law encoding.
 */
#include "TalkAudio.h"

#include "decode/G711.h"

#include <cstring>

namespace {
// The length is written low byte first: 320 gives 0x40, then 0x01.
void header(uint8_t* out, uint8_t kind, uint8_t code, int length)
{
    out[0] = 0;
    out[1] = 0;
    out[2] = 1;
    out[3] = kind;
    out[4] = code;
    out[5] = 0x02;
    out[6] = static_cast<uint8_t>(length);
    out[7] = static_cast<uint8_t>(length >> 8);
}
} // namespace

int buildTalkFrame(int32_t format, int32_t sampleBits, uint8_t* block, int n, uint8_t* out)
{
    if (!block || !out || n <= 0)
        return 0;
    int count = 0;
    switch (format) {
    // Adding 128 wraps modulo 256, so 0x80 becomes 0x00. The header's length is the byte count n.
    case TalkPcm0:
    case TalkPcm1:
        for (int i = 0; i < n; ++i)
            block[i] = static_cast<uint8_t>(block[i] + 128);
        header(out, 0xF0, sampleBits == 16 ? 0x0C : 0x07, n);
        std::memcpy(out + 8, block, static_cast<size_t>(n));
        return 8 + n;
    case TalkALaw:
        // The header carries n / 2, the count of 16-bit samples, while the return uses the
        // encoder's count.
        header(out, 0xFA, 0x0E, n / 2);
        encodeALaw(block, n, out + 8, &count);
        return 8 + count;
    case TalkMuLaw:
        header(out, 0xF0, 0x0A, n / 2);
        encodeMuLaw(block, n, out + 8, &count);
        return 8 + count;
    default:
        return 0;
    }
}
