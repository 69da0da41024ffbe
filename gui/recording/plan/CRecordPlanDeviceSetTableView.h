#pragma once
// The plan channel table: a press (left or right) or a move with a button
// held selects the row under the pointer and names it as the current row
// (-1 on empty space); a right press on a row also asks for its menu. The
// standard press handling (press selection, editing, drag start) does not
// run. A left release on the cell that was pressed is a click: the cell's
// delegate sees it (a click on a row's check box ticks or unticks it) and
// clicked() is emitted.

#include <QPersistentModelIndex>
#include <QTableView>

class CRecordPlanDeviceSetTableView : public QTableView {
    Q_OBJECT

public:
    explicit CRecordPlanDeviceSetTableView(QWidget* parent = nullptr);

signals:
    void setCurrentTableRow(int row);
    void rightClickedTable(int row);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int pick(const QPoint& pos);

    // The cell under the last left press, for the release that completes a
    // click there.
    QPersistentModelIndex m_leftPressed;
};
