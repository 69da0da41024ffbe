#pragma once
// Where the system keeps its files: the data root and below it the per-user
// data folders. The core library, the GUI program and the restore program
// all find the data root here, so they always agree on it. Names that become
// path components are checked here and nowhere else.

#include <QString>

#include <cstdio>

namespace AppPaths {

// The program folder: the folder of the running executable, where the
// program's own files lie (skins, sounds, translations, "version.txt"),
// whatever OSTREL_HOME says. The current folder when no application object
// exists yet.
QString programDir();

// The data root, where the users' data, "config.ini", the error log and the
// program's other logs live:
// - OSTREL_HOME when set and not empty;
// - else the program folder when the running account can write there (a
//   copy of the program in a folder of its own);
// - else the account's own data folder for the program,
//   $XDG_DATA_HOME/Ostrel, by default $HOME/.local/share/Ostrel (a program
//   installed for the whole system, or a tree built by another account).
QString appRoot();

// The rule of appRoot() on given facts: OSTREL_HOME's value, the program
// folder and whether the account can write there, XDG_DATA_HOME's value and
// the home folder. XDG_DATA_HOME counts only as an absolute path.
QString dataRootFor(const QString& ostrelHome, const QString& programFolder, bool programFolderWritable,
                    const QString& xdgDataHome, const QString& homeFolder);

// Makes the folder (and the folders above it) when missing and checks that
// the running account can make files in it. False with the reason, in the
// system's words (such as "Permission denied" or "Read-only file system"),
// when it cannot.
bool makeWritableFolder(const QString& folder, QString* reason);

// Whether the running account may make files in the folder, as the system
// judges its rights (a read-only file system included); false for a folder
// that does not exist.
bool accountCanWrite(const QString& folder);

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

// The account's own data folder for the program: $XDG_DATA_HOME/Ostrel, by
// default $HOME/.local/share/Ostrel (the data root when neither OSTREL_HOME
// nor a writable program folder is there).
QString accountDataFolder();

// What the system keeps for an account is that account's alone: every file
// and folder the process makes from this call on is readable by its owner
// only (the group and other bits join the process's file mode mask, so a
// mask of 022 becomes 077: files 0600, folders 0700). This covers whatever
// makes a file, SQLite, Qt's settings and save files, the lock, the logs,
// the XML files, pictures, recordings and exports. The programs call it
// first thing in main (Ostrel, RestoreData); the core library does not set
// its host's mask itself, as that would change every file its host makes.
// A file copied with its source's rights (QFile::copy), or one replaced
// keeping the rights of the old one (QSaveFile), is made owner-only where it
// is written.
void keepNewFilesPrivate();

// The files and folders the core library makes: its account's alone
// whatever its host's file mode mask, which the library never changes
// (that would change every file its host makes). Each is made owner-only
// when it is created (folders 0700, files 0600): the databases (SQLite
// gives their journals the rights of the database), the settings and XML
// files, the logs, the recordings, snapshots and downloads. A file or
// folder that exists already keeps its rights.
//
// Makes the folder, and with parents each folder above it that is missing.
// True when the folder stands afterwards.
bool makePrivateFolder(const QString& folder, bool parents = true);
// Makes the file, empty, when it does not exist, so that whatever writes it
// next (SQLite, QSettings, TinyXML, an SDK that opens it for writing) writes
// into an owner-only file; its folder is not made. True when it stands
// afterwards; *created says whether this call made it.
bool makePrivateFile(const QString& path, bool* created = nullptr);
// A file that a library outside the core writes (a player's snapshot or
// saved stream, the AVI conversion), which keeps the rights of a file it
// finds: made first, with its folder, so that it is its owner's alone.
// discard() takes it away again when this made it and nothing was written.
class PrivateTarget {
public:
    explicit PrivateTarget(const QString& path);
    void discard() const;

private:
    QString m_path;
    bool m_created = false;
};
// std::fopen for writing ("wb", "ab", "r+b", "wbx", ...): a file that the
// call creates is owner-only. Modes without "w" or "a" go to std::fopen.
FILE* openPrivateFile(const char* path, const char* mode);

// Makes owner-only what an earlier version left readable by other accounts
// in a data root: the folders "data", "ErrorLog" and "updates" with
// everything below them, and the program's files directly in the root
// ("config.ini", the logs, the crash dump, the lock, the restore outcome).
// Only the group and other bits are taken away, and only from what the
// running account owns. The root folder itself only when rootToo: when it
// is the account's own data folder, which the program made; never the
// program folder or a folder OSTREL_HOME names, nor anything else in them.
// Symbolic links are neither followed nor changed, and a folder that is
// already closed to others is not walked (nothing below it can be reached).
// Returns the number of files and folders changed.
int tightenDataRoot(const QString& root, bool rootToo);

// tightenDataRoot for appRoot(), the root folder itself included when it is
// accountDataFolder().
int tightenOwnDataRoot();

} // namespace AppPaths
