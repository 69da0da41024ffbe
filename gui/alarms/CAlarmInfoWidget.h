#pragma once
// Function window 12 "Alarm Info": the shared alarm list in a table, the
// untreated/total count (a click marks every alarm processed), "Clear List"
// (asking first while unprocessed alarms are listed), a double click on an
// alarm's status flipping it, and the user's limit of the list: an
// announcement of a total above it empties the list.

#include "shell/CDropWidget.h"

#include <QModelIndex>

class QComboBox;
class QTableView;
class QToolButton;

class CAlarmInfoWidget : public CDropWidget {
    Q_OBJECT
public:
    // The limit when the user's settings give none.
    static constexpr int kDefaultMaxAlarmInfoNum = 30000;

    explicit CAlarmInfoWidget(QWidget* parent = nullptr);
    ~CAlarmInfoWidget() override;

    // Replaces this page's limit; applied at the next announcement. A limit
    // below 1 counts as the default.
    void setMaxAlarmInfoNum(int limit);
    int maxAlarmInfoNum() const { return m_maxAlarmInfoNum; }

    // The limit stored as "System/MaxAlarmInfoNum" in the logged-in user's
    // "config.ini"; the default when absent, not a number or below 1.
    static int storedMaxAlarmInfoNum();

    QTableView* table() const { return m_table; }
    QToolButton* countButton() const { return m_countButton; }
    QToolButton* clearButton() const { return m_clearButton; }
    QComboBox* logsNumCombo() const { return m_logsNum; }

public slots:
    void onUpdateAlarmNum(int total, int unprocessed);
    void onProcessAllInfo();
    // "Clear List": empties the list; while it holds unprocessed alarms only
    // after the person said yes.
    void onClearList();
    void onItemDoubleClicked(QModelIndex index);
    void onLogsNumChanged(int index);

private:
    QTableView* m_table = nullptr;
    QToolButton* m_countButton = nullptr;
    QToolButton* m_clearButton = nullptr;
    QComboBox* m_logsNum = nullptr;
    int m_maxAlarmInfoNum = kDefaultMaxAlarmInfoNum;
};
