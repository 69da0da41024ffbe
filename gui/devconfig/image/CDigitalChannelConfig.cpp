/*
 * Page for per-channel network-channel settings, stored in the page's byte block and accessed
 * through view(). fillConfig reads the header flags and the channel count, builds the channel,
 * mode and decode combos, and then calls fillChannel. fillChannel shows one channel's record and
 * its list of remote-device slots as table rows. Changes go back into the block in several places:
 * storeChannel on a channel switch and in gatherConfig, and the add, edit and delete handlers,
 * which write records directly. In single link, a row click writes the current record.
 * CFieldBinding marks remember which controls still show what was read, so only changed controls
 * are written. m_currentChannel is the channel whose controls are on screen.
 */
#include "CDigitalChannelConfig.h"

#include "CRemoteChannelDlg.h"
#include "devconfig/frame/CFieldBinding.h"
#include "RemoteDeviceRecords.h"
#include "shell/CentredItem.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// DIGIT_CHANNEL_CONFIG_INFO
constexpr int kSyncLocked = 0;
constexpr int kTimeModeUsed = 1;
constexpr int kShowTimeMode = 2;
constexpr int kDecodeLevels = 3;
constexpr int kChannelCount = 4;
constexpr int kChannelBase = 8;
// Seven u32 level tops at bytes 12–39, followed by one u32 decode value per channel at bytes
// 40–295.
constexpr int kLevels = 12;       // u32[7]
constexpr int kDecodeValues = 40; // u32[64]
// Channel c's record starts at 296 + 19356 × c. For example, channel 2 starts at 39008.
constexpr int kChannels = 296;
constexpr int kChannelSize = 19356;
// Sits right after 64 channel records: 296 + 64 × 19356 = 1239080. It holds one i32 per channel.
constexpr int kTimeModes = 1239080; // i32[64]
constexpr int kLevelCount = 7;

// DIGIT_CHANNEL_RECORD
constexpr int kEnable = 0;
constexpr int kLinkMode = 4;
constexpr int kTourTime = 8;
constexpr int kCurrentRecord = 12;
constexpr int kTimeSync = 16;
// The remote-device slots start 20 bytes into a channel record, each RemoteDevice::kRecordSize
// bytes long.
constexpr int kRemotes = 20;

// Bounds of the tour time in seconds.
constexpr int kTourMin = 10;
constexpr int kTourMax = 600;
// Index of "Zone Time" in m_time.
constexpr int kZoneTime = 3;
// When a checked remote record has this device type, the time combo is locked to Zone Time.
constexpr int kLockingType = 3;

// Maps a device-type value to its translated text, for example 4 to "NVR". Values outside 0–5 give
// an empty string.
QString deviceTypeText(int type)
{
    static const char* const kTypes[] = {
        QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "DVR"),
        QT_TRANSLATE_NOOP("CDigitalChannelConfig", "HVR"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC"),
        QT_TRANSLATE_NOOP("CDigitalChannelConfig", "NVR"), QT_TRANSLATE_NOOP("CDigitalChannelConfig", "IPC")};
    if (type < 0 || type >= int(sizeof kTypes / sizeof *kTypes))
        return QString();
    return CDigitalChannelConfig::tr(kTypes[type]);
}

} // namespace

CDigitalChannelConfig::CDigitalChannelConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CDigitalChannelConfig"));
    setWindowTitle(QStringLiteral("CDigitalChannelConfig"));
    initConfig(59);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(30, 30, 30, 20);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(12);
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setMinimumWidth(80);
        return l;
    };
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setMinimumWidth(150);
        return c;
    };
    grid->addWidget(label("labelChannel", tr("Channel")), 0, 0);
    m_channel = combo("comboBoxChannel");
    grid->addWidget(m_channel, 0, 1);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    grid->addWidget(m_enable, 0, 2);

    m_syncLabel = label("labelSync", tr("Sync"));
    grid->addWidget(m_syncLabel, 1, 0);
    auto* syncBox = new QHBoxLayout;
    m_sync = new QCheckBox(this);
    m_sync->setObjectName(QStringLiteral("checkBoxSync"));
    m_sync->setChecked(false);
    m_time = combo("comboBoxTime");
    m_time->addItems({tr("Do Not Sync"), tr("UTC Date"), tr("Local Time"), tr("Zone Time")});
    m_time->hide();
    syncBox->addWidget(m_sync);
    syncBox->addWidget(m_time);
    syncBox->addStretch(1);
    grid->addLayout(syncBox, 1, 1);
    m_decodeLabel = label("labelDecode", tr("Decode"));
    grid->addWidget(m_decodeLabel, 1, 2);
    m_decode = combo("comboBoxDecode");
    grid->addWidget(m_decode, 1, 3);

    grid->addWidget(label("labelMode", tr("Mode")), 2, 0);
    m_mode = combo("comboBoxMode");
    grid->addWidget(m_mode, 2, 1);
    m_tourLabel = label("labelTourTime", tr("Tour Time"));
    grid->addWidget(m_tourLabel, 2, 2);
    auto* tourBox = new QHBoxLayout;
    m_tourTime = new QLineEdit(this);
    m_tourTime->setObjectName(QStringLiteral("lineEditTourTime"));
    m_tourTime->setFixedWidth(100);
    m_secLabel = label("labelSec", tr("Sec"));
    tourBox->addWidget(m_tourTime);
    tourBox->addWidget(m_secLabel);
    tourBox->addStretch(1);
    grid->addLayout(tourBox, 2, 3);
    grid->setColumnStretch(4, 1);

    auto* caption = new QLabel(tr("Network Configurations"), this);
    caption->setObjectName(QStringLiteral("labelNetConfigList"));
    caption->setAlignment(Qt::AlignCenter);
    grid->addWidget(caption, 3, 0, 1, 5);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewNetConfigList"));
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels(
        {tr("No."), tr("Config Name"), tr("Device Type"), tr("IP Address"), tr("Remote Channel")});
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 70);
    for (int c = 1; c < 5; ++c)
        m_table->setColumnWidth(c, 100);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->addWidget(m_table, 4, 0, 1, 5);
    grid->setRowStretch(4, 1);

    auto* buttons = new QHBoxLayout;
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("toolButtonAdd"));
    m_add->setText(tr("Add"));
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("toolButtonDelete"));
    m_delete->setText(tr("Delete"));
    for (QToolButton* b : {m_add, m_delete}) {
        b->setMinimumSize(80, 30);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    grid->addLayout(buttons, 5, 0, 1, 5);

    for (QWidget* w : {static_cast<QWidget*>(m_tourLabel), static_cast<QWidget*>(m_tourTime),
                       static_cast<QWidget*>(m_secLabel)})
        w->hide();

    // One remote-channel dialog is reused for both adding and editing records.
    m_dialog = new CRemoteChannelDlg(this);

    connect(m_channel, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDigitalChannelConfig::onChangedChannel);
    connect(m_mode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &CDigitalChannelConfig::onChangedMode);
    connect(m_add, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnAdd);
    connect(m_delete, &QToolButton::clicked, this, &CDigitalChannelConfig::onBtnDelete);
    connect(m_enable, &QCheckBox::stateChanged, this, &CDigitalChannelConfig::onSetBtnEnable);
    connect(m_tourTime, &QLineEdit::textChanged, this, &CDigitalChannelConfig::onTourTimeChanged);
    connect(m_tourTime, &QLineEdit::editingFinished, this, &CDigitalChannelConfig::onTourTimeEditingFinished);
    connect(m_table, &QTableView::clicked, this, &CDigitalChannelConfig::onClickedRow);
    connect(m_table, &QTableView::doubleClicked, this, &CDigitalChannelConfig::onDoubleClickedRow);
    // These page signals are forwarded to the dialog, so it can react to device answers while it
    // is open.
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelConfig, m_dialog,
            &CRemoteChannelDlg::onUpdateDeviceCofnig);
    connect(this, &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice, m_dialog,
            &CRemoteChannelDlg::onUpdateSearchDevice);
    connect(this, &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP, m_dialog,
            &CRemoteChannelDlg::onUpdateModifyDeviceIP);
}

int CDigitalChannelConfig::channelAt(int c) const
{
    return kChannels + kChannelSize * c;
}

// For example, channel 0, slot 1 is at 296 + 20 + RemoteDevice::kRecordSize.
int CDigitalChannelConfig::slotAt(int c, int slot) const
{
    return channelAt(c) + kRemotes + RemoteDevice::kRecordSize * slot;
}

// "All" carries m_channelCount as its data, which falls back to 0. So adding, editing, deleting
// and choosing rows under "All" work on channel 0's list.
int CDigitalChannelConfig::listChannel() const
{
    const int c = m_channel->currentData().toInt();
    return c >= 0 && c < m_channelCount ? c : 0;
}

// Rows skip empty slots, so the slot number is stored in column 0 under kSlotRole rather than
// derived from the row. A missing item gives -1.
int CDigitalChannelConfig::rowSlot(int row) const
{
    QStandardItem* item = m_model->item(row, 0);
    return item ? item->data(kSlotRole).toInt() : -1;
}

// Counts slots with a non-empty address wherever they lie; the used slots need not be contiguous.
int CDigitalChannelConfig::usedSlots(int c)
{
    const CBlockView b = view();
    int used = 0;
    for (int s = 0; s < kSlots; ++s)
        used += b.text(slotAt(c, s) + RemoteDevice::kRemoteAddress, RemoteDevice::kAddressWidth).isEmpty() ? 0 : 1;
    return used;
}

void CDigitalChannelConfig::fillConfig()
{
    // Kept false while the combos are rebuilt, so the slots their signals trigger return without
    // doing anything.
    m_filled = false;
    const CBlockView b = view();
    m_syncLocked = b.u8(kSyncLocked) != 0;
    m_timeModeUsed = b.u8(kTimeModeUsed) != 0;
    m_answerDevice = heldDevice();
    m_channelCount = qBound(0, int(b.i32(kChannelCount)), kMaxChannels);
    {
        const QSignalBlocker quiet(m_channel);
        m_channel->clear();
        // Read as a 64-bit value so that base + i + 1 cannot overflow. For example, base 4 and
        // count 2 give the items "5", "6" and "All".
        const qint64 base = b.i32(kChannelBase);
        for (int i = 0; i < m_channelCount; ++i)
            m_channel->addItem(QString::number(base + i + 1), i);
        // No "All" is added for a single channel. With a count of 0, "All" is the only item and
        // carries data 0.
        if (m_channelCount != 1)
            m_channel->addItem(tr("All"), m_channelCount);
        m_channel->setCurrentIndex(0);
    }
    {
        const QSignalBlocker quiet(m_mode);
        m_mode->clear();
        m_mode->addItems({tr("Single Link"), tr("Multiple Links")});
    }
    m_decode->clear();
    // The decode combo gets its seven items only when the flag is set. fillChannel and
    // storeChannel rely on that count, or on an index of -1.
    const bool levels = b.u8(kDecodeLevels) != 0;
    m_decodeLabel->setVisible(levels);
    m_decode->setVisible(levels);
    if (levels) {
        // From the most real-time to the most fluent, the balance between.
        m_decode->addItems({tr("Real Time %1").arg(1), tr("Real Time %1").arg(2), tr("Balanced"),
                            tr("Fluency %1").arg(1), tr("Fluency %1").arg(2), tr("Fluency %1").arg(3),
                            tr("Fluency %1").arg(4)});
    }
    // The flag decides whether sync is shown as the check box or as the time combo.
    const bool timeModes = b.u8(kShowTimeMode) != 0;
    m_sync->setVisible(!timeModes);
    m_time->setVisible(timeModes);
    m_filled = true;
    m_chosenRow = -1;
    m_currentChannel = 0;
    fillChannel(0);
}

void CDigitalChannelConfig::fillChannel(int c)
{
    if (!m_filled || c < 0 || c >= m_channelCount)
        return;
    const CBlockView b = view();
    const int rec = channelAt(c);
    m_timeLock = false;
    // While "All" is selected, the combo keeps showing it even though channel 0's data is on
    // screen.
    if (m_channel->currentData().toInt() != m_channelCount) {
        const QSignalBlocker quiet(m_channel);
        m_channel->setCurrentIndex(m_channel->findData(c));
    }
    {
        const QSignalBlocker quiet(m_enable);
        m_enable->setChecked(b.u8(rec + kEnable) != 0);
    }
    bool sync = b.u8(rec + kTimeSync) != 0;
    // When the per-channel time modes are in use, they override the record's sync byte: a mode of
    // 1 or more counts as synced.
    if (m_timeModeUsed)
        sync = b.i32(kTimeModes + 4 * c) >= 1;
    m_sync->setChecked(sync);
    m_linkMode = b.i32(rec + kLinkMode);
    {
        const QSignalBlocker quiet(m_mode);
        // A link mode other than 0 or 1 shows no choice, but m_linkMode keeps the raw value.
        m_mode->setCurrentIndex(m_linkMode == 0 || m_linkMode == 1 ? m_linkMode : -1);
    }
    fillRows(c);
    // The lock is cleared and the time combo re-enabled first, because applyChecks below may lock
    // it again for this channel's rows.
    m_time->setEnabled(true);
    balanceSyncControls(1);
    const bool tour = m_linkMode != 0;
    for (QWidget* w : {static_cast<QWidget*>(m_tourLabel), static_cast<QWidget*>(m_tourTime),
                       static_cast<QWidget*>(m_secLabel)})
        w->setVisible(tour);
    if (tour) {
        const QSignalBlocker quiet(m_tourTime);
        m_tourTime->setText(QString::number(b.i32(rec + kTourTime)));
    }
    applyChecks(c, m_linkMode);
    // m_marks holds the slot of the channel's current record. onClickedRow compares the row checks
    // against it to find which check the person changed.
    m_marks[c].reset();
    const int current = b.i32(rec + kCurrentRecord);
    // The current record is numbered from 1, and 0 means none is chosen.
    if (current >= 1 && current <= kSlots)
        m_marks[c].set(current - 1);

    if (m_decode->count() == kLevelCount) {
        const quint32 value = b.u32(kDecodeValues + 4 * c);
        int level = -1;
        // Picks the level whose range (previous top, top] holds the value. For example, with
        // ascending tops 10, 20, 30 and so on, a value of 15 gives level 1 and a value of 0 gives
        // level 0.
        for (int k = 0; k < kLevelCount && level < 0; ++k) {
            const quint32 top = b.u32(kLevels + 4 * k);
            if (value <= top && (k == 0 || value > b.u32(kLevels + 4 * (k - 1))))
                level = k;
        }
        // A value above every level shows none, and is kept on a save.
        m_decode->setCurrentIndex(level);
    }
    // Runs after m_timeLock is set, so a locked time combo stays disabled even when the channel is
    // enabled.
    onSetBtnEnable(m_enable->checkState());
    if (m_timeModeUsed) {
        const int mode = b.i32(kTimeModes + 4 * c);
        m_time->setCurrentIndex(mode >= 0 && mode < m_time->count() ? mode : -1);
    }
    // What the channel shows now is what the device sent: a save writes only
    // the controls and row checks the person changes from here.
    for (QWidget* w : {static_cast<QWidget*>(m_enable), static_cast<QWidget*>(m_sync),
                       static_cast<QWidget*>(m_time), static_cast<QWidget*>(m_mode),
                       static_cast<QWidget*>(m_decode), static_cast<QWidget*>(m_tourTime)})
        CFieldBinding::markFilled(w);
    // Each row's check at fill time is kept in kFilledCheckRole, so storeRowChecks can skip rows
    // the person left alone.
    for (int row = 0; row < m_model->rowCount(); ++row)
        m_model->item(row, 0)->setData(m_model->item(row, 0)->checkState(), kFilledCheckRole);
}

// Column 0 must already hold its item, which fillRows creates first. That cell shows slot + 1, and
// the remote channel is also shown counted from 1.
void CDigitalChannelConfig::setRowCells(int row, int slot, const QByteArray& record)
{
    const CBlockView r = CBlockView::reader(record);
    m_model->setItem(row, 1, centredItem(r.text(RemoteDevice::kRemoteName, RemoteDevice::kTextWidth)));
    m_model->setItem(row, 2, centredItem(deviceTypeText(r.i32(RemoteDevice::kRemoteDeviceType))));
    m_model->setItem(row, 3, centredItem(r.text(RemoteDevice::kRemoteAddress, RemoteDevice::kAddressWidth)));
    m_model->setItem(row, 4, centredItem(QString::number(qint64(r.i32(RemoteDevice::kRemoteChannel)) + 1)));
    QStandardItem* number = m_model->item(row, 0);
    number->setText(QString::number(slot + 1));
    number->setData(slot, kSlotRole);
}

// For example, with slots 0 and 3 used, the table shows two rows numbered 1 and 4.
void CDigitalChannelConfig::fillRows(int c)
{
    m_model->removeRows(0, m_model->rowCount());
    const CBlockView b = view();
    for (int s = 0; s < kSlots; ++s) {
        const int at = slotAt(c, s);
        if (b.text(at + RemoteDevice::kRemoteAddress, RemoteDevice::kAddressWidth).isEmpty())
            continue;
        const int row = m_model->rowCount();
        QStandardItem* number = centredItem(QString());
        number->setCheckable(true);
        number->setCheckState(Qt::Unchecked);
        m_model->setItem(row, 0, number);
        setRowCells(row, s, b.bytes(at, RemoteDevice::kRecordSize));
    }
}

// m_timeLock keeps onSetBtnEnable from enabling the combo again.
void CDigitalChannelConfig::lockTimeMode()
{
    m_time->setEnabled(false);
    balanceSyncControls(1);
    m_time->setCurrentIndex(kZoneTime);
    m_timeLock = true;
}

void CDigitalChannelConfig::applyChecks(int c, int mode)
{
    const CBlockView b = view();
    const int current = b.i32(channelAt(c) + kCurrentRecord);
    bool locking = false;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int slot = rowSlot(row);
        const int at = slotAt(c, slot);
        // In single link, only the row whose slot + 1 equals the current record is checked. In a
        // tour, each row shows its record's first byte.
        const bool checked = mode == 0 ? slot + 1 == current : b.u8(at) != 0;
        m_model->item(row, 0)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        if (checked && b.i32(at + RemoteDevice::kRemoteDeviceType) == kLockingType)
            locking = true;
    }
    if (locking)
        lockTimeMode();
}

// The only call here passes 1, which shows the sync check box exactly when the time combo is
// hidden.
void CDigitalChannelConfig::balanceSyncControls(int which)
{
    if (which == 0)
        m_time->setVisible(m_sync->isHidden());
    else
        m_sync->setVisible(m_time->isHidden());
}

void CDigitalChannelConfig::storeChannel(int c)
{
    if (c < 0 || c >= m_channelCount)
        return;
    CBlockView b = view();
    const int rec = channelAt(c);
    // A control counts as edited once it no longer shows the value that was read.
    auto edited = [](const QWidget* w) { return !CFieldBinding::showsFilled(w); };
    if (edited(m_enable))
        b.setU8(rec + kEnable, m_enable->isChecked() ? 1 : 0);
    // With time modes in use, the sync byte follows the time combo: any mode above "Do Not Sync"
    // stores 1.
    if (m_timeModeUsed) {
        if (m_time->currentIndex() >= 0 && edited(m_time))
            b.setU8(rec + kTimeSync, m_time->currentIndex() > 0 ? 1 : 0);
    } else if (edited(m_sync)) {
        b.setU8(rec + kTimeSync, m_sync->isChecked() ? 1 : 0);
    }
    if (m_mode->currentIndex() >= 0 && edited(m_mode))
        b.setI32(rec + kLinkMode, m_mode->currentIndex());
    if (m_decode->currentIndex() >= 0 && edited(m_decode))
        b.setU32(kDecodeValues + 4 * c, b.u32(kLevels + 4 * m_decode->currentIndex()));
    if (m_timeModeUsed && m_time->currentIndex() >= 0 && edited(m_time))
        b.setI32(kTimeModes + 4 * c, m_time->currentIndex());
    // Uses the held link mode, so the row checks are written with the meaning they had when they
    // were filled.
    storeTourState(c, m_linkMode);
}

void CDigitalChannelConfig::storeTourState(int c, int mode)
{
    // A tour time left as filled (even one out of range) goes back as read.
    const bool timeEdited = !CFieldBinding::showsFilled(m_tourTime);
    bool ok = false;
    int seconds = m_tourTime->text().toInt(&ok);
    // Only an edited entry that is not a number, or is below 10, is set to 10, both in the field
    // and in the value. A value above 600 is then capped at 600.
    if (timeEdited && (!ok || seconds < kTourMin)) {
        seconds = kTourMin;
        m_tourTime->setText(QString::number(kTourMin));
    }
    seconds = qMin(seconds, kTourMax);
    // Nothing is written in single link, for an empty list, or for a channel outside the count.
    if (mode == 0 || m_model->rowCount() == 0 || c < 0 || c >= m_channelCount)
        return;
    // The row checks are stored first, and the tour time only if the field was edited.
    storeRowChecks(c);
    if (timeEdited)
        view().setI32(channelAt(c) + kTourTime, seconds);
}

void CDigitalChannelConfig::storeRowChecks(int c)
{
    CBlockView b = view();
    // A row whose check is as filled keeps its byte (5 stays 5), unless the
    // link mode changed what the checks mean; a row added since has none.
    const bool modeEdited = !CFieldBinding::showsFilled(m_mode);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int slot = rowSlot(row);
        const QStandardItem* item = m_model->item(row, 0);
        const QVariant filled = item->data(kFilledCheckRole);
        // The byte is rewritten only when the link mode was edited or the check differs from the
        // one filled. A row added since the fill has no stored check and is always written.
        if (!modeEdited && filled.isValid() && filled.toInt() == item->checkState())
            continue;
        if (slot >= 0 && slot < kSlots)
            b.setU8(slotAt(c, slot), item->checkState() == Qt::Checked ? 1 : 0);
    }
}

bool CDigitalChannelConfig::gatherConfig()
{
    // With no channels there is nothing to store.
    if (m_channel->count() == 0)
        return true;
    const int c = m_channel->currentData().toInt();
    // Only the 19356-byte records are copied. Each channel's decode value and time mode lie
    // outside the records and stay per channel.
    if (c == m_channelCount) {
        storeChannel(0);
        // "All": channel 0's whole record, remote list included, for every channel.
        CBlockView b = view();
        const QByteArray first = b.bytes(channelAt(0), kChannelSize);
        for (int i = 1; i < m_channelCount; ++i)
            b.setBytes(channelAt(i), first);
    } else {
        storeChannel(c);
    }
    return true;
}

// Choosing "All" refills channel 0 without storing anything first. Otherwise the channel on screen
// is stored before the new one is filled, because fillChannel marks every control as filled again.
void CDigitalChannelConfig::onChangedChannel(int index)
{
    if (!m_filled || index < 0)
        return;
    const int c = m_channel->itemData(index).toInt();
    m_chosenRow = -1;
    if (c == m_channelCount) {
        fillChannel(0);
        m_currentChannel = 0;
        return;
    }
    storeChannel(m_currentChannel);
    fillChannel(c);
    m_currentChannel = c;
}

void CDigitalChannelConfig::onChangedMode(int index)
{
    // The tour controls follow the mode even before the page is filled.
    const bool tour = index != 0;
    for (QWidget* w : {static_cast<QWidget*>(m_tourLabel), static_cast<QWidget*>(m_tourTime),
                       static_cast<QWidget*>(m_secLabel)})
        w->setVisible(tour);
    if (!m_filled || index < 0)
        return;
    const int c = m_currentChannel;
    // The checks are saved under the old mode before m_linkMode changes, because applyChecks then
    // repaints them with the new mode's meaning.
    if (index != m_linkMode) {
        storeTourState(c, m_linkMode);
        m_linkMode = index;
    }
    // The lock flag is restored after applyChecks, so switching mode does not change m_timeLock.
    const bool lock = m_timeLock;
    m_time->setEnabled(m_enable->isChecked());
    applyChecks(c, index);
    m_timeLock = lock;
    if (tour) {
        const QSignalBlocker quiet(m_tourTime);
        m_tourTime->setText(QString::number(view().i32(channelAt(c) + kTourTime)));
    }
}

void CDigitalChannelConfig::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The clicked row is remembered for Delete in every mode. Only single link, with a mode index
    // below 1, goes on past this point.
    m_chosenRow = index.row();
    if (!m_filled || m_mode->currentIndex() >= 1)
        return;
    // Single link: the check boxes act as one choice.
    const int c = listChannel();
    int changed = -1;
    // Takes the first row whose check differs from m_marks. For example, with slot 2 marked and
    // the row of slot 5 newly checked, that row is found, every other row is unchecked and the
    // current record becomes 6. Unchecking the row of slot 2 instead sets it to 0.
    for (int row = 0; row < m_model->rowCount() && changed < 0; ++row) {
        const int slot = rowSlot(row);
        const bool checked = m_model->item(row, 0)->checkState() == Qt::Checked;
        if (slot >= 0 && slot < kSlots && checked != m_marks[c].test(slot))
            changed = row;
    }
    if (changed < 0)
        return;
    const bool checked = m_model->item(changed, 0)->checkState() == Qt::Checked;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (row != changed)
            m_model->item(row, 0)->setCheckState(Qt::Unchecked);
    }
    m_marks[c].reset();
    const int slot = rowSlot(changed);
    if (checked)
        m_marks[c].set(slot);
    view().setI32(channelAt(c) + kCurrentRecord, checked ? slot + 1 : 0);
}

void CDigitalChannelConfig::onBtnAdd()
{
    if (!m_filled || m_channelCount == 0)
        return;
    const int c = listChannel();
    // The list has 32 slots: a 33rd record is refused.
    if (usedSlots(c) >= kSlots)
        return;
    // No record is passed, so the dialog starts a new one. The row count and the answering device
    // are passed along with it.
    m_dialog->setRemoteConfig(nullptr, m_model->rowCount(), m_answerDevice, c);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const QByteArray record = m_dialog->getRemoteConfig();
    // A record with an empty address is treated like a cancel.
    if (CBlockView::reader(record).text(RemoteDevice::kRemoteAddress, RemoteDevice::kAddressWidth).isEmpty())
        return;
    // The tour checks on screen are written first, because fillRows and applyChecks below rebuild
    // the rows from the bytes.
    if (m_linkMode != 0)
        storeRowChecks(c);
    CBlockView b = view();
    int placed = -1;
    // The record goes into the first empty slot, which may lie before the last used one.
    for (int s = 0; s < kSlots && placed < 0; ++s) {
        if (b.text(slotAt(c, s) + RemoteDevice::kRemoteAddress, RemoteDevice::kAddressWidth).isEmpty()) {
            b.setBytes(slotAt(c, s), record);
            placed = s;
        }
    }
    // The added device is used at once: in single link it becomes the
    // channel's device when none is chosen yet, in a tour it takes part.
    if (placed >= 0) {
        const int rec = channelAt(c);
        if (m_linkMode != 0) {
            b.setU8(slotAt(c, placed), 1);
        } else if (b.i32(rec + kCurrentRecord) == 0) {
            b.setI32(rec + kCurrentRecord, placed + 1);
            m_marks[c].reset();
            m_marks[c].set(placed);
        }
    }
    fillRows(c);
    applyChecks(c, m_linkMode);
}

void CDigitalChannelConfig::onDoubleClickedRow(const QModelIndex& index)
{
    if (!index.isValid() || !m_filled || m_channelCount == 0)
        return;
    const int c = listChannel();
    const int row = index.row();
    const int slot = rowSlot(row);
    if (slot < 0 || slot >= kSlots)
        return;
    // The slot's current bytes seed the dialog, and an accepted record replaces them in place. The
    // row's check is left unchanged.
    const QByteArray held = view().bytes(slotAt(c, slot), RemoteDevice::kRecordSize);
    m_dialog->setRemoteConfig(&held, 0, m_answerDevice, c);
    if (m_dialog->exec() != QDialog::Accepted)
        return;
    const QByteArray record = m_dialog->getRemoteConfig();
    if (CBlockView::reader(record).text(RemoteDevice::kRemoteAddress, RemoteDevice::kAddressWidth).isEmpty())
        return;
    view().setBytes(slotAt(c, slot), record);
    setRowCells(row, slot, record);
}

void CDigitalChannelConfig::onBtnDelete()
{
    if (!m_filled || m_chosenRow < 0 || m_chosenRow >= m_model->rowCount())
        return;
    const int c = listChannel();
    const int slot = rowSlot(m_chosenRow);
    if (slot < 0 || slot >= kSlots)
        return;
    // The tour checks are written before the shift, so each check moves along with its record.
    if (m_linkMode != 0)
        storeRowChecks(c);
    CBlockView b = view();
    // The records behind the slot move up one; the freed last slot is zeroed.
    for (int s = slot; s < kSlots - 1; ++s)
        b.setBytes(slotAt(c, s), b.bytes(slotAt(c, s + 1), RemoteDevice::kRecordSize));
    b.fill(slotAt(c, kSlots - 1), RemoteDevice::kRecordSize, '\0');
    // The chosen record keeps its choice under its new number.
    const int rec = channelAt(c);
    // For example, with the current record at 5, deleting slot 1 (number 2) makes it 4. Deleting
    // slot 4 itself, which is number 5, clears it to 0.
    const int current = b.i32(rec + kCurrentRecord);
    if (current == slot + 1)
        b.setI32(rec + kCurrentRecord, 0);
    else if (current > slot + 1 && current <= kSlots)
        b.setI32(rec + kCurrentRecord, current - 1);
    m_marks[c].reset();
    const int now = b.i32(rec + kCurrentRecord);
    if (now >= 1 && now <= kSlots)
        m_marks[c].set(now - 1);
    m_chosenRow = -1;
    fillRows(c);
    applyChecks(c, m_linkMode);
}

void CDigitalChannelConfig::onTourTimeChanged(const QString& text)
{
    bool ok = false;
    // Values above 600 are capped as they are typed. The lower bound waits for editingFinished,
    // because a partial entry such as "1" would otherwise be replaced.
    if (text.toInt(&ok) > kTourMax && ok)
        m_tourTime->setText(QString::number(kTourMax));
}

void CDigitalChannelConfig::onTourTimeEditingFinished()
{
    bool ok = false;
    const int seconds = m_tourTime->text().toInt(&ok);
    if (!ok || seconds < kTourMin)
        m_tourTime->setText(QString::number(kTourMin));
    else if (seconds > kTourMax)
        m_tourTime->setText(QString::number(kTourMax));
}

void CDigitalChannelConfig::onSetBtnEnable(int state)
{
    // A partially checked state also counts as enabled.
    const bool on = state != Qt::Unchecked;
    for (QWidget* w : {static_cast<QWidget*>(m_sync), static_cast<QWidget*>(m_decode), static_cast<QWidget*>(m_mode),
                       static_cast<QWidget*>(m_table), static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_delete),
                       static_cast<QWidget*>(m_tourTime)})
        w->setEnabled(on);
    m_time->setEnabled(on && !m_timeLock);
    // When sync is locked, the sync check box stays disabled even on an enabled channel.
    if (on && m_syncLocked)
        m_sync->setEnabled(false);
}
