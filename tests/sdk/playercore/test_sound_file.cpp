// Sound files: the WAV reader against good and hostile files, and the file
// player on ALSA's "null" device.
#include "PlayerTestUtil.h"
#include "SoundFile.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>

using namespace playercore;

namespace {

void put16(std::vector<uint8_t>& b, unsigned v)
{
    b.push_back(uint8_t(v));
    b.push_back(uint8_t(v >> 8));
}

void put32(std::vector<uint8_t>& b, uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

void tag(std::vector<uint8_t>& b, const char* t)
{
    b.insert(b.end(), t, t + 4);
}

// A WAV file: format chunk (tag, channels, rate, bits), an optional odd
// chunk before the samples, then the sample bytes.
std::vector<uint8_t> wav(unsigned format, unsigned channels, unsigned rate, unsigned bits,
                         const std::vector<uint8_t>& samples, bool extraChunk = false)
{
    std::vector<uint8_t> b;
    tag(b, "RIFF");
    put32(b, 0);
    tag(b, "WAVE");
    tag(b, "fmt ");
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * bits / 8);
    put16(b, channels * bits / 8);
    put16(b, bits);
    if (extraChunk) {
        tag(b, "LIST");
        put32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // odd length, padded
    }
    tag(b, "data");
    put32(b, uint32_t(samples.size()));
    b.insert(b.end(), samples.begin(), samples.end());
    return b;
}

} // namespace

TEST(SoundFileRead, PcmFilesOfEightAndSixteenBits)
{
    PcmSound s;
    std::string why;
    const auto mono = wav(1, 1, 22050, 16, {0x01, 0x02, 0xFF, 0x7F});
    ASSERT_TRUE(readWav(mono.data(), mono.size(), &s, &why)) << why;
    EXPECT_EQ(s.rate, 22050u);
    EXPECT_EQ(s.channels, 1u);
    EXPECT_EQ(s.samples, (std::vector<int16_t>{0x0201, 0x7FFF}));

    const auto stereo = wav(1, 2, 8000, 8, {0x80, 0xFF, 0x00, 0x80, 0x12}, true);  // one stray byte
    ASSERT_TRUE(readWav(stereo.data(), stereo.size(), &s, &why)) << why;
    EXPECT_EQ(s.channels, 2u);
    EXPECT_EQ(s.samples, (std::vector<int16_t>{0, 127 * 256, -128 * 256, 0}));
}

TEST(SoundFileRead, HostileFilesAreRefusedWithoutReadingOutside)
{
    auto cut = wav(1, 1, 8000, 16, std::vector<uint8_t>(100, 1));
    cut.resize(cut.size() - 51);  // the data chunk claims more than there is
    auto bigChunk = wav(1, 1, 8000, 16, {});
    bigChunk[16] = 0xFF;  // the format chunk runs past the end
    bigChunk[17] = 0xFF;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool ok;
    } cases[] = {
        {"empty", {}, false},
        {"not RIFF", {'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {"no chunks", {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, false},
        {"compressed", wav(2, 1, 8000, 16, {1, 2}), false},
        {"three channels", wav(1, 3, 8000, 16, {1, 2, 3, 4, 5, 6}), false},
        {"24 bits", wav(1, 1, 8000, 24, {1, 2, 3}), false},
        {"rate zero", wav(1, 1, 0, 16, {1, 2}), false},
        {"format past the end", bigChunk, false},
        {"data cut short keeps what is there", cut, true},
    };
    for (const auto& c : cases) {
        PcmSound s;
        std::string why;
        EXPECT_EQ(readWav(c.bytes.data(), c.bytes.size(), &s, &why), c.ok) << c.name << ": " << why;
        if (!c.ok) {
            EXPECT_FALSE(why.empty()) << c.name;
        }
    }
    PcmSound s;
    ASSERT_TRUE(readWav(cut.data(), cut.size(), &s, nullptr));
    EXPECT_EQ(s.samples.size(), 24u);  // 49 bytes left: 24 whole samples
}

TEST(SoundFilePlay, PlaysToTheEndOnTheNamedDevice)
{
    TempHome home;
    const std::string file = home.file("tone.wav").toStdString();
    {
        std::vector<uint8_t> samples;
        for (int i = 0; i < 4000; ++i) {
            samples.push_back(uint8_t(i));
            samples.push_back(uint8_t(i >> 4));
        }
        const auto bytes = wav(1, 1, 16000, 16, samples);
        FILE* f = std::fopen(file.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }
    {
        playertest::ScopedEnv env("OSTREL_AUDIO_OUTPUT", "null");
        SoundFilePlayer player;
        player.play(file);
        player.play(file);  // may cut off the first
        ASSERT_TRUE(playertest::eventually([&] { return player.playedToTheEnd() >= 1; }));
    }
}

// Whether a window's sound can be heard at all: the output named by the
// environment opens ("null" here), or there is no such device.
TEST(SoundOutput, AvailableOnlyWhereTheNamedDeviceOpens)
{
    {
        playertest::ScopedEnv env("OSTREL_AUDIO_OUTPUT", "null");
        std::string name;
        EXPECT_TRUE(soundOutputAvailable(&name));
        EXPECT_EQ(name, "null");
    }
    {
        playertest::ScopedEnv env("OSTREL_AUDIO_OUTPUT", "no_such_sound_device");
        std::string name;
        std::string why;
        EXPECT_FALSE(soundOutputAvailable(&name, &why));
        EXPECT_EQ(name, "no_such_sound_device");
        EXPECT_FALSE(why.empty());
    }
}
