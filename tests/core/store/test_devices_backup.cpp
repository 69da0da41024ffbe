#include "store/CDeviceInfoManager.h"
#include "store/DeviceRecord.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace {
class DevicesBackupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        reloadCipherKeys();
        QDir().mkpath(home.path() + "/a");
        QDir().mkpath(home.path() + "/b");
        QDir().mkpath(home.path() + "/out");
    }
    void TearDown() override { CDeviceInfoManager::destroyInstance(); }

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
    EXPECT_TRUE(text.startsWith("insert into Devices(ID,GroupID,Name,Address,Port,CloudID,MAC,UserName,Password,"
                                "AnalogChan,DigitalChan,AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan) "
                                "values(1,4,'plain','127.0.0.9',34567,"));
    EXPECT_TRUE(text.contains("'it''s quoted'"));
    EXPECT_FALSE(text.contains("'pass'")); // the stored cipher text, never the password
    EXPECT_EQ(text.count('\n'), 3);

    // Into the same database: nothing changes.
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    EXPECT_EQ(rows(m), before);

    // Into an empty one: the same rows.
    CDeviceInfoManager::destroyInstance();
    m = openAccount("b");
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    EXPECT_EQ(rows(m), before);
    ASSERT_TRUE(m->loadDevices());
    EXPECT_STREQ(m->getDevice(2)->Name, "it's quoted");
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
    good.replace("values(1,", "values(7,");
    const QByteArray line = good.left(good.indexOf('\n'));
    const QStringList before = rows(m);

    const QList<QByteArray> tampered = {
        good + "DROP TABLE Devices;\n",
        good + "DELETE FROM Devices;\n",
        QByteArray(line).replace(");", "); DROP TABLE Devices;") + "\n",
        QByteArray(line).replace("'cam'", "'cam'||(SELECT 1)") + "\n",
        QByteArray(line).replace("insert into Devices", "insert into Groups") + "\n",
        good + "\n" + good,                         // an empty line inside
        QByteArray(line).replace(",34567,", ",34567 ,") + "\n",
        good + "-- comment\n",
    };
    for (const QByteArray& text : tampered) {
        writeBackup(text);
        QString error;
        EXPECT_EQ(m->importDevices(home.path() + "/out", &error), -1) << text.constData();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(rows(m), before);
    }
    QSqlQuery q;
    EXPECT_TRUE(m->database().exec("SELECT COUNT(*) FROM Groups", {}, &q));

    // The untouched file imports its row.
    writeBackup(good);
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    EXPECT_EQ(rows(m).size(), 2);
}

TEST_F(DevicesBackupTest, MissingFileAndEmptyTable)
{
    CDeviceInfoManager* m = openAccount("a");
    EXPECT_EQ(m->importDevices(home.path() + "/nowhere"), -1);
    ASSERT_EQ(m->exportDevices(home.path() + "/out"), 0);
    EXPECT_TRUE(readBackup().isEmpty());
    EXPECT_EQ(m->importDevices(home.path() + "/out"), 0);
    EXPECT_EQ(m->exportDevices(home.path() + "/nowhere/deeper"), -1);
}
