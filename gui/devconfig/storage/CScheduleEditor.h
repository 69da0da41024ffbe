#pragma once
// The weekly schedule of the record and snapshot pages: the mode (Auto,
// Manual, Close), the week combo (Sunday to Saturday, "All days") and six
// time sections per day, each with the kinds General, Detect and Alarm.
// The editor works on the page's block at given offsets: the mode int, the
// 7 x 6 section records of 28 bytes (begin hour and minute at 4 and 8, end
// hour and minute at 16 and 20; 24:00 is the end of the day) and the 7 x 6
// kind words (1 General, 2 Alarm, 4 Detect).
//
// Sections 5 and 6 are never shown: they go back as read and are not
// checked. An end of 24:00 shows as 23:59 and 23:59 is written as 24:00. A
// stored time that is no time of day shows 00:00 and goes back as read
// unless the operator edits that section. Switching the day writes the
// widgets into the day (or all days) shown before. GUI thread only.

#include <QByteArray>
#include <QList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QTimeEdit;

class CScheduleEditor : public QWidget {
    Q_OBJECT

public:
    enum Mode { Closed = 0, Manual = 1, Auto = 2 };
    enum Kind { General = 1, Alarm = 2, Detect = 4 };
    static constexpr int kDays = 7;
    static constexpr int kSections = 6;
    static constexpr int kShownSections = 4;
    static constexpr int kAllDays = 7;
    static constexpr int kSectionSize = 28;

    struct Offsets {
        int mode;
        int sections;
        int kinds;
    };

    // block: the page's block, which outlives the editor.
    CScheduleEditor(Offsets offsets, QByteArray* block, QWidget* parent = nullptr);

    // Widgets from the block: "All days" when every day is the same, else
    // today; today's sections; the mode.
    void fill();
    // Widgets into the block: the shown day (all seven on "All days") and
    // the mode when one is chosen.
    void gather();
    // In Auto every shown section with a ticked kind (a hidden Alarm box
    // counts) begins before it ends.
    bool timesValid() const;
    // Shows or hides the Alarm column.
    void setAlarmShown(bool shown);

    int shownDay() const { return m_shownDay; }
    QComboBox* weekCombo() const { return m_week; }
    QTimeEdit* beginEdit(int section) const { return m_begin.value(section); }
    QTimeEdit* endEdit(int section) const { return m_end.value(section); }
    QCheckBox* kindBox(int section, Kind kind) const;
    QRadioButton* modeButton(Mode mode) const;

    static int today();

public slots:
    void onWeekChanged(int index);
    void onModeChanged();

private:
    int sectionAt(int day, int section) const;
    int kindAt(int day, int section) const;
    void showDay(int day);
    void saveDay(int day);
    void saveShown();
    void applyMode(Mode mode);

    QByteArray* m_block;
    Offsets m_at;
    int m_shownDay = -1;
    bool m_filled = false;
    QComboBox* m_week = nullptr;
    QLabel* m_weekLabel = nullptr;
    QList<QLabel*> m_headers;
    QList<QLabel*> m_labels;
    QList<QTimeEdit*> m_begin;
    QList<QTimeEdit*> m_end;
    QList<QCheckBox*> m_kinds; // 3s General, 3s+1 Detect, 3s+2 Alarm
    QRadioButton* m_auto = nullptr;
    QRadioButton* m_manual = nullptr;
    QRadioButton* m_closed = nullptr;
    bool m_invalid[kSections] = {};
    bool m_edited[kSections] = {};
};
