#pragma once
// The client's own log: operation and alarm records in "logs.db" in the
// logged-in user's data folder. Any thread hands over finished records with
// addLog (a copy and a locked append); a writer thread stores them one by one
// with bound statements. Rows older than the saving days (at least 30) are
// removed when the file opens and whenever the days change.
//
// Each thread that touches the file uses its own connection to it (Qt binds a
// connection to the thread that opened it). The queries of the client log
// page run in the GUI thread and emit their rows before they return.
//
// The file is checked once, before the first connection of the log opens it
// (whichever thread comes first; the others wait for the check). A file that
// is no database, fails SQLite's quick check or holds a log table without
// the log's columns is set aside whole: renamed to "logs.db.bak" together
// with its "-wal", "-shm" and "-journal" files, never deleted or truncated,
// so that a connection still holding them (another part of the program)
// keeps its mapped files. It is reported once, a fresh database is made, and
// the rows that can still be read from the kept file are carried over.

#include <TamberClient.h>

#include <QDateTime>
#include <QMutex>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVector>
#include <QWaitCondition>

#include <atomic>

class CSqlLogManager : public QThread {
    Q_OBJECT

public:
    enum LogQueryAction { FirstPage = 0, PreviousPage = 1, NextPage = 2 };

    // Made on first use (any thread); the writer starts at once and opens the
    // file of the user logged in at that moment.
    static CSqlLogManager* instance();
    // Stops the writer and frees the instance (GUI thread, at shut-down).
    static void destroy();
    static bool exists();

    // 1 queued, -1 refused (the file could not be opened).
    int addLog(const Tamber_LogInfo& log);
    // Days to keep (below 30 counts as 30); a change removes older rows.
    void setLogSavingDays(int days);
    int logSavingDays() const { return m_logSavingDays.load(); }
    // Stops the writer after it has written what is queued (bounded wait).
    void stop();

    // One page of the operation (0) or alarm (1) log; see the signals.
    void queryLogInfo(int pageSize, const QDateTime& begin, const QDateTime& end, int logType, int subTypeFilter,
                      int action);
    // Every matching row, for an export.
    void getBackupLogInfo(const QDateTime& begin, const QDateTime& end, int logType, int subTypeFilter);

    QString databasePath() const { return m_path; }
    bool isOpened() const { return m_dbOpened.load(); }
    bool openFailed() const { return m_openFailed.load(); }
    // Waits up to timeoutMs until the queue is written; false on time-out.
    bool flush(int timeoutMs);
    // Records written so far, and inserts that failed (skipped).
    long long writtenCount() const { return m_written.load(); }
    long long failedCount() const { return m_failed.load(); }

    // The date and time fields of a record (Year .. Second), both ways.
    static void setLogTime(Tamber_LogInfo* log, const QDateTime& t);
    static QDateTime logTime(const Tamber_LogInfo& log);

    // The failure box of a file that cannot be opened (on by default; tests
    // that provoke the failure turn it off).
    static void setFailureBoxEnabled(bool enabled);

signals:
    void queryLogInfoResult(Tamber_LogInfo log);
    void getQueryLogInfoNumResult(int pageIndex, int size, int firstId, int lastId);
    void emitGetBackupLogInfo(Tamber_LogInfo log, int number);
    void emitCreateExcel();
    void emitCloseExcel();
    // An insert failed; the record was skipped.
    void insertFailed(QString error);

protected:
    void run() override;

private:
    CSqlLogManager();
    ~CSqlLogManager() override;

    bool openDatabase();
    void checkFileOnce();
    QString damage();
    bool setAside(const QString& why);
    void carryOverRows(class QSqlDatabase& db);
    bool insert(class QSqlQuery& query, const Tamber_LogInfo& log);
    void writeBatch(const QVector<Tamber_LogInfo>& batch);
    void removeOldRows();
    QString connectionName() const;
    bool threadConnection(QString* name);
    void showOpenFailure();
    bool selectRows(class QSqlQuery& query, int logType, int subTypeFilter, const QDateTime& begin,
                    const QDateTime& end, int afterId, int limit);

    const QString m_path;
    const int m_generation;
    std::atomic<bool> m_dbOpened{false};
    std::atomic<bool> m_openFailed{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_purgePending{false};
    std::atomic<int> m_logSavingDays{30};
    std::atomic<long long> m_written{0};
    std::atomic<long long> m_failed{0};

    QMutex m_queueMutex;
    QWaitCondition m_queueWake;
    QWaitCondition m_queueIdle;
    QQueue<Tamber_LogInfo> m_logQueue;
    bool m_busy = false;

    QMutex m_connectionsMutex;
    QStringList m_connections;

    // The check of the file before its first connection (checkFileOnce).
    QMutex m_checkMutex;
    bool m_checked = false;
    // The kept file whose readable rows the writer carries over.
    QString m_carryFrom;

    // Paging state of queryLogInfo (GUI thread only); grows past 128 pages.
    int m_pageIndex = 0;
    QVector<int> m_pageFirstId;
    QVector<int> m_pageLastId;
    int m_lastLogType = -1;
};
