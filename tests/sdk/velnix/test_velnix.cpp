// The Velnix player and Dornix reader calls, used the way the decoding
// channels, the talk and the local playback use them.
#include "Dornix.h"
#include "decode/CAviWriter.h"
#include "PlayerTestUtil.h"
#include "TempHome.h"
#include "Velnix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

using namespace playertest;

namespace {

VELNIX_PortStats portStats(int port)
{
    VELNIX_PortStats st{};
    EXPECT_NE(VELNIX_GetPortStats(port, &st), 0);
    return st;
}

void feed(int port, const std::vector<uint8_t>& s, size_t block = 1400)
{
    for (size_t off = 0; off < s.size(); off += block)
        ASSERT_NE(VELNIX_InputData(port, s.data() + off, uint32_t(std::min(block, s.size() - off))), 0);
}

}  // namespace

TEST(Velnix, LiveStreamSnapshotSizeAndTime)
{
    TempHome home;
    const int port = 12;
    const uint8_t header[1] = {0};
    // Opens a realtime stream port and checks that no picture size exists before anything is
    // decoded. It then feeds one loop of channel 9, reads the size and captures a picture. The
    // later calls check that setters read back and that a second close fails with an order error.
    ASSERT_NE(VELNIX_OpenStream(port, header, 1, 4096000), 0);
    ASSERT_NE(VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_REALTIME), 0);
    ASSERT_NE(VELNIX_SetOption(port, 8), 0);
    ASSERT_NE(VELNIX_SetFlag(port, 1), 0);
    int w = 0, h = 0;
    // Before Play and before any data there is no decoded picture, so the size query returns 0 and
    // the last error names that case.
    EXPECT_EQ(VELNIX_GetPictureSize(port, &w, &h), 0);
    EXPECT_EQ(VELNIX_GetLastError(port), VELNIX_ERR_NO_PICTURE);
    ASSERT_NE(VELNIX_Play(port, 0), 0);
    feed(port, streamFor(9, 704, 576));
    // Waits on the frame time rather than on the counters. kStart + 1 is the value the end-of-file
    // test also reads after the last picture, so size and capture below see a decoded picture.
    ASSERT_TRUE(eventually([&] { return VELNIX_GetCurrentFrameTime(port) == kStart + 1; }));
    ASSERT_NE(VELNIX_GetPictureSize(port, &w, &h), 0);
    EXPECT_EQ(w, 704);
    EXPECT_EQ(h, 576);
    // The capture path's subdirectories are not created here, so CapturePicture writes into
    // directories under the temporary home that it meets for the first time.
    const std::string path = home.file("capture/Gate_10/20260101.bmp").toStdString();
    ASSERT_NE(VELNIX_CapturePicture(port, path.c_str(), 0), 0);
    Bmp b = readBmp(path);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.width, 704);
    EXPECT_EQ(b.height, 576);
    int x, y;
    // backgroundProbe picks a point of the picture away from the drawn channel number, where the
    // pixel carries the channel's own colour.
    simmedia::backgroundProbe(704, 576, &x, &y);
    expectColour(b.at(x, y), simmedia::channelColour(9));

    ASSERT_NE(VELNIX_SetVolume(port, 0xFFFF), 0);
    // GetVolume is masked to its low 16 bits before the compare, so only those bits must hold the
    // volume that was set.
    EXPECT_EQ(VELNIX_GetVolume(port) & 0xFFFF, 0xFFFFu);
    ASSERT_NE(VELNIX_SetColor(port, 0, 70, 60, 64, 64), 0);
    int c[4];
    // Only the first two of the four values read back are compared with what SetColor was given.
    ASSERT_NE(VELNIX_GetColor(port, 0, &c[0], &c[1], &c[2], &c[3]), 0);
    EXPECT_EQ(c[0], 70);
    EXPECT_EQ(c[1], 60);
    int off = 0;
    EXPECT_NE(VELNIX_SetPlayerSetting(port, VELNIX_SETTING_RENDER, &off), 0);
    // The render setting is accepted, while setting id 7 makes the call return 0.
    EXPECT_EQ(VELNIX_SetPlayerSetting(port, 7, &off), 0);
    VELNIX_Rect r{0, 0, 352, 288};
    // A rectangle with last flag 1, then a null rectangle with flag 0: the same pair the X11 test
    // uses to zoom into a corner and return to the full picture.
    EXPECT_NE(VELNIX_SetDisplayRegion(port, 0, &r, 0, 1), 0);
    EXPECT_NE(VELNIX_SetDisplayRegion(port, 0, nullptr, 0, 0), 0);
    EXPECT_NE(VELNIX_ResetBuffer(port, 3), 0);
    EXPECT_NE(VELNIX_ResetBuffer(port, 1), 0);
    EXPECT_NE(VELNIX_ResetSourceBuffer(port), 0);
    EXPECT_NE(VELNIX_Stop(port), 0);
    EXPECT_NE(VELNIX_CloseStream(port), 0);
    // A second close of the same port returns 0 and records an order error rather than succeeding
    // again.
    EXPECT_EQ(VELNIX_CloseStream(port), 0);
    EXPECT_EQ(VELNIX_GetLastError(port), VELNIX_ERR_ORDER);
    // Opening port 4096 fails, here with a null header of length 0.
    EXPECT_EQ(VELNIX_OpenStream(4096, nullptr, 0, 1000), 0);
}

// A buffer reset drops what was queued and not yet decoded: after it, only
// the stream fed later is decoded.
TEST(Velnix, AResetEmptiesTheInputBuffer)
{
    // Both reset calls are checked in turn on port 13, which each pass opens and closes again.
    for (bool source : {false, true}) {
        SCOPED_TRACE(source ? "ResetSourceBuffer" : "ResetBuffer");
        const int port = 13;
        const uint8_t header[1] = {0};
        ASSERT_NE(VELNIX_OpenStream(port, header, 1, 4096000), 0);
        ASSERT_NE(VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_REALTIME), 0);
        // Queued while the port does not play yet: one loop of channel 9.
        feed(port, streamFor(9));
        // Confirms that channel 9's frames were queued before the reset, so the exact count below
        // comes from the reset and not from nothing being fed.
        ASSERT_GT(portStats(port).framesIn, 0u);
        ASSERT_NE(source ? VELNIX_ResetSourceBuffer(port) : VELNIX_ResetBuffer(port, 1), 0);
        ASSERT_NE(VELNIX_Play(port, 0), 0);
        const uint64_t frames = loopFor(3)->frames.size();
        feed(port, streamFor(3));
        // Waits for at least one loop of channel 3. The next check wants exactly that many, so any
        // channel 9 frame left queued would raise the count past it.
        ASSERT_TRUE(eventually([&] { return portStats(port).framesDecoded >= frames; }));
        // Channel 3's pictures came after whatever was queued before them, so
        // the channel 9 loop would have been decoded first had it stayed.
        EXPECT_EQ(portStats(port).framesDecoded, frames);
        TempHome home;
        const std::string path = home.file("reset.bmp").toStdString();
        ASSERT_NE(VELNIX_CapturePicture(port, path.c_str(), 0), 0);
        Bmp b = readBmp(path);
        ASSERT_TRUE(b.ok);
        int x, y;
        simmedia::backgroundProbe(b.width, b.height, &x, &y);
        expectColour(b.at(x, y), simmedia::channelColour(3));
        EXPECT_NE(VELNIX_Stop(port), 0);
        EXPECT_NE(VELNIX_CloseStream(port), 0);
    }
}

TEST(Velnix, DevicePlaybackModeIsPacedAndSavesTheStream)
{
    TempHome home;
    const int port = 13;
    // Opens in file stream mode with no header. It records the raw input and speeds up three times
    // before Play. The recording must equal the fed bytes and then open as a local file.
    ASSERT_NE(VELNIX_OpenStream(port, nullptr, 0, 4096000), 0);
    ASSERT_NE(VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_FILE), 0);
    const std::string rec = home.file("Records/14/20260101120000000.avi").toStdString();
    ASSERT_NE(VELNIX_StartDataRecord(port, rec.c_str(), 0), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_NE(VELNIX_Fast(port), 0);
    ASSERT_NE(VELNIX_Play(port, 0), 0);
    auto s = streamFor(2);
    feed(port, s);
    ASSERT_TRUE(eventually([&] { return VELNIX_GetCurrentFrameTime(port) == kStart + 1; }));
    ASSERT_NE(VELNIX_StopDataRecord(port), 0);
    // The saved file is byte for byte the fed stream, despite its .avi name: StartDataRecord
    // stores the input as it came.
    EXPECT_EQ(readFile(rec), s);
    // the saved raw file plays as a local file
    EXPECT_NE(VELNIX_CloseStream(port), 0);
    // The same port is reused for file playback once its stream is closed.
    ASSERT_NE(VELNIX_OpenFile(port, rec.c_str()), 0);
    ASSERT_NE(VELNIX_Play(port, 0), 0);
    int w = 0, h = 0;
    // A size is returned only once a picture is decoded, so this polls for the first one. 352 is
    // the width of a streamFor loop given no size.
    ASSERT_TRUE(eventually([&] { return VELNIX_GetPictureSize(port, &w, &h) != 0; }));
    EXPECT_EQ(w, 352);
    EXPECT_NE(VELNIX_CloseFile(port), 0);
}

namespace {

// Shared between a test and onEnd, which the player calls at end of file. ends counts those calls.
// closeResult keeps what CloseFile returned inside the callback, -1 until then. closeInside
// chooses whether the callback closes.
struct EndState {
    Counter ends;
    std::atomic<int> closeResult{-1};
    bool closeInside = false;
};

// The close, when asked, runs before the count is bumped, so a test woken by the count already
// sees closeResult.
void onEnd(int port, void* user)
{
    auto* st = static_cast<EndState*>(user);
    if (st->closeInside)
        st->closeResult = VELNIX_CloseFile(port);
    st->ends.bump();
}

}  // namespace

TEST(Velnix, LocalFilesPlayWithPositionStepsAndEnd)
{
    TempHome home;
    auto stream = streamFor(4);
    const std::string raw = home.file("Gate_1_2026.h264").toStdString();
    const std::string avi = home.file("planned.avi").toStdString();
    writeFile(raw, stream);
    writeFile(avi, recorderAvi(stream, 352, 288, 25));
    // Ports 260 and 261 take the raw file and the AVI file, one each, and port 262 the missing
    // file.
    int port = 260;
    for (const std::string& path : {raw, avi}) {
        SCOPED_TRACE(path);
        EndState st;
        // A null index callback with an arbitrary user value must still be accepted.
        ASSERT_NE(VELNIX_SetFileIndexCallback(port, nullptr, reinterpret_cast<void*>(intptr_t(3))), 0);
        ASSERT_NE(VELNIX_SetFileEndCallback(port, onEnd, &st), 0);
        ASSERT_NE(VELNIX_OpenFile(port, path.c_str()), 0);
        // Pause before Play, Play, then Pause again, so the steps below start from a paused file.
        ASSERT_NE(VELNIX_Pause(port, 1), 0);
        ASSERT_NE(VELNIX_Play(port, 0), 0);
        ASSERT_NE(VELNIX_Pause(port, 1), 0);
        ASSERT_NE(VELNIX_OneByOne(port), 0);
        ASSERT_NE(VELNIX_OneByOne(port), 0);
        // Steps are taken by the player's thread: the position counts only
        // once both pictures are out (after the first one alone, a step back
        // lands where it already is).
        ASSERT_TRUE(eventually([&] {
            VELNIX_PortStats stats{};
            return VELNIX_GetPortStats(port, &stats) != 0 && stats.framesDecoded >= 2;
        }));
        ASSERT_TRUE(eventually([&] { return VELNIX_GetPlayPos(port) > 0.0f; }));
        const float p2 = VELNIX_GetPlayPos(port);
        ASSERT_NE(VELNIX_OneByOneBack(port), 0);
        ASSERT_TRUE(eventually([&] { return VELNIX_GetPlayPos(port) < p2; }));
        // SetPlayPos has taken effect by the time it returns, to within 0.05, while a negative
        // position is refused.
        ASSERT_NE(VELNIX_SetPlayPos(port, 0.9f), 0);
        EXPECT_NEAR(VELNIX_GetPlayPos(port), 0.9f, 0.05f);
        EXPECT_EQ(VELNIX_SetPlayPos(port, -0.5f), 0);
        // Turned on only after the seeks, so only the end reached by the resumed play closes the
        // file from inside the callback.
        st.closeInside = true;
        // resume the way the channel does: pause off, then play with no window
        ASSERT_NE(VELNIX_Pause(port, 0), 0);
        ASSERT_NE(VELNIX_Play(port, 0), 0);
        ASSERT_TRUE(st.ends.waitFor(1));
        EXPECT_EQ(st.closeResult.load(), 1) << "closed from inside the end callback";
        // The close from inside the callback already succeeded, so a second close from the test
        // thread returns 0.
        EXPECT_EQ(VELNIX_CloseFile(port), 0);
        // Removed because st goes out of scope at the end of the pass and the next pass uses a new
        // port.
        VELNIX_SetFileEndCallback(port, nullptr, nullptr);
        ++port;
    }
    EXPECT_EQ(VELNIX_OpenFile(port, home.file("missing.avi").toUtf8().constData()), 0);
    EXPECT_EQ(VELNIX_GetLastError(port), VELNIX_ERR_OPEN_FILE);
}

namespace {

// blocks counts microphone blocks, length keeps the size of the last block, and closeResult keeps
// what CloseAudioRecord returned when called inside the callback.
struct MicState {
    Counter blocks;
    std::atomic<uint32_t> length{0};
    std::atomic<int> closeResult{-1};
};

// On the third block (count 2 before the bump) the callback closes recording from within itself.
// The bump comes after, so the count reaches 3 and stays there once deliveries stop.
void onMic(const uint8_t*, uint32_t length, void* user)
{
    auto* st = static_cast<MicState*>(user);
    st->length = length;
    if (st->blocks.value() == 2)
        st->closeResult = VELNIX_CloseAudioRecord();
    st->blocks.bump();
}

}  // namespace

TEST(Velnix, TalkPlayerAndMicrophone)
{
    const int port = VELNIX_TALK_PORT;
    ASSERT_NE(VELNIX_OpenStream(port, nullptr, 0, 1024000), 0);
    ASSERT_NE(VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_REALTIME), 0);
    ASSERT_NE(VELNIX_SetOption(port, 6), 0);
    ASSERT_NE(VELNIX_Play(port, 0), 0);
    ASSERT_NE(VELNIX_PlaySound(port), 0);
    const std::vector<uint8_t> talk = toneAudioFrames(5);
    feed(port, talk, 328);
    ASSERT_NE(VELNIX_StopTalkSound(), 0);
    ASSERT_NE(VELNIX_Stop(port), 0);
    ASSERT_NE(VELNIX_CloseStream(port), 0);

    MicState st;
    // 8-bit samples are refused. 16-bit samples at 8000 with 640-byte blocks are accepted.
    EXPECT_EQ(VELNIX_OpenAudioRecord(onMic, 8, 8000, 640, &st), 0);
    ASSERT_NE(VELNIX_OpenAudioRecord(onMic, 16, 8000, 640, &st), 0);
    ASSERT_TRUE(st.blocks.waitFor(3));
    // Each block arrives with the asked length of 640 bytes.
    EXPECT_EQ(st.length.load(), 640u);
    EXPECT_EQ(st.closeResult.load(), 1) << "closed from inside its own callback";
    EXPECT_EQ(VELNIX_CloseAudioRecord(), 0) << "already closed";
    MicState again;
    ASSERT_NE(VELNIX_OpenAudioRecord(onMic, 16, 8000, 640, &again), 0);
    ASSERT_TRUE(again.blocks.waitFor(3));
    // After a new recording has delivered three blocks, the first state still counts 3: the close
    // from inside its own callback ended deliveries to it.
    EXPECT_EQ(st.blocks.value(), 3);
}

namespace {

// nonZero sums the non-zero bytes over all blocks, so a silent device leaves it at 0 however many
// blocks came.
struct SilenceState {
    Counter blocks;
    std::atomic<uint32_t> length{0};
    std::atomic<size_t> nonZero{0};
};

void onSilence(const uint8_t* data, uint32_t length, void* user)
{
    auto* st = static_cast<SilenceState*>(user);
    st->length = length;
    st->nonZero += size_t(std::count_if(data, data + length, [](uint8_t b) { return b != 0; }));
    st->blocks.bump();
}

}  // namespace

// The microphone records from the ALSA device that OSTREL_AUDIO_CAPTURE names:
// ALSA's "null" device gives silence in the asked block size, not the tone.
TEST(Velnix, MicrophoneRecordsFromTheNamedAlsaDevice)
{
    ScopedEnv env("OSTREL_AUDIO_CAPTURE", "null");
    SilenceState st;
    ASSERT_NE(VELNIX_OpenAudioRecord(onSilence, 16, 8000, 640, &st), 0);
    ASSERT_TRUE(st.blocks.waitFor(3));
    // Closed before the checks, so no further block changes length or nonZero while they are read.
    ASSERT_NE(VELNIX_CloseAudioRecord(), 0);
    EXPECT_EQ(st.length.load(), 640u);
    EXPECT_EQ(st.nonZero.load(), 0u);
}

namespace {

// calls counts progress reports, and value keeps the last reported value.
struct ConvertState {
    Counter calls;
    std::atomic<int> value{0};
};

void onConvert(int value, void* user)
{
    auto* st = static_cast<ConvertState*>(user);
    st->value = value;
    st->calls.bump();
}

}  // namespace

TEST(Velnix, ConversionToAviReportsOnce)
{
    TempHome home;
    const std::string src = home.file("dl.h264").toStdString();
    const std::string dst = home.file("dl.avi").toStdString();
    writeFile(src, streamFor(8));
    ConvertState st;
    // With 1 as the third argument the call returns 0. The final count of 1 shows that this
    // attempt reported nothing.
    EXPECT_EQ(VELNIX_ConvertToAvi(src.c_str(), dst.c_str(), 1, onConvert, &st), 0);
    ASSERT_NE(VELNIX_ConvertToAvi(src.c_str(), dst.c_str(), 2, onConvert, &st), 0);
    ASSERT_TRUE(st.calls.waitFor(1));
    // The single report carries 100.
    EXPECT_EQ(st.value.load(), 100);
    const int port = 270;
    ASSERT_NE(VELNIX_OpenFile(port, dst.c_str()), 0);
    ASSERT_NE(VELNIX_Play(port, 0), 0);
    int w = 0, h = 0;
    ASSERT_TRUE(eventually([&] { return VELNIX_GetPictureSize(port, &w, &h) != 0; }));
    EXPECT_EQ(h, 288);
    EXPECT_NE(VELNIX_CloseFile(port), 0);
    // Checked after playback, so a late second report from the conversion would also be counted.
    EXPECT_EQ(st.calls.value(), 1);
}

TEST(Velnix, PlaysTheRecordersAviWithItsKeyFrameTimes)
{
    // record the way a decoding channel does: blocks -> Dornix -> AVI writer
    TempHome home;
    const std::string path = home.file("Records/1/20260101120000000.avi").toStdString();
    std::filesystem::create_directories(home.file("Records/1").toStdString());
    const auto stream = streamWithTone(7);
    CAviWriter* w = CAviWriter::open(path);
    ASSERT_NE(w, nullptr);
    // The reader sits between the stream blocks and the AVI writer, as in a decoding channel. It
    // is destroyed before the writer is closed.
    const int32_t reader = DORNIX_Create(768000);
    // 1000-byte blocks, with every complete frame drained after each one. A reader that is not
    // drained refuses more data, as the Dornix test below shows.
    for (size_t off = 0; off < stream.size(); off += 1000) {
        ASSERT_NE(DORNIX_PutData(reader, stream.data() + off, uint32_t(std::min<size_t>(1000, stream.size() - off))), 0);
        while (const DORNIX_FrameInfo* fi = DORNIX_GetNextFrame(reader)) {
            // The stream has no lost bytes, so every frame must come out valid.
            ASSERT_EQ(fi->valid, 1);
            AviFrameInfo info;
            info.type = fi->frameType;
            info.subType = fi->subType;
            info.audioBits = fi->audioBits;
            info.sampleRate = fi->audioRate;
            // Only type, subtype, audio bits and rate go to the writer with each frame's bytes.
            EXPECT_EQ(w->addFrame(fi->data, fi->length, info), 0);
        }
    }
    DORNIX_Destroy(reader);
    ASSERT_EQ(CAviWriter::close(w), 0);

    const int port = 280;
    EndState st;
    ASSERT_NE(VELNIX_SetFileEndCallback(port, onEnd, &st), 0);
    ASSERT_NE(VELNIX_OpenFile(port, path.c_str()), 0);
    ASSERT_NE(VELNIX_PlaySound(port), 0);
    for (int i = 0; i < 3; ++i)
        VELNIX_Fast(port);
    ASSERT_NE(VELNIX_Play(port, 0), 0);
    ASSERT_TRUE(st.ends.waitFor(1));
    // Once the end callback ran, the frame time is kStart + 1 and the position is exactly 1.0.
    EXPECT_EQ(VELNIX_GetCurrentFrameTime(port), kStart + 1);
    EXPECT_FLOAT_EQ(VELNIX_GetPlayPos(port), 1.0f);
    const std::string shot = home.file("shot.bmp").toStdString();
    // The last picture stays available for capture after the end of the file.
    ASSERT_NE(VELNIX_CapturePicture(port, shot.c_str(), 0), 0);
    Bmp b = readBmp(shot);
    ASSERT_TRUE(b.ok);
    int x, y;
    simmedia::backgroundProbe(352, 288, &x, &y);
    expectColour(b.at(x, y), simmedia::channelColour(7));
    EXPECT_NE(VELNIX_CloseFile(port), 0);
    VELNIX_SetFileEndCallback(port, nullptr, nullptr);
}

// ------------------------------------------------------------------ Dornix

TEST(Dornix, SplitsBlocksIntoFrameRecords)
{
    // Builds key, P and audio frames, four stray bytes and one more P frame. The reader must give
    // the same four records however the stream is cut into blocks.
    std::vector<uint8_t> s;
    simmedia::KeyFrameInfo k;
    k.encoding = 5;
    k.fps = 25;
    k.width = 1280;
    k.height = 720;
    k.dateWord = 0xABCDEF01;
    const uint8_t key[] = {0, 0, 0, 1, 0x67, 1, 2};
    const uint8_t p[] = {0, 0, 0, 1, 0x41, 3};
    uint8_t a[320] = {};
    simmedia::appendKeyFrame(s, k, key, sizeof key);
    simmedia::appendPFrame(s, p, sizeof p);
    simmedia::appendAudioFrame(s, a, sizeof a);
    s.insert(s.end(), {9, 9, 9, 9});  // lost bytes
    // The P frame after the stray bytes is still found, but its record is marked valid 0.
    simmedia::appendPFrame(s, p, sizeof p);

    struct Want {
        int type, sub, encoding, valid;
        uint32_t length;
        uint8_t code;
    };
    // Each length is the payload plus the private header: 16 bytes for the key frame and 8 for the
    // others. So the 7-byte key payload gives 23 and the 320-byte audio payload gives 328. code is
    // the header's fourth byte.
    const Want want[] = {
        {DORNIX_FRAME_VIDEO, DORNIX_VIDEO_KEY, 5, 1, 16 + 7, 0xFC},
        {DORNIX_FRAME_VIDEO, DORNIX_VIDEO_P, 5, 1, 8 + 6, 0xFD},
        {DORNIX_FRAME_AUDIO, 0, 5, 1, 8 + 320, 0xFA},
        {DORNIX_FRAME_VIDEO, DORNIX_VIDEO_P, 5, 0, 8 + 6, 0xFD},
    };
    // Block sizes of 1, 5 and 100 bytes and the whole stream at once, so frames split across
    // blocks must still come out whole.
    for (size_t block : {size_t(1), size_t(5), size_t(100), s.size()}) {
        SCOPED_TRACE(block);
        const int32_t h = DORNIX_Create(768000);
        ASSERT_GT(h, 0);
        size_t n = 0;
        for (size_t off = 0; off < s.size(); off += block) {
            ASSERT_NE(DORNIX_PutData(h, s.data() + off, uint32_t(std::min(block, s.size() - off))), 0);
            while (const DORNIX_FrameInfo* f = DORNIX_GetNextFrame(h)) {
                // A fifth record would index past want.
                ASSERT_LT(n, 4u);
                const Want& w = want[n++];
                EXPECT_EQ(f->frameType, w.type);
                EXPECT_EQ(f->subType, w.sub);
                EXPECT_EQ(f->encoding, w.encoding);
                EXPECT_EQ(f->valid, w.valid);
                EXPECT_EQ(f->length, w.length);
                EXPECT_EQ(f->data[3], w.code) << "data starts at the private header";
                if (f->frameType == DORNIX_FRAME_AUDIO) {
                    // Audio records report 16 bits at 8000 though appendAudioFrame is given no
                    // format here.
                    EXPECT_EQ(f->audioBits, 16);
                    EXPECT_EQ(f->audioRate, 8000);
                }
                if (f->subType == DORNIX_VIDEO_KEY && f->frameType == DORNIX_FRAME_VIDEO) {
                    EXPECT_EQ(f->width, 1280);
                    EXPECT_EQ(f->height, 720);
                    EXPECT_EQ(f->dateWord, 0xABCDEF01u);
                }
            }
        }
        EXPECT_EQ(n, 4u);
        EXPECT_NE(DORNIX_Destroy(h), 0);
    }
    // An unknown handle is refused by Destroy, GetNextFrame and PutData, and a size of 0 gives
    // handle 0.
    EXPECT_EQ(DORNIX_Destroy(12345678), 0);
    EXPECT_EQ(DORNIX_GetNextFrame(12345678), nullptr);
    EXPECT_EQ(DORNIX_PutData(12345678, s.data(), 4), 0);
    EXPECT_EQ(DORNIX_Create(0), 0);
}

TEST(Dornix, AFullReaderRefusesUntilFramesAreTaken)
{
    // The 600-byte payload plus its 8-byte header makes 608 bytes. A second copy would need 1216,
    // over the size of 1000, so it is refused until GetNextFrame takes the first frame out.
    const int32_t h = DORNIX_Create(1000);
    ASSERT_GT(h, 0);
    std::vector<uint8_t> s;
    std::vector<uint8_t> payload(600, 0x11);
    simmedia::appendPFrame(s, payload.data(), payload.size());
    ASSERT_NE(DORNIX_PutData(h, s.data(), uint32_t(s.size())), 0);
    EXPECT_EQ(DORNIX_PutData(h, s.data(), uint32_t(s.size())), 0);
    ASSERT_NE(DORNIX_GetNextFrame(h), nullptr);
    EXPECT_NE(DORNIX_PutData(h, s.data(), uint32_t(s.size())), 0);
    EXPECT_NE(DORNIX_Destroy(h), 0);
}
