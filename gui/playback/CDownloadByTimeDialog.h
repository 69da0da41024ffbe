#pragma once
// Asks for the range of a download by time: a begin and an end inside the
// record's own times. "Download" refuses an end that is not after the begin.
#include "app/CGlobalLogic.h"

#include <QDateTime>
#include <QDialog>

class QDateTimeEdit;

class CDownloadByTimeDialog : public QDialog {
    Q_OBJECT
public:
    CDownloadByTimeDialog(const Tamber_RecordInfo* record, QWidget* parent = nullptr);

    QDateTime beginTime() const;
    QDateTime endTime() const;
    QDateTimeEdit* beginEdit() const { return m_begin; }
    QDateTimeEdit* endEdit() const { return m_end; }

public slots:
    void onOK();
    void onCancel();

private:
    const Tamber_RecordInfo* m_record;
    QDateTimeEdit* m_begin = nullptr;
    QDateTimeEdit* m_end = nullptr;
};
