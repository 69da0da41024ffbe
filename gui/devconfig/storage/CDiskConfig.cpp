/*
 * Shows the disk block of config type 32 as a table with one row per partition, after a leading
 * All row that carries the summed sizes, and turns seven buttons into operation records.
 * fillConfig reads the block through CBlockView with clamped disk and partition counts, and stores
 * each row's disk position and partition index on its first cell. A table click parses the row
 * label into the selection fields. Each button handler checks the selection, asks for confirmation
 * and calls sendOperation, which writes the 32-byte operation record, marks the save as pending
 * for the held device and saves; the result slot then handles only that pending save.
 */
#include "CDiskConfig.h"

#include "CDiskPartitionWidget.h"
#include "app/CGlobalLogic.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "devices/ColumnWidth.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"
#include "shell/LocaleTexts.h"
#include "shell/CentredItem.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

#include <climits>
#include <cstdio>

namespace {

// Item data roles on a row's first cell: the disk's index in the block and the partition's index
// on that disk. The All row carries -1 in both.
constexpr int kRoleDiskPosition = Qt::UserRole + 1;
constexpr int kRolePartition = Qt::UserRole + 2;

// Offsets in a partition record.
constexpr int kKind = 0;
constexpr int kTotal = 8;
constexpr int kFree = 12;
constexpr int kState = 16;
// Each recording time is a 32-byte record, so the first (24 + 32) ends exactly where the last
// begins at 56. The sizes at kTotal and kFree are megabytes, as they go straight to sizeText.
constexpr int kFirstRecord = 24;
constexpr int kLastRecord = 56;

// Kind 2, like any value not listed, gets Unknown; the constructor passes -1 here to size the
// column for that text.
QString kindText(int kind)
{
    switch (kind) {
    case 0:
        return CDiskConfig::tr("Read/Write");
    case 1:
        return CDiskConfig::tr("Read Only");
    case 3:
        return CDiskConfig::tr("Redundant");
    case 4:
        return CDiskConfig::tr("Snapshot");
    default:
        return CDiskConfig::tr("Unknown");
    }
}

// Reads year, month and day from 0, 4 and 8, and hour, minute and second from 16, 20 and 24. A
// value QDateTime rejects is printed raw, so a record of zeros shows 0000-00-00 00:00:00 rather
// than an empty cell.
QString timeText(const CBlockView& t)
{
    const int v[6] = {t.i32(0), t.i32(4), t.i32(8), t.i32(16), t.i32(20), t.i32(24)};
    const QDateTime when(QDate(v[0], v[1], v[2]), QTime(v[3], v[4], v[5]));
    if (when.isValid())
        return when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", v[0], v[1], v[2], v[3], v[4], v[5]);
}

} // namespace

CDiskConfig::CDiskConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CDiskConfig"));
    setWindowTitle(QStringLiteral("CDiskConfig"));
    // Binds the page to config type 32, whose layout the offset constants in the header describe.
    initConfig(32);
    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(15);
    grid->setContentsMargins(40, 40, 20, 20);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDisk"));
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_table->setMinimumSize(600, 300);
    m_table->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The table spans grid rows 0 to 7. The seven buttons fill rows 0 to 6 across columns 1 and 2,
    // row 7 takes the spare height, and Cancel sits in row 8.
    grid->addWidget(m_table, 0, 0, 8, 1);
    struct Row {
        const char* text;
        void (CDiskConfig::*slot)();
    };
    // The order sets each button's index in m_operations, and fillConfig shows or hides index 1,
    // Snapshot Disk, so that entry must stay second.
    const Row rows[] = {
        {QT_TR_NOOP("R/W Disk"), &CDiskConfig::onClickedBtnReadWriteDisk},
        {QT_TR_NOOP("Snapshot Disk"), &CDiskConfig::onClickedBtnSnapshotDisk},
        {QT_TR_NOOP("Read Only Disk"), &CDiskConfig::onClickedBtnReadOnlyDisk},
        {QT_TR_NOOP("Redundant Disk"), &CDiskConfig::onClickedBtnRedundantDisk},
        {QT_TR_NOOP("Format"), &CDiskConfig::onClickedBtnFormatDisk},
        {QT_TR_NOOP("Recover"), &CDiskConfig::onClickedBtnRecoverDisk},
        {QT_TR_NOOP("Partition"), &CDiskConfig::onClickedBtnPartitionDisk},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("EnableToolButton"));
        b->setText(tr(row.text));
        // 120 wide, or as wide as a longer translation needs; the column's
        // buttons share its width.
        b->setMinimumWidth(120);
        b->setFixedHeight(30);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        grid->addWidget(b, r++, 1, 1, 2);
        connect(b, &QToolButton::clicked, this, row.slot);
        addSaveButton(b);
        m_operations << b;
    }
    grid->setRowStretch(7, 1);
    QToolButton* cancel = makeCommonToolButton(tr("Cancel"), this);
    grid->addWidget(cancel, 8, 2);
    connect(cancel, &QToolButton::clicked, this, &CDiskConfig::returnToMainPanel);
    connect(m_table, &QTableView::clicked, this, &CDiskConfig::onClickedTableViewDisk);

    // Seven columns, matching the seven items fillConfig appends for each row.
    m_model = new QStandardItemModel(0, 7, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Type"), tr("Status"), tr("Total Size"), tr("Free Size"),
                                        tr("Record Start Time"), tr("Record End Time")});
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->verticalHeader()->hide();
    const int widths[] = {60, 80, 80, 70, 70, 130, 130};
    for (int c = 0; c < 7; ++c)
        m_table->setColumnWidth(c, widths[c]);
    // Columns as wide as their titles and usual texts need in the language.
    ColumnWidth::fit(m_table, 1, widths[1], {kindText(0), kindText(1), kindText(3), kindText(4), kindText(-1)});
    ColumnWidth::fit(m_table, 2, widths[2], {tr("Normal"), tr("Error")});
    // 2047 * 1024 = 2096128 MB is a wide sample for the two size columns.
    for (int c : {3, 4})
        ColumnWidth::fit(m_table, c, widths[c], {sizeText(2047 * 1024)});
    // A full timestamp in the yyyy-MM-dd hh:mm:ss form that timeText produces.
    for (int c : {5, 6})
        ColumnWidth::fit(m_table, c, widths[c], {QStringLiteral("2026-12-31 23:59:59")});
    m_table->horizontalHeader()->setStretchLastSection(true);
}

QString CDiskConfig::sizeText(int megabytes)
{
    return LocaleTexts::megabytes(megabytes, 2);
}

int CDiskConfig::diskCount() const
{
    // Clamped to 0..kMaxDisks: with 16 disks of 648 bytes from offset 8, the disk array ends at
    // 10376, where the operation record begins.
    return qBound(0, CBlockView::reader(configBlock()).i32(kDiskCountAt), kMaxDisks);
}

int CDiskConfig::partitionCount(int disk) const
{
    // The count sits 4 bytes into each disk record, after the disk number read at its start, and
    // is clamped to 0..kMaxPartitions.
    return qBound(0, CBlockView::reader(configBlock()).i32(kDisksAt + kDiskSize * disk + 4), kMaxPartitions);
}

int CDiskConfig::partitionAt(int disk, int partition) const
{
    // Byte offset of a partition record. For disk 1, partition 2 it is 8 + 648 + 8 + 2 * 160 =
    // 984.
    return kDisksAt + kDiskSize * disk + kPartitionsAt + kPartitionSize * partition;
}

void CDiskConfig::fillConfig()
{
    qDebug() << "Update StorageInfo";
    const CBlockView b = CBlockView::reader(configBlock());
    // The model is rebuilt on every fill. The summary row goes in first, and its size cells are
    // set after the loop.
    m_model->removeRows(0, m_model->rowCount());
    QList<QStandardItem*> summary;
    for (int c = 0; c < 7; ++c)
        summary << centredItem(QString());
    summary.at(0)->setText(tr("All"));
    summary.at(1)->setText(QStringLiteral("--"));
    summary.at(0)->setData(-1, kRoleDiskPosition);
    summary.at(0)->setData(-1, kRolePartition);
    m_model->appendRow(summary);
    qint64 totalSum = 0;
    qint64 freeSum = 0;
    for (int i = 0; i < diskCount(); ++i) {
        // Rows are labelled with this number plus one and the partition index plus one, for
        // example 3-2, and onClickedTableViewDisk parses that label back.
        const int number = b.i32(kDisksAt + kDiskSize * i);
        for (int j = 0; j < partitionCount(i); ++j) {
            const CBlockView p = b.sub(partitionAt(i, j), kPartitionSize);
            const int kind = p.i32(kKind);
            // Kinds above 4 get no row and add nothing to the sums.
            if (kind > 4)
                continue;
            const int total = p.i32(kTotal);
            const int free = p.i32(kFree);
            // The sums are 64-bit and are clamped to int only for display, so many large
            // partitions cannot overflow the All row.
            totalSum += total;
            freeSum += free;
            QList<QStandardItem*> row = {centredItem(QStringLiteral("%1-%2").arg(number + 1).arg(j + 1)),
                                         centredItem(kindText(kind)),
                                         centredItem(p.i32(kState) == 0 ? tr("Normal") : tr("Error")),
                                         centredItem(sizeText(total)),
                                         centredItem(sizeText(free)),
                                         centredItem(timeText(p.sub(kFirstRecord, 32))),
                                         centredItem(timeText(p.sub(kLastRecord, 32)))};
            row.at(0)->setData(i, kRoleDiskPosition);
            row.at(0)->setData(j, kRolePartition);
            m_model->appendRow(row);
        }
    }
    summary.at(3)->setText(sizeText(int(qBound<qint64>(INT_MIN, totalSum, INT_MAX))));
    summary.at(4)->setText(sizeText(int(qBound<qint64>(INT_MIN, freeSum, INT_MAX))));
    // The model was rebuilt, so an earlier selection no longer refers to a row.
    clearSelection();
    // Byte 0 of the block decides whether Snapshot Disk is shown. Byte 1, together with holding
    // the current target, enables all seven buttons.
    m_operations.at(1)->setVisible(b.u8(0) != 0);
    const bool operable = b.u8(1) != 0 && holdsCurrentTarget();
    for (QToolButton* button : qAsConst(m_operations))
        button->setEnabled(operable);
}

void CDiskConfig::clearSelection()
{
    m_selectedDisk = -1;
    m_selectedPartition = -1;
    m_selectedPosition = -1;
}

bool CDiskConfig::hasSelection() const
{
    return m_selectedDisk >= 0 && m_selectedPartition >= 0 && m_selectedPosition >= 0;
}

// The All row's label does not parse, so clicking it clears the selection. For 3-2 the selection
// becomes disk 2 and partition 1, while the position, the disk's index in the block, comes from
// the cell's role rather than the label.
void CDiskConfig::onClickedTableViewDisk(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const QStandardItem* first = m_model->item(index.row(), 0);
    const QString text = first ? first->text() : QString();
    int disk = 0, partition = 0;
    if (text.isEmpty() || std::sscanf(text.toLatin1().constData(), "%d-%d", &disk, &partition) != 2 || disk < 1 ||
        partition < 1) {
        clearSelection();
        return;
    }
    m_selectedDisk = disk - 1;
    m_selectedPartition = partition - 1;
    m_selectedPosition = first->data(kRoleDiskPosition).toInt();
}

void CDiskConfig::sendOperation(Action action, int partition, int kind, int recordSize, int snapSize)
{
    // Only a block held for the current target is sent.
    if (!holdsCurrentTarget())
        return;
    // Zeroes the whole 32-byte record, then writes action, selected position, partition, kind,
    // record size and snapshot size as 32-bit values at 0 to 20.
    CBlockView op = view().sub(kOperationAt, kOperationSize);
    op.fill(0, kOperationSize, '\0');
    op.setI32(0, action);
    op.setI32(4, m_selectedPosition);
    op.setI32(8, partition);
    op.setI32(12, kind);
    op.setI32(16, recordSize);
    op.setI32(20, snapSize);
    // The result slot uses these two fields to ignore results from other saves or devices.
    m_pending = true;
    m_pendingDevice = heldDevice();
    onSaveConfig();
}

void CDiskConfig::runOperation(const QString& question, Action action, int kind)
{
    // Nothing is sent without a selection, or unless the dialog returns 0, its first button (Yes).
    // The partition is the selected one and both sizes are 0.
    if (!hasSelection()) {
        FancyMessageBox::showMessage(tr("Select a storage device."));
        return;
    }
    if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), question, tr("Yes"), tr("No"), QString(),
                              0, -1) != 0)
        return;
    sendOperation(action, m_selectedPartition, kind, 0, 0);
}

void CDiskConfig::onClickedBtnReadWriteDisk()
{
    runOperation(tr("The storage device becomes a working disk for reading and writing. Continue?"), SetKind, 0);
}

void CDiskConfig::onClickedBtnSnapshotDisk()
{
    runOperation(tr("The storage device becomes a snapshot disk and keeps snapshots only. Continue?"),
                 SetKind, 4);
}

void CDiskConfig::onClickedBtnReadOnlyDisk()
{
    runOperation(tr("The storage device becomes read-only; no recording on it is overwritten. Continue?"),
                 SetKind, 1);
}

void CDiskConfig::onClickedBtnRedundantDisk()
{
    runOperation(tr("The storage device becomes a redundant disk and keeps redundant recordings only. Continue?"),
                 SetKind, 3);
}

void CDiskConfig::onClickedBtnFormatDisk()
{
    runOperation(tr("This erases all recordings on the storage device. Continue?"),
                 Format, 0);
}

void CDiskConfig::onClickedBtnRecoverDisk()
{
    runOperation(tr("This clears the error state of the storage device, which is then used again. Continue?"),
                 Recover, 0);
}

void CDiskConfig::onClickedBtnPartitionDisk()
{
    // Besides a selection, the position must lie within the current disk count, because it indexes
    // the block below.
    if (!hasSelection() || m_selectedPosition >= diskCount()) {
        FancyMessageBox::showMessage(tr("Select a storage device."));
        return;
    }
    const CBlockView b = CBlockView::reader(configBlock());
    const int disk = m_selectedPosition;
    const int count = partitionCount(disk);
    bool readOnly = b.i32(partitionAt(disk, m_selectedPartition) + kKind) == 1;
    qint64 recordSize = 0;
    qint64 snapSize = 0;
    // A read-only partition anywhere on the disk blocks partitioning. Kind 4 gives the snapshot
    // size, a later one replacing an earlier, and every other kind adds to the record size. For
    // 500000 and 20000 MB, the second a snapshot, the dialog opens with 500000, 20000 and a disk
    // of 520000.
    for (int j = 0; j < count; ++j) {
        const int kind = b.i32(partitionAt(disk, j) + kKind);
        const int total = b.i32(partitionAt(disk, j) + kTotal);
        readOnly = readOnly || kind == 1;
        if (kind == 4)
            snapSize = total;
        else
            recordSize += total;
    }
    if (readOnly) {
        FancyMessageBox::showMessage(tr("A read-only disk cannot be partitioned."));
        return;
    }
    CDiskPartitionWidget dialog;
    // Each part is clamped to INT_MAX / 2 so that their sum in m_nDiskSize fits an int.
    dialog.m_nRecordSize = int(qBound<qint64>(0, recordSize, INT_MAX / 2));
    dialog.m_nSnapSize = int(qBound<qint64>(0, snapSize, INT_MAX / 2));
    dialog.m_nDiskSize = dialog.m_nRecordSize + dialog.m_nSnapSize;
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The question names a snapshot partition only when the dialog kept one.
    const QString question =
        dialog.m_nSnapSize > 0
            ? tr("The disk is split into a record partition of %1 MB and a snapshot partition of %2 MB. "
                 "Everything stored on it is erased. Continue?")
                  .arg(dialog.m_nRecordSize)
                  .arg(dialog.m_nSnapSize)
            : tr("The disk becomes one record partition of %1 MB. Everything stored on it is erased. Continue?")
                  .arg(dialog.m_nRecordSize);
    if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), question, tr("Yes"), tr("No"), QString(),
                              0, -1) != 0)
        return;
    // Partition index 0 is sent, as the split applies to the whole disk at the selected position.
    sendOperation(Partition, 0, 0, dialog.m_nRecordSize, dialog.m_nSnapSize);
}

void CDiskConfig::onUpdateSaveOpertionStorageInfoResult(long lDeviceID, int, int nConfigType, int nResult)
{
    // Only this page's own pending save, for the device it was sent to, counts, and it is consumed
    // once.
    if (nConfigType != configType() || !m_pending || lDeviceID != m_pendingDevice)
        return;
    m_pending = false;
    // Above 0 the block is requested again, which refills the table.
    if (nResult > 0) {
        FancyMessageBox::showMessage(tr("Saved"));
        requestConfig();
        return;
    }
    if (nResult == -100) {
        // The operation record still holds the action just sent, so the message matches what was
        // done before the device is rebooted.
        const int action = CBlockView::reader(configBlock()).i32(kOperationAt);
        if (action == Partition)
            FancyMessageBox::showMessage(tr("Partitioned. Restart the device to apply."));
        else if (action == Format)
            FancyMessageBox::showMessage(tr("Formatting finished."));
        else
            FancyMessageBox::showMessage(tr("Saved."));
        CGlobalLogic::instance()->rebootDevice(lDeviceID);
        return;
    }
    if (nResult == -15)
        FancyMessageBox::showMessage(tr("Permission denied."));
    else if (nResult == -4)
        FancyMessageBox::showMessage(tr("Timeout"));
    else
        FancyMessageBox::showMessage(tr("Save config failed!"));
}
