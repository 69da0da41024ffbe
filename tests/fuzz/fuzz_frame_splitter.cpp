// The private frame splitter and parser facing a device's stream: any bytes,
// cut into blocks anywhere, give frames that lie inside what was fed, and the
// splitter never holds more than its capacity.
#include "SimMedia.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
void check(bool ok)
{
    if (!ok)
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // First byte: the block size pattern; the rest is the stream.
    const size_t step = size_t(data[0] % 64) + 1;
    const size_t capacity = 64 + size_t(data[1]) * 16;
    data += 2;
    size -= 2;

    simmedia::FrameSplitter split(capacity);
    std::vector<uint8_t> fed;
    size_t off = 0;
    while (off < size) {
        const size_t n = std::min(step + (off % 7), size - off);
        if (split.put(data + off, n))
            off += n;
        else
            off += 1;  // refused: the splitter is full; drop a byte as a reader would
        check(split.buffered() <= split.capacity());
        simmedia::Frame f;
        while (split.next(f)) {
            check(f.header != nullptr && f.payload == f.header + f.headerLen);
            check(f.totalLen() <= split.capacity());
            check(f.kind != simmedia::FrameKind::Audio || f.payloadLen <= 0xFFFF);
            check(f.kind == simmedia::FrameKind::Audio || f.payloadLen <= simmedia::kMaxVideoPayload);
            // Touch every byte: ASan reports a frame that points outside.
            volatile uint8_t sink = 0;
            for (size_t i = 0; i < f.totalLen(); ++i)
                sink = sink ^ f.header[i];
            if (f.kind == simmedia::FrameKind::KeyFrame)
                (void)simmedia::timeFromDateWord(f.dateWord);
        }
    }

    // The one-shot parsers over the whole input.
    size_t pos = 0;
    while (pos < size) {
        simmedia::Frame f;
        size_t consumed = 0;
        const simmedia::ParseStatus st = simmedia::parseFrame(data + pos, size - pos, f, consumed);
        if (st == simmedia::ParseStatus::NeedMore)
            break;
        check(consumed >= 1 && consumed <= size - pos);
        pos += consumed;
    }
    simmedia::Frame h;
    size_t consumed = 0;
    if (simmedia::parseHeader(data, size, h, consumed) == simmedia::ParseStatus::Frame)
        check(consumed <= size);
    return 0;
}
