/*
 * Finds a key in a KeyText table by linear exact match and translates the row's display text in
 * the caller's context, else returns the key unchanged.
 */
#include "KeyTexts.h"

#include <QCoreApplication>

const KeyText* findKeyText(const KeyText* table, std::size_t count, const QString& key)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (key == QLatin1String(table[i].key))
            return &table[i];
    }
    return nullptr;
}

QString keyDisplayText(const char* context, const KeyText* table, std::size_t count, const QString& key)
{
    const KeyText* row = findKeyText(table, count, key);
    return row ? QCoreApplication::translate(context, row->display) : key;
}
