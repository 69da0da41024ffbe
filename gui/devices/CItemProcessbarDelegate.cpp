/*
 * Draws a cell's progress as a bar inset two pixels from the cell's top-left, green while running
 * and red on failure, with the cell's text centred over it. paint takes the bar's geometry and the
 * shown text from the static barRect and cellText, so both can be computed without a painter, and
 * sizeHint simply returns the rectangle the view offers.
 */
#include "devices/CItemProcessbarDelegate.h"

#include "devices/ItemRole.h"

#include <QCoreApplication>
#include <QPainter>

CItemProcessbarDelegate::CItemProcessbarDelegate(QObject* parent) : QAbstractItemDelegate(parent) {}

QRect CItemProcessbarDelegate::barRect(const QRect& cell, int perMille)
{
    // kFailed fills the whole width; otherwise 1000 per mille is full. For example, a 105-wide
    // cell at 500 gives a bar (105 - 5) * 0.5 = 50 wide. A negative value other than kFailed gives
    // a negative width, which paint does not draw.
    const double ratio = perMille == kFailed ? 1.0 : perMille / 1000.0;
    return QRect(cell.x() + 2, cell.y() + 2, int((cell.width() - 5) * ratio), cell.height() - 5);
}

QString CItemProcessbarDelegate::cellText(const QString& text, int perMille)
{
    // Values up to 10 per mille show the bare text. 255 shows "text (25%)" because the integer
    // division drops the fraction, and anything above 1000 is capped at 100%.
    if (perMille == kFailed || perMille / 1000.0 <= 0.01)
        return text;
    return QCoreApplication::translate("CItemProcessbarDelegate", "%1 (%2%)", "a cell's text and its progress")
        .arg(text)
        .arg(qMin(perMille, 1000) / 10);
}

void CItemProcessbarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const
{
    const QRect r = option.rect;
    if (option.state & QStyle::State_Selected)
        painter->fillRect(r, option.palette.highlight());
    const int v = index.data(RoleProgress).toInt();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(v == kFailed ? Qt::red : Qt::green, Qt::SolidPattern));
    const QRect bar = barRect(r, v);
    if (bar.width() > 0 && bar.height() > 0)
        painter->drawRect(bar);
    // The text in the view's own text colour, and black where the bright bar
    // lies behind it: readable on a dark table and on the bar alike.
    const QString text = cellText(index.data(Qt::EditRole).toString(), v);
    painter->setFont(option.font);
    const QPalette::ColorRole role = (option.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    painter->setPen(option.palette.color(role));
    painter->drawText(r, Qt::AlignCenter, text);
    // The second pass, clipped to the bar, recolours only the part of the text lying over the bar;
    // restore() below drops both the clip and the pen.
    if (bar.width() > 0 && bar.height() > 0) {
        painter->setClipRect(bar);
        painter->setPen(Qt::black);
        painter->drawText(r, Qt::AlignCenter, text);
    }
    painter->restore();
}

// The hint is the rectangle the view already gives the cell, so the delegate never asks for more
// room.
QSize CItemProcessbarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const
{
    return option.rect.size();
}
