/*
 * Edits the group cell with a combo box of the stored groups, each shown by its display name and
 * holding its id as data. Opening the editor selects the entry whose text exactly matches the
 * cell. Committing writes that text and the group id back to the row.
 */
#include "devices/CItemCBGroupDelegate.h"

#include "devices/GroupList.h"
#include "devices/ItemRole.h"

#include <QComboBox>

QWidget* CItemCBGroupDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    for (const GroupList::Entry& g : GroupList::read())
        combo->addItem(GroupList::displayName(g), g.id);
    return combo;
}

void CItemCBGroupDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    // A name with no exact match gives -1, so the combo starts with nothing selected.
    if (combo)
        combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void CItemCBGroupDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
        return;
    model->setData(index, combo->currentText(), Qt::EditRole);
    // With nothing selected, the text written is empty and the id written is 0.
    model->setData(index, combo->currentData().toInt(), RoleGroupId);
}

void CItemCBGroupDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                const QModelIndex&) const
{
    editor->setGeometry(option.rect);
}
