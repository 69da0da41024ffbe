// The H.264 test-pattern loop decodes with libavcodec to the channel colour.
#include "SimMedia.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

using namespace simmedia;

namespace {

struct Decoded {
    int frames = 0;
    int width = 0, height = 0;
    Rgb probe{0, 0, 0};
};

// Splits the private-framed stream into frames, sends each video payload to libavcodec and drains
// every ready picture after each send and once more after the flush.
Decoded decodeAll(const std::vector<uint8_t>& stream)
{
    Decoded out;
    const AVCodec* dec = avcodec_find_decoder(AV_CODEC_ID_H264);
    AVCodecContext* ctx = avcodec_alloc_context3(dec);
    EXPECT_GE(avcodec_open2(ctx, dec, nullptr), 0);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* fr = av_frame_alloc();
    // The capacity is the whole stream plus 16 bytes, so one put holds all of it.
    FrameSplitter sp(stream.size() + 16);
    EXPECT_TRUE(sp.put(stream.data(), stream.size()));
    Frame f;
    auto take = [&] {
        while (avcodec_receive_frame(ctx, fr) == 0) {
            ++out.frames;
            out.width = fr->width;
            out.height = fr->height;
            int x, y;
            backgroundProbe(fr->width, fr->height, &x, &y);
            // In 4:2:0 pixel (x, y) takes its chroma from (x/2, y/2); 16 and 128 are the
            // limited-range offsets.
            double Y = fr->data[0][y * fr->linesize[0] + x] - 16;
            double U = fr->data[1][y / 2 * fr->linesize[1] + x / 2] - 128;
            double V = fr->data[2][y / 2 * fr->linesize[2] + x / 2] - 128;
            auto clip = [](double v) { return uint8_t(v < 0 ? 0 : v > 255 ? 255 : v); };
            // BT.601 limited range: with Y=235 and U=V=128, each channel is 1.164*219, about 255,
            // so white.
            out.probe = {clip(1.164 * Y + 1.596 * V), clip(1.164 * Y - 0.392 * U - 0.813 * V),
                         clip(1.164 * Y + 2.017 * U)};
        }
    };
    while (sp.next(f)) {
        // Audio frames are skipped, so only video reaches the H.264 decoder.
        if (f.kind == FrameKind::Audio)
            continue;
        pkt->data = const_cast<uint8_t*>(f.payload);
        pkt->size = int(f.payloadLen);
        EXPECT_EQ(avcodec_send_packet(ctx, pkt), 0);
        take();
    }
    // A null packet flushes the decoder, so the last take receives any pictures still held back.
    avcodec_send_packet(ctx, nullptr);
    take();
    av_frame_free(&fr);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    return out;
}

}  // namespace

TEST(TestPattern, LoopDecodesToTheChannelColour)
{
    for (int channel : {0, 5}) {
        SCOPED_TRACE(channel);
        std::string err;
        // At 25 fps with 2 as the fifth argument the loop has 50 pictures, and frames 0 and 25 are
        // the key frames.
        auto loop = makeTestPatternLoop(352, 288, 25, channel, 2, &err);
        ASSERT_TRUE(loop) << err;
        ASSERT_EQ(loop->frames.size(), 50u);
        for (size_t i = 0; i < loop->frames.size(); ++i)
            EXPECT_EQ(loop->frames[i].key, i % 25 == 0) << i;
        auto stream = frameLoop(*loop, 1780000000);
        Frame first;
        size_t used;
        ASSERT_EQ(parseFrame(stream.data(), stream.size(), first, used), ParseStatus::Frame);
        EXPECT_EQ(first.kind, FrameKind::KeyFrame);
        EXPECT_EQ(first.width, 352);
        EXPECT_EQ(first.height, 288);
        // The first frame's date word decodes back to the start time given to frameLoop.
        EXPECT_EQ(timeFromDateWord(first.dateWord), 1780000000);

        Decoded d = decodeAll(stream);
        EXPECT_EQ(d.frames, 50);
        EXPECT_EQ(d.width, 352);
        EXPECT_EQ(d.height, 288);
        Rgb want = channelColour(channel);
        // Each channel may differ by up to 12 from the expected colour.
        EXPECT_NEAR(d.probe.r, want.r, 12);
        EXPECT_NEAR(d.probe.g, want.g, 12);
        EXPECT_NEAR(d.probe.b, want.b, 12);
    }
}

TEST(TestPattern, CacheSharesOneLoopAndRefusesBadSizes)
{
    auto a = cachedTestPatternLoop(176, 144, 10, 3);
    auto b = cachedTestPatternLoop(176, 144, 10, 3);
    ASSERT_TRUE(a);
    // The same arguments return the same shared loop object.
    EXPECT_EQ(a.get(), b.get());
    std::string err;
    // An odd width is refused with a message; fps 0 is refused even without an error string.
    EXPECT_FALSE(makeTestPatternLoop(175, 144, 10, 0, 1, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_FALSE(makeTestPatternLoop(176, 144, 0, 0, 1));
}
