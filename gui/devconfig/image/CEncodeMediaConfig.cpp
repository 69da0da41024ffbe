/*
 * Edits the main and extra stream encode settings of the held channel inside the encode block.
 * fillConfig copies the channel's two stream records into the combos and check boxes, then arms
 * the page through m_loaded. gatherConfig later writes back only the controls edited since that
 * fill. Resolution, quality, frame rate and stream control edits go into the block at once and
 * emit a bit-rate request. The container returns the answer to onUpdateEncodeBitRateValue or
 * onUpdateQualifiedRate, which refill the bit-rate list. After a resolution change, the answer
 * also runs fitExtraStream, which narrows the extra stream's resolutions and frame rates.
 */
#include "CEncodeMediaConfig.h"

#include "EncodeBlock.h"
#include "devconfig/frame/CFieldBinding.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QSpacerItem>

using namespace EncodeBlock;

namespace {

// Size of the zeroed parameter area sent with every bit-rate request.
constexpr int kAreaSize = 128;

// Combo index 0..5 stands for the block's quality value 1..6; fillConfig and the quality slots
// convert between them.
const char* const kQualities[] = {QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Worst"),
                                  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Worse"),
                                  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Medium"),
                                  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Good"),
                                  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Better"),
                                  QT_TRANSLATE_NOOP("CEncodeMediaConfig", "Best")};

// The k-th entry (from 0) whose flag is set in a 32-entry flag table; -1.
int flaggedEntry(const CBlockView& block, int flags, int k)
{
    if (k < 0)
        return -1;
    for (int i = 0; i < kResolutions; ++i) {
        // Because of the short-circuit, k counts down only on set flags. E.g. flags 0,1,0,1 with k
        // = 1: entry 1 takes k to 0, then entry 3 matches and 3 is returned.
        if (block.i32(flags + 4 * i) != 0 && k-- == 0)
            return i;
    }
    return -1;
}

} // namespace

CEncodeMediaConfig::CEncodeMediaConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CEncodeMediaConfig"));
    initConfig(37, kSize);
    // A zeroed record before the first fill, so requestByFrame always has kChannelSize bytes to
    // slice.
    m_saved = QByteArray(kChannelSize, '\0');

    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 9, 9);
    auto* mainTitle = new QLabel(tr("Main Stream"), this);
    mainTitle->setObjectName(QStringLiteral("label"));
    mainTitle->setAlignment(Qt::AlignCenter);
    grid->addWidget(mainTitle, 3, 1);
    auto* extraTitle = new QLabel(tr("Extra Stream"), this);
    extraTitle->setObjectName(QStringLiteral("label_16"));
    extraTitle->setAlignment(Qt::AlignCenter);
    grid->addWidget(extraTitle, 3, 3);
    const char* rows[] = {QT_TR_NOOP("Compression"),    QT_TR_NOOP("Resolution"),    QT_TR_NOOP("Quality"),
                          QT_TR_NOOP("FPS"),            QT_TR_NOOP("Stream Control"), QT_TR_NOOP("Bit Rate (Kb/s)"),
                          QT_TR_NOOP("I Frame Interval"), QT_TR_NOOP("Video/Audio")};
    // Row labels take grid rows 4..11; each stream's seven combos fill rows 4..10 of its column,
    // and its check boxes fill row 11.
    for (int r = 0; r < 8; ++r)
        grid->addWidget(new QLabel(tr(rows[r]), this), 4 + r, 0);

    const QString suffix[2] = {QStringLiteral("Main"), QStringLiteral("Extra")};
    for (int s = 0; s < 2; ++s) {
        Stream& st = m_s[s];
        auto combo = [&](const char* name, int width) {
            auto* c = new QComboBox(this);
            c->setObjectName(QStringLiteral("comboBox%1%2").arg(QLatin1String(name), suffix[s]));
            if (width > 0)
                c->setFixedWidth(width);
            return c;
        };
        // Only the main compression combo gets a fixed width of 150; a width of 0 skips
        // setFixedWidth.
        st.compression = combo("Compression", s == 0 ? 150 : 0);
        st.resolution = combo("Resolution", 150);
        st.quality = combo("Quality", 100);
        st.fps = combo("FPS", 100);
        st.control = combo("StreamCtrl", 150);
        st.bitRate = combo("BitRate", 100);
        st.interval = combo("IFrameInter", 100);
        // Each box says what it switches: the row's "Video/Audio" alone
        // does not tell two bare boxes apart.
        st.video = new QCheckBox(tr("Video"), this);
        st.video->setObjectName(QStringLiteral("checkBoxVideo%1").arg(suffix[s]));
        st.audio = new QCheckBox(tr("Audio"), this);
        st.audio->setObjectName(QStringLiteral("checkBoxAudio%1").arg(suffix[s]));
        for (const char* q : kQualities)
            st.quality->addItem(tr(q));
        st.control->addItem(tr("CBR"));
        st.control->addItem(tr("VBR"));
        // Items run from 2 to 12, so combo index = interval − 2.
        for (int i = 2; i <= 12; ++i)
            st.interval->addItem(QString::number(i));
        const int col = s == 0 ? 1 : 3;
        QComboBox* combos[] = {st.compression, st.resolution, st.quality, st.fps, st.control, st.bitRate, st.interval};
        for (int r = 0; r < 7; ++r)
            grid->addWidget(combos[r], 4 + r, col);
        auto* boxes = new QHBoxLayout;
        boxes->addWidget(st.video);
        boxes->addWidget(st.audio);
        boxes->addStretch(1);
        grid->addLayout(boxes, 11, col);
    }
    // The main video box starts checked and the person can never toggle it; fillConfig still sets
    // its check from the block.
    m_s[0].video->setChecked(true);
    m_s[0].video->setEnabled(false);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 5, 4);
    auto* gap = new QFrame(this);
    gap->setObjectName(QStringLiteral("frame"));
    grid->addWidget(gap, 7, 2);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 0);
    m_profileLabel = new QLabel(tr("Static Encode Config"), this);
    m_profileLabel->setObjectName(QStringLiteral("labelStaticEncode"));
    grid->addWidget(m_profileLabel, 15, 0);
    m_profile = new QComboBox(this);
    m_profile->setObjectName(QStringLiteral("comboBoxStaticEncodeMain"));
    m_profile->setFixedWidth(150);
    grid->addWidget(m_profile, 15, 1);
    grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 17, 0);

    using C = QComboBox;
    constexpr auto changed = QOverload<int>::of(&C::currentIndexChanged);
    // Only resolution, quality, frame rate, stream control and extra video react at once;
    // compression, bit rate, interval and audio are read only by gatherConfig.
    connect(m_s[1].video, &QCheckBox::stateChanged, this, &CEncodeMediaConfig::onExtraVideoCheckStateChanged);
    connect(m_s[0].resolution, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexResolutionMain);
    connect(m_s[0].quality, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexQualityMain);
    connect(m_s[0].fps, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexFPSMain);
    connect(m_s[0].control, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlMain);
    connect(m_s[1].resolution, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexResolutionExtra);
    connect(m_s[1].quality, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexQualityExtra);
    connect(m_s[1].fps, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexFPSExtra);
    connect(m_s[1].control, changed, this, &CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlExtra);
}

int CEncodeMediaConfig::streamAt(int stream) const
{
    return streamOffset(m_channel, stream);
}

void CEncodeMediaConfig::setIndexIfValid(QComboBox* combo, qint64 index)
{
    // An index outside the list clears the selection (-1). Callers pass qint64, so subtracting 1
    // or 2 from any stored int32 cannot overflow.
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? int(index) : -1);
}

void CEncodeMediaConfig::showEvent(QShowEvent* event)
{
    // A show from the application rather than the window system disarms the slots until the next
    // fillConfig sets m_loaded again. Edits made in between neither touch the block nor send
    // requests.
    if (!event->spontaneous())
        m_loaded = false;
    CConfigPageBase::showEvent(event);
}

void CEncodeMediaConfig::fillConfig()
{
    m_profile->hide();
    m_profileLabel->hide();
    // Disarmed while the combos are cleared and refilled: their index-change signals reach the
    // slots, which then return early.
    m_loaded = false;
    m_resolutionPending = false;
    m_channel = heldChannel();
    // A channel outside the block's records fills nothing.
    if (!channelValid())
        return;
    CBlockView b = view();
    // Snapshot of the channel's record as read; requestByFrame sends a stream's slice of it as the
    // previous format.
    m_saved = b.bytes(channelOffset(m_channel), kChannelSize);
    const QStringList compressions = compressionNames();
    for (int s = 0; s < 2; ++s) {
        Stream& st = m_s[s];
        const int rec = streamAt(s);
        st.compression->clear();
        for (int i = 0; i < kCompressions; ++i) {
            if (b.i32(kCompressionFlags[s] + 4 * i) != 0)
                st.compression->addItem(compressions.at(i), i); // codec names, as they stand
        }
        // Each item carries its compression index as data. A stored value that is not offered
        // finds nothing, and the combo keeps the first item, which Qt selects on the first
        // addItem.
        const int c = st.compression->findData(b.i32(rec + Compression));
        if (c >= 0)
            st.compression->setCurrentIndex(c);

        st.resolution->clear();
        for (int i = 0; i < kResolutions; ++i) {
            if (b.i32(kResolutionFlags[s] + 4 * i) == 0)
                continue;
            st.resolution->addItem(QLatin1String(resolutionEntry(i).name)); // format names, as they stand
            // The stored resolution index selects the position of its entry among the offered
            // entries only.
            if (i == b.i32(rec + Resolution))
                st.resolution->setCurrentIndex(st.resolution->count() - 1);
        }
        setIndexIfValid(st.quality, qint64(b.i32(rec + Quality)) - 1);

        st.fps->clear();
        // The frame-rate list runs from 1 to the stream's maximum, clamped to 0..1000; a maximum
        // of 0 leaves the list empty.
        const int maxRate = qBound(0, int(b.i32(s == 0 ? kMaxRateMain : kMaxRateExtra)), 1000);
        for (int i = 1; i <= maxRate; ++i)
            st.fps->addItem(QString::number(i));
        const int rate = b.i32(rec + Rate);
        // E.g. with a maximum of 25: a stored 10 selects index 9 ("10"), a stored 25 or 30 selects
        // the top "25", and a stored 0 gives -1, no selection.
        setIndexIfValid(st.fps, rate < maxRate ? qint64(rate) - 1 : maxRate - 1);

        setIndexIfValid(st.control, b.i32(rec + Control));
        // Index 0 is CBR: bit rate can be chosen and quality is greyed. VBR is the other way
        // round, as in onControl.
        const bool cbr = st.control->currentIndex() == 0;
        st.bitRate->setEnabled(cbr);
        st.quality->setEnabled(!cbr);
        setIndexIfValid(st.interval, qint64(b.i32(rec + Interval)) - 2);
        st.video->setChecked(b.u8(rec + kVideoOn) != 0);
        st.audio->setChecked(b.u8(rec + kAudioOn) != 0);
    }
    // Extra audio is usable only while extra video is checked; m_extraAudio keeps the read audio
    // check for onExtraVideoCheckStateChanged to restore.
    m_s[1].audio->setEnabled(m_s[1].video->isChecked());
    m_extraAudio = m_s[1].audio->isChecked();

    m_profile->clear();
    m_profileShown = false;
    const char* names[] = {QT_TR_NOOP("baseline"), QT_TR_NOOP("main profile"), QT_TR_NOOP("high profile")};
    // A nonzero profile mode byte offers all three profiles, with the item data 51, 41 and 40, and
    // selects from the channel's own profile record, whose first int32 is 1-based.
    if (b.u8(kProfileMode) != 0) {
        const int data[] = {51, 41, 40};
        for (int i = 0; i < 3; ++i)
            m_profile->addItem(tr(names[i]), data[i]);
        setIndexIfValid(m_profile, qint64(b.i32(kChannelProfiles + kProfileSize * m_channel)) - 1);
        m_profileShown = true;
    } else {
        const int mask = b.i32(kProfileMask);
        // Bits 0..2 of the mask pick baseline, main and high. E.g. mask 5 lists baseline and high
        // profile, and a stored choice of 1 selects high profile. A single item is always
        // selected; a mask of 0 or above 7 keeps the profile hidden.
        if (mask >= 1 && mask <= 7) {
            for (int i = 0; i < 3; ++i) {
                if (mask >> i & 1)
                    m_profile->addItem(tr(names[i]));
            }
            setIndexIfValid(m_profile, m_profile->count() == 1 ? 0 : b.i32(kProfileChoice));
            m_profileShown = true;
        }
    }
    m_profile->setVisible(m_profileShown);
    m_profileLabel->setVisible(m_profileShown);
    // A save writes only the controls the person changes from here.
    for (const Stream& st : m_s) {
        // Resolution, quality and frame rate are not marked, because their slots write them into
        // the block as soon as they change.
        for (QWidget* w : {static_cast<QWidget*>(st.compression), static_cast<QWidget*>(st.control),
                           static_cast<QWidget*>(st.interval), static_cast<QWidget*>(st.video),
                           static_cast<QWidget*>(st.audio), static_cast<QWidget*>(st.bitRate)})
            CFieldBinding::markFilled(w);
    }
    CFieldBinding::markFilled(m_profile);
    m_loaded = true;
}

bool CEncodeMediaConfig::gatherConfig()
{
    // A channel outside the block's records reports failure and writes nothing.
    if (!channelValid())
        return false;
    CBlockView b = view();
    for (int s = 0; s < 2; ++s) {
        const Stream& st = m_s[s];
        const int rec = streamAt(s);
        // A combo without a valid choice, or a control left as filled,
        // leaves its field as read.
        auto edited = [](const QWidget* w) { return !CFieldBinding::showsFilled(w); };
        if (st.control->currentIndex() >= 0 && edited(st.control))
            b.setI32(rec + Control, st.control->currentIndex());
        bool ok = false;
        // The bit-rate item's text is the rate itself; a current item without a number writes
        // nothing.
        const int rate = st.bitRate->currentText().toInt(&ok);
        if (ok && edited(st.bitRate))
            b.setI32(rec + BitRate, rate);
        if (st.interval->currentIndex() >= 0 && edited(st.interval))
            b.setI32(rec + Interval, st.interval->currentIndex() + 2);
        if (edited(st.video))
            b.setU8(rec + kVideoOn, st.video->isChecked() ? 1 : 0);
        if (edited(st.audio))
            b.setU8(rec + kAudioOn, st.audio->isChecked() ? 1 : 0);
        if (st.compression->currentIndex() >= 0 && edited(st.compression))
            b.setI32(rec + Compression, st.compression->currentData().toInt());
    }
    const bool profileEdited = !CFieldBinding::showsFilled(m_profile);
    // The profile is written only while it is shown: index + 1 and the item data go into the
    // channel's profile record, and the bare index goes into kProfileChoice.
    if (m_profile->isVisibleTo(this) && m_profile->currentIndex() >= 0 && profileEdited) {
        const int at = kChannelProfiles + kProfileSize * m_channel;
        b.setI32(at, m_profile->currentIndex() + 1);
        b.setI32(at + 4, m_profile->currentData().toInt());
    }
    if (m_profileShown && m_profile->currentIndex() >= 0 && profileEdited)
        b.setI32(kProfileChoice, m_profile->currentIndex());
    // The saved record becomes the previous format for later frame-rate requests.
    m_saved = b.bytes(channelOffset(m_channel), kChannelSize);
    return true;
}

void CEncodeMediaConfig::fillBitRates(int stream, const QList<int>& rates, int reference)
{
    // Any nonzero stream number means the extra stream.
    QComboBox* combo = m_s[stream == 0 ? 0 : 1].bitRate;
    // Blocked, so clearing and refilling the list emits no index changes.
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (int rate : rates)
        combo->addItem(QString::number(rate));
    combo->setCurrentIndex(bitRateIndex(rates, reference));
}

void CEncodeMediaConfig::onUpdateQualifiedRate(int stream, QByteArray list)
{
    if (!channelValid())
        return;
    // The reference is the bit rate the block holds for that stream; bitRateIndex places the
    // selection by it.
    const int reference = view().i32(streamAt(stream == 0 ? 0 : 1) + BitRate);
    fillBitRates(stream, bitRates(list), reference);
    // The rate shown nearest to the block's own is not written unless the
    // person chooses one.
    CFieldBinding::markFilled(m_s[stream == 0 ? 0 : 1].bitRate);
}

void CEncodeMediaConfig::onUpdateEncodeBitRateValue(int stream, QByteArray list, int value)
{
    // A failed computation leaves the list as it was.
    if (value < 0 || !channelValid())
        return;
    fillBitRates(stream, bitRates(list), value);
    // The list answers the person's edit (a resolution, quality, frame rate
    // or control) and the page chose the rate in it: the rate shown is the
    // rate written, even where it stands at the index the read had.
    CFieldBinding::markChanged(m_s[stream == 0 ? 0 : 1].bitRate);
    // Only the answer after a resolution change refits the extra stream. The fit's own resolution
    // choice runs onResolution again, which sets the flag. Clearing it after fitExtraStream keeps
    // the answer to that request from fitting once more.
    if (m_resolutionPending) {
        fitExtraStream();
        m_resolutionPending = false;
    }
}

void CEncodeMediaConfig::requestRates(int stream, bool ownSelection)
{
    QByteArray area(kAreaSize, '\0');
    // The eighth int32 (byte 28) is set to 1 only when the extra resolution was chosen by
    // fitExtraStream itself.
    if (ownSelection)
        CBlockView(&area).setI32(7 * 4, 1);
    emit getCodeStearmValue(block(), m_channel, stream, area);
}

void CEncodeMediaConfig::requestByFrame(int stream)
{
    // The previous format comes from m_saved, so it is the stream as last read or saved, not the
    // edited block; kStreamSize skips to the extra stream's slice.
    emit getCodeStreamValueByFrameChanged(block(), m_channel, m_saved.mid(stream ? kStreamSize : 0, kFormatSize),
                                          stream, QByteArray(kAreaSize, '\0'));
}

void CEncodeMediaConfig::onResolution(int stream, int index)
{
    // A cleared combo (-1) or a disarmed page does nothing.
    if (index < 0 || !m_loaded || !channelValid())
        return;
    // Cleared first, so a position that maps to no flagged entry leaves no refit pending.
    m_resolutionPending = false;
    CBlockView b = view();
    const int entry = flaggedEntry(b, kResolutionFlags[stream], index);
    if (entry < 0)
        return;
    b.setI32(streamAt(stream) + Resolution, entry);
    // Only fitExtraStream sets m_ownSelection, around its own selection; it is consumed here, so
    // the person's next choice sends no flag.
    const bool own = stream == 1 && m_ownSelection;
    if (own)
        m_ownSelection = false;
    requestRates(stream, own);
    m_resolutionPending = true;
}

void CEncodeMediaConfig::onSimple(int stream, int field, int value)
{
    // value is the 1-based combo index, so a cleared combo arrives as 0 and is ignored.
    if (value < 1 || !m_loaded || !channelValid())
        return;
    view().setI32(streamAt(stream) + field, value);
    // A frame-rate change asks by the previous format; a quality change asks like the other
    // fields.
    if (field == Rate)
        requestByFrame(stream);
    else
        requestRates(stream);
}

void CEncodeMediaConfig::onControl(int stream, int index)
{
    if (index < 0 || !m_loaded || !channelValid())
        return;
    m_s[stream].bitRate->setEnabled(index == 0);
    m_s[stream].quality->setEnabled(index != 0);
    view().setI32(streamAt(stream) + Control, index);
    requestRates(stream);
}

void CEncodeMediaConfig::onChangeCurrentIndexResolutionMain(int index)
{
    onResolution(0, index);
}

void CEncodeMediaConfig::onChangeCurrentIndexQualityMain(int index)
{
    onSimple(0, Quality, index + 1);
}

void CEncodeMediaConfig::onChangeCurrentIndexFPSMain(int index)
{
    onSimple(0, Rate, index + 1);
}

void CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlMain(int index)
{
    onControl(0, index);
}

void CEncodeMediaConfig::onChangeCurrentIndexResolutionExtra(int index)
{
    onResolution(1, index);
}

void CEncodeMediaConfig::onChangeCurrentIndexQualityExtra(int index)
{
    onSimple(1, Quality, index + 1);
}

void CEncodeMediaConfig::onChangeCurrentIndexFPSExtra(int index)
{
    onSimple(1, Rate, index + 1);
}

void CEncodeMediaConfig::onChangeCurrentIndexStreamCtrlExtra(int index)
{
    onControl(1, index);
}

void CEncodeMediaConfig::onExtraVideoCheckStateChanged(int state)
{
    QCheckBox* audio = m_s[1].audio;
    // Unchecking remembers the audio check and clears it; checking again restores the remembered
    // check. Audio is usable only while extra video is on.
    if (state != Qt::Checked) {
        m_extraAudio = audio->isChecked();
        audio->setChecked(false);
    } else {
        audio->setChecked(m_extraAudio);
    }
    audio->setEnabled(state == Qt::Checked);
}

void CEncodeMediaConfig::fitExtraStream()
{
    CBlockView b = view();
    const ExtraFit fit = EncodeBlock::fitExtraStream(b, m_channel);
    const int extra = streamAt(1);
    const Stream& st = m_s[1];
    // The extra controls are shown only while the extra record's video byte is 1.
    const bool videoOn = b.u8(extra + kVideoOn) == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{st.video, st.audio, st.resolution, st.quality, st.fps,
                                                      st.control, st.bitRate, st.interval})
        w->setVisible(videoOn);
    // Nothing fits (or nothing to fit by): the extra lists and record stay.
    if (!fit.valid)
        return;
    // Copy of the extra format as edited, taken before the lists and record are rewritten; the
    // choices below are restored from it.
    const QByteArray prev = b.bytes(extra, kFormatSize);
    const CBlockView p = CBlockView::reader(prev);
    const int prevRes = p.i32(Resolution);
    if (prevRes < 0 || prevRes >= kResolutions)
        return;

    // Disarmed while rebuilding, so the cleared and refilled combos do not run onResolution or
    // onSimple.
    m_loaded = false;
    st.resolution->clear();
    const quint32 limit = pixels(fit.resolution);
    for (int i = 0; i < kResolutions; ++i) {
        // An entry is offered when it has pixels, has no more than the fit's resolution, and has
        // its bit set in fit.allowed. The block's extra flag table is rewritten to match, so
        // flaggedEntry maps the new positions.
        const bool offered = pixels(i) > 0 && pixels(i) <= limit && (fit.allowed >> i & 1u);
        b.setI32(kResolutionFlags[1] + 4 * i, offered ? 1 : 0);
        if (offered)
            st.resolution->addItem(QString::fromLatin1(resolutionEntry(i).name));
    }
    // The frame-rate list is rebuilt only when its length differs from fit.rate.
    if (st.fps->count() != fit.rate) {
        st.fps->clear();
        for (int i = 1; i <= fit.rate; ++i)
            st.fps->addItem(QString::number(i));
    }
    // Armed again before selecting, so the selections below go through the slots, write the block
    // and send requests.
    m_loaded = true;

    // Cleared first, so selecting the same position still emits an index change.
    st.resolution->setCurrentIndex(-1);
    int item = 0;
    bool found = false;
    for (int i = 0; i < kResolutions; ++i) {
        if (b.i32(kResolutionFlags[1] + 4 * i) == 0)
            continue;
        if (i == prevRes) {
            // Marks the selection as the fit's own, so onResolution sends the flagged request.
            m_ownSelection = true;
            st.resolution->setCurrentIndex(item);
            m_ownSelection = false;
            b.setI32(extra + Resolution, prevRes);
            found = true;
            break;
        }
        ++item;
    }
    // A previous resolution that is no longer offered falls back to the first offered one, through
    // onResolution without the flag.
    if (!found && st.resolution->count() > 0)
        st.resolution->setCurrentIndex(0);

    const int prevRate = p.i32(Rate);
    // E.g. with fit.rate 15: a previous 10 stays, while a previous 20, 15 or 0 becomes 15.
    if (prevRate >= 1 && prevRate < fit.rate) {
        st.fps->setCurrentIndex(prevRate - 1);
        b.setI32(extra + Rate, prevRate);
    } else {
        st.fps->setCurrentIndex(fit.rate - 1);
        b.setI32(extra + Rate, fit.rate);
    }
    // Control, quality and interval are copied back from the saved copy and shown, since the
    // selections above may have run the stream slots.
    b.setI32(extra + Control, p.i32(Control));
    setIndexIfValid(st.control, p.i32(Control));
    b.setI32(extra + Quality, p.i32(Quality));
    setIndexIfValid(st.quality, qint64(p.i32(Quality)) - 1);
    b.setI32(extra + Interval, p.i32(Interval));
    setIndexIfValid(st.interval, qint64(p.i32(Interval)) - 2);
}
