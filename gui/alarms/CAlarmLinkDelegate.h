#pragma once
// Editors of the linkage table: window 1..9, preset 0..255 (0 shown as
// "None"), stay time 10..999; the other columns cannot be edited.

#include <QStyledItemDelegate>

class CAlarmLinkDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
};
