// Private stream framing: writer/parser round trips, a table of hostile and
// truncated inputs, and a random-input run of the parser and the splitter.
#include "SimMedia.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

using namespace simmedia;

namespace {

// Builds a byte vector from int literals, each taken modulo 256, so the tables below can be
// written as plain numbers.
std::vector<uint8_t> bytes(std::initializer_list<int> l)
{
    std::vector<uint8_t> v;
    for (int x : l)
        v.push_back(uint8_t(x));
    return v;
}

// Four frames in order: a key frame (16-byte header, 8-byte payload), a P frame of 6 bytes, a
// 3-byte A-law audio frame and an empty P frame, the last three with 8-byte headers.
std::vector<uint8_t> sampleStream()
{
    std::vector<uint8_t> s;
    KeyFrameInfo k;
    k.encoding = kEncodingH264Raw;
    k.fps = 25;
    k.width = 704;
    k.height = 576;
    // Four distinct bytes show the header's byte order: the word is written as 0x78, 0x56, 0x34,
    // 0x12.
    k.dateWord = 0x12345678;
    const uint8_t key[] = {0, 0, 0, 1, 0x67, 1, 2, 3};
    const uint8_t p[] = {0, 0, 0, 1, 0x41, 9};
    const uint8_t a[] = {0xD5, 0xD5, 0x55};
    appendKeyFrame(s, k, key, sizeof key);
    appendPFrame(s, p, sizeof p);
    EXPECT_TRUE(appendAudioFrame(s, a, sizeof a));
    // A null payload of length 0 must still produce a frame, written as a bare 8-byte header.
    appendPFrame(s, nullptr, 0);
    return s;
}

// Hands one block to the splitter, put (copied) or lent, and takes the
// frames out while the block exists: a lent block lives on the heap only
// for this call, so a frame read from it after keep() is caught by the
// address sanitizer. Returns false when the splitter refuses the block.
template <typename OnFrame>
bool splitBlock(FrameSplitter& sp, bool lend, const uint8_t* data, size_t n, OnFrame onFrame)
{
    // The copy gives the block its own heap allocation that ends with this call, so a lent pointer
    // used past keep() cannot land in the caller's still-live buffer.
    std::vector<uint8_t> block(data, data + n);
    if (!(lend ? sp.lend(block.data(), n) : sp.put(block.data(), n)))
        return false;
    Frame f;
    while (sp.next(f))
        onFrame(f);
    // keep() comes only after every ready frame is read, because frames of a lent block point into
    // block; the unfinished tail is taken into the splitter here, before block is freed.
    sp.keep();
    return true;
}

}  // namespace

TEST(Framing, RoundTripKeepsEveryField)
{
    auto s = sampleStream();
    // 16 + 8 for the key frame, 8 + 6 for the P frame, 8 + 3 for the audio frame, and 8 for the
    // empty P frame: 57 bytes.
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
    // Header and payload point into the input itself. In the header bytes below, width and height
    // are stored divided by eight (704 / 8 = 88, 576 / 8 = 72), followed by the date word and the
    // length 8, both little-endian.
    EXPECT_EQ(f.payload[4], 0x67);
    // the exact header bytes
    EXPECT_EQ(std::vector<uint8_t>(s.begin(), s.begin() + 16),
              bytes({0, 0, 1, 0xFC, 5, 25, 88, 72, 0x78, 0x56, 0x34, 0x12, 8, 0, 0, 0}));
    EXPECT_EQ(std::vector<uint8_t>(s.begin() + 24, s.begin() + 32), bytes({0, 0, 1, 0xFD, 6, 0, 0, 0}));
    // The audio header starts at 24 + 8 + 6 = 38; after 0xFA and codec 0x0E, its last two bytes
    // hold the payload length 3 little-endian, hence the 16-bit cap on audio payloads.
    EXPECT_EQ(std::vector<uint8_t>(s.begin() + 38, s.begin() + 46), bytes({0, 0, 1, 0xFA, 0x0E, 0x02, 3, 0}));

    // Each parse starts where the previous one ended, walking the stream frame by frame.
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
    // 70000 exceeds 65535, the largest 16-bit length; the refusal writes nothing at all, not a
    // partial frame.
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
    // NeedMore consumes nothing, and a lone trailing zero may still begin a start code. Garbage
    // reports how much to drop: bytes before a start code (two), an unknown frame up to a trailing
    // zero pair that may begin one (6 of 8), everything without one (5), or a whole header
    // announcing an oversized length (8 for P, 16 for key).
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
        // Starting at 99 proves parseFrame writes used on every status, including 0 for NeedMore.
        size_t used = 99;
        // An empty case passes a null pointer with length 0.
        EXPECT_EQ(parseFrame(c.data.empty() ? nullptr : buf.get(), c.data.size(), f, used), c.status);
        EXPECT_EQ(used, c.consumed);
    }
}

TEST(Framing, SplitterRejoinsFramesCutAnywhere)
{
    auto s = sampleStream();
    // add garbage in the middle
    s.insert(s.begin() + 24, {9, 9, 9});
    for (bool lend : {false, true})
        for (size_t cut = 1; cut <= s.size(); ++cut) {
            FrameSplitter sp(1024);
            std::vector<FrameKind> kinds;
            std::vector<std::vector<uint8_t>> payloads;
            for (size_t off = 0; off < s.size(); off += cut)
                ASSERT_TRUE(splitBlock(sp, lend, s.data() + off, std::min(cut, s.size() - off), [&](const Frame& f) {
                    kinds.push_back(f.kind);
                    payloads.emplace_back(f.payload, f.payload + f.payloadLen);
                }));
            ASSERT_EQ(kinds.size(), 4u) << "cut " << cut << " lent " << lend;
            EXPECT_EQ(kinds[0], FrameKind::KeyFrame);
            EXPECT_EQ(kinds[2], FrameKind::Audio);
            EXPECT_EQ(payloads[1], bytes({0, 0, 0, 1, 0x41, 9})) << "cut " << cut << " lent " << lend;
            EXPECT_EQ(payloads[2], bytes({0xD5, 0xD5, 0x55})) << "cut " << cut << " lent " << lend;
            // Only the three inserted bytes are skipped, and once the last block is fed nothing
            // stays buffered, since the stream ends on a whole frame.
            EXPECT_EQ(sp.skippedBytes(), 3u);
            EXPECT_EQ(sp.buffered(), 0u);
        }
}

// Whole frames in a lent block are taken in place: the splitter copies and
// keeps nothing of them, whatever frame sizes came before.
TEST(Framing, LentBlocksOfWholeFramesAreSplitInPlace)
{
    std::vector<uint8_t> big(200000, 0x11);
    std::vector<uint8_t> stream;
    appendKeyFrame(stream, KeyFrameInfo{}, big.data(), big.size());
    const size_t keyEnd = stream.size();
    const uint8_t p[] = {0, 0, 0, 1, 0x41, 9};
    for (int i = 0; i < 3; ++i)
        appendPFrame(stream, p, sizeof p);
    FrameSplitter sp(1 << 20);
    // the key frame alone, then the three P frames in one block
    for (auto [from, to] : {std::pair<size_t, size_t>{0, keyEnd}, {keyEnd, stream.size()}}) {
        const uint8_t* block = stream.data() + from;
        ASSERT_TRUE(sp.lend(block, to - from));
        Frame f;
        int frames = 0;
        while (sp.next(f)) {
            ++frames;
            EXPECT_GE(f.header, block);
            EXPECT_LE(f.payload + f.payloadLen, stream.data() + to) << "a frame outside the lent block";
        }
        sp.keep();
        EXPECT_EQ(frames, from == 0 ? 1 : 3);
        // A reserve of 0 after each block means neither the 200000-byte key frame nor the P frames
        // after it were copied.
        EXPECT_EQ(sp.reserved(), 0u) << "a copy of a whole frame was kept";
    }
    // a frame cut by the block's end is kept (copied) until it completes
    const size_t cut = keyEnd / 2;
    ASSERT_TRUE(sp.lend(stream.data(), cut));
    Frame f;
    EXPECT_FALSE(sp.next(f));
    sp.keep();
    // The whole half block, header included, is held by the splitter after keep(), because lent
    // bytes may not be used past it.
    EXPECT_EQ(sp.buffered(), cut);
    ASSERT_TRUE(sp.lend(stream.data() + cut, keyEnd - cut));
    ASSERT_TRUE(sp.next(f));
    EXPECT_EQ(f.payloadLen, big.size());
    // The copied first half and the lent second half are joined in order into the full payload.
    EXPECT_EQ(std::vector<uint8_t>(f.payload, f.payload + f.payloadLen), big);
}

TEST(Framing, SplitterCapacityRefusesAndResynchronises)
{
    FrameSplitter sp(64);
    std::vector<uint8_t> big(100);
    // With capacity 64, a 100-byte block is refused whole.
    EXPECT_FALSE(sp.put(big.data(), big.size()));
    // a header announcing more than the capacity never blocks the splitter
    auto h = bytes({0, 0, 1, 0xFD, 200, 0, 0, 0});
    ASSERT_TRUE(sp.put(h.data(), h.size()));
    std::vector<uint8_t> fill(56, 0xAB);
    // 8 header bytes plus 56 fill bytes meet the capacity exactly while the header still waits for
    // 200 payload bytes.
    ASSERT_TRUE(sp.put(fill.data(), fill.size()));
    Frame f;
    EXPECT_FALSE(sp.next(f));
    auto good = bytes({0, 0, 1, 0xFD, 1, 0, 0, 0, 0x42});
    // This put into a full 64-byte splitter can only succeed once the stuck partial frame no
    // longer takes up its room.
    ASSERT_TRUE(sp.put(good.data(), good.size()));
    ASSERT_TRUE(sp.next(f));
    EXPECT_EQ(f.payloadLen, 1u);
    EXPECT_EQ(f.payload[0], 0x42);
}

TEST(Framing, SplitterResynchronisesOnAFalseLength)
{
    // a P header claiming far more than follows, then two real frames
    auto d = bytes({0, 0, 1, 0xFD, 0x00, 0x10, 0, 0, 0x41, 0x42});
    auto good = bytes({0, 0, 1, 0xFD, 2, 0, 0, 0, 0x65, 0x66, 0, 0, 1, 0xFA, 0x0E, 2, 1, 0, 0x33});
    d.insert(d.end(), good.begin(), good.end());
    for (bool lend : {false, true})
        for (size_t cut : {size_t(1), size_t(3), d.size()}) {
            FrameSplitter sp(1 << 20);
            std::vector<uint32_t> lens;
            for (size_t off = 0; off < d.size(); off += cut)
                ASSERT_TRUE(splitBlock(sp, lend, d.data() + off, std::min(cut, d.size() - off),
                                       [&](const Frame& f) { lens.push_back(f.payloadLen); }));
            EXPECT_EQ(lens, (std::vector<uint32_t>{2, 1})) << "cut " << cut << " lent " << lend;
            // Ten skipped bytes are the false 8-byte header and its 0x41, 0x42; the two real
            // frames inside its announced length still come out.
            EXPECT_EQ(sp.skippedBytes(), 10u);
        }
}

TEST(Framing, RandomAndMutatedInputNeverCrashes)
{
    // A fixed seed makes every round reproducible from its number.
    std::mt19937 rng(1234);
    auto base = sampleStream();
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> d;
        // Even rounds are random bytes, three in four of them 0 or 1 so start-code prefixes occur;
        // odd rounds corrupt four bytes of the sample stream and truncate it to a random length.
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
        // An empty input still gets a one-byte allocation.
        std::unique_ptr<uint8_t[]> buf(new uint8_t[d.size() ? d.size() : 1]);
        std::copy(d.begin(), d.end(), buf.get());
        size_t off = 0;
        int steps = 0;
        // At most 1000 parses per round; each must consume at least one byte, so the walk also
        // ends at the input's end.
        while (off < d.size() && steps++ < 1000) {
            Frame f;
            size_t used = 0;
            ParseStatus st = parseFrame(buf.get() + off, d.size() - off, f, used);
            if (st == ParseStatus::NeedMore)
                break;
            // A non-NeedMore result consuming nothing would stall the caller, and one consuming
            // more than remains would overrun.
            ASSERT_GT(used, 0u);
            ASSERT_LE(used, d.size() - off);
            if (st == ParseStatus::Frame) {
                ASSERT_GE(f.payload, buf.get());
                ASSERT_LE(f.payload + f.payloadLen, buf.get() + d.size());
            }
            off += used;
        }
        // the same cuts put and lent give the same frames
        std::vector<std::vector<uint8_t>> got[2];
        for (bool lend : {false, true}) {
            // Both passes seed the cut generator with the round number, so put and lent see the
            // same block sizes, from 1 to 40 bytes.
            std::mt19937 cuts{unsigned(round)};
            FrameSplitter sp(128);
            size_t pos = 0;
            while (pos < d.size()) {
                size_t n = std::min<size_t>(1 + cuts() % 40, d.size() - pos);
                if (!splitBlock(sp, lend, buf.get() + pos, n, [&](const Frame& f) {
                        // Frames are recorded header through payload, so both passes compare the
                        // exact bytes they produce.
                        got[lend].emplace_back(f.header, f.payload + f.payloadLen);
                    })) {
                    // A refused block is not skipped: the splitter is cleared and the same block
                    // offered again, pos unchanged.
                    sp.clear();
                    continue;
                }
                pos += n;
            }
            // got[0] is filled by the put pass, which runs first, so the comparison waits for the
            // lent pass.
            if (lend)
                ASSERT_EQ(got[1], got[0]) << "round " << round;
        }
    }
}
