/*
 * Tests CDatabase, a named SQLite handle that opens a file with a list of schema statements and
 * runs bound statements through exec, optionally filling a caller's QSqlQuery. Each thread gets
 * its own Qt connection on the same file, and close removes the connection, after which exec
 * fails. The tests also cover bound values, rollback, open errors, and a reopen on another file
 * while another thread's statement still reads the first.
 */
#include "store/CDatabase.h"

#include "TempHome.h"

#include <QSemaphore>
#include <QSqlDatabase>
#include <QThread>

#include <gtest/gtest.h>

TEST(Database, EachThreadUsesItsOwnConnectionOnTheSameFile)
{
    TempHome home;
    CDatabase db("sample");
    ASSERT_TRUE(db.open(home.file("sample.db"), {"CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT)"}));
    ASSERT_TRUE(db.exec("INSERT INTO T (Name) VALUES (?)", {"main"}));
    const QString mainName = db.connection().connectionName();
    QString otherName;
    int countSeen = -1;
    // The lambda captures by reference, and the main thread reads otherName and countSeen only
    // after wait returns.
    QThread* t = QThread::create([&] {
        otherName = db.connection().connectionName();
        db.exec("INSERT INTO T (Name) VALUES (?)", {"worker"});
        QSqlQuery q;
        if (db.exec("SELECT COUNT(*) FROM T", {}, &q) && q.next())
            countSeen = q.value(0).toInt();
    });
    t->start();
    ASSERT_TRUE(t->wait(10000));
    delete t;
    EXPECT_NE(mainName, otherName);
    EXPECT_TRUE(mainName.startsWith("sample"));
    // Two rows, one written by each thread's connection, so both see the same file.
    EXPECT_EQ(countSeen, 2);
    // The worker's connection went with its thread.
    EXPECT_FALSE(QSqlDatabase::contains(otherName));
    db.close();
    EXPECT_FALSE(QSqlDatabase::contains(mainName));
    EXPECT_FALSE(db.exec("SELECT 1"));
}

TEST(Database, ValuesAreBoundAndTransactionsRollBack)
{
    TempHome home;
    CDatabase db("sample");
    ASSERT_TRUE(db.open(home.file("sample.db"), {"CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT UNIQUE)"}));
    const QString tricky = "x'); DROP TABLE T; --";
    ASSERT_TRUE(db.exec("INSERT INTO T (Name) VALUES (?)", {tricky}));
    // The second insert breaks the UNIQUE rule, so transaction returns false and the first insert
    // of 'one' is undone too.
    EXPECT_FALSE(db.transaction([](QSqlDatabase& c) {
        QSqlQuery q(c);
        q.exec("INSERT INTO T (Name) VALUES ('one')");
        return q.exec("INSERT INTO T (Name) VALUES ('one')"); // unique: fails
    }));
    QSqlQuery q;
    ASSERT_TRUE(db.exec("SELECT Name FROM T", {}, &q));
    QStringList names;
    while (q.next())
        names << q.value(0).toString();
    // The tricky text was bound as a value, so the table survives with it as its only row.
    EXPECT_EQ(names, QStringList{tricky});
}

TEST(Database, AFileThatDoesNotOpenReportsItsError)
{
    TempHome home;
    CDatabase db("broken");
    EXPECT_FALSE(db.open(home.file("no/such/folder/x.db")));
    EXPECT_FALSE(db.lastError().isEmpty());
    EXPECT_FALSE(db.exec("SELECT 1"));
}

TEST(Database, AnotherThreadsStatementOutlivesAReopenOnAnotherFile)
{
    TempHome home;
    CDatabase db("sample");
    const QStringList schema{"CREATE TABLE T (ID INTEGER PRIMARY KEY, Name TEXT)"};
    ASSERT_TRUE(db.open(home.file("one.db"), schema));
    ASSERT_TRUE(db.exec("INSERT INTO T (Name) VALUES ('from one')"));
    // reading tells the main thread the worker's query has run. reopened holds the worker until
    // two.db is open.
    QSemaphore reading, reopened;
    QString first, second;
    QThread* t = QThread::create([&] {
        QSqlQuery q;
        if (db.exec("SELECT Name FROM T", {}, &q)) {
            reading.release();
            reopened.acquire(); // the main thread opens another file meanwhile
            if (q.next())
                first = q.value(0).toString();
        }
        QSqlQuery again;
        if (db.exec("SELECT COUNT(*) FROM T", {}, &again) && again.next())
            second = again.value(0).toString();
    });
    t->start();
    ASSERT_TRUE(reading.tryAcquire(1, 10000));
    ASSERT_TRUE(db.open(home.file("two.db"), schema));
    reopened.release();
    ASSERT_TRUE(t->wait(10000));
    delete t;
    EXPECT_EQ(first, "from one"); // the running statement was not cut off
    EXPECT_EQ(second, "0");       // the thread's next statement uses the new file
}
