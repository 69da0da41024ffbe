#pragma once
// A channel row of the alarm definition: its name, an enable box and a
// day/night pair of which one is checked. Built hidden; no window places it.

#include <QFrame>

class QCheckBox;
class QLabel;

class CAlarmDefinedChannelUnit : public QFrame {
    Q_OBJECT
public:
    explicit CAlarmDefinedChannelUnit(QWidget* parent = nullptr);

    // true checks the day box and unchecks the night box; false the opposite.
    void setDayTime(bool day);

    QLabel* nameLabel() const { return m_lbName; }
    QCheckBox* enableBox() const { return m_ckbEnable; }
    QCheckBox* dayBox() const { return m_ckbDay; }
    QCheckBox* nightBox() const { return m_ckbNight; }

private:
    QLabel* m_lbName = nullptr;
    QCheckBox* m_ckbEnable = nullptr;
    QCheckBox* m_ckbDay = nullptr;
    QCheckBox* m_ckbNight = nullptr;
};
