/*
 * Tests the talk-audio path: single 16-bit samples encoded to A-law and μ-law bytes, frames that
 * buildTalkFrame makes for each format behind an 8-byte head, and CDevCtrlSession::frameBlock,
 * which frames blocks of any length inside a 4096-byte send buffer. The samples helper packs
 * values the way the encoders read them, two bytes per sample.
 */
#include "decode/G711.h"
#include "devices/CDevCtrlSession.h"
#include "devices/TalkAudio.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Packs each sample little-endian, low byte first: -1 gives FF FF, 256 gives 00 01, so a
// one-sample block is always 2 bytes long.
std::vector<uint8_t> samples(std::initializer_list<int16_t> v)
{
    std::vector<uint8_t> b;
    for (int16_t s : v) {
        b.push_back(static_cast<uint8_t>(s));
        b.push_back(static_cast<uint8_t>(static_cast<uint16_t>(s) >> 8));
    }
    return b;
}
} // namespace

TEST(TalkAudio, EncodersOfSingleSamples)
{
    struct Case {
        int16_t sample;
        uint8_t alaw;
        uint8_t ulaw;
    } cases[] = {{0, 0xD5, 0xFF}, {-1, 0x55, 0x7F}, {3, 0xD5, 0xFF}, {4, 0xD5, 0xFE},
                 {32767, 0xAA, 0x80}, {-32768, 0x2A, 0x00}};
    for (const Case& c : cases) {
        std::vector<uint8_t> in = samples({c.sample});
        uint8_t a = 0, u = 0;
        int n = -1;
        EXPECT_EQ(encodeALaw(in.data(), 2, &a, &n), 1);
        EXPECT_EQ(n, 1);
        EXPECT_EQ(a, c.alaw) << c.sample;
        encodeMuLaw(in.data(), 2, &u, &n);
        EXPECT_EQ(u, c.ulaw) << c.sample;
    }
}

TEST(TalkAudio, FramesByFormat)
{
    std::vector<uint8_t> block(640, 0);
    std::vector<uint8_t> out(8 + 640, 0xEE);

    // 640 bytes of PCM are 320 samples, one byte each after encoding, plus the 8-byte head: 328.
    // Zero samples encode to 0xD5 at both the first and the last payload byte.
    ASSERT_EQ(buildTalkFrame(TalkALaw, 0, block.data(), 640, out.data()), 328);
    const uint8_t alawHead[8] = {0, 0, 1, 0xFA, 0x0E, 0x02, 0x40, 0x01};
    EXPECT_EQ(0, memcmp(out.data(), alawHead, 8));
    EXPECT_EQ(out[8], 0xD5);
    EXPECT_EQ(out[8 + 319], 0xD5);

    ASSERT_EQ(buildTalkFrame(TalkMuLaw, 0, block.data(), 640, out.data()), 328);
    EXPECT_EQ(out[3], 0xF0);
    EXPECT_EQ(out[4], 0x0A);
    EXPECT_EQ(out[8], 0xFF);

    std::vector<uint8_t> pcm = {0, 1, 200, 255};
    // The PCM formats copy the 4 bytes behind the head (4 + 8 = 12), each shifted by 128 modulo
    // 256: 0 → 128, 200 → 72, 255 → 127. The shift is made in the caller's block itself.
    ASSERT_EQ(buildTalkFrame(TalkPcm0, 16, pcm.data(), 4, out.data()), 12);
    const uint8_t pcmFrame[12] = {0, 0, 1, 0xF0, 0x0C, 0x02, 4, 0, 128, 129, 72, 127};
    EXPECT_EQ(0, memcmp(out.data(), pcmFrame, 12));
    EXPECT_EQ(pcm[0], 128); // the caller's block is shifted too
    ASSERT_EQ(buildTalkFrame(TalkPcm1, 8, pcm.data(), 4, out.data()), 12);
    EXPECT_EQ(out[4], 0x07);

    // Neither TalkNone nor an unknown format 9 makes a frame.
    EXPECT_EQ(buildTalkFrame(TalkNone, 0, block.data(), 640, out.data()), 0);
    EXPECT_EQ(buildTalkFrame(9, 0, block.data(), 640, out.data()), 0);
}

// Captured blocks of any length are framed inside the session's 4096-byte send
// buffer; the caller's block is never changed, even by the PCM formats.
TEST(TalkAudio, SessionFramesStayInsideTheSendBuffer)
{
    // An encoded payload stops at 2044 bytes (4088 input bytes), so 10000 bytes give 8 + 2044. PCM
    // stops at the whole buffer: 4089 + 8 would be 4097, so the result is 4096. A 1-byte block
    // holds no whole sample and gives 0.
    struct Case {
        int32_t format;
        int length;
        int frame;
    } cases[] = {
        {TalkALaw, 640, 328},    {TalkALaw, 10000, 8 + 2044}, {TalkMuLaw, 9001, 8 + 2044},
        {TalkPcm0, 10000, 4096}, {TalkPcm1, 4089, 4096},      {TalkNone, 640, 0},
        {TalkALaw, 1, 0},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> block(static_cast<size_t>(c.length), 0x11);
        const std::vector<uint8_t> original = block;
        std::vector<uint8_t> frame, scratch;
        EXPECT_EQ(CDevCtrlSession::frameBlock(c.format, 0, block.data(), c.length, frame, scratch), c.frame)
            << c.format << "/" << c.length;
        // The frame buffer is sized to 4096 whatever the result, even when nothing is framed.
        EXPECT_EQ(frame.size(), 4096u);
        EXPECT_EQ(block, original);
    }
}
