/*
 * Checks both writers of the private frame header against fixed expected bytes: AddPrivateHead1
 * fills a caller's buffer with header and payload, and AddPrivateHead writes the same bytes to an
 * open FILE. frameAt gives every test one fixed date, rate and size, so each expected header
 * varies only with the type, the length and any field a test changes.
 */
#include "TamberClient.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {
Tamber_PrivateFrame frameAt(const unsigned char* data)
{
    Tamber_PrivateFrame f{};
    f.data = data;
    f.year = 2016;
    f.month = 3;
    f.day = 5;
    f.hour = 8;
    f.minute = 9;
    f.second = 10;
    f.frameRate = 25;
    f.width = 704;
    f.height = 576;
    return f;
}
} // namespace

TEST(PrivateHead, HeadersOfEachFrameType)
{
    std::vector<unsigned char> payload(1000, 0xAB);
    const Tamber_PrivateFrame f = frameAt(payload.data());
    // Type 5 expects no header at all, yet the call still succeeds and the payload starts at
    // offset 0.
    struct Case {
        int type;
        int length;
        std::vector<unsigned char> header;
    } cases[] = {
        {TAMBER_FRAME_KEY, 1000,
         {0x00, 0x00, 0x01, 0xFC, 0x02, 0x19, 0x58, 0x48, 0x4A, 0x82, 0xCA, 0x40, 0xE8, 0x03, 0x00, 0x00}},
        {TAMBER_FRAME_PRED, 1000, {0x00, 0x00, 0x01, 0xFD, 0xE8, 0x03, 0x00, 0x00}},
        {TAMBER_FRAME_AUDIO, 320, {0x00, 0x00, 0x01, 0xFA, 0x0E, 0x02, 0x40, 0x01}},
        {5, 1000, {}},
    };
    for (const Case& c : cases) {
        // Four spare 0xEE bytes after the frame reveal any write beyond it.
        std::vector<unsigned char> buf(c.header.size() + c.length + 4, 0xEE);
        ASSERT_EQ(AddPrivateHead1(&f, buf.data(), c.type, c.length), 1);
        EXPECT_EQ(std::vector<unsigned char>(buf.begin(), buf.begin() + c.header.size()), c.header) << c.type;
        EXPECT_EQ(buf[c.header.size()], 0xAB);
        EXPECT_EQ(buf[c.header.size() + c.length - 1], 0xAB);
        EXPECT_EQ(buf[c.header.size() + c.length], 0xEE) << "wrote past the frame";

        // The stream writer produces the same bytes.
        QTemporaryFile tmp;
        ASSERT_TRUE(tmp.open());
        FILE* out = std::fopen(tmp.fileName().toLocal8Bit().constData(), "wb");
        ASSERT_NE(out, nullptr);
        ASSERT_EQ(AddPrivateHead(&f, c.type, c.length, out), 1);
        std::fclose(out);
        const QByteArray written = tmp.readAll();
        // The file holds exactly header plus payload, so the stream writer adds nothing after the
        // frame.
        ASSERT_EQ(static_cast<size_t>(written.size()), c.header.size() + c.length);
        EXPECT_EQ(0, std::memcmp(written.constData(), buf.data(), written.size()));
    }
}

TEST(PrivateHead, OutOfRangeDateFieldsDoNotSpillIntoTheirNeighbours)
{
    unsigned char data[1] = {0};
    Tamber_PrivateFrame f = frameAt(data);
    f.second = 64 + 10; // 7 bits: only the low 6 are kept
    f.hour = 32 + 8;
    unsigned char buf[17];
    ASSERT_EQ(AddPrivateHead1(&f, buf, TAMBER_FRAME_KEY, 1), 1);
    // Byte 11 is widened before its shift so it cannot reach the sign bit of an int.
    const uint32_t date = buf[8] | buf[9] << 8 | buf[10] << 16 | static_cast<uint32_t>(buf[11]) << 24;
    EXPECT_EQ(date, 0x40CA824Au); // as for 08:09:10
}

TEST(PrivateHead, NullTargetsAndFrames)
{
    unsigned char data[4] = {1, 2, 3, 4};
    const Tamber_PrivateFrame f = frameAt(data);
    unsigned char buf[32];
    // A null file or buffer gives -2; a null frame, or one without payload, gives -1.
    EXPECT_EQ(AddPrivateHead(&f, TAMBER_FRAME_KEY, 4, nullptr), -2);
    EXPECT_EQ(AddPrivateHead1(&f, nullptr, TAMBER_FRAME_KEY, 4), -2);
    EXPECT_EQ(AddPrivateHead1(nullptr, buf, TAMBER_FRAME_KEY, 4), -1);
    Tamber_PrivateFrame noData = f;
    noData.data = nullptr;
    EXPECT_EQ(AddPrivateHead1(&noData, buf, TAMBER_FRAME_PRED, 4), -1);
}
