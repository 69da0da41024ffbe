#pragma once
// Starting the program with the desktop session: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/<application name>.desktop, whose Exec line is
// the quoted path of the running program.

#include <QString>

namespace AutoStartEntry {

// The entry's file path.
QString path();
// The Exec value for the running program (quoted, with the characters that
// the desktop entry format escapes inside quotes escaped).
QString execLine();
// True when the entry exists and starts this program.
bool isInstalled();
// Writes the entry; false (with the reason in error) when it cannot.
bool install(QString* error = nullptr);
// Removes the entry when there is one; false when it stays.
bool remove(QString* error = nullptr);

} // namespace AutoStartEntry
