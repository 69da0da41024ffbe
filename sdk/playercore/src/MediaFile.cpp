// Stream file indexing: raw private-framed files, plain H.264 elementary
// streams and AVI files.
#include "MediaFile.h"

#include "SimMedia.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace playercore {

namespace {

uint32_t le32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

bool preadAll(int fd, void* buf, size_t len, uint64_t off)
{
    auto* p = static_cast<uint8_t*>(buf);
    while (len > 0) {
        ssize_t n = ::pread(fd, p, len, off_t(off));
        if (n <= 0)
            return false;
        p += n;
        len -= size_t(n);
        off += uint64_t(n);
    }
    return true;
}

bool isChunkId(const uint8_t* p)
{
    for (int i = 0; i < 4; ++i)
        if (!((p[i] >= '0' && p[i] <= '9') || (p[i] >= 'a' && p[i] <= 'z') || (p[i] >= 'A' && p[i] <= 'Z') ||
              p[i] == ' '))
            return false;
    return true;
}

// True when the file begins (after zero bytes) with a start code and an H.264
// NAL unit header, not with the private framing, whose start codes carry a
// byte with the high bit set (FC, FD, FA) where a NAL unit header has it
// clear.
bool beginsAnnexB(const uint8_t* d, size_t len)
{
    size_t i = 0;
    while (i < len && d[i] == 0)
        ++i;
    if (i < 2 || i + 1 >= len || d[i] != 1)
        return false;
    const uint8_t header = d[i + 1];
    const int type = header & 0x1F;
    return (header & 0x80) == 0 && type >= 1 && type <= 23;
}

// The bits of an H.264 NAL unit's payload, without its emulation
// prevention bytes. Reads past the end fail (and read as 0).
class BitReader {
public:
    BitReader(const uint8_t* d, size_t len)
    {
        rbsp_.reserve(len);
        int zeros = 0;
        for (size_t i = 0; i < len; ++i) {
            if (zeros >= 2 && d[i] == 3) {
                zeros = 0;
                continue;
            }
            rbsp_.push_back(d[i]);
            zeros = d[i] == 0 ? zeros + 1 : 0;
        }
    }
    bool failed() const { return failed_; }
    uint32_t bits(int n)
    {
        uint64_t v = 0;
        for (int k = 0; k < n; ++k) {
            if (bit_ >= rbsp_.size() * 8) {
                failed_ = true;
                return 0;
            }
            v = v << 1 | ((rbsp_[bit_ / 8] >> (7 - bit_ % 8)) & 1);
            ++bit_;
        }
        return uint32_t(v);
    }
    bool flag() { return bits(1) != 0; }
    uint32_t ue()
    {
        int zeros = 0;
        while (!failed_ && bits(1) == 0) {
            if (++zeros > 31) {
                failed_ = true;
                return 0;
            }
        }
        return failed_ ? 0 : uint32_t((uint64_t(1) << zeros) - 1 + bits(zeros));
    }
    int32_t se()
    {
        const uint32_t v = ue();
        return (v & 1) ? int32_t((v + 1) / 2) : -int32_t(v / 2);
    }

private:
    std::vector<uint8_t> rbsp_;
    size_t bit_ = 0;
    bool failed_ = false;
};

void skipScalingList(BitReader& br, int size)
{
    int last = 8, next = 8;
    for (int j = 0; j < size && !br.failed(); ++j) {
        if (next != 0)
            next = (last + br.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

}  // namespace

bool parseSps(const uint8_t* nal, size_t len, SpsInfo* info)
{
    if (len < 4 || (nal[0] & 0x1F) != 7)
        return false;
    BitReader br(nal + 1, len - 1);
    const uint32_t profile = br.bits(8);
    br.bits(16);  // constraint flags, level
    br.ue();      // sequence parameter set id
    uint32_t chroma = 1;
    static const uint32_t kHighProfiles[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
    if (std::find(std::begin(kHighProfiles), std::end(kHighProfiles), profile) != std::end(kHighProfiles)) {
        chroma = br.ue();
        if (chroma > 3)
            return false;
        if (chroma == 3)
            br.flag();  // separate colour planes
        br.ue();        // luma bit depth
        br.ue();        // chroma bit depth
        br.flag();      // transform bypass
        if (br.flag()) {
            for (int i = 0; i < (chroma != 3 ? 8 : 12) && !br.failed(); ++i)
                if (br.flag())
                    skipScalingList(br, i < 6 ? 16 : 64);
        }
    }
    br.ue();  // log2 of the largest frame number
    const uint32_t pocType = br.ue();
    if (pocType == 0) {
        br.ue();
    } else if (pocType == 1) {
        br.flag();
        br.se();
        br.se();
        const uint32_t cycle = br.ue();
        if (cycle > 255)
            return false;
        for (uint32_t i = 0; i < cycle && !br.failed(); ++i)
            br.se();
    }
    br.ue();    // reference frames
    br.flag();  // gaps in frame numbers
    const uint32_t widthMbs = br.ue() + 1;
    const uint32_t heightUnits = br.ue() + 1;
    const bool framesOnly = br.flag();
    if (!framesOnly)
        br.flag();  // field or frame macroblocks
    br.flag();      // direct 8x8 inference
    uint32_t crop[4] = {0, 0, 0, 0};  // left, right, top, bottom
    if (br.flag()) {
        for (uint32_t& c : crop)
            c = br.ue();
    }
    if (br.failed() || widthMbs > 1024 || heightUnits > 1024)
        return false;
    // Cropping counts in chroma samples (4:2:0 and 4:2:2 across, 4:2:0
    // down), and down in field pairs without frames only.
    const uint32_t cropX = (chroma == 1 || chroma == 2) ? 2 : 1;
    const uint32_t cropY = (chroma == 1 ? 2 : 1) * (framesOnly ? 1 : 2);
    const int64_t width = int64_t(widthMbs) * 16 - int64_t(crop[0] + crop[1]) * cropX;
    const int64_t height = int64_t(heightUnits) * 16 * (framesOnly ? 1 : 2) - int64_t(crop[2] + crop[3]) * cropY;
    info->width = width > 0 ? int(width) : 0;
    info->height = height > 0 ? int(height) : 0;
    info->fps = 0;
    if (!br.flag())
        return true;  // no video usability information
    if (br.flag() && br.bits(8) == 255)
        br.bits(32);  // sample aspect ratio
    if (br.flag())
        br.flag();  // overscan
    if (br.flag()) {
        br.bits(4);  // video format, full range
        if (br.flag())
            br.bits(24);  // colour description
    }
    if (br.flag()) {
        br.ue();  // chroma sample locations
        br.ue();
    }
    if (!br.flag())
        return true;  // no timing information
    const uint32_t unitsPerTick = br.bits(32);
    const uint32_t timeScale = br.bits(32);
    if (br.failed() || unitsPerTick == 0 || timeScale == 0)
        return true;
    // Two ticks make a frame (one per field).
    const double fps = double(timeScale) / (2.0 * double(unitsPerTick));
    info->fps = fps < 1.0 || fps > 120.0 ? 0 : int(fps + 0.5);
    return true;
}

bool annexBHasKey(const uint8_t* d, size_t len)
{
    for (size_t i = 0; i + 3 < len; ++i) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1) {
            int type = d[i + 3] & 0x1F;
            if (type == 5 || type == 7)
                return true;
            i += 2;
        }
    }
    return false;
}

MediaFile::~MediaFile()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool MediaFile::open(const std::string& path, std::string* error)
{
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0) {
        if (error)
            *error = "cannot open " + path;
        return false;
    }
    struct stat st {};
    if (fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error)
            *error = "not a file: " + path;
        return false;
    }
    size_ = uint64_t(st.st_size);
    uint8_t magic[4] = {0, 0, 0, 0};
    if (size_ >= 12 && preadAll(fd_, magic, 4, 0) && std::memcmp(magic, "RIFF", 4) == 0) {
        avi_ = true;
        return scanAvi(error);
    }
    uint8_t head[64];
    const size_t headLen = size_t(std::min<uint64_t>(sizeof head, size_));
    if (preadAll(fd_, head, headLen, 0) && beginsAnnexB(head, headLen)) {
        annexB_ = true;
        return scanAnnexB(error);
    }
    return scanRaw(error);
}

// An elementary stream has no frame headers: its NAL units are grouped into
// access units (one picture each) where H.264 starts a new one, at an access
// unit delimiter, parameter set or SEI after a picture's slices, or at the
// first slice of the next picture (first macroblock 0). A unit with an IDR
// slice or a sequence parameter set is a key frame. The picture size and the
// frame rate come from the first sequence parameter set (its timing; 25
// without it).
bool MediaFile::scanAnnexB(std::string* error)
{
    constexpr size_t kChunk = 256 * 1024;
    constexpr size_t kLook = 8;  // bytes past a chunk, so a start code at its end is read whole
    constexpr uint64_t kMaxUnit = 8 * 1024 * 1024;
    std::vector<uint8_t> buf(kChunk + kLook);
    uint64_t auStart = 0;
    bool auOpen = false, auPicture = false, auKey = false;
    uint64_t spsStart = 0;  // a sequence parameter set (from its header byte) whose end is looked for
    bool spsPending = false, spsRead = false;

    auto closeUnit = [&](uint64_t end) {
        if (auOpen && auPicture && end > auStart && end - auStart <= kMaxUnit) {
            FileFrame ff;
            ff.offset = ff.dataOffset = auStart;
            ff.dataLen = uint32_t(end - auStart);
            ff.video = true;
            ff.key = auKey;
            frames_.push_back(ff);
        }
        auOpen = auPicture = auKey = false;
    };
    auto readSps = [&](uint64_t end) {
        spsPending = false;
        const uint64_t len = std::min<uint64_t>(end - spsStart, 512);
        std::vector<uint8_t> sps(size_t(len), 0);
        SpsInfo info;
        if (len > 0 && preadAll(fd_, sps.data(), sps.size(), spsStart) && parseSps(sps.data(), sps.size(), &info)) {
            spsRead = true;
            width_ = info.width;
            height_ = info.height;
            if (info.fps > 0)
                fps_ = info.fps;
        }
    };
    // A NAL unit whose start code begins at start and whose header byte lies at payload.
    auto onUnit = [&](uint64_t start, uint64_t payload, uint8_t header, bool firstMacroblock) {
        if (spsPending)
            readSps(start);
        if (header & 0x80)
            return;  // not a NAL unit header: part of the unit before
        const int type = header & 0x1F;
        const bool slice = type == 1 || type == 5;
        const bool opensUnit = (type >= 6 && type <= 9) || (type >= 14 && type <= 18) || (slice && firstMacroblock);
        if (auPicture && opensUnit)
            closeUnit(start);
        if (!auOpen) {
            auOpen = true;
            auStart = start;
        }
        auPicture = auPicture || slice;
        auKey = auKey || type == 5 || type == 7;
        if (type == 7 && !spsRead) {
            spsPending = true;
            spsStart = payload;
        }
    };

    bool zeroBefore = false;  // the byte before the chunk
    for (uint64_t pos = 0; pos < size_;) {
        const size_t n = size_t(std::min<uint64_t>(kChunk, size_ - pos));
        const size_t avail = size_t(std::min<uint64_t>(kChunk + kLook, size_ - pos));
        if (!preadAll(fd_, buf.data(), avail, pos))
            break;
        for (size_t i = 0; i < n && i + 3 < avail; ++i) {
            if (buf[i] != 0 || buf[i + 1] != 0 || buf[i + 2] != 1)
                continue;
            const bool fourBytes = i > 0 ? buf[i - 1] == 0 : zeroBefore;
            const uint64_t code = pos + i - (fourBytes ? 1 : 0);
            // A slice header begins with its first macroblock, 0 coded as a 1 bit.
            const bool firstMacroblock = i + 4 < avail && (buf[i + 4] & 0x80) != 0;
            onUnit(code, pos + i + 3, buf[i + 3], firstMacroblock);
            i += 2;
        }
        zeroBefore = buf[n - 1] == 0;
        pos += n;
    }
    if (spsPending)
        readSps(size_);
    closeUnit(size_);
    if (frames_.empty()) {
        if (error)
            *error = "no pictures in the H.264 stream";
        return false;
    }
    return true;
}

bool MediaFile::scanRaw(std::string* error)
{
    constexpr size_t kWindow = 256 * 1024;
    std::vector<uint8_t> win(kWindow);
    uint64_t winStart = 0;
    size_t winLen = 0;
    uint64_t off = 0;
    bool sizeKnown = false;
    while (off < size_) {
        const uint64_t winEnd = winStart + winLen;
        if (off < winStart || off >= winEnd || (winEnd - off < simmedia::kKeyHeaderSize && winEnd < size_)) {
            size_t n = size_t(std::min<uint64_t>(kWindow, size_ - off));
            if (!preadAll(fd_, win.data(), n, off))
                break;
            winStart = off;
            winLen = n;
        }
        simmedia::Frame f;
        size_t used = 0;
        const size_t at = size_t(off - winStart);
        auto st = simmedia::parseHeader(win.data() + at, winLen - at, f, used);
        if (st == simmedia::ParseStatus::Garbage) {
            off += used;
            continue;
        }
        if (st == simmedia::ParseStatus::NeedMore)
            break;  // only possible at the end of the file: a cut header
        FileFrame ff;
        ff.offset = off;
        ff.dataOffset = off + f.headerLen;
        ff.dataLen = f.payloadLen;
        if (ff.dataOffset + ff.dataLen > size_)
            break;  // last frame cut short
        ff.video = f.kind != simmedia::FrameKind::Audio;
        ff.key = f.kind == simmedia::FrameKind::KeyFrame;
        if (ff.key) {
            ff.dateWord = f.dateWord;
            if (!sizeKnown) {
                fps_ = f.fps ? (f.fps & 0x3F) : 25;
                if (fps_ == 0)
                    fps_ = 25;
                width_ = f.width;
                height_ = f.height;
                sizeKnown = true;
            }
        }
        frames_.push_back(ff);
        off = ff.dataOffset + ff.dataLen;
    }
    if (frames_.empty()) {
        if (error)
            *error = "no frames in the file";
        return false;
    }
    return true;
}

namespace {

// AVI index entries' flag of a key frame.
constexpr uint32_t kAviKeyFrame = 0x10;

// The first picture of an MPEG-4 Part 2 chunk is an intra picture: a video
// object plane (00 00 01 B6) whose coding type (its next two bits) is 0.
bool mpeg4HasKey(const uint8_t* d, size_t len)
{
    for (size_t i = 0; i + 4 < len; ++i) {
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1 && d[i + 3] == 0xB6)
            return (d[i + 4] >> 6) == 0;
    }
    return false;
}

bool isMpeg4Part2(uint32_t fourcc)
{
    static const char* const kTags[] = {"FMP4", "fmp4", "XVID", "xvid", "DIVX", "divx", "DX50", "dx50",
                                        "MP4V", "mp4v", "M4S2", "m4s2", "3IV2", "3iv2"};
    for (const char* t : kTags) {
        if (fourcc == le32(reinterpret_cast<const uint8_t*>(t)))
            return true;
    }
    return false;
}

bool isH264(uint32_t fourcc)
{
    static const char* const kTags[] = {"H264", "h264", "X264", "x264", "AVC1", "avc1", "DAVC", "davc"};
    for (const char* t : kTags) {
        if (fourcc == le32(reinterpret_cast<const uint8_t*>(t)))
            return true;
    }
    return false;
}

}  // namespace

std::string MediaFile::videoFourccText() const
{
    if (videoFourcc_ == 0)
        return std::string();
    std::string t;
    for (int i = 0; i < 4; ++i) {
        const char c = char((videoFourcc_ >> (8 * i)) & 0xFF);
        t += (c >= 32 && c < 127) ? c : '?';
    }
    return t;
}

// The stream list of the header: the first video stream's number and the
// FourCC of its pictures (the bitmap header's compression, else the stream
// header's handler), and the bytes of its format after the bitmap header
// (what a decoder needs first, such as MPEG-4's video object layer).
void MediaFile::scanAviStreams(uint64_t from, uint64_t end)
{
    int stream = 0;
    uint64_t off = from;
    while (off + 12 <= end) {
        uint8_t c[12];
        if (!preadAll(fd_, c, 12, off))
            return;
        const uint32_t sz = le32(c + 4);
        const uint64_t next = off + 8 + sz + (sz & 1);
        if (std::memcmp(c, "LIST", 4) == 0 && std::memcmp(c + 8, "strl", 4) == 0) {
            uint32_t type = 0, handler = 0, compression = 0;
            std::vector<uint8_t> extra;
            for (uint64_t in = off + 12; in + 8 <= std::min(next, end);) {
                uint8_t h[8];
                if (!preadAll(fd_, h, 8, in))
                    break;
                const uint32_t len = le32(h + 4);
                if (std::memcmp(h, "strh", 4) == 0 && len >= 8) {
                    uint8_t t[8];
                    if (preadAll(fd_, t, 8, in + 8)) {
                        type = le32(t);
                        handler = le32(t + 4);
                    }
                } else if (std::memcmp(h, "strf", 4) == 0 && len >= 40) {
                    uint8_t b[40];
                    if (preadAll(fd_, b, 40, in + 8)) {
                        compression = le32(b + 16);
                        // A decoder's first bytes are small; more is no format.
                        const uint32_t more = std::min<uint32_t>(len - 40, 64 * 1024);
                        extra.resize(more);
                        if (more > 0 && !preadAll(fd_, extra.data(), more, in + 8 + 40))
                            extra.clear();
                    }
                }
                in += 8 + uint64_t(len) + (len & 1);
            }
            if (type == le32(reinterpret_cast<const uint8_t*>("vids")) && videoStream_ < 0) {
                videoStream_ = stream;
                videoFourcc_ = compression != 0 ? compression : handler;
                videoExtradata_ = std::move(extra);
            }
            ++stream;
        }
        off = next;
    }
}

bool MediaFile::scanAvi(std::string* error)
{
    uint8_t h[12];
    if (!preadAll(fd_, h, 12, 0) || std::memcmp(h + 8, "AVI ", 4) != 0) {
        if (error)
            *error = "not an AVI file";
        return false;
    }
    const uint64_t riffEnd = std::min<uint64_t>(size_, 8 + uint64_t(le32(h + 4)));
    // walk the chunks of a list [off, end); returns false on a broken chunk
    uint64_t moviStart = 0, moviEnd = 0, idx1 = 0, idx1End = 0;
    uint64_t off = 12;
    while (off + 8 <= riffEnd) {
        uint8_t c[12];
        if (!preadAll(fd_, c, 8, off))
            break;
        uint32_t sz = le32(c + 4);
        uint64_t end = off + 8 + sz;
        if (std::memcmp(c, "LIST", 4) == 0 && sz >= 4 && preadAll(fd_, c + 8, 4, off + 8)) {
            if (std::memcmp(c + 8, "movi", 4) == 0) {
                moviStart = off + 12;
                moviEnd = std::min(end, riffEnd);
            } else if (std::memcmp(c + 8, "hdrl", 4) == 0) {
                uint8_t a[64];
                if (preadAll(fd_, a, 8 + 40, off + 12) && std::memcmp(a, "avih", 4) == 0) {
                    uint32_t usPerFrame = le32(a + 8);
                    if (usPerFrame > 0)
                        fps_ = std::max(1, std::min(120, int((1000000 + usPerFrame / 2) / usPerFrame)));
                    width_ = int(std::min<uint32_t>(le32(a + 8 + 32), 8192));
                    height_ = int(std::min<uint32_t>(le32(a + 8 + 36), 8192));
                }
                scanAviStreams(off + 12, std::min(end, riffEnd));
            }
        } else if (std::memcmp(c, "idx1", 4) == 0) {
            idx1 = off + 8;
            idx1End = std::min(end, riffEnd);
        }
        off = end + (sz & 1);
    }
    if (moviStart == 0) {
        if (error)
            *error = "AVI file without a movi list";
        return false;
    }
    // Video chunks are those of the video stream ("00dc", "00db"), or any
    // such chunk when the header names no video stream.
    char videoId[3] = {0, 0, 0};
    if (videoStream_ >= 0 && videoStream_ < 100) {
        videoId[0] = char('0' + videoStream_ / 10);
        videoId[1] = char('0' + videoStream_ % 10);
    }
    const bool mpeg4 = isMpeg4Part2(videoFourcc_);
    // Pictures of other formats than H.264 and MPEG-4 Part 2 are key frames
    // as the file's index marks them; without one, every picture counts as
    // one (a seek then starts where it lands).
    const bool otherFormat = videoFourcc_ != 0 && !mpeg4 && !isH264(videoFourcc_);
    off = moviStart;
    while (off + 8 <= moviEnd) {
        uint8_t c[16];
        if (!preadAll(fd_, c, 8, off))
            break;
        if (!isChunkId(c)) {
            // chunks of other writers are padded to even sizes
            if (off + 9 <= moviEnd && preadAll(fd_, c, 8, off + 1) && isChunkId(c))
                ++off;
            else
                break;
        }
        uint32_t sz = le32(c + 4);
        uint64_t data = off + 8;
        if (data + sz > moviEnd)
            break;
        if (std::memcmp(c, "LIST", 4) == 0) {
            off = data + 4;  // descend into "rec " lists
            continue;
        }
        FileFrame ff;
        ff.offset = off;
        ff.dataOffset = data;
        ff.dataLen = sz;
        const bool ofVideoStream = videoId[0] == 0 || (c[0] == videoId[0] && c[1] == videoId[1]);
        if (c[2] == 'd' && (c[3] == 'c' || c[3] == 'b') && ofVideoStream) {
            ff.video = true;
            uint8_t p[8];
            if (sz >= 8 && preadAll(fd_, p, 8, data) && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0xFD) {
                // our recorder's key frames: 00 00 00 FD + date word
                ff.key = true;
                ff.dateWord = le32(p + 4);
                ff.dataOffset += 8;
                ff.dataLen -= 8;
            } else if (otherFormat) {
                ff.key = true;
            } else {
                std::vector<uint8_t> head(std::min<uint32_t>(sz, 512));
                if (!head.empty() && preadAll(fd_, head.data(), head.size(), data))
                    ff.key = mpeg4 ? mpeg4HasKey(head.data(), head.size()) : annexBHasKey(head.data(), head.size());
            }
            if (ff.dataLen > 0)
                frames_.push_back(ff);
        } else if (c[2] == 'w' && c[3] == 'b') {
            ff.video = false;
            ff.pcm = true;
            frames_.push_back(ff);
        }
        off = data + sz;
    }
    if (otherFormat && idx1 != 0)
        markAviIndexKeys(idx1, idx1End, moviStart);
    if (frames_.empty()) {
        if (error)
            *error = "no frames in the AVI file";
        return false;
    }
    return true;
}

// The key frames as the AVI index (idx1) marks them. Its offsets count from
// the "movi" list's type (most writers) or from the file's start.
void MediaFile::markAviIndexKeys(uint64_t from, uint64_t end, uint64_t moviStart)
{
    std::vector<uint8_t> index(size_t(std::min<uint64_t>(end - from, 64ull * 1024 * 1024)));
    if (index.size() < 16 || !preadAll(fd_, index.data(), index.size(), from))
        return;
    std::vector<std::pair<uint64_t, bool>> entries;  // chunk offset, key
    for (size_t i = 0; i + 16 <= index.size(); i += 16) {
        const uint8_t* e = index.data() + i;
        if (e[2] == 'd' && (e[3] == 'c' || e[3] == 'b'))
            entries.emplace_back(le32(e + 8), (le32(e + 4) & kAviKeyFrame) != 0);
    }
    if (entries.empty())
        return;
    std::vector<uint64_t> videoOffsets;
    for (const FileFrame& f : frames_) {
        if (f.video)
            videoOffsets.push_back(f.offset);
    }
    const auto has = [&](uint64_t at) { return std::binary_search(videoOffsets.begin(), videoOffsets.end(), at); };
    uint64_t base = moviStart - 4;
    if (!has(base + entries.front().first))
        base = has(entries.front().first) ? 0 : UINT64_MAX;
    if (base == UINT64_MAX)
        return;
    std::vector<std::pair<uint64_t, bool>> keys;
    for (const auto& e : entries)
        keys.emplace_back(base + e.first, e.second);
    std::sort(keys.begin(), keys.end());
    for (FileFrame& f : frames_) {
        if (!f.video)
            continue;
        const auto it = std::lower_bound(keys.begin(), keys.end(), std::make_pair(f.offset, false));
        if (it != keys.end() && it->first == f.offset)
            f.key = it->second;
    }
}

bool MediaFile::read(size_t index, std::vector<uint8_t>& out) const
{
    if (index >= frames_.size())
        return false;
    const FileFrame& f = frames_[index];
    out.resize(f.dataLen);
    return f.dataLen == 0 || preadAll(fd_, out.data(), f.dataLen, f.dataOffset);
}

double MediaFile::positionOf(uint64_t offset) const
{
    const uint64_t a = dataStart(), b = dataEnd();
    if (b <= a || offset <= a)
        return 0.0;
    if (offset >= b)
        return 1.0;
    return double(offset - a) / double(b - a);
}

uint64_t MediaFile::offsetOf(double position) const
{
    const uint64_t a = dataStart(), b = dataEnd();
    return a + uint64_t(position * double(b - a));
}

size_t MediaFile::indexAtOffset(uint64_t offset) const
{
    auto it = std::lower_bound(frames_.begin(), frames_.end(), offset,
                               [](const FileFrame& f, uint64_t o) { return f.offset < o; });
    return size_t(it - frames_.begin());
}

size_t MediaFile::keyAtOrBefore(size_t index) const
{
    if (frames_.empty())
        return 0;
    index = std::min(index, frames_.size() - 1);
    for (size_t i = index + 1; i-- > 0;)
        if (frames_[i].video && frames_[i].key)
            return i;
    return 0;
}

}  // namespace playercore
