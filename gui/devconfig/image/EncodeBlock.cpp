/*
 * Holds the resolution table and two bit-rate helpers, and fits a channel's extra stream into the
 * pixel-rate capacity the other channels leave. A stream's load is its pixel count times its frame
 * rate, and pixels() gives 0 for any index outside the table, so a bad index adds no load and is
 * never chosen. fitExtraStream reads the block through CBlockView, may lower the extra resolution
 * in it, and returns the rest of its result in an ExtraFit for the caller to apply.
 */
#include "EncodeBlock.h"

#include <QtGlobal>

namespace EncodeBlock {

namespace {

// Indexed by the device's resolution number; the RES entries have no pixel count, so
// fitExtraStream never picks them.
const ResolutionEntry kTable[kResolutions] = {
    {"D1", 405504, 0x1B},          {"HD1", 202752, 0x1A},        {"BCIF", 202752, 0x1C},
    {"CIF", 101376, 0x18},         {"QCIF", 25344, 0x10},        {"VGA", 307200, 0x60},
    {"QVGA", 76800, 0x40},         {"SVCD", 230400, 0x80},       {"QQVGA", 20480, 0x100},
    {"ND1", 46080, 0x200},         {"AHD-L/960H", 534528, 0x1B}, {"AHD-M/720P", 921600, 0x1B},
    {"960", 1228800, 0x1B},        {"UXGA", 1920000, 0x1B},      {"AHD-H/1080P", 2073600, 0x81B},
    {"WUXGA", 2304000, 0x81B},     {"2.5M", 2635776, 0x81B},     {"3M", 3145728, 0x81B},
    {"5M", 5271552, 0x1B},         {"1080N", 1036800, 0xC19},    {"4M", 3939840, 0x81B},
    {"6M", 6291456, 0},            {"8M", 7990272, 0},           {"12M", 12000000, 0},
    {"4K", 8847360, 0},            {"720N", 460800, 0x18},       {"RES1", 0, 0},
    {"RES2", 0, 0},                {"RES3", 0, 0},               {"RES4", 0, 0},
    {"RES5", 0, 0},                {"RES6", 0, 0},
};

// Returned for an index outside 0..31, giving a zero pixel count and mask instead of a read past
// the table.
const ResolutionEntry kNone = {"", 0, 0};

} // namespace

const ResolutionEntry& resolutionEntry(int index)
{
    return index >= 0 && index < kResolutions ? kTable[index] : kNone;
}

quint32 pixels(int index)
{
    return resolutionEntry(index).pixels;
}

QStringList compressionNames()
{
    return {QStringLiteral("DIVX MPEG4"), QStringLiteral("MS MPEG4"), QStringLiteral("MPEG2"),
            QStringLiteral("MPEG1"),      QStringLiteral("H.263"),    QStringLiteral("MJPG"),
            QStringLiteral("FCC MPEG4"),  QStringLiteral("H.264"),    QStringLiteral("H.265")};
}

int channelCount(const CBlockView& block)
{
    return qBound(0, int(block.i32(kChannelCount)), kMaxChannels);
}

QList<int> bitRates(const QByteArray& list)
{
    QList<int> rates;
    const CBlockView view = CBlockView::reader(list);
    // Stops at the first missing slot or value below 1, so {2048, 1024, 0, 512} gives two rates.
    for (int i = 0; i < 6; ++i) {
        if (!view.contains(4 * i, 4))
            break;
        const int value = view.i32(4 * i);
        if (value < 1)
            break;
        rates << value;
    }
    return rates;
}

int bitRateIndex(const QList<int>& rates, int reference)
{
    if (rates.isEmpty())
        return -1;
    for (int i = 0; i < rates.size(); ++i) {
        if (rates.at(i) >= reference)
            return i;
    }
    // With rates {512, 1024, 2048} and reference 4096 none reaches it, so the result is min(5, 2)
    // = 2, the last entry.
    return qMin(5, rates.size() - 1);
}

ExtraFit fitExtraStream(CBlockView& block, int channel)
{
    ExtraFit fit;
    if (channel < 0 || channel >= kMaxChannels)
        return fit;
    const int count = channelCount(block);
    const int main = streamOffset(channel, 0);
    const int extra = streamOffset(channel, 1);
    // Zero when the stream's video is off or its resolution is outside the table.
    auto used = [&](int stream) -> quint32 {
        if (block.u8(stream + kVideoOn) == 0)
            return 0;
        return pixels(block.i32(stream + Resolution)) * quint32(block.i32(stream + Rate));
    };

    // 1, 2: what the other channels leave, within the channel's own limit.
    const quint32 capacity = block.u32(kCapacity);
    quint32 left = capacity;
    for (int j = 0; j < count; ++j) {
        if (j == channel)
            continue;
        left -= used(streamOffset(j, 0));
        left -= used(streamOffset(j, 1));
    }
    const quint32 own = block.u32(kChannelLimits + 4 * channel);
    if (own != 0)
        left = qMin(left, own);

    // 3: the channel's extra mask for the main resolution caps the extra one.
    const int mainRes = block.i32(main + Resolution);
    // The extra masks take 128 bytes per channel, one 32-bit word per main resolution; bit i
    // allows extra resolution i.
    quint32 allowed = mainRes >= 0 && mainRes < kResolutions ? block.u32(kExtraMasks + 128 * channel + 4 * mainRes) : 0;
    // This lowering is the only write to the block, and it happens only when the current extra
    // resolution has more pixels than the largest allowed one.
    if (allowed != 0) {
        int largest = -1;
        for (int i = 0; i < kResolutions; ++i) {
            if ((allowed >> i & 1u) && (largest < 0 || pixels(i) > pixels(largest)))
                largest = i;
        }
        if (largest >= 0 && pixels(largest) < pixels(block.i32(extra + Resolution)))
            block.setI32(extra + Resolution, largest);
    }
    // 4: narrowed by the table's mask of the main resolution.
    allowed &= resolutionEntry(mainRes).mask;

    // 5, 6: the budget, and the equal share when the device asks for it.
    qint64 budget = qint64(quint32(left - used(main)));
    budget = qint64(quint32(budget)); // unsigned 32-bit as the device counts
    // Each channel may use at most (capacity minus the counted extra loads) divided by the channel
    // count; the extra loads count only when kShareAllExtra is set. For example, capacity
    // 8,000,000 over 4 channels with none counted gives 2,000,000.
    if (block.i32(kEqualShare) != 0 && count > 0) {
        quint32 shared = 0;
        if (block.u8(kShareAllExtra) != 0) {
            for (int j = 0; j < count; ++j)
                shared += used(streamOffset(j, 1));
        }
        const quint32 share = (capacity - shared) / quint32(count);
        budget = qMin(quint32(budget), share);
    }
    const qint32 signedBudget = qint32(quint32(budget));

    // 7: the best fit.
    int r = block.i32(extra + Resolution);
    int f = block.i32(extra + Rate);
    // Example: budget 1,000,000 with a CIF extra stream (101376 pixels) gives min(9, 25) = 9 fps,
    // and the largest entry within 1,000,000 pixels is index 10 (534528).
    if (signedBudget > 0) {
        const quint32 p = pixels(r);
        if (p == 0 || p > quint32(signedBudget))
            return fit; // nothing fits, or no pixel count to share by
        const int maxRate = block.i32(kVideoStandard) == 0 ? 25 : 30;
        f = int(qMin<quint32>(quint32(signedBudget) / p, quint32(maxRate)));
        int best = r;
        for (int i = 0; i < kResolutions; ++i) {
            if (pixels(i) > p && pixels(i) <= quint32(signedBudget) && pixels(i) > pixels(best))
                best = i;
        }
        r = best;
    }
    // Without a positive budget the current extra values are returned, but only when they name a
    // table resolution and a rate of at least 1.
    if (r < 0 || r >= kResolutions || pixels(r) == 0 || f < 1)
        return fit;
    fit.valid = true;
    fit.allowed = allowed;
    fit.resolution = r;
    fit.rate = f;
    return fit;
}

} // namespace EncodeBlock
