// Damaged files of the program never lose the user's good data silently:
// each file the program cannot read (or reads only in part) is kept as it
// was beside it ("<file>.bak"), said once in the error log and in a tip, and
// the program goes on with what it could read.

#include "BridgeFixture.h"

#include "app/DamagedFile.h"
#include "decoder/CXmlDecoderPreProgramManager.h"
#include "emap/CMapFile.h"
#include "shell/FancyMessageBox.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <functional>

namespace {

// Returns an empty array both for a file that cannot be opened and for an empty file, so a backup
// that was never made compares equal only to empty expected bytes.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only when the open succeeds and every byte is written; Truncate drops any longer earlier
// content, so a case never keeps the tail of the one before it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// The lines of this run's error log that name the file.
int linesNaming(const QString& path)
{
    // The log folder sits under the data root, beside the user folders.
    const QDir dir(DataRoot::file(QStringLiteral("ErrorLog")));
    // Sorted by name, the last entry is taken as this run's log; with no log at all the result is
    // -1, which callers clamp to 0 with std::max.
    const QStringList logs = dir.entryList({QStringLiteral("Ostrel_Error_Log_*.txt")}, QDir::Files, QDir::Name);
    if (logs.isEmpty())
        return -1;
    int n = 0;
    // Counts lines, not matches: a line that names the path twice still counts once. The path is
    // compared in the local 8-bit encoding, as the log is read as raw bytes.
    for (const QByteArray& line : readFile(dir.filePath(logs.last())).split('\n'))
        n += line.contains(path.toLocal8Bit()) ? 1 : 0;
    return n;
}

class DamagedFileTest : public BridgeTest {
protected:
    void SetUp() override
    {
        // resetReported clears the once-only memory, so a report made by an earlier test cannot
        // hide the one this test waits for.
        BridgeTest::SetUp();
        DamagedFile::resetReported();
        // The folder is asked for with true and must not be empty, or every path built from it
        // below would start at the root.
        user = DataRoot::currentUserFolder(true);
        ASSERT_FALSE(user.isEmpty());
    }
    // The tip the person sees.
    QString tip()
    {
        // Queued events run first so a tip posted during the read is on show before it is checked;
        // no tip on show gives an empty string.
        QCoreApplication::processEvents();
        return FancyMessageBox::instance()->isVisible() ? FancyMessageBox::instance()->text() : QString();
    }
    QString user;
};

// One user file: its name in the user folder, the exact bytes written (compared byte for byte with
// the backup) and the way the program reads it.
struct Case {
    const char* what;
    const char* file;
    QByteArray damaged;
    // Reads the file as the program does; true when it read something.
    std::function<void(const QString& path)> read;
};

} // namespace

TEST_F(DamagedFileTest, EachUserFileIsKeptReportedOnceAndTheProgramGoesOn)
{
    // Each case writes a file the reader cannot take whole: documents cut off mid-element, bytes
    // that are no XML at all, and an ini file whose section header lacks its closing bracket.
    const QList<Case> cases = {
        {"map", "map.xml", QByteArray("<MapInfo><Maps><Map id=\"1\" name=\"Lobby\" image=\"a.png\">\xc3"),
         [&](const QString& path) {
             CMapFile f;
             f.setPaths(path, user + QStringLiteral("/maps"));
             // The map file yields nothing usable, so load must fail.
             EXPECT_FALSE(f.load());
         }},
        {"preview, no document", "preview.xml", QByteArray("\x01\x02 not xml"),
         [&](const QString&) { EXPECT_FALSE(CGlobalData::loadPreview(user, {})); }},
        {"preview, cut short", "preview.xml",
         QByteArray("<preview><Page PageNo=\"0\" WndCount=\"4\"><Wnd DeviceID=\"3\" Channel=\"1\" WndNo=\"2\"/>"
                    "<Wnd DeviceID=\"3\" Chan"),
         [&](const QString&) {
             // Cleared first, so the count below holds only this read: one whole Wnd element
             // before the cut, the second cut inside an attribute name.
             CGlobalData::instance()->clear();
             // True here, unlike the case with no document, because part of the file was read.
             EXPECT_TRUE(CGlobalData::loadPreview(user, {}));
             EXPECT_EQ(CGlobalData::instance()->savedWindows().size(), 1) << "what was read before the damage";
         }},
        {"scheme file", "DecoderXml.xml", QByteArray("<PPRPROGRAM><PROGRAM id=\"1\" name=\"A\" used=\"1\">\xc3"),
         [&](const QString& path) {
             CXmlDecoderPreProgramManager m;
             EXPECT_EQ(m.loadFile(path), CXmlDecoderPreProgramManager::FileError);
         }},
        {"user settings", "config.ini", QByteArray("[Monitor]\nResumePreview=true\n[Record\n\x01=\n"),
         [&](const QString& path) { EXPECT_FALSE(DamagedFile::checkSettings(path)) << "seen on every read"; }},
    };
    // Each case starts with no report remembered and no backup left from an earlier case, so the
    // backup compared is the one this read made.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DamagedFile::resetReported();
        const QString path = user + QLatin1Char('/') + QLatin1String(c.file);
        QFile::remove(DamagedFile::backupPath(path));
        ASSERT_TRUE(writeFile(path, c.damaged));
        // A log that does not exist yet counts as zero lines.
        const int linesBefore = std::max(0, linesNaming(path));
        c.read(path);
        EXPECT_EQ(readFile(DamagedFile::backupPath(path)), c.damaged) << "the file as it was is kept";
        EXPECT_EQ(tip(), DamagedFile::tipText(path, true));
        // Read again: said once.
        c.read(path);
        // Two reads must add exactly one line; a second line would make the count linesBefore + 2
        // and the wait would fail.
        EXPECT_TRUE(waitFor([&] { return linesNaming(path) == linesBefore + 1; })) << linesNaming(path);
    }
}

TEST_F(DamagedFileTest, TheProgramSettingsAreKeptAndReadAsFarAsTheyGo)
{
    // The program's own settings file, not one in the user folder; it is read again at 129 to
    // check the report is not repeated.
    const QString path = CLocalSettings::filePath();
    // The header "[Login" lacks its bracket; the GUI lines before it are the part that can still
    // be read.
    const QByteArray damaged("[GUI]\ntheme=default\nwidth=900\n[Login\n\x01=\n");
    ASSERT_TRUE(writeFile(path, damaged));
    CLocalSettings::load();
    EXPECT_EQ(readFile(DamagedFile::backupPath(path)), damaged);
    // After the first load exactly one line names the file; the second load at 129 must leave it
    // at one.
    EXPECT_TRUE(waitFor([&] { return linesNaming(path) == 1; }));
    CLocalSettings::load();
    EXPECT_EQ(linesNaming(path), 1);
}

namespace {

// A database made by hand beside the program: the statements run in order on
// a connection of this thread, which stays open when held (it then keeps the
// file, its write-ahead log and the log's shared memory open and mapped).
struct HandMade {
    QString name;
    QSqlDatabase db;
    // Uses the fixed connection name "hand_made", so only one HandMade can be open at a time.
    // Returns false at the first failing statement, leaving the connection open for close to
    // remove.
    bool make(const QString& path, const QStringList& statements)
    {
        name = QStringLiteral("hand_made");
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        for (const QString& sql : statements) {
            QSqlQuery q(db);
            if (!q.exec(sql))
                return false;
        }
        return true;
    }
    // -1 when the query fails or gives no row, as for a file that is not a database.
    int count(const QString& table)
    {
        QSqlQuery q(db);
        return q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next() ? q.value(0).toInt() : -1;
    }
    void close()
    {
        // An empty name means nothing is open, so close may run both by hand and again from the
        // destructor.
        if (name.isEmpty())
            return;
        db.close();
        // The handle is dropped before removeDatabase, since Qt warns when a connection still in
        // use is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        name.clear();
    }
    ~HandMade() { close(); }
};

// Rows of a table of the database at path (a connection of its own).
int rowsOf(const QString& path, const QString& table)
{
    // -1 when the file cannot be opened, the table is missing, or the count gives no row.
    int n = -1;
    {
        // The connection and query live in this inner scope so both are gone before removeDatabase
        // runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("rows_of"));
        db.setDatabaseName(path);
        QSqlQuery q(db);
        if (db.open() && q.exec(QStringLiteral("SELECT count(*) FROM ") + table) && q.next())
            n = q.value(0).toInt();
        // finish releases the query's statement before the connection closes.
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("rows_of"));
    return n;
}

// The alarm table with the columns alarmRow fills; id is left to AUTOINCREMENT.
const char* const kAlarmTable =
    "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID int,ChannelID int,"
    "LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)";

QString alarmRow(int device)
{
    // Only the device differs between rows; time is now in ISO form and Info is empty.
    return QStringLiteral("insert into alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,Info,Status) "
                          "values('%1',%2,0,1,3,'',1)")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")))
        .arg(device);
}

} // namespace

TEST_F(DamagedFileTest, ADamagedClientLogIsSetAsideWithItsJournalAndANewOneBegun)
{
    // Exactly one of bytes and statements is used: with statements empty the bytes are written as
    // the file.
    struct LogCase {
        const char* what;
        QByteArray bytes;          // the file as written, or
        QStringList statements;    // a database made by hand
        bool held;                 // a connection of its own holds it during the recovery
        int alarmsCarried;         // rows of the alarm table found in the new log
    };
    // The first two cases write a header line followed by 4096 filler bytes, which is no database.
    // The WAL case holds its connection, so its two alarm rows may still sit in the -wal file when
    // recovery starts.
    const QList<LogCase> cases = {
        {"no database", QByteArray("SQLite format 3") + QByteArray(4096, '\x5a'), {}, false, 0},
        {"no database, held open", QByteArray("SQLite format 3") + QByteArray(4096, '\x5a'), {}, true, 0},
        {"an operation table of other columns, alarms in the write-ahead log", {},
         {QStringLiteral("PRAGMA journal_mode=WAL"), QStringLiteral("create table operateLogInfo(a int, b text)"),
          QLatin1String(kAlarmTable), alarmRow(11), alarmRow(12)},
         true, 2},
        {"a view in place of the alarm table", {},
         {QStringLiteral("create table operateLogInfo(x int)"),
          QStringLiteral("create view alarmLogInfo as select 1 as id")},
         false, 0},
    };
    const QString path = user + QStringLiteral("/logs.db");
    const QString kept = DamagedFile::backupPath(path);
    for (const LogCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The log manager is destroyed before each case, so instance() below opens the file this
        // case just made.
        CSqlLogManager::destroy();
        DamagedFile::resetReported();
        // The database and its side files are removed at both the path and the backup, so the -wal
        // check on the backup reflects this case alone.
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            QFile::remove(path + QLatin1String(suffix));
            QFile::remove(kept + QLatin1String(suffix));
        }
        HandMade hand;
        if (c.statements.isEmpty()) {
            ASSERT_TRUE(writeFile(path, c.bytes));
            if (c.held) {
                // Holds the file open, as a reader of another part of the program may.
                ASSERT_TRUE(hand.make(path, {}));
                // -1 shows that the held connection is open yet cannot read the file.
                EXPECT_EQ(hand.count(QStringLiteral("sqlite_master")), -1);
            }
        } else {
            ASSERT_TRUE(hand.make(path, c.statements));
            if (!c.held)
                hand.close();
        }
        // Taken after the hand-made statements ran, so it holds whatever they wrote to the main
        // file; the WAL content is checked only for existence.
        const QByteArray before = readFile(path);
        const bool hadWal = QFile::exists(path + QStringLiteral("-wal"));
        const int linesBefore = std::max(0, linesNaming(path));

        CSqlLogManager* log = CSqlLogManager::instance();
        // Waits for either outcome, then requires a log to be open: a new one has been begun.
        ASSERT_TRUE(waitFor([&] { return log->isOpened() || log->openFailed(); }));
        ASSERT_TRUE(log->isOpened());
        EXPECT_EQ(readFile(kept), before) << "the file as it was is kept";
        EXPECT_EQ(QFile::exists(kept + QStringLiteral("-wal")), hadWal) << "with its write-ahead log";
        // One operation record; written 1 and failed 0 show the new log takes writes.
        Tamber_LogInfo r{};
        CSqlLogManager::setLogTime(&r, QDateTime::currentDateTime());
        r.LogType = 0;
        r.SubLogType = 1;
        ASSERT_EQ(log->addLog(r), 1);
        ASSERT_TRUE(log->flush(10000));
        EXPECT_EQ(log->writtenCount(), 1);
        EXPECT_EQ(log->failedCount(), 0);
        // The new log holds only the record just added, so the old operation rows, such as those
        // of a table with other columns, are not carried over.
        EXPECT_EQ(rowsOf(path, QStringLiteral("operateLogInfo")), 1);
        // Alarm rows carry over only from a readable alarm table: 2 from the WAL case, 0 from the
        // view and from the files that are no database.
        EXPECT_EQ(rowsOf(path, QStringLiteral("alarmLogInfo")), c.alarmsCarried) << "what could be read";
        EXPECT_TRUE(waitFor([&] { return linesNaming(path) == linesBefore + 1; })) << linesNaming(path);
        EXPECT_EQ(tip(), DamagedFile::tipText(path, true));
        if (c.held && !c.statements.isEmpty()) {
            // The holder's open connection still reads its two alarm rows after the file was set
            // aside.
            EXPECT_EQ(hand.count(QStringLiteral("alarmLogInfo")), 2) << "the holder still reads its file";
        }
        CSqlLogManager::destroy();
        hand.close();
        // The next start finds a sound log and keeps it.
        DamagedFile::resetReported();
        log = CSqlLogManager::instance();
        ASSERT_TRUE(waitFor([&] { return log->isOpened() || log->openFailed(); }));
        EXPECT_EQ(rowsOf(path, QStringLiteral("operateLogInfo")), 1);
        EXPECT_EQ(linesNaming(path), linesBefore + 1);
    }
}
