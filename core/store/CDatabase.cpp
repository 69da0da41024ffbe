#include "CDatabase.h"

#include <QSqlError>
#include <QThread>

CDatabase::CDatabase(const QString& name) : m_name(name) {}

CDatabase::~CDatabase() { close(); }

bool CDatabase::open(const QString& filePath, const QStringList& schema)
{
    close();
    {
        QMutexLocker l(&m_mutex);
        m_file = filePath;
        m_open = true;
        m_lastError.clear();
    }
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
    std::map<QThread*, QString> conns;
    {
        QMutexLocker l(&m_mutex);
        conns.swap(m_connections);
        m_open = false;
    }
    for (const auto& c : conns)
        QSqlDatabase::removeDatabase(c.second);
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
    QString name, file;
    {
        QMutexLocker l(&m_mutex);
        if (!m_open)
            return QSqlDatabase();
        auto it = m_connections.find(t);
        if (it != m_connections.end())
            return QSqlDatabase::database(it->second, false);
        name = QStringLiteral("%1#%2").arg(m_name).arg(++m_serial);
        file = m_file;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    db.setDatabaseName(file);
    if (!db.open()) {
        const QString err = db.lastError().text();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        QMutexLocker l(&m_mutex);
        m_lastError = err;
        return QSqlDatabase();
    }
    {
        QSqlQuery pragma(db);
        pragma.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    }
    {
        QMutexLocker l(&m_mutex);
        m_connections[t] = name;
    }
    if (t != m_context.thread()) {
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
        auto it = m_connections.find(t);
        if (it == m_connections.end())
            return;
        name = it->second;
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
