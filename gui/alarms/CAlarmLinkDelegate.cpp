/*
 * Gives the linkage table's Window, Preset and Stay Time columns spin-box editors bounded by
 * rangeOf. It converts between the table's display text and the spin value in both directions,
 * with preset 0 and the text "None" standing for each other.
 */
#include "CAlarmLinkDelegate.h"

#include "CAlarmLinkPanel.h"

#include <QSpinBox>

namespace {

// Writes the editable range of a column into low and high and returns true. For any other column
// it returns false and leaves both untouched.
bool rangeOf(int column, int* low, int* high)
{
    switch (column) {
    case CAlarmLinkPanel::ColWindow:
        *low = 1;
        *high = 9;
        return true;
    case CAlarmLinkPanel::ColPreset:
        *low = 0;
        *high = 255;
        return true;
    case CAlarmLinkPanel::ColStayTime:
        *low = 10;
        *high = 999;
        return true;
    default:
        return false;
    }
}

} // namespace

QWidget* CAlarmLinkDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    int low = 0;
    int high = 0;
    // Returning no editor keeps every other column from being edited through this delegate.
    if (!rangeOf(index.column(), &low, &high))
        return nullptr;
    auto* spin = new QSpinBox(parent);
    spin->setRange(low, high);
    return spin;
}

void CAlarmLinkDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    int low = 0;
    int high = 0;
    if (!spin || !rangeOf(index.column(), &low, &high)) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // Both sides use CAlarmLinkPanel's tr context, so the "None" compared here is the same
    // translated text the panel writes. Non-numeric text gives 0, which setValue clamps into
    // range, so a Stay Time of 0 opens as 10.
    spin->setValue(index.column() == CAlarmLinkPanel::ColPreset && text == CAlarmLinkPanel::tr("None") ? 0
                                                                                                     : text.toInt());
}

void CAlarmLinkDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* spin = qobject_cast<QSpinBox*>(editor);
    int low = 0;
    int high = 0;
    if (!spin || !rangeOf(index.column(), &low, &high)) {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // interpretText takes in digits typed but not yet committed, so they are not lost when editing
    // ends.
    spin->interpretText();
    const int value = spin->value();
    model->setData(index, index.column() == CAlarmLinkPanel::ColPreset && value == 0 ? CAlarmLinkPanel::tr("None")
                                                                                     : QString::number(value),
                   Qt::DisplayRole);
}
