#pragma once
// Paints the top-level rows of a tree view as shaded header bars with their
// text centred (elided in the middle); child rows are painted as usual.

#include <QItemDelegate>

class QTreeView;

class SheetDelegate : public QItemDelegate {
    Q_OBJECT
public:
    SheetDelegate(QTreeView* view, QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The base colour of the header bars for a palette.
    static QColor baseColour(const QPalette& palette);

private:
    QTreeView* m_view;
};
