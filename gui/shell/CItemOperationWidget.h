#pragma once
// A row of small widgets (operation buttons) that a page puts into one cell
// of a table.

#include <QWidget>

class QHBoxLayout;

class CItemOperationWidget : public QWidget {
    Q_OBJECT

public:
    explicit CItemOperationWidget(QWidget* parent = nullptr);

    // Appends the widget to the row, which becomes its parent; null is ignored.
    void addWidget(QWidget* widget, int tag);

private:
    QHBoxLayout* m_layout = nullptr;
    int m_tag = -1;
};
