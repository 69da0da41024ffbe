#include "CAviWriter.h"

#include "G711.h"

#include <cstring>

namespace {

constexpr uint32_t kKeyFrameFlag = 0x10; // AVIIF_KEYFRAME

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
    FILE* f = std::fopen(path.c_str(), "wb");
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
            // Predicted frame: 8-byte header, then the payload.
            const size_t n = std::min<size_t>(le32(data + 4), length - 8);
            ++m_videoFrames;
            if (!m_hasVideo)
                return -1;
            writeChunk("00dc", nullptr, 0, data + 8, n, false);
            return 0;
        }
        if (data[3] != 0xFC)
            return -1;
        m_hasVideo = true;
        m_frameRate = data[5] & 31;
        m_width = data[6] * 8;
        m_height = data[7] * 8;
        ++m_videoFrames;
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
        m_audioBits = info.audioBits;
        m_audioRate = info.sampleRate;
        if (!m_hasVideo)
            return -1;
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
    const uint32_t pad = size & 1;
    if (pad)
        std::fputc(0, m_file);

    IndexEntry e;
    std::memcpy(e.id, id, 4);
    e.flags = key ? kKeyFrameFlag : 0;
    e.offset = m_nextOffset;
    e.size = size;
    m_index.push_back(e);
    m_nextOffset += size + pad + 8;
    if (m_index.size() >= kIndexBlock)
        spillIndex();
}

void CAviWriter::spillIndex()
{
    FILE* s = std::fopen(m_spillPath.c_str(), "ab");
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
        b.tag("LIST").u32(92).tag("strl");
        b.tag("strh").u32(56).tag("auds").u32(1).u32(0).u16(0).u16(0).u32(0);
        b.u32(2).u32(16000).u32(0).u32(3791).u32(960).u32(0xFFFFFFFFu).u32(2).u16(0).u16(0).u16(0).u16(0);
        const uint16_t align = static_cast<uint16_t>(m_audioBits / 8);
        b.tag("strf").u32(16).u16(1).u16(1).u32(m_audioRate).u32(align * m_audioRate).u16(align).u16(16);
    }
    b.tag("JUNK").u32(audio ? 1716 : 1816);
    b.at(2036).tag("LIST").u32(dataEnd - 2044).tag("movi");
    return h;
}

int CAviWriter::close(CAviWriter* w)
{
    if (!w)
        return -1;
    if (w->m_frameRate == 0) {
        delete w;
        return -1;
    }
    std::fflush(w->m_file);
    FILE* spill = std::fopen(w->m_spillPath.c_str(), "rb");
    long spillLen = 0;
    if (spill)
        spillLen = fileLength(spill);
    const uint32_t indexSize = static_cast<uint32_t>(w->m_index.size() * sizeof(IndexEntry) + spillLen);

    std::fseek(w->m_file, 0, SEEK_END);
    // Chunks are padded to even sizes, so the chunk data ends on an even offset.
    const uint32_t dataEnd = static_cast<uint32_t>(std::ftell(w->m_file));
    const std::vector<uint8_t> header = w->buildHeader(dataEnd, indexSize);
    std::fseek(w->m_file, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), w->m_file);
    std::fseek(w->m_file, 0, SEEK_END);

    uint8_t idx[8] = {'i', 'd', 'x', '1'};
    for (int i = 0; i < 4; ++i)
        idx[4 + i] = static_cast<uint8_t>(indexSize >> (8 * i));
    std::fwrite(idx, 1, 8, w->m_file);
    if (spill) {
        std::vector<uint8_t> buf(51200);
        size_t n;
        while ((n = std::fread(buf.data(), 1, buf.size(), spill)) > 0)
            std::fwrite(buf.data(), 1, n, w->m_file);
        std::fclose(spill);
        // Its entries now live in the file's index.
        std::remove(w->m_spillPath.c_str());
    }
    std::fwrite(w->m_index.data(), sizeof(IndexEntry), w->m_index.size(), w->m_file);
    static const uint8_t zeros[16] = {};
    std::fwrite(zeros, 1, sizeof(zeros), w->m_file);
    delete w;
    return 0;
}
