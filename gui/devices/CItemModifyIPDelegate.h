#pragma once
// The "IP/Port" cell of the searched-device table: the address change editor
// (CModifyIPWidget), a child of the delegate's parent (the device manager
// page), 170 x 154 (or larger where a translation's labels or the address
// fields need it) centred over the cell and kept inside the page. The editor
// applies a change itself and reports it through ipSaved, which this delegate
// relays; a change made closes the editor, and so do Escape and focus going
// elsewhere. Return in a field of the editor is its "OK".
#include <QItemDelegate>

class CItemModifyIPDelegate : public QItemDelegate {
    Q_OBJECT
public:
    static constexpr int kEditorWidth = 170;
    static constexpr int kEditorHeight = 154;

    using QItemDelegate::QItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;

    // The editor's rectangle over a cell: kEditorWidth x kEditorHeight, or
    // the editor's own size where its fields and labels need more.
    static QRect editorRect(const QRect& cell, const QSize& editorSize = QSize());

public slots:
    void onCloseEditor(QWidget* editor);

signals:
    void ipSaved(int row, QString ip, int port, QString mask, QString gateway);
};
