/*
 * Shows the volumes the client can record to, and lets the user tick record disks and set reserve
 * space, packet time, overwrite and alarm record delay, all read from and written to
 * CLocalSettings. Each show rescans volumes into m_disks; fillDiskTable then reloads the settings
 * and appends one table row per entry of m_disks in the same order, which selectedDisks relies on
 * to map rows back to paths. OK writes all values at once; nothing is stored before that.
 */
#include "CRecordPlanDiskSetWidget.h"

#include "shell/CentredItem.h"
#include "app/CLocalSettings.h"
#include "recording/CRecordVolumes.h"
#include "shell/CMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Horizontal filler that spaces the top-row controls and centres the OK button.
QSpacerItem* spacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

CRecordPlanDiskSetWidget::CRecordPlanDiskSetWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CRecordPlanDiskSetWidget"));
    resize(861, 562);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(10);
    grid->setContentsMargins(20, 20, 20, 20);

    auto* row = new QHBoxLayout;
    row->setSpacing(6);
    row->addWidget(new QLabel(tr("Disk Reserve Space:"), this));
    m_reserve = new QLineEdit(this);
    m_reserve->setObjectName(QStringLiteral("lineEditDiskReserveSpace"));
    row->addWidget(m_reserve);
    row->addWidget(new QLabel(tr("GB"), this));
    row->addItem(spacer());
    row->addWidget(new QLabel(tr("File Packet Time:"), this));
    m_packet = new QLineEdit(this);
    m_packet->setObjectName(QStringLiteral("lineEditPackageTime"));
    row->addWidget(m_packet);
    row->addWidget(new QLabel(tr("min"), this));
    row->addItem(spacer());
    m_overwrite = new QCheckBox(tr("Overwrite"), this);
    m_overwrite->setObjectName(QStringLiteral("checkBoxOverwrite"));
    row->addWidget(m_overwrite);
    row->addItem(spacer());
    row->addWidget(new QLabel(tr("Alarm Record Time"), this));
    m_alarmTime = new QLineEdit(this);
    m_alarmTime->setObjectName(QStringLiteral("lineEditAlarmRecordTime"));
    m_alarmTime->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_alarmTime->setMinimumSize(25, 25);
    m_alarmTime->setMaximumSize(35, 25);
    row->addWidget(m_alarmTime);
    row->addWidget(new QLabel(tr("s"), this));
    grid->addLayout(row, 0, 0);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDisk"));
    m_model = new QStandardItemModel(0, 6, this);
    m_model->setHorizontalHeaderLabels({QString(), tr("Disk No."), tr("Total Capacity(GB)"), tr("Used Capacity(GB)"),
                                        tr("Remaining Capacity(GB)"), tr("Remaining Percentage(%)")});
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 30);
    m_table->setColumnWidth(1, 70);
    for (int c = 2; c < 6; ++c)
        m_table->setColumnWidth(c, 180);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->addWidget(m_table, 1, 0);
    // The volumes that offer no folder, and why.
    m_leftOutNote = new QLabel(this);
    m_leftOutNote->setObjectName(QStringLiteral("labelLeftOutVolumes"));
    m_leftOutNote->setWordWrap(true);
    // Hidden until scanDisks finds something to report.
    m_leftOutNote->hide();
    grid->addWidget(m_leftOutNote, 2, 0);

    auto* buttons = new QHBoxLayout;
    buttons->addItem(spacer());
    m_ok = new QToolButton(this);
    m_ok->setObjectName(QStringLiteral("toolButtonOK"));
    m_ok->setText(tr("OK"));
    m_ok->setFixedSize(75, 25);
    buttons->addWidget(m_ok);
    buttons->addItem(spacer());
    grid->addLayout(buttons, 3, 0);

    connect(m_ok, &QToolButton::clicked, this, &CRecordPlanDiskSetWidget::onBtnSave);
}

CRecordPlanDiskSetWidget::~CRecordPlanDiskSetWidget() = default;

// Rescanning on every show picks up volumes added or removed since the last one, and drops unsaved
// edits in the fields and ticks.
void CRecordPlanDiskSetWidget::showEvent(QShowEvent* event)
{
    scanDisks();
    fillDiskTable();
    QWidget::showEvent(event);
}

void CRecordPlanDiskSetWidget::scanDisks()
{
    m_disks.clear();
    for (const RecordVolume& v : CRecordVolumes::volumes()) {
        DiskSpaceInfo d;
        d.system = v.system;
        d.rootPath = v.path;
        // A negative byte count leaves all three GiB fields at 0, which fillDiskTable shows as "-"
        // for the percentage.
        if (v.bytesTotal >= 0 && v.bytesFree >= 0) {
            d.total = CRecordVolumes::toGiB(v.bytesTotal);
            d.used = CRecordVolumes::toGiB(v.bytesTotal - v.bytesFree);
            d.free = CRecordVolumes::toGiB(v.bytesFree);
        }
        m_disks.append(d);
    }
    // The note explains the volumes CRecordVolumes leaves out; an empty note hides the label.
    const QString note = CRecordVolumes::leftOutNote(CRecordVolumes::leftOut());
    m_leftOutNote->setText(note);
    m_leftOutNote->setVisible(!note.isEmpty());
}

void CRecordPlanDiskSetWidget::clearDiskTable()
{
    m_model->removeRows(0, m_model->rowCount());
}

void CRecordPlanDiskSetWidget::fillDiskTable()
{
    clearDiskTable();
    m_reserve->setText(QString::number(CLocalSettings::getDiskReserveSpace()));
    m_packet->setText(QString::number(CLocalSettings::getFilePacketTime()));
    m_alarmTime->setText(QString::number(CLocalSettings::getAlarmRecordDelayTime()));
    m_overwrite->setChecked(CLocalSettings::getOverWrite());
    for (const DiskSpaceInfo& d : qAsConst(m_disks)) {
        auto* check = centredItem(QString());
        check->setCheckable(true);
        // System volumes are listed but can't be ticked, whatever the settings hold.
        if (d.system) {
            check->setEnabled(false);
            check->setCheckState(Qt::Unchecked);
        } else {
            check->setCheckState(isDiskSelected(d.rootPath) ? Qt::Checked : Qt::Unchecked);
        }
        // A volume below 1 GiB (or of unknown size) has no percentage.
        const QString percent = d.total == 0 ? QStringLiteral("-") : QString::number(quint64(d.free) * 100 / d.total);
        m_model->appendRow({check, centredItem(d.rootPath), centredItem(QString::number(d.total)), centredItem(QString::number(d.used)),
                            centredItem(QString::number(d.free)), centredItem(percent)});
    }
}

bool CRecordPlanDiskSetWidget::isDiskSelected(const QString& path) const
{
    // A volume is ticked when its root path is in the saved list exactly as stored.
    return CLocalSettings::getDiskNo().contains(path);
}

QStringList CRecordPlanDiskSetWidget::selectedDisks() const
{
    QStringList paths;
    // Row index equals the m_disks index because fillDiskTable appends in order; disabled system
    // rows are never returned.
    for (int row = 0; row < m_model->rowCount() && row < m_disks.size(); ++row) {
        const QStandardItem* check = m_model->item(row, 0);
        if (check && check->isEnabled() && check->checkState() == Qt::Checked)
            paths << m_disks.at(row).rootPath;
    }
    return paths;
}

void CRecordPlanDiskSetWidget::onBtnSave()
{
    // toInt gives 0 for text that is not a number.
    const quint32 reserve = quint32(m_reserve->text().toInt());
    int shortDisks = 0;
    // A disk is short when its free GiB is at or below the reserve, e.g. reserve 50 with free 40
    // and 80 gives one short disk and no question.
    for (const DiskSpaceInfo& d : qAsConst(m_disks)) {
        if (d.free <= reserve)
            ++shortDisks;
    }
    // The question appears only when every disk is short, including when the list is empty (0 of
    // 0).
    if (shortDisks == m_disks.size()
        && CMessageBox::question(QApplication::activeWindow(), tr("Confirm"),
                                 tr("The reserved space is larger than a disk. Save anyway?"), tr("Yes"), tr("No"))
               != 0)
        return;
    // The fields are parsed again here, so a non-numeric entry is stored as 0.
    CLocalSettings::setDiskReserveSpace(m_reserve->text().toInt());
    CLocalSettings::setFilePacketTime(m_packet->text().toInt());
    CLocalSettings::setOverWrite(m_overwrite->isChecked());
    CLocalSettings::setAlarmRecordDelayTime(m_alarmTime->text().toInt());
    // The saved list is replaced, so a saved path of a volume not listed now is dropped.
    CLocalSettings::setDiskNo(selectedDisks());
}
