/*
 * Reads and writes digital-channel records inside a configuration block at fixed offsets through
 * bounded CBlockView sub-views. record picks a channel's slice and entry picks one of its source
 * entries. shown turns a record into the state the page displays, and bindSource rewrites a record
 * so that entry 1 points at one source.
 */
#include "DigitChannelTable.h"

#include "app/FixedText.h"

namespace DigitChannelTable {

CBlockView record(const CBlockView& block, int j)
{
    if (j < 0 || j >= kMaxChannels)
        return CBlockView();
    // Example: channel 2 starts at 296 + 19356 * 2 = 39008 bytes into the block.
    return block.sub(kFirstRecord + kRecordSize * j, kRecordSize);
}

int entryNumber(const CBlockView& record)
{
    const quint32 k = record.u32(kEntryNumber);
    // A stored number outside 1..32, including 0, reads as no entry.
    return (k >= 1 && k <= quint32(kEntries)) ? int(k) : 0;
}

CBlockView entry(const CBlockView& record, int number)
{
    if (number < 1 || number > kEntries)
        return CBlockView();
    // Example: entry 3 starts at 20 + 604 * 2 = 1228 bytes into the record.
    return record.sub(kFirstEntry + kEntrySize * (number - 1), kEntrySize);
}

Shown shown(const CBlockView& block, int j)
{
    Shown out;
    const CBlockView r = record(block, j);
    // A missing or disabled record shows UnEnable. In tour mode, a valid entry number alone
    // decides Tour.
    if (!r.isValid() || r.u8(kEnabled) == 0)
        return out;
    const int k = entryNumber(r);
    if (r.i32(kLinkMode) != 0) {
        out.state = k != 0 ? State::Tour : State::UnEnable;
        return out;
    }
    out.state = State::NotConfigured;
    if (k == 0)
        return out;
    const CBlockView e = entry(r, k);
    const QString address = e.text(kAddress, kAddressWidth);
    if (address.isEmpty())
        return out;
    out.state = State::Configured;
    out.address = address;
    out.port = e.i32(kPort);
    out.channel = e.i32(kChannel);
    return out;
}

bool bindSource(CBlockView& block, int j, const Tamber_DeviceInfo& source, int channel)
{
    CBlockView r = record(block, j);
    if (!r.isValid())
        return false;
    r.setU8(kEnabled, 1);
    r.setU32(kEntryNumber, 1);
    r.setU8(kBoundFlag, 1);
    // All entries are zeroed first, so nothing from an earlier source remains beside entry 1.
    r.fill(kFirstEntry, kEntrySize * kEntries, '\0');
    CBlockView e = entry(r, 1);
    e.setU8(kEntryEnabled, 1);
    e.setText(kUserName, kAccountWidth,
              FixedText::read(source.UserName, sizeof source.UserName));
    e.setText(kPassword, kAccountWidth,
              FixedText::read(source.Password, sizeof source.Password));
    e.setText(kAddress, kAddressWidth, FixedText::read(source.Address, sizeof source.Address));
    e.setI32(kEntryZero, 0);
    e.setI32(kPort, source.Port);
    e.setI32(kChannel, channel);
    e.setText(kProtocol, kProtocolWidth, QStringLiteral("Auto"));
    e.setI32(kDeviceKind, source.DeviceType == 2 ? 0 : 1);
    e.setI32(kEntryOne, 1);
    return true;
}

} // namespace DigitChannelTable
