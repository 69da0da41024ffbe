#pragma once
// What a backup of a user's data folder holds, and copying it: the
// databases ("*.db"), settings ("*.ini") and XML files ("*.xml") directly in
// the folder and the pictures ("*.jpg", "*.png", "*.bmp", "*.xpm": what the
// map takes) of its "maps" folder; regular files only, never a symbolic link
// or a hidden file. Beside
// them, "client/config.ini": the client settings the person made, which the
// program keeps in the data root's "config.ini" (the alarm settings, the
// language, automatic snapshots, the wizard, the window), all but the
// remembered login and the "Security" keys of the stores.
//
// A database is copied through SQLite's online backup, so a copy taken while
// the program writes it (the client log keeps a write-ahead log beside its
// file) holds every committed row, and the copy is one file in rollback mode
// that opens on its own. Every copy lands under a hidden temporary name
// beside its target and takes the target's place in one rename: a failed
// copy leaves the target as it was. Every copy is its owner's alone (0600):
// the databases hold the stored passwords.
//
// Not in a backup: the local users of the data root ("data/users/users.db",
// their names, passwords and rights), the remembered login and the stores'
// keys, the subfolders of the data folder but "maps" (the default snapshot
// and download folders), other files of the folder (".bak" copies, notes),
// the recordings on the record disks, and the error and connection logs.

#include <QString>
#include <QStringList>

namespace DataBackup {

// The folder of the map pictures, in a data folder and in a backup.
extern const char* const kMapsFolder;
// The client settings in a backup: "client/config.ini".
extern const char* const kClientSettings;

// Whether a key of the client settings ("Group/key") goes into a backup and
// comes back with it: every key but those of the groups "Login" (the
// remembered account and its password) and "Security" (the stores' cipher
// keys and the first administrator's password), in any letter case.
bool isBackedUpClientKey(const QString& key);
// Writes the backed-up keys of the client settings file (none when it does
// not exist) into target, under a temporary name and then in its place.
bool copyClientSettings(const QString& settingsFile, const QString& target);
// Writes into target the settings file as it is to be after a recovery:
// current (which may not exist) with every backed-up key as the backup
// holds it, a backed-up key the backup does not hold removed, the other
// keys kept.
bool mergeClientSettings(const QString& backupFile, const QString& current, const QString& target);

// The names of the files a backup holds: data files directly in the folder
// and the pictures of its maps folder, each sorted.
struct Files {
    QStringList data;
    QStringList pictures;
};
Files listFiles(const QString& folder);

bool isDatabaseName(const QString& name);

// Copies the database at source to target through SQLite's online backup.
// False, with the reason in *error, when the source cannot be read as a
// database or the copy cannot be written.
bool copyDatabase(const QString& source, const QString& target, QString* error = nullptr);
// Copies any file: under a temporary name, then in its place.
bool copyFile(const QString& source, const QString& target);
// copyDatabase for a database name, else copyFile.
bool copyDataFile(const QString& source, const QString& target);

// The tables among `tables` that the database at path holds; none when it
// cannot be read.
QStringList tablesOf(const QString& database, const QStringList& tables);
// Gives each named table of the database at target the rows that the same
// table holds in the database at source, in one transaction: its rows are
// deleted and the source's inserted, column by column of the same name (a
// column only one of them has is left out). Both must hold every table.
// False, with the reason in *error, and target unchanged, when it fails.
bool copyTables(const QString& source, const QString& target, const QStringList& tables, QString* error = nullptr);

// The files SQLite keeps beside a database while it is in use: "-wal",
// "-shm" and "-journal" after its name.
QStringList journalFiles(const QString& database);

// Whether a folder holds a backup that can go back into a data folder.
enum class Verdict {
    Sound,
    Missing, // no such folder
    Empty,   // no database in it
    Damaged, // a database fails SQLite's integrity check, or an XML or
             // settings file does not read to its end
};
struct Check {
    Verdict verdict = Verdict::Missing;
    QString file; // the damaged file's name
};
Check checkBackup(const QString& folder);

// True when path is folder itself or lies inside it, links resolved; false
// when either does not exist.
bool isSameOrInside(const QString& path, const QString& folder);

} // namespace DataBackup
