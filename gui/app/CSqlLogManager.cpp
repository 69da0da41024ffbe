#include "CSqlLogManager.h"

#include "DamagedFile.h"
#include "DataRoot.h"
#include "FixedText.h"

#include <QApplication>
#include <QDebug>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstring>

namespace {

std::atomic<CSqlLogManager*> g_instance{nullptr};
std::atomic<int> g_generation{0};
std::atomic<bool> g_failureBox{true};

QMutex& instanceMutex()
{
    static QMutex m;
    return m;
}

constexpr int kBatch = 500;
const char* const kTimeFormat = "yyyy-MM-ddThh:mm:ss";

const char* const kCreateOperate =
    "create table operateLogInfo(id INTEGER primary key AUTOINCREMENT,time DateTime,DeviceID int,ChannelID int,"
    "LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)";
const char* const kCreateAlarm =
    "create table alarmLogInfo(id INTEGER primary key AUTOINCREMENT, time DateTime,DeviceID int,ChannelID int,"
    "LogType int,SubLogType int, DeviceName varchar(64),Info varchar(256),Status int)";
const char* const kInsertOperate =
    "INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)VALUES "
    "(:time,:DeviceID,:ChannelID,:LogType,:SubLogType, :DeviceName,:Info,:Status)";
const char* const kInsertAlarm =
    "INSERT INTO alarmLogInfo(time,DeviceID,ChannelID,LogType,SubLogType, DeviceName,Info,Status)VALUES "
    "(:time,:DeviceID,:ChannelID,:LogType,:SubLogType,:DeviceName,:Info,:Status)";

QString timeText(const Tamber_LogInfo& log)
{
    const QDateTime t = CSqlLogManager::logTime(log);
    return t.isValid() ? t.toString(QLatin1String(kTimeFormat)) : QString();
}

QString boundText(const QDateTime& t)
{
    return t.toString(QLatin1String(kTimeFormat));
}

// The columns that the log reads and writes, in the order of its rows.
const char* const kColumns = "time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,Info,Status";

// The files of a database: the file itself, its write-ahead log, the shared
// memory index of that log and a rollback journal.
const char* const kDatabaseFiles[] = {"-wal", "-shm", "-journal", ""};

// SQLite's "busy" and "locked": another connection holds the file, which
// says nothing about its state.
bool busy(const QSqlError& e)
{
    return e.nativeErrorCode() == QLatin1String("5") || e.nativeErrorCode() == QLatin1String("6");
}

// Why the log's table cannot be used as it is; empty when it holds the
// log's columns, is missing (the log then creates it) or the file is busy.
QString tableFault(QSqlDatabase& db, const char* table)
{
    QSqlQuery kind(db);
    kind.prepare(QStringLiteral("SELECT type FROM sqlite_master WHERE name = :name COLLATE NOCASE"));
    kind.bindValue(QStringLiteral(":name"), QLatin1String(table));
    if (!kind.exec())
        return busy(kind.lastError()) ? QString() : kind.lastError().text();
    if (!kind.next())
        return QString();
    if (kind.value(0).toString() != QLatin1String("table"))
        return QStringLiteral("%1 is not a table").arg(QLatin1String(table));
    QStringList missing = QString::fromLatin1(kColumns).split(QLatin1Char(','));
    missing.prepend(QStringLiteral("id"));
    QSqlQuery info(db);
    if (!info.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table))))
        return busy(info.lastError()) ? QString() : info.lastError().text();
    while (info.next()) {
        const QString column = info.value(1).toString();
        missing.erase(std::remove_if(missing.begin(), missing.end(),
                                     [&](const QString& c) { return c.compare(column, Qt::CaseInsensitive) == 0; }),
                      missing.end());
    }
    if (!missing.isEmpty())
        return QStringLiteral("table %1 lacks %2").arg(QLatin1String(table), missing.join(QLatin1Char(',')));
    return QString();
}

const char* tableOf(int logType)
{
    if (logType == 0)
        return "operateLogInfo";
    if (logType == 1)
        return "alarmLogInfo";
    return nullptr;
}

// A row (id, time, DeviceID, ChannelID, LogType, SubLogType, Info, Status,
// DeviceName) as a cleared record; Info at most 64 bytes, cut on a character
// boundary.
Tamber_LogInfo rowRecord(const QSqlQuery& q, bool withStatus)
{
    Tamber_LogInfo r;
    std::memset(&r, 0, sizeof r);
    r.LogID = q.value(0).toInt();
    CSqlLogManager::setLogTime(&r, QDateTime::fromString(q.value(1).toString(), Qt::ISODate));
    r.DeviceID = static_cast<int32_t>(q.value(2).toLongLong());
    r.ChannelID = q.value(3).toInt();
    r.LogType = q.value(4).toInt();
    r.SubLogType = q.value(5).toInt();
    FixedText::write(r.Info, q.value(6).toString(), FixedText::Overflow::Cut, 64);
    if (withStatus)
        r.Status = q.value(7).toInt();
    FixedText::write(r.DeviceName, q.value(8).toString(), FixedText::Overflow::Cut);
    return r;
}

} // namespace

void CSqlLogManager::setLogTime(Tamber_LogInfo* log, const QDateTime& t)
{
    log->Year = t.date().year();
    log->Month = t.date().month();
    log->Day = t.date().day();
    log->Hour = t.time().hour();
    log->Minute = t.time().minute();
    log->Second = t.time().second();
}

QDateTime CSqlLogManager::logTime(const Tamber_LogInfo& log)
{
    return QDateTime(QDate(log.Year, log.Month, log.Day), QTime(log.Hour, log.Minute, log.Second));
}

CSqlLogManager* CSqlLogManager::instance()
{
    CSqlLogManager* p = g_instance.load(std::memory_order_acquire);
    if (p)
        return p;
    QMutexLocker lock(&instanceMutex());
    p = g_instance.load(std::memory_order_acquire);
    if (!p) {
        p = new CSqlLogManager();
        g_instance.store(p, std::memory_order_release);
        p->start();
    }
    return p;
}

void CSqlLogManager::destroy()
{
    QMutexLocker lock(&instanceMutex());
    CSqlLogManager* p = g_instance.exchange(nullptr);
    lock.unlock();
    if (!p)
        return;
    p->stop();
    if (p->isRunning()) {
        // The writer is stuck in the database: never free it under its feet.
        qWarning("client log writer did not stop; its object is kept");
        return;
    }
    delete p;
}

bool CSqlLogManager::exists()
{
    return g_instance.load() != nullptr;
}

void CSqlLogManager::setFailureBoxEnabled(bool enabled)
{
    g_failureBox.store(enabled);
}

CSqlLogManager::CSqlLogManager()
    : m_path(DataRoot::currentUserFile(QStringLiteral("logs.db")))
    , m_generation(++g_generation)
{
    // The object belongs to the GUI thread whichever thread made it, so that
    // its queued work and its end happen there.
    if (QCoreApplication::instance())
        moveToThread(QCoreApplication::instance()->thread());
}

CSqlLogManager::~CSqlLogManager()
{
    stop();
    QMutexLocker lock(&m_connectionsMutex);
    for (const QString& name : qAsConst(m_connections)) {
        if (QSqlDatabase::contains(name)) {
            {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
    }
}

QString CSqlLogManager::connectionName() const
{
    return QStringLiteral("logs_%1_%2").arg(m_generation).arg(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

// The calling thread's own connection to the file, opened on first use.
bool CSqlLogManager::threadConnection(QString* name)
{
    if (m_path.isEmpty())
        return false;
    checkFileOnce();
    *name = connectionName();
    if (!QSqlDatabase::contains(*name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), *name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        QMutexLocker lock(&m_connectionsMutex);
        m_connections.append(*name);
    }
    QSqlDatabase db = QSqlDatabase::database(*name, false);
    return db.isOpen() || db.open();
}

// Before the log's first connection: a damaged file is set aside. The
// thread that comes first checks; the others wait for it.
void CSqlLogManager::checkFileOnce()
{
    QMutexLocker lock(&m_checkMutex);
    if (m_checked)
        return;
    const QString why = damage();
    if (!why.isEmpty() && setAside(why))
        m_carryFrom = DamagedFile::backupPath(m_path);
    m_checked = true;
}

// Why the file cannot serve as the log; empty when it can (or is missing).
QString CSqlLogManager::damage()
{
    if (!QFileInfo::exists(m_path))
        return QString();
    const QString name = QStringLiteral("logs_check_%1").arg(m_generation);
    QString why;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        if (!db.open()) {
            why = QStringLiteral("cannot be opened: %1").arg(db.lastError().text());
        } else {
            QSqlQuery check(db);
            if (!check.exec(QStringLiteral("PRAGMA quick_check")) || !check.next()) {
                if (!busy(check.lastError()))
                    why = QStringLiteral("not a readable database: %1").arg(check.lastError().text());
            } else if (check.value(0).toString() != QLatin1String("ok")) {
                why = QStringLiteral("damaged database: %1").arg(check.value(0).toString());
            }
            check.finish();
            for (const char* table : {"operateLogInfo", "alarmLogInfo"}) {
                if (why.isEmpty())
                    why = tableFault(db, table);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return why;
}

// Renames the file with its journal files to the kept copy's names
// (replacing an older copy), then reports it once. Renamed, not copied and
// removed: a connection that still holds the files keeps them whole. False
// when the file stays where it is.
bool CSqlLogManager::setAside(const QString& why)
{
    const QString kept = DamagedFile::backupPath(m_path);
    bool moved = true;
    for (const char* suffix : kDatabaseFiles) {
        const QString from = m_path + QLatin1String(suffix);
        const QString to = kept + QLatin1String(suffix);
        QFile::remove(to);
        if (QFileInfo::exists(from) && !QFile::rename(from, to) && !*suffix)
            moved = false;
    }
    DamagedFile::report(m_path, why, moved);
    if (!moved)
        qWarning() << "client log: the damaged file could not be set aside" << m_path;
    return moved;
}

// Copies the rows that can still be read from the kept file into the new
// log, in their order, up to the first that cannot be read. The kept file is
// read through a copy of its own, so that it stays exactly as it was.
void CSqlLogManager::carryOverRows(QSqlDatabase& db)
{
    const QString from = m_carryFrom;
    m_carryFrom.clear();
    QTemporaryDir dir;
    if (from.isEmpty() || !dir.isValid())
        return;
    const QString copy = dir.filePath(QStringLiteral("kept.db"));
    for (const char* suffix : {"", "-wal"}) {
        if (QFileInfo::exists(from + QLatin1String(suffix)))
            QFile::copy(from + QLatin1String(suffix), copy + QLatin1String(suffix));
    }
    const QString name = QStringLiteral("logs_kept_%1").arg(m_generation);
    long long carried = 0;
    {
        QSqlDatabase old = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        old.setDatabaseName(copy);
        if (old.open()) {
            for (const char* table : {"operateLogInfo", "alarmLogInfo"}) {
                if (!tableFault(old, table).isEmpty())
                    continue;
                QSqlQuery rows(old);
                rows.setForwardOnly(true);
                if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY id")
                                   .arg(QLatin1String(kColumns), QLatin1String(table))))
                    continue;
                QSqlQuery insert(db);
                if (!insert.prepare(QStringLiteral("INSERT INTO %1(%2) VALUES (?,?,?,?,?,?,?,?)")
                                        .arg(QLatin1String(table), QLatin1String(kColumns))))
                    continue; // before the transaction, which would stay open and hold later writes
                const bool inTransaction = db.transaction();
                while (rows.next()) {
                    for (int i = 0; i < 8; ++i)
                        insert.bindValue(i, rows.value(i));
                    if (!insert.exec())
                        break;
                    ++carried;
                }
                if (inTransaction && !db.commit())
                    db.rollback();
            }
        }
        old.close();
    }
    QSqlDatabase::removeDatabase(name);
    qInfo() << "client log: rows carried over from the kept file:" << carried;
}

// True when SQLite reads the file as a database (its schema can be listed).
static bool readable(QSqlDatabase& db)
{
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) && q.next();
}

bool CSqlLogManager::openDatabase()
{
    QString name;
    if (!threadConnection(&name)) {
        qWarning() << "cannot open the client log" << m_path;
        return false;
    }
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (!readable(db)) {
        qWarning() << "cannot open the client log" << m_path << db.lastError().text();
        return false;
    }
    QSqlQuery create(db);
    // A write-ahead log: the writer does not wait for readers of the log page,
    // and a batch costs no sync of the whole file.
    create.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
    create.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    create.exec(QLatin1String(kCreateOperate)); // fails when the table exists: rows are kept
    create.exec(QLatin1String(kCreateAlarm));
    carryOverRows(db);
    removeOldRows();
    return true;
}

void CSqlLogManager::showOpenFailure()
{
    if (!g_failureBox.load() || !qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // The box belongs to the GUI thread; it does not block the program.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        auto* box = new QMessageBox(QMessageBox::Critical, QObject::tr("Cannot open the client log"),
                                    QObject::tr("The client log (logs.db) could not be opened. The program goes on, "
                                                "but what it does is not logged until it starts again."),
                                    QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    }, Qt::QueuedConnection);
}

int CSqlLogManager::addLog(const Tamber_LogInfo& log)
{
    // Records wait while the file opens; once it could not be opened they are refused.
    if (m_openFailed.load())
        return -1;
    QMutexLocker lock(&m_queueMutex);
    m_logQueue.enqueue(log);
    m_queueWake.wakeOne();
    return 1;
}

void CSqlLogManager::setLogSavingDays(int days)
{
    const int kept = days < 30 ? 30 : days;
    if (m_logSavingDays.exchange(kept) == kept)
        return;
    m_purgePending.store(true);
    QMutexLocker lock(&m_queueMutex);
    m_queueWake.wakeOne();
}

void CSqlLogManager::removeOldRows()
{
    m_purgePending.store(false);
    QString name;
    if (!threadConnection(&name))
        return;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    const QString cutoff = boundText(QDateTime::currentDateTime().addDays(-m_logSavingDays.load()));
    for (const char* table : {"operateLogInfo", "alarmLogInfo"}) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("DELETE FROM %1 WHERE time < :cutoff").arg(QLatin1String(table)));
        q.bindValue(QStringLiteral(":cutoff"), cutoff);
        if (!q.exec())
            qWarning() << "client log: removing old rows failed:" << q.lastError().text();
    }
}

bool CSqlLogManager::insert(QSqlQuery& q, const Tamber_LogInfo& log)
{
    q.bindValue(QStringLiteral(":time"), timeText(log));
    q.bindValue(QStringLiteral(":DeviceID"), log.DeviceID);
    q.bindValue(QStringLiteral(":ChannelID"), log.ChannelID);
    q.bindValue(QStringLiteral(":LogType"), log.LogType);
    q.bindValue(QStringLiteral(":SubLogType"), log.SubLogType);
    // The device's name when the row was written (NULL when none was given).
    const QString deviceName = FixedText::read(log.DeviceName);
    q.bindValue(QStringLiteral(":DeviceName"), deviceName.isEmpty() ? QVariant(QVariant::String) : QVariant(deviceName));
    if (log.LogType == 0) {
        q.bindValue(QStringLiteral(":Info"), FixedText::read(log.Info));
        q.bindValue(QStringLiteral(":Status"), 0);
    } else {
        q.bindValue(QStringLiteral(":Info"), QString(QLatin1String("")));
        q.bindValue(QStringLiteral(":Status"), log.Status);
    }
    if (q.exec())
        return true;
    const QString error = q.lastError().text();
    qWarning() << "client log: a record could not be stored and is skipped:" << error;
    emit insertFailed(error);
    return false;
}

void CSqlLogManager::run()
{
    if (openDatabase()) {
        m_dbOpened.store(true);
    } else {
        m_openFailed.store(true);
        showOpenFailure();
        QMutexLocker lock(&m_queueMutex);
        m_logQueue.clear();
        m_queueIdle.wakeAll();
    }

    for (;;) {
        QVector<Tamber_LogInfo> batch;
        {
            QMutexLocker lock(&m_queueMutex);
            m_busy = false;
            while (m_logQueue.isEmpty() && !m_stop.load() && !m_purgePending.load()) {
                m_queueIdle.wakeAll();
                m_queueWake.wait(&m_queueMutex, 200);
            }
            if (m_logQueue.isEmpty() && m_stop.load())
                break;
            // What is queued now is written in one transaction (at most
            // kBatch records), each record its own bound statement.
            while (!m_logQueue.isEmpty() && batch.size() < kBatch)
                batch.append(m_logQueue.dequeue());
            m_busy = !batch.isEmpty();
        }
        if (m_purgePending.load()) {
            if (m_dbOpened.load())
                removeOldRows();
            else
                m_purgePending.store(false);
        }
        if (batch.isEmpty() || !m_dbOpened.load())
            continue;
        writeBatch(batch);
    }

    {
        QMutexLocker lock(&m_queueMutex);
        m_busy = false;
        m_queueIdle.wakeAll();
    }
    const QString name = connectionName();
    if (QSqlDatabase::contains(name)) {
        {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        QMutexLocker lock(&m_connectionsMutex);
        m_connections.removeAll(name);
    }
}

void CSqlLogManager::writeBatch(const QVector<Tamber_LogInfo>& batch)
{
    QString name;
    if (!threadConnection(&name))
        return;
    QSqlDatabase db = QSqlDatabase::database(name, false);
    const bool inTransaction = batch.size() > 1 && db.transaction();
    // One prepared statement per table for the whole batch; a statement that
    // cannot be prepared (its table is gone) fails every record of its type.
    QSqlQuery operate(db);
    QSqlQuery alarm(db);
    const bool operateReady = operate.prepare(QLatin1String(kInsertOperate));
    const bool alarmReady = alarm.prepare(QLatin1String(kInsertAlarm));
    long long written = 0;
    for (const Tamber_LogInfo& log : batch) {
        if (log.LogType != 0 && log.LogType != 1)
            continue; // not a client log record
        QSqlQuery& q = log.LogType == 0 ? operate : alarm;
        const bool ready = log.LogType == 0 ? operateReady : alarmReady;
        if (ready && insert(q, log)) {
            ++written;
        } else {
            if (!ready) {
                const QString error = q.lastError().text();
                qWarning() << "client log: a record could not be stored and is skipped:" << error;
                emit insertFailed(error);
            }
            ++m_failed;
        }
    }
    if (inTransaction && !db.commit()) {
        qWarning() << "client log: records could not be stored:" << db.lastError().text();
        emit insertFailed(db.lastError().text());
        db.rollback();
        m_failed += written;
        return;
    }
    m_written += written;
}

bool CSqlLogManager::flush(int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    QMutexLocker lock(&m_queueMutex);
    while (!m_logQueue.isEmpty() || m_busy) {
        if (!isRunning())
            return m_logQueue.isEmpty();
        const qint64 left = timeoutMs - timer.elapsed();
        if (left <= 0)
            return false;
        m_queueIdle.wait(&m_queueMutex, static_cast<unsigned long>(left));
    }
    return true;
}

void CSqlLogManager::stop()
{
    // What is queued is written first: the writer ends when the queue is
    // empty and the stop is set.
    m_stop.store(true);
    {
        QMutexLocker lock(&m_queueMutex);
        m_queueWake.wakeAll();
    }
    if (isRunning() && !wait(2000))
        wait(10000);
}

bool CSqlLogManager::selectRows(QSqlQuery& query, int logType, int subTypeFilter, const QDateTime& begin,
                                const QDateTime& end, int afterId, int limit)
{
    const char* table = tableOf(logType);
    if (!table)
        return false;
    QString sql = QStringLiteral("SELECT id,time,DeviceID,ChannelID,LogType,SubLogType,Info,Status,DeviceName FROM %1 "
                                 "WHERE id > :after AND time >= :begin AND time <= :end AND LogType = :type")
                      .arg(QLatin1String(table));
    if (subTypeFilter != 0)
        sql += QStringLiteral(" AND SubLogType = :sub");
    sql += QStringLiteral(" ORDER BY id");
    if (limit > 0)
        sql += QStringLiteral(" LIMIT :limit");
    query.prepare(sql);
    query.bindValue(QStringLiteral(":after"), afterId);
    query.bindValue(QStringLiteral(":begin"), boundText(begin));
    query.bindValue(QStringLiteral(":end"), boundText(end));
    query.bindValue(QStringLiteral(":type"), logType);
    if (subTypeFilter != 0)
        query.bindValue(QStringLiteral(":sub"), logType == 1 ? subTypeFilter - 1 : subTypeFilter);
    if (limit > 0)
        query.bindValue(QStringLiteral(":limit"), limit);
    query.setForwardOnly(true);
    if (!query.exec()) {
        qWarning() << "client log query failed:" << query.lastError().text();
        return false;
    }
    return true;
}

void CSqlLogManager::queryLogInfo(int pageSize, const QDateTime& begin, const QDateTime& end, int logType,
                                  int subTypeFilter, int action)
{
    // Paging state: the first and last id of every page reached so far.
    if (logType != m_lastLogType || action == FirstPage || (action == PreviousPage && m_pageIndex == 0)) {
        m_lastLogType = logType;
        m_pageIndex = 0;
        m_pageFirstId.fill(0, 1);
        m_pageLastId.fill(0, 1);
        action = FirstPage;
    } else if (action == NextPage) {
        const int first = m_pageFirstId.value(m_pageIndex);
        const int last = m_pageLastId.value(m_pageIndex);
        ++m_pageIndex;
        if (m_pageFirstId.size() <= m_pageIndex) {
            m_pageFirstId.resize(m_pageIndex + 1);
            m_pageLastId.resize(m_pageIndex + 1);
        }
        m_pageFirstId[m_pageIndex] = first;
        m_pageLastId[m_pageIndex] = last;
    } else if (action == PreviousPage) {
        m_pageFirstId[m_pageIndex] = 0;
        m_pageLastId[m_pageIndex] = 0;
        --m_pageIndex;
    }
    const int p = m_pageIndex;
    int afterId = 0;
    if (action == NextPage)
        afterId = m_pageLastId[p];
    else if (action == PreviousPage)
        afterId = m_pageFirstId[p] - 1;

    int n = 0;
    QString name;
    if (threadConnection(&name)) {
        QSqlQuery q(QSqlDatabase::database(name, false));
        if (selectRows(q, logType, subTypeFilter, begin, end, afterId, pageSize)) {
            while (n < pageSize && q.next()) {
                const Tamber_LogInfo r = rowRecord(q, true);
                if (n == 0)
                    m_pageFirstId[p] = r.LogID;
                m_pageLastId[p] = r.LogID;
                ++n;
                emit queryLogInfoResult(r);
            }
        }
    }
    emit getQueryLogInfoNumResult(p, subTypeFilter == 0 ? pageSize : n, m_pageFirstId[p], m_pageLastId[p]);
}

void CSqlLogManager::getBackupLogInfo(const QDateTime& begin, const QDateTime& end, int logType, int subTypeFilter)
{
    QString name;
    if (threadConnection(&name)) {
        QSqlQuery q(QSqlDatabase::database(name, false));
        if (selectRows(q, logType, subTypeFilter, begin, end, 0, 0)) {
            emit emitCreateExcel();
            int n = 1;
            while (q.next())
                emit emitGetBackupLogInfo(rowRecord(q, false), n++);
        }
    }
    emit emitCloseExcel();
}
