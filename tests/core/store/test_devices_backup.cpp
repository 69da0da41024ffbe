/*
 * Tests an account's device backup. exportDevices writes out/devices.backup as one SQL insert line
 * per Devices row, carrying the stored cipher text for passwords, and importDevices reads such a
 * file back into the selected account's database. Each test selects a plain account under the
 * temporary home and compares whole Devices rows before and after. The cases cover a round trip,
 * hand-altered files, file permissions, missing files, edge values that add accepts, rows the file
 * cannot carry, and hostile ids met on load.
 */
#include "store/CDeviceInfoManager.h"
#include "store/CWriteLogThread.h"
#include "store/DeviceRecord.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {
class DevicesBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Keys are reloaded once the temporary home exists, before any password is stored or read.
        reloadCipherKeys();
        // Folders a and b serve as two separate accounts, and out holds the backup file.
        QDir().mkpath(home.path() + "/a");
        QDir().mkpath(home.path() + "/b");
        QDir().mkpath(home.path() + "/out");
    }
    void TearDown() override { CDeviceInfoManager::destroyInstance(); }

    // Returns the singleton with the account selected. The round-trip test destroys the instance
    // before opening account b.
    CDeviceInfoManager* openAccount(const char* sub)
    {
        CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
        EXPECT_TRUE(m->selectAccount(home.path() + "/" + sub, 0));
        return m;
    }

    QStringList rows(CDeviceInfoManager* m)
    {
        QSqlQuery q;
        EXPECT_TRUE(m->database().exec("SELECT * FROM Devices ORDER BY ID", {}, &q));
        QStringList out;
        while (q.next()) {
            QStringList cols;
            // All 16 columns the export lists are joined with '|', so a change in any stored value
            // shows in the string.
            for (int i = 0; i < 16; ++i)
                cols << q.value(i).toString();
            out << cols.join('|');
        }
        return out;
    }

    void writeBackup(const QByteArray& text)
    {
        QFile f(home.path() + "/out/devices.backup");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }

    QByteArray readBackup()
    {
        QFile f(home.path() + "/out/devices.backup");
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    TempHome home;
};
} // namespace

TEST_F(DevicesBackupTest, ExportThenImportGivesTheSameRows)
{
    CDeviceInfoManager* m = openAccount("a");
    for (const char* name : {"plain", "it's quoted", "semi;colon,comma"}) {
        Tamber_DeviceInfo d = defaultDeviceInfo();
        setField(d.Name, name);
        setField(d.Address, "127.0.0.9");
        setField(d.Password, "pass");
        d.GroupID = 4;
        ASSERT_EQ(m->insertDevice(&d), 1);
    }
    const QStringList before = rows(m);
    ASSERT_EQ(m->exportDevices(home.path() + "/out"), 0);
    const QByteArray text = readBackup();
    // The first line names the columns in a fixed order and starts with id 1, group 4 and the
    // default port 34567.
    EXPECT_TRUE(text.startsWith("insert into Devices(ID,GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,"
                                "AnalogChan,DigitalChan,AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan) "
                                "values(1,4,'plain','127.0.0.9',34567,"));
    // A quote inside a name is doubled, as in SQL text.
    EXPECT_TRUE(text.contains("'it''s quoted'"));
    EXPECT_FALSE(text.contains("'pass'")); // the stored cipher text, never the password
    EXPECT_EQ(text.count('\n'), 3);

    // Into the same database: nothing changes.
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    // Importing rows whose ids are already present leaves every row as it was and adds no copies.
    EXPECT_EQ(rows(m), before);

    // Into an empty one: the same rows.
    CDeviceInfoManager::destroyInstance();
    m = openAccount("b");
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    EXPECT_EQ(rows(m), before) << readBackup().toStdString();
    ASSERT_TRUE(m->loadDevices());
    EXPECT_STREQ(m->getDevice(2)->Name, "it's quoted");
    // The password reads back as clear text after loading, so the cipher text the file carries
    // works in another account's database.
    EXPECT_STREQ(m->getDevice(2)->Password, "pass");
}

TEST_F(DevicesBackupTest, TamperedFilesAreRefusedAndChangeNothing)
{
    CDeviceInfoManager* m = openAccount("a");
    Tamber_DeviceInfo d = defaultDeviceInfo();
    setField(d.Name, "cam");
    ASSERT_EQ(m->insertDevice(&d), 1);
    ASSERT_EQ(m->exportDevices(home.path() + "/out"), 0);
    QByteArray good = readBackup();
    // The id becomes 7, so the good file names a row not yet present. Importing it at the end adds
    // a second row.
    good.replace("values(1,", "values(7,");
    // The file holds a single row, so line is that row without its newline. It is the base of the
    // altered variants.
    const QByteArray line = good.left(good.indexOf('\n'));
    const QStringList before = rows(m);

    // The variants add a second statement or a comment, change the target table, an expression or
    // the spacing, insert an empty line, or give an id of 0 or below. Import must refuse every
    // one.
    const QList<QByteArray> tampered = {
        good + "DROP TABLE Devices;\n",
        good + "DELETE FROM Devices;\n",
        QByteArray(line).replace(");", "); DROP TABLE Devices;") + "\n",
        QByteArray(line).replace("'cam'", "'cam'||(SELECT 1)") + "\n",
        QByteArray(line).replace("insert into Devices", "insert into Groups") + "\n",
        good + "\n" + good,                         // an empty line inside
        QByteArray(line).replace(",34567,", ",34567 ,") + "\n",
        good + "-- comment\n",
        QByteArray(line).replace("values(7,", "values(0,") + "\n",   // an id that names no device
        QByteArray(line).replace("values(7,", "values(-3,") + "\n",
    };
    for (const QByteArray& text : tampered) {
        writeBackup(text);
        QString error;
        EXPECT_EQ(m->importDevices(home.path() + "/out", &error), -1) << text.constData();
        EXPECT_FALSE(error.isEmpty());
        // A refused file applies nothing: the rows still match those read before any attempt.
        EXPECT_EQ(rows(m), before);
    }
    QSqlQuery q;
    // The query on Groups still succeeds, so no variant dropped that table.
    EXPECT_TRUE(m->database().exec("SELECT COUNT(*) FROM Groups", {}, &q));

    // The untouched file imports its row.
    writeBackup(good);
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    EXPECT_EQ(rows(m).size(), 2);
}

// The file holds the stored passwords: its owner alone may read it, also
// where it replaces an older export that every account could read.
TEST_F(DevicesBackupTest, TheExportIsItsOwnersAlone)
{
    CDeviceInfoManager* m = openAccount("a");
    Tamber_DeviceInfo d = defaultDeviceInfo();
    setField(d.Name, "cam");
    setField(d.Password, "secret");
    ASSERT_EQ(m->insertDevice(&d), 1);
    const QString file = home.path() + "/out/devices.backup";
    // Runs twice: once with no file present, once over an older file that group and others may
    // read.
    for (const bool olderFile : {false, true}) {
        SCOPED_TRACE(olderFile ? "over an older export" : "a new file");
        QFile::remove(file);
        if (olderFile) {
            writeBackup("older");
            ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                        QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        ASSERT_EQ(m->exportDevices(home.path() + "/out"), 0);
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
        // Only the owner's read and write bits remain, whatever mode the older file had.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        EXPECT_TRUE(readBackup().startsWith("insert into Devices("));
    }
}

TEST_F(DevicesBackupTest, MissingFileAndEmptyTable)
{
    CDeviceInfoManager* m = openAccount("a");
    // A folder without a backup file makes import return -1.
    EXPECT_EQ(m->importDevices(home.path() + "/nowhere"), -1);
    ASSERT_EQ(m->exportDevices(home.path() + "/out"), 0);
    // An empty table writes an empty file, and importing that file returns 0.
    EXPECT_TRUE(readBackup().isEmpty());
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    // Export into a folder that does not exist returns -1.
    EXPECT_EQ(m->exportDevices(home.path() + "/nowhere/deeper"), -1);
}

// Whatever add accepts, export writes and import reads back: every device of
// awkward but accepted values survives export, removal of all and import.
TEST_F(DevicesBackupTest, AwkwardAcceptedValuesSurviveTheRoundTrip)
{
    CDeviceInfoManager* m = openAccount("a");
    const QByteArray longest = QByteArray(61, 'n') + "\xC3\xA9";  // 63 bytes, a 2-byte character last
    struct Case {
        QByteArray name, user, password, cloud;
        int port;
    } cases[] = {
        {"it's 'quoted'", "o'neil", "p'w", "SN'1", 34567},
        {"back\\slash\\", "a\\b", "\\", "C:\\x", 0},
        {"\xE6\x91\x84\xE5\x83\x8F\xE6\xA9\x9F \xF0\x9F\x93\xB7", "\xC3\xBCser", "p\xC3\xA4ss", "\xE2\x82\xAC", 65535},
        {longest, QByteArray(63, 'u'), QByteArray(63, 'p'), QByteArray(63, 'c'), INT32_MAX},
        {"min port", "u", "", "", INT32_MIN},
        {"-- ; DROP TABLE Devices; \"x\"", "u", "p", "", -1},
        {"", "", "", "", 1},  // empty name
    };
    for (const Case& c : cases) {
        Tamber_DeviceInfo d = defaultDeviceInfo();
        // setField must accept every case, 63-byte texts included, so each row is one that add
        // would see.
        ASSERT_TRUE(setField(d.Name, c.name));
        ASSERT_TRUE(setField(d.UserName, c.user));
        ASSERT_TRUE(setField(d.Password, c.password));
        ASSERT_TRUE(setField(d.CloudID, c.cloud));
        setField(d.Address, "127.0.0.9");
        d.Port = c.port;
        // AnalogChan and Vendor sit at the 32-bit limits, covering integer columns other than
        // Port.
        d.AnalogChan = INT32_MAX;
        d.Vendor = INT32_MIN;
        ASSERT_TRUE(deviceTextsValid(d));
        ASSERT_EQ(m->insertDevice(&d), 1);
    }
    const QStringList before = rows(m);
    ASSERT_EQ(before.size(), int(sizeof cases / sizeof cases[0]));
    ASSERT_EQ(m->exportDevices(home.path() + "/out"), 0);
    // The seven rows took ids 1 to 7 in a fresh database, so this loop removes them all.
    for (int id = 1; id <= before.size(); ++id)
        ASSERT_EQ(m->deleteDevice(id), 1);
    ASSERT_TRUE(rows(m).isEmpty());
    QString error;
    ASSERT_EQ(m->importDevices(home.path() + "/out", &error), 0) << error.toStdString();
    EXPECT_EQ(rows(m), before) << readBackup().toStdString();
    ASSERT_TRUE(m->loadDevices());
    Tamber_DeviceInfo d;
    // Id 4 is the fourth case: the 63-byte name, port INT32_MAX and the 63-byte password.
    ASSERT_TRUE(m->copyDevice(4, &d));
    EXPECT_EQ(fieldBytes(d.Name), longest);
    EXPECT_EQ(d.Port, INT32_MAX);
    EXPECT_EQ(fieldBytes(d.Password), QByteArray(63, 'p'));
}

// A stored row that the file cannot carry refuses the export, named in the
// error; the file already there is kept.
TEST_F(DevicesBackupTest, RowsThatCannotBeExportedAreReported)
{
    CDeviceInfoManager* m = openAccount("a");
    Tamber_DeviceInfo d = defaultDeviceInfo();
    setField(d.Name, "good");
    ASSERT_EQ(m->insertDevice(&d), 1);
    // Each refused export must leave this earlier file byte for byte.
    writeBackup("earlier backup\n");
    // Rows are written straight into the table, bypassing insertDevice, so the export meets values
    // that add never checked.
    const QString insert = QStringLiteral(
        "INSERT INTO Devices (ID,GroupID,Name,Address,Port,UserName,LoginType) VALUES(?,0,?,'',?,'admin',0)");
    const struct {
        QVariantList values;
        const char* why;
    } bad[] = {
        {{2, QString::fromUtf8("nul\0inside", 10), 1}, "Name holds a control character"},
        {{3, QStringLiteral("tab\there"), 1}, "Name holds a control character"},
        {{4, QStringLiteral("big port"), qlonglong(1) << 40}, "Port is not a 32-bit number"},
        {{5, QStringLiteral("text port"), QStringLiteral("eighty")}, "Port is not a 32-bit number"},
    };
    for (const auto& b : bad) {
        ASSERT_TRUE(m->database().exec(insert, b.values));
        QString error;
        EXPECT_EQ(m->exportDevices(home.path() + "/out", &error), -1);
        EXPECT_TRUE(error.contains(b.why)) << error.toStdString();
        EXPECT_TRUE(error.contains(QStringLiteral("device %1").arg(b.values[0].toInt()))) << error.toStdString();
        EXPECT_EQ(readBackup(), "earlier backup\n");
        // Each bad row is removed before the next is added, so every export meets exactly one.
        // With all of them gone, the last export succeeds.
        ASSERT_TRUE(m->database().exec("DELETE FROM Devices WHERE ID=?", {b.values[0]}));
    }
    EXPECT_EQ(m->exportDevices(home.path() + "/out"), 0);
}

// A damaged or hostile file: rows with a repeated id or an id beyond 32 bits
// are skipped (with an error-log line); the others load.
TEST_F(DevicesBackupTest, HostileRowIdsAreSkippedOnLoad)
{
    CDeviceInfoManager* m = openAccount("a");
    // A table without a key, as a hand-made file may have it.
    ASSERT_TRUE(m->database().exec("DROP TABLE Devices"));
    // Without a PRIMARY KEY, the table accepts repeated and non-integer ids.
    ASSERT_TRUE(m->database().exec("CREATE TABLE Devices (ID INTEGER,GroupID INTEGER,Name TEXT,Address TEXT,Port "
                                   "INTEGER,CloudID TEXT,MAC TEXT,UserName TEXT,Password TEXT,AnalogChan INTEGER,"
                                   "DigitalChan INTEGER,AlarmChan INTEGER,DeviceType INTEGER,LoginType INTEGER,Vendor "
                                   "INTEGER,AlarmInputChan INTEGER)"));
    // Of seven rows, ids 1 and 7 load. The repeated 1, 4294967296 (1 << 32), 0, -5 and the text x
    // are the five skipped.
    const QVariantList ids{1, 1, qlonglong(1) << 32, 0, -5, QStringLiteral("x"), 7};
    int n = 0;
    for (const QVariant& id : ids)
        ASSERT_TRUE(m->database().exec("INSERT INTO Devices (ID,GroupID,Name,Port,LoginType) VALUES(?,0,?,1,0)",
                                       {id, QStringLiteral("dev%1").arg(n++)}));
    // The log file name is taken before the log singleton is destroyed.
    const QString logFile = CWriteLogThread::getInstance()->fileName();
    ASSERT_TRUE(m->loadDevices());
    CWriteLogThread::destroyInstance(); // writes what is queued
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    EXPECT_EQ(logText.count("device row skipped: id 1 appears twice"), 1) << logText.constData();
    EXPECT_EQ(logText.count("device row skipped: id 4294967296 is not a positive 32-bit number"), 1);
    EXPECT_EQ(logText.count("device row skipped:"), 5);
    EXPECT_EQ(m->deviceCount(), 2);
    Tamber_DeviceInfo d;
    ASSERT_TRUE(m->copyDevice(1, &d));
    EXPECT_STREQ(d.Name, "dev0"); // the first of the twins, not overwritten
    ASSERT_TRUE(m->copyDevice(7, &d));
    EXPECT_STREQ(d.Name, "dev6");
    // Id 0 was skipped, so no device of that id is held.
    EXPECT_FALSE(m->copyDevice(0, &d));
}

// A device of id 2147483647: the first/next walk returns it once and ends.
TEST_F(DevicesBackupTest, TheWalkEndsAfterTheLargestId)
{
    CDeviceInfoManager* m = openAccount("a");
    for (const int id : {5, INT32_MAX})
        ASSERT_TRUE(m->database().exec("INSERT INTO Devices (ID,GroupID,Name,Port,UserName,LoginType) "
                                       "VALUES(?,0,?,1,'admin',0)",
                                       {id, QStringLiteral("d%1").arg(id)}));
    ASSERT_TRUE(m->loadDevices());
    Tamber_DeviceInfo d;
    std::vector<int> ids;
    // The ten-step cap keeps the loop finite, so a walk that did not stop fails the comparison
    // instead of hanging.
    for (bool ok = m->copyFirstDevice(&d); ok && ids.size() < 10; ok = m->copyNextDevice(&d))
        ids.push_back(d.ID);
    EXPECT_EQ(ids, (std::vector<int>{5, INT32_MAX}));
}
