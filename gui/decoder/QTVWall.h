#pragma once
// A view of the TV wall that passes drops on to its scene.

#include <QGraphicsView>

class QTVWall : public QGraphicsView {
    Q_OBJECT
public:
    using QGraphicsView::QGraphicsView;

protected:
    void dropEvent(QDropEvent* event) override { QGraphicsView::dropEvent(event); }
};
