#pragma once
// A list view that reports a right-button press while it has a current entry.

#include <QListView>

class CMyListView : public QListView {
    Q_OBJECT

public:
    explicit CMyListView(QWidget* parent = nullptr);

signals:
    void rightClicked(QModelIndex index);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
