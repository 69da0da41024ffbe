#pragma once
// Words that a device or a file matches as they are spelt there (a right's
// name, a menu language, a channel state, a remark written into the log, a
// skin folder), each beside the text the program shows for it: the word
// stays the key, the display text is the one translated (QT_TRANSLATE_NOOP in
// the table's context), so that English reads a proper text too.

#include <QString>

#include <cstddef>

struct KeyText {
    const char* key;
    const char* display; // source text in the table's context
};

// The row of `key` (matched exactly), or null.
const KeyText* findKeyText(const KeyText* table, std::size_t count, const QString& key);

template <std::size_t N>
const KeyText* findKeyText(const KeyText (&table)[N], const QString& key)
{
    return findKeyText(table, N, key);
}

// The display text of `key` translated in `context`; the key itself when
// the table does not hold it.
QString keyDisplayText(const char* context, const KeyText* table, std::size_t count, const QString& key);

template <std::size_t N>
QString keyDisplayText(const char* context, const KeyText (&table)[N], const QString& key)
{
    return keyDisplayText(context, table, N, key);
}
