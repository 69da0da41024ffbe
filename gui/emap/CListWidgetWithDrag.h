#pragma once
// A list whose current item can be dragged (a MyMimeData payload with the
// item's text) and whose right clicks on an item are reported. GUI thread.

#include <QListWidget>
#include <QPoint>

class CListWidgetWithDrag : public QListWidget {
    Q_OBJECT
public:
    explicit CListWidgetWithDrag(QWidget* parent = nullptr);
    ~CListWidgetWithDrag() override;

signals:
    void itemRclicked(QListWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void startItemDrag();

    QPoint m_dragStartPos;
};
