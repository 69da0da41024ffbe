#pragma once
// Delegate of CListWidget: rows 18 pixels high; a hovered row is filled with
// the palette's alternate base, a held close cell with the dark brush.

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class CListDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 18;

    explicit CListDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    void setPressedIndex(const QModelIndex& index) { m_pressedIndex = index; }
    QModelIndex pressedIndex() const { return m_pressedIndex; }

private:
    mutable QPersistentModelIndex m_pressedIndex;
};
