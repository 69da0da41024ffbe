// Writers of one media frame in the devices' private stream format.

#include "TamberClient.h"

#include <cstdio>
#include <cstring>

namespace {

// Writers that put a private frame header for key, predicted or audio frames in front of the
// frame's payload. They send it either to a FILE or into a caller's buffer. Both writers check
// their arguments first and then share buildHeader, so the two outputs are byte-identical.
// Multi-byte values are stored little-endian: 0x12345678 becomes 78 56 34 12.
void put32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// Builds the header of a frame type into `h`; its size, 0 for other types.
// Each date field is masked to its bit width so that an out-of-range value
// cannot spill into its neighbour.
size_t buildHeader(const Tamber_PrivateFrame& f, int type, int length, unsigned char h[16])
{
    switch (type) {
    case TAMBER_FRAME_KEY: {
        h[0] = 0;
        h[1] = 0;
        h[2] = 1;
        h[3] = 0xFC;
        h[4] = 0x02;
        h[5] = static_cast<unsigned char>(f.frameRate);
        // Width and height are stored in units of 8, so 1920x1080 becomes 240 and 135, each one
        // byte wide.
        h[6] = static_cast<unsigned char>(f.width / 8);
        h[7] = static_cast<unsigned char>(f.height / 8);
        const auto field = [](int32_t v, int bits, int shift) {
            return (static_cast<uint32_t>(v) & ((1u << bits) - 1)) << shift;
        };
        const uint32_t date = field(f.second, 6, 0) | field(f.minute, 6, 6) | field(f.hour, 5, 12) |
                              field(f.day, 5, 17) | field(f.month, 4, 22) | field(f.year - 2000, 6, 26);
        put32(h + 8, date);
        put32(h + 12, static_cast<uint32_t>(length));
        return 16;
    }
    case TAMBER_FRAME_PRED:
        h[0] = 0;
        h[1] = 0;
        h[2] = 1;
        h[3] = 0xFD;
        put32(h + 4, static_cast<uint32_t>(length));
        return 8;
    case TAMBER_FRAME_AUDIO:
        h[0] = 0;
        h[1] = 0;
        h[2] = 1;
        h[3] = 0xFA;
        h[4] = 0x0E;
        h[5] = 0x02;
        // An audio header keeps only the low 16 bits of the length.
        h[6] = static_cast<unsigned char>(length);
        h[7] = static_cast<unsigned char>(length >> 8);
        return 8;
    default:
        return 0;
    }
}

} // namespace

int AddPrivateHead(const Tamber_PrivateFrame* frame, int type, int length, FILE* out)
{
    if (!out)
        return -2;
    // Returns -2 for a null output and -1 for a null frame, a negative length, or a payload
    // without data.
    if (!frame || length < 0 || (length > 0 && !frame->data))
        return -1;
    unsigned char h[16];
    const size_t n = buildHeader(*frame, type, length, h);
    // An unknown type writes no header but still writes the payload.
    if (n)
        std::fwrite(h, 1, n, out);
    if (length)
        std::fwrite(frame->data, 1, static_cast<size_t>(length), out);
    return 1;
}

int AddPrivateHead1(const Tamber_PrivateFrame* frame, unsigned char* out, int type, int length)
{
    if (!out)
        return -2;
    if (!frame || length < 0 || (length > 0 && !frame->data))
        return -1;
    // The header is built straight into `out`, which must hold the header plus `length` bytes, so
    // up to 16 plus length. For an unknown type, n is 0 and the payload starts at the beginning.
    const size_t n = buildHeader(*frame, type, length, out);
    if (length)
        std::memcpy(out + n, frame->data, static_cast<size_t>(length));
    return 1;
}
