/*
 * Paints a tree's top-level rows as bars: a vertical gradient from the palette's button colour, a
 * light top line, dark outlines and the display text centred. Rows with a valid model parent, or
 * with no model, go to QItemDelegate. The view pointer, when set, tells whether the row above is
 * expanded, which style draws the text and whether it shows enabled.
 */
#include "SheetDelegate.h"

#include <QApplication>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QTreeView>

SheetDelegate::SheetDelegate(QTreeView* view, QObject* parent)
    : QItemDelegate(parent)
    , m_view(view)
{
}

QColor SheetDelegate::baseColour(const QPalette& palette)
{
    const QBrush button = palette.button();
    // A gradient or texture brush has no single colour to derive shades from, so a fixed light
    // grey is used instead.
    if (!button.gradient() && button.texture().isNull())
        return button.color();
    return QColor(230, 230, 230);
}

void SheetDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QAbstractItemModel* model = index.model();
    if (!model || model->parent(index).isValid()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    const QColor base = baseColour(option.palette);
    const QColor outline = base.darker(150);
    const QColor highlight = base.lighter(130);
    // Row 0 never gets a top line. Another row gets one when the row above is expanded, so a dark
    // edge separates it from the children shown above it, and the highlight moves down one pixel.
    const bool topLine = index.row() > 0 && m_view
                         && m_view->isExpanded(model->index(index.row() - 1, index.column()));
    const int offset = topLine ? 1 : 0;
    const QRect r = option.rect;
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, base.lighter(102));
    gradient.setColorAt(1, base.darker(106));
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRect(r);
    painter->setPen(highlight);
    painter->drawLine(r.topLeft() + QPoint(0, offset), r.topRight() + QPoint(0, offset));
    painter->setPen(outline);
    if (topLine)
        painter->drawLine(r.topLeft(), r.topRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();

    // The text is inset 18 pixels on the left and 4 on the right (width minus 22), and elided to
    // that width.
    const QRect textRect(r.left() + 18, r.top(), r.width() - 22, r.height());
    const QString text =
        option.fontMetrics.elidedText(model->data(index, Qt::DisplayRole).toString(), Qt::ElideMiddle,
                                      textRect.width());
    // Without a view, the application style draws the text and it is shown enabled.
    QStyle* style = m_view ? m_view->style() : QApplication::style();
    style->drawItemText(painter, textRect, Qt::AlignCenter, option.palette, !m_view || m_view->isEnabled(),
                        text);
}

QSize SheetDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return QItemDelegate::sizeHint(option, index) + QSize(2, 4);
}
