/*
 * The hover fill is drawn first, and the standard item painting goes on top of it.
 */
#include "CListDelegate.h"

#include <QApplication>
#include <QPainter>

CListDelegate::CListDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void CListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    if (option.state & QStyle::State_MouseOver) {
        // The pressed index lives only while the left button is held. Painting a hovered row with
        // the button up clears it, so the dark fill ends at release.
        if (!(QApplication::mouseButtons() & Qt::LeftButton))
            m_pressedIndex = QModelIndex();
        painter->fillRect(option.rect, index == m_pressedIndex ? option.palette.dark()
                                                               : option.palette.alternateBase());
    }
    QStyledItemDelegate::paint(painter, option, index);
}

QSize CListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize hint = QStyledItemDelegate::sizeHint(option, index);
    hint.setHeight(kRowHeight);
    return hint;
}
