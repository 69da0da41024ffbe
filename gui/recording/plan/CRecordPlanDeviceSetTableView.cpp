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
        m_leftPressed = indexAt(event->pos());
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

void CRecordPlanDeviceSetTableView::mouseReleaseEvent(QMouseEvent* event)
{
    // The swallowed press leaves the standard view without a pressed cell,
    // so its release would neither toggle a check box nor emit clicked():
    // the click is completed here, without the standard selection.
    const QModelIndex index = indexAt(event->pos());
    const bool click = event->button() == Qt::LeftButton && index.isValid() && index == m_leftPressed;
    if (event->button() == Qt::LeftButton)
        m_leftPressed = QPersistentModelIndex();
    if (click) {
        // The delegate toggles a checkable cell when the release hits its
        // check box; no editor opens (the cells are not editable).
        edit(index, QAbstractItemView::NoEditTriggers, event);
        emit clicked(index);
    }
    event->accept();
}
