#pragma once
// "DST Setting": the begin and end points of daylight-saving time, each a
// rule (the first to fourth or last weekday of a month) or a calendar date,
// with a time of day. A point is 24 bytes: year, month, week of month (0 a
// date), weekday or day, hour, minute. The dialog holds its own copies; the
// caller takes them back with getDSTInfo after onSaveConfig.

#include "shell/CFramelessDialog.h"

#include <QByteArray>

class QComboBox;
class QDateEdit;
class QRadioButton;
class QTimeEdit;

class CDSTSettingDlg : public CFramelessDialog {
    Q_OBJECT

public:
    static constexpr int kPointSize = 24;

    explicit CDSTSettingDlg(QWidget* parent = nullptr);

    // Both points of 24 bytes; shorter ones are refused (false).
    bool setDSTInfo(const QByteArray& begin, const QByteArray& end);
    bool getDSTInfo(QByteArray* begin, QByteArray* end) const;

public slots:
    void onSelectWeek(bool checked);
    void onSaveConfig();

private:
    struct Row {
        QComboBox* month = nullptr;
        QComboBox* index = nullptr;
        QComboBox* weekday = nullptr;
        QDateEdit* date = nullptr;
        QTimeEdit* time = nullptr;
    };
    QDate dateOf(int point) const;
    void setDates();

    QRadioButton* m_week = nullptr;
    QRadioButton* m_date = nullptr;
    Row m_rows[2];
    QByteArray m_points[2];
};
