#pragma once
// Edits the alarm cells of the alarm definition table with a combo box; the
// chosen index is kept under RoleDefinedIndex, its text as the cell's text.

#include <QStyledItemDelegate>

class CAlarmDefinedTableDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int RoleDefinedIndex = 1111;
    static constexpr int kRowHeight = 18;

    explicit CAlarmDefinedTableDelegate(QObject* parent = nullptr);

    // The text shown for a stored index (empty above 2).
    static QString indexText(int index);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
