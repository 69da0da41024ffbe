#pragma once
// One of the eight small resize handles of a decoder item on the wall: a
// black square at its place on the item's edge (code 0 top, then clockwise
// to 7 top left), with the resize cursor of that place. Hidden until the
// item is selected in edit mode.

#include <QGraphicsRectItem>

class EResizeFocus : public QGraphicsRectItem {
public:
    enum { Type = UserType + 1 };

    EResizeFocus(int code, QGraphicsItem* parent);
    EResizeFocus(qreal size, int code, QGraphicsItem* parent);

    int type() const override { return Type; }
    int code() const { return m_code; }
    // Places the handle on its parent's bounding rectangle.
    void updatePos();
    Qt::CursorShape cursorShape() const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent* event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent* event) override;

private:
    int m_code;
    qreal m_size;
};
