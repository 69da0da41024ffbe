#pragma once
// The stored device groups as the dialogs and delegates list them: at most
// kMaxGroups entries, in the core's order, names read within their field.
// GUI thread (the export returns at once).
#include <QList>
#include <QString>

namespace GroupList {

constexpr int kMaxGroups = 128;

struct Entry {
    int id = 0;
    QString storedName; // the name as stored (UTF-8 field)
};

// Reads the group list through the bridge; empty when it cannot be read.
QList<Entry> read();

// The text a group shows: the default group (id 0) is "Default Group" in the
// present language, as in the device tree, every other group its stored name.
QString displayName(const Entry& entry);

} // namespace GroupList
