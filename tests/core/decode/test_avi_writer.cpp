#include "decode/CAviWriter.h"
#include "decode/G711.h"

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
    EXPECT_EQ(static_cast<uint32_t>(b.size()), padded + 8 + 48 + 16);

    EXPECT_EQ(tagAt(b, 0), "RIFF");
    EXPECT_EQ(rd32(b, 4), padded + 48);
    EXPECT_EQ(rd32(b, 16), 292u);  // hdrl with audio
    EXPECT_EQ(rd32(b, 32), 33333u); // microseconds per frame at 30 fps
    EXPECT_EQ(rd32(b, 48), 3u);     // video frames counted, the early one too
    EXPECT_EQ(rd32(b, 56), 2u);     // two streams
    EXPECT_EQ(rd32(b, 64), 352u);
    EXPECT_EQ(rd32(b, 68), 288u);
    EXPECT_EQ(tagAt(b, 108), "vids");
    EXPECT_EQ(rd32(b, 128), 1000u);
    EXPECT_EQ(rd32(b, 132), 29970u);
    EXPECT_EQ(tagAt(b, 212), "LIST");
    EXPECT_EQ(tagAt(b, 232), "auds");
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
    const int idx = b.size() - 16 - entries * 16 - 8;
    EXPECT_EQ(tagAt(b, idx), "idx1");
    EXPECT_EQ(rd32(b, idx + 4), uint32_t(entries * 16));
    EXPECT_EQ(rd32(b, idx + 8 + 4), 0x10u); // the first key frame, from the side file
    EXPECT_EQ(rd32(b, idx + 8 + 8), 4u);
    const int last = idx + 8 + (entries - 1) * 16;
    EXPECT_EQ(rd32(b, last + 4), 0x10u);    // the second key frame, held in memory
    EXPECT_EQ(rd32(b, last + 12), 8u + 12);
    EXPECT_FALSE(QFile::exists(path + ".idx")); // copied into the file, then removed
}

TEST(G711, ALawRoundTripKeepsTheSegment)
{
    for (int v : {0, 1, 100, -100, 1000, -1000, 32000, -32000}) {
        const int back = g711::alawToLinear(g711::linearToAlaw(static_cast<int16_t>(v)));
        EXPECT_NEAR(back, v, std::max(16, std::abs(v) / 16)) << v;
    }
    EXPECT_EQ(g711::linearToAlaw(0), 0xD5);
}
