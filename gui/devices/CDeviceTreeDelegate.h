#pragma once
// Row look of the device trees: 10-point text and rows 20 pixels high; the
// rest is the base delegate's painting of the shared models' icons, texts
// and check boxes.
#include <QStyledItemDelegate>

class QAbstractItemView;

class CDeviceTreeDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kRowHeight = 20;
    static constexpr int kFontPointSize = 10;

    CDeviceTreeDelegate(QAbstractItemView* view, QObject* parent = nullptr);
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QAbstractItemView* m_view;
};
