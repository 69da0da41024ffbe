/*
 * Builds the snapshot encode page: three combo boxes bound to three 32-bit fields of the encoding
 * block. The constructor lays out the widgets and records one item-data binding per field.
 * fillConfig rebuilds each list from the block before the bindings select the stored values.
 * gatherConfig writes the selected item data back through the same bindings. The resolution list
 * depends on the video standard, the device's snapshot mask and the stored resolution, so it is
 * rebuilt on every fill.
 */
#include "CEncodeSnapShotConfig.h"

#include "EncodeBlock.h"
#include "devconfig/frame/ConfigContext.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

// Block offsets of the three bound fields, each read and written as a 32-bit value through a
// ComboData binding.
constexpr int kResolution = 0x3B32D0;
constexpr int kQuality = 0x3B32D8;
constexpr int kInterval = 0x3B32DC;
constexpr int kEntries = 19;

// One selectable resolution: its names and pixel counts under PAL and NTSC. An entry without an
// NTSC name uses its PAL name and pixel count under both standards.
struct SnapEntry {
    const char* pal;
    const char* ntsc;
    int palPixels;
    int ntscPixels;
};

// The index into this table is both the value stored in the block and the bit number in the
// snapshot mask, so the order of the entries must not change.
const SnapEntry kSnap[kEntries] = {
    {QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "D1(704x576)"), QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "D1(704x480)"), 405504, 337920},
    {QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "HD1(704x288)"), QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "HD1(704x240)"), 202752, 168960},
    {QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "BCIF(352x576)"), QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "BCIF(352x480)"), 202752, 168960},
    {QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "CIF(352x288)"), QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "CIF(352x240)"), 101376, 84480},
    {QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "QCIF(176x144)"), QT_TRANSLATE_NOOP("CEncodeSnapShotConfig", "QCIF(176x120)"), 25344, 21120},
    {"VGA(640x480)", nullptr, 307200, 0},
    {"QVGA(320x240)", nullptr, 76800, 0},
    {"SVCD(480x480)", nullptr, 230400, 0},
    {"QQVGA(160x128)", nullptr, 20480, 0},
    {"ND1(240*192)", nullptr, 46080, 0},
    {"960H(928*576)", nullptr, 533376, 0},
    {"720P(1280*720)", nullptr, 921600, 0},
    {"1.3M(1280*960)", nullptr, 1228800, 0},
    {"UXGA(1600*1200)", nullptr, 1920000, 0},
    {"1080P(1920*1080)", nullptr, 2073600, 0},
    {"WUXGA(1920*1200)", nullptr, 2304000, 0},
    {"2.5M(480x480)", nullptr, 2635776, 0},
    {"3M(160x128)", nullptr, 3145728, 0},
    {"5M(2592*1944)", nullptr, 5271552, 0},
};

} // namespace

CEncodeSnapShotConfig::CEncodeSnapShotConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CEncodeSnapShotConfig"));
    // Page type 39, with a block of EncodeBlock::kSize bytes.
    initConfig(39, EncodeBlock::kSize);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 9, 9);
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setFixedWidth(100);
        return c;
    };
    m_resolution = combo("comboBoxResolution");
    m_quality = combo("comboBoxQuality");
    m_interval = combo("comboBoxInterval");
    grid->addWidget(new QLabel(tr("Resolution"), this), 0, 0);
    grid->addWidget(m_resolution, 0, 1);
    grid->addWidget(new QLabel(tr("Quality"), this), 1, 0);
    grid->addWidget(m_quality, 1, 1);
    grid->addWidget(new QLabel(tr("Snap Interval"), this), 2, 0);
    grid->addWidget(m_interval, 2, 1);
    grid->addWidget(new QLabel(tr("S"), this), 2, 2);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(3, 1);
    // Each binding ties a combo box's item data to a block offset, so item data, not the item's
    // position, is what fill selects and gather stores.
    auto row = [](int offset, QComboBox* c) {
        CFieldBinding b;
        b.offset = offset;
        b.kind = CFieldBinding::ComboData;
        b.widget = c;
        return b;
    };
    m_rows = {row(kResolution, m_resolution), row(kQuality, m_quality), row(kInterval, m_interval)};
}

void CEncodeSnapShotConfig::fillConfig()
{
    const CBlockView b = view();
    // A video standard of 0 selects the PAL names and pixel counts. Any other value selects NTSC.
    const bool pal = b.i32(EncodeBlock::kVideoStandard) == 0;
    auto pixels = [pal](int i) {
        return i >= 0 && i < kEntries ? (pal || !kSnap[i].ntsc ? kSnap[i].palPixels : kSnap[i].ntscPixels) : -1;
    };
    // A zero mask means the primary mask is unset, so the fallback mask decides which resolutions
    // the device offers.
    quint32 mask = b.u32(EncodeBlock::kSnapMask);
    if (mask == 0)
        mask = b.u32(EncodeBlock::kSnapMaskFallback);
    // An out-of-range stored index gives -1, and since every listed pixel count is positive, the
    // list then stays empty.
    const int stored = pixels(b.i32(kResolution));
    m_resolution->clear();
    for (int i = 0; i < kEntries; ++i) {
        // Listed only if the mask bit is set and the entry is no larger than the stored
        // resolution. For example, under PAL with stored index 3 (CIF, 101376 pixels) and mask
        // bits 0–4 set, only CIF and QCIF (25344) are listed.
        if ((mask >> i & 1u) && pixels(i) <= stored)
            m_resolution->addItem(tr(pal || !kSnap[i].ntsc ? kSnap[i].pal : kSnap[i].ntsc), i);
    }
    m_quality->clear();
    const char* qualities[] = {QT_TR_NOOP("Worst"), QT_TR_NOOP("Worse"), QT_TR_NOOP("Medium"),
                               QT_TR_NOOP("Good"),  QT_TR_NOOP("Better"), QT_TR_NOOP("Best")};
    // Qualities are stored as 1 to 6, from Worst to Best.
    for (int i = 0; i < 6; ++i)
        m_quality->addItem(tr(qualities[i]), i + 1);
    m_interval->clear();
    // Device type 2 offers 5–120 and 300–3600 in steps of 300, each stored as the negated count.
    // Other devices store "0.5" as 2, "1" as 1, and 2–5 negated.
    if (g_nCurrentDeviceType == 2) {
        for (int s = 5; s <= 120; ++s)
            m_interval->addItem(QString::number(s), -s);
        for (int s = 300; s <= 3600; s += 300)
            m_interval->addItem(QString::number(s), -s);
    } else {
        m_interval->addItem(tr("0.5"), 2);
        m_interval->addItem(tr("1"), 1);
        for (int s = 2; s <= 5; ++s)
            m_interval->addItem(QString::number(s), -s);
    }
    // A stored value without an item shows none and is saved as read.
    CFieldBinding::fill(b, m_rows);
}

bool CEncodeSnapShotConfig::gatherConfig()
{
    CBlockView b = view();
    // The binding writes each combo's current item data. The page never rejects a save.
    CFieldBinding::gather(b, m_rows);
    return true;
}
