#pragma once
// Writing a backup back into a user's data folder (the work of the restore
// program "RestoreData", which the data backup page starts with the backup
// folder and the user's data folder once the client has ended).
//
// Nothing is half-written: every file of the backup is first copied into a
// hidden folder inside the data folder (a database through SQLite's online
// backup); only when all are there does each take its place by rename, the
// file it replaces kept beside it as "<name>.bak" (an older ".bak" of the
// name goes). A rename that fails puts back what was already moved. Files of
// the data folder that the backup does not hold stay as they are.
//
// What comes back is what was set; what happened since stays. The databases
// that keep history stand as they are: the client log ("logs.db"), the face
// log ("aiface.db") and the index of local recordings ("storage.db", which
// names the recordings on the record disks, made and recycled since the
// backup); only the tables of settings among them come from the backup (the
// window record plans, table Plan of "storage.db"), put into a copy of the
// current file. Where the data folder has no such database, or one without
// those tables, the backup's file comes back whole. Every other database of
// the backup (devices and groups, views, tours, alarm settings, the shared
// record plan) and the settings and XML files come back whole.
//
// The record disks of the user's settings ("Record/Disks" of its
// "config.ini") come back only where this account can write: a backup made
// by another account, or on another machine, names folders this account may
// not record to (another account's home, a disk not mounted here). Such a
// disk is not taken; the data folder's own record disks stay beside those of
// the backup that are taken, and the result names both.
//
// The client settings that the backup holds ("client/config.ini") go back
// into the data root's "config.ini" the same way, in the same step: its
// backed-up keys become what the backup holds, the remembered login and the
// stores' keys stay (DataBackup::isBackedUpClientKey). A backup without them
// leaves the client settings as they are, and the result says so.
//
// The outcome is left in the data root for the client that starts next,
// which tells the person.

#include <QString>
#include <QStringList>

#include <functional>

namespace DataRestore {

enum class Outcome { Restored, Refused, Failed };

enum class Reason {
    None,
    Arguments,      // not the two folders
    UserFolder,     // not an account's data folder under the data root
    BackupMissing,  // no such folder
    NoBackup,       // no database in it
    Damaged,        // a file of it is damaged (file)
    SameFolder,     // the backup is the data folder or lies inside it
    ProgramRunning, // the client did not end
    WriteFailed,    // a file could not be written (file); nothing changed
};

struct Result {
    Outcome outcome = Outcome::Refused;
    Reason reason = Reason::None;
    QString file;   // the file concerned, by name
    QString backup; // the backup folder
    int files = 0;  // files put back
    bool clientSettings = false; // the client settings came back too
    // Record disks of the backup that this account cannot write, not taken;
    // when there are any, the record disks in force after the recovery.
    QStringList disksNotTaken;
    QStringList recordDisks;
};

// The name of the client's single-instance lock in the data root, which the
// restore program holds while it writes.
extern const char* const kProgramLock;

// The checks before anything is written: the user folder is an existing
// data folder of an account (data root + "/data/users/" or
// "/data/cloudusers/" + a safe name, links resolved), the backup an existing
// folder that is not it and not inside it, holding a sound backup.
// Outcome Restored (with reason None) when everything holds.
Result check(const QString& backup, const QString& userFolder, const QString& dataRoot);

// check(), then the restore itself.
Result restore(const QString& backup, const QString& userFolder, const QString& dataRoot);

// Where the outcome waits for the next client: "RestoreData.result" in the
// data root.
QString resultPath(const QString& dataRoot);
bool writeResult(const QString& dataRoot, const Result& result);
// Reads the outcome left for this client and removes it; false when none.
bool takeResult(const QString& dataRoot, Result* result);

// One line for the standard error output.
QString describe(const Result& result);

// The rename every move of the restore makes (tests make one fail; an empty
// function brings back the file system's own).
using Rename = std::function<bool(const QString& from, const QString& to)>;
void setRenameForTests(Rename rename);

} // namespace DataRestore
