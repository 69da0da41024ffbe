// Helpers of the player tests: streams made from the test pattern, files in
// the recorder's AVI layout, BMP reading and a private Xvfb.
#pragma once

#include "Deadline.h"
#include "PollUntil.h"
#include "SimMedia.h"
#include "WaitCounter.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace playertest {

constexpr std::time_t kStart = 1780000000;  // a moment in 2026

inline std::shared_ptr<const simmedia::VideoLoop> loopFor(int channel, int w = 352, int h = 288, int fps = 25)
{
    std::string err;
    auto loop = simmedia::cachedTestPatternLoop(w, h, fps, channel, &err);
    EXPECT_TRUE(loop) << err;
    return loop;
}

inline std::vector<uint8_t> streamFor(int channel, int w = 352, int h = 288, int fps = 25)
{
    return simmedia::frameLoop(*loopFor(channel, w, h, fps), kStart);
}

// n audio frames of 40 ms A-law tone (320 samples each), nothing else.
inline std::vector<uint8_t> toneAudioFrames(int n)
{
    std::vector<uint8_t> out;
    simmedia::ToneSource tone;
    for (int i = 0; i < n; ++i) {
        uint8_t a[simmedia::kAudioBlockBytes];
        tone.fillAlaw(a, sizeof a);
        simmedia::appendAudioFrame(out, a, sizeof a);
    }
    return out;
}

// The stream of a channel with one 40 ms A-law tone frame after each video frame.
inline std::vector<uint8_t> streamWithTone(int channel)
{
    auto video = streamFor(channel);
    std::vector<uint8_t> out;
    simmedia::FrameSplitter sp(video.size() + 16);
    sp.put(video.data(), video.size());
    simmedia::Frame f;
    simmedia::ToneSource tone;
    while (sp.next(f)) {
        out.insert(out.end(), f.header, f.header + f.totalLen());
        uint8_t a[simmedia::kAudioBlockBytes];
        tone.fillAlaw(a, sizeof a);
        simmedia::appendAudioFrame(out, a, sizeof a);
    }
    return out;
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& data)
{
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

inline std::vector<uint8_t> readFile(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

inline void put32(std::vector<uint8_t>& v, size_t at, uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v[at + size_t(i)] = uint8_t(x >> (8 * i));
}

inline void app32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int i = 0; i < 4; ++i)
        v.push_back(uint8_t(x >> (8 * i)));
}

inline void appId(std::vector<uint8_t>& v, const char* id)
{
    v.insert(v.end(), id, id + 4);
}

// The local recorder's AVI layout: a 2048-byte header block, "00dc" chunks
// (padded to even sizes when `pad`), key frames prefixed by 00 00 00 FD +
// date word, "idx1".
inline std::vector<uint8_t> recorderAvi(const std::vector<uint8_t>& stream, int w, int h, int fps, bool pad = false)
{
    std::vector<uint8_t> a(2048, 0);
    std::memcpy(a.data(), "RIFF", 4);
    std::memcpy(a.data() + 8, "AVI LIST", 8);
    put32(a, 16, 192);
    std::memcpy(a.data() + 20, "hdrlavih", 8);
    put32(a, 28, 56);
    put32(a, 32, uint32_t(1000000 / fps));
    put32(a, 36, 50000);
    put32(a, 44, 0x910);
    put32(a, 56, 1);
    put32(a, 60, 0x100000);
    put32(a, 64, uint32_t(w));
    put32(a, 68, uint32_t(h));
    std::memcpy(a.data() + 88, "LIST", 4);
    put32(a, 92, 116);
    std::memcpy(a.data() + 96, "strlstrh", 8);
    put32(a, 104, 56);
    std::memcpy(a.data() + 108, "vidsH264", 8);
    put32(a, 128, 1000);
    put32(a, 132, uint32_t(fps * 1000));
    std::memcpy(a.data() + 164, "strf", 4);
    put32(a, 168, 40);
    put32(a, 172, 40);
    put32(a, 176, uint32_t(w));
    put32(a, 180, uint32_t(h));
    a[184] = 1;
    a[186] = 24;
    std::memcpy(a.data() + 188, "H264", 4);
    put32(a, 192, uint32_t(w * h * 3));
    std::memcpy(a.data() + 212, "JUNK", 4);
    put32(a, 216, 2036 - 220);
    std::memcpy(a.data() + 2036, "LIST", 4);
    std::memcpy(a.data() + 2044, "movi", 4);
    std::vector<uint8_t> idx;
    simmedia::FrameSplitter sp(stream.size() + 16);
    sp.put(stream.data(), stream.size());
    simmedia::Frame f;
    uint32_t frames = 0;
    while (sp.next(f)) {
        if (f.kind == simmedia::FrameKind::Audio)
            continue;
        const bool key = f.kind == simmedia::FrameKind::KeyFrame;
        const uint32_t offset = uint32_t(a.size() - 2044);
        appId(a, "00dc");
        app32(a, f.payloadLen + (key ? 8 : 0));
        if (key) {
            a.insert(a.end(), {0, 0, 0, 0xFD});
            app32(a, f.dateWord);
        }
        a.insert(a.end(), f.payload, f.payload + f.payloadLen);
        if (pad && (a.size() & 1))
            a.push_back(0);
        appId(idx, "00dc");
        app32(idx, key ? 0x10 : 0);
        app32(idx, offset);
        app32(idx, f.payloadLen + (key ? 8 : 0));
        ++frames;
    }
    put32(a, 2040, uint32_t(a.size() - 2044));
    if (a.size() & 1)
        a.push_back(0);
    appId(a, "idx1");
    app32(a, uint32_t(idx.size()));
    a.insert(a.end(), idx.begin(), idx.end());
    a.insert(a.end(), 16, 0);
    put32(a, 4, uint32_t(a.size() - 8 - 16));
    put32(a, 48, frames);
    return a;
}

// The video of a private-framed stream as a plain H.264 elementary stream
// (Annex B): the frames' payloads one after the other, no headers.
inline std::vector<uint8_t> elementaryStream(const std::vector<uint8_t>& stream)
{
    std::vector<uint8_t> out;
    simmedia::FrameSplitter sp(stream.size() + 16);
    sp.put(stream.data(), stream.size());
    simmedia::Frame f;
    while (sp.next(f))
        if (f.kind != simmedia::FrameKind::Audio)
            out.insert(out.end(), f.payload, f.payload + f.payloadLen);
    return out;
}

struct Bmp {
    int width = 0, height = 0, bits = 0;
    std::vector<uint8_t> data;
    bool ok = false;
    simmedia::Rgb at(int x, int y) const
    {
        const int stride = (width * 3 + 3) & ~3;
        const size_t off = 54 + size_t(height - 1 - y) * size_t(stride) + size_t(x) * 3;
        return {data[off + 2], data[off + 1], data[off]};
    }
};

inline Bmp readBmp(const std::string& path)
{
    Bmp b;
    b.data = readFile(path);
    if (b.data.size() < 54 || b.data[0] != 'B' || b.data[1] != 'M')
        return b;
    auto le32 = [&](size_t o) {
        return int(uint32_t(b.data[o]) | uint32_t(b.data[o + 1]) << 8 | uint32_t(b.data[o + 2]) << 16 |
                   uint32_t(b.data[o + 3]) << 24);
    };
    b.width = le32(18);
    b.height = le32(22);
    b.bits = b.data[28];
    b.ok = b.data.size() >= 54 + size_t((b.width * 3 + 3) & ~3) * size_t(b.height);
    return b;
}

// True when each of R, G and B is within tol of the wanted colour.
inline bool nearColour(simmedia::Rgb got, simmedia::Rgb want, int tol = 24)
{
    return std::abs(got.r - want.r) < tol && std::abs(got.g - want.g) < tol && std::abs(got.b - want.b) < tol;
}

inline void expectColour(simmedia::Rgb got, simmedia::Rgb want, int tol = 16)
{
    EXPECT_NEAR(got.r, want.r, tol);
    EXPECT_NEAR(got.g, want.g, tol);
    EXPECT_NEAR(got.b, want.b, tol);
}

// A counter that callbacks bump and tests wait on (bounded).
using Counter = WaitCounter;

// Sets an environment variable for one scope and puts back what was there.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name)
    {
        const char* old = std::getenv(name);
        had_ = old != nullptr;
        if (had_)
            old_ = old;
        setenv(name, value, 1);
    }
    ~ScopedEnv()
    {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

// Polls a condition for up to ms milliseconds (stretched as every state's wait).
inline bool eventually(const std::function<bool()>& f, int ms = 20000) { return pollUntil(f, ms); }

using Xvfb = ostrel::test::Xvfb;

}  // namespace playertest
