/*
 * Gives the alarm definition table fixed-height rows and a two-entry combo box in every column but
 * the first. The chosen index is written under RoleDefinedIndex and read back from there when the
 * editor opens again. The text that indexText maps it to becomes the cell's edit text.
 */
#include "CAlarmDefinedTableDelegate.h"

#include <QComboBox>

CAlarmDefinedTableDelegate::CAlarmDefinedTableDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

// Indexes 0 to 2 each map to a fixed key string. Any other index, negative ones included, gives an
// empty string, which setModelData takes as "leave the text as it is".
QString CAlarmDefinedTableDelegate::indexText(int index)
{
    switch (index) {
    case 0:
        return QStringLiteral("Alarm.NoDefined");
    case 1:
        return QStringLiteral("Alarm.DayTime");
    case 2:
        return QStringLiteral("Alarm.Night");
    default:
        return QString();
    }
}

QSize CAlarmDefinedTableDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // Only the height is forced, so every row is kRowHeight (18) pixels tall while the width stays
    // the base delegate's.
    size.setHeight(kRowHeight);
    return size;
}

QWidget* CAlarmDefinedTableDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                                  const QModelIndex& index) const
{
    // Column 0 is the channel column and keeps the default editor.
    if (index.column() == 0)
        return QStyledItemDelegate::createEditor(parent, option, index);
    auto* combo = new QComboBox(parent);
    combo->addItem(QStringLiteral("Alarm.NoDefined"));
    combo->addItem(QStringLiteral("Alarm.Defined"));
    return combo;
}

void CAlarmDefinedTableDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        // A cell never edited holds no RoleDefinedIndex value, so toInt gives 0 and the combo
        // opens on its first entry.
        combo->setCurrentIndex(index.data(RoleDefinedIndex).toInt());
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void CAlarmDefinedTableDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                              const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    const int chosen = combo->currentIndex();
    model->setData(index, chosen, RoleDefinedIndex);
    const QString text = indexText(chosen);
    if (!text.isEmpty())
        model->setData(index, text, Qt::EditRole);
}

void CAlarmDefinedTableDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                                      const QModelIndex& index) const
{
    QStyledItemDelegate::updateEditorGeometry(editor, option, index);
}
