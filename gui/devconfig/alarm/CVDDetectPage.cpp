/*
 * Shared base of the detection pages. It lays out an enable box and the page's own rows inside a
 * CEventLinkageWidget, and moves the enable byte, the bound fields, the linkage record and its
 * schedule between the widgets and the block. fillConfig and gatherConfig call the subclass hooks
 * fillOwn and gatherOwn last. The CAlarmPeriod dialog edits the schedule, which is written into
 * the block when the dialog emits getAlarmPeriod.
 */
#include "CVDDetectPage.h"

#include <climits>

#include "CAlarmPeriod.h"
#include "devconfig/frame/CEventLinkageWidget.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>

CVDDetectPage::CVDDetectPage(const Layout& layout, QWidget* parent)
    : CConfigPageBase(parent), m_layout(layout)
{
    setObjectName(QLatin1String(layout.context));
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(40, 40, 40, 40);
    m_grid->setSpacing(6);
    m_grid->setVerticalSpacing(15);
    m_period = new CAlarmPeriod(this);
    initConfig(layout.type);
    CEventLinkageWidget::Options options;
    options.periodButtonName = layout.periodButtonName;
    options.interval = layout.interval;
    options.firstRow = kOwnRows;
    m_linkage = new CEventLinkageWidget(options, this);
    m_grid->addWidget(m_linkage, 0, 0);
    m_grid->setRowStretch(1, 1);
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnable"));
    addRowWidget(m_enable, 0, 0, 2);
    // The enable box is left out of the enabling it drives; otherwise unticking it would disable
    // the box itself.
    m_excluded.append(m_enable);
    connect(m_linkage, &CEventLinkageWidget::periodSettingClicked, this, &CVDDetectPage::onBtnPeriodSetting);
    connect(m_period, &CAlarmPeriod::getAlarmPeriod, this, &CVDDetectPage::onGetAlarmPeriod);
    connect(m_enable, &QCheckBox::stateChanged, this, &CVDDetectPage::onEnableCheckStatusChanged);
}

void CVDDetectPage::addRowWidget(QWidget* widget, int row, int column, int columnSpan)
{
    m_linkage->addPageWidget(widget, row, column, 1, columnSpan);
}

void CVDDetectPage::fillConfig()
{
    CBlockView b = view();
    const bool enabled = b.u8(m_layout.enableOffset) != 0;
    // This is called directly because setChecked emits stateChanged only when the state changes,
    // so the controls still follow the loaded byte when the box already showed it.
    onEnableCheckStatusChanged(enabled ? Qt::Checked : Qt::Unchecked);
    m_enable->setChecked(enabled);
    CFieldBinding::markFilled(m_enable);
    CFieldBinding::fill(b, m_fields);
    CEventLinkageWidget::Rows rows;
    // Bytes 0 to 5 of the block decide which linkage rows appear.
    rows.phoneReport = b.u8(0) != 0;
    rows.record = b.u8(1) != 0;
    rows.snapshot = b.u8(2) != 0;
    rows.ftp = b.u8(3) != 0;
    rows.ptz = b.u8(4) != 0;
    rows.writeLog = b.u8(5) != 0;
    // Two counts of the device: their sum may not fit an int.
    rows.channels = int(qBound<qint64>(0, qint64(b.i32(8)) + b.i32(12), INT_MAX));
    rows.outputs = b.i32(16);
    const CBlockView linkage = b.sub(m_layout.linkageOffset, CEventLinkageWidget::kSize);
    m_linkage->fill(linkage, rows);
    m_period->setTimePreiod(linkage.bytes(CEventLinkageWidget::Schedule, CEventLinkageWidget::kScheduleSize), true);
    fillOwn();
}

bool CVDDetectPage::gatherConfig()
{
    CBlockView b = view();
    // If the linkage fails to gather, this returns false before the enable byte or the fields are
    // written.
    if (!m_linkage->gather(b.sub(m_layout.linkageOffset, CEventLinkageWidget::kSize)))
        return false;
    if (!CFieldBinding::showsFilled(m_enable))
        b.setU8(m_layout.enableOffset, m_enable->isChecked() ? 1 : 0);
    CFieldBinding::gather(b, m_fields);
    gatherOwn();
    return true;
}

void CVDDetectPage::onBtnPeriodSetting()
{
    const CBlockView b = view();
    // The schedule is reloaded from the block on each open, so a dialog cancelled earlier starts
    // again from the stored schedule.
    m_period->setTimePreiod(
        b.bytes(m_layout.linkageOffset + CEventLinkageWidget::Schedule, CEventLinkageWidget::kScheduleSize), true);
    m_period->exec();
}

void CVDDetectPage::onGetAlarmPeriod()
{
    // Copies the dialog's whole working schedule into the linkage record of the block.
    view().setBytes(m_layout.linkageOffset + CEventLinkageWidget::Schedule, m_period->workingSchedule());
}

void CVDDetectPage::onEnableCheckStatusChanged(int state)
{
    const bool enabled = state == Qt::Checked;
    // The page's own controls stand in the linkage's grid: every control of
    // both but the excluded ones.
    const QList<QWidget*> controls = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly) +
                                     m_linkage->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) {
        if (w != m_linkage && !m_excluded.contains(w))
            w->setEnabled(enabled);
    }
}
