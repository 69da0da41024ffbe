#pragma once
// A cell of the record plan tables: centred and not editable.

#include <QStandardItem>

inline QStandardItem* planTableCell(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    item->setEditable(false);
    return item;
}
