/*
 * Makes every tree row the fixed height at the base delegate's width, and sets the view's font to
 * the fixed point size once, at construction.
 */
#include "devices/CDeviceTreeDelegate.h"

#include <QAbstractItemView>

CDeviceTreeDelegate::CDeviceTreeDelegate(QAbstractItemView* view, QObject* parent)
    : QStyledItemDelegate(parent), m_view(view)
{
    if (m_view) {
        QFont font = m_view->font();
        font.setPointSize(kFontPointSize);
        m_view->setFont(font);
    }
}

QSize CDeviceTreeDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is replaced; the width stays the base delegate's.
    size.setHeight(kRowHeight);
    return size;
}
