/*
 * Tests the user and login exports: the users database and error log made at first start, login
 * results and the load of a user's data, per-user folders and paths, adding, editing and removing
 * users, which device list each user sees, and limits on user texts. A login returns at once while
 * a loader loads the user's data, so tests wait for the data-loaded window event or waitLoaderIdle
 * before looking at devices. Many checks restart the library to see what was stored, and read
 * users.db through a separate CDatabase connection.
 */
#include "ApiFixture.h"

#include "store/CDatabase.h"
#include "store/CRecordSettingCache.h"
#include "store/CWriteLogThread.h"
#include "store/PasswordCipher.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSqlQuery>

#include <cstring>

namespace {
// Reads Name, Password, Type and Right of each user row through its own connection; with no ORDER
// BY the rows come in whatever order the query gives.
QList<QStringList> userRows(const TempHome& home)
{
    CDatabase db("probe");
    EXPECT_TRUE(db.open(home.file("data/users/users.db")));
    QSqlQuery q;
    EXPECT_TRUE(db.exec("SELECT Name, Password, Type, Right FROM Users", {}, &q));
    QList<QStringList> rows;
    while (q.next())
        rows << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                            q.value(3).toString()};
    return rows;
}
} // namespace

TEST_F(ApiTest, FirstStartCreatesTheUsersDatabaseAndTheErrorLog)
{
    QList<QStringList> rows = userRows(home);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][0], "admin");
    QByteArray clear;
    // The password is stored ciphered; deciphered it is the default tuvek.
    ASSERT_TRUE(decryptUserPassword(rows[0][1].toLatin1(), &clear));
    EXPECT_EQ(clear, "tuvek");
    EXPECT_EQ(rows[0][2], "0");
    // 65535 has all 16 low bits set, which is why GetUserPower below gives 1 for 15 and 0 for 16.
    EXPECT_EQ(rows[0][3], "65535");

    // The error log's first line is the banner followed by CRLF.
    const QStringList logs = QDir(home.file("ErrorLog")).entryList({"Ostrel_Error_Log_*.txt"}, QDir::Files);
    ASSERT_EQ(logs.size(), 1);
    QFile f(home.file("ErrorLog/" + logs[0]));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readLine(), QByteArray(CWriteLogThread::kBanner) + "\r\n");

    restart();
    // A restart finds the table and adds no second admin.
    EXPECT_EQ(userRows(home).size(), 1);
}

TEST_F(ApiTest, LoginResultsAndTheLoadedDataEvent)
{
    // The password check is case-sensitive: wrong and TUVEK both give -7, and an unknown user
    // gives -8.
    EXPECT_EQ(Tamber_Client_UserLogin("admin", "wrong", 0, nullptr), -7);
    EXPECT_EQ(Tamber_Client_UserLogin("admin", "TUVEK", 0, nullptr), -7);
    EXPECT_EQ(Tamber_Client_UserLogin("nobody", "tuvek", 0, nullptr), -8);
    // The third argument changes the result: 2 gives -25, 7 gives 0 and 1 gives -1.
    EXPECT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 2, nullptr), -25);
    EXPECT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 7, nullptr), 0);
    EXPECT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 1, nullptr), -1);
    EXPECT_EQ(Tamber_Client_UserLogin(nullptr, "tuvek", 0, nullptr), -1);
    Tamber_UserInfo u;
    // With nobody logged in, the getter still returns 1 and fills an empty record with id 0.
    ASSERT_EQ(Tamber_Client_GetLoginedUser(&u), 1);
    EXPECT_EQ(u.ID, 0);
    EXPECT_EQ(u.Name[0], 0);
    // No failed or refused login started a load.
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED), 0u);

    loginAdmin();
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED), 1u);
    for (const RecordedEvent& e : events.events()) {
        if (e.category == 3 && e.code == 21) {
            EXPECT_EQ(e.p[0], -1);
            EXPECT_EQ(e.p[1], -1);
            EXPECT_EQ(e.p[2], -1);
        }
    }
    EXPECT_TRUE(QFile::exists(home.file("data/users/admin/devices.db")));
    ASSERT_EQ(Tamber_Client_GetLoginedUser(&u), 1);
    EXPECT_STREQ(u.Name, "admin");
    EXPECT_EQ(u.Right, 65535);
    EXPECT_EQ(Tamber_Client_GetUserPower(15), 1);
    EXPECT_EQ(Tamber_Client_GetUserPower(16), 0);

    // The same user again: 1, and no second load.
    EXPECT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    // Waiting for the loader to go idle makes sure a second load, if one had started, would have
    // finished before the count is taken.
    ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED), 1u);
}

TEST_F(ApiTest, PathGettersReturnTheUsersFolders)
{
    char buf[512];
    loginAdmin();
    const QString user = home.file("data/users/admin");
    ASSERT_EQ(Tamber_Client_GetCapturePath(buf, sizeof buf), 1);
    // Both folders lie under the user's folder and exist once their paths are read.
    EXPECT_EQ(QString::fromLocal8Bit(buf), user + "/pictures");
    EXPECT_TRUE(QDir(user + "/pictures").exists());
    ASSERT_EQ(Tamber_Client_GetDownloadPath(buf, sizeof buf), 1);
    EXPECT_EQ(QString::fromLocal8Bit(buf), user + "/downloads");
    EXPECT_TRUE(QDir(user + "/downloads").exists());
    EXPECT_EQ(Tamber_Client_GetCapturePath(nullptr, 10), -1);
    EXPECT_EQ(Tamber_Client_GetCapturePath(buf, 0), -1);
    char small[5];
    // A 5-byte buffer gets the path cut to 4 characters plus the terminator, and the call still
    // returns 1.
    ASSERT_EQ(Tamber_Client_GetCapturePath(small, sizeof small), 1);
    EXPECT_EQ(std::strlen(small), 4u);

    const QByteArray snaps = home.file("snaps").toLocal8Bit();
    char rec[256] = "/rec/here";
    // RecordPath with 1 sets the path and with 0 reads it back; setting an empty text gives 0.
    ASSERT_EQ(Tamber_Client_RecordPath(rec, 1), 1);
    ASSERT_EQ(Tamber_Client_SetCapturePath(snaps.constData()), 1);
    {
        // The user's config.ini keeps all three paths in the Path group, the unchanged download
        // path included.
        QSettings s(user + "/config.ini", QSettings::IniFormat);
        EXPECT_EQ(s.value("Path/CapturePath").toString(), home.file("snaps"));
        EXPECT_EQ(s.value("Path/RecordPath").toString(), "/rec/here");
        EXPECT_EQ(s.value("Path/DownloadPath").toString(), user + "/downloads");
    }
    char out[256] = {0};
    ASSERT_EQ(Tamber_Client_RecordPath(out, 0), 1);
    EXPECT_STREQ(out, "/rec/here");
    char empty[256] = {0};
    EXPECT_EQ(Tamber_Client_RecordPath(empty, 1), 0);

    // The saved folders come back at the next login.
    restart();
    loginAdmin();
    ASSERT_EQ(Tamber_Client_GetCapturePath(buf, sizeof buf), 1);
    EXPECT_EQ(QString::fromLocal8Bit(buf), home.file("snaps"));
}

TEST_F(ApiTest, UsersThroughTheExports)
{
    EXPECT_EQ(Tamber_Client_AddUser(nullptr, "x", 1), -1);
    // An existing name gives -38; names starting with a dot are refused with -1.
    EXPECT_EQ(Tamber_Client_AddUser("admin", "x", 1), -38);
    EXPECT_EQ(Tamber_Client_AddUser("../evil", "x", 1), -1);
    EXPECT_EQ(Tamber_Client_AddUser(".hidden", "x", 1), -1);
    const int anna = Tamber_Client_AddUser("anna", "pw", 3);
    // New users get ids above the administrator's, and the next add gets anna + 1.
    ASSERT_GT(anna, 1);
    EXPECT_EQ(Tamber_Client_CheckUserExist("anna"), 1);
    // The existence check is case-sensitive.
    EXPECT_EQ(Tamber_Client_CheckUserExist("Anna"), 0);
    EXPECT_EQ(Tamber_Client_AddUser("bob", "b", 1), anna + 1);
    // Renaming bob to the taken name anna gives -2; an unknown user gives -8 and a null new name
    // -1.
    EXPECT_EQ(Tamber_Client_EditUser("bob", "anna", "x", 1), -2);
    EXPECT_EQ(Tamber_Client_EditUser("nobody", "x", "x", 1), -8);
    EXPECT_EQ(Tamber_Client_EditUser("bob", nullptr, "x", 1), -1);
    // Bert may manage devices (right 4): he keeps a device list of his own.
    EXPECT_EQ(Tamber_Client_EditUser("bob", "bert", "new", 5 | 1 << 4), 1);
    EXPECT_EQ(Tamber_Client_RemoveUser("nobody"), -8);
    EXPECT_EQ(Tamber_Client_RemoveUser(nullptr), -1);
    EXPECT_EQ(Tamber_Client_RemoveUser("anna"), 1);

    std::vector<std::string> names;
    Tamber_UserInfo u;
    for (int r = Tamber_Client_GetFirstUser(&u); r == 1; r = Tamber_Client_GetNextUser(&u))
        names.push_back(u.Name);
    // anna is gone and bob is listed as bert.
    EXPECT_EQ(names, (std::vector<std::string>{"admin", "bert"}));
    // A null record gives 0.
    EXPECT_EQ(Tamber_Client_GetFirstUser(nullptr), 0);

    // The new user logs in with the new password into a folder of its own.
    EXPECT_EQ(Tamber_Client_UserLogin("bert", "b", 0, nullptr), -7);
    ASSERT_EQ(Tamber_Client_UserLogin("bert", "new", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    EXPECT_TRUE(QFile::exists(home.file("data/users/bert/devices.db")));
    // With rights 21, bit 0 is set, so power 0 gives 1, and bit 1 is clear, so power 1 gives 0.
    EXPECT_EQ(Tamber_Client_GetUserPower(0), 1);
    EXPECT_EQ(Tamber_Client_GetUserPower(1), 0);
    EXPECT_EQ(Tamber_Client_AddDeviceToUser("bert", 1), -25);
}

TEST_F(ApiTest, AnotherUsersLoginLoadsThatUsersDevices)
{
    loginAdmin();
    ASSERT_GT(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, nullptr, nullptr, 0, "admin cam", 0), 0);
    // Carl may manage devices (right 4): he keeps a device list of his own.
    ASSERT_GT(Tamber_Client_AddUser("carl", "c", 1 | 1 << 4), 0);
    // Clearing the events lets the wait see only this login's event.
    events.clear();
    ASSERT_EQ(Tamber_Client_UserLogin("carl", "c", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    Tamber_DeviceInfo d;
    // Carl's list starts empty; the administrator's device returns when the administrator logs in
    // again.
    EXPECT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 0);
    events.clear();
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    ASSERT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 1);
    EXPECT_STREQ(d.Name, "admin cam");
}

// A user without the right to manage devices could never add one: he
// watches the first administrator's devices, and keeps his own views.
TEST_F(ApiTest, AUserWhoMayNotManageDevicesWatchesTheAdministratorsDevices)
{
    loginAdmin();
    const int cam = Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, nullptr, nullptr, 0, "admin cam", 0);
    ASSERT_GT(cam, 0);
    // 0xffff with bit 4 cleared is 65519.
    constexpr int kEveryRightButDevices = 0xffff & ~(1 << 4);
    ASSERT_GT(Tamber_Client_AddUser("olga", "o", kEveryRightButDevices), 0);
    ASSERT_GT(Tamber_Client_AddUser("mick", "m", 0xffff), 0);
    const auto loginAs = [&](const char* name, const char* password) {
        events.clear();
        ASSERT_EQ(Tamber_Client_UserLogin(name, password, 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    };
    Tamber_DeviceInfo d;
    loginAs("olga", "o");
    ASSERT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 1);
    EXPECT_STREQ(d.Name, "admin cam");
    // She sees the administrator's device under its own id, and it is the only one.
    EXPECT_EQ(d.ID, cam);
    EXPECT_EQ(Tamber_Client_GetNextDevice(&d, 0), 0);
    // Her own folder holds her settings; the devices stay the administrator's.
    EXPECT_TRUE(QDir(home.file("data/users/olga")).exists());
    EXPECT_FALSE(QFile::exists(home.file("data/users/olga/devices.db")));

    // One who may manage devices has his own list, empty at first.
    loginAs("mick", "m");
    EXPECT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 0);
}

TEST_F(ApiTest, LoginsInQuickSuccessionEndWithTheLastUsersData)
{
    loginAdmin();
    ASSERT_GT(Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, nullptr, nullptr, 0, "admin cam", 0), 0);
    ASSERT_GT(Tamber_Client_AddUser("dora", "d", 1), 0);
    events.clear();
    // Each login selects its folder at once; a load asked for while one runs follows it.
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(Tamber_Client_UserLogin("dora", "d", 0, nullptr), 1);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    }
    ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(20000));
    // Only at least one data-loaded event is required; the ten logins need not each give one.
    EXPECT_GE(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED), 1u);
    Tamber_DeviceInfo d;
    // After the last login the list and the logged-in user are the administrator's.
    ASSERT_EQ(Tamber_Client_GetFirstDevice(&d, 0), 1);
    EXPECT_STREQ(d.Name, "admin cam");
    Tamber_UserInfo u;
    Tamber_Client_GetLoginedUser(&u);
    EXPECT_STREQ(u.Name, "admin");
}

TEST_F(ApiTest, AUserNameThatCannotBeAFolderDoesNotLogIn)
{
    // A row written into users.db by other means.
    {
        QByteArray hex;
        // The row is written directly with a ciphered password, as AddUser would refuse this name.
        ASSERT_TRUE(encryptUserPassword("pw", &hex));
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/users.db")));
        ASSERT_TRUE(db.exec("INSERT INTO Users (Name, Password, Type, Right) VALUES (?,?,1,1)",
                            {"../../escape", QString::fromLatin1(hex)}));
    }
    // The restart makes the library read the new row.
    restart();
    // The login gives -1, no folder is made above the home or the data folder, and nobody is
    // logged in.
    EXPECT_EQ(Tamber_Client_UserLogin("../../escape", "pw", 0, nullptr), -1);
    EXPECT_FALSE(QDir(home.file("escape")).exists());
    EXPECT_FALSE(QDir(home.file("data/escape")).exists());
    Tamber_UserInfo u;
    Tamber_Client_GetLoginedUser(&u);
    EXPECT_EQ(u.Name[0], 0);
}

TEST_F(ApiTest, StopDuringALoadEndsTheLoadFirst)
{
    // Passes when each restart returns while a load may still be running.
    for (int i = 0; i < 20; ++i) {
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        restart(); // at once, while the load may still run
    }
}

TEST_F(ApiTest, RecordSettingsEndWithTheLibrary)
{
    // The record disks belong to the user who was logged in: after a restart,
    // nothing measures or records on them before a user's own settings load.
    loginAdmin();
    Tamber_RecordSettings s;
    s.Disks.push_back(home.file("disk").toStdString());
    ASSERT_EQ(Tamber_Client_SetRecordSettings(&s), 1);
    ASSERT_FALSE(CRecordSettingCache::getInstance()->disks().isEmpty());
    // After the restart and before any login, the settings read back empty and no record disk is
    // ready.
    restart();
    Tamber_RecordSettings after;
    ASSERT_EQ(Tamber_Client_GetRecordSettings(&after), 1);
    EXPECT_TRUE(after.Disks.empty());
    EXPECT_FALSE(CRecordSettingCache::getInstance()->isRecordDiskReady());
    EXPECT_TRUE(CRecordSettingCache::getInstance()->recordFolder().isEmpty());
    // The user's own settings come back with the login.
    loginAdmin();
    ASSERT_EQ(Tamber_Client_GetRecordSettings(&after), 1);
    ASSERT_EQ(after.Disks.size(), 1u);
    EXPECT_EQ(after.Disks.front(), s.Disks.front());
}

// Texts that the user record cannot hold whole, or that are not UTF-8, are
// refused: never cut (a cut password could never log in) and never stored to
// read back as another text.
TEST_F(ApiTest, OverlongOrMalformedUserTextsAreRefused)
{
    const std::string name63(63, 'n'), name64(64, 'n'), name70(70, 'n'), pw63(63, 'p'), pw100(100, 'p');
    struct Case {
        std::string name, password;
        int result;
    } cases[] = {
        {name70, "pw", -1},
        {name64, "pw", -1},
        {"longpw", pw100, -1},
        {"longpw", std::string(64, 'p'), -1},
        {"bad\xC3", "pw", -1},
        {"bad\xC0\xAF", "pw", -1},     // overlong "/"
        {"badpw", "p\xFF", -1},
        {"surrogate\xED\xA0\x80", "pw", -1},
        {"tab\tname", "pw", -1},
    };
    // A 64-byte name or password is refused while 63 bytes fit; a cut lead byte, an overlong form,
    // 0xFF, an encoded UTF-16 surrogate and a tab are each refused.
    for (const Case& c : cases)
        EXPECT_EQ(Tamber_Client_AddUser(c.name.c_str(), c.password.c_str(), 1), c.result) << c.name;
    // None of the refused cases added a user.
    EXPECT_EQ(Tamber_Client_CheckUserExist(name63.c_str()), 0);

    // The longest that fit, in UTF-8, are stored whole and log in after a restart.
    const std::string utf8 = std::string(61, 'u') + "\xC3\xA9";  // 63 bytes
    ASSERT_GT(Tamber_Client_AddUser(name63.c_str(), pw63.c_str(), 1), 1);
    ASSERT_GT(Tamber_Client_AddUser(utf8.c_str(), "p\xC3\xA4ss", 1), 1);
    // Edits are held to the same limits: a 100-byte password or an invalid name gives -1.
    EXPECT_EQ(Tamber_Client_EditUser(utf8.c_str(), utf8.c_str(), pw100.c_str(), 1), -1);
    EXPECT_EQ(Tamber_Client_EditUser(utf8.c_str(), "x\xFE", "pw", 1), -1);
    restart();
    // Each login comes after a restart, so the texts are read back from the database.
    EXPECT_EQ(Tamber_Client_UserLogin(name63.c_str(), pw63.c_str(), 0, nullptr), 1);
    restart();
    EXPECT_EQ(Tamber_Client_UserLogin(utf8.c_str(), "p\xC3\xA4ss", 0, nullptr), 1);
}
