#pragma once
// The core library's error log: one text file per run in <root>/ErrorLog,
// written by a thread of its own so that callers never wait for the disk.
// Each text becomes one line ending in CR LF; the log adds no time stamp and no
// level. Every text queued before the log is destroyed reaches the file.

#include <QMutex>
#include <QQueue>
#include <QString>
#include <QThread>
#include <QWaitCondition>

class CWriteLogThread : public QThread {
public:
    static constexpr const char* kBanner = "--------------------->Ostrel Error Info Start<----------------------";

    // The log, created and started on the first call.
    static CWriteLogThread* getInstance();
    static CWriteLogThread* instanceIfAny();
    // Writes what is queued, stops the thread and deletes the log.
    static void destroyInstance();

    // Queues one finished text; returns at once.
    void write(const QString& text);
    QString fileName() const { return m_fileName; }

    ~CWriteLogThread() override;

protected:
    void run() override;

private:
    CWriteLogThread();
    void writeLines(const QStringList& lines);

    QString m_fileName;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QQueue<QString> m_queue;
    bool m_stop = false;
};

// Writes one text to the error log when the log runs (the data center starts
// it); without it the text goes to the debug output only.
void errorLog(const QString& text);
