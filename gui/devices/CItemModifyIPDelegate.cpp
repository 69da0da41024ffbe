#include "devices/CItemModifyIPDelegate.h"

#include "devices/CModifyIPWidget.h"
#include "devices/ItemRole.h"

QWidget* CItemModifyIPDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A child of the page, so that it is not clipped by the table's cell area.
    QWidget* owner = qobject_cast<QWidget*>(this->parent());
    auto* editor = new CModifyIPWidget(owner ? owner : parent);
    connect(editor, &CModifyIPWidget::ipSaved, this, &CItemModifyIPDelegate::ipSaved);
    return editor;
}

void CItemModifyIPDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* w = qobject_cast<CModifyIPWidget*>(editor);
    if (!w)
        return;
    const QAbstractItemModel* m = index.model();
    const QModelIndex first = m->index(index.row(), 0);
    auto read = [&](int role) {
        const QVariant v = index.data(role);
        return v.isValid() ? v : first.data(role);
    };
    w->setRow(index.row());
    w->setSearchedDevice(read(RoleCloudId).toString(), read(RoleMac).toString(), first.data(RoleVendor).toInt());
    w->setIP(read(RoleAddress).toString());
    w->setPort(read(RolePort).toInt());
    w->setMask(read(RoleSubnetMask).toString());
    w->setGateway(read(RoleGateway).toString());
}

void CItemModifyIPDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

QRect CItemModifyIPDelegate::editorRect(const QRect& cell)
{
    QRect r = cell;
    r.setLeft(cell.left() - (kEditorWidth - cell.width()) / 2);
    r.setWidth(kEditorWidth);
    r.setHeight(kEditorHeight);
    return r;
}

void CItemModifyIPDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    editor->setGeometry(editorRect(option.rect));
}

void CItemModifyIPDelegate::onCloseEditor(QWidget* editor) { emit closeEditor(editor); }
