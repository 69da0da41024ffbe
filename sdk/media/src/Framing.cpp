// Private stream framing: writers, the parser and the splitter.
#include "SimMedia.h"

#include <algorithm>
#include <cstring>

namespace simmedia {

namespace {

void putU16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void putU32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

// Reads a little-endian value from the four bytes, matching putU32.
uint32_t getU32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool isFrameCode(uint8_t c)
{
    return c == kCodeKeyFrame || c == kCodePFrame || c == kCodeAudio;
}

// Offset of the next position at or after `from` that may begin a frame: a
// full start code, or a tail of the buffer that could grow into one.
size_t nextCandidate(const uint8_t* d, size_t len, size_t from)
{
    // Only zero bytes can start a candidate. A tail such as "00 00" or "00 00 01" at the end is
    // returned too, so the parser waits for more data instead of skipping it.
    for (size_t i = from; i < len; ++i) {
        if (d[i] != 0)
            continue;
        size_t rest = len - i;
        if (rest >= 4) {
            if (d[i + 1] == 0 && d[i + 2] == 1 && isFrameCode(d[i + 3]))
                return i;
        } else {
            // a possible start code cut by the end of the data
            bool ok = true;
            static const uint8_t pfx[3] = {0, 0, 1};
            for (size_t k = 0; k < rest; ++k)
                if (d[i + k] != pfx[k])
                    ok = false;
            if (ok)
                return i;
        }
    }
    // No candidate was found, so the whole data counts as garbage.
    return len;
}

// Offset of the first full private start code in d[from, len), or len.
// H.264 payloads never hold one: their NAL header bytes have the top bit
// clear, while FC/FD/FA have it set.
size_t findPrivateStart(const uint8_t* d, size_t len, size_t from)
{
    // memchr searches only the start positions that still have four bytes after them. When a match
    // fails, the loop's ++i resumes the search one byte later.
    for (size_t i = from; i + 4 <= len; ++i) {
        const void* z = std::memchr(d + i, 0, len - 3 - i);
        if (!z)
            return len;
        i = size_t(static_cast<const uint8_t*>(z) - d);
        if (d[i + 1] == 0 && d[i + 2] == 1 && isFrameCode(d[i + 3]))
            return i;
    }
    return len;
}

}  // namespace

size_t writeKeyHeader(uint8_t* dst, const KeyFrameInfo& info, uint32_t payloadLen)
{
    dst[0] = 0;
    dst[1] = 0;
    dst[2] = 1;
    dst[3] = kCodeKeyFrame;
    dst[4] = info.encoding;
    dst[5] = info.fps;
    // The size is stored in units of 8 and capped at 255. For example, width 1917 stores 239 and
    // reads back as 1912, and anything over 2040 reads back as 2040.
    dst[6] = uint8_t(std::min<unsigned>(info.width / 8, 255));
    dst[7] = uint8_t(std::min<unsigned>(info.height / 8, 255));
    putU32(dst + 8, info.dateWord);
    putU32(dst + 12, payloadLen);
    return kKeyHeaderSize;
}

size_t writePHeader(uint8_t* dst, uint32_t payloadLen)
{
    dst[0] = 0;
    dst[1] = 0;
    dst[2] = 1;
    dst[3] = kCodePFrame;
    putU32(dst + 4, payloadLen);
    return kShortHeaderSize;
}

size_t writeAudioHeader(uint8_t* dst, size_t payloadLen)
{
    if (payloadLen > 0xFFFF)
        return 0;
    dst[0] = 0;
    dst[1] = 0;
    dst[2] = 1;
    dst[3] = kCodeAudio;
    dst[4] = 0x0E;
    dst[5] = 0x02;
    putU16(dst + 6, uint32_t(payloadLen));
    return kShortHeaderSize;
}

void appendKeyFrame(std::vector<uint8_t>& out, const KeyFrameInfo& info, const uint8_t* payload, size_t len)
{
    uint8_t h[kKeyHeaderSize];
    writeKeyHeader(h, info, uint32_t(len));
    out.insert(out.end(), h, h + sizeof h);
    if (len)
        out.insert(out.end(), payload, payload + len);
}

void appendPFrame(std::vector<uint8_t>& out, const uint8_t* payload, size_t len)
{
    uint8_t h[kShortHeaderSize];
    writePHeader(h, uint32_t(len));
    out.insert(out.end(), h, h + sizeof h);
    if (len)
        out.insert(out.end(), payload, payload + len);
}

bool appendAudioFrame(std::vector<uint8_t>& out, const uint8_t* payload, size_t len)
{
    uint8_t h[kShortHeaderSize];
    if (!writeAudioHeader(h, len))
        return false;
    out.insert(out.end(), h, h + sizeof h);
    if (len)
        out.insert(out.end(), payload, payload + len);
    return true;
}

// The frame goes to out only when it is whole. A header whose payload is still cut off becomes
// NeedMore, with nothing consumed.
ParseStatus parseFrame(const uint8_t* d, size_t len, Frame& out, size_t& consumed)
{
    Frame f;
    ParseStatus st = parseHeader(d, len, f, consumed);
    if (st != ParseStatus::Frame)
        return st;
    if (!f.payload) {
        consumed = 0;
        return ParseStatus::NeedMore;
    }
    out = f;
    return st;
}

ParseStatus parseHeader(const uint8_t* d, size_t len, Frame& out, size_t& consumed)
{
    consumed = 0;
    if (len == 0 || d == nullptr)
        return ParseStatus::NeedMore;
    // Any bytes before the first candidate are reported as garbage, so a frame is only ever parsed
    // at offset 0.
    size_t start = nextCandidate(d, len, 0);
    if (start != 0) {
        consumed = start;
        return ParseStatus::Garbage;
    }
    // Fewer than four bytes can only be a cut start code here, since nextCandidate returned 0.
    if (len < 4)
        return ParseStatus::NeedMore;
    // d[0..3] is a full start code here
    const uint8_t code = d[3];
    Frame f;
    f.header = d;
    if (code == kCodeKeyFrame) {
        if (len < kKeyHeaderSize)
            return ParseStatus::NeedMore;
        f.kind = FrameKind::KeyFrame;
        f.headerLen = kKeyHeaderSize;
        f.encoding = d[4];
        f.fps = d[5];
        f.width = uint16_t(d[6] * 8);
        f.height = uint16_t(d[7] * 8);
        f.dateWord = getU32(d + 8);
        f.payloadLen = getU32(d + 12);
        // An oversized length marks a false header. The skip starts at offset 1, so it always
        // advances by at least one byte.
        if (f.payloadLen > kMaxVideoPayload) {
            consumed = nextCandidate(d, len, 1);
            return ParseStatus::Garbage;
        }
    } else if (code == kCodePFrame) {
        if (len < kShortHeaderSize)
            return ParseStatus::NeedMore;
        f.kind = FrameKind::PFrame;
        f.headerLen = kShortHeaderSize;
        f.payloadLen = getU32(d + 4);
        if (f.payloadLen > kMaxVideoPayload) {
            consumed = nextCandidate(d, len, 1);
            return ParseStatus::Garbage;
        }
    } else {
        if (len < kShortHeaderSize)
            return ParseStatus::NeedMore;
        f.kind = FrameKind::Audio;
        f.headerLen = kShortHeaderSize;
        f.audioCodec = d[4];
        f.audioChannels = d[5];
        // Audio has no size cap, since its 16-bit length is at most 65535.
        f.payloadLen = uint32_t(d[6]) | uint32_t(d[7]) << 8;
    }
    // len is at least headerLen here, so the subtraction cannot wrap. A cut payload still answers
    // Frame, with a null payload and only the header consumed.
    if (len - f.headerLen < f.payloadLen) {
        out = f;
        consumed = f.headerLen;
        return ParseStatus::Frame;
    }
    f.payload = d + f.headerLen;
    out = f;
    consumed = f.totalLen();
    return ParseStatus::Frame;
}

// Capacities below 64 are raised to 64.
FrameSplitter::FrameSplitter(size_t capacity) : capacity_(capacity < 64 ? 64 : capacity) {}

void FrameSplitter::compact()
{
    if (pos_ == 0)
        return;
    buf_.erase(buf_.begin(), buf_.begin() + std::ptrdiff_t(pos_));
    pos_ = 0;
}

bool FrameSplitter::put(const uint8_t* data, size_t len)
{
    if (len == 0)
        return true;
    if (data == nullptr)
        return false;
    // Capacity limits only the unconsumed bytes, not the consumed bytes still sitting in buf_.
    if (buffered() + len > capacity_)
        return false;
    // Any lent remainder is copied in first, so new bytes are appended after it.
    keep();
    // Compacts once half the vector is consumed, or when appending would push it past capacity.
    // For example, with capacity 100, size 80, pos 30 and len 40, 80+40 exceeds 100, so 30 bytes
    // are dropped first.
    if (pos_ > 0 && (pos_ >= buf_.size() / 2 || buf_.size() + len > capacity_))
        compact();
    buf_.insert(buf_.end(), data, data + len);
    return true;
}

bool FrameSplitter::lend(const uint8_t* data, size_t len)
{
    // A block is lent only into an empty splitter; otherwise it is copied, so data never has to be
    // read across two separate buffers.
    if (len == 0 || data == nullptr || buffered() > 0 || len > capacity_)
        return put(data, len);
    keep();
    buf_.clear();
    pos_ = 0;
    scanned_ = 0;
    lent_ = data;
    lentLen_ = len;
    return true;
}

void FrameSplitter::keep()
{
    if (!lent_)
        return;
    buf_.assign(lent_ + pos_, lent_ + lentLen_);
    lent_ = nullptr;
    lentLen_ = 0;
    pos_ = 0;
}

bool FrameSplitter::next(Frame& out)
{
    for (;;) {
        const uint8_t* d = data() + pos_;
        const size_t avail = size() - pos_;
        size_t consumed = 0;
        Frame f;
        ParseStatus st = parseHeader(d, avail, f, consumed);
        if (st == ParseStatus::Garbage) {
            pos_ += consumed;
            skipped_ += consumed;
            scanned_ = 0;
            continue;
        }
        // Audio is not searched, because A-law bytes can take any value.
        if (st == ParseStatus::Frame && f.kind != FrameKind::Audio) {
            // A video payload never holds a private start code; one inside
            // means the length was false: resynchronise there.
            const size_t end = std::min(avail, f.totalLen());
            // scanned_ remembers how much of a pending frame was checked on earlier calls, so data
            // that arrives in pieces is not scanned again. Backing off 3 bytes still finds a start
            // code cut by the old end: for example, scanned_ 1000 resumes at 997.
            const size_t from = std::max(f.headerLen, scanned_ > 3 ? scanned_ - 3 : size_t(0));
            const size_t hit = findPrivateStart(d, end, from);
            if (hit < end) {
                pos_ += hit;
                skipped_ += hit;
                scanned_ = 0;
                continue;
            }
            scanned_ = end;
        }
        if (st == ParseStatus::Frame && f.payload) {
            pos_ += consumed;
            scanned_ = 0;
            out = f;
            return true;
        }
        // incomplete: when the buffer is full and still no frame completes,
        // the frame can never fit; drop its start code and resynchronise.
        if (avail >= capacity_) {
            pos_ += 1;
            skipped_ += 1;
            scanned_ = 0;
            continue;
        }
        // Everything has been consumed, so the lent block is released and the buffer is reset to
        // empty.
        if (pos_ == size()) {
            // all taken: a lent block is not needed any more
            lent_ = nullptr;
            lentLen_ = 0;
            buf_.clear();
            pos_ = 0;
        }
        return false;
    }
}

// Drops buffered data and any lent block; the skipped-byte count is kept.
void FrameSplitter::clear()
{
    buf_.clear();
    lent_ = nullptr;
    lentLen_ = 0;
    pos_ = 0;
    scanned_ = 0;
}

}  // namespace simmedia
