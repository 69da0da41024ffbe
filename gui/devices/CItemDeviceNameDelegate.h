#pragma once
// The "Name" cell of the device tables: a line edit whose placeholder holds
// the row number, which the device manager page reads back when the editor
// closes. The editor also carries the edited cell as a persistent index.
#include <QItemDelegate>

class CItemDeviceNameDelegate : public QItemDelegate {
    Q_OBJECT
public:
    // The editor's property that holds the edited cell (QPersistentModelIndex).
    static constexpr const char* kEditedIndexProperty = "editedIndex";

    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
};
