/*
 * These tests cover CUserInfoManager, whose users live in data/users/users.db under a temporary
 * home and whose passwords are stored enciphered. start() makes the singleton and loads the users,
 * and restart() destroys and reloads it, so a test sees only what reached the database. table()
 * opens the same file over a separate CDatabase connection and reads the raw rows, which lets
 * tests check stored columns or damage them by hand. In these tests checkPassword gives 1 on a
 * match, -7 for a wrong or undecipherable password and -8 for an unknown name. getFirstUser and
 * getNextUser walk users in id order.
 */
#include "store/CUserInfoManager.h"
#include "store/CWriteLogThread.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "TempHome.h"

#include <QFile>
#include <QSettings>
#include <QSqlQuery>

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Builds a zeroed user record of Type 1 with the given rights; ID stays 0, and the manager
// supplies the id on add.
Tamber_UserInfo user(const char* name, const char* password, int right = 7)
{
    Tamber_UserInfo u;
    std::memset(&u, 0, sizeof u);
    setField(u.Name, name);
    setField(u.Password, password);
    u.Type = 1;
    u.Right = right;
    return u;
}


class UsersTest : public ::testing::Test {
protected:
    // The cipher keys are reloaded ahead of any call in the test that enciphers or deciphers.
    void SetUp() override { reloadCipherKeys(); }
    // Destroying the singleton here gives the next test a fresh instance.
    void TearDown() override { CUserInfoManager::destroyInstance(); }
    CUserInfoManager* start()
    {
        CUserInfoManager* m = CUserInfoManager::getInstance();
        EXPECT_TRUE(m->loadUsers());
        return m;
    }
    void restart()
    {
        CUserInfoManager::destroyInstance();
        start();
    }
    QList<QStringList> table()
    {
        // The probe connection reads the file directly rather than through the manager.
        CDatabase db("probe");
        EXPECT_TRUE(db.open(home.file("data/users/users.db")));
        QSqlQuery q;
        // Columns are read back as strings in ID order, so rows[i][2] is the enciphered password
        // and rows[i][3] and rows[i][4] are Type and Right.
        EXPECT_TRUE(db.exec("SELECT ID, Name, Password, Type, Right FROM Users ORDER BY ID", {}, &q));
        QList<QStringList> out;
        while (q.next())
            out << QStringList{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                               q.value(3).toString(), q.value(4).toString()};
        return out;
    }
    TempHome home;
};
} // namespace

TEST_F(UsersTest, FirstStartMakesOneAdministratorAndARestartKeepsOne)
{
    CUserInfoManager* m = start();
    ASSERT_TRUE(QFile::exists(home.file("data/users/users.db")));
    QList<QStringList> rows = table();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0][1], "admin");
    EXPECT_EQ(rows[0][3], "0");
    EXPECT_EQ(rows[0][4], "65535");
    QByteArray clear;
    // The stored column is the enciphered form; deciphering it must give the default password.
    ASSERT_TRUE(decryptUserPassword(rows[0][2].toLatin1(), &clear));
    EXPECT_EQ(clear, "tuvek");
    EXPECT_EQ(m->checkPassword("admin", "tuvek"), 1);
    // Password comparison keeps case, and so does name lookup, which returns -8 for "Admin".
    EXPECT_EQ(m->checkPassword("admin", "TUVEK"), -7);
    EXPECT_EQ(m->checkPassword("Admin", "tuvek"), -8);

    // Even with the administrator gone, a restart makes none again.
    EXPECT_TRUE(m->removeUser("admin"));
    restart();
    EXPECT_EQ(table().size(), 0);
}

TEST_F(UsersTest, InitialAdministratorComesFromTheSettings)
{
    {
        // The block ends the QSettings object, so the value is on disk before loadUsers reads it.
        QSettings s(home.file("config.ini"), QSettings::IniFormat);
        s.setValue("Security/AdminInitialPassword", "changed-at-install");
    }
    CUserInfoManager* m = start();
    EXPECT_EQ(m->checkPassword("admin", "changed-at-install"), 1);
    EXPECT_EQ(m->checkPassword("admin", "tuvek"), -7);
}

TEST_F(UsersTest, AddEditRemoveAndDuplicates)
{
    CUserInfoManager* m = start();
    // The administrator already holds an id, so the first added user gets one above 1.
    const int anna = m->addUser(user("anna", QByteArray(32, 'x').constData()));
    ASSERT_GT(anna, 1);
    // A second user with an existing name is refused with 0.
    EXPECT_EQ(m->addUser(user("anna", "other")), 0);
    const int bob = m->addUser(user("bob", "b"));
    ASSERT_GT(bob, anna);
    EXPECT_EQ(m->editUser(bob, user("anna", "z")), -2); // the name of another user
    EXPECT_EQ(m->checkPassword("bob", "b"), 1);
    // The edit renames bob and changes his password and rights; the id stays, so bob's id later
    // belongs to robert.
    EXPECT_EQ(m->editUser(bob, user("robert", "r", 9)), 1);
    Tamber_UserInfo found;
    ASSERT_TRUE(m->findUser("robert", &found));
    EXPECT_EQ(found.Right, 9);
    EXPECT_EQ(found.Type, 1);
    Tamber_UserInfo admin;
    ASSERT_TRUE(m->findUser("admin", &admin));
    EXPECT_EQ(m->editUser(admin.ID, user("admin", "new", 65535)), 1);
    ASSERT_TRUE(m->findUser("admin", &admin));
    EXPECT_EQ(admin.Type, 0); // an edit keeps the type
    // Removing a name that does not exist still reports true.
    EXPECT_TRUE(m->removeUser("nobody"));

    restart();
    m = CUserInfoManager::getInstance();
    EXPECT_EQ(m->checkPassword("anna", QByteArray(32, 'x')), 1); // a 32-character password survives
    EXPECT_EQ(m->checkPassword("robert", "r"), 1);
    std::vector<int> ids;
    Tamber_UserInfo u;
    for (bool ok = m->getFirstUser(&u); ok; ok = m->getNextUser(&u))
        ids.push_back(u.ID);
    // The walk follows id order, so the renamed user still comes last.
    EXPECT_EQ(ids, (std::vector<int>{admin.ID, anna, bob}));
    EXPECT_FALSE(m->getNextUser(&u));
}

TEST_F(UsersTest, APasswordThatDoesNotDecipherCannotLogIn)
{
    CUserInfoManager* m = start();
    // An empty password is accepted on add.
    ASSERT_GT(m->addUser(user("eve", "")), 0);
    {
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/users.db")));
        // The stored column is replaced by text that is not hex, so the reload cannot decipher it;
        // then neither the empty password nor the raw stored text logs in.
        ASSERT_TRUE(db.exec("UPDATE Users SET Password=? WHERE Name=?", {"not-hex", "eve"}));
    }
    restart();
    m = CUserInfoManager::getInstance();
    EXPECT_EQ(m->checkPassword("eve", ""), -7);
    EXPECT_EQ(m->checkPassword("eve", "not-hex"), -7);
}

// A hand-made or damaged users.db: a repeated id or one beyond 32 bits is
// skipped (the administrator is not replaced by a twin), the others load.
TEST_F(UsersTest, HostileRowIdsAreSkipped)
{
    start();
    // The first start creates the database and the administrator; the instance is destroyed so the
    // table can be rebuilt underneath it.
    CUserInfoManager::destroyInstance();
    {
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/users.db")));
        ASSERT_TRUE(db.exec("ALTER TABLE Users RENAME TO Old"));
        // The rebuilt table has no key constraint, so rows with repeated or out-of-range ids can
        // be inserted.
        ASSERT_TRUE(db.exec("CREATE TABLE Users (ID INTEGER, Name TEXT, Password TEXT, Type INTEGER, Right INTEGER)"));
        ASSERT_TRUE(db.exec("INSERT INTO Users SELECT * FROM Old"));
        QByteArray hex;
        encryptUserPassword("x", &hex);
        // The ids are 1 (the administrator's twin), 4294967296 and 4294967301 (both beyond 32
        // bits; the latter's low 32 bits are 5), 0 and 5; each row is named u followed by its id.
        for (const QVariant& id : QVariantList{1, qlonglong(1) << 32, qlonglong(1) << 32 | 5, 0, 5})
            ASSERT_TRUE(db.exec("INSERT INTO Users VALUES(?, ?, ?, 1, 1)",
                                {id, QStringLiteral("u%1").arg(id.toString()), QString::fromLatin1(hex)}));
    }
    // The log file's name is taken before loading so the file can be read once the log thread has
    // flushed.
    const QString logFile = CWriteLogThread::getInstance()->fileName();
    CUserInfoManager* m = start();
    CWriteLogThread::destroyInstance(); // writes what is queued
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    EXPECT_EQ(logText.count("user row skipped: id 1 appears twice"), 1) << logText.constData();
    EXPECT_EQ(logText.count("user row skipped:"), 4); // twin, two beyond 32 bits, 0
    Tamber_UserInfo u;
    std::vector<std::string> names;
    for (bool ok = m->getFirstUser(&u); ok; ok = m->getNextUser(&u))
        names.push_back(std::to_string(u.ID) + ":" + u.Name);
    // Only the administrator and the real id 5 remain; the row whose low bits also give 5 is among
    // those skipped.
    EXPECT_EQ(names, (std::vector<std::string>{"1:admin", "5:u5"}));
}

// A row of id 2147483647 (the largest a cursor step could not pass before):
// the first/next walk returns it once and ends.
TEST_F(UsersTest, TheWalkEndsAfterTheLargestId)
{
    start();
    CUserInfoManager::destroyInstance();
    {
        CDatabase db("probe");
        ASSERT_TRUE(db.open(home.file("data/users/users.db")));
        QByteArray hex;
        encryptUserPassword("x", &hex);
        // INT32_MAX is the largest id a 32-bit int holds.
        ASSERT_TRUE(db.exec("INSERT INTO Users VALUES(?, 'last', ?, 1, 1)", {INT32_MAX, QString::fromLatin1(hex)}));
    }
    CUserInfoManager* m = start();
    Tamber_UserInfo u;
    std::vector<int> ids;
    // The limit of ten entries stops the loop if the walk never ends.
    for (bool ok = m->getFirstUser(&u); ok && ids.size() < 10; ok = m->getNextUser(&u))
        ids.push_back(u.ID);
    EXPECT_EQ(ids, (std::vector<int>{1, INT32_MAX}));
    // Once past the last id, getNextUser keeps returning false.
    EXPECT_FALSE(m->getNextUser(&u));
}
