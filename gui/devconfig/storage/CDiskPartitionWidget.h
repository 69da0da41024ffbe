#pragma once
// Splits one device disk into a record and a snapshot partition. The
// opener sets the three sizes (MB) before exec() and reads the first two
// after an accepted dialog; editing one size makes the other follow, so
// that they always add up to the disk size. The record partition must be at
// least 1024 MB; the snapshot partition too, unless the disk is to have none
// (0 MB), as a disk that has no snapshot partition opens. GUI thread only.

#include "shell/CFramelessDialog.h"

class QLineEdit;

class CDiskPartitionWidget : public CFramelessDialog {
    Q_OBJECT

public:
    explicit CDiskPartitionWidget(QWidget* parent = nullptr);

    // The smallest partition the device makes, in MB.
    static constexpr int kMinPartitionMB = 1024;

    int m_nRecordSize = 0;
    int m_nSnapSize = 0;
    int m_nDiskSize = 0;

    QLineEdit* recordEdit() const { return m_record; }
    QLineEdit* pictureEdit() const { return m_picture; }

public slots:
    void onPicPartitionChanged(const QString& text);
    void onRecPartitionChanged(const QString& text);
    void onBtnOK();
    void onBtnCancel();

private:
    // Writes the sizes into the edits (on every show).
    void onShown();

    QLineEdit* m_record = nullptr;
    QLineEdit* m_picture = nullptr;
    bool m_recordGuard = true;
    bool m_pictureGuard = true;
};
