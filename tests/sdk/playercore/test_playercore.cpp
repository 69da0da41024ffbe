// The player core without a display: stream decode and snapshots, the input
// ring, file playback (raw and AVI), callbacks and stops, hostile input, the
// talk port, the microphone (ALSA or tone), stream saving and the AVI conversion.
#include "MediaFile.h"
#include "PictureBuffers.h"
#include "PlayerCore.h"
#include "PlayerTestUtil.h"
#include "TempHome.h"

#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/log.h>
}

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <thread>

using namespace playercore;
using namespace playertest;

namespace {

std::string tmp(const TempHome& home, const char* name)
{
    return home.file(name).toStdString();
}

// Feeds data in uneven blocks, as network reads would cut it.
void feed(int port, const std::vector<uint8_t>& data, size_t block = 1500)
{
    for (size_t off = 0; off < data.size(); off += block)
        ASSERT_TRUE(inputData(port, data.data() + off, std::min(block, data.size() - off)));
}

}  // namespace

TEST(PlayerStream, DecodesToASnapshotOfTheChannelColourAndSize)
{
    struct Case {
        int channel, w, h;
    };
    for (const Case c : {Case{2, 352, 288}, Case{7, 704, 576}}) {
        SCOPED_TRACE(c.channel);
        TempHome home;
        const int port = 3;
        ASSERT_TRUE(openStream(port, 4096000));
        ASSERT_TRUE(play(port, 0));
        feed(port, streamFor(c.channel, c.w, c.h));
        ASSERT_TRUE(waitDecoded(port, 50, 20000));
        EXPECT_EQ(stats(port).decodeErrors, 0u);
        int w = 0, h = 0;
        ASSERT_TRUE(videoSize(port, &w, &h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        // the last picture is the 25th after the second key frame, stamped 1 s later
        EXPECT_EQ(currentFrameTime(port), kStart + 1);

        const std::string path = tmp(home, "shots/a/snap.bmp");
        ASSERT_TRUE(snapshotBmp(port, path));
        Bmp b = readBmp(path);
        ASSERT_TRUE(b.ok);
        EXPECT_EQ(b.bits, 24);
        EXPECT_EQ(b.width, c.w);
        EXPECT_EQ(b.height, c.h);
        int x, y;
        simmedia::backgroundProbe(c.w, c.h, &x, &y);
        expectColour(b.at(x, y), simmedia::channelColour(c.channel));
        ASSERT_TRUE(closeStream(port));
        EXPECT_FALSE(closeStream(port));
    }
}

// A live port's streams repeat their parameter sets before every key frame;
// a stream of another size and picture on the same port brings others,
// which the decoder takes, and so does the first stream when it comes back.
TEST(PlayerStream, StreamsOfOtherParameterSetsFollowOneAnotherOnAPort)
{
    struct Case {
        int channel, w, h;
    };
    TempHome home;
    const int port = 4;
    ASSERT_TRUE(openStream(port, 4096000));
    ASSERT_TRUE(play(port, 0));
    uint64_t pictures = 0;
    for (const Case c : {Case{2, 352, 288}, Case{7, 704, 576}, Case{2, 352, 288}, Case{2, 352, 288}}) {
        SCOPED_TRACE(std::to_string(c.channel) + " " + std::to_string(c.w));
        feed(port, streamFor(c.channel, c.w, c.h));
        pictures += 50;
        ASSERT_TRUE(waitDecoded(port, pictures, 20000));
        EXPECT_EQ(stats(port).decodeErrors, 0u);
        int w = 0, h = 0;
        ASSERT_TRUE(videoSize(port, &w, &h));
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        const std::string path = tmp(home, ("shots/" + std::to_string(pictures) + ".bmp").c_str());
        ASSERT_TRUE(snapshotBmp(port, path));
        Bmp b = readBmp(path);
        ASSERT_TRUE(b.ok);
        int x, y;
        simmedia::backgroundProbe(c.w, c.h, &x, &y);
        expectColour(b.at(x, y), simmedia::channelColour(c.channel));
    }
    ASSERT_TRUE(closeStream(port));
}

// A live port is decoded by the thread that feeds it, or by the shared
// decode threads when the feeding thread does not (a paused port stepped or
// resumed from another thread, a burst of many frames at once, a move to
// paced mode and back); every picture is decoded exactly once either way.
TEST(PlayerStream, RealTimePortDecodesEveryPictureWhoeverFeedsOrResumesIt)
{
    const int port = 9;
    const std::vector<uint8_t> loop = streamFor(3);  // 50 pictures
    ASSERT_TRUE(openStream(port, 4096000));
    ASSERT_TRUE(setStreamMode(port, StreamMode::RealTime));
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(pause(port, true));
    feed(port, loop);
    EXPECT_EQ(stats(port).framesDecoded, 0u) << "a paused port decodes nothing";
    for (uint64_t n = 1; n <= 3; ++n) {
        ASSERT_TRUE(stepForward(port));
        ASSERT_TRUE(waitDecoded(port, n, 20000));
    }
    EXPECT_EQ(stats(port).framesDecoded, 3u);
    ASSERT_TRUE(pause(port, false));
    ASSERT_TRUE(waitDecoded(port, 50, 20000));

    ASSERT_TRUE(inputData(port, loop.data(), loop.size()));  // all at once
    ASSERT_TRUE(waitDecoded(port, 100, 20000));
    ASSERT_TRUE(setStreamMode(port, StreamMode::Paced));
    feed(port, loop);
    ASSERT_TRUE(waitDecoded(port, 150, 20000));
    ASSERT_TRUE(setStreamMode(port, StreamMode::RealTime));
    feed(port, loop);
    ASSERT_TRUE(waitDecoded(port, 200, 20000));
    const PortStats st = stats(port);
    EXPECT_EQ(st.framesIn, 200u);
    EXPECT_EQ(st.framesDecoded, 200u);
    EXPECT_EQ(st.framesDropped, 0u);
    EXPECT_EQ(st.decodeErrors, 0u);
    ASSERT_TRUE(closeStream(port));
}

// What a live port keeps of its input: blocks of whole frames (one frame a
// block, as the device SDKs hand them) are decoded straight from the
// caller's block, so nothing of a large key frame stays behind once the
// small frames after it come; blocks cut anywhere need one buffer that
// holds the largest frame, and the reused buffers of small frames.
TEST(PlayerStream, LiveInputKeepsNoCopyOfItsLargestFrame)
{
    // The test pattern with key frames as large as a busy camera's: 200 KB
    // of filler data (which decoders skip) after each.
    simmedia::VideoLoop loop = *loopFor(5, 704, 576);
    for (simmedia::EncodedFrame& f : loop.frames)
        if (f.key) {
            f.data.insert(f.data.end(), {0, 0, 0, 1, 0x0C});
            f.data.insert(f.data.end(), 200000, 0xFF);
            f.data.push_back(0x80);
        }
    const std::vector<uint8_t> stream = simmedia::frameLoop(loop, kStart);
    std::vector<size_t> frameEnds;  // where each frame of the stream ends
    size_t largest = 0, largestP = 0;
    {
        simmedia::FrameSplitter sp(stream.size() + 16);
        sp.lend(stream.data(), stream.size());  // frames in place: in the stream itself
        simmedia::Frame f;
        while (sp.next(f)) {
            frameEnds.push_back(size_t(f.payload + f.payloadLen - stream.data()));
            largest = std::max<size_t>(largest, f.payloadLen);
            if (f.kind != simmedia::FrameKind::KeyFrame)
                largestP = std::max<size_t>(largestP, f.payloadLen);
        }
    }
    ASSERT_EQ(frameEnds.size(), 50u);
    ASSERT_GT(largest, 4 * largestP) << "the key frames are the large ones";
    struct Case {
        const char* what;
        size_t block;  // 0: one whole frame a block
        size_t held;   // the most the port may keep of its input
    };
    const Case cases[] = {
        {"one frame a block", 0, 0},
        {"blocks cut at 1500 bytes", 1500, 2 * (largest + 1500) + 2 * largestP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int port = 20;
        ASSERT_TRUE(openStream(port, 4096000));
        ASSERT_TRUE(play(port, 0));
        size_t from = 0, most = 0;
        for (size_t i = 0; i < frameEnds.size();) {
            const size_t to = c.block ? std::min(from + c.block, stream.size()) : frameEnds[i];
            ASSERT_TRUE(inputData(port, stream.data() + from, to - from));
            while (i < frameEnds.size() && frameEnds[i] <= to)
                ++i;
            from = to;
            // what the port keeps once it has decoded all it was given
            ASSERT_TRUE(waitDecoded(port, i, 20000));
            most = std::max<size_t>(most, stats(port).inputBytesHeld);
        }
        const PortStats st = stats(port);
        EXPECT_EQ(st.decodeErrors, 0u);
        EXPECT_EQ(st.framesDropped, 0u);
        EXPECT_LE(most, c.held) << "largest frame " << largest;
        int x, y;
        simmedia::backgroundProbe(704, 576, &x, &y);
        TempHome home;
        const std::string path = tmp(home, "snap.bmp");
        ASSERT_TRUE(snapshotBmp(port, path));
        expectColour(readBmp(path).at(x, y), simmedia::channelColour(5));
        ASSERT_TRUE(closeStream(port));
    }
}

// Stopping a live port while other threads feed it returns once no thread
// decodes it any more; feeding a stopped or closed port is harmless.
TEST(PlayerStream, StopWhileFeedingThreadsDecode)
{
    const std::vector<uint8_t> loop = streamFor(4);
    for (int round = 0; round < 5; ++round) {
        const int port = 10 + round;
        ASSERT_TRUE(openStream(port, 4096000));
        ASSERT_TRUE(play(port, 0));
        std::atomic<bool> go{true};
        std::vector<std::thread> feeders;
        for (int t = 0; t < 2; ++t)
            feeders.emplace_back([&] {
                for (size_t off = 0; go.load() && off < loop.size(); off += 700)
                    inputData(port, loop.data() + off, std::min<size_t>(700, loop.size() - off));
            });
        ASSERT_TRUE(waitDecoded(port, 1, 20000));
        ASSERT_TRUE(stop(port));
        const uint64_t decoded = stats(port).framesDecoded;
        go = false;
        for (std::thread& t : feeders)
            t.join();
        EXPECT_EQ(stats(port).framesDecoded, decoded) << "a picture decoded after the stop";
        ASSERT_TRUE(closeStream(port));
        EXPECT_FALSE(inputData(port, loop.data(), 700));
    }
}

TEST(PlayerStream, PacedModeCatchesUpInsteadOfDropping)
{
    const int port = 10;
    auto s = streamFor(6);
    std::vector<std::vector<uint8_t>> frames;
    simmedia::FrameSplitter sp(s.size() + 16);
    sp.put(s.data(), s.size());
    simmedia::Frame f;
    while (sp.next(f))
        frames.emplace_back(f.header, f.header + f.totalLen());
    // a ring of one loop, fed three loops at four times the frame rate:
    // pacing alone would overflow it, catching up keeps every picture
    ASSERT_TRUE(openStream(port, s.size()));
    ASSERT_TRUE(setStreamMode(port, StreamMode::Paced));
    int32_t parts[6];
    EXPECT_FALSE(currentFrameParts(port, parts));
    ASSERT_TRUE(play(port, 0));
    for (int loop = 0; loop < 3; ++loop)
        for (const auto& fr : frames) {
            ASSERT_TRUE(inputData(port, fr.data(), fr.size()));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    ASSERT_TRUE(waitDecoded(port, 150, 20000));
    EXPECT_EQ(stats(port).framesDropped, 0u);
    ASSERT_TRUE(currentFrameParts(port, parts));
    std::time_t t = kStart + 1;
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(parts[0], tm.tm_year + 1900);
    EXPECT_EQ(parts[1], tm.tm_mon + 1);
    EXPECT_EQ(parts[2], tm.tm_mday);
    EXPECT_EQ(parts[3] * 3600 + parts[4] * 60 + parts[5], tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec);
    EXPECT_TRUE(closeStream(port));
}

TEST(PlayerStream, SnapshotAndSizeFailWithoutAPicture)
{
    TempHome home;
    const int port = 4;
    ASSERT_TRUE(openStream(port, 100000));
    int w, h;
    EXPECT_FALSE(videoSize(port, &w, &h));
    EXPECT_FALSE(snapshotBmp(port, tmp(home, "none.bmp")));
    EXPECT_EQ(lastError(port), kErrNoFrame);
    EXPECT_FALSE(openStream(port, 100000)) << "already open";
    EXPECT_TRUE(closeStream(port));
    EXPECT_FALSE(openStream(-1, 100) || openStream(kMaxPorts, 100));
    EXPECT_FALSE(inputData(5, reinterpret_cast<const uint8_t*>("x"), 1)) << "not open";
}

TEST(PlayerStream, FullRingDropsUpToTheNextKeyFrame)
{
    const int port = 5;
    auto loop = loopFor(1);
    auto stream = simmedia::frameLoop(*loop, kStart);
    // room for the first GOP and part of the second
    size_t gop1 = 0;
    for (int i = 0; i < 25; ++i)
        gop1 += loop->frames[size_t(i)].data.size();
    size_t cap = gop1;
    int fitting = 25;
    while (fitting < 35)
        cap += loop->frames[size_t(fitting++)].data.size();
    ASSERT_TRUE(openStream(port, cap));
    feed(port, stream);  // not playing: nothing drains the ring
    PortStats s = stats(port);
    EXPECT_EQ(s.framesIn, 50u);
    EXPECT_EQ(s.framesDropped, 50u - 35u);
    // a key frame that does not fit either is dropped, and what follows it too
    feed(port, stream);
    EXPECT_EQ(stats(port).framesDropped, 15u + 50u);
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(waitDecoded(port, 35, 10000)) << stats(port).framesDecoded << " " << stats(port).decodeErrors;
    // once drained, the next key frame is taken again and decodes cleanly
    // (fed one GOP at a time so that this ring does not overflow again)
    const size_t half = 16 + 8 * 24 + gop1;
    feed(port, std::vector<uint8_t>(stream.begin(), stream.begin() + long(half)));
    ASSERT_TRUE(waitDecoded(port, 35 + 25, 10000));
    feed(port, std::vector<uint8_t>(stream.begin() + long(half), stream.end()));
    ASSERT_TRUE(waitDecoded(port, 35 + 50, 10000))
        << stats(port).framesDecoded << " in " << stats(port).framesIn << " dropped " << stats(port).framesDropped;
    EXPECT_EQ(stats(port).decodeErrors, 0u);
    EXPECT_TRUE(closeStream(port));
}

TEST(PlayerStream, HostileInputIsSurvivedAndTheStreamRecovers)
{
    av_log_set_level(AV_LOG_QUIET);
    const int port = 6;
    ASSERT_TRUE(openStream(port, 200000));
    ASSERT_TRUE(play(port, 0));
    std::mt19937 rng(7);
    auto good = streamFor(3);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> junk(1 + rng() % 3000);
        for (auto& b : junk)
            b = uint8_t(rng());
        if (round % 3 == 0) {  // a real frame header with a corrupt payload
            junk.assign(good.begin(), good.begin() + long(std::min<size_t>(good.size(), 16 + rng() % 2000)));
            for (int k = 0; k < 20; ++k)
                junk[16 + rng() % (junk.size() - 16)] ^= uint8_t(rng());
        }
        if (round % 7 == 0)  // a header announcing a huge payload
            junk = {0, 0, 1, 0xFC, 2, 25, 44, 36, 0, 0, 0, 0, 0xFF, 0xFF, 0x7F, 0};
        inputData(port, junk.data(), junk.size());
    }
    feed(port, good);
    const uint64_t before = stats(port).framesDecoded;
    feed(port, good);
    ASSERT_TRUE(waitDecoded(port, before + 50, 20000));
    EXPECT_TRUE(closeStream(port));
}

TEST(PlayerStream, NoDisplayOrNoWindowStillDecodes)
{
    unsetenv("DISPLAY");
    const int port = 7;
    ASSERT_TRUE(openStream(port, 4096000));
    ASSERT_TRUE(play(port, 0x123456));  // a window id, but no display to draw on
    feed(port, streamFor(4));
    ASSERT_TRUE(waitDecoded(port, 50, 20000));
    EXPECT_EQ(stats(port).framesDrawn, 0u);
    EXPECT_FALSE(displayAvailable());
    EXPECT_TRUE(stop(port));
    EXPECT_TRUE(closeStream(port));
}

namespace {

// An H.264 decoder set up as the ports' decoders are, taking its buffers
// from the shared pools.
struct SharingDecoder {
    PictureBufferSource source;
    AVCodecContext* ctx = nullptr;
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    SharingDecoder()
    {
        const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_H264);
        ctx = avcodec_alloc_context3(codec);
        ctx->thread_count = 1;
        ctx->flags |= AV_CODEC_FLAG_LOW_DELAY;
        source.attach(ctx);
        EXPECT_EQ(avcodec_open2(ctx, codec, nullptr), 0);
    }
    ~SharingDecoder()
    {
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
    }
    // Decodes the loop's pictures from..to (exclusive); `held` gets a
    // reference to picture `hold` (as the renderer holds the picture it draws).
    void decode(const simmedia::VideoLoop& loop, size_t from, size_t to, AVFrame* held = nullptr, size_t hold = 0)
    {
        for (size_t k = from; k < to; ++k) {
            pkt->data = const_cast<uint8_t*>(loop.frames[k].data.data());
            pkt->size = int(loop.frames[k].data.size());
            ASSERT_EQ(avcodec_send_packet(ctx, pkt), 0);
            ASSERT_EQ(avcodec_receive_frame(ctx, frame), 0);
            if (held && k == hold) {
                ASSERT_EQ(av_frame_ref(held, frame), 0);
            }
            av_frame_unref(frame);
        }
    }
};

}  // namespace

// The decoders of one picture size share their pictures' buffers: one that a
// decoder needed while the renderer still drew an older picture serves
// another decoder afterwards, instead of staying in the first decoder's own
// pool; the buffers go with the last decoder of that size.
TEST(PictureBuffers, DecodersOfOnePictureSizeShareFreedBuffers)
{
    const auto loop = loopFor(5);
    ASSERT_TRUE(loop);
    ASSERT_GE(loop->frames.size(), 10u);
    const int before = sharedPictureBuffers();
    {
        SharingDecoder a, b;
        AVFrame* held = av_frame_alloc();
        // a keeps its newest picture and the one before; while picture 3 is
        // held, a third buffer is needed
        a.decode(*loop, 0, 6, held, 3);
        EXPECT_EQ(sharedPictureBuffers() - before, 3);
        av_frame_free(&held);
        // b takes the freed one, and needs one more only
        b.decode(*loop, 0, 6);
        EXPECT_EQ(sharedPictureBuffers() - before, 4) << "a pool per decoder would hold 5";
        // a picture of another size comes from pools of its own
        SharingDecoder c;
        const auto d1 = loopFor(5, 704, 576);
        ASSERT_TRUE(d1);
        c.decode(*d1, 0, 3);
        EXPECT_EQ(sharedPictureBuffers() - before, 6);
    }
    EXPECT_EQ(sharedPictureBuffers(), before);
}

TEST(PlayerStream, SaveAppendsTheRawInput)
{
    TempHome home;
    const int port = 8;
    const std::string path = tmp(home, "rec/1/manual.avi");
    ASSERT_TRUE(openStream(port, 4096000));
    EXPECT_FALSE(stopSave(port));
    ASSERT_TRUE(startSave(port, path));
    auto s = streamFor(0);
    feed(port, s, 777);
    ASSERT_TRUE(stopSave(port));
    feed(port, s);  // not saved any more
    EXPECT_EQ(readFile(path), s);
    EXPECT_TRUE(closeStream(port));
}

// A save started in the middle of a stream begins at the next key frame,
// wherever the blocks cut the stream, also inside that frame's start code;
// from there on it is the raw input.
TEST(PlayerStream, SaveBeginsAtTheNextKeyFrame)
{
    TempHome home;
    const auto loop = streamFor(1);
    std::vector<uint8_t> s = loop;
    s.insert(s.end(), loop.begin(), loop.end());
    const uint8_t code[4] = {0, 0, 1, simmedia::kCodeKeyFrame};
    const size_t from = 300;  // inside the first key frame's picture
    const size_t key = size_t(std::search(s.begin() + from, s.end(), code, code + 4) - s.begin());
    ASSERT_LT(key, s.size());
    const std::vector<uint8_t> expected(s.begin() + long(key), s.end());
    // Where the first block after `from` ends: before the start code, inside
    // it at each byte, or right after it.
    for (const size_t cut : {key - 1, key + 1, key + 2, key + 3, key + 4}) {
        SCOPED_TRACE(cut - key);
        const int port = 8;
        const std::string path = tmp(home, ("rec/cut" + std::to_string(cut - key + 1) + ".h264").c_str());
        ASSERT_TRUE(openStream(port, 4096000));
        ASSERT_TRUE(startSave(port, path));
        // The last bytes before the cut come one at a time, as a slow link
        // brings them.
        feed(port, std::vector<uint8_t>(s.begin() + long(from), s.begin() + long(cut - 6)), 777);
        for (size_t i = cut - 6; i < cut; ++i)
            ASSERT_TRUE(inputData(port, s.data() + i, 1));
        const std::vector<uint8_t> rest(s.begin() + long(cut), s.end());
        feed(port, rest, 777);
        ASSERT_TRUE(stopSave(port));
        const std::vector<uint8_t> saved = readFile(path);
        EXPECT_TRUE(saved == expected) << saved.size() << " bytes saved of " << expected.size();
        EXPECT_TRUE(closeStream(port));
    }
}

TEST(PlayerStream, SettingsAreKept)
{
    const int port = 9;
    ASSERT_TRUE(openStream(port, 10000));
    EXPECT_TRUE(setVolume(port, 0xABCD));
    EXPECT_EQ(volume(port), 0xABCD);
    EXPECT_TRUE(setColour(port, 10, 20, 30, 40));
    int b, c, s, h;
    ASSERT_TRUE(colour(port, &b, &c, &s, &h));
    EXPECT_EQ(b * 1000000 + c * 10000 + s * 100 + h, 10203040);
    EXPECT_FALSE(setColour(port, 500, 0, 0, 0));
    Rect r{0, 0, 100, 100};
    EXPECT_TRUE(setDisplayRegion(port, &r, true));
    Rect bad{10, 10, 5, 5};
    EXPECT_FALSE(setDisplayRegion(port, &bad, true));
    EXPECT_TRUE(setDisplayRegion(port, nullptr, false));
    EXPECT_TRUE(closeStream(port));
}

TEST(PlayerTalk, TalkPortPlaysSoundOnly)
{
    const int port = 499;
    ASSERT_TRUE(openStream(port, 1024000));
    ASSERT_TRUE(setSound(port, true));
    ASSERT_TRUE(play(port, 0));
    std::vector<uint8_t> data = toneAudioFrames(10);
    auto video = streamFor(0);
    data.insert(data.end(), video.begin(), video.begin() + 5000);
    feed(port, data, 328);
    eventually([&] { return stats(port).audioSamples >= 3200; }, 5000);
    EXPECT_EQ(stats(port).audioSamples, 3200u);
    EXPECT_EQ(stats(port).framesDecoded, 0u);
    EXPECT_TRUE(closeStream(port));
}

// Sound goes to the ALSA output that OSTREL_AUDIO_OUTPUT names: ALSA's
// "null" device takes every sample; without the device the samples are only
// counted. Turning the sound off and on again opens the device again.
TEST(PlayerTalk, SoundPlaysOnTheNamedOutputDevice)
{
    struct Case {
        const char* device;
        bool played;
    };
    for (const Case& c : {Case{"null", true}, Case{"ostrel_no_such_speaker", false}}) {
        SCOPED_TRACE(c.device);
        ScopedEnv env("OSTREL_AUDIO_OUTPUT", c.device);
        const int port = 499;
        ASSERT_TRUE(openStream(port, 1024000));
        ASSERT_TRUE(setVolume(port, 0xFFFF));
        ASSERT_TRUE(setSound(port, true));
        ASSERT_TRUE(play(port, 0));
        const std::vector<uint8_t> data = toneAudioFrames(10);
        feed(port, data, 328);
        ASSERT_TRUE(eventually([&] { return stats(port).audioSamples >= 3200; }));
        ASSERT_TRUE(setSound(port, false));
        ASSERT_TRUE(setSound(port, true));
        feed(port, data, 328);
        ASSERT_TRUE(eventually([&] { return stats(port).audioSamples >= 6400; }));
        EXPECT_EQ(stats(port).audioSamples, 6400u);
        EXPECT_EQ(stats(port).audioPlayed, c.played ? 6400u : 0u);
        EXPECT_TRUE(closeStream(port));
    }
}

namespace {

struct CaptureLog {
    Counter blocks;
    std::mutex m;
    std::vector<size_t> sizes;
    int peak = 0;              // largest sample magnitude seen
    size_t nonZeroSamples = 0;
    bool stopInside = false;
    std::atomic<bool> stopResult{false};
};

void onCapture(const uint8_t* data, size_t len, void* user)
{
    auto* log = static_cast<CaptureLog*>(user);
    {
        std::lock_guard<std::mutex> lk(log->m);
        log->sizes.push_back(len);
        for (size_t i = 0; i + 1 < len; i += 2) {
            int16_t s;
            std::memcpy(&s, data + i, 2);
            log->peak = std::max(log->peak, std::abs(int(s)));
            log->nonZeroSamples += s != 0;
        }
    }
    if (log->stopInside && log->blocks.value() == 1)
        log->stopResult = stopToneCapture();
    log->blocks.bump();
}

// The microphone's device, and what its samples show: ALSA's "null" device
// opens without a sound card and records silence; a device that does not
// exist leaves the 1 kHz tone (amplitude 8000) in its place.
struct MicCase {
    const char* name;
    const char* device;
    bool tone;
};

class PlayerMic : public ::testing::TestWithParam<MicCase> {};

}  // namespace

TEST_P(PlayerMic, GivesBlocksOnItsThreadStopsFromInsideAndRestarts)
{
    const MicCase mc = GetParam();
    ScopedEnv env("OSTREL_AUDIO_CAPTURE", mc.device);
    auto checkSamples = [&](CaptureLog& log, size_t blockBytes) {
        std::lock_guard<std::mutex> lk(log.m);
        ASSERT_FALSE(log.sizes.empty());
        for (size_t s : log.sizes)
            EXPECT_EQ(s, blockBytes);
        if (mc.tone) {
            EXPECT_EQ(log.peak, 8000) << "the tone stands in";
        } else {
            EXPECT_EQ(log.nonZeroSamples, 0u) << "silence from the device, not the tone";
        }
    };

    CaptureLog log;
    ASSERT_TRUE(startToneCapture(onCapture, &log, 640, 40));
    EXPECT_FALSE(startToneCapture(onCapture, &log)) << "one capture at a time";
    ASSERT_TRUE(log.blocks.waitFor(3));
    ASSERT_TRUE(stopToneCapture());
    const int after = log.blocks.value();
    EXPECT_FALSE(stopToneCapture());
    checkSamples(log, 640);
    EXPECT_EQ(log.blocks.value(), after) << "no block after the stop returned";

    CaptureLog inside;
    inside.stopInside = true;
    ASSERT_TRUE(startToneCapture(onCapture, &inside, 640, 5));
    ASSERT_TRUE(inside.blocks.waitFor(2));
    EXPECT_TRUE(inside.stopResult.load());
    // a new capture can start once the old thread has let go; an odd block
    // size comes whole as well
    CaptureLog again;
    ASSERT_TRUE(startToneCapture(onCapture, &again, 321, 5));
    ASSERT_TRUE(again.blocks.waitFor(4));
    EXPECT_TRUE(stopToneCapture());
    EXPECT_EQ(inside.blocks.value(), 2);
    checkSamples(inside, 640);
    checkSamples(again, 321);
}

INSTANTIATE_TEST_SUITE_P(Sources, PlayerMic,
                         ::testing::Values(MicCase{"AlsaNullDevice", "null", false},
                                           MicCase{"MissingDeviceTone", "ostrel_no_such_microphone", true}),
                         [](const ::testing::TestParamInfo<MicCase>& i) { return std::string(i.param.name); });

TEST(PlayerTalk, MissingMicrophoneIsReportedOnce)
{
    ScopedEnv env("OSTREL_AUDIO_CAPTURE", "ostrel_missing_microphone_once");
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) {
        CaptureLog log;
        ASSERT_TRUE(startToneCapture(onCapture, &log, 640, 5));
        ASSERT_TRUE(log.blocks.waitFor(1));
        ASSERT_TRUE(stopToneCapture());
    }
    const std::string err = testing::internal::GetCapturedStderr();
    const std::string line = "no microphone \"ostrel_missing_microphone_once\"";
    const size_t first = err.find(line);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_EQ(err.find(line, first + 1), std::string::npos) << "said once: " << err;
    EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << "alsa-lib's own diagnostics stay quiet: " << err;
}

// ------------------------------------------------------------------ files

namespace {

struct EndLog {
    Counter ends;
    int port = -1;
    int action = 0;  // 0 count only, 1 close inside, 2 close + reopen + play inside
    std::string next;
    std::atomic<bool> ok{false};
};

void onFileEnd(int port, void* user)
{
    auto* log = static_cast<EndLog*>(user);
    log->port = port;
    if (log->action == 1) {
        log->ok = closeFile(port);
    } else if (log->action == 2) {
        log->action = 0;
        log->ok = closeFile(port) && openFile(port, log->next) && play(port, 0);
    }
    log->ends.bump();
}

}  // namespace

class PlayerFile : public ::testing::TestWithParam<int> {
protected:
    // 0: raw private-framed file, 1: recorder AVI, 2: AVI converted by
    // libavformat, 3: recorder AVI with chunks padded to even sizes, 4: a
    // plain H.264 elementary stream
    std::string makeFile(const TempHome& home, int channel = 5)
    {
        auto stream = streamFor(channel);
        const std::string raw = tmp(home, "clip.h264");
        writeFile(raw, GetParam() == 4 ? elementaryStream(stream) : stream);
        if (GetParam() == 0 || GetParam() == 4)
            return raw;
        const std::string avi = tmp(home, "clip.avi");
        if (GetParam() == 1 || GetParam() == 3) {
            writeFile(avi, recorderAvi(stream, 352, 288, 25, GetParam() == 3));
        } else {
            std::string err;
            EXPECT_TRUE(convertToAvi(raw, avi, &err)) << err;
        }
        return avi;
    }
};

TEST_P(PlayerFile, PlaysToTheEndWithPositionAndCallback)
{
    TempHome home;
    const int port = 20 + GetParam();  // ports 20-24
    const std::string path = makeFile(home);
    EndLog log;
    ASSERT_TRUE(setFileEndCallback(port, onFileEnd, &log));
    ASSERT_TRUE(openFile(port, path));
    EXPECT_DOUBLE_EQ(position(port), 0.0);
    for (int i = 0; i < 4; ++i)
        faster(port);
    EXPECT_EQ(speedLevel(port), 3);
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(log.ends.waitFor(1));
    EXPECT_EQ(log.port, port);
    EXPECT_EQ(stats(port).framesDecoded, 50u);
    EXPECT_EQ(stats(port).decodeErrors, 0u);
    EXPECT_DOUBLE_EQ(position(port), 1.0);
    if (GetParam() == 0 || GetParam() == 1 || GetParam() == 3) {  // the others keep no key-frame dates
        EXPECT_EQ(currentFrameTime(port), kStart + 1);
    }
    for (int i = 0; i < 8; ++i)
        slower(port);
    EXPECT_EQ(speedLevel(port), -3);
    ASSERT_TRUE(closeFile(port));
    EXPECT_EQ(log.ends.value(), 1);
}

TEST_P(PlayerFile, PauseStepAndSeek)
{
    TempHome home;
    const int port = 30 + GetParam();
    ASSERT_TRUE(openFile(port, makeFile(home)));
    ASSERT_TRUE(pause(port, true));
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(pause(port, true));  // play resumes; pause again before any frame is due
    ASSERT_TRUE(stepForward(port));
    ASSERT_TRUE(waitDecoded(port, 1, 5000));
    ASSERT_TRUE(stepForward(port));
    ASSERT_TRUE(stepForward(port));
    ASSERT_TRUE(waitDecoded(port, 3, 5000));
    const uint64_t shown = stats(port).framesDecoded;
    const double p3 = position(port);
    ASSERT_TRUE(stepBack(port));
    ASSERT_TRUE(waitDecoded(port, shown + 1, 5000));
    EXPECT_LT(position(port), p3);
    EXPECT_GT(position(port), 0.0);

    // a seek to the middle shows the picture there, even while paused
    const uint64_t n = stats(port).framesDecoded; // before the seek: its frame may come at once
    ASSERT_TRUE(setPosition(port, 0.5));
    ASSERT_TRUE(waitDecoded(port, n + 1, 5000));
    EXPECT_NEAR(position(port), 0.5, 0.06);
    EXPECT_FALSE(setPosition(port, 1.5));

    // resumed at full speed it reaches the end
    EndLog log;
    ASSERT_TRUE(setFileEndCallback(port, onFileEnd, &log));
    for (int i = 0; i < 3; ++i)
        faster(port);
    ASSERT_TRUE(pause(port, false));
    ASSERT_TRUE(log.ends.waitFor(1));
    EXPECT_EQ(stats(port).decodeErrors, 0u);
    ASSERT_TRUE(closeFile(port));
    setFileEndCallback(port, nullptr, nullptr);
}

TEST_P(PlayerFile, CloseAndReopenFromInsideTheEndCallback)
{
    TempHome home;
    const int port = 40 + GetParam();
    const std::string path = makeFile(home);
    EndLog log;
    log.action = 2;
    log.next = path;
    ASSERT_TRUE(setFileEndCallback(port, onFileEnd, &log));
    ASSERT_TRUE(openFile(port, path));
    for (int i = 0; i < 3; ++i)
        faster(port);
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(log.ends.waitFor(2, 20000)) << "the file opened in the callback plays to its end too";
    EXPECT_TRUE(log.ok.load());
    log.action = 1;
    ASSERT_TRUE(setPosition(port, 0.9));
    ASSERT_TRUE(log.ends.waitFor(3, 20000));
    EXPECT_TRUE(log.ok.load()) << "closeFile from inside the callback";
    EXPECT_FALSE(closeFile(port)) << "already closed";
    setFileEndCallback(port, nullptr, nullptr);
}

INSTANTIATE_TEST_SUITE_P(Formats, PlayerFile, ::testing::Values(0, 1, 2, 3, 4));

namespace {

// Runs a command; true when it ended with 0.
bool runs(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}

}  // namespace

// A ".h264" file as an encoder writes it (libx264 through ffmpeg: B frames,
// parameter sets before key frames only, no private framing) is indexed
// picture by picture with its size and frame rate and plays to the end,
// every picture shown, with seeking.
TEST(PlayerFileElementary, FileWrittenByFfmpegPlaysAtItsFrameRateWithSeek)
{
    TempHome home;
    const std::string path = tmp(home, "encoded.h264");
    ASSERT_TRUE(runs("ffmpeg -v error -nostdin -y -f lavfi -i testsrc=size=320x180:rate=30 -frames:v 90 "
                     "-c:v libx264 -g 30 -pix_fmt yuv420p -f h264 '" + path + "'"))
        << "ffmpeg with libx264 is needed";
    MediaFile index;
    std::string error;
    ASSERT_TRUE(index.open(path, &error)) << error;
    EXPECT_TRUE(index.isAnnexB());
    EXPECT_EQ(index.frames().size(), 90u);
    EXPECT_EQ(std::count_if(index.frames().begin(), index.frames().end(), [](const FileFrame& f) { return f.key; }),
              3);
    EXPECT_EQ(index.fps(), 30);
    // 180 lines are coded as 192 and cropped.
    EXPECT_EQ(index.width(), 320);
    EXPECT_EQ(index.height(), 180);

    const int port = 54;
    EndLog log;
    ASSERT_TRUE(setFileEndCallback(port, onFileEnd, &log));
    ASSERT_TRUE(openFile(port, path));
    ASSERT_TRUE(pause(port, true));
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(setPosition(port, 0.5));
    ASSERT_TRUE(waitDecoded(port, 1, 10000));
    EXPECT_NEAR(position(port), 0.5, 0.1);
    int w = 0, h = 0;
    ASSERT_TRUE(videoSize(port, &w, &h));
    EXPECT_EQ(w, 320);
    EXPECT_EQ(h, 180);
    ASSERT_TRUE(setPosition(port, 0.0));
    for (int i = 0; i < 3; ++i)
        faster(port);
    ASSERT_TRUE(pause(port, false));
    ASSERT_TRUE(log.ends.waitFor(1));
    EXPECT_EQ(stats(port).decodeErrors, 0u);
    EXPECT_GE(stats(port).framesDecoded, 90u);
    EXPECT_DOUBLE_EQ(position(port), 1.0);
    ASSERT_TRUE(closeFile(port));
    setFileEndCallback(port, nullptr, nullptr);

    // It converts into an AVI that ffprobe reads with its size and pictures.
    const std::string avi = tmp(home, "encoded.avi");
    ASSERT_TRUE(convertToAvi(path, avi, &error)) << error;
    std::string probe;
    const std::string command =
        "ffprobe -v error -count_frames -show_entries stream=width,height,nb_read_frames -of csv=p=0 '" + avi +
        "' 2>&1";
    if (FILE* p = popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, p))
            probe += line;
        pclose(p);
    }
    EXPECT_EQ(probe, "320,180,90\n");
}

namespace {

// The whole output of a command.
std::string outputOf(const std::string& command)
{
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, p))
            out += line;
        pclose(p);
    }
    return out;
}

}  // namespace

// AVI files of other writers play in the format their header names: MPEG-4
// Part 2 (as "ffmpeg -c:v mpeg4" writes it, its key frames found by their
// picture type and by the file's index) and Motion JPEG; a file without
// pictures, or of a FourCC that no decoder reads, is refused at the open
// (kErrFormat), so nothing seems to play.
TEST(PlayerFileAvi, AviOfOtherFormatsPlaysOrIsRefusedAtTheOpen)
{
    TempHome home;
    const struct {
        const char* name;
        const char* codec;
        const char* fourcc;
        size_t keys;  // key frames of 125 pictures
    } formats[] = {
        {"mpeg4.avi", "-c:v mpeg4", "FMP4", 11},
        {"xvid.avi", "-c:v mpeg4 -vtag xvid -g 50", "xvid", 3},
        {"mjpeg.avi", "-c:v mjpeg", "MJPG", 125},
    };
    const int port = 57;
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        const std::string path = tmp(home, f.name);
        ASSERT_TRUE(runs(std::string("ffmpeg -v error -nostdin -y -f lavfi -i testsrc=size=320x240:rate=25 -t 5 ") +
                         f.codec + " '" + path + "'"))
            << "ffmpeg is needed";
        MediaFile index;
        std::string error;
        ASSERT_TRUE(index.open(path, &error)) << error;
        EXPECT_TRUE(index.isAvi());
        EXPECT_EQ(index.videoFourccText(), f.fourcc);
        EXPECT_EQ(index.frames().size(), 125u);
        EXPECT_EQ(size_t(std::count_if(index.frames().begin(), index.frames().end(),
                                       [](const FileFrame& fr) { return fr.key; })),
                  f.keys);
        EXPECT_TRUE(index.frames().front().key);
        EXPECT_EQ(index.fps(), 25);

        EndLog log;
        ASSERT_TRUE(setFileEndCallback(port, onFileEnd, &log));
        ASSERT_TRUE(openFile(port, path)) << lastError(port);
        ASSERT_TRUE(pause(port, true));
        ASSERT_TRUE(play(port, 0));
        ASSERT_TRUE(setPosition(port, 0.6));
        ASSERT_TRUE(waitDecoded(port, 1, 10000));
        int w = 0, h = 0;
        ASSERT_TRUE(videoSize(port, &w, &h));
        EXPECT_EQ(w, 320);
        EXPECT_EQ(h, 240);
        ASSERT_TRUE(setPosition(port, 0.0));
        for (int i = 0; i < 3; ++i)
            faster(port);
        ASSERT_TRUE(pause(port, false));
        ASSERT_TRUE(log.ends.waitFor(1));
        EXPECT_EQ(stats(port).decodeErrors, 0u);
        EXPECT_GE(stats(port).framesDecoded, 125u);
        ASSERT_TRUE(closeFile(port));
        setFileEndCallback(port, nullptr, nullptr);
    }

    // Sound only: no pictures.
    const std::string sound = tmp(home, "sound.avi");
    ASSERT_TRUE(runs("ffmpeg -v error -nostdin -y -f lavfi -i sine=frequency=1000:duration=2 -c:a pcm_s16le '" +
                     sound + "'"));
    EXPECT_FALSE(openFile(port, sound));
    EXPECT_EQ(lastError(port), kErrFormat);
    // A FourCC no decoder knows: the MPEG-4 file with its tags replaced.
    std::ifstream in(tmp(home, "mpeg4.avi"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 4096u);
    int replaced = 0;
    for (size_t i = 0; i + 4 <= 4096; ++i) {
        if (std::memcmp(&bytes[i], "FMP4", 4) == 0) {
            std::memcpy(&bytes[i], "QQZZ", 4);
            ++replaced;
        }
    }
    ASSERT_EQ(replaced, 2) << "the stream header's handler and the bitmap header's compression";
    const std::string unknown = tmp(home, "unknown.avi");
    writeFile(unknown, bytes);
    EXPECT_FALSE(openFile(port, unknown));
    EXPECT_EQ(lastError(port), kErrFormat);
    EXPECT_EQ(outputOf("ffprobe -v error -show_entries stream=codec_tag_string -of csv=p=0 '" + unknown + "'"),
              "QQZZ\n");
}

TEST(PlayerFileStop, NoCallbackAfterStopReturns)
{
    TempHome home;
    const int port = 50;
    const std::string path = tmp(home, "clip.h264");
    writeFile(path, streamFor(1));
    for (int round = 0; round < 20; ++round) {
        EndLog log;
        ASSERT_TRUE(setFileEndCallback(port, onFileEnd, &log));
        ASSERT_TRUE(openFile(port, path));
        for (int i = 0; i < 3; ++i)
            faster(port);
        ASSERT_TRUE(setPosition(port, 0.95));
        ASSERT_TRUE(play(port, 0));
        std::this_thread::sleep_for(std::chrono::microseconds(500 * round));
        ASSERT_TRUE(stop(port));
        const int seen = log.ends.value();
        ASSERT_TRUE(closeFile(port));
        EXPECT_EQ(log.ends.value(), seen);
        setFileEndCallback(port, nullptr, nullptr);
    }
}

TEST(PlayerFileHostile, BrokenFilesAreRefusedOrPlayedWithoutCrash)
{
    av_log_set_level(AV_LOG_QUIET);
    TempHome home;
    const int port = 51;
    std::mt19937 rng(99);
    auto good = streamFor(6);
    auto avi = recorderAvi(good, 352, 288, 25);
    const auto plain = elementaryStream(good);
    std::vector<std::vector<uint8_t>> files = {
        {},
        {0, 0, 1, 0x67},
        {0, 0, 0, 1, 0x65, 0x88, 0, 0, 1},
        std::vector<uint8_t>(plain.begin(), plain.begin() + long(plain.size() / 3)),
        {'R', 'I', 'F', 'F'},
        {'R', 'I', 'F', 'F', 0xFF, 0xFF, 0xFF, 0xFF, 'A', 'V', 'I', ' ', 'L', 'I', 'S', 'T', 0xFF, 0xFF, 0xFF, 0x7F},
        std::vector<uint8_t>(good.begin(), good.begin() + 10),
        std::vector<uint8_t>(good.begin(), good.begin() + long(good.size() / 2)),
        std::vector<uint8_t>(avi.begin(), avi.begin() + 2100),
        std::vector<uint8_t>(avi.begin(), avi.begin() + long(avi.size() / 2)),
    };
    for (int i = 0; i < 15; ++i) {
        auto mutated = i % 3 == 0 ? avi : i % 3 == 1 ? good : plain;
        for (int k = 0; k < 30; ++k)
            mutated[rng() % mutated.size()] = uint8_t(rng());
        files.push_back(mutated);
    }
    int played = 0;
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(i);
        const std::string path = tmp(home, "bad.bin");
        writeFile(path, files[i]);
        EndLog log;
        setFileEndCallback(port, onFileEnd, &log);
        if (!openFile(port, path)) {
            EXPECT_TRUE(lastError(port) == kErrOpenFile || lastError(port) == kErrFormat) << lastError(port);
            continue;
        }
        ++played;
        for (int k = 0; k < 3; ++k)
            faster(port);
        ASSERT_TRUE(play(port, 0));
        EXPECT_TRUE(log.ends.waitFor(1, 20000));
        EXPECT_TRUE(closeFile(port));
    }
    EXPECT_GE(played, 10);
    setFileEndCallback(port, nullptr, nullptr);
    EXPECT_FALSE(openFile(port, tmp(home, "missing.h264")));
}

namespace {

struct ConvertLog {
    Counter done;
    std::atomic<int> value{0};
};

void onConvert(int value, void* user)
{
    auto* log = static_cast<ConvertLog*>(user);
    log->value = value;
    log->done.bump();
}

}  // namespace

TEST(PlayerConvert, ConvertsWithAudioAndReportsOnceAtTheEnd)
{
    TempHome home;
    const auto s = streamWithTone(2);
    const std::string src = tmp(home, "in.h264");
    const std::string dst = tmp(home, "out/in.avi");
    writeFile(src, s);
    ConvertLog log;
    ASSERT_TRUE(convertToAviAsync(src, dst, onConvert, &log));
    ASSERT_TRUE(log.done.waitFor(1));
    EXPECT_EQ(log.value.load(), 100);
    auto out = readFile(dst);
    ASSERT_GT(out.size(), 12u);
    EXPECT_EQ(std::string(out.begin(), out.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(out.begin() + 8, out.begin() + 12), "AVI ");

    // the result plays, with its sound
    const int port = 52;
    ASSERT_TRUE(openFile(port, dst));
    ASSERT_TRUE(setSound(port, true));
    for (int i = 0; i < 3; ++i)
        faster(port);
    EndLog end;
    setFileEndCallback(port, onFileEnd, &end);
    ASSERT_TRUE(play(port, 0));
    ASSERT_TRUE(end.ends.waitFor(1));
    EXPECT_EQ(stats(port).framesDecoded, 50u);
    EXPECT_EQ(stats(port).audioSamples, 50u * 320u);
    EXPECT_TRUE(closeFile(port));
    setFileEndCallback(port, nullptr, nullptr);

    ConvertLog bad;
    EXPECT_FALSE(convertToAviAsync(tmp(home, "missing"), dst, onConvert, &bad));
    EXPECT_FALSE(convertToAviAsync(dst, tmp(home, "again.avi"), onConvert, &bad)) << "already AVI";
    EXPECT_EQ(bad.done.value(), 0);
}

// A stream file with audio frames of length 0 (between, before and after the
// video) converts: the empty frames carry no samples and are left out.
TEST(PlayerConvert, EmptyAudioFramesAreSkipped)
{
    TempHome home;
    std::vector<uint8_t> stream;
    simmedia::appendAudioFrame(stream, nullptr, 0);
    const auto video = streamFor(5);
    stream.insert(stream.end(), video.begin(), video.end());
    simmedia::appendAudioFrame(stream, nullptr, 0);
    const auto tone = toneAudioFrames(2);
    stream.insert(stream.end(), tone.begin(), tone.end());
    simmedia::appendAudioFrame(stream, nullptr, 0);
    const std::string raw = tmp(home, "empty-audio.h264"), avi = tmp(home, "empty-audio.avi");
    writeFile(raw, stream);
    std::string err;
    ASSERT_TRUE(convertToAvi(raw, avi, &err)) << err;
    EXPECT_GT(readFile(avi).size(), video.size());
}
