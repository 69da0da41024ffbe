// The AVI writer of local recordings, with ffprobe as the judge of what it
// writes: headers and index, frame counts, the audio stream's length, the
// format written as soon as the first key frame arrives, and the mending of a
// file that a crash left open.
#include "decode/CAviWriter.h"
#include "decode/G711.h"

#include "MediaProbe.h"
#include "SimMedia.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

uint32_t rd32(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData() + at);
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint16_t rd16(const QByteArray& b, int at)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData() + at);
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
QByteArray tagAt(const QByteArray& b, int at) { return b.mid(at, 4); }

std::vector<uint8_t> keyFrame(int fps, int w, int h, uint32_t date, size_t payload)
{
    std::vector<uint8_t> f(16 + payload, 0x65);
    const uint8_t head[16] = {0, 0, 1, 0xFC, 2, static_cast<uint8_t>(fps), static_cast<uint8_t>(w / 8),
                              static_cast<uint8_t>(h / 8), static_cast<uint8_t>(date), static_cast<uint8_t>(date >> 8),
                              static_cast<uint8_t>(date >> 16), static_cast<uint8_t>(date >> 24),
                              static_cast<uint8_t>(payload), static_cast<uint8_t>(payload >> 8), 0, 0};
    std::memcpy(f.data(), head, 16);
    return f;
}
std::vector<uint8_t> pFrame(size_t payload)
{
    std::vector<uint8_t> f(8 + payload, 0x41);
    const uint8_t head[8] = {0, 0, 1, 0xFD, static_cast<uint8_t>(payload), static_cast<uint8_t>(payload >> 8), 0, 0};
    std::memcpy(f.data(), head, 8);
    return f;
}
std::vector<uint8_t> audioFrame(size_t payload, uint8_t code)
{
    std::vector<uint8_t> f(8 + payload, code);
    const uint8_t head[8] = {0, 0, 1, 0xFA, 0x0E, 2, static_cast<uint8_t>(payload), static_cast<uint8_t>(payload >> 8)};
    std::memcpy(f.data(), head, 8);
    return f;
}
const AviFrameInfo kKey{1, 0, 16, 8000};
const AviFrameInfo kPred{1, 1, 16, 8000};
const AviFrameInfo kAudio{2, 0, 16, 8000};

int add(CAviWriter* w, const std::vector<uint8_t>& f, const AviFrameInfo& i) { return w->addFrame(f.data(), f.size(), i); }

QByteArray readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

} // namespace

TEST(AviWriter, RecordingStartsAtTheFirstKeyFrameAndIndexesEveryChunk)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.avi");
    CAviWriter* w = CAviWriter::open(path.toStdString());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(add(w, pFrame(100), kPred), -1);     // before any key frame
    EXPECT_EQ(add(w, audioFrame(320, 0xD5), kAudio), -1); // marks audio, not written
    EXPECT_EQ(add(w, keyFrame(30, 352, 288, 0x40CA824A, 501), kKey), 0);
    EXPECT_EQ(add(w, pFrame(200), kPred), 0);
    EXPECT_EQ(add(w, audioFrame(320, 0xD5), kAudio), 0);
    EXPECT_EQ(CAviWriter::close(w), 0);

    const QByteArray b = readAll(path);
    // Chunks: key (8 + 501 = 509, odd: one pad byte) + pred 200 + audio 640.
    const uint32_t padded = 2048 + (8 + 509 + 1) + (8 + 200) + (8 + 640);
    EXPECT_EQ(b[2048 + 8 + 509], '\0');
    EXPECT_EQ(tagAt(b, 2048 + 8 + 510), "00dc"); // the next chunk starts even
    EXPECT_EQ(tagAt(b, padded), "idx1");
    EXPECT_EQ(rd32(b, padded + 4), 3u * 16);
    // The index ends the RIFF chunk, and the RIFF chunk ends the file.
    EXPECT_EQ(static_cast<uint32_t>(b.size()), padded + 8 + 48);
    EXPECT_EQ(rd32(b, 4) + 8, static_cast<uint32_t>(b.size()));

    EXPECT_EQ(tagAt(b, 0), "RIFF");
    EXPECT_EQ(rd32(b, 4), padded + 48);
    EXPECT_EQ(rd32(b, 16), 292u);  // hdrl with audio
    EXPECT_EQ(rd32(b, 32), 33333u); // microseconds per frame at 30 fps
    EXPECT_EQ(rd32(b, 48), 2u);     // the video frames written; the one before the key frame is not
    EXPECT_EQ(rd32(b, 56), 2u);     // two streams
    EXPECT_EQ(rd32(b, 64), 352u);
    EXPECT_EQ(rd32(b, 68), 288u);
    EXPECT_EQ(tagAt(b, 108), "vids");
    EXPECT_EQ(rd32(b, 128), 1000u);
    EXPECT_EQ(rd32(b, 132), 29970u);
    EXPECT_EQ(tagAt(b, 212), "LIST");
    EXPECT_EQ(tagAt(b, 232), "auds");
    // The audio stream counts samples: its time unit is one sample at
    // 8000 a second, and its length is the 320 samples written.
    EXPECT_EQ(rd32(b, 252), 1u);      // scale
    EXPECT_EQ(rd32(b, 256), 8000u);   // rate
    EXPECT_EQ(rd32(b, 264), 320u);    // length
    EXPECT_EQ(rd32(b, 268), 640u);    // the largest chunk
    EXPECT_EQ(rd16(b, 296), 1);    // PCM
    EXPECT_EQ(rd32(b, 300), 8000u);
    EXPECT_EQ(rd32(b, 304), 16000u); // block align 2 x rate
    EXPECT_EQ(tagAt(b, 312), "JUNK");
    EXPECT_EQ(rd32(b, 316), 1716u);
    EXPECT_EQ(tagAt(b, 2036), "LIST");
    EXPECT_EQ(rd32(b, 2040), padded - 2044);
    EXPECT_EQ(tagAt(b, 2044), "movi");

    // First chunk: the key frame with its 00 00 00 FD + date prefix.
    EXPECT_EQ(tagAt(b, 2048), "00dc");
    EXPECT_EQ(rd32(b, 2052), 509u);
    EXPECT_EQ(rd32(b, 2056), 0xFD000000u);
    EXPECT_EQ(rd32(b, 2060), 0x40CA824Au);
    // Index: key flag and offsets relative to "movi".
    const int idx = int(padded) + 8;
    EXPECT_EQ(tagAt(b, idx), "00dc");
    EXPECT_EQ(rd32(b, idx + 4), 0x10u);
    EXPECT_EQ(rd32(b, idx + 8), 4u);
    EXPECT_EQ(rd32(b, idx + 12), 509u);
    EXPECT_EQ(rd32(b, idx + 16 + 4), 0u);
    EXPECT_EQ(rd32(b, idx + 16 + 8), 4u + 8 + 510);
    EXPECT_EQ(tagAt(b, idx + 32), "01wb");
    // The audio chunk holds the A-law samples expanded to 16-bit PCM.
    const int audioAt = 2048 + 8 + 510 + 8 + 200 + 8;
    EXPECT_EQ(static_cast<int16_t>(rd16(b, audioAt)), g711::alawToLinear(0xD5));
}

TEST(AviWriter, VideoOnlyHeaderAndFrameRates)
{
    QTemporaryDir dir;
    struct Case {
        int fps;
        uint32_t rate;
    } cases[] = {{25, 25000}, {30, 29970}, {15, 15000}};
    for (const Case& c : cases) {
        const QString path = dir.filePath(QString("v%1.avi").arg(c.fps));
        CAviWriter* w = CAviWriter::open(path.toStdString());
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(add(w, keyFrame(c.fps, 704, 576, 1, 100), kKey), 0);
        ASSERT_EQ(CAviWriter::close(w), 0);
        const QByteArray b = readAll(path);
        EXPECT_EQ(rd32(b, 16), 192u);
        EXPECT_EQ(rd32(b, 56), 1u);
        EXPECT_EQ(rd32(b, 132), c.rate);
        EXPECT_EQ(tagAt(b, 212), "JUNK");
        EXPECT_EQ(rd32(b, 216), 1816u);
        EXPECT_EQ(tagAt(b, 2048 + 116), "idx1"); // 8 + 8 + 100 bytes, even
        EXPECT_EQ(b.size(), 2048 + 116 + 8 + 16);
    }
}

TEST(AviWriter, NoKeyFrameLeavesTheEmptyHeaderBlock)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("none.avi");
    CAviWriter* w = CAviWriter::open(path.toStdString());
    ASSERT_NE(w, nullptr);
    add(w, pFrame(50), kPred);
    EXPECT_EQ(CAviWriter::close(w), -1);
    const QByteArray b = readAll(path);
    EXPECT_EQ(b, QByteArray(2048, '\0'));
    EXPECT_EQ(CAviWriter::open("/nonexistent-folder/x.avi"), nullptr);
}

TEST(AviWriter, ShortAndMalformedFramesAreRefused)
{
    QTemporaryDir dir;
    CAviWriter* w = CAviWriter::open(dir.filePath("bad.avi").toStdString());
    ASSERT_NE(w, nullptr);
    const uint8_t tiny[16] = {0, 0, 1, 0xFC};
    EXPECT_EQ(w->addFrame(tiny, sizeof(tiny), kKey), -1);
    EXPECT_EQ(w->addFrame(nullptr, 100, kKey), -1);
    ASSERT_EQ(add(w, keyFrame(25, 352, 288, 1, 40), kKey), 0);
    // A length word larger than the frame is cut to what is there.
    std::vector<uint8_t> lying = pFrame(20);
    lying[5] = 0x7F;
    EXPECT_EQ(add(w, lying, kPred), 0);
    EXPECT_EQ(CAviWriter::close(w), 0);
}

TEST(AviWriter, IndexSpillsToTheSideFileAndComesFirst)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("long.avi");
    CAviWriter* w = CAviWriter::open(path.toStdString());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(add(w, keyFrame(25, 352, 288, 1, 10), kKey), 0);
    const std::vector<uint8_t> p = pFrame(9);
    for (size_t i = 1; i < CAviWriter::kIndexBlock; ++i)
        ASSERT_EQ(add(w, p, kPred), 0);
    EXPECT_TRUE(QFile::exists(path + ".idx"));
    EXPECT_EQ(QFile(path + ".idx").size(), qint64(CAviWriter::kIndexBlock * 16));
    ASSERT_EQ(add(w, keyFrame(25, 352, 288, 2, 12), kKey), 0); // the 300,001st frame
    ASSERT_EQ(CAviWriter::close(w), 0);

    const QByteArray b = readAll(path);
    const int entries = int(CAviWriter::kIndexBlock) + 1;
    const int idx = b.size() - entries * 16 - 8; // the index ends the file
    EXPECT_EQ(tagAt(b, idx), "idx1");
    EXPECT_EQ(rd32(b, idx + 4), uint32_t(entries * 16));
    EXPECT_EQ(rd32(b, idx + 8 + 4), 0x10u); // the first key frame, from the side file
    EXPECT_EQ(rd32(b, idx + 8 + 8), 4u);
    const int last = idx + 8 + (entries - 1) * 16;
    EXPECT_EQ(rd32(b, last + 4), 0x10u);    // the second key frame, held in memory
    EXPECT_EQ(rd32(b, last + 12), 8u + 12);
    EXPECT_FALSE(QFile::exists(path + ".idx")); // copied into the file, then removed
}

namespace {

// Real H.264 of the test pattern (352 x 288, 25 fps), framed as a device
// sends it and split into frames; with audio, one 40 ms A-law frame follows
// every picture. Feeds `loops` passes of the two-second loop.
struct Feed {
    int pictures = 0;
    uint32_t samples = 0;
};
Feed feedPattern(CAviWriter* w, int loops, bool audio)
{
    Feed fed;
    const auto loop = simmedia::cachedTestPatternLoop(352, 288, 25, 0);
    if (!loop)
        return fed;
    simmedia::ToneSource tone;
    for (int pass = 0; pass < loops; ++pass) {
        const std::vector<uint8_t> stream = simmedia::frameLoop(*loop, 1700000000 + pass * 2);
        simmedia::FrameSplitter split(stream.size() + 16);
        split.put(stream.data(), stream.size());
        simmedia::Frame f;
        while (split.next(f)) {
            const AviFrameInfo info{1, f.kind == simmedia::FrameKind::KeyFrame ? 0 : 1, 16, 8000};
            if (w->addFrame(f.header, f.totalLen(), info) == 0)
                ++fed.pictures;
            if (!audio)
                continue;
            uint8_t alaw[simmedia::kAudioBlockBytes];
            tone.fillAlaw(alaw, sizeof alaw);
            std::vector<uint8_t> a;
            simmedia::appendAudioFrame(a, alaw, sizeof alaw);
            if (w->addFrame(a.data(), a.size(), kAudio) == 0)
                fed.samples += sizeof alaw;
        }
    }
    return fed;
}

// The file is one RIFF chunk and nothing else.
bool riffEndsTheFile(const QString& path)
{
    const QByteArray b = readAll(path);
    return b.size() > 8 && tagAt(b, 0) == "RIFF" && rd32(b, 4) + 8u == static_cast<uint32_t>(b.size());
}

std::string describe(const ProbedMedia& m)
{
    QString out = QStringLiteral("duration %1;").arg(m.duration);
    for (const ProbedStream& s : m.streams)
        out += QStringLiteral(" %1 %2 frames %3 read %4 duration %5;")
                   .arg(s.type, s.codec)
                   .arg(s.frames)
                   .arg(s.readFrames)
                   .arg(s.duration);
    return (out + QLatin1Char(' ') + m.errors).toStdString();
}

} // namespace

TEST(AviWriter, FfprobeReadsTheDurationFramesAndAudioLength)
{
    QTemporaryDir dir;
    for (const bool audio : {true, false}) {
        const QString path = dir.filePath(audio ? "av.avi" : "v.avi");
        CAviWriter* w = CAviWriter::open(path.toStdString());
        ASSERT_NE(w, nullptr);
        const Feed fed = feedPattern(w, 2, audio);
        ASSERT_EQ(fed.pictures, 100);
        ASSERT_EQ(CAviWriter::close(w), 0);

        EXPECT_TRUE(riffEndsTheFile(path)) << "nothing may follow the RIFF chunk";
        const ProbedMedia m = probeMedia(path);
        ASSERT_TRUE(m.read) << describe(m);
        EXPECT_TRUE(m.errors.isEmpty()) << describe(m);
        EXPECT_NEAR(m.duration, 4.0, 0.05) << describe(m);
        const ProbedStream* v = m.stream("video");
        ASSERT_NE(v, nullptr) << describe(m);
        EXPECT_EQ(v->codec, "h264");
        EXPECT_EQ(v->width, 352);
        EXPECT_EQ(v->height, 288);
        EXPECT_EQ(v->frames, 100) << describe(m);
        EXPECT_EQ(v->readFrames, 100) << describe(m);
        EXPECT_NEAR(v->duration, 4.0, 0.05) << describe(m);
        const ProbedStream* a = m.stream("audio");
        if (!audio) {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        ASSERT_NE(a, nullptr) << describe(m);
        EXPECT_EQ(a->codec, "pcm_s16le");
        EXPECT_EQ(a->sampleRate, 8000);
        EXPECT_EQ(fed.samples, 100u * 320);
        EXPECT_NEAR(a->duration, 4.0, 0.05) << "the audio's length counts samples: " << describe(m);
    }
}

TEST(AviWriter, AFileLeftOpenIsMendedFromTheChunksItHolds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("rec.avi");
    CAviWriter* w = CAviWriter::open(path.toStdString());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(feedPattern(w, 4, true).pictures, 200);
    // What a crash leaves: the file as the disk holds it while it is open.
    const QString crash = dir.filePath("crash.avi");
    ASSERT_TRUE(QFile::copy(path, crash));
    ASSERT_EQ(CAviWriter::close(w), 0);
    const QByteArray left = readAll(crash);
    ASSERT_GT(left.size(), 100000);
    // The format was written at the first key frame.
    EXPECT_EQ(tagAt(left, 0), "RIFF");
    EXPECT_EQ(rd32(left, 32), 40000u); // 25 fps
    EXPECT_EQ(rd32(left, 64), 352u);
    EXPECT_EQ(rd32(left, 56), 2u);     // the audio stream too
    EXPECT_LE(rd32(left, 48), 1u) << "the counts come at the end";

    struct Case {
        const char* name;
        int keep;              // bytes of the crash image kept
        CAviWriter::Repair result;
    } cases[] = {
        {"as left", left.size(), CAviWriter::Repair::Mended},
        {"cut inside a chunk", left.size() - 777, CAviWriter::Repair::Mended},
        {"cut inside the first chunk's header", 2048 + 5, CAviWriter::Repair::Empty},
        {"only the header block", 2048, CAviWriter::Repair::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString cut = dir.filePath(QString("%1.avi").arg(c.keep));
        QFile f(cut);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(left.left(c.keep));
        f.close();
        CAviWriter::RepairInfo info;
        ASSERT_EQ(CAviWriter::repair(cut.toStdString(), &info), c.result);
        if (c.result != CAviWriter::Repair::Mended)
            continue;
        EXPECT_GT(info.videoFrames, 100);
        EXPECT_LE(info.videoFrames, 200);
        EXPECT_TRUE(riffEndsTheFile(cut));
        const ProbedMedia m = probeMedia(cut);
        ASSERT_TRUE(m.read) << describe(m);
        const ProbedStream* v = m.stream("video");
        ASSERT_NE(v, nullptr) << describe(m);
        EXPECT_EQ(v->frames, info.videoFrames) << describe(m);
        EXPECT_EQ(v->readFrames, info.videoFrames) << describe(m);
        EXPECT_NEAR(m.duration, info.seconds(), 0.05) << describe(m);
        const ProbedStream* a = m.stream("audio");
        ASSERT_NE(a, nullptr) << describe(m);
        EXPECT_NEAR(a->duration, info.audioSamples / 8000.0, 0.01) << describe(m);
        // Mended once, it is whole.
        EXPECT_EQ(CAviWriter::repair(cut.toStdString()), CAviWriter::Repair::Whole);
    }
}

TEST(AviWriter, RepairKeepsWholeFilesAndCompletesOnesCutWhileClosing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("whole.avi");
    CAviWriter* w = CAviWriter::open(path.toStdString());
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(feedPattern(w, 1, false).pictures, 50);
    ASSERT_EQ(CAviWriter::close(w), 0);
    const QByteArray whole = readAll(path);
    EXPECT_EQ(CAviWriter::repair(path.toStdString()), CAviWriter::Repair::Whole);
    EXPECT_EQ(readAll(path), whole) << "a whole file is left as it is";

    auto variant = [&](const char* name, const QByteArray& bytes) {
        const QString p = dir.filePath(name);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return p;
    };
    // Cut inside its index (the close was under way), and with bytes after
    // the RIFF chunk (as earlier versions wrote): both mended to the 50 frames.
    for (const QString& p : {variant("index_cut.avi", whole.left(whole.size() - 100)),
                             variant("trailing.avi", whole + QByteArray(16, '\0'))}) {
        SCOPED_TRACE(p.toStdString());
        CAviWriter::RepairInfo info;
        ASSERT_EQ(CAviWriter::repair(p.toStdString(), &info), CAviWriter::Repair::Mended);
        EXPECT_EQ(info.videoFrames, 50);
        EXPECT_EQ(readAll(p), whole);
    }

    // Chunks without a stream format before them cannot be described; a file
    // of something else is not touched.
    QByteArray zeroed = whole;
    zeroed.replace(0, 2048, QByteArray(2048, '\0'));
    const QString noFormat = variant("zeroed.avi", zeroed);
    EXPECT_EQ(CAviWriter::repair(noFormat.toStdString()), CAviWriter::Repair::Unreadable);
    EXPECT_EQ(readAll(noFormat), zeroed);
    const QString other = variant("other.avi", QByteArray(5000, 'x'));
    EXPECT_EQ(CAviWriter::repair(other.toStdString()), CAviWriter::Repair::Unreadable);
    EXPECT_EQ(readAll(other), QByteArray(5000, 'x'));
    EXPECT_EQ(CAviWriter::repair(dir.filePath("missing.avi").toStdString()), CAviWriter::Repair::Unreadable);
}

TEST(G711, ALawRoundTripKeepsTheSegment)
{
    for (int v : {0, 1, 100, -100, 1000, -1000, 32000, -32000}) {
        const int back = g711::alawToLinear(g711::linearToAlaw(static_cast<int16_t>(v)));
        EXPECT_NEAR(back, v, std::max(16, std::abs(v) / 16)) << v;
    }
    EXPECT_EQ(g711::linearToAlaw(0), 0xD5);
}
