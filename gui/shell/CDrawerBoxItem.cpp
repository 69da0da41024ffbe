/*
 * A checkable caption 25 pixels high that reports left presses as pressed(this) and draws itself:
 * a vertical gradient from the button colour, a light line on top, a dark line at the bottom, and
 * the caption in the chosen alignment.
 */
#include "CDrawerBoxItem.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>

CDrawerBoxItem::CDrawerBoxItem(const QString& caption, QWidget* content)
    : CMyToolButton(caption, nullptr)
{
    setLinkedWidget(content);
    setAttribute(Qt::WA_Hover);
    setCheckable(true);
    setFixedHeight(25);
    setObjectName("DrawerBoxItem");
    setStyleSheet("border-radius:0px;");
    m_alignment = Qt::AlignCenter;
}

CDrawerBoxItem::CDrawerBoxItem(QWidget* parent) : CMyToolButton(QString(), parent) {}

void CDrawerBoxItem::setTextAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
}

void CDrawerBoxItem::mousePressEvent(QMouseEvent* event)
{
    // The base press handler is not called, so the box decides the check state.
    if (event->button() == Qt::LeftButton)
        emit pressed(this);
}

void CDrawerBoxItem::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    option.initFrom(this);
    // Only option.palette is used below, as the palette for the caption text.
    option.state &= ~QStyle::State_HasFocus;
    option.features = QStyleOptionButton::None;

    QColor base(230, 230, 230);
    const QBrush button = palette().button();
    // A gradient or textured brush has no single colour, so the fixed grey stays; the default grey
    // of 230 gives an outline of about 153 and a highlight clamped to white.
    if (!button.gradient() && button.texture().isNull())
        base = button.color();
    const QColor outline = base.darker(150);
    const QColor highlight = base.lighter(130);

    QPainter painter(this);
    const QRect r = rect();
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, base.lighter(102));
    gradient.setColorAt(1, base.darker(106));
    painter.setPen(Qt::NoPen);
    painter.fillRect(r, gradient);
    painter.setPen(highlight);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.setPen(outline);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    // The text gets 18 pixels of room on the left and 4 on the right.
    style()->drawItemText(&painter, QRect(r.left() + 18, r.top(), r.width() - 22, r.height()),
                          int(m_alignment), option.palette, isEnabled(), text(), QPalette::ButtonText);
}
