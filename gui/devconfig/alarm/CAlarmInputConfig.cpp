/*
 * Edits one alarm input entry of a type-46 block at a time. fillConfig reads the analog, digital
 * and local counts from the block header, offers the matching kinds in the selector and loads the
 * first offer through showEntry. showEntry fills the enable box, sensor type and linkage from the
 * entry and records its offset in m_entryShown. entryOf turns a selector index into an offset from
 * m_localOffered, m_ipcOffered and m_ipcIndex. Saves write back to the recorded offset, not to
 * whatever the selector holds.
 */
#include "CAlarmInputConfig.h"

#include <climits>

#include "CAlarmPeriod.h"
#include "devconfig/frame/CEventLinkageWidget.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

CAlarmInputConfig::CAlarmInputConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    initConfig(46);
    setObjectName(QStringLiteral("CAlarmInputConfig"));
    setWindowTitle(tr("Alarm Inputs"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setSpacing(6);
    grid->setVerticalSpacing(15);

    m_alarmTypeLabel = new QLabel(tr("Alarm Type"), this);
    m_alarmTypeLabel->setObjectName(QStringLiteral("labelAlarmType"));
    m_alarmType = new QComboBox(this);
    m_alarmType->setObjectName(QStringLiteral("comboBoxAlarmType"));
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    auto* typeLabel = new QLabel(tr("Type"), this);
    typeLabel->setObjectName(QStringLiteral("labelType"));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("comboBoxType"));
    m_type->addItem(tr("Normally Closed"));
    m_type->addItem(tr("Normally Open"));

    // The entry's own rows stand above the linkage's, in its columns.
    CEventLinkageWidget::Options options;
    options.periodButtonName = "toolButtoPeriodSetting";
    options.interval = true;
    options.mobileAndMultiMedia = true;
    // Rows 0 to 2 hold the alarm type, enable box and sensor type placed below, so the linkage
    // starts at row 3.
    options.firstRow = 3;
    m_linkage = new CEventLinkageWidget(options, this);
    m_linkage->addPageWidget(m_alarmTypeLabel, 0, 0);
    m_linkage->addPageWidget(m_alarmType, 0, 1);
    m_linkage->addPageWidget(m_enable, 1, 0, 1, 2);
    m_linkage->addPageWidget(typeLabel, 2, 0);
    m_linkage->addPageWidget(m_type, 2, 1);
    grid->addWidget(m_linkage, 0, 0, 1, 7);
    grid->setRowStretch(1, 1);

    PageButtons buttons;
    grid->addLayout(makePageButtons(this, &buttons), 2, 0, 1, 7);
    QToolButton* apply = buttons.apply;
    QToolButton* ok = buttons.ok;
    QToolButton* cancel = buttons.cancel;

    _alarmPeriod = new CAlarmPeriod(this);
    connect(ok, &QToolButton::clicked, this, &CAlarmInputConfig::onOK);
    connect(cancel, &QToolButton::clicked, this, &CAlarmInputConfig::returnToMainPanel);
    connect(apply, &QToolButton::clicked, this, &CAlarmInputConfig::onApply);
    connect(m_alarmType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CAlarmInputConfig::onAlarmTypeSelected);
    connect(m_linkage, &CEventLinkageWidget::periodSettingClicked, this, &CAlarmInputConfig::onBtnPeriodSetting);
    connect(_alarmPeriod, &CAlarmPeriod::getAlarmPeriod, this, &CAlarmInputConfig::onGetAlarmPeriod);
    connect(m_enable, &QCheckBox::stateChanged, this, &CAlarmInputConfig::onEnableCheckStatusChanged);
}

int CAlarmInputConfig::entryOf(int index) const
{
    // Index 0 is the local entry when it is offered; any other non-negative index maps to the
    // camera's entry. Example: m_ipcIndex 3 gives 28 + 2560 × 3 = 7708. When neither applies the
    // result is -1, which showEntry ignores.
    if (index == 0 && m_localOffered)
        return kLocalEntry;
    if (index >= 0 && m_ipcOffered && m_ipcIndex >= 0 && m_ipcIndex < kIpcEntryCount)
        return kIpcEntries + kEntrySize * m_ipcIndex;
    return -1;
}

void CAlarmInputConfig::fillConfig()
{
    const CBlockView b = view();
    const int channel = g_nCurrentChannel;
    const int analog = b.i32(20);
    const int digital = b.i32(16);
    const int local = b.i32(12);
    m_localOffered = false;
    m_ipcOffered = false;
    // In 64 bits: the device's analog count may be any 32-bit value.
    const qint64 ipcIndex = qint64(channel) - analog;
    // Digital channels follow the analog ones. With 8 analog channels, channel 10 gives camera
    // index 2 and entry 5148. A negative index leaves m_ipcIndex as it was, but m_ipcOffered stays
    // false, so entryOf never uses it.
    if (ipcIndex >= 0)
        m_ipcIndex = int(qMin<qint64>(ipcIndex, INT_MAX));
    // The MobileMsg switch is hidden on this page; either widget may come back null, hence the
    // checks.
    if (QWidget* w = m_linkage->switchLabel(CEventLinkageWidget::MobileMsg))
        w->hide();
    if (QWidget* w = m_linkage->switchCombo(CEventLinkageWidget::MobileMsg))
        w->hide();
    m_alarmTypeLabel->setVisible(b.u8(2) != 0);
    m_alarmType->setVisible(b.u8(2) != 0);
    // Signals are blocked so that clearing and refilling the selector does not call
    // onAlarmTypeSelected mid-rebuild; the entry is shown explicitly below.
    m_alarmType->blockSignals(true);
    m_alarmType->clear();
    // The local input covers channels below the device's local count. With a count of 4, channels
    // 0 to 3 offer it and channel 4 does not.
    if (local != 0 && local > channel) {
        m_alarmType->addItem(tr("Local Alarm"));
        m_localOffered = true;
    }
    // The block holds 64 camera entries: channels past them have none.
    if (digital != 0 && ipcIndex >= 0 && ipcIndex < kIpcEntryCount) {
        m_alarmType->addItem(tr("IPC Alarm"));
        m_ipcOffered = true;
    }
    m_alarmType->setCurrentIndex(m_alarmType->count() > 0 ? 0 : -1);
    m_alarmType->blockSignals(false);
    // With nothing offered, m_entryShown becomes -1, so saveAlarmInInfo and the period button do
    // nothing.
    if (m_localOffered || m_ipcOffered)
        showEntry(entryOf(0), true);
    else
        m_entryShown = -1;
}

void CAlarmInputConfig::showEntry(int entry, bool byUpdate)
{
    if (entry < 0)
        return;
    const CBlockView b = view();
    m_kindShown = entry == kLocalEntry ? 0 : 1;
    m_entryShown = entry;
    const bool enabled = b.u8(entry) != 0;
    // Called directly before setChecked. When the check state does not change, no stateChanged is
    // emitted, yet the controls must still follow this entry's flag and kind.
    onEnableCheckStatusChanged(enabled ? Qt::Checked : Qt::Unchecked);
    const int sensor = b.i32(entry + 4);
    // A sensor value outside the combo's items leaves the combo blank, and saveAlarmInInfo then
    // skips writing it.
    m_type->setCurrentIndex(sensor >= 0 && sensor < m_type->count() ? sensor : -1);
    m_enable->setChecked(enabled);
    // Marks the values just shown; saveAlarmInInfo writes a field back only when showsFilled is
    // false for it.
    CFieldBinding::markFilled(m_enable);
    CFieldBinding::markFilled(m_type);
    CEventLinkageWidget::Rows rows;
    // Two counts of the device: their sum may not fit an int.
    rows.channels = int(qBound<qint64>(0, qint64(b.i32(16)) + b.i32(20), INT_MAX));
    // The header's flag bytes and output count decide which linkage rows fill shows.
    rows.outputs = b.i32(24);
    rows.record = b.u8(9) != 0;
    rows.snapshot = b.u8(10) != 0;
    rows.ptz = b.u8(8) != 0;
    rows.writeLog = b.u8(5) != 0;
    rows.phoneReport = b.u8(0) != 0;
    rows.ftp = b.u8(4) != 0;
    rows.applyShowMessageRule = byUpdate && m_kindShown == 0;
    // The linkage occupies kSize bytes starting 8 bytes into the entry, after the enable byte at 0
    // and the sensor type at 4.
    const CBlockView linkage = b.sub(entry + kEntryLinkage, CEventLinkageWidget::kSize);
    m_linkage->fill(linkage, rows);
    // An open dialog keeps the schedule of the entry it was opened on.
    if (!_alarmPeriod->isVisible())
        _alarmPeriod->setTimePreiod(
            linkage.bytes(CEventLinkageWidget::Schedule, CEventLinkageWidget::kScheduleSize), true);
}

void CAlarmInputConfig::onAlarmTypeSelected(int index)
{
    // With Local offered, index 0 is Local and index 1 is IPC; without it, index 0 is IPC. Either
    // way entryOf gets the IPC position.
    if (index == 0 && m_localOffered)
        showEntry(kLocalEntry, false);
    else if (m_ipcOffered)
        showEntry(entryOf(m_localOffered ? 1 : 0), false);
}

bool CAlarmInputConfig::saveAlarmInInfo(int)
{
    // The entry the controls were filled from, whatever the selector says now.
    const int entry = m_entryShown;
    if (entry < 0)
        return false;
    CBlockView b = view();
    // The linkage checks its delays before it writes anything.
    if (!m_linkage->gather(b.sub(entry + kEntryLinkage, CEventLinkageWidget::kSize)))
        return false;
    // Fields still showing their filled value are not rewritten, so those bytes stay as read.
    if (!CFieldBinding::showsFilled(m_enable))
        b.setU8(entry, m_enable->isChecked() ? 1 : 0);
    if (m_type->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_type))
        b.setI32(entry + 4, m_type->currentIndex());
    return true;
}

bool CAlarmInputConfig::gatherConfig()
{
    return saveAlarmInInfo(m_alarmType->currentIndex());
}

void CAlarmInputConfig::onApply()
{
    onSaveConfig();
}

void CAlarmInputConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}

void CAlarmInputConfig::onBtnPeriodSetting()
{
    // The entry is captured here, so a fill while the dialog is open does not redirect its result
    // to another entry.
    m_periodEntry = m_entryShown;
    if (m_periodEntry < 0)
        return;
    const CBlockView b = view();
    _alarmPeriod->setTimePreiod(
        b.bytes(m_periodEntry + kEntryLinkage + CEventLinkageWidget::Schedule, CEventLinkageWidget::kScheduleSize),
        true);
    _alarmPeriod->show();
}

void CAlarmInputConfig::onGetAlarmPeriod()
{
    if (m_periodEntry < 0)
        return;
    // Writes the dialog's working schedule into the schedule of the entry captured when the dialog
    // opened.
    view().setBytes(m_periodEntry + kEntryLinkage + CEventLinkageWidget::Schedule, _alarmPeriod->workingSchedule());
}

void CAlarmInputConfig::onEnableCheckStatusChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    // findChildren searches all descendants, so combo boxes and labels inside the linkage widget
    // follow the flag too. This includes the page's own selector and its label, which are
    // re-enabled below.
    for (QComboBox* c : findChildren<QComboBox*>())
        c->setEnabled(enabled);
    for (QLabel* l : findChildren<QLabel*>())
        l->setEnabled(enabled);
    m_linkage->periodButton()->setEnabled(enabled);
    for (QWidget* w : std::initializer_list<QWidget*>{m_linkage->alarmOutEnable(), m_linkage->recordEnable(),
                                                      m_linkage->snapshotEnable(), m_linkage->tourEnable(),
                                                      m_linkage->recordDelay(), m_linkage->alarmOutDelay(),
                                                      m_linkage->ptzParam(), m_linkage->interval()}) {
        if (w)
            w->setEnabled(enabled);
    }
    // The enable box stays editable for a local entry; for an IPC entry, only when header byte 11
    // is non-zero.
    m_enable->setEnabled(m_kindShown == 0 || view().u8(11) != 0);
    m_alarmTypeLabel->setEnabled(true);
    m_alarmType->setEnabled(true);
}
