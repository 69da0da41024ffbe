#pragma once
// Where the GUI finds its files: the program folder (the program's own files:
// "skin/", "sound/", "translations/", "version.txt", whatever OSTREL_HOME
// says), the data root (see path()) and the logged-in user's data folder
// below it.
// Every per-user file of the GUI ("config.ini", "preview.xml", "logs.db")
// is found through currentUserFolder()/currentUserFile(); names that become
// path components are checked here.

#include <QString>

namespace DataRoot {

// The folder of the running program, where its own files lie: the skins,
// "version.txt", the sound and translation folders. Never moved by
// OSTREL_HOME (that only moves the users' data).
QString programFolder();

// A file or folder beside the program ("skin", "version.txt", "sound", ...).
QString programFile(const QString& relative);

// An outside program that the program starts ("ErrorReport", "AppUpdate"):
// the executable of that name beside the program, as an install puts it,
// else the one in the data root.
QString helperProgram(const QString& name);

// The data root: OSTREL_HOME when set and not empty, else the folder of the
// running program when this account can write there, else the account's own
// $XDG_DATA_HOME/Ostrel (~/.local/share/Ostrel); the core's rule
// (AppPaths::appRoot), so both always agree.
QString path();

// A file or folder directly below the data root ("config.ini", "sound", ...).
QString file(const QString& relative);

// True when the name can stand as one path component: not empty, no "/" or
// "\\", no "..", no leading dot and no control character.
bool isSafeName(const QString& name);

// The data folder of an account: <root>/data/users/<name> (account type 0) or
// <root>/data/cloudusers/<name> (type 1). Empty for another type or a name
// that is not safe.
QString userFolder(const QString& name, int accountType);

// The data folder of the user logged in to the core (its user record, not a
// saved setting). Empty before a login or for an unsafe name. With create the
// folder is made when missing.
QString currentUserFolder(bool create = false);

// currentUserFolder() + "/" + fileName; empty when there is no folder or the
// file name is not safe.
QString currentUserFile(const QString& fileName, bool createFolder = false);

// A name made safe to stand as one folder name (device names of snapshot
// folders): separators, control characters and a leading dot become "_";
// an empty result becomes "_".
QString safeFolderName(const QString& name);

} // namespace DataRoot
