// A-law, the tone source and the key-frame date word.
#include "SimMedia.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

using namespace simmedia;

TEST(Alaw, KnownCodesAndRoundTripError)
{
    EXPECT_EQ(alawEncode(int16_t(0)), 0xD5);
    EXPECT_EQ(alawEncode(int16_t(-1)), 0x55);
    EXPECT_EQ(alawEncode(int16_t(32767)), 0xAA);
    EXPECT_EQ(alawEncode(int16_t(-32768)), 0x2A);
    // every code decodes to a value that encodes back to the same code
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(alawEncode(alawDecode(uint8_t(c))), c) << c;
    // the quantisation error stays within the segment step (< 1/16 relative + 16)
    for (int v = -32768; v <= 32767; v += 7) {
        int back = alawDecode(alawEncode(int16_t(v)));
        EXPECT_LE(std::abs(back - v), std::abs(v) / 16 + 16) << v;
    }
}

TEST(Alaw, ToneIsAOneKilohertzSine)
{
    ToneSource tone(8000);
    int16_t a[320];
    tone.fill(a, 320);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[2], 8000);
    EXPECT_EQ(a[6], -8000);
    // the next block continues the wave
    int16_t b[3];
    tone.fill(b, 3);
    EXPECT_EQ(b[0], a[0]);
    EXPECT_EQ(b[2], a[2]);
    uint8_t codes[320];
    tone.fillAlaw(codes, 320);
    // the A-law block continues at phase 3, so code 7 is the positive peak
    EXPECT_NEAR(alawDecode(codes[7]), 8000, 300);
}

TEST(DateWord, PackUnpackAndLocalTime)
{
    DateTime dt{2026, 12, 31, 23, 59, 58};
    uint32_t w = packDateWord(dt);
    EXPECT_EQ(w & 0x3F, 58u);
    EXPECT_EQ((w >> 6) & 0x3F, 59u);
    EXPECT_EQ((w >> 12) & 0x1F, 23u);
    EXPECT_EQ((w >> 17) & 0x1F, 31u);
    EXPECT_EQ((w >> 22) & 0x0F, 12u);
    EXPECT_EQ(w >> 26, 26u);
    DateTime back = unpackDateWord(w);
    EXPECT_EQ(back.year, 2026);
    EXPECT_EQ(back.month, 12);
    EXPECT_EQ(back.day, 31);
    EXPECT_EQ(back.hour, 23);
    EXPECT_EQ(back.minute, 59);
    EXPECT_EQ(back.second, 58);

    const std::time_t t = 1780000000;  // a date in 2026
    EXPECT_EQ(timeFromDateWord(dateWordFromTime(t)), t);
    // words without a valid date give -1
    EXPECT_EQ(timeFromDateWord(0), std::time_t(-1));
    EXPECT_EQ(timeFromDateWord(packDateWord({2020, 13, 1, 0, 0, 0}) | (15u << 22)), std::time_t(-1));
}
