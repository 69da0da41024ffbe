#pragma once
// The copy of the program that runs on a data root, as a second start meets
// it: the running copy (the one holding the data root's lock) listens on a
// local socket named after its data root and account, and a second copy asks
// it there to bring its window forward instead of showing a box; a script
// asks whether a copy runs before it starts anything for it.
//
// GUI thread only.

#include <QString>

class QObject;

namespace RunningCopy {

// The local socket's name for a data root: the same for every copy of this
// account on that folder, whatever path names it (links resolved).
QString serverName(const QString& root);

// The running copy listens for second copies (owner only); each request
// brings the program's window forward (bringForward). A socket left by a
// copy that crashed is replaced. False when it cannot listen (nothing is
// brought forward then: the second copy says that the program runs).
bool listen(const QString& root, QObject* parent);

// Asks the copy running on root to bring its window forward: true when it
// answered within timeoutMs that it did.
bool askToShow(const QString& root, int timeoutMs);

// Shows the program's window in front: the primary main window, or the login
// dialog before it, un-minimised with its other states (maximised) kept,
// raised and activated, with a modal dialog open over it raised above it.
void bringForward();

// True when a program holds the data root's lock now (a copy of the
// program, or the restore program writing into it); a lock file left by a
// program that is gone does not count. Nothing is made or changed.
bool isRunningOn(const QString& root);

} // namespace RunningCopy
