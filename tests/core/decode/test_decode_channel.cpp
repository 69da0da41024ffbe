// Decoding channels and their pool over the maker's player: drawing into X11
// windows of a private Xvfb, snapshots, and local recordings that ffprobe reads.
#include "decode/CDecodeChannelPool.h"

#include "PlayerTestUtil.h"
#include "TempHome.h"
#include "Velnix.h"
#include "X11Test.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <thread>

using namespace playertest;

namespace {

// Feeds a stream in blocks of the size a network stream arrives in.
void feed(CDecodeChannel* ch, const std::vector<uint8_t>& s, size_t block = 1400)
{
    // Sends s in consecutive slices of block bytes, the last one shorter; for example 3000 bytes
    // with the default block go in as 1400, 1400 and 200. The zero arguments are passed unchanged
    // to every call.
    for (size_t off = 0; off < s.size(); off += block)
        ch->InputData(0, s.data() + off, uint32_t(std::min(block, s.size() - off)), 0, 0, 0, 0);
}

// Runs cmd through the shell and returns everything it wrote to standard output, read in pieces of
// at most 255 characters. Returns an empty string when popen cannot start the command.
std::string run(const std::string& cmd)
{
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p)
        return out;
    char buf[256];
    while (fgets(buf, sizeof buf, p))
        out += buf;
    pclose(p);
    return out;
}

// "codec_type,codec_name,frames" per stream.
std::string probe(const std::string& path)
{
    // -count_frames makes nb_read_frames count the frames actually read. csv=p=0 drops the section
    // name, so each stream is one line. The tests search for codec_name before codec_type
    // ("h264,video,50"), the order in which ffprobe prints the fields. 2>&1 folds errors into the
    // returned text, so a failed probe shows up in the assertion message.
    return run("ffprobe -v error -count_frames -show_entries stream=codec_type,codec_name,nb_read_frames -of csv=p=0 '" +
               path + "' 2>&1");
}

// The pool is a process-wide singleton, so channels persist from test to test. Each test therefore
// picks its own window number (3, 23, 12, 13, 21, 24, 22). create is called again before every use
// so the pool exists whichever test runs first.
CDecodeChannelPool* pool()
{
    CDecodeChannelPool* p = CDecodeChannelPool::getInstance();
    p->create(CDecodeChannelPool::kMaxChannels);
    return p;
}

}  // namespace

// 320 is the largest size create accepts, and window numbers 0 to 319 are the ordinary ones. 490
// lies outside that range yet still yields a channel. Repeated lookups of a number return the same
// object.
TEST(DecodeChannelPool, ChannelsByWindowNumber)
{
    CDecodeChannelPool* p = CDecodeChannelPool::getInstance();
    EXPECT_FALSE(p->create(321));
    ASSERT_TRUE(p->create(320));
    EXPECT_EQ(p->getChannel(320), nullptr);
    EXPECT_EQ(p->getChannel(-1), nullptr);
    CDecodeChannel* hidden = p->getChannel(490);
    ASSERT_NE(hidden, nullptr);
    EXPECT_EQ(hidden->GetPort(), 490);
    EXPECT_EQ(p->getChannel(490), hidden);
    CDecodeChannel* c7 = p->getChannel(7);
    ASSERT_NE(c7, nullptr);
    EXPECT_EQ(c7->GetPort(), 7);
    EXPECT_EQ(p->getChannel(7), c7);
    EXPECT_NE(p->getChannel(319), nullptr);
    // The talk player opens only for vendor 0 among those tried here. Vendors 2, 3 and 5 are
    // refused.
    for (int vendor : {2, 3, 5})
        EXPECT_FALSE(p->openTalkPlayer(CDecodeChannelPool::kTalkPort, vendor)) << vendor;
    EXPECT_TRUE(p->openTalkPlayer(CDecodeChannelPool::kTalkPort, 0));
    EXPECT_TRUE(p->closeTalkPlayer(CDecodeChannelPool::kTalkPort, 0));
}

TEST(DecodeChannel, OpenByVendorAndArgumentChecks)
{
    struct Case {
        int vendor;
        bool opens;
    } cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}, {6, false}, {7, true}, {9, false}};
    for (const Case& c : cases) {
        CDecodeSoftChannel ch(40 + c.vendor);
        EXPECT_EQ(ch.open(0, c.vendor, true), c.opens) << c.vendor;
        EXPECT_EQ(ch.isOpened(), c.opens) << c.vendor;
        EXPECT_EQ(ch.vendor(), c.vendor);
        if (c.opens) {
            EXPECT_TRUE(ch.open(0, c.vendor, true)) << "second open of an opened channel";
        }
        EXPECT_TRUE(ch.close(0));
        EXPECT_TRUE(ch.close(0)) << "close of a closed channel";
        EXPECT_FALSE(ch.isOpened());
    }
    CDecodeSoftChannel ch(60);
    ASSERT_TRUE(ch.open(0, 0, true));
    int w = 0;
    // Either output pointer being null makes GetVideoSize fail.
    EXPECT_FALSE(ch.GetVideoSize(0, &w, nullptr));
    EXPECT_FALSE(ch.GetVideoSize(0, nullptr, &w));
    char buf[24];
    int needed = 0;
    // Query type 1 needs 24 bytes, six 32-bit fields, and reports that size through needed when
    // the buffer is one byte short.
    EXPECT_FALSE(ch.QueryPlayInfo(0, 1, buf, 23, &needed));
    EXPECT_EQ(needed, 24);
    // Type 2 fails even with a 24-byte buffer.
    EXPECT_FALSE(ch.QueryPlayInfo(0, 2, buf, 24, &needed));
    // the window handle: 0 keeps the previous one
    ch.SetWindowHandle(1234);
    ch.SetWindowHandle(0);
    EXPECT_EQ(ch.GetWindowHandle(), 1234);
    EXPECT_TRUE(ch.close(0));
}

class DecodeChannelX11 : public ostrel::test::X11Test {};

TEST_F(DecodeChannelX11, StreamDrawsTheChannelIntoItsWindowAndSnapshots)
{
    TempHome home;
    // devChannel selects the colour the simulated stream paints, so the window and the snapshot
    // can be checked against simmedia::channelColour.
    const int w = 352, h = 288, devChannel = 6;
    Window win = makeWindow(10, 10, w, h);
    CDecodeChannel* ch = pool()->getChannel(3);
    ASSERT_NE(ch, nullptr);
    ch->SetWindowHandle(static_cast<intptr_t>(win));
    ch->SetPlayerFlag(0);
    ASSERT_TRUE(ch->open(0, DecodeVendorMaker, true));
    ASSERT_TRUE(ch->StartPreview(0));
    feed(ch, streamFor(devChannel, w, h));
    int gw = 0, gh = 0;
    ASSERT_TRUE(eventually([&] { return ch->GetVideoSize(0, &gw, &gh); }));
    EXPECT_EQ(gw, w);
    EXPECT_EQ(gh, h);
    int px, py;
    // backgroundProbe picks a point of a w×h picture where the channel's colour shows, not
    // overlaid content.
    simmedia::backgroundProbe(w, h, &px, &py);
    const simmedia::Rgb want = simmedia::channelColour(devChannel);
    // Accepts a difference of up to 23 in each of red, green and blue between the drawn pixel and
    // the expected colour.
    auto near = [](simmedia::Rgb a, simmedia::Rgb b) {
        return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
    };
    ASSERT_TRUE(eventually([&] { return near(pixel(win, px, py), want); }))
        << "the window never showed the channel's colour";

    // The test makes no folders before this capture.
    const std::string shot = home.file("capture/a/b.bmp").toStdString();
    ASSERT_TRUE(ch->CapturePicture(0, shot.c_str()));
    Bmp b = readBmp(shot);
    ASSERT_TRUE(b.ok);
    EXPECT_EQ(b.width, w);
    EXPECT_EQ(b.height, h);
    expectColour(b.at(px, py), want);

    // colour and volume reach the player
    EXPECT_TRUE(ch->SetColor(0, 70, 60, 64, 64));
    int c[4] = {};
    ASSERT_TRUE(ch->GetColor(0, &c[0], &c[1], &c[2], &c[3]));
    EXPECT_EQ(c[0], 70);
    EXPECT_TRUE(ch->SetVolume(0, 0));
    EXPECT_EQ(ch->GetVolume(0), 0);
    EXPECT_TRUE(ch->SetRenderStatus(false));
    EXPECT_TRUE(ch->SetRenderStatus(true));
    // A 176×144 region at the origin is the top-left quarter of the 352×288 picture, half the
    // width and half the height.
    const int32_t region[4] = {0, 0, 176, 144};
    EXPECT_TRUE(ch->SetDisplayRegion(0, region, 0, 0, true));
    // A null region with false turns the region off again.
    EXPECT_TRUE(ch->SetDisplayRegion(0, nullptr, 0, 0, false));

    EXPECT_TRUE(ch->StopPreview(0, 0));
    EXPECT_TRUE(ch->close(0));
    EXPECT_FALSE(ch->isOpened());
    XDestroyWindow(dpy_, win);
}

// Pictures come in a burst, far faster than the window draws them: the
// window shows only some, yet every picture is decoded, recorded (AVI and
// the raw stream) and the snapshot taken right after the burst is its last
// picture, not the last one drawn.
TEST_F(DecodeChannelX11, AWindowDrawnLessOftenThanItsStreamArrivesRecordsAndSnapshotsEveryPicture)
{
    TempHome home;
    // first and last are the device channels whose colours the two halves of the burst paint. The
    // window and snapshot must end on last.
    const int w = 352, h = 288, first = 5, last = 9, port = 23;
    Window win = makeWindow(10, 10, w, h);
    CDecodeChannel* ch = pool()->getChannel(port);
    ASSERT_NE(ch, nullptr);
    ch->SetWindowHandle(static_cast<intptr_t>(win));
    ASSERT_TRUE(ch->open(0, DecodeVendorMaker, true));
    ASSERT_TRUE(ch->StartPreview(0));
    ASSERT_TRUE(QDir().mkpath(home.file("rec")));
    const std::string avi = home.file("rec/burst.avi").toStdString();
    const std::string raw = home.file("rec/burst.dat").toStdString();
    ASSERT_TRUE(ch->StartRecord(0, avi.c_str()));
    // A name not ending in ".avi" makes the saved stream a byte copy of the input, checked against
    // s at the end.
    ASSERT_TRUE(ch->StartSaveStream(0, raw.c_str(), 0));

    // two seconds of one channel's picture, then two of another's
    std::vector<uint8_t> s = streamFor(first, w, h);
    const std::vector<uint8_t> second = streamFor(last, w, h);
    s.insert(s.end(), second.begin(), second.end());
    feed(ch, s);
    VELNIX_PortStats st{};
    // 100 is the picture count of both fed streams together, 50 each. st is filled on every poll,
    // so the failure message shows the last count seen.
    ASSERT_TRUE(eventually([&] { return VELNIX_GetPortStats(port, &st) && st.framesDecoded == 100; }))
        << st.framesDecoded << " pictures decoded";
    // If every decoded picture were drawn, the window would never lag and the test would not
    // exercise what it is about.
    EXPECT_LT(st.framesDrawn, st.framesDecoded) << "the window kept up: the test shows nothing";

    int px, py;
    simmedia::backgroundProbe(w, h, &px, &py);
    const std::string shot = home.file("rec/last.bmp").toStdString();
    ASSERT_TRUE(ch->CapturePicture(0, shot.c_str()));
    Bmp b = readBmp(shot);
    ASSERT_TRUE(b.ok);
    // The snapshot must already show last's colour, even though the window may still be behind.
    expectColour(b.at(px, py), simmedia::channelColour(last));
    ASSERT_TRUE(eventually([&] {
        const simmedia::Rgb got = pixel(win, px, py), want = simmedia::channelColour(last);
        return std::abs(got.r - want.r) < 24 && std::abs(got.g - want.g) < 24 && std::abs(got.b - want.b) < 24;
    })) << "the window never showed the last picture";

    EXPECT_TRUE(ch->StopSaveStream(0));
    EXPECT_TRUE(ch->StopRecord(0));
    ch->StopPreview(0, 0);
    ch->close(0);
    // The raw file must equal the concatenated input exactly.
    EXPECT_EQ(readFile(raw), s);
    const std::string out = probe(avi);
    // All 100 pictures reach the AVI, including those the window skipped.
    EXPECT_NE(out.find("h264,video,100"), std::string::npos) << out;
    XDestroyWindow(dpy_, win);
}

TEST_F(DecodeChannelX11, OtherMakersPlayersDrawTheirStreams)
{
    TempHome home;
    const int w = 352, h = 288;
    int px, py;
    simmedia::backgroundProbe(w, h, &px, &py);
    auto near = [](simmedia::Rgb a, simmedia::Rgb b) {
        return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
    };
    // Hikvision's player only plays; Dahua's offers the picture's size and
    // time, snapshots, colour and volume as the maker's does.
    struct Case {
        int vendor;
        int window;
        int devChannel;
        bool extras;
    } cases[] = {{DecodeVendorHik, 12, 2, false}, {DecodeVendorDahua, 13, 5, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vendor);
        Window win = makeWindow(10, 10, w, h);
        CDecodeChannel* ch = pool()->getChannel(c.window);
        ASSERT_NE(ch, nullptr);
        ch->SetWindowHandle(static_cast<intptr_t>(win));
        ASSERT_TRUE(ch->open(0, c.vendor, true));
        ASSERT_TRUE(ch->StartPreview(0));
        feed(ch, streamFor(c.devChannel, w, h));
        ASSERT_TRUE(eventually([&] { return near(pixel(win, px, py), simmedia::channelColour(c.devChannel)); }))
            << "the window never showed the channel's colour";
        int gw = 0, gh = 0;
        EXPECT_EQ(ch->GetVideoSize(0, &gw, &gh), c.extras);
        const std::string shot = home.file(QString("shots/%1.bmp").arg(c.vendor)).toStdString();
        EXPECT_EQ(ch->CapturePicture(0, shot.c_str()), c.extras);
        char when[24];
        int needed = 0;
        EXPECT_EQ(ch->QueryPlayInfo(0, 1, when, sizeof when, &needed), c.extras);
        EXPECT_EQ(ch->SetColor(0, 70, 60, 64, 64), c.extras);
        EXPECT_EQ(ch->SetVolume(0, 100), c.extras);
        if (c.extras) {
            EXPECT_EQ(gw, w);
            EXPECT_EQ(gh, h);
            Bmp b = readBmp(shot);
            ASSERT_TRUE(b.ok);
            expectColour(b.at(px, py), simmedia::channelColour(c.devChannel));
            int32_t t[6];
            // The 24 bytes of play info are read as six int32 fields. The first must look like a
            // year from 2000 on, and the second a month from 1 to 12.
            std::memcpy(t, when, sizeof t);
            EXPECT_GE(t[0], 2000);
            EXPECT_GE(t[1], 1);
            EXPECT_LE(t[1], 12);
            int col[4] = {};
            ASSERT_TRUE(ch->GetColor(0, &col[0], &col[1], &col[2], &col[3]));
            EXPECT_EQ(col[0], 70);
            EXPECT_EQ(ch->GetVolume(0), 100);
        }
        EXPECT_TRUE(ch->StopPreview(0, 0));
        EXPECT_TRUE(ch->close(0));
        EXPECT_FALSE(ch->isOpened());
        XDestroyWindow(dpy_, win);
    }
}

TEST(DecodeChannelRecord, AviOfTheStreamOpensInFfprobeFromItsFirstKeyFrame)
{
    TempHome home;
    auto loop = loopFor(2, 352, 288, 25);
    ASSERT_TRUE(loop);
    // A stream joined in the middle of a group: ten P frames come before the
    // first key frame and must not be written. Every video frame is followed
    // by 40 ms of audio.
    std::vector<uint8_t> s;
    const uint8_t alaw[simmedia::kAudioBlockBytes] = {};
    // Frames 15 to 24 of the loop go in as ten P frames ahead of the stream proper. The recording
    // must drop them, so it starts at the first key frame.
    for (int i = 15; i < 25; ++i)
        simmedia::appendPFrame(s, loop->frames[size_t(i)].data.data(), loop->frames[size_t(i)].data.size());
    const std::vector<uint8_t> whole = simmedia::frameLoop(*loop, kStart);
    // The splitter is sized to hold the whole loop plus some slack, so any single frame fits.
    simmedia::FrameSplitter sp(whole.size() + 16);
    sp.put(whole.data(), whole.size());
    simmedia::Frame f;
    int video = 0;
    while (sp.next(f)) {
        // Each complete frame is copied, header included, and followed by one audio block.
        s.insert(s.end(), f.header, f.header + f.totalLen());
        simmedia::appendAudioFrame(s, alaw, sizeof alaw);
        ++video;
    }
    // 50 is both the number of video frames fed after the leading P frames and the count ffprobe
    // must read back. Any leaked P frame would raise it.
    ASSERT_EQ(video, 50);

    CDecodeChannel* ch = pool()->getChannel(21);
    ASSERT_TRUE(ch->open(0, DecodeVendorMaker, true));
    ASSERT_TRUE(ch->StartPreview(0));
    const std::string avi = home.file("rec/new/22/x.avi").toStdString();
    EXPECT_FALSE(ch->IsRecording());
    // only one missing folder level is made
    EXPECT_FALSE(ch->StartRecord(0, home.file("rec/new/22/x.avi").toStdString().c_str()));
    ASSERT_TRUE(QDir().mkpath(home.file("rec/new")));
    ASSERT_TRUE(ch->StartRecord(0, avi.c_str()));
    EXPECT_TRUE(QDir(home.file("rec/new/22")).exists());
    EXPECT_TRUE(ch->IsRecording());
    EXPECT_EQ(ch->GetRecordFileName(), avi);
    feed(ch, s, 1000);
    EXPECT_TRUE(ch->StopRecord(0));
    EXPECT_FALSE(ch->IsRecording());
    // Stopping when no record runs returns false.
    EXPECT_FALSE(ch->StopRecord(0));
    ch->StopPreview(0, 0);
    ch->close(0);

    const std::string out = probe(avi);
    EXPECT_NE(out.find("h264,video,50"), std::string::npos) << out;
    // The audio blocks fed along the video are written to the AVI as 16-bit PCM.
    EXPECT_NE(out.find("pcm_s16le,audio"), std::string::npos) << out;
}

TEST(DecodeChannelRecord, TheSavedStreamAndTheRecordAreTwoAviFilesAtOnce)
{
    // A live window's manual recording (the saved stream) and its planned
    // one (the record) each write an AVI file of the same pictures, from the
    // first key frame on; a name not ending in ".avi" keeps the stream as is.
    TempHome home;
    auto loop = loopFor(6, 352, 288, 25);
    ASSERT_TRUE(loop);
    // The stream is fed twice, first to both AVI writers and then to the raw save, so each file
    // holds one full pass.
    const std::vector<uint8_t> s = simmedia::frameLoop(*loop, kStart);
    CDecodeChannel* ch = pool()->getChannel(24);
    ASSERT_TRUE(ch->open(0, DecodeVendorMaker, true));
    ASSERT_TRUE(ch->StartPreview(0));
    ASSERT_TRUE(QDir().mkpath(home.file("rec")));
    const std::string saved = home.file("rec/saved.avi").toStdString();
    const std::string record = home.file("rec/record.avi").toStdString();
    const std::string raw = home.file("rec/raw.dat").toStdString();
    ASSERT_TRUE(ch->StartSaveStream(0, saved.c_str(), 0));
    EXPECT_EQ(ch->CurrentSaveFile(), saved);
    EXPECT_FALSE(ch->IsRecording()) << "the saved stream is not the record";
    ASSERT_TRUE(ch->StartRecord(0, record.c_str()));
    feed(ch, s);
    EXPECT_TRUE(ch->StopSaveStream(0));
    EXPECT_EQ(ch->CurrentSaveFile(), std::string());
    // A second stop with nothing saving returns false.
    EXPECT_FALSE(ch->StopSaveStream(0));
    EXPECT_TRUE(ch->IsRecording());
    EXPECT_TRUE(ch->StopRecord(0));
    ASSERT_TRUE(ch->StartSaveStream(0, raw.c_str(), 0));
    feed(ch, s);
    EXPECT_TRUE(ch->StopSaveStream(0));
    ch->StopPreview(0, 0);
    ch->close(0);
    for (const std::string& f : {saved, record}) {
        const std::string out = probe(f);
        EXPECT_NE(out.find("h264,video,50"), std::string::npos) << f << ": " << out;
    }
    // Only the second feed went to raw.dat, so it must equal s byte for byte.
    EXPECT_EQ(readFile(raw), s);
}

TEST(DecodeChannelRecord, RawEncodingTurnsTheAviIntoAnH264File)
{
    TempHome home;
    auto loop = loopFor(4, 352, 288, 25);
    ASSERT_TRUE(loop);
    // Every frame is tagged with kEncodingH264Raw, which turns the record from an AVI into a raw
    // H.264 file.
    const std::vector<uint8_t> s = simmedia::frameLoop(*loop, kStart, simmedia::kEncodingH264Raw);
    CDecodeChannel* ch = pool()->getChannel(22);
    ASSERT_TRUE(ch->open(0, DecodeVendorMaker, true));
    ASSERT_TRUE(ch->StartPreview(0));
    const QString avi = home.file("rec/20160305080910000.avi");
    ASSERT_TRUE(ch->StartRecord(0, avi.toLocal8Bit().constData()));
    feed(ch, s);
    // The raw file is the same recording: it runs on, under its real name,
    // until it is stopped.
    const QString raw = home.file("rec/20160305080910000.h264");
    EXPECT_TRUE(ch->IsRecording());
    // The record keeps running under the same name with ".h264" in place of ".avi", and no AVI
    // file is ever created.
    EXPECT_EQ(ch->CurrentRecordFile(), raw.toStdString());
    EXPECT_FALSE(QFile::exists(avi));
    EXPECT_TRUE(ch->StopRecord(0));
    EXPECT_FALSE(ch->IsRecording());
    EXPECT_EQ(ch->CurrentRecordFile(), std::string());
    ch->StopPreview(0, 0);
    ch->close(0);
    ASSERT_TRUE(QFile::exists(raw));
    // the raw file holds the stream from the block that showed the encoding on
    EXPECT_GT(QFile(raw).size(), qint64(s.size() / 2));
    // The bounds let the start of s, before the encoding was seen, be missing from the file, but
    // never more than half of it. The file may also never exceed what was fed.
    EXPECT_LE(QFile(raw).size(), qint64(s.size()));
}
