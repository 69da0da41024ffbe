/*
 * Paints the text itself, cut with a trailing ellipsis to the contents width, and asks a layout
 * only for the label's usual height.
 */
#include "CElidedLabel.h"

#include <QPainter>

QSize CElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void CElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    painter.setPen(palette().color(foregroundRole()));
    painter.setFont(font());
    painter.drawText(room, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
}
