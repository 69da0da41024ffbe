// The fields of the digital-channel table as the output box reads and
// writes them: what a channel shows, the bounds on entry numbers and
// channels, and the source written with its account cut to its field.

#include "decoder/DigitChannelTable.h"

#include "app/FixedText.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstring>

namespace {

using namespace DigitChannelTable;

// Records lie back to back after kFirstRecord, each kRecordSize bytes long, so channel 2 starts at
// kFirstRecord + 2 * kRecordSize. Callers here pass only 0, 2, 5 and 6, all within kBlockSize.
int recordAt(int j)
{
    return kFirstRecord + kRecordSize * j;
}

// Writes through a CBlockView over the same buffer. It is used for the link mode, the entry number
// and the channel, all 32-bit fields.
void put32(QByteArray& b, int at, qint32 v)
{
    CBlockView(&b).setI32(at, v);
}

TEST(DigitChannelTable, WhatAChannelShows)
{
    QByteArray block(kBlockSize, '\0');
    // The slot at index 2 of channel 2's record. The cases choose entry number 3 and put their
    // address here, so entry numbers count from 1: number 3 reads this slot.
    const int entry3 = recordAt(2) + kFirstEntry + 2 * kEntrySize;
    struct Case {
        const char* what;
        quint8 enabled;
        qint32 link;
        quint32 number;
        const char* address;
        State state;
    };
    // Link 0 is a single source and link 2 a tour. A disabled record is UnEnable whatever else it
    // holds. A single source with number 0 or above 32 is NotConfigured, and a tour with such a
    // number is UnEnable. A tour with a valid number shows Tour even with no address. 0xffffffff
    // also checks that a number which reads as -1 when signed is refused.
    const Case cases[] = {
        {"disabled", 0, 0, 3, "127.0.0.9", State::UnEnable},
        {"one source", 1, 0, 3, "127.0.0.9", State::Configured},
        {"no entry chosen", 1, 0, 0, "127.0.0.9", State::NotConfigured},
        {"entry without address", 1, 0, 3, "", State::NotConfigured},
        {"entry number beyond the 32", 1, 0, 33, "127.0.0.9", State::NotConfigured},
        {"entry number far beyond", 1, 0, 0xffffffffu, "127.0.0.9", State::NotConfigured},
        {"tour", 1, 2, 3, "", State::Tour},
        {"tour without entry", 1, 2, 0, "", State::UnEnable},
        {"tour with entry beyond", 1, 2, 40, "", State::UnEnable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Zeroed for each case so that no address or number from the case before is read.
        block.fill('\0');
        CBlockView(&block).setU8(recordAt(2), c.enabled);
        put32(block, recordAt(2) + kLinkMode, c.link);
        put32(block, recordAt(2) + kEntryNumber, qint32(c.number));
        CBlockView(&block).setText(entry3 + kAddress, kAddressWidth, QString::fromLatin1(c.address));
        // The entry's channel is 3; only the Configured case reads it back.
        put32(block, entry3 + kChannel, 3);
        const Shown s = shown(CBlockView::reader(block), 2);
        EXPECT_EQ(int(s.state), int(c.state));
        if (c.state == State::Configured) {
            EXPECT_EQ(s.address, "127.0.0.9");
            EXPECT_EQ(s.channel, 3);
        }
    }
    // An address that fills its field is read within it.
    block.fill('\0');
    CBlockView(&block).setU8(recordAt(0), 1);
    put32(block, recordAt(0) + kEntryNumber, 1);
    // Twenty bytes more than the field, with no NUL inside it, so the bytes run on into the next
    // fields; the shown address stops at kAddressWidth characters.
    CBlockView(&block).setBytes(recordAt(0) + kFirstEntry + kAddress, QByteArray(kAddressWidth + 20, 'a'));
    EXPECT_EQ(shown(CBlockView::reader(block), 0).address.size(), kAddressWidth);
    // Channels from 64 on have no record.
    EXPECT_FALSE(record(CBlockView::reader(block), kMaxChannels).isValid());
    // A negative channel has no record either.
    EXPECT_FALSE(record(CBlockView::reader(block), -1).isValid());
    EXPECT_TRUE(record(CBlockView::reader(block), kMaxChannels - 1).isValid());
    // A missing record shows as UnEnable rather than failing.
    EXPECT_EQ(int(shown(CBlockView::reader(block), kMaxChannels).state), int(State::UnEnable));
}

TEST(DigitChannelTable, BindingWritesEntryOneAndKeepsTheRest)
{
    // A non-zero fill shows every byte that bindSource clears. The copy in before lets the records
    // next to channel 5 be compared afterwards.
    QByteArray block(kBlockSize, '\x5a');
    const QByteArray before = block;
    put32(block, recordAt(5) + kLinkMode, 1);
    Tamber_DeviceInfo cam;
    Tamber_DeviceInfo_SetDefault(&cam);
    // The user name and password fill their whole fields; binding writes 63 of each character
    // followed by a NUL at offset 63.
    std::memset(cam.UserName, 'u', sizeof cam.UserName); // no closing NUL
    std::memset(cam.Password, 'p', sizeof cam.Password);
    FixedText::write(cam.Address, QStringLiteral("127.0.0.44"));
    cam.Port = 34600;
    cam.DeviceType = 2;
    CBlockView view(&block);
    // Channel 5 takes camera channel 2; kMaxChannels has no record, so binding to it returns
    // false.
    ASSERT_TRUE(bindSource(view, 5, cam, 2));
    EXPECT_FALSE(bindSource(view, kMaxChannels, cam, 2));

    const CBlockView r = record(CBlockView::reader(block), 5);
    EXPECT_EQ(r.u8(kEnabled), 1);
    EXPECT_EQ(r.i32(kLinkMode), 1) << "a tour stays a tour";
    EXPECT_EQ(r.u32(kEntryNumber), 1u);
    EXPECT_EQ(r.u8(kBoundFlag), 1);
    const CBlockView e = entry(r, 1);
    EXPECT_EQ(e.u8(kEntryEnabled), 1);
    EXPECT_EQ(e.text(kUserName, kAccountWidth), QString(63, QLatin1Char('u')));
    EXPECT_EQ(e.u8(kUserName + 63), 0) << "terminated within its field";
    EXPECT_EQ(e.text(kPassword, kAccountWidth), QString(63, QLatin1Char('p')));
    EXPECT_EQ(e.u8(kPassword + 63), 0);
    EXPECT_EQ(e.text(kAddress, kAddressWidth), "127.0.0.44");
    EXPECT_EQ(e.i32(kEntryZero), 0);
    EXPECT_EQ(e.i32(kPort), 34600);
    EXPECT_EQ(e.i32(kChannel), 2);
    // The protocol is written as "Auto", and the device kind is 0 even though cam.DeviceType is 2.
    EXPECT_EQ(e.text(kProtocol, kProtocolWidth), "Auto");
    EXPECT_EQ(e.i32(kDeviceKind), 0);
    EXPECT_EQ(e.i32(kEntryOne), 1);
    // Every other entry is cleared; other records are untouched.
    EXPECT_EQ(entry(r, 2).bytes(0, kEntrySize), QByteArray(kEntrySize, '\0'));
    EXPECT_EQ(entry(r, 32).bytes(0, kEntrySize), QByteArray(kEntrySize, '\0'));
    // Everything before record 5 and everything from record 6 onward still holds the 0x5a fill.
    EXPECT_EQ(block.left(recordAt(5)), before.left(recordAt(5)));
    EXPECT_EQ(block.mid(recordAt(6)), before.mid(recordAt(6)));
    // Link mode 1 with entry one bound reads as a tour.
    EXPECT_EQ(int(shown(CBlockView::reader(block), 5).state), int(State::Tour));
}

} // namespace
