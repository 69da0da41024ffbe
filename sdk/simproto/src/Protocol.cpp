/*
 * Encodes and decodes a little-endian frame header holding the magic, type, flags, sequence number
 * and payload length at offsets 0, 4, 6, 8 and 12. `FrameParser` appends fed bytes to `m_buf` and
 * consumes frames from offset `m_pos`. A bad magic or an oversized length puts it into a failed
 * state that it never leaves. `Writer` and `Reader` build and parse little-endian payload fields;
 * `Reader` likewise keeps its failure, turning every later read into zero or empty. Helpers
 * convert fixed-size NUL-padded text fields and calendar fields.
 */
#include "simproto/Protocol.h"

#include <cstring>

namespace simproto {

namespace {
// Stores the low byte first; for example 0x1234 becomes 34 12.
void put16(uint8_t* p, uint16_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}
void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
uint16_t get16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
}  // namespace

std::vector<uint8_t> encodeFrame(uint16_t type, uint16_t flags, uint32_t seq, const uint8_t* payload,
                                 size_t size)
{
    std::vector<uint8_t> out(kHeaderSize + size);
    put32(out.data(), kMagic);
    put16(out.data() + 4, type);
    put16(out.data() + 6, flags);
    put32(out.data() + 8, seq);
    // The length is truncated to 32 bits; the parser rejects any length above `m_max`.
    put32(out.data() + 12, uint32_t(size));
    if (size) std::memcpy(out.data() + kHeaderSize, payload, size);
    return out;
}

void FrameParser::feed(const uint8_t* data, size_t size)
{
    if (m_failed || size == 0) return;
    // Space is reclaimed in two cases: when everything fed has been consumed the buffer is reset,
    // and when more than 64 KiB have been consumed and that is over half the buffer the prefix is
    // erased. For example, `m_pos` 70000 of 100000 bytes erases 70000, which avoids moving data
    // after every frame.
    if (m_pos > 0 && m_pos == m_buf.size()) {
        m_buf.clear();
        m_pos = 0;
    } else if (m_pos > 65536 && m_pos * 2 > m_buf.size()) {
        m_buf.erase(m_buf.begin(), m_buf.begin() + long(m_pos));
        m_pos = 0;
    }
    m_buf.insert(m_buf.end(), data, data + size);
}

bool FrameParser::headerOk(const uint8_t* h)
{
    // On failure the buffer is dropped, and `feed` and `next` refuse all later input.
    if (get32(h) == kMagic && get32(h + 12) <= m_max) return true;
    m_failed = true;
    m_buf.clear();
    m_pos = 0;
    return false;
}

void FrameParser::fillFrom(const uint8_t* h, Frame& out)
{
    out.type = get16(h + 4);
    out.flags = get16(h + 6);
    out.seq = get32(h + 8);
}

// Used by `readFrame` when nothing is buffered, so the caller reads the payload straight into the
// frame.
bool FrameParser::takeHeader(const uint8_t* h, Frame& out, uint32_t* len)
{
    if (m_failed || !headerOk(h)) return false;
    fillFrom(h, out);
    *len = get32(h + 12);
    return true;
}

size_t FrameParser::missing() const
{
    if (m_failed) return 0;
    const size_t avail = buffered();
    if (avail < kHeaderSize) return kHeaderSize - avail;
    // For example, a held header declaring 100 payload bytes with 40 of them buffered gives 60.
    const size_t whole = kHeaderSize + get32(m_buf.data() + m_pos + 12);
    return whole > avail ? whole - avail : 0;
}

FrameParser::Status FrameParser::next(Frame& out)
{
    if (m_failed) return Failed;
    const size_t avail = buffered();
    if (avail < kHeaderSize) return NeedMore;
    const uint8_t* h = m_buf.data() + m_pos;
    if (!headerOk(h)) return Failed;
    const uint32_t len = get32(h + 12);
    // A whole frame is needed; `NeedMore` leaves `m_pos` unchanged, so the header is checked again
    // on the next call.
    if (avail - kHeaderSize < len) return NeedMore;
    fillFrom(h, out);
    out.payload.assign(h + kHeaderSize, h + kHeaderSize + len);
    m_pos += kHeaderSize + len;
    return Ready;
}

Writer& Writer::u8(uint8_t v)
{
    m_data.push_back(v);
    return *this;
}
Writer& Writer::u16(uint16_t v)
{
    uint8_t b[2];
    put16(b, v);
    return bytes(b, 2);
}
Writer& Writer::u32(uint32_t v)
{
    uint8_t b[4];
    put32(b, v);
    return bytes(b, 4);
}
Writer& Writer::i64(int64_t v)
{
    // Writes the low 32 bits first, giving 8 little-endian bytes in total.
    u32(uint32_t(uint64_t(v)));
    return u32(uint32_t(uint64_t(v) >> 32));
}
Writer& Writer::text(const std::string& s, size_t n)
{
    if (n == 0) return *this;
    // The field is always `n` bytes and keeps at least one NUL; for example "abcdef" with `n` of 4
    // writes "abc\0".
    const size_t len = std::min(s.size(), n - 1);
    bytes(s.data(), len);
    m_data.insert(m_data.end(), n - len, 0);
    return *this;
}
Writer& Writer::str(const std::string& s)
{
    // Writes a 32-bit length prefix and then the bytes, with no terminator.
    u32(uint32_t(s.size()));
    return bytes(s.data(), s.size());
}
Writer& Writer::bytes(const void* p, size_t n)
{
    const auto* b = static_cast<const uint8_t*>(p);
    m_data.insert(m_data.end(), b, b + n);
    return *this;
}

bool Reader::need(size_t n)
{
    // `m_off` grows only after a successful check, so `m_n - m_off` cannot underflow.
    if (!m_ok || m_n - m_off < n) {
        m_ok = false;
        return false;
    }
    return true;
}
uint8_t Reader::u8()
{
    if (!need(1)) return 0;
    return m_p[m_off++];
}
uint16_t Reader::u16()
{
    if (!need(2)) return 0;
    const uint16_t v = get16(m_p + m_off);
    m_off += 2;
    return v;
}
uint32_t Reader::u32()
{
    if (!need(4)) return 0;
    const uint32_t v = get32(m_p + m_off);
    m_off += 4;
    return v;
}
int64_t Reader::i64()
{
    const uint64_t lo = u32();
    const uint64_t hi = u32();
    // Returns 0 if either half was short.
    return m_ok ? int64_t(lo | (hi << 32)) : 0;
}
std::string Reader::text(size_t n)
{
    if (!need(n)) return {};
    std::string s = fixedText(reinterpret_cast<const char*>(m_p + m_off), n);
    m_off += n;
    return s;
}
std::string Reader::str(size_t maxLen)
{
    const uint32_t len = u32();
    // `maxLen` bounds the declared length before anything is allocated.
    if (!m_ok || len > maxLen || !need(len)) {
        m_ok = false;
        return {};
    }
    std::string s(reinterpret_cast<const char*>(m_p + m_off), len);
    m_off += len;
    return s;
}
std::vector<uint8_t> Reader::bytes(size_t n)
{
    if (!need(n)) return {};
    std::vector<uint8_t> v(m_p + m_off, m_p + m_off + n);
    m_off += n;
    return v;
}

std::string fixedText(const char* field, size_t n)
{
    const void* nul = std::memchr(field, 0, n);
    // Stops at the first NUL, or takes all `n` bytes when there is none.
    return std::string(field, nul ? static_cast<const char*>(nul) - field : n);
}

void putText(char* field, size_t n, const std::string& s)
{
    if (n == 0) return;
    const size_t len = std::min(s.size(), n - 1);
    std::memcpy(field, s.data(), len);
    std::memset(field + len, 0, n - len);
}

std::time_t timeFromFields(int year, int month, int day, int hour, int minute, int second, bool utc)
{
    // Years 1..9999 only, and fields that mktime can carry over without
    // overflow; a device's or a caller's broken clock is refused here.
    constexpr int kFieldLimit = 1000000;
    if (year < 1 || year > 9999)
        return -1;
    for (int v : {month, day, hour, minute, second})
        if (v < -kFieldLimit || v > kFieldLimit)
            return -1;
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    // `tm_isdst` of -1 lets `mktime` decide daylight saving; `timegm` reads the fields as UTC;
    // both return -1 when the time cannot be represented.
    tm.tm_isdst = -1;
    return utc ? timegm(&tm) : std::mktime(&tm);
}

bool fieldsFromTime(std::time_t t, std::tm* out)
{
    std::tm tm{};
    // Converts to local time and refuses years outside 1 to 9999; for example, a `tm_year` of 8100
    // means year 10000 and is refused.
    if (!out || !localtime_r(&t, &tm) || tm.tm_year < 1 - 1900 || tm.tm_year > 9999 - 1900)
        return false;
    *out = tm;
    return true;
}

}  // namespace simproto
