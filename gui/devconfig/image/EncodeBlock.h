#pragma once
// The device's encoding block (types 37 and 39): offsets of the fields the
// encode pages use, the resolution table, the choice of the current bit
// rate from a list, and the fit of the extra stream into the capacity the
// device has left after a resolution change. Every access goes through a
// bounded CBlockView; the functions never divide by a zero pixel or channel
// count.

#include "devconfig/frame/CBlockView.h"

#include <QStringList>

namespace EncodeBlock {

constexpr int kSize = 3915212;
constexpr int kProfileMode = 0x6;
constexpr int kShareAllExtra = 0x7;
constexpr int kChannelCount = 0xC;
constexpr int kMaxRateMain = 0x18;
constexpr int kMaxRateExtra = 0x1C;
constexpr int kCapacity = 0x131D20;
constexpr int kEqualShare = 0x131D24;
constexpr int kChannelLimits = 0x131D28;
constexpr int kSnapMask = 0x131E28;
constexpr int kSnapMaskFallback = 0x132334;
constexpr int kExtraMasks = 0x1323CC;
constexpr int kChannels = 0x3B32CC;
constexpr int kChannelSize = 396;
constexpr int kStreamSize = 132;
constexpr int kFormatSize = 28;
constexpr int kVideoStandard = 0x3B9640;
constexpr int kChannelProfiles = 0x3BB66C;
constexpr int kProfileSize = 24;
constexpr int kProfileMask = 0x3BBC6C;
constexpr int kProfileChoice = 0x3BBC70;
constexpr int kResolutionFlags[2] = {0x3BBC84, 0x3BBD04};
constexpr int kCompressionFlags[2] = {0x3BBD84, 0x3BBDA8};
constexpr int kResolutions = 32;
constexpr int kCompressions = 9;
constexpr int kMaxChannels = 64;

// Fields of a stream record, from its start.
enum StreamField { Compression = 0, Resolution = 4, Control = 8, Quality = 12, Rate = 16, BitRate = 20, Interval = 24 };
constexpr int kVideoOn = 40;
constexpr int kAudioOn = 41;

struct ResolutionEntry {
    const char* name;
    quint32 pixels;
    quint32 mask; // extra-stream resolutions that go with it as the main one
};
const ResolutionEntry& resolutionEntry(int index); // index outside 0..31: an empty entry
quint32 pixels(int index);
QStringList compressionNames(); // untranslated

// Offset of a channel's record, and of one of its streams (0 main, 1 extra).
inline int channelOffset(int channel) { return kChannels + kChannelSize * channel; }
inline int streamOffset(int channel, int stream) { return channelOffset(channel) + (stream ? kStreamSize : 0); }
// The channel count of the block, clamped to 0..64.
int channelCount(const CBlockView& block);

// The up to six bit rates of a list (a value below 1 ends it).
QList<int> bitRates(const QByteArray& list);
// The index of the first rate at least the reference; none: index 5, or
// the last one of a shorter list; -1 for an empty list.
int bitRateIndex(const QList<int>& rates, int reference);

// The fit of the extra stream of a channel after a resolution change.
struct ExtraFit {
    bool valid = false;   // false: the extra lists and record stay as they are
    quint32 allowed = 0;  // the extra resolutions allowed with the main one
    int resolution = -1;  // the largest extra resolution that fits
    int rate = -1;        // and the frame rate it leaves
};
// Computes the fit; it may lower the channel's extra resolution in the
// block to the largest one the channel's extra mask allows.
ExtraFit fitExtraStream(CBlockView& block, int channel);

} // namespace EncodeBlock
