#include "CAviWriter.h"

#include "G711.h"
#include "store/AppPaths.h"

#include <algorithm>
#include <cstring>

#include <unistd.h>

namespace {

constexpr uint32_t kKeyFrameFlag = 0x10; // AVIIF_KEYFRAME
// The audio is written as 16-bit mono PCM: two bytes a sample.
constexpr uint32_t kPcmBlockAlign = 2;

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// Little-endian writer into a fixed block.
class Block {
public:
    explicit Block(std::vector<uint8_t>& b) : m_b(b) {}
    Block& at(size_t pos)
    {
        m_pos = pos;
        return *this;
    }
    Block& tag(const char* t)
    {
        std::memcpy(&m_b[m_pos], t, 4);
        m_pos += 4;
        return *this;
    }
    Block& u32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_b[m_pos++] = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    Block& u16(uint16_t v)
    {
        m_b[m_pos++] = static_cast<uint8_t>(v);
        m_b[m_pos++] = static_cast<uint8_t>(v >> 8);
        return *this;
    }
    size_t pos() const { return m_pos; }

private:
    std::vector<uint8_t>& m_b;
    size_t m_pos = 0;
};

long fileLength(FILE* f)
{
    const long here = std::ftell(f);
    std::fseek(f, 0, SEEK_END);
    const long end = std::ftell(f);
    std::fseek(f, here, SEEK_SET);
    return end;
}

} // namespace

CAviWriter* CAviWriter::open(const std::string& path)
{
    FILE* f = AppPaths::openPrivateFile(path.c_str(), "wb");
    if (!f)
        return nullptr;
    auto* w = new CAviWriter();
    w->m_file = f;
    w->m_spillPath = path + ".idx";
    static const uint8_t zeros[kHeaderBytes] = {};
    std::fwrite(zeros, 1, sizeof(zeros), f);
    w->m_index.reserve(1024);
    return w;
}

CAviWriter::~CAviWriter()
{
    if (m_file)
        std::fclose(m_file);
}

int CAviWriter::addFrame(const uint8_t* data, size_t length, const AviFrameInfo& info)
{
    if (!data || length <= 16)
        return -1;
    if (info.type == 1) {
        if (info.subType != 0) {
            // Predicted frame: 8-byte header, then the payload. Nothing before
            // the first key frame is written or counted.
            if (!m_hasVideo)
                return -1;
            const size_t n = std::min<size_t>(le32(data + 4), length - 8);
            ++m_videoFrames;
            writeChunk("00dc", nullptr, 0, data + 8, n, false);
            return 0;
        }
        if (data[3] != 0xFC)
            return -1;
        const bool first = !m_hasVideo;
        m_hasVideo = true;
        m_frameRate = data[5] & 31;
        m_width = data[6] * 8;
        m_height = data[7] * 8;
        ++m_videoFrames;
        if (first)
            writeProvisionalHeader();
        const size_t n = std::min<size_t>(le32(data + 12), length - 16);
        // A key frame keeps its date word behind a 00 00 00 FD marker.
        const uint8_t prefix[8] = {0, 0, 0, 0xFD, data[8], data[9], data[10], data[11]};
        writeChunk("00dc", prefix, sizeof(prefix), data + 16, n, true);
        return 0;
    }
    if (info.type == 2) {
        const size_t n = std::min<size_t>(data[6] | (data[7] << 8), length - 8);
        m_pcm.resize(n);
        g711::alawToPcm(data + 8, n, m_pcm.data());
        m_hasAudio = true;
        m_audioRate = info.sampleRate;
        if (!m_hasVideo)
            return -1;
        if (!m_headerHasAudio)
            writeProvisionalHeader();
        m_audioSamples += static_cast<uint32_t>(n);
        m_largestAudioChunk = std::max<uint32_t>(m_largestAudioChunk, static_cast<uint32_t>(n * 2));
        writeChunk("01wb", nullptr, 0, reinterpret_cast<const uint8_t*>(m_pcm.data()), n * 2, false);
        return 0;
    }
    return -1;
}

void CAviWriter::writeChunk(const char id[4], const uint8_t* prefix, size_t prefixLen, const uint8_t* payload,
                            size_t payloadLen, bool key)
{
    const uint32_t size = static_cast<uint32_t>(prefixLen + payloadLen);
    uint8_t head[8];
    std::memcpy(head, id, 4);
    for (int i = 0; i < 4; ++i)
        head[4 + i] = static_cast<uint8_t>(size >> (8 * i));
    std::fwrite(head, 1, 8, m_file);
    if (prefixLen)
        std::fwrite(prefix, 1, prefixLen, m_file);
    std::fwrite(payload, 1, payloadLen, m_file);
    // RIFF keeps every chunk on an even offset: odd chunks get a pad byte
    // that the chunk's size does not count.
    if (size & 1)
        std::fputc(0, m_file);
    indexChunk(id, size, key);
}

void CAviWriter::indexChunk(const char id[4], uint32_t size, bool key)
{
    IndexEntry e;
    std::memcpy(e.id, id, 4);
    e.flags = key ? kKeyFrameFlag : 0;
    e.offset = m_nextOffset;
    e.size = size;
    m_index.push_back(e);
    m_nextOffset += size + (size & 1) + 8;
    if (m_index.size() >= kIndexBlock)
        spillIndex();
}

void CAviWriter::spillIndex()
{
    FILE* s = AppPaths::openPrivateFile(m_spillPath.c_str(), "ab");
    if (s) {
        std::fwrite(m_index.data(), sizeof(IndexEntry), m_index.size(), s);
        std::fclose(s);
    }
    m_index.clear();
}

std::vector<uint8_t> CAviWriter::buildHeader(uint32_t dataEnd, uint32_t indexSize) const
{
    std::vector<uint8_t> h(kHeaderBytes, 0);
    Block b(h);
    const bool audio = m_hasAudio;
    b.tag("RIFF").u32(dataEnd + indexSize).tag("AVI ");
    b.tag("LIST").u32(audio ? 292 : 192).tag("hdrl");
    // Main header.
    b.tag("avih").u32(56);
    b.u32(m_frameRate ? 1000000 / m_frameRate : 0).u32(50000).u32(0).u32(0x910);
    b.u32(m_videoFrames).u32(0).u32(audio ? 2 : 1).u32(0x100000);
    b.u32(m_width).u32(m_height).u32(0).u32(0).u32(0).u32(0);
    // Video stream.
    b.tag("LIST").u32(116).tag("strl");
    b.tag("strh").u32(56).tag("vids").tag("H264").u32(0).u16(0).u16(0).u32(0);
    b.u32(1000).u32(m_frameRate == 30 ? 29970 : m_frameRate * 1000).u32(0).u32(m_videoFrames);
    b.u32(0x100000).u32(0xFFFFFFFFu).u32(0).u16(0).u16(0).u16(m_width).u16(m_height);
    b.tag("strf").u32(40).u32(40).u32(m_width).u32(m_height).u16(1).u16(24).tag("H264");
    b.u32(m_width * m_height * 3).u32(0).u32(0).u32(0).u32(0);
    if (audio) {
        // 16-bit mono PCM. The time unit is one sample (scale 1 at the sample
        // rate) and the length counts the samples written. The sample size
        // is left 0: readers take PCM chunks by the block alignment of the
        // format either way, and FFmpeg reads a stream's duration from its
        // length only then.
        const uint32_t align = kPcmBlockAlign;
        b.tag("LIST").u32(92).tag("strl");
        b.tag("strh").u32(56).tag("auds").u32(1).u32(0).u16(0).u16(0).u32(0);
        b.u32(1).u32(m_audioRate).u32(0).u32(m_audioSamples).u32(m_largestAudioChunk);
        b.u32(0xFFFFFFFFu).u32(0).u16(0).u16(0).u16(0).u16(0);
        b.tag("strf").u32(16).u16(1).u16(1).u32(m_audioRate).u32(align * m_audioRate).u16(align).u16(16);
    }
    b.tag("JUNK").u32(audio ? 1716 : 1816);
    b.at(2036).tag("LIST").u32(dataEnd - 2044).tag("movi");
    return h;
}

void CAviWriter::writeProvisionalHeader()
{
    std::fflush(m_file);
    const long end = fileLength(m_file);
    std::fseek(m_file, 0, SEEK_SET);
    const std::vector<uint8_t> header = buildHeader(static_cast<uint32_t>(end), 0);
    std::fwrite(header.data(), 1, header.size(), m_file);
    std::fseek(m_file, 0, SEEK_END);
    // Handed to the system now: a crash from here on leaves the format.
    std::fflush(m_file);
    m_headerHasAudio = m_hasAudio;
}

void CAviWriter::finish()
{
    std::fflush(m_file);
    FILE* spill = std::fopen(m_spillPath.c_str(), "rb");
    long spillLen = 0;
    if (spill)
        spillLen = fileLength(spill);
    const uint32_t indexSize = static_cast<uint32_t>(m_index.size() * sizeof(IndexEntry) + spillLen);

    std::fseek(m_file, 0, SEEK_END);
    // Chunks are padded to even sizes, so the chunk data ends on an even offset.
    const uint32_t dataEnd = static_cast<uint32_t>(std::ftell(m_file));
    uint8_t idx[8] = {'i', 'd', 'x', '1'};
    for (int i = 0; i < 4; ++i)
        idx[4 + i] = static_cast<uint8_t>(indexSize >> (8 * i));
    std::fwrite(idx, 1, 8, m_file);
    if (spill) {
        std::vector<uint8_t> buf(51200);
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), spill)) > 0)
            std::fwrite(buf.data(), 1, n, m_file);
        std::fclose(spill);
    }
    std::fwrite(m_index.data(), sizeof(IndexEntry), m_index.size(), m_file);
    // The headers last: a file cut before this point still has the
    // provisional header and is mended from its chunks.
    std::fflush(m_file);
    const std::vector<uint8_t> header = buildHeader(dataEnd, indexSize);
    std::fseek(m_file, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), m_file);
    std::fflush(m_file);
    // Its entries now live in the file's index.
    if (spill)
        std::remove(m_spillPath.c_str());
}

int CAviWriter::close(CAviWriter* w)
{
    if (!w)
        return -1;
    if (w->m_frameRate == 0) {
        delete w;
        return -1;
    }
    w->finish();
    delete w;
    return 0;
}

bool CAviWriter::readFormat(const std::vector<uint8_t>& h)
{
    auto tagIs = [&h](size_t at, const char* t) { return std::memcmp(&h[at], t, 4) == 0; };
    if (h.size() < kHeaderBytes || !tagIs(0, "RIFF") || !tagIs(8, "AVI ") || !tagIs(12, "LIST")
        || !tagIs(20, "hdrl") || !tagIs(24, "avih") || !tagIs(88, "LIST") || !tagIs(96, "strl")
        || !tagIs(100, "strh") || !tagIs(108, "vids") || !tagIs(164, "strf") || !tagIs(2036, "LIST")
        || !tagIs(2044, "movi"))
        return false;
    const uint32_t usPerFrame = le32(&h[32]);
    const uint32_t streams = le32(&h[56]);
    if (usPerFrame == 0 || (streams != 1 && streams != 2))
        return false;
    m_frameRate = static_cast<int32_t>((1000000 + usPerFrame / 2) / usPerFrame);
    m_width = static_cast<int32_t>(le32(&h[64]));
    m_height = static_cast<int32_t>(le32(&h[68]));
    if (m_frameRate <= 0 || m_frameRate > 31)
        return false;
    if (streams == 2) {
        if (!tagIs(212, "LIST") || !tagIs(220, "strl") || !tagIs(232, "auds") || !tagIs(288, "strf"))
            return false;
        m_hasAudio = true;
        m_audioRate = static_cast<int32_t>(le32(&h[300]));
        if (m_audioRate <= 0)
            return false;
    }
    return true;
}

CAviWriter::Repair CAviWriter::repair(const std::string& path, RepairInfo* info)
{
    FILE* f = std::fopen(path.c_str(), "r+b");
    if (!f)
        return Repair::Unreadable;
    CAviWriter w;
    w.m_file = f; // closed by the writer's destructor
    w.m_spillPath = path + ".idx";
    const long size = fileLength(f);
    std::vector<uint8_t> header(kHeaderBytes, 0);
    if (size <= static_cast<long>(kHeaderBytes) || std::fread(header.data(), 1, header.size(), f) != header.size())
        return Repair::Empty;
    if (std::all_of(header.begin(), header.end(), [](uint8_t b) { return b == 0; })) {
        // Nothing was ever written after the reserved block, or the format
        // never reached the disk: without it the chunks cannot be described.
        std::fseek(f, kHeaderBytes, SEEK_SET);
        uint8_t probe[8];
        return std::fread(probe, 1, sizeof probe, f) == sizeof probe ? Repair::Unreadable : Repair::Empty;
    }
    if (!w.readFormat(header))
        return Repair::Unreadable;
    // A spilled index of the broken run is stale: the chunks are read again.
    std::remove(w.m_spillPath.c_str());

    // The chunks, up to the first one that is cut or is not a stream chunk
    // (the index of a file that was closed).
    long pos = kHeaderBytes;
    bool sawIndex = false;
    std::fseek(f, pos, SEEK_SET);
    for (;;) {
        uint8_t head[8];
        if (pos + 8 > size || std::fread(head, 1, 8, f) != 8)
            break;
        const uint32_t chunk = le32(head + 4);
        const bool video = std::memcmp(head, "00dc", 4) == 0;
        const bool audio = std::memcmp(head, "01wb", 4) == 0;
        if (!video && !audio) {
            sawIndex = std::memcmp(head, "idx1", 4) == 0;
            break;
        }
        const long end = pos + 8 + static_cast<long>(chunk) + static_cast<long>(chunk & 1);
        if (chunk > static_cast<uint32_t>(size) || end > size || (audio && !w.m_hasAudio))
            break;
        bool key = false;
        if (video) {
            uint8_t first[4] = {};
            if (chunk >= 4 && std::fread(first, 1, 4, f) != 4)
                break;
            // Key frames keep their date word behind 00 00 00 FD.
            key = first[0] == 0 && first[1] == 0 && first[2] == 0 && first[3] == 0xFD;
            if (w.m_videoFrames == 0 && !key)
                break; // the writer starts every file with a key frame
            ++w.m_videoFrames;
        } else {
            w.m_audioSamples += chunk / kPcmBlockAlign;
            w.m_largestAudioChunk = std::max(w.m_largestAudioChunk, chunk);
        }
        w.indexChunk(reinterpret_cast<const char*>(head), chunk, key);
        pos = end;
        std::fseek(f, pos, SEEK_SET);
    }
    if (info) {
        info->videoFrames = w.m_videoFrames;
        info->frameRate = w.m_frameRate;
        info->audioSamples = w.m_audioSamples;
        info->cutBytes = 0;
    }
    if (w.m_videoFrames == 0)
        return Repair::Empty;
    // A closed file: its RIFF chunk ends where the file does and its index
    // follows the chunks.
    if (sawIndex && le32(&header[4]) + 8ull == static_cast<unsigned long long>(size)
        && le32(&header[48]) == static_cast<uint32_t>(w.m_videoFrames)) {
        std::remove(w.m_spillPath.c_str());
        return Repair::Whole;
    }
    if (info)
        info->cutBytes = size - pos;
    // What follows the last whole chunk goes.
    std::fflush(f);
    if (::ftruncate(::fileno(f), pos) != 0)
        return Repair::Unreadable;
    w.m_hasVideo = true;
    w.m_headerHasAudio = w.m_hasAudio;
    w.finish();
    return Repair::Mended;
}
