/*
 * Gives each thread its own SQLite connection to one file and decides when a connection is stale.
 * open and close raise m_generation; connection() compares a thread's stored generation with it,
 * and replaces a stale connection the next time that thread asks. m_mutex guards all shared state,
 * but Qt's addDatabase, removeDatabase and open run outside it. exec and transaction both work
 * through connection().
 */
#include "CDatabase.h"

#include "AppPaths.h"

#include <QSqlError>
#include <QThread>

#include <cstdint>

CDatabase::CDatabase(const QString& name) : m_name(name) {}

CDatabase::~CDatabase() { removeAll(); }

bool CDatabase::open(const QString& filePath, const QStringList& schema)
{
    // Closing first drops this thread's old connection and raises the generation, so no thread
    // keeps using the previous file.
    close();
    // SQLite would make a new file with the process's mask; its journals
    // take the database's rights.
    AppPaths::makePrivateFile(filePath);
    {
        QMutexLocker l(&m_mutex);
        m_file = filePath;
        m_open = true;
        ++m_generation;
        m_lastError.clear();
    }
    // The real open happens in connection(); when it fails there, m_lastError already holds the
    // driver's text.
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        QMutexLocker l(&m_mutex);
        m_open = false;
        return false;
    }
    for (const QString& stmt : schema) {
        QSqlQuery q(db);
        q.exec(stmt); // fails harmlessly when the table exists
    }
    return true;
}

void CDatabase::close()
{
    QString own;
    {
        QMutexLocker l(&m_mutex);
        m_open = false;
        // Other threads' connections are not touched here; the raised generation makes them stale,
        // and connection() removes each one on its own thread.
        ++m_generation;
        auto it = m_connections.find(QThread::currentThread());
        if (it != m_connections.end()) {
            own = it->second.name;
            m_connections.erase(it);
        }
    }
    if (!own.isEmpty())
        QSqlDatabase::removeDatabase(own);
}

void CDatabase::removeAll()
{
    std::map<QThread*, Connection> conns;
    {
        QMutexLocker l(&m_mutex);
        // The map is swapped out under the lock and the connections are removed after it, so
        // removeDatabase never runs with m_mutex held.
        conns.swap(m_connections);
        m_open = false;
    }
    for (const auto& c : conns)
        QSqlDatabase::removeDatabase(c.second.name);
}

bool CDatabase::isOpen() const
{
    QMutexLocker l(&m_mutex);
    return m_open;
}

QString CDatabase::filePath() const
{
    QMutexLocker l(&m_mutex);
    return m_file;
}

QString CDatabase::lastError() const
{
    QMutexLocker l(&m_mutex);
    return m_lastError;
}

QSqlDatabase CDatabase::connection()
{
    QThread* t = QThread::currentThread();
    QString name, file, stale;
    quint64 generation;
    {
        QMutexLocker l(&m_mutex);
        auto it = m_connections.find(t);
        if (it != m_connections.end()) {
            if (it->second.generation == m_generation && m_open)
                return QSqlDatabase::database(it->second.name, false);
            // Left from before a close or a new open: this thread's own, so
            // it is removed here, where nothing else uses it.
            stale = it->second.name;
            m_connections.erase(it);
        }
        if (m_open) {
            // Names are unique per object, for example "devices#1", then "devices#2" after a
            // reopen, so a stale name never clashes with a new one.
            name = QStringLiteral("%1#%2").arg(m_name).arg(++m_serial);
            file = m_file;
        }
        generation = m_generation;
    }
    if (!stale.isEmpty())
        QSqlDatabase::removeDatabase(stale);
    if (name.isEmpty())
        return QSqlDatabase();
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open()) {
        const QString err = db.lastError().text();
        // The handle is dropped before removeDatabase, so no copy of the failed connection is
        // still in use when it is removed.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        QMutexLocker l(&m_mutex);
        m_lastError = err;
        return QSqlDatabase();
    }
    {
        QSqlQuery pragma(db);
        // SQLite waits up to 5000 ms for another connection's lock instead of failing at once.
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    }
    bool known;
    {
        QMutexLocker l(&m_mutex);
        // m_hooked stops a thread that reconnects after a close from getting a second finished
        // hook.
        known = m_hooked.count(t) > 0;
        m_hooked.insert(t);
        m_connections[t] = Connection{name, generation};
    }
    if (!known && t != m_context.thread()) {
        // The connection belongs to this thread: drop it when the thread ends.
        QObject::connect(t, &QThread::finished, &m_context, [this, t] { forgetThread(t); }, Qt::DirectConnection);
    }
    return db;
}

void CDatabase::forgetThread(QThread* t)
{
    QString name;
    {
        QMutexLocker l(&m_mutex);
        // Erased even when no connection is left, so a later thread at the same address is hooked
        // again.
        m_hooked.erase(t);
        auto it = m_connections.find(t);
        if (it == m_connections.end())
            return;
        name = it->second.name;
        m_connections.erase(it);
    }
    QSqlDatabase::removeDatabase(name);
}

bool CDatabase::exec(const QString& sql, const QVariantList& values, QSqlQuery* out)
{
    QSqlDatabase db = connection();
    if (!db.isOpen())
        return false;
    QSqlQuery q(db);
    bool ok = q.prepare(sql);
    if (ok) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        ok = q.exec();
    }
    if (!ok) {
        QMutexLocker l(&m_mutex);
        m_lastError = q.lastError().text();
    }
    // q is handed out even on failure, for its error.
    if (out)
        *out = q;
    return ok;
}

bool CDatabase::transaction(const std::function<bool(QSqlDatabase&)>& fn)
{
    QSqlDatabase db = connection();
    if (!db.isOpen() || !db.transaction())
        return false;
    if (fn(db) && db.commit())
        return true;
    db.rollback();
    return false;
}

QString rowIdProblem(const QVariant& id, const std::function<bool(int)>& taken)
{
    bool ok = false;
    const qlonglong n = id.isNull() ? 0 : id.toLongLong(&ok);
    // A null id, text, 0, or 2147483648 all fail; "7" passes unless taken(7) is true.
    if (!ok || n < 1 || n > INT32_MAX)
        return QStringLiteral("id %1 is not a positive 32-bit number").arg(id.toString().left(32));
    if (taken && taken(static_cast<int>(n)))
        return QStringLiteral("id %1 appears twice").arg(n);
    return QString();
}
