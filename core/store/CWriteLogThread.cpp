/*
 * Runs the error log as one process-wide thread. write queues a text under m_mutex and wakes the
 * thread, and run moves every queued text into a batch and appends it to the file outside the
 * lock. The destructor sets m_stop, wakes the thread and waits until the rest is written. The
 * instance pointer has its own mutex, so errorLog can queue without racing destroyInstance.
 */
#include "CWriteLogThread.h"

#include "AppPaths.h"
#include "bus/DebugLog.h"

#include <QDateTime>
#include <QFile>

namespace {
QMutex g_instanceMutex;
CWriteLogThread* g_instance = nullptr;
} // namespace

CWriteLogThread* CWriteLogThread::getInstance()
{
    QMutexLocker l(&g_instanceMutex);
    if (!g_instance)
        g_instance = new CWriteLogThread();
    return g_instance;
}

CWriteLogThread* CWriteLogThread::instanceIfAny()
{
    QMutexLocker l(&g_instanceMutex);
    return g_instance;
}

void CWriteLogThread::destroyInstance()
{
    // The pointer is taken out under the lock but deleted after it, because deleting waits for the
    // final write; a concurrent errorLog meanwhile finds null and goes to the debug output instead
    // of blocking.
    CWriteLogThread* p;
    {
        QMutexLocker l(&g_instanceMutex);
        p = g_instance;
        g_instance = nullptr;
    }
    delete p;
}

CWriteLogThread::CWriteLogThread()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss"));
    const QString dir = AppPaths::errorLogDir();
    AppPaths::makePrivateFolder(dir);
    m_fileName = dir + QStringLiteral("/Ostrel_Error_Log_") + stamp + QStringLiteral(".txt");
    // Queued before start, so the banner is always the file's first line.
    m_queue.enqueue(QString::fromLatin1(kBanner));
    start();
}

CWriteLogThread::~CWriteLogThread()
{
    {
        QMutexLocker l(&m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    wait();
}

void CWriteLogThread::write(const QString& text)
{
    QMutexLocker l(&m_mutex);
    m_queue.enqueue(text);
    m_wake.wakeOne();
}

void CWriteLogThread::run()
{
    for (;;) {
        QStringList batch;
        bool stop;
        {
            QMutexLocker l(&m_mutex);
            // The condition is checked again after every wake; m_stop ends the wait even when the
            // queue is empty.
            while (m_queue.isEmpty() && !m_stop)
                m_wake.wait(&m_mutex);
            while (!m_queue.isEmpty())
                batch.append(m_queue.dequeue());
            stop = m_stop;
        }
        if (!batch.isEmpty())
            writeLines(batch);
        if (stop) {
            // A last look: texts queued while the batch was written.
            QStringList rest;
            {
                QMutexLocker l(&m_mutex);
                while (!m_queue.isEmpty())
                    rest.append(m_queue.dequeue());
            }
            if (!rest.isEmpty())
                writeLines(rest);
            return;
        }
    }
}

void CWriteLogThread::writeLines(const QStringList& lines)
{
    // The file is opened, appended to and closed once per batch, so each batch is on disk before
    // the next is taken.
    QFile f(m_fileName);
    AppPaths::makePrivateFile(m_fileName);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // a file that cannot be opened loses these texts
    for (const QString& line : lines) {
        f.write(line.toLocal8Bit());
        f.write("\r\n", 2);
    }
    f.close();
}

void errorLog(const QString& text)
{
    {
        // Held while queueing, so the log cannot be destroyed under the call.
        QMutexLocker l(&g_instanceMutex);
        if (g_instance) {
            g_instance->write(text);
            return;
        }
    }
    debugLine(text);
}
