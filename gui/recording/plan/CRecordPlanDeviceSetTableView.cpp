#include "CRecordPlanDeviceSetTableView.h"

#include <QMouseEvent>

CRecordPlanDeviceSetTableView::CRecordPlanDeviceSetTableView(QWidget* parent)
    : QTableView(parent)
{
}

int CRecordPlanDeviceSetTableView::pick(const QPoint& pos)
{
    const QModelIndex index = indexAt(pos);
    const int row = index.isValid() && index.row() >= 0 ? index.row() : -1;
    selectRow(row);
    emit setCurrentTableRow(row);
    return row;
}

void CRecordPlanDeviceSetTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        pick(event->pos());
    } else if (event->button() == Qt::RightButton) {
        const int row = pick(event->pos());
        if (row >= 0)
            emit rightClickedTable(row);
    }
    event->accept();
}

void CRecordPlanDeviceSetTableView::mouseMoveEvent(QMouseEvent* event)
{
    pick(event->pos());
    event->accept();
}
