// Backups and their way back into a user's data folder, with SQLite's shell
// as the judge of every database: a database copied while a writer holds
// rows in its write-ahead log, the check of a backup folder, a restore that
// keeps what it replaces as ".bak" and brings the client settings back into
// the data root's "config.ini" (but not the remembered login), refused inputs
// and failed writes that change nothing, and the outcome left for the next
// client.

#include "DataBackup.h"
#include "DataRestore.h"
#include "Sqlite3Cli.h"
#include "TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/stat.h>

namespace {

void writeFile(const QString& path, const QByteArray& data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(data);
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs statements on a database through the shell (writing).
void execute(const QString& database, const QString& sql)
{
    QDir().mkpath(QFileInfo(database).absolutePath());
    const std::string answer = sqlite3cli::query(database, sql, false);
    ASSERT_EQ(answer.rfind(sqlite3cli::kFailed, 0), std::string::npos) << answer;
}

mode_t mode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 0777 : 0;
}

std::string rows(const QString& database, const QString& sql)
{
    return sqlite3cli::query(database, sql);
}

// Every file below a folder (hidden ones too) with a digest of its bytes,
// one "path: digest" a line: two equal snapshots mean nothing changed.
std::string snapshot(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray digest = it.fileInfo().isDir()
                                      ? QByteArray("folder")
                                      : QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha1).toHex();
        files << QDir(folder).relativeFilePath(path) + QStringLiteral(": ") + QString::fromLatin1(digest);
    }
    files.sort();
    return files.join(QLatin1Char('\n')).toStdString();
}

// A connection that keeps its writes in the write-ahead log (no automatic
// checkpoint), as the program's client log does while it runs; closed by the
// caller.
sqlite3* walWriter(const QString& database, const char* statements)
{
    sqlite3* writer = nullptr;
    const bool opened = sqlite3_open(QFile::encodeName(database).constData(), &writer) == SQLITE_OK;
    const QByteArray sql = QByteArray("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;") + statements;
    EXPECT_TRUE(opened && sqlite3_exec(writer, sql.constData(), nullptr, nullptr, nullptr) == SQLITE_OK)
        << sqlite3_errmsg(writer);
    return writer;
}

class RestoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = home.path();
        user = home.file(QStringLiteral("data/users/admin"));
        backup = home.file(QStringLiteral("saved"));
        // The user's data now: one device, settings, a layout that the backup
        // does not hold.
        execute(user + "/devices.db", "create table Devices(ID int, Name text); insert into Devices values(1, 'Now');");
        writeFile(user + "/config.ini", "[System]\nLogSavingdays=90\n");
        writeFile(user + "/map.xml", "<map now='1'/>");
        // The backup: two devices, other settings, a picture.
        execute(backup + "/devices.db",
                "create table Devices(ID int, Name text); insert into Devices values(1, 'Gate'), (2, 'Hall');");
        writeFile(backup + "/config.ini", "[System]\nLogSavingdays=30\n");
        writeFile(backup + "/maps/floor.png", "png");
        // The client settings now: an alarm switched off since the backup,
        // a sound switched on, the remembered login and the stores' keys.
        writeFile(root + "/config.ini", "[AlarmGlobal]\nMotionDetect=false\nSoundMD=true\n"
                                        "[Login]\nusername=admin\npassword=0011AABB\n"
                                        "[Security]\nPasswordKey1=0123456789ABCDEF\n");
        // ... and as the backup holds them.
        writeFile(backup + "/client/config.ini", "[AlarmGlobal]\nMotionDetect=true\n[Local]\nlanguage=Russian\n");
    }
    // The data root's client settings as key=value lines, sorted.
    QString clientSettings(const QString& file) const
    {
        const QSettings s(file, QSettings::IniFormat);
        QStringList lines;
        for (const QString& key : s.allKeys())
            lines << key + QLatin1Char('=') + s.value(key).toString();
        lines.sort();
        return lines.join(QLatin1Char(' '));
    }
    void TearDown() override { DataRestore::setRenameForTests({}); }

    TempHome home;
    QString root;
    QString user;
    QString backup;
};

} // namespace

// A writer that keeps its rows in the write-ahead log (as the client log
// does while the program runs): the copy holds them and opens as one file,
// where a copy of the database file alone holds no table at all.
TEST_F(RestoreTest, ACopyOfADatabaseInUseHoldsItsRows)
{
    const QString log = user + "/logs.db";
    sqlite3* writer = walWriter(log, "create table operateLogInfo(id integer primary key, Info text);"
                                     "insert into operateLogInfo(Info) values('Login'), ('Start Preview'), ('Logout');");
    const QString copied = home.file("out/logs.db");
    const QString raw = home.file("out/raw.db");
    QDir().mkpath(home.file("out"));
    ASSERT_TRUE(QFile::copy(log, raw));
    QString error;
    EXPECT_TRUE(DataBackup::copyDatabase(log, copied, &error)) << error.toStdString();
    sqlite3_close(writer);

    EXPECT_EQ(rows(raw, "select count(*) from sqlite_master"), "0") << "the file alone lacks what the log holds";
    EXPECT_EQ(rows(copied, "select Info from operateLogInfo order by id"), "Login\nStart Preview\nLogout");
    EXPECT_EQ(rows(copied, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(rows(copied, "PRAGMA integrity_check"), "ok");
    // No journal of the copy and no temporary file are left.
    EXPECT_EQ(QDir(home.file("out")).entryList({"logs.db*", ".*"}, QDir::Files | QDir::Hidden).join(' ').toStdString(),
              "logs.db");

    // A copy onto an earlier one replaces it, and a journal left beside the
    // earlier one is not applied to the new copy.
    writeFile(copied + "-journal", "stale");
    EXPECT_TRUE(DataBackup::copyDatabase(backup + "/devices.db", copied, &error)) << error.toStdString();
    EXPECT_EQ(rows(copied, "select Name from Devices order by ID"), "Gate\nHall");
    EXPECT_FALSE(QFile::exists(copied + "-journal"));
    // What is no database is not copied, and the target stays.
    writeFile(home.file("out/plain.db"), "not a database at all, not even close to one");
    EXPECT_FALSE(DataBackup::copyDatabase(home.file("out/plain.db"), copied, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(rows(copied, "select count(*) from Devices"), "2");
}

TEST_F(RestoreTest, ABackupFolderIsCheckedWhole)
{
    using V = DataBackup::Verdict;
    EXPECT_EQ(DataBackup::checkBackup(backup).verdict, V::Sound);
    EXPECT_EQ(DataBackup::checkBackup(home.file("nowhere")).verdict, V::Missing);
    EXPECT_EQ(DataBackup::checkBackup(QString()).verdict, V::Missing);
    writeFile(home.file("empty/config.ini"), "[System]\n");
    EXPECT_EQ(DataBackup::checkBackup(home.file("empty")).verdict, V::Empty);

    // Damaged: a database cut short, the head of its table's page
    // overwritten, an XML file that ends in the middle; a hidden or linked
    // file is no part of it.
    const QByteArray database = readFile(backup + "/devices.db");
    ASSERT_EQ(database.size(), 8192) << "two pages: the schema and the table";
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QByteArray overwritten = database;
    overwritten.replace(4096, 100, QByteArray(100, '\xA5'));
    const Case damaged[] = {
        {"devices.db", database.left(2048)},
        {"devices.db", overwritten},
        {"tour.db", QByteArray("SQLite format 3\0", 16) + QByteArray(1000, 'x')},
        {"map.xml", "<map><camera id='1_0'/>"},
    };
    for (const Case& c : damaged) {
        SCOPED_TRACE(c.name);
        const QString folder = home.file(QStringLiteral("damaged_%1").arg(&c - damaged));
        QDir().mkpath(folder);
        ASSERT_TRUE(QFile::copy(backup + "/devices.db", folder + "/devices.db") || QFile::exists(folder + "/devices.db"));
        QFile::remove(folder + "/" + c.name);
        writeFile(folder + "/" + c.name, c.bytes);
        const DataBackup::Check check = DataBackup::checkBackup(folder);
        EXPECT_EQ(check.verdict, V::Damaged);
        EXPECT_EQ(check.file, QString::fromLatin1(c.name));
    }
    writeFile(backup + "/.devices.db.part", "half a copy");
    ASSERT_TRUE(QFile::link(home.file("damaged_0/devices.db"), backup + "/linked.db"));
    writeFile(backup + "/empty.xml", "");
    EXPECT_EQ(DataBackup::checkBackup(backup).verdict, V::Sound);
    // Client settings that are no file are damaged too.
    QDir().mkpath(home.file("damaged_0/client/config.ini"));
    ASSERT_TRUE(QFile::copy(backup + "/devices.db", home.file("damaged_0/fine.db")));
    QFile::remove(home.file("damaged_0/devices.db"));
    EXPECT_EQ(DataBackup::checkBackup(home.file("damaged_0")).file, QStringLiteral("client/config.ini"));
    EXPECT_EQ(DataBackup::listFiles(backup).data.join(' ').toStdString(), "config.ini devices.db empty.xml");
}

// The backup's files take their places; what they replace stays beside them
// as ".bak" (an older ".bak" goes); what the backup does not hold stays.
TEST_F(RestoreTest, RestoreWritesTheBackupBackAndKeepsWhatItReplaced)
{
    writeFile(user + "/config.ini.bak", "an older copy");
    const DataRestore::Result r = DataRestore::restore(backup, user, root);
    EXPECT_EQ(r.outcome, DataRestore::Outcome::Restored);
    EXPECT_EQ(r.reason, DataRestore::Reason::None);
    EXPECT_EQ(r.files, 4);
    EXPECT_TRUE(r.clientSettings);
    EXPECT_EQ(rows(user + "/devices.db", "select Name from Devices order by ID"), "Gate\nHall");
    EXPECT_EQ(rows(user + "/devices.db.bak", "select Name from Devices order by ID"), "Now");
    EXPECT_EQ(readFile(user + "/config.ini"), "[System]\nLogSavingdays=30\n");
    EXPECT_EQ(readFile(user + "/config.ini.bak"), "[System]\nLogSavingdays=90\n");
    EXPECT_EQ(readFile(user + "/maps/floor.png"), "png");
    EXPECT_FALSE(QFile::exists(user + "/maps/floor.png.bak"));
    EXPECT_EQ(readFile(user + "/map.xml"), "<map now='1'/>");
    EXPECT_EQ(QDir(user).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).join(' ').toStdString(),
              "config.ini config.ini.bak devices.db devices.db.bak map.xml maps");
    // The backup itself is read, never changed.
    EXPECT_EQ(rows(backup + "/devices.db", "select count(*) from Devices"), "2");

    // The client settings are the backup's; what was set since goes, the
    // remembered login and the stores' keys stay as they are.
    EXPECT_EQ(clientSettings(root + "/config.ini").toStdString(),
              "AlarmGlobal/MotionDetect=true Local/language=Russian Login/password=0011AABB Login/username=admin "
              "Security/PasswordKey1=0123456789ABCDEF");
    EXPECT_EQ(clientSettings(root + "/config.ini.bak").toStdString(),
              "AlarmGlobal/MotionDetect=false AlarmGlobal/SoundMD=true Login/password=0011AABB Login/username=admin "
              "Security/PasswordKey1=0123456789ABCDEF");
    EXPECT_EQ(mode(root + "/config.ini"), 0600u);
}

// A backup holds the stored passwords: every copy, into the backup and back
// into the data folder, is its owner's alone, whatever the rights of what
// it copies or replaces and whatever the process's mask.
TEST_F(RestoreTest, EveryCopyIsItsOwnersAlone)
{
    const mode_t mask = ::umask(022);
    writeFile(backup + "/maps/plan.xpm", "xpm");
    writeFile(backup + "/tour.xml", "<tour/>");
    for (const QString& file : {backup + "/devices.db", backup + "/config.ini", backup + "/maps/floor.png",
                                backup + "/maps/plan.xpm", root + "/config.ini", user + "/devices.db"})
        ::chmod(QFile::encodeName(file).constData(), 0644);
    // Into a backup folder, over copies that others could read.
    const QString out = home.file("out");
    writeFile(out + "/config.ini", "older");
    ::chmod(QFile::encodeName(out + "/config.ini").constData(), 0644);
    for (const QString& name : {QStringLiteral("devices.db"), QStringLiteral("config.ini")})
        EXPECT_TRUE(DataBackup::copyDataFile(backup + "/" + name, out + "/" + name)) << name.toStdString();
    EXPECT_TRUE(DataBackup::copyClientSettings(root + "/config.ini", out + "/client/config.ini"));
    for (const char* name : {"devices.db", "config.ini", "client/config.ini"})
        EXPECT_EQ(mode(out + "/" + name), 0600u) << name;

    // Back into the data folder: every file the backup holds, the map's XPM
    // picture among them.
    EXPECT_EQ(DataBackup::listFiles(backup).pictures.join(' ').toStdString(), "floor.png plan.xpm");
    const DataRestore::Result r = DataRestore::restore(backup, user, root);
    ::umask(mask);
    ASSERT_EQ(r.outcome, DataRestore::Outcome::Restored) << DataRestore::describe(r).toStdString();
    for (const QString& file : {user + "/devices.db", user + "/config.ini", user + "/tour.xml",
                                user + "/maps/floor.png", user + "/maps/plan.xpm", root + "/config.ini"})
        EXPECT_EQ(mode(file), 0600u) << file.toStdString();
    EXPECT_EQ(readFile(user + "/maps/plan.xpm"), "xpm");
}

// What a backup takes of the client settings: all but the remembered login
// and the stores' keys, in any letter case; a client without settings gives
// an empty file, which brings back the defaults.
TEST_F(RestoreTest, TheClientSettingsGoIntoABackupWithoutTheRememberedLogin)
{
    writeFile(root + "/config.ini", "[AlarmGlobal]\nIOAlarm=true\nSoundFileMD=/home/x/m.wav\n[GUI]\nAutoCapture=true\n"
                                    "[login]\npassword=0011AABB\n[Login]\nautologin=true\n"
                                    "[SECURITY]\nUserPasswordKey=0123456789ABCDEF\n[Cloud]\nUrl=127.0.0.1\n");
    const QString copy = home.file("out/client/config.ini");
    ASSERT_TRUE(DataBackup::copyClientSettings(root + "/config.ini", copy));
    EXPECT_EQ(clientSettings(copy).toStdString(),
              "AlarmGlobal/IOAlarm=true AlarmGlobal/SoundFileMD=/home/x/m.wav Cloud/Url=127.0.0.1 GUI/AutoCapture=true");
    EXPECT_FALSE(readFile(copy).contains("0011AABB"));
    EXPECT_TRUE(DataBackup::isBackedUpClientKey("General"));
    EXPECT_FALSE(DataBackup::isBackedUpClientKey("LOGIN/username"));

    ASSERT_TRUE(DataBackup::copyClientSettings(home.file("nowhere/config.ini"), copy));
    EXPECT_EQ(clientSettings(copy), QString());
    // Into a folder that takes no file: false, and no temporary file left.
    EXPECT_FALSE(DataBackup::copyClientSettings(root + "/config.ini", "/sys/client/config.ini"));
}

// A backup made before the client settings were backed up leaves them as
// they are, and the outcome says so.
TEST_F(RestoreTest, ABackupWithoutClientSettingsLeavesThemAsTheyAre)
{
    QDir(backup + "/client").removeRecursively();
    const QByteArray before = readFile(root + "/config.ini");
    const DataRestore::Result r = DataRestore::restore(backup, user, root);
    EXPECT_EQ(r.outcome, DataRestore::Outcome::Restored);
    EXPECT_EQ(r.files, 3);
    EXPECT_FALSE(r.clientSettings);
    EXPECT_EQ(readFile(root + "/config.ini"), before);
    EXPECT_FALSE(QFile::exists(root + "/config.ini.bak"));
    ASSERT_TRUE(DataRestore::writeResult(root, r));
    DataRestore::Result taken;
    ASSERT_TRUE(DataRestore::takeResult(root, &taken));
    EXPECT_FALSE(taken.clientSettings);
    EXPECT_NE(DataRestore::describe(r).indexOf("no client settings"), -1) << DataRestore::describe(r).toStdString();
}

// A database the program left with a write-ahead log: the log goes with the
// file it belongs to (the ".bak", which then reads whole), and none is
// applied to the database put back.
TEST_F(RestoreTest, AJournalStaysWithTheDatabaseItBelongsTo)
{
    const QString devices = user + "/devices.db";
    sqlite3* writer = walWriter(devices, "insert into Devices values(3, 'Yard');");
    // The files as a crash would leave them: the database and its log.
    const QString left = home.file("left");
    QDir().mkpath(left);
    for (const char* suffix : {"", "-wal"})
        ASSERT_TRUE(QFile::copy(devices + suffix, left + "/devices.db" + suffix));
    sqlite3_close(writer);
    for (const char* suffix : {"", "-wal"}) {
        QFile::remove(devices + suffix);
        ASSERT_TRUE(QFile::copy(left + "/devices.db" + suffix, devices + suffix));
    }

    ASSERT_EQ(DataRestore::restore(backup, user, root).outcome, DataRestore::Outcome::Restored);
    EXPECT_EQ(rows(devices, "select Name from Devices order by ID"), "Gate\nHall");
    EXPECT_FALSE(QFile::exists(devices + "-wal"));
    EXPECT_TRUE(QFile::exists(devices + ".bak-wal"));
    EXPECT_EQ(rows(devices + ".bak", "select Name from Devices order by ID"), "Now\nYard");
}

namespace {

// The program's recording index: recordings (and the names of their
// devices) in the tables of record kinds, the window record plans in Plan.
const char* const kIndexSchema =
    "CREATE TABLE ManualRecord (ID INTEGER PRIMARY KEY AUTOINCREMENT,Wnd INTEGER NOT NULL,DevID INTEGER NOT NULL, "
    "Channel INTEGER NOT NULL, Date INTEGER NOT NULL,StartTime INTEGER NOT NULL, EndTime INTEGER NOT NULL, Type "
    "INTEGER NOT NULL, FileSize INTEGER NOT NULL, FileDriver VARCHAR(256) NOT NULL,FilePath VARCHAR(256) NOT "
    "NULL,Provider INTEGER NOT NULL);"
    "CREATE TABLE Plan (Wnd INTEGER PRIMARY KEY AUTOINCREMENT,Enable INTEGER NOT NULL,DaysOfWeek INTEGER NOT NULL, "
    "Begin INTEGER NOT NULL, End INTEGER NOT NULL, bDaysWeek INTEGER NOT NULL, bMon INTEGER NOT NULL, bTue INTEGER "
    "NOT NULL, bWedn INTEGER NOT NULL, bThur INTEGER NOT NULL, bFri INTEGER NOT NULL, bSat INTEGER NOT NULL, bSun "
    "INTEGER NOT NULL);";
// Tables that later versions added.
const char* const kIndexSchemaLater =
    "CREATE TABLE OpenRecord (FilePath VARCHAR(256) PRIMARY KEY NOT NULL, Wnd INTEGER NOT NULL, DevID INTEGER NOT "
    "NULL, Channel INTEGER NOT NULL, StartTime INTEGER NOT NULL, Type INTEGER NOT NULL, Provider INTEGER NOT NULL);"
    "CREATE TABLE RecordDevice (DevID INTEGER PRIMARY KEY NOT NULL, Name VARCHAR(64) NOT NULL);";
const char* const kLogSchema = "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT, Info text);";

QString recording(const char* path, int start)
{
    return QStringLiteral("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,"
                          "FileDriver,FilePath,Provider) VALUES (4,1,0,20240101,%1,%2,1,900,'/disk','%3',0);")
        .arg(start)
        .arg(start + 60)
        .arg(QLatin1String(path));
}

QString plan(int window, int enable, int begin)
{
    return QStringLiteral("INSERT INTO Plan VALUES (%1,%2,127,%3,86399,1,1,1,1,1,1,1,1);")
        .arg(window)
        .arg(enable)
        .arg(begin);
}

} // namespace

// What comes back is what was set; what happened since stays: the window
// record plans come back into the recording index as it stands (the
// recordings made since stay findable, those recycled since stay gone), the
// client log and the face log keep their rows; the devices come back whole.
// A backup of an earlier version (an index without the later tables) comes
// back the same way.
TEST_F(RestoreTest, TheRecordPlansComeBackAndTheIndexAndTheLogsStay)
{
    struct Case {
        const char* what;
        bool earlierBackup;
    };
    for (const Case c : {Case{"a backup of this version", false}, Case{"a backup of an earlier version", true}}) {
        SCOPED_TRACE(c.what);
        TempHome other;
        const QString r = other.path();
        const QString u = other.file("data/users/admin");
        const QString b = other.file("saved");
        // The backup: a recording since recycled, the plans then.
        execute(b + "/storage.db", QString::fromLatin1(kIndexSchema) +
                                       (c.earlierBackup ? QString() : QString::fromLatin1(kIndexSchemaLater)) +
                                       recording("/disk/Records/5/old.avi", 1000) + plan(4, 1, 0) + plan(9, 0, 3600));
        execute(b + "/logs.db", QString::fromLatin1(kLogSchema) + "insert into operateLogInfo(Info) values('Login');");
        execute(b + "/aiface.db", "create table aifce_2024_1_1(ID integer primary key, Name text);");
        execute(b + "/devices.db", "create table Devices(ID int, Name text); insert into Devices values(1, 'Gate');");
        // Now: a recording made since the backup (and one still open), the
        // plans changed since, the log's rows since.
        execute(u + "/storage.db", QString::fromLatin1(kIndexSchema) + QString::fromLatin1(kIndexSchemaLater) +
                                       recording("/disk/Records/5/new.avi", 5000) + plan(4, 0, 7200) +
                                       plan(12, 1, 0) +
                                       "INSERT INTO OpenRecord VALUES ('/disk/Records/5/open.avi',4,1,0,5100,1,0);"
                                       "INSERT INTO RecordDevice VALUES (1,'Gate');");
        execute(u + "/logs.db", QString::fromLatin1(kLogSchema) +
                                    "insert into operateLogInfo(Info) values('Login'), ('Stop Record'), ('Logout');");
        execute(u + "/aiface.db", "create table aifce_2024_1_1(ID integer primary key, Name text);"
                                  "insert into aifce_2024_1_1 values(1, 'seen since');");
        execute(u + "/devices.db", "create table Devices(ID int, Name text);");
        const QByteArray logBefore = readFile(u + "/logs.db");
        const QByteArray facesBefore = readFile(u + "/aiface.db");

        const DataRestore::Result result = DataRestore::restore(b, u, r);
        ASSERT_EQ(result.outcome, DataRestore::Outcome::Restored) << DataRestore::describe(result).toStdString();
        EXPECT_EQ(result.files, 2) << "the devices and the index";
        EXPECT_EQ(rows(u + "/storage.db", "select FilePath from ManualRecord"), "/disk/Records/5/new.avi");
        EXPECT_EQ(rows(u + "/storage.db", "select FilePath from OpenRecord"), "/disk/Records/5/open.avi");
        EXPECT_EQ(rows(u + "/storage.db", "select Name from RecordDevice"), "Gate");
        EXPECT_EQ(rows(u + "/storage.db", "select Wnd, Enable, Begin from Plan order by Wnd"), "4|1|0\n9|0|3600");
        EXPECT_EQ(rows(u + "/storage.db", "PRAGMA integrity_check"), "ok");
        EXPECT_EQ(rows(u + "/storage.db.bak", "select Wnd from Plan order by Wnd"), "4\n12");
        EXPECT_EQ(readFile(u + "/logs.db"), logBefore);
        EXPECT_EQ(readFile(u + "/aiface.db"), facesBefore);
        EXPECT_FALSE(QFile::exists(u + "/logs.db.bak"));
        EXPECT_FALSE(QFile::exists(u + "/aiface.db.bak"));
        EXPECT_EQ(rows(u + "/devices.db", "select Name from Devices"), "Gate");
        EXPECT_EQ(rows(b + "/storage.db", "select count(*) from Plan"), "2") << "the backup is only read";
    }
}

// Where the data folder has no index or log (or an index without plans),
// the backup's comes back whole; a backup whose index holds no plans leaves
// the index as it is.
TEST_F(RestoreTest, AHistoryDatabaseTheDataFolderLacksComesBackWhole)
{
    execute(backup + "/storage.db",
            QString::fromLatin1(kIndexSchema) + recording("/disk/Records/1/kept.avi", 1000) + plan(2, 1, 60));
    execute(backup + "/logs.db", QString::fromLatin1(kLogSchema) + "insert into operateLogInfo(Info) values('Login');");
    ASSERT_EQ(DataRestore::restore(backup, user, root).outcome, DataRestore::Outcome::Restored);
    EXPECT_EQ(rows(user + "/storage.db", "select FilePath from ManualRecord"), "/disk/Records/1/kept.avi");
    EXPECT_EQ(rows(user + "/storage.db", "select Wnd from Plan"), "2");
    EXPECT_EQ(rows(user + "/logs.db", "select Info from operateLogInfo"), "Login");

    // An index without a table of plans takes the backup's whole.
    QFile::remove(user + "/storage.db");
    execute(user + "/storage.db", "create table ManualRecord(ID int);");
    ASSERT_EQ(DataRestore::restore(backup, user, root).outcome, DataRestore::Outcome::Restored);
    EXPECT_EQ(rows(user + "/storage.db", "select Wnd from Plan"), "2");

    // A backup's index without plans brings nothing back into it.
    execute(user + "/storage.db", "insert into Plan values (3,1,127,0,86399,1,1,1,1,1,1,1,1);");
    const QByteArray before = readFile(user + "/storage.db");
    execute(backup + "/storage.db", "drop table Plan;");
    ASSERT_EQ(DataRestore::restore(backup, user, root).outcome, DataRestore::Outcome::Restored);
    EXPECT_EQ(readFile(user + "/storage.db"), before);
}

TEST_F(RestoreTest, RefusedInputsChangeNothing)
{
    using R = DataRestore::Reason;
    writeFile(home.file("nobackup/config.ini"), "[System]\n");
    writeFile(home.file("broken/devices.db"), QByteArray("SQLite format 3\0", 16) + QByteArray(4000, 'x'));
    QDir().mkpath(home.file("other/admin"));
    ASSERT_TRUE(QFile::link(home.file("other/admin"), home.file("data/users/linked")));
    QDir().mkpath(home.file("data/users/.hidden"));
    struct Case {
        QString backup;
        QString user;
        R reason;
        const char* file;
    };
    const Case cases[] = {
        {backup, QString(), R::Arguments, ""},
        {QString(), user, R::Arguments, ""},
        {home.file("nowhere"), user, R::BackupMissing, ""},
        {home.file("nobackup"), user, R::NoBackup, ""},
        {home.file("broken"), user, R::Damaged, "devices.db"},
        {user, user, R::SameFolder, ""},
        {user + "/../admin", user, R::SameFolder, ""},
        {backup, home.file("other/admin"), R::UserFolder, ""},
        {backup, home.file("data/users/linked"), R::UserFolder, ""},
        {backup, home.file("data/users/.hidden"), R::UserFolder, ""},
        {backup, home.file("data/users/missing"), R::UserFolder, ""},
        {backup, home.file("data/users"), R::UserFolder, ""},
        {backup, root, R::UserFolder, ""},
    };
    const auto before = snapshot(root);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backup.toStdString() + " -> " + c.user.toStdString());
        const DataRestore::Result r = DataRestore::restore(c.backup, c.user, root);
        EXPECT_EQ(r.outcome, DataRestore::Outcome::Refused);
        EXPECT_EQ(r.reason, c.reason);
        EXPECT_EQ(r.file, QString::fromLatin1(c.file));
        EXPECT_EQ(DataRestore::check(c.backup, c.user, root).reason, c.reason);
    }
    // The pictures never go where a link in the data folder points.
    QDir(user + "/maps").removeRecursively();
    ASSERT_TRUE(QFile::link(home.file("other"), user + "/maps"));
    EXPECT_EQ(DataRestore::restore(backup, user, root).reason, R::UserFolder);
    QFile::remove(user + "/maps");
    EXPECT_EQ(snapshot(root), before);
}

// A write that fails at any point, in the copies or in any rename of the
// moves into place, leaves the data folder as it was.
TEST_F(RestoreTest, AFailedWriteChangesNothing)
{
    writeFile(user + "/devices.db.bak", "an older copy");
    // The index, whose plans come back into the current file.
    execute(backup + "/storage.db", QString::fromLatin1(kIndexSchema) + plan(2, 1, 60));
    execute(user + "/storage.db", QString::fromLatin1(kIndexSchema) + recording("/disk/Records/1/new.avi", 1000));
    const auto before = snapshot(root);
    // No place for the copies.
    writeFile(user + "/.restoring", "in the way");
    DataRestore::Result r = DataRestore::restore(backup, user, root);
    EXPECT_EQ(r.outcome, DataRestore::Outcome::Failed);
    EXPECT_EQ(r.reason, DataRestore::Reason::WriteFailed);
    QFile::remove(user + "/.restoring");
    EXPECT_EQ(snapshot(root), before);

    // Each rename in turn fails; the renames before it are undone.
    int failAt = 0;
    int renames = 0;
    DataRestore::setRenameForTests([&](const QString& from, const QString& to) {
        if (++renames == failAt)
            return false;
        return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
    });
    for (failAt = 1;; ++failAt) {
        SCOPED_TRACE(failAt);
        renames = 0;
        r = DataRestore::restore(backup, user, root);
        if (r.outcome == DataRestore::Outcome::Restored)
            break;
        ASSERT_EQ(r.outcome, DataRestore::Outcome::Failed);
        EXPECT_EQ(r.reason, DataRestore::Reason::WriteFailed);
        EXPECT_FALSE(r.file.isEmpty());
        ASSERT_EQ(snapshot(root), before);
    }
    // devices.db (its older ".bak", itself, its copy), config.ini (itself,
    // its copy), storage.db (itself, its copy), the picture (its copy) and
    // the client settings (the data root's file, its copy): every one of
    // them was tried.
    EXPECT_EQ(failAt, 11);
    EXPECT_NE(readFile(root + "/config.ini").indexOf("MotionDetect=true"), -1);
    EXPECT_EQ(rows(user + "/devices.db", "select count(*) from Devices"), "2");
    EXPECT_EQ(rows(user + "/storage.db", "select Wnd from Plan"), "2");
    EXPECT_EQ(rows(user + "/storage.db", "select FilePath from ManualRecord"), "/disk/Records/1/new.avi");
}

// Plans that cannot go into the index (the backup's lack a column the
// index needs) fail the recovery before anything is moved.
TEST_F(RestoreTest, PlansThatDoNotFitTheIndexChangeNothing)
{
    execute(backup + "/storage.db", "create table Plan (Wnd integer primary key, Enable integer);"
                                    "insert into Plan values (2, 1);");
    execute(user + "/storage.db", QString::fromLatin1(kIndexSchema) + plan(4, 1, 0));
    const auto before = snapshot(root);
    const DataRestore::Result r = DataRestore::restore(backup, user, root);
    EXPECT_EQ(r.outcome, DataRestore::Outcome::Failed);
    EXPECT_EQ(r.file, QStringLiteral("storage.db"));
    EXPECT_EQ(snapshot(root), before);
}

// The record disks of a backup come back only where this account can write
// (a backup of another account names its folders; a disk may not be mounted
// here): the others are not taken, the data folder's own disks stay beside
// those taken, and the outcome names both, also for the next client. A
// backup whose disks can all be written brings its settings back as they
// are. (A folder of another account is tried by the whole program, run as
// two accounts.)
TEST_F(RestoreTest, RecordDisksThisAccountCannotWriteAreNotTaken)
{
    const QString own = home.file(QStringLiteral("own disk"));
    const QString shared = home.file(QStringLiteral("shared disk"));
    const QString gone = home.file(QStringLiteral("not mounted/disk"));
    const QString file = home.file(QStringLiteral("a file"));
    ASSERT_TRUE(QDir().mkpath(own) && QDir().mkpath(shared));
    writeFile(file, "not a folder");
    struct Case {
        QStringList backupDisks;
        QStringList ownDisks;
        QStringList after;    // the record disks after the recovery
        QStringList notTaken; // named by the outcome
    };
    const Case cases[] = {
        {{gone, shared}, {own}, {shared, own}, {gone}},
        {{gone, file}, {own, shared}, {own, shared}, {gone, file}},
        {{own, gone}, {own}, {own}, {gone}},
        {{gone}, {}, {}, {gone}},
        {{shared}, {own}, {shared}, {}},
        {{}, {own}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backupDisks.join(QLatin1Char('|')).toStdString());
        QFile::remove(user + "/config.ini");
        QFile::remove(backup + "/config.ini");
        {
            QSettings now(user + "/config.ini", QSettings::IniFormat);
            now.setValue("Record/Disks", c.ownDisks);
            now.setValue("Record/LeaveSpace", 5000);
            QSettings saved(backup + "/config.ini", QSettings::IniFormat);
            saved.setValue("Record/Disks", c.backupDisks);
            saved.setValue("Record/LeaveSpace", 7000);
            saved.setValue("System/LogSavingdays", 60);
        }
        const QByteArray backedUp = readFile(backup + "/config.ini");
        const DataRestore::Result r = DataRestore::restore(backup, user, root);
        ASSERT_EQ(r.outcome, DataRestore::Outcome::Restored) << DataRestore::describe(r).toStdString();
        const QSettings after(user + "/config.ini", QSettings::IniFormat);
        EXPECT_EQ(after.value("Record/Disks").toStringList(), c.after);
        // The rest of the settings is the backup's.
        EXPECT_EQ(after.value("Record/LeaveSpace").toInt(), 7000);
        EXPECT_EQ(after.value("System/LogSavingdays").toInt(), 60);
        EXPECT_EQ(r.disksNotTaken, c.notTaken);
        if (c.notTaken.isEmpty()) {
            EXPECT_EQ(readFile(user + "/config.ini"), backedUp) << "the backup's file as it is";
            EXPECT_EQ(r.recordDisks, QStringList());
            continue;
        }
        EXPECT_EQ(r.recordDisks, c.after);
        EXPECT_EQ(mode(user + "/config.ini"), 0600u);
        EXPECT_NE(DataRestore::describe(r).indexOf(QStringLiteral("record disks not taken")), -1)
            << DataRestore::describe(r).toStdString();
        ASSERT_TRUE(DataRestore::writeResult(root, r));
        DataRestore::Result taken;
        ASSERT_TRUE(DataRestore::takeResult(root, &taken));
        EXPECT_EQ(taken.disksNotTaken, c.notTaken);
        EXPECT_EQ(taken.recordDisks, c.after);
    }
    EXPECT_FALSE(QFileInfo::exists(gone)) << "a disk not taken is not made";
}

TEST_F(RestoreTest, TheOutcomeWaitsForTheNextClientOnce)
{
    DataRestore::Result taken;
    EXPECT_FALSE(DataRestore::takeResult(root, &taken));
    DataRestore::Result r;
    r.outcome = DataRestore::Outcome::Refused;
    r.reason = DataRestore::Reason::Damaged;
    r.file = "devices.db";
    r.backup = backup;
    ASSERT_TRUE(DataRestore::writeResult(root, r));
    ASSERT_TRUE(DataRestore::takeResult(root, &taken));
    EXPECT_EQ(taken.outcome, r.outcome);
    EXPECT_EQ(taken.reason, r.reason);
    EXPECT_EQ(taken.file, r.file);
    EXPECT_EQ(taken.backup, r.backup);
    EXPECT_FALSE(DataRestore::takeResult(root, &taken));
    // A result file that names no known outcome is a failure.
    writeFile(DataRestore::resultPath(root), "[Restore]\nOutcome=7\nReason=99\n");
    ASSERT_TRUE(DataRestore::takeResult(root, &taken));
    EXPECT_EQ(taken.outcome, DataRestore::Outcome::Failed);
}
