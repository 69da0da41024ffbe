/*
 * Draws one decoder's block on the 2000 x 1000 wall and mirrors it into the scheme's
 * sPreProgramWnd, whose rect holds the outer position and size. In edit mode a left press starts a
 * dotted outline child, moved or resized by one of eight handles and kept inside the wall. On
 * release the outline becomes the block's new geometry, the rect is written back and wndChanged is
 * emitted if it differs. layoutName fits the name to the block at the current view scale, or puts
 * it on an overhanging plate. Right-button release and double click emit the decoder id.
 */
#include "CDecoderItem.h"

#include "EResizeFocus.h"
#include "PreProgram.h"

#include "shell/ItemModelDragData.h"
#include "shell/TileIcon.h"

#include <QCursor>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>


CDecoderItem::CDecoderItem(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptDrops(true);
    setAcceptHoverEvents(true);
    createResizeFocus();
}

CDecoderItem::CDecoderItem(const QString& name, QGraphicsItem* parent)
    : CDecoderItem(parent)
{
    m_name = name;
    layoutName();
}

QRectF CDecoderItem::boundingRect() const
{
    // The plate can hang outside the block, so it joins the bounds for repainting.
    return QRectF(0, 0, m_width, m_height).united(m_plate);
}

QPainterPath CDecoderItem::shape() const
{
    // Hits and collisions use only the block itself, never the overhanging plate.
    QPainterPath path;
    path.addRect(QRectF(0, 0, m_width, m_height));
    return path;
}

QRectF CDecoderItem::innerRect() const
{
    return QRectF(m_margin, m_margin, m_width - 2 * m_margin, m_height - 2 * m_margin);
}

void CDecoderItem::setViewScale(qreal scale)
{
    // Zero, negative or unchanged scales are ignored, so layoutName runs only on a real change.
    if (scale <= 0 || qFuzzyCompare(scale, m_viewScale))
        return;
    m_viewScale = scale;
    layoutName();
}

void CDecoderItem::layoutName()
{
    // The wall may be shown smaller than 1:1: the name keeps its size on the
    // screen; where the block is too small for it, it takes more lines and a
    // smaller face, down to the smallest a person reads.
    const qreal toItem = m_viewScale < 1 ? 1 / m_viewScale : 1;
    QFont font = this->font();
    const int screenPixels = QFontInfo(font).pixelSize();
    // Clear of the block's white frame by a few pixels on the screen.
    const qreal pad = 3 * toItem;
    const QRectF box = innerRect().adjusted(pad, pad, -pad, -pad);
    const int wrapped = Qt::AlignCenter | Qt::TextWordWrap;
    bool fits = false;
    // Tries each screen size from the page's size downward and stops at the first that fits
    // wrapped. The floor is the smaller of TileIcon::kLegiblePixels and the page size.
    for (int pixels = screenPixels; pixels >= qMin(TileIcon::kLegiblePixels, screenPixels) && !fits; --pixels) {
        font.setPixelSize(qMax(1, qRound(pixels * toItem)));
        const QRectF needed = QFontMetricsF(font).boundingRect(box, wrapped, m_name);
        fits = needed.width() <= box.width() && needed.height() <= box.height();
    }
    QRectF plate;
    QRectF nameBox = box;
    if (!fits) {
        // Too small a block: the whole name at the page's size on one line,
        // on a plate over the block, moved where needed to stay on the wall.
        font.setPixelSize(qMax(1, qRound(screenPixels * toItem)));
        plate = QRectF(QPointF(), QFontMetricsF(font).size(Qt::TextSingleLine, m_name) + QSizeF(2 * pad, 2 * pad));
        plate.moveCenter(innerRect().center());
        // The wall in this item's coordinates: the item's position is subtracted so the plate can
        // be clamped to it.
        const QRectF wall(-pos(), QSizeF(kWallWidth, kWallHeight));
        // A plate wider or taller than the wall is left centered on that axis, not clamped.
        if (plate.width() <= wall.width())
            plate.moveLeft(qBound(wall.left(), plate.left(), wall.right() - plate.width()));
        if (plate.height() <= wall.height())
            plate.moveTop(qBound(wall.top(), plate.top(), wall.bottom() - plate.height()));
        nameBox = plate.adjusted(pad, pad, -pad, -pad);
    }
    // Bounds change only when the plate does; Qt needs this call before the change.
    if (plate != m_plate)
        prepareGeometryChange();
    m_plate = plate;
    m_nameFont = font;
    m_nameBox = nameBox;
    m_nameFlags = fits ? wrapped : int(Qt::AlignCenter);
    update();
}

void CDecoderItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*)
{
    painter->save();
    painter->setPen(QPen(Qt::white));
    const int m = int(m_margin);
    const QRect inner(m, m, int(m_width - 2 * m_margin), int(m_height - 2 * m_margin));
    painter->fillRect(inner, QColor(m_color));
    painter->drawRect(inner);
    if (!m_plate.isEmpty()) {
        painter->fillRect(m_plate, QColor(m_color));
        painter->drawRect(m_plate);
    }
    painter->setFont(m_nameFont);
    painter->drawText(m_nameBox, m_nameFlags, m_name);
    painter->restore();
    // Handles are repositioned and shown at paint time, only while the block is selected and
    // editable.
    showResizeFocus(isSelected() && m_editable);
}

void CDecoderItem::setWnd(sPreProgramWnd* wnd)
{
    if (!wnd)
        return;
    prepareGeometryChange();
    m_wnd = wnd;
    m_name = wnd->name;
    // The pointer is kept, not copied: later moves and resizes write straight into this scheme
    // window.
    m_color = kConnected;
    m_width = wnd->rect.width();
    m_height = wnd->rect.height();
    setPos(wnd->rect.topLeft());
    for (EResizeFocus* h : qAsConst(m_handles))
        h->updatePos();
    layoutName();
}

void CDecoderItem::setColor(QRgb colour)
{
    m_color = colour;
    update();
}

void CDecoderItem::createResizeFocus()
{
    // Eight handles with codes 0 to 7. mouseMoveEvent reads them clockwise from the top: top,
    // top-right, right, bottom-right, bottom, bottom-left, left and top-left.
    for (int code = 0; code < 8; ++code)
        m_handles.append(new EResizeFocus(m_margin, code, this));
}

void CDecoderItem::showResizeFocus(bool show)
{
    for (EResizeFocus* h : qAsConst(m_handles)) {
        h->updatePos();
        h->setVisible(show);
    }
}

bool CDecoderItem::isOutOfWall(const QGraphicsRectItem* outline) const
{
    const QRectF r = outline->mapRectToScene(outline->rect());
    const QPoint tl = r.topLeft().toPoint();
    const QPoint tr = r.topRight().toPoint();
    const QPoint bl = r.bottomLeft().toPoint();
    const QPoint br = r.bottomRight().toPoint();
    // Corners are rounded to whole pixels. Touching an edge (x equal to kWallWidth, say) counts as
    // inside.
    return tl.x() < 0 || tl.y() < 0 || tr.y() < 0 || tr.x() > kWallWidth || bl.x() < 0 || bl.y() > kWallHeight
           || br.x() > kWallWidth || br.y() > kWallHeight;
}

QStringList CDecoderItem::mimeTypes() const
{
    return {QLatin1String(ItemModelDragData::kMimeType)};
}

void CDecoderItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    QGraphicsWidget::contextMenuEvent(event);
}

QVariant CDecoderItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Where the block stands keeps an overhanging name on the wall; the
    // scene gives the item its font.
    if (change == ItemPositionHasChanged || change == ItemSceneHasChanged)
        layoutName();
    return QGraphicsWidget::itemChange(change, value);
}

void CDecoderItem::dragEnterEvent(QGraphicsSceneDragDropEvent* event)
{
    // Drags are accepted only in edit mode; a drop is accepted without changing anything.
    event->setAccepted(m_editable);
}

void CDecoderItem::dropEvent(QGraphicsSceneDragDropEvent* event)
{
    event->accept();
}

void CDecoderItem::hoverEnterEvent(QGraphicsSceneHoverEvent* event)
{
    setCursor(m_editable ? Qt::SizeAllCursor : Qt::ArrowCursor);
    QGraphicsWidget::hoverEnterEvent(event);
}

void CDecoderItem::hoverLeaveEvent(QGraphicsSceneHoverEvent* event)
{
    QGraphicsWidget::hoverLeaveEvent(event);
}

void CDecoderItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    // A right press is accepted so the right release comes here and emits rightClicked.
    if (!m_editable || event->button() != Qt::LeftButton) {
        // Right releases reach this item only when it took the press.
        if (event->button() == Qt::RightButton)
            event->accept();
        else
            QGraphicsWidget::mousePressEvent(event);
        return;
    }
    m_pressedHandle = nullptr;
    if (QGraphicsScene* s = scene()) {
        // Only the topmost visible item under the press counts. If that is one of this block's
        // handles the press resizes, otherwise it moves.
        for (QGraphicsItem* top : s->items(event->scenePos(), Qt::IntersectsItemShape, Qt::DescendingOrder)) {
            if (!top->isVisible())
                continue;
            if (top->type() == EResizeFocus::Type && top->parentItem() == this)
                m_pressedHandle = static_cast<EResizeFocus*>(top);
            break;
        }
    }
    m_dragMode = m_pressedHandle ? Resizing : Moving;
    m_pressPos = event->scenePos();
    delete m_outline;
    m_outline = new QGraphicsRectItem(innerRect(), this);
    QPen pen(Qt::white);
    pen.setStyle(Qt::DotLine);
    m_outline->setPen(pen);
    if (m_dragMode == Moving)
        QGraphicsWidget::mousePressEvent(event);
    else
        event->accept();
}

void CDecoderItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // Without a left button, edit mode or an outline from the press, moves do nothing; the base
    // handler is never called, so Qt does not move the item itself.
    if (!m_editable || !(event->buttons() & Qt::LeftButton) || !m_outline)
        return;
    const QRectF before = m_outline->rect();
    const QPointF delta = event->scenePos() - m_pressPos;
    if (m_dragMode == Moving) {
        // Moving steps from the last pointer position, which advances even when the step is
        // refused at the wall edge.
        m_outline->setRect(before.translated(delta));
        m_pressPos = event->scenePos();
        if (isOutOfWall(m_outline))
            m_outline->setRect(before);
        return;
    }
    // Resizing starts from the unchanged inner rect with the total offset since the press. For
    // example, handle 2 dragged 30 pixels right gives w plus 30; handle 7 moves the top-left
    // corner and shrinks w and h by the same offset.
    qreal x = m_margin, y = m_margin, w = m_width - 2 * m_margin, h = m_height - 2 * m_margin;
    const qreal dx = delta.x(), dy = delta.y();
    switch (m_pressedHandle ? m_pressedHandle->code() : -1) {
    case 0: y += dy; h -= dy; break;
    case 1: y += dy; w += dx; h -= dy; break;
    case 2: w += dx; break;
    case 3: w += dx; h += dy; break;
    case 4: h += dy; break;
    case 5: x += dx; w -= dx; h += dy; break;
    case 6: x += dx; w -= dx; break;
    case 7: x += dx; y += dy; w -= dx; h -= dy; break;
    default: return;
    }
    // A size below kMinInner on either side leaves the outline as it was.
    if (w >= kMinInner && h >= kMinInner) {
        m_outline->setRect(x, y, w, h);
        if (isOutOfWall(m_outline))
            m_outline->setRect(before);
    }
}

void CDecoderItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        if (m_wnd)
            emit rightClicked(m_wnd->devID);
        return;
    }
    if (!m_editable || event->button() != Qt::LeftButton || !m_outline) {
        QGraphicsWidget::mouseReleaseEvent(event);
        return;
    }
    const QRectF outline = m_outline->rect();
    const QRectF coveredBefore = sceneBoundingRect();
    delete m_outline;
    m_outline = nullptr;
    prepareGeometryChange();
    // The outline is the inner rect, so the margins are added back on each side to get the outer
    // size.
    m_width = outline.width() + 2 * m_margin;
    m_height = outline.height() + 2 * m_margin;
    setPos(mapToScene(QPointF(outline.left() - m_margin, outline.top() - m_margin)));
    if (m_dragMode == Resizing && scene())
        scene()->update(coveredBefore);
    for (EResizeFocus* h : qAsConst(m_handles))
        h->updatePos();
    layoutName();
    if (m_wnd) {
        // Fractional positions and sizes are truncated. wndChanged fires only when the integer
        // rect really differs.
        const QRect placed(int(pos().x()), int(pos().y()), int(m_width), int(m_height));
        const bool changed = placed != m_wnd->rect;
        m_wnd->rect = placed;
        if (changed)
            emit wndChanged();
    }
    if (m_dragMode == Moving)
        QGraphicsWidget::mouseReleaseEvent(event);
}

void CDecoderItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsWidget::mouseDoubleClickEvent(event);
    if (m_wnd)
        emit doubleClicked(m_wnd->devID);
}
