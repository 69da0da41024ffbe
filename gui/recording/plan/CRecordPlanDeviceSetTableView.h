#pragma once
// The plan channel table: a press (left or right) or a move with a button
// held selects the row under the pointer and names it as the current row
// (-1 on empty space); a right press on a row also asks for its menu. The
// standard press handling (editing, drag start) does not run.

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

private:
    int pick(const QPoint& pos);
};
