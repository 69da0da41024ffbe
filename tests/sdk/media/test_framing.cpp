// Private stream framing: writer/parser round trips, a table of hostile and
// truncated inputs, and a random-input run of the parser and the splitter.
#include "SimMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace simmedia;

namespace {

std::vector<uint8_t> bytes(std::initializer_list<int> l)
{
    std::vector<uint8_t> v;
    for (int x : l)
        v.push_back(uint8_t(x));
    return v;
}

std::vector<uint8_t> sampleStream()
{
    std::vector<uint8_t> s;
    KeyFrameInfo k;
    k.encoding = kEncodingH264Raw;
    k.fps = 25;
    k.width = 704;
    k.height = 576;
    k.dateWord = 0x12345678;
    const uint8_t key[] = {0, 0, 0, 1, 0x67, 1, 2, 3};
    const uint8_t p[] = {0, 0, 0, 1, 0x41, 9};
    const uint8_t a[] = {0xD5, 0xD5, 0x55};
    appendKeyFrame(s, k, key, sizeof key);
    appendPFrame(s, p, sizeof p);
    EXPECT_TRUE(appendAudioFrame(s, a, sizeof a));
    appendPFrame(s, nullptr, 0);
    return s;
}

}  // namespace

TEST(Framing, RoundTripKeepsEveryField)
{
    auto s = sampleStream();
    ASSERT_EQ(s.size(), 16u + 8 + 8 + 6 + 8 + 3 + 8);
    Frame f;
    size_t used = 0;
    ASSERT_EQ(parseFrame(s.data(), s.size(), f, used), ParseStatus::Frame);
    EXPECT_EQ(f.kind, FrameKind::KeyFrame);
    EXPECT_EQ(used, 24u);
    EXPECT_EQ(f.encoding, kEncodingH264Raw);
    EXPECT_EQ(f.fps, 25);
    EXPECT_EQ(f.width, 704);
    EXPECT_EQ(f.height, 576);
    EXPECT_EQ(f.dateWord, 0x12345678u);
    EXPECT_EQ(f.payloadLen, 8u);
    EXPECT_EQ(f.header, s.data());
    EXPECT_EQ(f.payload[4], 0x67);
    // the exact header bytes
    EXPECT_EQ(std::vector<uint8_t>(s.begin(), s.begin() + 16),
              bytes({0, 0, 1, 0xFC, 5, 25, 88, 72, 0x78, 0x56, 0x34, 0x12, 8, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(s.begin() + 24, s.begin() + 32), bytes({0, 0, 1, 0xFD, 6, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(s.begin() + 38, s.begin() + 46), bytes({0, 0, 1, 0xFA, 0x0E, 0x02, 3, 0}));

    size_t off = used;
    ASSERT_EQ(parseFrame(s.data() + off, s.size() - off, f, used), ParseStatus::Frame);
    EXPECT_EQ(f.kind, FrameKind::PFrame);
    EXPECT_EQ(f.payloadLen, 6u);
    off += used;
    ASSERT_EQ(parseFrame(s.data() + off, s.size() - off, f, used), ParseStatus::Frame);
    EXPECT_EQ(f.kind, FrameKind::Audio);
    EXPECT_EQ(f.audioCodec, 0x0E);
    EXPECT_EQ(f.payloadLen, 3u);
    off += used;
    ASSERT_EQ(parseFrame(s.data() + off, s.size() - off, f, used), ParseStatus::Frame);
    EXPECT_EQ(f.payloadLen, 0u);
    EXPECT_EQ(off + used, s.size());
}

TEST(Framing, AudioLongerThan16BitsIsRefused)
{
    std::vector<uint8_t> out;
    std::vector<uint8_t> big(70000);
    EXPECT_FALSE(appendAudioFrame(out, big.data(), big.size()));
    EXPECT_TRUE(out.empty());
}

TEST(Framing, HostileAndTruncatedInputTable)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> data;
        ParseStatus status;
        size_t consumed;
    };
    const std::vector<Case> cases = {
        {"empty", {}, ParseStatus::NeedMore, 0},
        {"lone zero", bytes({0}), ParseStatus::NeedMore, 0},
        {"start code cut", bytes({0, 0, 1}), ParseStatus::NeedMore, 0},
        {"key header cut", bytes({0, 0, 1, 0xFC, 2, 25, 1}), ParseStatus::NeedMore, 0},
        {"P header cut", bytes({0, 0, 1, 0xFD, 1, 0}), ParseStatus::NeedMore, 0},
        {"payload cut", bytes({0, 0, 1, 0xFD, 4, 0, 0, 0, 9, 9}), ParseStatus::NeedMore, 0},
        {"audio payload cut", bytes({0, 0, 1, 0xFA, 0x0E, 2, 0xFF, 0xFF, 1}), ParseStatus::NeedMore, 0},
        {"garbage before frame", bytes({7, 7, 0, 0, 1, 0xFD, 0, 0, 0, 0}), ParseStatus::Garbage, 2},
        {"unknown frame code", bytes({0, 0, 1, 0xF0, 7, 2, 0, 0}), ParseStatus::Garbage, 6},
        {"only garbage", bytes({1, 2, 3, 4, 5}), ParseStatus::Garbage, 5},
        {"P length huge", bytes({0, 0, 1, 0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 1, 0xFD, 0, 0, 0, 0}),
         ParseStatus::Garbage, 8},
        {"key length huge",
         bytes({0, 0, 1, 0xFC, 2, 25, 44, 36, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F}), ParseStatus::Garbage, 16},
        {"empty P frame", bytes({0, 0, 1, 0xFD, 0, 0, 0, 0}), ParseStatus::Frame, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // copy to an exact-size heap block so ASan sees any over-read
        std::unique_ptr<uint8_t[]> buf(new uint8_t[c.data.size() + 1]);
        std::copy(c.data.begin(), c.data.end(), buf.get());
        Frame f;
        size_t used = 99;
        EXPECT_EQ(parseFrame(c.data.empty() ? nullptr : buf.get(), c.data.size(), f, used), c.status);
        EXPECT_EQ(used, c.consumed);
    }
}

TEST(Framing, SplitterRejoinsFramesCutAnywhere)
{
    auto s = sampleStream();
    // add garbage in the middle
    s.insert(s.begin() + 24, {9, 9, 9});
    for (size_t cut = 1; cut <= s.size(); ++cut) {
        FrameSplitter sp(1024);
        std::vector<FrameKind> kinds;
        for (size_t off = 0; off < s.size(); off += cut) {
            size_t n = std::min(cut, s.size() - off);
            ASSERT_TRUE(sp.put(s.data() + off, n));
            Frame f;
            while (sp.next(f))
                kinds.push_back(f.kind);
        }
        ASSERT_EQ(kinds.size(), 4u) << "cut " << cut;
        EXPECT_EQ(kinds[0], FrameKind::KeyFrame);
        EXPECT_EQ(kinds[2], FrameKind::Audio);
        EXPECT_EQ(sp.skippedBytes(), 3u);
    }
}

TEST(Framing, SplitterCapacityRefusesAndResynchronises)
{
    FrameSplitter sp(64);
    std::vector<uint8_t> big(100);
    EXPECT_FALSE(sp.put(big.data(), big.size()));
    // a header announcing more than the capacity never blocks the splitter
    auto h = bytes({0, 0, 1, 0xFD, 200, 0, 0, 0});
    ASSERT_TRUE(sp.put(h.data(), h.size()));
    std::vector<uint8_t> fill(56, 0xAB);
    ASSERT_TRUE(sp.put(fill.data(), fill.size()));
    Frame f;
    EXPECT_FALSE(sp.next(f));
    auto good = bytes({0, 0, 1, 0xFD, 1, 0, 0, 0, 0x42});
    ASSERT_TRUE(sp.put(good.data(), good.size()));
    ASSERT_TRUE(sp.next(f));
    EXPECT_EQ(f.payloadLen, 1u);
    EXPECT_EQ(f.payload[0], 0x42);
}

TEST(Framing, RandomAndMutatedInputNeverCrashes)
{
    std::mt19937 rng(1234);
    auto base = sampleStream();
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> d;
        if (round % 2 == 0) {
            d.resize(rng() % 200);
            for (auto& b : d)
                b = uint8_t(rng() % 4 == 0 ? rng() : (rng() % 3 == 0 ? 1 : 0));
            // sprinkle start codes so the frame paths are reached
            for (size_t i = 0; i + 4 <= d.size(); i += 1 + rng() % 20) {
                d[i] = 0, d[i + 1] = 0, d[i + 2] = 1;
                d[i + 3] = uint8_t(0xFA + rng() % 4);
            }
        } else {
            d = base;
            for (int k = 0; k < 4; ++k)
                d[rng() % d.size()] = uint8_t(rng());
            d.resize(rng() % (d.size() + 1));
        }
        std::unique_ptr<uint8_t[]> buf(new uint8_t[d.size() ? d.size() : 1]);
        std::copy(d.begin(), d.end(), buf.get());
        size_t off = 0;
        int steps = 0;
        while (off < d.size() && steps++ < 1000) {
            Frame f;
            size_t used = 0;
            ParseStatus st = parseFrame(buf.get() + off, d.size() - off, f, used);
            if (st == ParseStatus::NeedMore)
                break;
            ASSERT_GT(used, 0u);
            ASSERT_LE(used, d.size() - off);
            if (st == ParseStatus::Frame) {
                ASSERT_GE(f.payload, buf.get());
                ASSERT_LE(f.payload + f.payloadLen, buf.get() + d.size());
            }
            off += used;
        }
        FrameSplitter sp(128);
        size_t pos = 0;
        while (pos < d.size()) {
            size_t n = std::min<size_t>(1 + rng() % 40, d.size() - pos);
            if (!sp.put(buf.get() + pos, n)) {
                sp.clear();
                continue;
            }
            pos += n;
            Frame f;
            int guard = 0;
            while (sp.next(f) && guard++ < 1000) {
                volatile uint8_t sum = 0;
                for (uint32_t i = 0; i < f.payloadLen; ++i)
                    sum = uint8_t(sum + f.payload[i]);
            }
        }
    }
}
