#pragma once
// One alarm-type row of an alarm unit: the type's name and "Disarm"/"Arm",
// written at once into byte 0 of the unit record's entry.

#include <QFrame>

class CMyComboBox;

class CAlarmDefinedUnit : public QFrame {
    Q_OBJECT
public:
    // type: AlarmArmRowType.
    CAlarmDefinedUnit(int type, QWidget* parent = nullptr);

    static QString typeName(int type);
    // entry: the first byte of the record's entry; null changes nothing.
    void setArmState(unsigned char* entry);
    void setCurrentIndex(int index);
    CMyComboBox* combo() const { return m_combo; }

protected slots:
    void onCmbCurrentChanged(int index);

private:
    int m_type = 0;
    unsigned char* m_entry = nullptr;
    CMyComboBox* m_combo = nullptr;
};
