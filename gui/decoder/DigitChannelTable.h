#pragma once
// The fields of the digital-channel table (configuration type 59) that the
// decoder output box reads and writes. The table holds one record per
// digital channel of the decoder; a record says whether the channel is
// enabled, its link mode (0 one source, else a tour over several), which of
// its 32 source entries it shows and the entries themselves (account,
// address, port and channel of a source device).
//
// Every access goes through a bounded view of the block; entry numbers are
// used only from 1 to 32 and channel records only below kMaxChannels.

#include "devconfig/frame/CBlockView.h"

#include <QString>

#include <TamberClient.h>

namespace DigitChannelTable {

constexpr int kType = 59;
constexpr int kBlockSize = 1239336;
constexpr int kFirstRecord = 296;
constexpr int kRecordSize = 19356;
constexpr int kMaxChannels = 64;
constexpr int kEntries = 32;
constexpr int kEntrySize = 604;

// Record fields.
constexpr int kEnabled = 0;
constexpr int kLinkMode = 4;
constexpr int kEntryNumber = 12;
constexpr int kBoundFlag = 16;
constexpr int kFirstEntry = 20;

// Entry fields.
constexpr int kEntryEnabled = 0;
constexpr int kUserName = 1;
constexpr int kPassword = 65;
constexpr int kAddress = 129;
constexpr int kAddressWidth = 131;
constexpr int kEntryZero = 260;
constexpr int kPort = 264;
constexpr int kChannel = 268;
constexpr int kProtocol = 276;
constexpr int kProtocolWidth = 64;
constexpr int kDeviceKind = 340;
constexpr int kEntryOne = 344;
constexpr int kAccountWidth = 64;

// The record of digital channel j; invalid outside the table.
CBlockView record(const CBlockView& block, int j);
// The entry shown in one-source mode (1 to 32), or 0 for none or a number
// outside the table.
int entryNumber(const CBlockView& record);
CBlockView entry(const CBlockView& record, int number);

enum class State { UnEnable, NotConfigured, Configured, Tour };
struct Shown {
    State state = State::UnEnable;
    QString address;
    int port = 0;
    int channel = 0; // counted from 0
};
// What a digital channel shows, from its record.
Shown shown(const CBlockView& block, int j);

// Binds the source's channel to digital channel j: enabled, entry 1 shown,
// every entry cleared and entry 1 filled from the source's record (its
// account copied bounded and terminated); the link mode stays. False when
// j is outside the table.
bool bindSource(CBlockView& block, int j, const Tamber_DeviceInfo& source, int channel);

} // namespace DigitChannelTable
