#pragma once
// Draws the grid of the remote-configuration list of the digital-channel
// dialog: a gray line along the right and bottom edge of each cell, under
// its content; cells 2 pixels wider and 6 taller than the standard.

#include <QStyledItemDelegate>

class CTreeGridDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
