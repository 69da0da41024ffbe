/*
 * Traces a rounded rectangle and rasterises it into a 1-bit mask of the same size.
 */
#include "RoundedMask.h"

#include <QPainter>

QPainterPath roundedRectPath(const QSize& size, int radius)
{
    const int w = size.width();
    const int h = size.height();
    const int r = radius;
    QPainterPath path;
    // The path runs anticlockwise from the top edge, one arc per corner; for 100 x 40 with radius
    // 6, each arc lies in a 12 x 12 box in its corner.
    path.moveTo(r, 0);
    path.arcTo(0, 0, 2 * r, 2 * r, 90, 90);
    path.lineTo(0, h - r);
    path.arcTo(0, h - 2 * r, 2 * r, 2 * r, 180, 90);
    path.lineTo(w - r, h);
    path.arcTo(w - 2 * r, h - 2 * r, 2 * r, 2 * r, 270, 90);
    path.lineTo(w, r);
    path.arcTo(w - 2 * r, 0, 2 * r, 2 * r, 0, 90);
    path.lineTo(r, 0);
    return path;
}

QBitmap roundedRectMask(const QSize& size, int radius)
{
    QBitmap mask(size);
    // The mask is cleared first, so every pixel outside the path is masked away.
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::color1);
    painter.setBrush(Qt::color1);
    painter.drawPath(roundedRectPath(size, radius));
    return mask;
}
