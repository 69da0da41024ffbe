// Buffers of decoded pictures shared by all decoders of one picture size.
//
// Each libavcodec decoder otherwise keeps a pool of its own, as large as the
// most pictures it ever held at once: the reference picture, the one being
// decoded and the one the renderer is still drawing, three 1080p pictures
// (9 MB) per window once drawing and decoding have overlapped. The decoders
// of one size take their buffers from one pool instead, so a picture freed by
// one window serves the next picture of any window of that size, and the
// pool is freed with the last of those decoders.
#pragma once

#include <memory>

extern "C" {
struct AVCodecContext;
struct AVFrame;
}

namespace playercore {

struct SharedPlanePools;

class PictureBufferSource {
public:
    PictureBufferSource() = default;
    PictureBufferSource(const PictureBufferSource&) = delete;
    PictureBufferSource& operator=(const PictureBufferSource&) = delete;

    // Makes a decoder of one thread (thread_count 1) take its 4:2:0
    // pictures' buffers from the shared pools (before avcodec_open2). The
    // source must outlive the context's decoding; pictures still referenced
    // after that stay valid.
    void attach(AVCodecContext* ctx);

private:
    static int getBuffer(AVCodecContext* ctx, AVFrame* frame, int flags);

    std::shared_ptr<SharedPlanePools> pools_;
    int format_ = -1, width_ = 0, height_ = 0;  // of the pictures pools_ serves
};

// Picture buffers the shared pools hold (in use or free), of all sizes.
int sharedPictureBuffers();

}  // namespace playercore
