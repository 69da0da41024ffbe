#include "devices/CItemModifyIPDelegate.h"

#include "devices/CModifyIPWidget.h"
#include "devices/ItemRole.h"

#include <QAbstractItemView>
#include <QApplication>

QWidget* CItemModifyIPDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    // A child of the page, so that it is not clipped by the table's cell area.
    QWidget* owner = qobject_cast<QWidget*>(this->parent());
    auto* editor = new CModifyIPWidget(owner ? owner : parent);
    connect(editor, &CModifyIPWidget::ipSaved, this, &CItemModifyIPDelegate::ipSaved);
    auto* self = const_cast<CItemModifyIPDelegate*>(this);
    // After the page took the change: the editor's work is done.
    connect(editor, &CModifyIPWidget::ipSaved, self, [self, editor] { emit self->closeEditor(editor); });
    // The editor's fields hold the focus, not the editor itself: focus
    // leaving them for a widget outside the editor ends the edit, as it
    // ends a one-field editor.
    connect(qApp, &QApplication::focusChanged, editor, [self, editor](QWidget*, QWidget* now) {
        if (now && now != editor && !editor->isAncestorOf(now))
            emit self->closeEditor(editor);
    });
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

QRect CItemModifyIPDelegate::editorRect(const QRect& cell, const QSize& editorSize)
{
    const int width = qMax(kEditorWidth, editorSize.width());
    QRect r = cell;
    r.setLeft(cell.left() - (width - cell.width()) / 2);
    r.setWidth(width);
    r.setHeight(qMax(kEditorHeight, editorSize.height()));
    return r;
}

void CItemModifyIPDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                 const QModelIndex&) const
{
    // The cell is given in the view's viewport; the editor lies in the page.
    QRect cell = option.rect;
    QWidget* page = editor->parentWidget();
    const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
    if (view && page && page->isAncestorOf(view->viewport()))
        cell.moveTopLeft(view->viewport()->mapTo(page, cell.topLeft()));
    QRect r = editorRect(cell, editor->minimumSizeHint());
    // A cell near the page's right or bottom edge would cut the editor off.
    if (page && page->width() >= r.width() && page->height() >= r.height()) {
        r.moveRight(qMin(r.right(), page->width() - 1));
        r.moveBottom(qMin(r.bottom(), page->height() - 1));
        r.moveLeft(qMax(r.left(), 0));
        r.moveTop(qMax(r.top(), 0));
    }
    editor->setGeometry(r);
}

void CItemModifyIPDelegate::onCloseEditor(QWidget* editor) { emit closeEditor(editor); }
