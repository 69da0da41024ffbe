#pragma once
// The device's disks (type 32, 10408 bytes): one row per partition with
// kind, state, sizes and the span of its recordings, and the operations
// that set a partition's kind, format or recover it, or split a disk into
// a record and a snapshot partition. Every operation writes the operation
// record at 10376 and saves the whole block; bytes 0 to 10375 go back as
// read. The page takes its own save results (the window routes type 32
// only here): above 0 success and one re-read, -100 reboots the device at
// once (the operator has just confirmed the operation), any other value
// is a failure. Operations need a good answer for the current target and
// the block's operation flag. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QList>

class QStandardItemModel;
class QTableView;
class QToolButton;

class CDiskConfig : public CConfigPageBase {
    Q_OBJECT

public:
    static constexpr int kMaxDisks = 16;
    static constexpr int kMaxPartitions = 4;
    static constexpr int kDiskCountAt = 4;
    static constexpr int kDisksAt = 8;
    static constexpr int kDiskSize = 648;
    static constexpr int kPartitionsAt = 8;
    static constexpr int kPartitionSize = 160;
    static constexpr int kOperationAt = 10376;
    static constexpr int kOperationSize = 32;

    enum Action { SetKind = 0, Recover = 1, Partition = 2, Format = 3 };

    explicit CDiskConfig(QWidget* parent = nullptr);

    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }
    QToolButton* operationButton(int i) const { return m_operations.value(i); }

    static QString sizeText(int megabytes);

signals:
    void returnToMainPanel();

public slots:
    void onClickedTableViewDisk(const QModelIndex& index);
    void onClickedBtnReadWriteDisk();
    void onClickedBtnSnapshotDisk();
    void onClickedBtnReadOnlyDisk();
    void onClickedBtnRedundantDisk();
    void onClickedBtnFormatDisk();
    void onClickedBtnRecoverDisk();
    void onClickedBtnPartitionDisk();
    void onUpdateSaveOpertionStorageInfoResult(long lDeviceID, int nChannel, int nConfigType, int nResult);

protected:
    void fillConfig() override;

private:
    int diskCount() const;
    int partitionCount(int disk) const;
    int partitionAt(int disk, int partition) const;
    bool hasSelection() const;
    void clearSelection();
    // One question, then the operation record and the save.
    void runOperation(const QString& question, Action action, int kind);
    void sendOperation(Action action, int partition, int kind, int recordSize, int snapSize);

    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    QList<QToolButton*> m_operations;
    int m_selectedDisk = -1;
    int m_selectedPartition = -1;
    int m_selectedPosition = -1;
    bool m_pending = false;
    long m_pendingDevice = -1;
};
