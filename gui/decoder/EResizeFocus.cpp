/*
 * Builds a resize handle as a hidden black square child of a decoder item. Its code places it
 * inside the parent's outline and picks the resize cursor shown on hover.
 */
#include "EResizeFocus.h"

#include <QBrush>
#include <QCursor>

EResizeFocus::EResizeFocus(int code, QGraphicsItem* parent)
    : EResizeFocus(6, code, parent)
{
}

EResizeFocus::EResizeFocus(qreal size, int code, QGraphicsItem* parent)
    : QGraphicsRectItem(parent)
    , m_code(code)
    , m_size(size)
{
    setRect(0, 0, size, size);
    setBrush(QBrush(Qt::black));
    setAcceptHoverEvents(true);
    hide();
    // The handle is placed at once, so its parent must already be set; without one it stays at the
    // origin.
    updatePos();
}

void EResizeFocus::updatePos()
{
    if (!parentItem())
        return;
    // The parent's own outline: what it draws beyond it (a name that
    // overhangs a small block) takes no handle.
    const QRectF r = parentItem()->shape().boundingRect();
    const qreal s = m_size;
    const qreal w = r.width();
    const qreal h = r.height();
    // Example for a 100 x 60 parent with size 6: midX is 46, midY 26, near 7, farX 87 and farY 47,
    // so code 3 sits at (87, 47), inside the outline.
    const qreal midX = w / 2 - s / 2 - 1;
    const qreal midY = h / 2 - s / 2 - 1;
    const qreal near = s + 1;
    const qreal farX = w - 2 * s - 1;
    const qreal farY = h - 2 * s - 1;
    const QPointF places[8] = {{midX, near}, {farX, near}, {farX, midY}, {farX, farY},
                               {midX, farY}, {near, farY}, {near, midY}, {near, near}};
    // A code outside 0..7 leaves the handle where it is.
    if (m_code >= 0 && m_code < 8)
        setPos(places[m_code]);
}

Qt::CursorShape EResizeFocus::cursorShape() const
{
    switch (m_code) {
    case 0:
    case 4:
        return Qt::SizeVerCursor;
    case 1:
    case 5:
        return Qt::SizeBDiagCursor;
    case 2:
    case 6:
        return Qt::SizeHorCursor;
    default:
        // Codes 3 and 7, and any out-of-range code, get the falling-diagonal cursor.
        return Qt::SizeFDiagCursor;
    }
}

void EResizeFocus::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(cursorShape());
    QGraphicsRectItem::hoverEnterEvent(event);
}

void EResizeFocus::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsRectItem::hoverLeaveEvent(event);
}
