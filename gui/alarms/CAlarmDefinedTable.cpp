/*
 * Sets up the alarm definition table with five columns that stretch to share the width: a channel
 * column and four alarm-type columns headed by key strings. It installs the combo-box delegate
 * that edits the alarm cells and leaves the rows to its owner.
 */
#include "CAlarmDefinedTable.h"

#include "CAlarmDefinedTableDelegate.h"

#include <QHeaderView>

CAlarmDefinedTable::CAlarmDefinedTable(QWidget* parent) : QTableWidget(parent)
{
    setColumnCount(5);
    setHorizontalHeaderLabels({QStringLiteral("Alarm.Channel"), QStringLiteral("Alarm.Motion Detect"),
                               QStringLiteral("Alarm.Video Cover"), QStringLiteral("Alarm.Video Lose"),
                               QStringLiteral("Alarm.OuterAlarm")});
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A child of the table, so it goes with it.
    m_delegate = new CAlarmDefinedTableDelegate(this);
    setItemDelegate(m_delegate);
}
