#pragma once
// One SQLite database file of the local store, shared by the threads that use
// it. Qt binds a connection to the thread that opened it, so each thread gets
// a connection of its own, named after the database and opened on the same
// file on first use; a thread's connection goes when the thread finishes.
// Every value goes into a statement through a bound placeholder.

#include <QMutex>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <functional>
#include <map>
#include <set>

class QThread;

class CDatabase {
public:
    // name names the connections ("devices", "users", ...).
    explicit CDatabase(const QString& name);
    ~CDatabase();
    CDatabase(const CDatabase&) = delete;
    CDatabase& operator=(const CDatabase&) = delete;

    // Closes what is open, then opens the file (creating it) on this thread
    // and runs the schema statements, ignoring their failure (they fail on a
    // file that has the tables already). False with the driver's error text
    // when the file does not open.
    bool open(const QString& filePath, const QStringList& schema = QStringList());
    // Statements fail until the next open. This thread's connection goes at
    // once; another thread's goes when that thread next asks for one or
    // finishes, so a statement running there is never cut off.
    void close();
    bool isOpen() const;
    QString filePath() const;
    QString lastError() const;

    // This thread's connection; not valid while the database is closed.
    QSqlDatabase connection();

    // Prepares sql, binds the values in order and runs it. q, when given,
    // receives the query for reading its rows.
    bool exec(const QString& sql, const QVariantList& values = QVariantList(), QSqlQuery* q = nullptr);
    // Runs fn inside one transaction on this thread's connection: committed
    // when fn returns true, rolled back otherwise.
    bool transaction(const std::function<bool(QSqlDatabase&)>& fn);

private:
    struct Connection {
        QString name;
        quint64 generation = 0;
    };
    void forgetThread(QThread* t);
    void removeAll();

    const QString m_name;
    mutable QMutex m_mutex;
    QString m_file;
    bool m_open = false;
    QString m_lastError;
    quint64 m_serial = 0;
    quint64 m_generation = 0; // grows with every open and close
    std::map<QThread*, Connection> m_connections;
    std::set<QThread*> m_hooked; // threads whose end removes their connection
    QObject m_context; // ends the thread-finished hooks with the object
};

// Checks the id column of a row read from a file that may be damaged or made
// by hand: empty when it is a positive 32-bit number that `taken` does not
// know yet, else why the row must be skipped.
QString rowIdProblem(const QVariant& id, const std::function<bool(int)>& taken);
