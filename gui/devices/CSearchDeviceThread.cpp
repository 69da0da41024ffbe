#include "devices/CSearchDeviceThread.h"

#include "app/CGlobalLogic.h"
#include "devices/CModelManager.h"

#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

namespace {

// One search at a time, whichever instance starts it.
QMutex g_searchMutex;
// Every instance, for the wait at shut-down (made, destroyed and waited for
// in the GUI thread; the lock keeps the set sound all the same).
QMutex g_instancesMutex;
QSet<CSearchDeviceThread*> g_instances;

} // namespace

CSearchDeviceThread::CSearchDeviceThread(QObject* parent) : QThread(parent)
{
    connect(this, &CSearchDeviceThread::searchStarted, CModelManager::instance(),
            &CModelManager::onStartSearchDevice);
    // Queued: delivered in the GUI thread after the rows the search found,
    // which the bridge's signals from the search's thread bring before it.
    connect(this, &CSearchDeviceThread::searchEnded, CModelManager::instance(), &CModelManager::onSearchEnded,
            Qt::QueuedConnection);
    QMutexLocker lock(&g_instancesMutex);
    g_instances.insert(this);
}

CSearchDeviceThread::~CSearchDeviceThread()
{
    // Never terminated: the core ends every search after its time-out, and a
    // search waiting for another one ends after both.
    if (!wait(unsigned(qMax(0, m_timeoutMs.load())) * 2 + 2000)) {
        qWarning() << "device search still running; waiting for it to end";
        wait();
    }
    QMutexLocker lock(&g_instancesMutex);
    g_instances.remove(this);
}

void CSearchDeviceThread::start(QThread::Priority priority)
{
    if (isRunning())
        return; // one search at a time per instance: its end is counted once
    CModelManager::instance()->searchStarted();
    QThread::start(priority);
}

void CSearchDeviceThread::setTimeout(int timeoutMs) { m_timeoutMs.store(timeoutMs); }

int CSearchDeviceThread::timeout() const { return m_timeoutMs.load(); }

void CSearchDeviceThread::setShowAddedDevices(bool show) { m_showAdded.store(show); }

void CSearchDeviceThread::waitForRunningSearches()
{
    QMutexLocker lock(&g_instancesMutex);
    const QSet<CSearchDeviceThread*> all = g_instances;
    lock.unlock();
    // A started thread counts as running from start() on, so a search that
    // has not reached run() yet is waited for as well.
    for (CSearchDeviceThread* t : all)
        t->wait();
}

void CSearchDeviceThread::run()
{
    const int timeoutMs = m_timeoutMs.load();
    const bool showAdded = m_showAdded.load();
    emit searchStateChanged(true);
    {
        QMutexLocker one(&g_searchMutex);
        emit searchStarted();
        CGlobalLogic::instance()->searchDevice(timeoutMs, showAdded ? 1 : 0);
    }
    emit searchStateChanged(false);
    emit searchEnded();
}
