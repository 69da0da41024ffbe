#include "DataBackup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QPair>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <cstdio>

namespace DataBackup {

const char* const kMapsFolder = "maps";
const char* const kClientSettings = "client/config.ini";

namespace {

// How long a copy waits for a writer of the source to let go, in steps.
constexpr int kBusyRetries = 500;
constexpr int kBusyStepMs = 20;

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

QString temporaryBeside(const QString& target)
{
    const QFileInfo info(target);
    return info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".part");
}

void removeWithJournals(const QString& database)
{
    QFile::remove(database);
    for (const QString& journal : journalFiles(database))
        QFile::remove(journal);
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Puts the temporary file in the target's place in one rename, readable by
// its owner alone: a backup holds the stored passwords, and a copy takes its
// source's rights (QFile::copy) or the process's mask (SQLite), which may
// be wider.
bool moveInPlace(const QString& temporary, const QString& target)
{
    if (!QFile::setPermissions(temporary, kOwnerOnly) ||
        std::rename(encoded(temporary).constData(), encoded(target).constData()) != 0) {
        QFile::remove(temporary);
        return false;
    }
    return true;
}

QString sqliteError(sqlite3* db, const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory"));
}

// Opens an existing database: for writing where it may (a left journal is
// then settled), else for reading.
sqlite3* openExisting(const QString& path)
{
    for (int flags : {SQLITE_OPEN_READWRITE, SQLITE_OPEN_READONLY}) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(encoded(path).constData(), &db, flags, nullptr) == SQLITE_OK)
            return db;
        sqlite3_close(db);
    }
    return nullptr;
}

// The first column of the first row of a statement; empty when it fails.
QString firstValue(sqlite3* db, const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        value = QString::fromUtf8(text ? text : "");
    }
    sqlite3_finalize(statement);
    return value;
}

// Runs one statement with its values bound in order, to its end; the rows
// of its first column, as texts, into *rows when given.
bool run(sqlite3* db, const char* sql, const QStringList& values = QStringList(), QStringList* rows = nullptr)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray value = values.at(i).toUtf8();
        sqlite3_bind_text(statement, i + 1, value.constData(), value.size(), SQLITE_TRANSIENT);
    }
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        if (rows) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            rows->append(QString::fromUtf8(text ? text : ""));
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

// The tables among `tables` that a schema of the connection ("main", or an
// attached one) holds.
QStringList tablesIn(sqlite3* db, const char* schema, const QStringList& tables)
{
    const QByteArray sql =
        QByteArray("SELECT name FROM ") + schema + ".sqlite_master WHERE type = 'table' AND name = ?";
    QStringList held;
    for (const QString& table : tables) {
        QStringList rows;
        if (run(db, sql.constData(), {table}, &rows) && !rows.isEmpty())
            held << table;
    }
    return held;
}

// A name as it stands in a statement: only plain names, quoted; empty for
// any other.
QByteArray quotedName(const QString& name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        return QByteArray();
    return QByteArray("\"") + name.toLatin1() + QByteArray("\"");
}

// The columns of a table that both schemas have, as a quoted list; empty
// when none.
QByteArray sharedColumns(sqlite3* db, const QString& table)
{
    QStringList ours, theirs;
    if (!run(db, "SELECT name FROM pragma_table_info(?, 'main')", {table}, &ours) ||
        !run(db, "SELECT name FROM pragma_table_info(?, 'saved')", {table}, &theirs))
        return QByteArray();
    QByteArrayList shared;
    for (const QString& column : ours) {
        const QByteArray quoted = quotedName(column);
        if (!quoted.isEmpty() && theirs.contains(column))
            shared << quoted;
    }
    return shared.join(',');
}

bool isSoundDatabase(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.read(16) != QByteArray("SQLite format 3", 16))
        return false;
    file.close();
    sqlite3* db = nullptr;
    const bool opened = sqlite3_open_v2(encoded(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const bool sound = opened && firstValue(db, "PRAGMA integrity_check") == QLatin1String("ok");
    sqlite3_close(db);
    return sound;
}

bool isSoundXml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // An empty file holds nothing to damage.
    if (file.size() == 0)
        return true;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

bool isSoundSettings(const QString& path)
{
    if (!QFileInfo(path).isReadable())
        return false;
    const QSettings settings(path, QSettings::IniFormat);
    return settings.status() == QSettings::NoError;
}

QStringList regularFiles(const QDir& folder, const QStringList& patterns)
{
    // QDir lists no hidden file (the temporary copies) without being asked.
    return folder.entryList(patterns, QDir::Files | QDir::NoSymLinks | QDir::Readable, QDir::Name);
}

} // namespace

QStringList journalFiles(const QString& database)
{
    return {database + QStringLiteral("-wal"), database + QStringLiteral("-shm"), database + QStringLiteral("-journal")};
}

bool isDatabaseName(const QString& name)
{
    return name.endsWith(QLatin1String(".db"));
}

Files listFiles(const QString& folder)
{
    Files files;
    const QDir dir(folder);
    files.data = regularFiles(dir, {QStringLiteral("*.db"), QStringLiteral("*.ini"), QStringLiteral("*.xml")});
    const QFileInfo maps(dir.filePath(QLatin1String(kMapsFolder)));
    if (maps.isDir() && !maps.isSymLink()) {
        files.pictures =
            regularFiles(QDir(maps.filePath()), {QStringLiteral("*.jpg"), QStringLiteral("*.png"), QStringLiteral("*.bmp"),
                                                 QStringLiteral("*.xpm")});
    }
    return files;
}

bool copyDatabase(const QString& source, const QString& target, QString* error)
{
    QString why;
    const QString temporary = temporaryBeside(target);
    removeWithJournals(temporary);
    sqlite3* from = openExisting(source);
    sqlite3* to = nullptr;
    if (!from) {
        why = QStringLiteral("cannot open %1").arg(source);
    } else if (sqlite3_open_v2(encoded(temporary).constData(), &to, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                               nullptr) != SQLITE_OK) {
        why = sqliteError(to, "cannot create the copy");
    } else if (sqlite3_backup* backup = sqlite3_backup_init(to, "main", from, "main")) {
        // One step copies every page under one read of the source: the copy
        // is the database as one moment saw it. A writer holding the source
        // makes the step wait and try again.
        int rc = sqlite3_backup_step(backup, -1);
        for (int tries = 0; (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) && tries < kBusyRetries; ++tries) {
            sqlite3_sleep(kBusyStepMs);
            rc = sqlite3_backup_step(backup, -1);
        }
        sqlite3_backup_finish(backup);
        if (rc != SQLITE_DONE)
            why = QStringLiteral("copy of %1 stopped: %2").arg(source, QString::fromUtf8(sqlite3_errstr(rc)));
        // The copy of a database in write-ahead mode is marked so; as one
        // file in rollback mode it opens anywhere, on a read-only disk too.
        else if (firstValue(to, "PRAGMA journal_mode=DELETE") != QLatin1String("delete"))
            why = sqliteError(to, "cannot settle the copy");
    } else {
        why = sqliteError(to, "cannot start the copy");
    }
    sqlite3_close(from);
    if (sqlite3_close(to) != SQLITE_OK && why.isEmpty())
        why = QStringLiteral("cannot close the copy");
    if (why.isEmpty()) {
        // A journal of an earlier file of the name must not be applied to
        // the new one.
        for (const QString& journal : journalFiles(target))
            QFile::remove(journal);
        if (!moveInPlace(temporary, target))
            why = QStringLiteral("cannot put the copy in place of %1").arg(target);
    }
    removeWithJournals(temporary);
    if (error)
        *error = why;
    return why.isEmpty();
}

QStringList tablesOf(const QString& database, const QStringList& tables)
{
    sqlite3* db = nullptr;
    QStringList held;
    if (sqlite3_open_v2(encoded(database).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
        held = tablesIn(db, "main", tables);
    sqlite3_close(db);
    return held;
}

bool copyTables(const QString& source, const QString& target, const QStringList& tables, QString* error)
{
    QString why;
    sqlite3* db = nullptr;
    // The source is read through a URI that opens it read-only: nothing is
    // ever written beside it.
    const QString sourceUri = QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath()).toString(QUrl::FullyEncoded) +
                              QStringLiteral("?mode=ro");
    if (sqlite3_open_v2(encoded(target).constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, nullptr) !=
        SQLITE_OK) {
        why = sqliteError(db, "cannot open the database");
    } else if (!run(db, "ATTACH DATABASE ? AS saved", {sourceUri})) {
        why = sqliteError(db, "cannot read the backup's database");
    } else {
        if (!run(db, "BEGIN IMMEDIATE")) {
            why = sqliteError(db, "cannot begin");
        } else {
            for (const QString& table : tables) {
                const QByteArray name = quotedName(table);
                if (name.isEmpty() || tablesIn(db, "main", {table}).isEmpty() ||
                    tablesIn(db, "saved", {table}).isEmpty()) {
                    why = QStringLiteral("the table %1 is not in both databases").arg(table);
                    break;
                }
                const QByteArray columns = sharedColumns(db, table);
                const QByteArray remove = "DELETE FROM main." + name;
                const QByteArray insert =
                    "INSERT INTO main." + name + " (" + columns + ") SELECT " + columns + " FROM saved." + name;
                if (!run(db, remove.constData()) || (!columns.isEmpty() && !run(db, insert.constData()))) {
                    why = sqliteError(db, "cannot copy the rows");
                    break;
                }
            }
            if (why.isEmpty() && !run(db, "COMMIT"))
                why = sqliteError(db, "cannot commit");
            if (!why.isEmpty())
                run(db, "ROLLBACK");
        }
        run(db, "DETACH DATABASE saved");
    }
    if (sqlite3_close(db) != SQLITE_OK && why.isEmpty())
        why = QStringLiteral("cannot close the database");
    if (error)
        *error = why;
    return why.isEmpty();
}

bool copyFile(const QString& source, const QString& target)
{
    const QString temporary = temporaryBeside(target);
    QFile::remove(temporary);
    if (!QFile::copy(source, temporary)) {
        QFile::remove(temporary);
        return false;
    }
    return moveInPlace(temporary, target);
}

bool copyDataFile(const QString& source, const QString& target)
{
    return isDatabaseName(source) ? copyDatabase(source, target) : copyFile(source, target);
}

Check checkBackup(const QString& folder)
{
    Check check;
    const QFileInfo info(folder);
    if (folder.isEmpty() || !info.isDir())
        return check;
    const Files files = listFiles(folder);
    bool anyDatabase = false;
    for (const QString& name : files.data) {
        const QString path = QDir(folder).filePath(name);
        bool sound = true;
        if (isDatabaseName(name)) {
            anyDatabase = true;
            sound = isSoundDatabase(path);
        } else if (name.endsWith(QLatin1String(".xml"))) {
            sound = isSoundXml(path);
        } else {
            sound = isSoundSettings(path);
        }
        if (!sound) {
            check.verdict = Verdict::Damaged;
            check.file = name;
            return check;
        }
    }
    const QString client = QDir(folder).filePath(QLatin1String(kClientSettings));
    const QFileInfo clientInfo(client);
    if ((clientInfo.exists() || clientInfo.isSymLink()) && (!clientInfo.isFile() || clientInfo.isSymLink() || !isSoundSettings(client))) {
        check.verdict = Verdict::Damaged;
        check.file = QLatin1String(kClientSettings);
        return check;
    }
    check.verdict = anyDatabase ? Verdict::Sound : Verdict::Empty;
    return check;
}

bool isBackedUpClientKey(const QString& key)
{
    if (!key.contains(QLatin1Char('/')))
        return true;
    const QString group = key.section(QLatin1Char('/'), 0, 0);
    return group.compare(QLatin1String("Login"), Qt::CaseInsensitive) != 0 &&
           group.compare(QLatin1String("Security"), Qt::CaseInsensitive) != 0;
}

namespace {

// Writes the keys into a settings file under a temporary name beside target,
// then puts it in place.
bool writeSettings(const QList<QPair<QString, QVariant>>& values, const QString& target)
{
    const QString temporary = temporaryBeside(target);
    QFile::remove(temporary);
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    {
        // Made owner-only before a value goes in.
        QFile file(temporary);
        if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(kOwnerOnly)) {
            QFile::remove(temporary);
            return false;
        }
    }
    QSettings out(temporary, QSettings::IniFormat);
    for (const auto& value : values)
        out.setValue(value.first, value.second);
    out.sync();
    if (out.status() != QSettings::NoError) {
        QFile::remove(temporary);
        return false;
    }
    return moveInPlace(temporary, target);
}

QList<QPair<QString, QVariant>> settingsValues(const QString& file, bool backedUp)
{
    QList<QPair<QString, QVariant>> values;
    if (!QFileInfo(file).isFile())
        return values;
    const QSettings in(file, QSettings::IniFormat);
    for (const QString& key : in.allKeys())
        if (isBackedUpClientKey(key) == backedUp)
            values.append({key, in.value(key)});
    return values;
}

} // namespace

bool copyClientSettings(const QString& settingsFile, const QString& target)
{
    return writeSettings(settingsValues(settingsFile, true), target);
}

bool mergeClientSettings(const QString& backupFile, const QString& current, const QString& target)
{
    QList<QPair<QString, QVariant>> values = settingsValues(current, false);
    values += settingsValues(backupFile, true);
    return writeSettings(values, target);
}

bool isSameOrInside(const QString& path, const QString& folder)
{
    const QString p = QFileInfo(path).canonicalFilePath();
    const QString f = QFileInfo(folder).canonicalFilePath();
    if (p.isEmpty() || f.isEmpty())
        return false;
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

} // namespace DataBackup
