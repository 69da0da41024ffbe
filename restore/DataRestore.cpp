#include "DataRestore.h"

#include "DataBackup.h"
#include "store/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSettings>

#include <cstdio>

namespace DataRestore {

const char* const kProgramLock = "Ostrel.lock";

namespace {

const char* const kResultFile = "RestoreData.result";
const char* const kStagingFolder = ".restoring";
// The user's settings file in the data folder, and its record disks.
const char* const kUserSettings = "config.ini";
const char* const kRecordDisks = "Record/Disks";

bool exists(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

bool systemRename(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

Rename g_rename;

bool renameFile(const QString& from, const QString& to)
{
    return g_rename ? g_rename(from, to) : systemRename(from, to);
}

// The data folder of an account: an existing folder whose parent is the data
// root's "data/users" or "data/cloudusers" and whose name is a safe name.
bool isAccountFolder(const QString& userFolder, const QString& dataRoot)
{
    const QFileInfo user(userFolder);
    const QString canonical = user.canonicalFilePath();
    if (!user.isDir() || canonical.isEmpty() || !AppPaths::isSafeComponent(QFileInfo(canonical).fileName()))
        return false;
    const QString parent = QFileInfo(canonical).absolutePath();
    for (const char* accounts : {"/data/users", "/data/cloudusers"}) {
        const QString folder = QFileInfo(dataRoot + QLatin1String(accounts)).canonicalFilePath();
        if (!folder.isEmpty() && folder == parent)
            return true;
    }
    return false;
}

Result refused(Result result, Reason reason, const QString& file = QString())
{
    result.outcome = Outcome::Refused;
    result.reason = reason;
    result.file = file;
    return result;
}

// The databases that keep history, and the tables of settings they hold
// (see the header).
struct HistoryDatabase {
    const char* name;
    QStringList settingsTables;
};
const HistoryDatabase* historyDatabase(const QString& name)
{
    static const HistoryDatabase kHistory[] = {
        {"storage.db", {QStringLiteral("Plan")}},
        {"logs.db", {}},
        {"aiface.db", {}},
    };
    for (const HistoryDatabase& h : kHistory) {
        if (name == QLatin1String(h.name))
            return &h;
    }
    return nullptr;
}

// One file of the backup on its way: its copy in the staging folder and the
// place it takes. A database of history with tables of settings is staged
// as a copy of the current file that takes those tables from the backup.
struct Item {
    QString name;
    QString staged;
    QString target;
    QStringList settingsTables;
};

// How a file of the backup is staged: the settings tables of a database of
// history go into a copy of the current one, anything else is copied whole.
bool stage(const QString& backupFile, const Item& item)
{
    if (item.settingsTables.isEmpty())
        return DataBackup::copyDataFile(backupFile, item.staged);
    return DataBackup::copyDatabase(item.target, item.staged) &&
           DataBackup::copyTables(backupFile, item.staged, item.settingsTables);
}

// The changes made to the data folder so far (renames, a folder made),
// undone in reverse order when one fails.
class Moves {
public:
    bool move(const QString& from, const QString& to)
    {
        if (!renameFile(from, to))
            return false;
        m_undo.append([from, to] { systemRename(to, from); });
        return true;
    }
    bool makeFolder(const QString& path)
    {
        if (QFileInfo(path).isDir())
            return true;
        if (!QDir().mkdir(path))
            return false;
        m_undo.append([path] { QDir().rmdir(path); });
        return true;
    }
    void undo()
    {
        while (!m_undo.isEmpty())
            m_undo.takeLast()();
    }

private:
    QList<std::function<void()>> m_undo;
};

// Moves a file aside together with the journal files SQLite may keep beside
// it, so that a database and its journals stay a pair under the new name.
bool moveWithJournals(Moves& moves, const QString& from, const QString& to)
{
    if (exists(from) && !moves.move(from, to))
        return false;
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const QString journal = from + QLatin1String(suffix);
        if (exists(journal) && !moves.move(journal, to + QLatin1String(suffix)))
            return false;
    }
    return true;
}

// Whether this account can record to the disk: an existing folder it may
// write into.
bool canRecordTo(const QString& disk)
{
    return QFileInfo(disk).isDir() && AppPaths::accountCanWrite(disk);
}

// The record disks of the staged settings file: those of the backup that
// this account cannot write are left out, and then the current file's own
// disks join those taken. Nothing changes when every disk of the backup can
// be written. False when the staged file could not be written.
bool settleRecordDisks(const QString& staged, const QString& current, Result* result)
{
    QSettings settings(staged, QSettings::IniFormat);
    const QString key = QLatin1String(kRecordDisks);
    QStringList taken;
    QStringList notTaken;
    for (const QString& disk : settings.value(key).toStringList())
        (canRecordTo(disk) ? taken : notTaken) << disk;
    if (notTaken.isEmpty())
        return true;
    if (QFileInfo(current).isFile()) {
        const QSettings own(current, QSettings::IniFormat);
        for (const QString& disk : own.value(key).toStringList()) {
            if (!taken.contains(disk))
                taken << disk;
        }
    }
    settings.setValue(key, taken);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        return false;
    result->disksNotTaken = notTaken;
    result->recordDisks = taken;
    return true;
}

} // namespace

Result check(const QString& backup, const QString& userFolder, const QString& dataRoot)
{
    Result result;
    result.backup = backup;
    if (backup.isEmpty() || userFolder.isEmpty())
        return refused(result, Reason::Arguments);
    if (!isAccountFolder(userFolder, dataRoot))
        return refused(result, Reason::UserFolder);
    // The pictures go into the folder's own "maps", never where a link points.
    const QFileInfo maps(userFolder + QLatin1Char('/') + QLatin1String(DataBackup::kMapsFolder));
    if (maps.isSymLink() || (maps.exists() && !maps.isDir()))
        return refused(result, Reason::UserFolder);
    if (!QFileInfo(backup).isDir())
        return refused(result, Reason::BackupMissing);
    if (DataBackup::isSameOrInside(backup, userFolder))
        return refused(result, Reason::SameFolder);
    const DataBackup::Check backupCheck = DataBackup::checkBackup(backup);
    switch (backupCheck.verdict) {
    case DataBackup::Verdict::Sound:
        break;
    case DataBackup::Verdict::Missing:
        return refused(result, Reason::BackupMissing);
    case DataBackup::Verdict::Empty:
        return refused(result, Reason::NoBackup);
    case DataBackup::Verdict::Damaged:
        return refused(result, Reason::Damaged, backupCheck.file);
    }
    result.outcome = Outcome::Restored;
    return result;
}

Result restore(const QString& backup, const QString& userFolder, const QString& dataRoot)
{
    Result result = check(backup, userFolder, dataRoot);
    if (result.outcome != Outcome::Restored)
        return result;
    const QString user = QFileInfo(userFolder).canonicalFilePath();
    const QString staging = user + QLatin1Char('/') + QLatin1String(kStagingFolder);
    const QString maps = QLatin1String(DataBackup::kMapsFolder);
    QDir(staging).removeRecursively();
    const auto fail = [&](const QString& file) {
        QDir(staging).removeRecursively();
        result.outcome = Outcome::Failed;
        result.reason = Reason::WriteFailed;
        result.file = file;
        result.files = 0;
        result.clientSettings = false;
        result.disksNotTaken.clear();
        result.recordDisks.clear();
        return result;
    };

    // Every file copied in first; nothing of the data folder changes yet.
    const DataBackup::Files files = DataBackup::listFiles(backup);
    QList<Item> items;
    for (const QString& name : files.data) {
        Item item{name, staging + QLatin1Char('/') + name, user + QLatin1Char('/') + name, {}};
        if (const HistoryDatabase* history = historyDatabase(name)) {
            const QFileInfo current(item.target);
            if (current.isFile() && !current.isSymLink()) {
                // The current database stays; of the settings tables, those
                // the backup holds come back into it, when it has them too.
                const QStringList settings =
                    DataBackup::tablesOf(QDir(backup).filePath(name), history->settingsTables);
                if (settings.isEmpty())
                    continue;
                if (DataBackup::tablesOf(item.target, settings) == settings)
                    item.settingsTables = settings;
            }
        }
        items.append(item);
    }
    for (const QString& name : files.pictures) {
        const QString relative = maps + QLatin1Char('/') + name;
        items.append({relative, staging + QLatin1Char('/') + relative, user + QLatin1Char('/') + relative, {}});
    }
    if (!QDir().mkpath(staging + QLatin1Char('/') + maps))
        return fail(maps);
    for (const Item& item : items) {
        if (!stage(QDir(backup).filePath(item.name), item))
            return fail(item.name);
        if (item.name == QLatin1String(kUserSettings) && !settleRecordDisks(item.staged, item.target, &result))
            return fail(item.name);
    }
    // The client settings, merged into a copy of the data root's file.
    const QString clientBackup = QDir(backup).filePath(QLatin1String(DataBackup::kClientSettings));
    if (QFileInfo(clientBackup).isFile()) {
        const QString settings = QFileInfo(dataRoot).canonicalFilePath() + QStringLiteral("/config.ini");
        const Item client{QStringLiteral("config.ini"), staging + QStringLiteral("/client-config.ini"), settings, {}};
        if (!DataBackup::mergeClientSettings(clientBackup, settings, client.staged))
            return fail(client.name);
        items.append(client);
        result.clientSettings = true;
    }

    // Then each takes its place; what it replaces becomes "<name>.bak", an
    // older ".bak" waits in the staging folder until all went well.
    Moves moves;
    if (!files.pictures.isEmpty() && !moves.makeFolder(user + QLatin1Char('/') + maps))
        return fail(maps);
    int n = 0;
    for (const Item& item : items) {
        const QString bak = item.target + QStringLiteral(".bak");
        const QString oldBak = staging + QStringLiteral("/old-%1.bak").arg(n++);
        if (!moveWithJournals(moves, bak, oldBak) || !moveWithJournals(moves, item.target, bak) ||
            !moves.move(item.staged, item.target)) {
            moves.undo();
            return fail(item.name);
        }
    }
    QDir(staging).removeRecursively();
    result.files = items.size();
    return result;
}

QString resultPath(const QString& dataRoot)
{
    return dataRoot + QLatin1Char('/') + QLatin1String(kResultFile);
}

bool writeResult(const QString& dataRoot, const Result& result)
{
    QSettings s(resultPath(dataRoot), QSettings::IniFormat);
    s.setValue(QStringLiteral("Restore/Outcome"), static_cast<int>(result.outcome));
    s.setValue(QStringLiteral("Restore/Reason"), static_cast<int>(result.reason));
    s.setValue(QStringLiteral("Restore/File"), result.file);
    s.setValue(QStringLiteral("Restore/Backup"), result.backup);
    s.setValue(QStringLiteral("Restore/Files"), result.files);
    s.setValue(QStringLiteral("Restore/ClientSettings"), result.clientSettings);
    s.setValue(QStringLiteral("Restore/DisksNotTaken"), result.disksNotTaken);
    s.setValue(QStringLiteral("Restore/RecordDisks"), result.recordDisks);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool takeResult(const QString& dataRoot, Result* result)
{
    const QString path = resultPath(dataRoot);
    if (!QFileInfo(path).isFile())
        return false;
    Result r;
    {
        const QSettings s(path, QSettings::IniFormat);
        const int outcome = s.value(QStringLiteral("Restore/Outcome"), -1).toInt();
        const int reason = s.value(QStringLiteral("Restore/Reason"), -1).toInt();
        if (outcome < int(Outcome::Restored) || outcome > int(Outcome::Failed) || reason < int(Reason::None) ||
            reason > int(Reason::WriteFailed)) {
            r.outcome = Outcome::Failed;
            r.reason = Reason::None;
        } else {
            r.outcome = static_cast<Outcome>(outcome);
            r.reason = static_cast<Reason>(reason);
        }
        r.file = s.value(QStringLiteral("Restore/File")).toString();
        r.backup = s.value(QStringLiteral("Restore/Backup")).toString();
        r.files = s.value(QStringLiteral("Restore/Files")).toInt();
        r.clientSettings = s.value(QStringLiteral("Restore/ClientSettings")).toBool();
        r.disksNotTaken = s.value(QStringLiteral("Restore/DisksNotTaken")).toStringList();
        r.recordDisks = s.value(QStringLiteral("Restore/RecordDisks")).toStringList();
    }
    QFile::remove(path);
    if (result)
        *result = r;
    return true;
}

QString describe(const Result& result)
{
    switch (result.reason) {
    case Reason::None:
        if (result.outcome != Outcome::Restored)
            return QStringLiteral("failed");
        return QStringLiteral("restored %1 files from %2%3%4")
            .arg(QString::number(result.files), result.backup,
                 result.clientSettings ? QStringLiteral(", the client settings among them")
                                       : QStringLiteral("; the backup holds no client settings"),
                 result.disksNotTaken.isEmpty()
                     ? QString()
                     : QStringLiteral("; record disks not taken (this account cannot write there): %1; "
                                      "record disks: %2")
                           .arg(result.disksNotTaken.join(QStringLiteral(", ")),
                                result.recordDisks.isEmpty() ? QStringLiteral("none")
                                                             : result.recordDisks.join(QStringLiteral(", "))));
    case Reason::Arguments:
        return QStringLiteral("usage: RestoreData <backup folder> <user data folder>");
    case Reason::UserFolder:
        return QStringLiteral("refused: the second folder is not a user data folder of this program");
    case Reason::BackupMissing:
        return QStringLiteral("refused: the backup folder %1 does not exist").arg(result.backup);
    case Reason::NoBackup:
        return QStringLiteral("refused: %1 holds no backup").arg(result.backup);
    case Reason::Damaged:
        return QStringLiteral("refused: %1 of the backup is damaged").arg(result.file);
    case Reason::SameFolder:
        return QStringLiteral("refused: the backup folder is the user data folder or lies inside it");
    case Reason::ProgramRunning:
        return QStringLiteral("refused: the program still runs on this data folder");
    case Reason::WriteFailed:
        return QStringLiteral("failed: %1 could not be written; nothing was changed").arg(result.file);
    }
    return QString();
}

void setRenameForTests(Rename rename)
{
    g_rename = std::move(rename);
}

} // namespace DataRestore
