#pragma once
// Where the system keeps its files: the data root (the program folder, or the
// folder named by OSTREL_HOME), and below it the per-user data folders. Names
// that become path components are checked here and nowhere else.

#include <QString>

namespace AppPaths {

// The program folder: the folder of the running executable, where the
// program's own files lie (skins, sounds, translations, "version.txt"),
// whatever OSTREL_HOME says. The current folder when no application object
// exists yet.
QString programDir();

// The data root: OSTREL_HOME when set and not empty, else the program folder.
QString appRoot();

// True when the name can stand as one path component: not empty, no "/" or
// "\\", no "..", no leading dot and no control character.
bool isSafeComponent(const QString& name);

// The folder that holds users.db: <root>/data/users.
QString usersDir();

// The data folder of an account: <root>/data/users/<name> for account type 0,
// <root>/data/cloudusers/<name> for type 1. Empty for any other type and for a
// name that is not a safe path component.
QString userDataDir(const QString& name, int accountType);

// Folder of the error log files: <root>/ErrorLog.
QString errorLogDir();

} // namespace AppPaths
