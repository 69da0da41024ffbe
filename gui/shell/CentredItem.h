#pragma once
// A table cell of the program's item models: its text centred, read-only
// unless asked otherwise.

#include <QStandardItem>
#include <QString>

inline QStandardItem* centredItem(const QString& text, bool editable = false)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(editable);
    return item;
}
