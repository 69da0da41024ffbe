/*
 * Paints each cell's gray right and bottom border, then the standard content over it, and pads
 * each size hint by 2 x 6 pixels.
 */
#include "CTreeGridDelegate.h"

#include <QPainter>

void CTreeGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QPen pen = painter->pen();
    pen.setColor(Qt::gray);
    // Saving and restoring keeps the gray pen out of the base painting.
    painter->save();
    painter->setPen(pen);
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CTreeGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(2, 6);
}
