// The frame codec and payload reader against hostile and truncated input.
#include "simproto/DeviceClient.h"
#include "simproto/Net.h"
#include "simproto/Protocol.h"

#include <gtest/gtest.h>

#include <random>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

using namespace simproto;

namespace {
// Builds a bare sixteen-byte header with no payload after it: magic, u16 1, u16 0, u32 1, then the
// given payload length. The cases below use it to put any magic or length in front of a parser
// without writing that many payload bytes.
std::vector<uint8_t> header(uint32_t magic, uint32_t len)
{
    Writer w;
    w.u32(magic).u16(1).u16(0).u32(1).u32(len);
    return w.take();
}

// Takes the vector by value so the caller's frame stays whole; with n below the size, resize drops
// the tail and gives the truncated inputs below.
std::vector<uint8_t> cut(std::vector<uint8_t> v, size_t n)
{
    v.resize(n);
    return v;
}
}  // namespace

// Five frames with payloads of 0, 1000, 2000, 3000 and 4000 bytes are joined into one stream and
// fed one byte at a time. The parser must carry partial headers and payloads across feeds and
// still return each frame exactly once, in order.
TEST(SimprotoFrame, RoundTripsFramesFedByteByByte)
{
    std::vector<uint8_t> stream;
    for (uint32_t i = 0; i < 5; ++i) {
        // For i = 0 the payload is empty, so the stream opens with a zero-length frame; each later
        // payload is filled with its own index, so frames that get mixed up fail the comparison.
        std::vector<uint8_t> payload(i * 1000, uint8_t(i));
        auto bytes = encodeFrame(uint16_t(0x10 + i), FlagResponse, i + 7, payload.data(), payload.size());
        stream.insert(stream.end(), bytes.begin(), bytes.end());
    }
    FrameParser p;
    std::vector<Frame> got;
    for (uint8_t b : stream) {
        // next is drained after every single byte; a parser that returned Ready before the whole
        // payload had arrived would give a short or extra frame here.
        p.feed(&b, 1);
        Frame f;
        while (p.next(f) == FrameParser::Ready) got.push_back(f);
    }
    ASSERT_EQ(got.size(), 5u);
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(got[i].type, 0x10 + i);
        EXPECT_EQ(got[i].seq, i + 7);
        EXPECT_EQ(got[i].flags, FlagResponse);
        EXPECT_EQ(got[i].payload, std::vector<uint8_t>(i * 1000, uint8_t(i)));
    }
    // Nothing is left once the last frame is taken, because every fed byte belonged to one of the
    // five frames.
    EXPECT_EQ(p.buffered(), 0u);
}

// Each case gets a fresh parser and one feed of its bytes. The bad-length cases carry no payload
// at all, so the parser must refuse them from the header alone rather than wait for bytes that
// never come.
TEST(SimprotoFrame, RefusesHostileAndWaitsForTruncatedHeaders)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        FrameParser::Status expect;
    };
    // A 16-byte header plus the 4-byte payload, 20 bytes in all; cutting at 15 leaves the header
    // one byte short, and cutting at 19 leaves the payload one byte short.
    const auto good = encodeFrame(3, 0, 9, reinterpret_cast<const uint8_t*>("abcd"), 4);
    // kMaxPayload + 1 is the smallest length that must be refused, and 0xFFFFFFFF is the largest
    // the length field can hold; empty input only asks for more.
    const Case cases[] = {
        {"wrong magic", header(0x314D5345u, 0), FrameParser::Failed},
        {"length one over the limit", header(kMagic, kMaxPayload + 1), FrameParser::Failed},
        {"length 0xFFFFFFFF", header(kMagic, 0xFFFFFFFFu), FrameParser::Failed},
        {"header cut short", cut(good, 15), FrameParser::NeedMore},
        {"payload cut short", cut(good, 19), FrameParser::NeedMore},
        {"empty", {}, FrameParser::NeedMore},
        {"whole", good, FrameParser::Ready},
    };
    for (const auto& c : cases) {
        FrameParser p;
        p.feed(c.bytes.data(), c.bytes.size());
        Frame f;
        EXPECT_EQ(p.next(f), c.expect) << c.what;
        // NeedMore and Ready cases stop after one call; only a failed parser is fed again.
        if (c.expect == FrameParser::Failed) {
            // Once failed, the parser stays failed whatever follows.
            p.feed(good.data(), good.size());
            EXPECT_EQ(p.next(f), FrameParser::Failed) << c.what;
        }
    }
}

TEST(SimprotoFrame, RandomBytesNeverCrashTheParser)
{
    // A fixed seed gives the same rounds on every run, so a failing round can be reproduced.
    std::mt19937 rng(1234);
    for (int round = 0; round < 2000; ++round) {
        // Lengths run from 0 to 199, which covers inputs shorter than a header as well as headers
        // followed by random payload bytes.
        std::vector<uint8_t> bytes(rng() % 200);
        for (auto& b : bytes) b = uint8_t(rng());
        // Half of the rounds start with a valid magic to reach the length checks.
        if (round % 2 && bytes.size() >= 4) {
            bytes[0] = 'D', bytes[1] = 'S', bytes[2] = 'M', bytes[3] = '1';
        }
        // Built with 1024 as its argument; the loop below expects no ready frame to carry more
        // than 1024 payload bytes, whatever length a random header states.
        FrameParser p(1024);
        size_t off = 0;
        while (off < bytes.size()) {
            // Chunks of 1 to 17 bytes, never running past the end, so headers and payloads are
            // split at random points between feeds.
            const size_t n = std::min<size_t>(bytes.size() - off, 1 + rng() % 17);
            p.feed(bytes.data() + off, n);
            off += n;
            Frame f;
            while (p.next(f) == FrameParser::Ready) EXPECT_LE(f.payload.size(), 1024u);
        }
    }
}

// readFrame takes first what its parser holds, reads no byte beyond the
// frame it returns, and puts a payload straight into the frame it is given.
TEST(SimprotoFrame, ReadFrameFromASocketTakesExactlyOneFrame)
{
    // Far larger than one read, so the payload arrives over many reads; the pattern i * 7, cut to
    // eight bits, makes any shifted or dropped byte fail the comparison.
    std::vector<uint8_t> big(300000);
    for (size_t i = 0; i < big.size(); ++i) big[i] = uint8_t(i * 7);
    const auto first = encodeFrame(MsgData, FlagPush, 1, big.data(), big.size());
    const auto second = encodeFrame(MsgPosition, FlagPush, 2, reinterpret_cast<const uint8_t*>("pos!"), 4);
    // A zero-length frame built from a null pointer; f still holds the previous payload when it is
    // read, so the emptiness check shows that the old bytes are cleared.
    const auto empty = encodeFrame(MsgPing, FlagResponse, 3, nullptr, 0);
    struct Case {
        const char* what;
        size_t prefed;  // bytes of the first frame fed to the parser before
    };
    // Each case feeds the parser 0, 5 or 1000 bytes of the first frame by hand, and the writer
    // sends only the rest. readFrame must therefore start from what the parser already holds:
    // nothing, part of a header, or a header and part of the payload.
    for (const Case c : {Case{"nothing held", 0}, Case{"part of a header held", 5},
                         Case{"header and part of the payload held", 1000}}) {
        SCOPED_TRACE(c.what);
        int fds[2];
        ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        // The writer sends all four pieces back to back on a stream socket. Only a reader that
        // takes exactly one frame per call leaves the later frames in the socket rather than in
        // the parser.
        std::thread writer([&] {
            sendAll(fds[1], first.data() + c.prefed, first.size() - c.prefed);
            sendAll(fds[1], second.data(), second.size());
            sendAll(fds[1], empty.data(), empty.size());
            sendAll(fds[1], header(0x314D5345u, 0).data(), kHeaderSize);  // then a bad magic
        });
        FrameParser p;
        p.feed(first.data(), c.prefed);
        Frame f;
        // Reserving room for the big payload fixes the buffer's address, so a payload written
        // straight into f.payload keeps that address.
        f.payload.reserve(big.size());
        const uint8_t* reused = f.payload.data();
        ASSERT_TRUE(readFrame(fds[0], p, f, 5000));
        EXPECT_EQ(f.type, MsgData);
        EXPECT_EQ(f.seq, 1u);
        EXPECT_EQ(f.payload, big);
        // Checked only when the parser held nothing, since held bytes must first come out of the
        // parser's own buffer.
        if (c.prefed == 0) {
            EXPECT_EQ(f.payload.data(), reused) << "the payload went through another buffer";
        }
        EXPECT_EQ(p.buffered(), 0u) << "bytes of the next frame were read ahead";
        ASSERT_TRUE(readFrame(fds[0], p, f, 5000));
        EXPECT_EQ(f.type, MsgPosition);
        EXPECT_EQ(f.payload, (std::vector<uint8_t>{'p', 'o', 's', '!'}));
        ASSERT_TRUE(readFrame(fds[0], p, f, 5000));
        EXPECT_EQ(f.seq, 3u);
        EXPECT_TRUE(f.payload.empty());
        // The fourth read meets the header with the wrong magic, so it returns false and leaves
        // the parser failed.
        EXPECT_FALSE(readFrame(fds[0], p, f, 5000));
        EXPECT_TRUE(p.failed());
        // Joined before the descriptors are closed, so the writer never sends on a closed
        // descriptor.
        writer.join();
        ::close(fds[0]);
        ::close(fds[1]);
    }
}

// A frame cut by the peer's close, or by silence longer than the time-out,
// is no frame.
TEST(SimprotoFrame, ReadFrameFailsOnACutFrame)
{
    // One frame with a 6-byte payload; each cut size below leaves it incomplete.
    const auto whole = encodeFrame(MsgData, FlagPush, 1, reinterpret_cast<const uint8_t*>("abcdef"), 6);
    // The cut points are no bytes, 7 bytes inside the header, exactly the header, and all but the
    // last payload byte.
    for (size_t n : {size_t(0), size_t(7), kHeaderSize, whole.size() - 1}) {
        // With close, the write side is shut and the reader sees end of stream; without it, the
        // socket stays open and silent, and only the time-out can end the read.
        for (bool close : {true, false}) {
            int fds[2];
            ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
            // n == 0 short-circuits, so nothing is sent.
            ASSERT_TRUE(n == 0 || sendAll(fds[1], whole.data(), n));
            if (close) ::shutdown(fds[1], SHUT_WR);
            FrameParser p;
            Frame f;
            // With a closed peer the time-out is a long 5000 ms, so that failure must come from
            // end of stream and not from the clock; the open case uses 50 ms to keep the test
            // short.
            EXPECT_FALSE(readFrame(fds[0], p, f, close ? 5000 : 50)) << n << " bytes, closed " << close;
            ::close(fds[0]);
            ::close(fds[1]);
        }
    }
}

// Writes each field kind once and reads them back in order, then repeats the same reads on every
// shorter prefix of those bytes.
TEST(SimprotoReader, ShortReadsGiveZerosAndClearOk)
{
    Writer w;
    // text with 8 takes a fixed eight-byte field whatever the string's length, while str writes a
    // length prefix before its bytes; the reads must match both forms.
    w.i32(-5).text("hello", 8).str("abc").i64(-1234567890123LL);
    const auto data = w.take();
    {
        Reader r(data);
        EXPECT_EQ(r.i32(), -5);
        EXPECT_EQ(r.text(8), "hello");
        EXPECT_EQ(r.str(), "abc");
        EXPECT_EQ(r.i64(), -1234567890123LL);
        EXPECT_TRUE(r.ok());
        EXPECT_EQ(r.remaining(), 0u);
    }
    // Each prefix, from 0 bytes to one byte short, loses at least the end of the i64, so some read
    // runs short and ok must be false after all four reads.
    for (size_t n = 0; n < data.size(); ++n) {
        Reader r(data.data(), n);
        r.i32();
        r.text(8);
        r.str();
        r.i64();
        EXPECT_FALSE(r.ok()) << n;
    }
    // A length prefix larger than the payload or the allowed maximum is refused.
    const auto big = Writer().u32(0xFFFFFFF0u).u8('x').take();
    Reader r(big);
    EXPECT_EQ(r.str(), "");
    EXPECT_FALSE(r.ok());
    // A valid 100-character string read with str(10): the argument caps the accepted length, so
    // the string is refused even though all its bytes are present.
    const auto longer = Writer().str(std::string(100, 'y')).take();
    Reader r2(longer);
    EXPECT_EQ(r2.str(10), "");
    EXPECT_FALSE(r2.ok());
}

// fixedText reads at most the field's size, so four bytes with no NUL give abcd. putText keeps
// room for a terminator, so six characters into four bytes leave abc.
TEST(SimprotoReader, FixedTextsStopAtTheirFieldEvenWithoutNul)
{
    const char field[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(fixedText(field, 4), "abcd");
    char out[4];
    putText(out, sizeof out, "abcdef");
    EXPECT_EQ(std::string(out), "abc");
}

// Only numeric text starting with 127 passes; host names and empty text are refused, and
// connectTcp to an address outside loopback returns -1.
TEST(SimprotoNet, RefusesAddressesOutsideLoopback)
{
    EXPECT_TRUE(isLoopbackAddress("127.0.0.1"));
    EXPECT_TRUE(isLoopbackAddress("127.255.1.2"));
    EXPECT_FALSE(isLoopbackAddress("128.0.0.1"));
    EXPECT_FALSE(isLoopbackAddress("localhost"));
    EXPECT_FALSE(isLoopbackAddress(""));
    EXPECT_EQ(connectTcp("8.8.8.8", 53, 100), -1);
}

TEST(SimprotoChannelSearch, AnswersAreBoundedAndStayOnLoopback)
{
    // Lays out one search entry: fixed-size texts for name, address, mask and gateway, then the
    // port, a MAC text, a serial text and three integers; the last of these is read back as the
    // channel count.
    auto entry = [](Writer& w, const std::string& name, const std::string& ip) {
        w.text(name, 64).text(ip, 16).text("255.0.0.0", 16).text("127.0.0.1", 16).i32(34567);
        w.text("02:00:00:00:00:01", 32).text("SER", 64).i32(0).i32(1).i32(4);
    };
    Writer w;
    // The stated count of 1000 is more than the four entries present, so parsing must stop at the
    // end of the data rather than at the count.
    w.i32(1000);  // more than the answer holds
    entry(w, "Door", "127.0.0.82");
    entry(w, "Far", "far.away");  // not on the loopback network: left out
    entry(w, "Dock", "127.0.0.83");
    entry(w, "Last", "127.0.0.84");
    const auto whole = w.take();

    Reader r(whole);
    // With a limit of 2 the result is Door and Dock, because the skipped entry does not count
    // toward the limit.
    const auto found = channelSearchEntries(r, 2);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].name, "Door");
    EXPECT_EQ(found[1].name, "Dock");
    EXPECT_EQ(found[1].port, 34567);
    EXPECT_EQ(found[1].channels, 4);

    // A cut answer gives the whole entries before the cut, and no crash.
    const std::vector<uint8_t> truncated(whole.begin(), whole.end() - 10);
    Reader t(truncated);
    EXPECT_EQ(channelSearchEntries(t, 100).size(), 2u);
    // An empty reader gives no entries even with 100 allowed.
    Reader empty(nullptr, 0);
    EXPECT_TRUE(channelSearchEntries(empty, 100).empty());
}

// A device's or a caller's broken clock: years outside 1..9999 and fields
// that would carry over by years are refused (-1), never overflow.
TEST(SimprotoTime, OutOfRangeCalendarFieldsAreRefused)
{
    // With the last argument true, the epoch itself gives 0, and the second check pins one known
    // moment to its seconds count.
    EXPECT_EQ(timeFromFields(1970, 1, 1, 0, 0, 0, true), 0);
    EXPECT_EQ(timeFromFields(2016, 12, 1, 10, 0, 5, true), 1480586405);
    // Small overflows are still normalised: month 13 of 2016 equals January 2017.
    EXPECT_EQ(timeFromFields(2016, 13, 1, 0, 0, 0, true), timeFromFields(2017, 1, 1, 0, 0, 0, true));  // carried over
    // Each row is year, month, day, hour, minute and second. Years 0 and 10000 sit just outside
    // 1..9999, and the other rows put INT32_MAX or INT32_MIN into a single field; each must give
    // -1.
    const int cases[][6] = {
        {INT32_MIN, 1, 1, 0, 0, 0}, {int(0x80000000u), 1, 1, 0, 0, 0}, {INT32_MAX, 1, 1, 0, 0, 0},
        {0, 1, 1, 0, 0, 0},         {10000, 1, 1, 0, 0, 0},             {2016, INT32_MAX, 1, 0, 0, 0},
        {2016, 1, INT32_MIN, 0, 0, 0}, {2016, 1, 1, 0, 0, INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(timeFromFields(c[0], c[1], c[2], c[3], c[4], c[5]), -1) << c[0] << " " << c[1] << " " << c[2];
    // fieldsFromTime must fail for times far outside the year range, 2^60 seconds either way, and
    // for a time two days past 253402300800.
    std::tm tm{};
    EXPECT_TRUE(fieldsFromTime(1480586405, &tm));
    EXPECT_FALSE(fieldsFromTime(std::time_t(1) << 60, &tm));
    EXPECT_FALSE(fieldsFromTime(-(std::time_t(1) << 60), &tm));
    EXPECT_FALSE(fieldsFromTime(253402300800 + 86400 * 2, &tm));
}

// A hostile device's login answer with channel counts no device has
// (-1077952577 twice: their sum overflowed in the Dahua stand-in) is refused.
TEST(SimprotoLogin, AnswersWithImpossibleCountsAreRefused)
{
    // Builds a login answer frame: result code, a u32, four fixed texts, the four counts under
    // test, three more integers and a version text. Only the counts change between calls.
    auto answer = [](int32_t analog, int32_t digital, int32_t alarmIn, int32_t alarmOut) {
        Frame f;
        Writer w;
        w.i32(ResOk).u32(77).text("Gate", 64).text("SN1", 64).text("uuid", 64).text("mac", 32);
        w.i32(analog).i32(digital).i32(alarmIn).i32(alarmOut).i32(5).i32(0).i32(1).text("V1", 32);
        f.payload = w.take();
        return f;
    };
    LoginAnswer a;
    EXPECT_EQ(readLoginAnswer(answer(4, 0, 1, 1), a), ResOk);
    EXPECT_EQ(a.analog, 4);
    // kMaxLoginCount is itself accepted for analog and digital at the same time.
    EXPECT_EQ(readLoginAnswer(answer(kMaxLoginCount, kMaxLoginCount, 0, 0), a), ResOk);
    // Each row breaks one count: the repeated overflow value, a negative count, INT32_MAX, one
    // above kMaxLoginCount, and INT32_MIN.
    const int32_t bad[][4] = {{-1077952577, -1077952577, 0, 0}, {-1, 0, 0, 0}, {0, INT32_MAX, 0, 0},
                              {0, 0, kMaxLoginCount + 1, 0}, {0, 0, 0, INT32_MIN}};
    for (const auto& b : bad)
        EXPECT_EQ(readLoginAnswer(answer(b[0], b[1], b[2], b[3]), a), ResBadParameter) << b[0] << " " << b[1];
}
