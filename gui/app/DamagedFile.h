#pragma once
// A file of the program that it cannot read (or reads only in part) never
// loses the user's good data silently: the reader keeps a copy of the file
// as it was beside it ("<file>.bak", replacing an older copy) before
// anything writes the file again, says so once per file and run (a line in
// the error log and, where asked, a tip) and goes on with what it could
// read.
//
// Any thread; the tip is posted to the GUI thread.

#include <QString>

namespace DamagedFile {

// "<path>.bak".
QString backupPath(const QString& path);

// Replaces the backup of the file with a copy of it as it is now. False when
// the file is missing or the copy could not be made.
bool keepCopy(const QString& path);

// Reports a file that could not be read completely: once per path and run,
// a line in the current error log (the debug output when there is none)
// and, with tip, a tip naming the file (and its copy when one was kept).
// True when it reported (the first time for the path). The program's own
// files, which it never writes, are reported without a copy.
bool report(const QString& path, const QString& why, bool kept, bool tip = true);

// keepCopy(), then report() once; the copy's success.
bool keepAndReport(const QString& path, const QString& why, bool tip = true);

// Reads an ini file as QSettings does; one it cannot parse is kept and
// reported (QSettings goes on with the keys it could read). True when the
// file is missing or read without a format error.
bool checkSettings(const QString& iniPath, bool tip = true);

// The text of the tip for a file.
QString tipText(const QString& path, bool kept);

// Forgets which files were reported (tests; a new login).
void resetReported();

} // namespace DamagedFile
