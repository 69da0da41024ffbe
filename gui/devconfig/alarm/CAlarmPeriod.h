#pragma once
// The arming-schedule dialog of an event linkage: one day at a time (or
// "All days"), four time sections with an enable box and begin and end
// hours and minutes, and a painted week time line with every enabled section
// as a green band. setTimePreiod loads a 1176-byte schedule (7 days of 6
// sections of seven 32-bit values, day 0 Sunday); every edit goes into the
// working schedule at once; OK checks the ticked sections, accepts and emits
// getAlarmPeriod(); Cancel restores the loaded schedule. Sections 5 and 6
// and all seconds pass through unchanged. GUI thread only.

#include "shell/CFramelessDialog.h"

#include <QByteArray>
#include <QList>

class QCheckBox;
class QComboBox;
class QLineEdit;

class CAlarmPeriod : public CFramelessDialog {
    Q_OBJECT

public:
    static constexpr int kScheduleSize = 1176;

    explicit CAlarmPeriod(QWidget* parent = nullptr);

    // Loads a schedule (a shorter or empty one loads zeros) and shows
    // today's weekday. Loading never checks the fields shown before.
    void setTimePreiod(const QByteArray& schedule, bool flag);
    const QByteArray& workingSchedule() const { return m_working; }

    QComboBox* weekCombo() const { return m_week; }
    QCheckBox* sectionBox(int section) const { return m_boxes.value(section); }
    // Field k (0 begin hour, 1 begin minute, 2 end hour, 3 end minute) of a section.
    QLineEdit* timeField(int section, int k) const { return m_fields.value(section * 4 + k); }
    // Writes the fields and boxes of the four sections from Sunday's entries
    // of the working schedule (their edit slots run as for typing).
    void fillTimeFields();
    // False when a ticked section begins after it ends.
    bool checkTimeSections() const;
    // The x of a time of day on the time line.
    int timeLineX(int minutes) const;

signals:
    void getAlarmPeriod();

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onWeekChanged(int index);
    void onTimeChanged(const QString& text);
    void onTimeStateChanged(int state);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static int at(int day, int section, int field) { return day * 168 + section * 28 + field * 4; }
    qint32 value(int day, int section, int field) const;
    void setValue(int day, int section, int field, qint32 value);
    void showDay(int day);
    void storeSections();
    void correctFields();

    QByteArray m_working;
    QByteArray m_saved;
    bool m_flag = false;
    bool m_guard = false;
    int m_shownIndex = -1;
    QComboBox* m_week = nullptr;
    QWidget* m_timeLine = nullptr;
    QList<QCheckBox*> m_boxes;
    QList<QLineEdit*> m_fields;
};
