/*
 * Implements the partition dialog, in which two edits hold the record and snapshot sizes in MB.
 * Each edit's textChanged slot sets the other size to m_nDiskSize minus its own, clamping to
 * 0..m_nDiskSize. The two guard flags stop the slot of the edit being rewritten from answering
 * back. onShown, hooked to every show, loads the fields into the edits, and OK accepts only when
 * both minimum sizes hold.
 */
#include "CDiskPartitionWidget.h"

#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

CDiskPartitionWidget::CDiskPartitionWidget(QWidget* parent)
    : CFramelessDialog(parent)
{
    setObjectName(QStringLiteral("CDiskPartitionWidget"));
    setTitleBand(greyBand(kAccountBandEnd));
    resize(365, 180);
    auto* outer = new QGridLayout(this);
    outer->setObjectName(QStringLiteral("gridLayout_3"));
    outer->setSpacing(10);
    outer->setContentsMargins(20, 45, 20, 20);
    auto* fields = new QGridLayout;
    fields->setSpacing(10);
    fields->setContentsMargins(10, 10, 10, 10);
    m_record = new QLineEdit(this);
    m_record->setObjectName(QStringLiteral("lineEditRecordPartition"));
    m_picture = new QLineEdit(this);
    m_picture->setObjectName(QStringLiteral("lineEditPicturePartition"));
    auto* recordLabel = new QLabel(tr("Record Partition"), this);
    recordLabel->setObjectName(QStringLiteral("labelRecordPartition"));
    auto* pictureLabel = new QLabel(tr("Snapshot Partition"), this);
    pictureLabel->setObjectName(QStringLiteral("labelPicturePartition"));
    fields->addWidget(recordLabel, 0, 0);
    fields->addWidget(m_record, 0, 1);
    fields->addWidget(new QLabel(tr("MB"), this), 0, 2);
    fields->addWidget(pictureLabel, 1, 0);
    fields->addWidget(m_picture, 1, 1);
    fields->addWidget(new QLabel(tr("MB"), this), 1, 2);
    outer->addLayout(fields, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    auto* ok = new QToolButton(this);
    ok->setObjectName(QStringLiteral("toolButtonOK"));
    ok->setText(tr("OK"));
    ok->setMinimumSize(75, 30);
    auto* cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setMinimumSize(75, 30);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    outer->addLayout(buttons, 1, 0);
    setWindowTitle(tr("Partition"));

    connect(m_picture, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onPicPartitionChanged);
    connect(m_record, &QLineEdit::textChanged, this, &CDiskPartitionWidget::onRecPartitionChanged);
    connect(ok, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnOK);
    connect(cancel, &QToolButton::clicked, this, &CDiskPartitionWidget::onBtnCancel);
    // The edits are loaded on each show, after the opener has set the sizes and called exec().
    setShowHook([this] { onShown(); });
}

void CDiskPartitionWidget::onShown()
{
    // With both guards on, each setText runs its slot. Because m_nDiskSize is the sum of the two
    // sizes, both values come back unchanged.
    m_recordGuard = true;
    m_pictureGuard = true;
    m_record->setText(QString::number(m_nRecordSize));
    m_picture->setText(QString::number(m_nSnapSize));
}

void CDiskPartitionWidget::onPicPartitionChanged(const QString& text)
{
    if (!m_pictureGuard)
        return;
    // Off while this slot rewrites the record edit, so the record slot does not run in reply, and
    // on again at the end.
    m_recordGuard = false;
    // Text that is not a number reads as 0. For a disk of 10000 MB, typing 3000 sets the record
    // size to 7000; typing 12000 clamps the snapshot to 10000 and the record to 0.
    const int v = text.toInt();
    if (v < 0) {
        m_nSnapSize = 0;
        m_nRecordSize = m_nDiskSize;
        // Rewriting this edit with the clamped value runs this slot once more, now with a value in
        // range.
        m_picture->setText(QString::number(m_nSnapSize));
        m_record->setText(QString::number(m_nRecordSize));
    } else if (v > m_nDiskSize) {
        m_nSnapSize = m_nDiskSize;
        m_nRecordSize = 0;
        m_picture->setText(QString::number(m_nSnapSize));
        m_record->setText(QString::number(m_nRecordSize));
    } else {
        m_nSnapSize = v;
        m_nRecordSize = m_nDiskSize - v;
        m_record->setText(QString::number(m_nRecordSize));
    }
    m_recordGuard = true;
}

void CDiskPartitionWidget::onRecPartitionChanged(const QString& text)
{
    if (!m_recordGuard)
        return;
    // Mirrors onPicPartitionChanged with the two edits swapped.
    m_pictureGuard = false;
    const int v = text.toInt();
    if (v < 0) {
        m_nRecordSize = 0;
        m_nSnapSize = m_nDiskSize;
        m_record->setText(QString::number(m_nRecordSize));
        m_picture->setText(QString::number(m_nSnapSize));
    } else if (v > m_nDiskSize) {
        m_nRecordSize = m_nDiskSize;
        m_nSnapSize = 0;
        m_record->setText(QString::number(m_nRecordSize));
        m_picture->setText(QString::number(m_nSnapSize));
    } else {
        m_nRecordSize = v;
        m_nSnapSize = m_nDiskSize - v;
        m_picture->setText(QString::number(m_nSnapSize));
    }
    m_pictureGuard = true;
}

void CDiskPartitionWidget::onBtnOK()
{
    // For a disk of 1500 MB, a record of 1500 with a snapshot of 0 passes, while 1000 and 500 fail
    // on the record size.
    if (m_nRecordSize < kMinPartitionMB) {
        FancyMessageBox::showMessage(tr("The record partition must be at least %1 MB.").arg(kMinPartitionMB));
        return;
    }
    // No snapshot partition at all is a split of its own.
    if (m_nSnapSize != 0 && m_nSnapSize < kMinPartitionMB) {
        FancyMessageBox::showMessage(
            tr("The snapshot partition must be 0 MB (none) or at least %1 MB.").arg(kMinPartitionMB));
        return;
    }
    accept();
}

void CDiskPartitionWidget::onBtnCancel()
{
    reject();
}
