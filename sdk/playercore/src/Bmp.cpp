// BMP snapshots of decoded pictures.
#include "Internal.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <sys/stat.h>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

namespace playercore {

namespace {

// Stores values little-endian, as BMP headers require.
void put16(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

void put32(uint8_t* p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

}  // namespace

bool makeParentDirs(const std::string& path)
{
    // The loop starts at index 1 so that a leading '/' does not trigger a mkdir of an empty path.
    // The final component, the file name, is never created. For example, "a/b/c.bmp" creates "a"
    // and then "a/b".
    for (size_t i = 1; i < path.size(); ++i) {
        if (path[i] != '/')
            continue;
        std::string dir = path.substr(0, i);
        // A directory that already exists is fine.
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool writeBmp(const AVFrame* frame, const std::string& path)
{
    const int w = frame->width, h = frame->height;
    // The 16384 cap keeps stride·h within uint32_t: 49152·16384 is about 805 million.
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384)
        return false;
    // Rows are padded to a multiple of 4 bytes. For example, w=10 gives 30 bytes, padded to 32.
    const int stride = (w * 3 + 3) & ~3;
    const uint32_t imageSize = uint32_t(stride) * uint32_t(h);
    std::vector<uint8_t> pixels(imageSize);
    // Source and target sizes match, so point sampling only converts the pixel format to BGR24.
    SwsContext* sws = sws_getContext(w, h, AVPixelFormat(frame->format), w, h, AV_PIX_FMT_BGR24, SWS_POINT,
                                     nullptr, nullptr, nullptr);
    if (!sws)
        return false;
    uint8_t* dst[4] = {pixels.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {stride, 0, 0, 0};
    sws_scale(sws, frame->data, frame->linesize, 0, h, dst, dstStride);
    sws_freeContext(sws);

    uint8_t hdr[54] = {};
    hdr[0] = 'B';
    hdr[1] = 'M';
    put32(hdr + 2, 54 + imageSize);
    put32(hdr + 10, 54);
    put32(hdr + 14, 40);
    put32(hdr + 18, uint32_t(w));
    // A positive height marks bottom-up rows, which matches the reversed write loop below.
    put32(hdr + 22, uint32_t(h));
    put16(hdr + 26, 1);
    put16(hdr + 28, 24);
    put32(hdr + 34, imageSize);
    put32(hdr + 38, 2835);
    put32(hdr + 42, 2835);
    // The result is ignored; if a directory is missing, fopen then fails and reports it.
    makeParentDirs(path);
    std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!f)
        return false;
    if (std::fwrite(hdr, 1, sizeof hdr, f.get()) != sizeof hdr)
        return false;
    // BMP rows run bottom-up
    for (int y = h - 1; y >= 0; --y)
        if (std::fwrite(pixels.data() + size_t(stride) * size_t(y), 1, size_t(stride), f.get()) != size_t(stride))
            return false;
    // fclose runs when the unique_ptr is destroyed; the flush result is what reports a failed
    // write.
    return std::fflush(f.get()) == 0;
}

}  // namespace playercore
