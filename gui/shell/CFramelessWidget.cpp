/*
 * Drags a child widget with the left button, kept inside m_bounds. Mouse tracking lets each hover
 * move run hitTest and store the region and cursor. A press records the global press point and the
 * starting geometry. Later moves apply the delta from that point: under the size-all cursor they
 * move the widget, otherwise they resize it by the stored region.
 */
#include "CFramelessWidget.h"

#include "app/SkinLoader.h"

#include <QMouseEvent>
#include <QToolButton>

#include <algorithm>

CFramelessWidget::CFramelessWidget(const QRect& bounds, QWidget* parent, bool withCloseButton)
    : QWidget(parent), m_bounds(bounds)
{
    // Without tracking, move events come only while a button is held, so the hover cursor would
    // never change.
    setMouseTracking(true);
    if (withCloseButton) {
        m_closeButton = new QToolButton(this);
        m_closeButton->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        m_closeButton->setFixedSize(20, 20);
        m_closeButton->setStyleSheet(
            QString("QToolButton{border:0px;border-image:url(%1/buttons/sys_cls.png)}")
                .arg(skinPath()));
        connect(m_closeButton, &QToolButton::clicked, this, &CFramelessWidget::onClose);
    }
    setGeometry(bounds.left(), bounds.top(), 100, 100);
}

CFramelessWidget::~CFramelessWidget()
{
    delete m_closeButton;
}

void CFramelessWidget::onClose()
{
    close();
}

CFramelessWidget::Region CFramelessWidget::hitTest(const QPoint& pos, const QSize& size,
                                                   Qt::CursorShape* cursor)
{
    const int x = pos.x(), y = pos.y(), w = size.width(), h = size.height();
    const int m = kEdgeMargin;
    Region region = Move;
    Qt::CursorShape shape = Qt::SizeAllCursor;
    // Side edges exclude the corner bands, which leaves corners to the later tests. With w=100,
    // h=80 and m=3, (99,50) is Right, (50,78) is Bottom and (99,1) is TopRight. (1,1) matches
    // nothing and stays Move, so the top-left corner drags the widget. (3,3) counts as Left.
    if ((x <= m || x >= w - m) && y >= m && y <= h - m) {
        region = x <= m ? Left : Right;
        shape = Qt::SizeHorCursor;
    } else if ((y <= m || y >= h - m) && x >= m && x <= w - m) {
        region = y <= m ? Top : Bottom;
        shape = Qt::SizeVerCursor;
    } else if (x >= w - m && y >= h - m) {
        region = BottomRight;
        shape = Qt::SizeFDiagCursor;
    } else if (x <= m && y >= h - m) {
        region = BottomLeft;
        shape = Qt::SizeBDiagCursor;
    } else if (x >= w - m && y <= m) {
        region = TopRight;
        shape = Qt::SizeBDiagCursor;
    }
    if (cursor)
        *cursor = shape;
    return region;
}

void CFramelessWidget::mousePressEvent(QMouseEvent* event)
{
    // Other buttons pass to the parent. The region used by the drag is the one stored by the last
    // hover move; it is not recomputed here.
    if (!(event->buttons() & Qt::LeftButton)) {
        event->ignore();
        return;
    }
    m_pressed = true;
    m_pressPos = event->globalPos();
    m_startPos = pos();
    m_startGeometry = geometry();
    QWidget::mousePressEvent(event);
}

void CFramelessWidget::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_pressed) {
        m_region = hitTest(event->pos(), size(), &m_cursor);
        setCursor(m_cursor);
    } else {
        // The delta is taken in global coordinates because the widget moves under the pointer, and
        // local positions would shift with it.
        const QPoint delta = event->globalPos() - m_pressPos;
        if (m_cursor == Qt::SizeAllCursor)
            moveByMouse(delta);
        else
            resizeByMouse(delta);
    }
    QWidget::mouseMoveEvent(event);
}

void CFramelessWidget::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    m_cursor = Qt::ArrowCursor;
    setCursor(Qt::ArrowCursor);
    m_startGeometry = geometry();
    QWidget::mouseReleaseEvent(event);
}

void CFramelessWidget::leaveEvent(QEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QWidget::leaveEvent(event);
}

void CFramelessWidget::resizeEvent(QResizeEvent* event)
{
    if (m_closeButton)
        m_closeButton->move(0, 0);
    QWidget::resizeEvent(event);
}

void CFramelessWidget::moveByMouse(const QPoint& delta)
{
    QPoint p = m_startPos + delta;
    // The upper limits come last, so they win when the widget is larger than the bounds.
    // QRect::right() is left + width - 1: bounds (0,0,500,400) give right 499, so with width 100
    // an x of 450 becomes 399.
    p.setX(std::max(p.x(), m_bounds.left()));
    p.setY(std::max(p.y(), m_bounds.top()));
    if (p.x() + width() > m_bounds.right())
        p.setX(m_bounds.right() - width());
    if (p.y() + height() > m_bounds.bottom())
        p.setY(m_bounds.bottom() - height());
    move(p);
}

void CFramelessWidget::resizeByMouse(const QPoint& d)
{
    // Each move recomputes from the geometry at the press and the total delta, not from the
    // current geometry.
    const QRect& S = m_startGeometry;
    const QRect& B = m_bounds;
    const int minSide = kMinimumSide;
    int x = S.x(), y = S.y(), w = S.width(), h = S.height();

    auto leftEdge = [&] {
        x = S.x() + d.x();
        w = S.width() - d.x();
        if (x < B.left()) {
            x = B.left();
            w = S.right() - B.left();
        }
        // Keeps minSide of width left of the fixed right edge. With bounds from 0, S =
        // (100,50,200,150) has right 299; d.x = 250 gives x 350 and width -50, which are clamped
        // to x 274 and width 25.
        x = std::min(x, S.right() - minSide);
        w = std::max(w, minSide);
    };
    auto rightEdge = [&] {
        w = S.width() + d.x();
        if (S.x() + w > B.right())
            w = B.right() - S.x();
        w = std::max(w, minSide);
    };
    auto topEdge = [&] {
        y = S.y() + d.y();
        h = S.height() - d.y();
        if (y < B.top()) {
            y = B.top();
            h = S.bottom() - B.top();
        }
        h = std::max(h, minSide);
        y = std::min(y, S.bottom() - minSide);
    };
    auto bottomEdge = [&] {
        h = S.height() + d.y();
        if (S.y() + h > B.bottom())
            h = B.bottom() - S.y();
        h = std::max(h, minSide);
    };

    switch (m_region) {
    case Left: leftEdge(); break;
    case Right: rightEdge(); break;
    case Top: topEdge(); break;
    case Bottom: bottomEdge(); break;
    case BottomLeft: leftEdge(); bottomEdge(); break;
    case BottomRight: rightEdge(); bottomEdge(); break;
    case TopRight: topEdge(); rightEdge(); break;
    // Move and None leave the geometry alone.
    default: return;
    }
    setGeometry(x, y, w, h);
}
