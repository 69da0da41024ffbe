#pragma once
// The record schedule of a channel (type 33, 1372 bytes): redundancy, SD
// and USB recording, record length, pre-record time and the weekly
// schedule. Bytes 0 to 2 say whether the device offers alarm recording
// (the Alarm column), SD and USB. Before a save the record length must be
// given and above 0, and in Auto the schedule must pass the time check.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class CScheduleEditor;
class QCheckBox;
class QLineEdit;

class CRecordConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CRecordConfig(QWidget* parent = nullptr);

    CScheduleEditor* schedule() const { return m_schedule; }
    QLineEdit* recordLength() const { return m_length; }
    QLineEdit* preRecord() const { return m_preRecord; }
    QCheckBox* redundancy() const { return m_redundancy; }
    QCheckBox* sd() const { return m_sd; }
    QCheckBox* usb() const { return m_usb; }

signals:
    void returnToMainPanel();

public slots:
    void onOK();
    void onApply();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    // The checks before a save; false after showing why.
    bool checkInput();

    CScheduleEditor* m_schedule = nullptr;
    QLineEdit* m_length = nullptr;
    QLineEdit* m_preRecord = nullptr;
    QCheckBox* m_redundancy = nullptr;
    QCheckBox* m_sd = nullptr;
    QCheckBox* m_usb = nullptr;
    QList<CFieldBinding> m_fields;
};
