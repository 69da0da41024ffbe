#pragma once
// A table of alarm definitions: one row per channel (filled by its owner),
// one column per alarm type, each alarm cell defined or not.

#include <QTableWidget>

class CAlarmDefinedTableDelegate;

class CAlarmDefinedTable : public QTableWidget {
    Q_OBJECT
public:
    explicit CAlarmDefinedTable(QWidget* parent = nullptr);

    CAlarmDefinedTableDelegate* delegate() const { return m_delegate; }

private:
    CAlarmDefinedTableDelegate* m_delegate = nullptr;
};
