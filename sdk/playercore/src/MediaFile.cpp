// Stream file indexing: raw private-framed files and AVI files.
#include "MediaFile.h"

#include "SimMedia.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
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

}  // namespace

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
    return scanRaw(error);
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
    uint64_t moviStart = 0, moviEnd = 0;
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
            }
        }
        off = end + (sz & 1);
    }
    if (moviStart == 0) {
        if (error)
            *error = "AVI file without a movi list";
        return false;
    }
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
        if (c[2] == 'd' && (c[3] == 'c' || c[3] == 'b')) {
            ff.video = true;
            uint8_t p[8];
            if (sz >= 8 && preadAll(fd_, p, 8, data) && p[0] == 0 && p[1] == 0 && p[2] == 0 && p[3] == 0xFD) {
                // our recorder's key frames: 00 00 00 FD + date word
                ff.key = true;
                ff.dateWord = le32(p + 4);
                ff.dataOffset += 8;
                ff.dataLen -= 8;
            } else {
                std::vector<uint8_t> head(std::min<uint32_t>(sz, 512));
                if (!head.empty() && preadAll(fd_, head.data(), head.size(), data))
                    ff.key = annexBHasKey(head.data(), head.size());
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
    if (frames_.empty()) {
        if (error)
            *error = "no frames in the AVI file";
        return false;
    }
    return true;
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
