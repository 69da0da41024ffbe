/*
 * A modal dialog with two date-time editors, both starting at the record's begin and end and held
 * to that range. The caller runs exec() and reads beginTime()/endTime() only after Accepted. onOK
 * commits any typed value, rejects an empty or reversed range and accepts; onCancel closes the
 * dialog.
 */
#include "CDownloadByTimeDialog.h"

#include "shell/FancyMessageBox.h"
#include "shell/LocaleTexts.h"

#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Both buttons share the object name CommonToolButton, also used by the finished dialog's buttons,
// and a fixed 85 x 25 size.
QToolButton* dialogButton(const QString& text, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("CommonToolButton"));
    button->setText(text);
    button->setFixedSize(85, 25);
    return button;
}

} // namespace

CDownloadByTimeDialog::CDownloadByTimeDialog(const Tamber_RecordInfo* record, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint)
    , m_record(record)
{
    setWindowTitle(tr("Download by Time"));
    auto* grid = new QGridLayout(this);
    grid->setSpacing(4);
    grid->setContentsMargins(10, 25, 10, 10);
    // Times are seconds since the epoch, shown in local time.
    const QDateTime begin = QDateTime::fromSecsSinceEpoch(record->StartTime);
    const QDateTime end = QDateTime::fromSecsSinceEpoch(record->EndTime);
    m_begin = new QDateTimeEdit(begin, this);
    m_end = new QDateTimeEdit(end, this);
    // The range lies inside the record, to the second.
    for (QDateTimeEdit* edit : {m_begin, m_end}) {
        edit->setDisplayFormat(LocaleTexts::dateFormat() + QLatin1Char(' ') + LocaleTexts::timeFormat(true));
        // qMin/qMax keep the range valid even if the record's end comes before its start.
        edit->setDateTimeRange(qMin(begin, end), qMax(begin, end));
    }
    grid->addWidget(new QLabel(tr("Begin Time:"), this), 0, 0);
    grid->addWidget(m_begin, 0, 1);
    grid->addWidget(new QLabel(tr("End Time:"), this), 1, 0);
    grid->addWidget(m_end, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    QToolButton* ok = dialogButton(tr("Download"), this);
    QToolButton* cancel = dialogButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 2, 1);
    connect(ok, &QToolButton::clicked, this, &CDownloadByTimeDialog::onOK);
    connect(cancel, &QToolButton::clicked, this, &CDownloadByTimeDialog::onCancel);
}

QDateTime CDownloadByTimeDialog::beginTime() const
{
    return m_begin->dateTime();
}

QDateTime CDownloadByTimeDialog::endTime() const
{
    return m_end->dateTime();
}

void CDownloadByTimeDialog::onOK()
{
    // Moving the focus commits a value being typed.
    if (m_begin->hasFocus())
        m_end->setFocus();
    else
        m_begin->setFocus();
    // Compared in whole seconds, so equal times are refused: begin and end both 10:00:00 show the
    // message and keep the dialog open.
    if (m_end->dateTime().toSecsSinceEpoch() <= m_begin->dateTime().toSecsSinceEpoch()) {
        FancyMessageBox::showMessage(tr("The begin time should be earlier than the end time!"));
        return;
    }
    // Accepted is what the list's default range asker checks before it reads the two times.
    accept();
}

void CDownloadByTimeDialog::onCancel()
{
    // Closing without accept, so exec() does not return Accepted.
    close();
}
