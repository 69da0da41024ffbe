#include "CRecordMdl.h"

#include "bus/CMonitorHandle.h"
#include "bus/DebugLog.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"

CRecordMdl::CRecordMdl(CProcessBase* parent) : CWorkerModule(parent)
{
    // The plan check asks the live-view handle; a window that shows no live
    // video is asked again at the next check.
    CRecordSettingCache::getInstance()->setRecordActions(
        [](int window, const QByteArray& folder) {
            return CMonitorHandle::getInstance()->startRecordToFile(window, folder);
        },
        [](int window) { return CMonitorHandle::getInstance()->stopRecordToFile(window); });
    startRecordThread();
}

CRecordMdl::~CRecordMdl()
{
    stopRecordThread();
    CRecordSettingCache::getInstance()->setRecordActions(nullptr, nullptr);
}

void CRecordMdl::startRecordThread()
{
    QMutexLocker l(&m_lock);
    if (m_diskWatch && m_diskWatch->isRunning())
        return;
    m_stop = false;
    m_diskWatch.reset(QThread::create([this] { diskWatchThread(); }));
    m_diskWatch->start(QThread::InheritPriority);
}

void CRecordMdl::stopRecordThread()
{
    {
        QMutexLocker l(&m_lock);
        m_stop = true;
        m_wake.wakeAll();
    }
    if (m_diskWatch)
        m_diskWatch->wait();
    if (m_planCheck) {
        m_planCheck->stop();
        m_planCheck->wait();
    }
    if (m_recycle)
        m_recycle->wait();
}

bool CRecordMdl::getDiskFreeSpace(const QString& path, qint64* freeMb)
{
    *freeMb = RecordDisks::freeMegabytes(path);
    return *freeMb > 0;
}

qint64 CRecordMdl::getDiskRoom(const QString& disk, int reserve)
{
    qint64 freeMb = 0;
    getDiskFreeSpace(disk, &freeMb);
    return freeMb - reserve;
}

void CRecordMdl::diskWatchThread()
{
    QMutexLocker l(&m_lock);
    while (!m_stop) {
        l.unlock();
        const int waitMs = diskWatchPass();
        l.relock();
        if (!m_stop)
            m_wake.wait(&m_lock, static_cast<unsigned long>(waitMs));
    }
}

int CRecordMdl::diskWatchPass()
{
    CRecordSettingCache* cache = CRecordSettingCache::getInstance();
    // A copy of the settings: the disks are measured without the settings' mutex.
    Tamber_RecordSettings settings;
    cache->getSettings(&settings);
    const QStringList disks = cache->disks();

    if (disks.isEmpty()) {
        if (m_disksSeen) {
            cache->setRecordDiskReady(false);
            stopAllPlanRecords();
            m_disksSeen = false;
        }
        return kNoDiskPeriodMs;
    }
    m_disksSeen = true;
    const RecordDisks::Choice c = RecordDisks::chooseDisk(
        disks, settings.LeaveSpace, [](const QString& d) { return getDiskRoom(d, 0); });

    if (c.chosen < 0 && c.margin <= 0) {
        // No disk has room beyond its reserve: planned recording stops once,
        // and the application is told.
        if (!m_noRoom) {
            cache->setRecordDiskReady(false);
            stopAllPlanRecords();
            postNoDiskSpace();
            m_noRoom = true;
        }
    }
    if (settings.IsCover && c.margin <= kChooseMargin)
        startRecycle();
    if (c.chosen >= 0) {
        m_noRoom = false;
        const QString folder = RecordDisks::recordFolderOf(disks.at(c.chosen));
        if (folder != cache->recordFolder())
            debugLine(QString("record disk %1, %2 MB beyond the reserve").arg(disks.at(c.chosen)).arg(c.margin));
        cache->setRecordFolder(folder);
        cache->setRecordDiskReady(true);
        QMutexLocker l(&m_lock);
        if (!m_stop && !m_planCheck) {
            m_planCheck.reset(new CPlanCheckThread);
            m_planCheck->start(QThread::InheritPriority);
        }
    } else if (c.margin > 0) {
        // Some room, but not enough to move to: the folder stays, and
        // recording may go on there while a folder is known.
        m_noRoom = false;
        if (!cache->recordFolder().isEmpty())
            cache->setRecordDiskReady(true);
    }
    return kWatchPeriodMs;
}

void CRecordMdl::stopAllPlanRecords() { CMonitorHandle::getInstance()->stopAllRecording(); }

void CRecordMdl::postNoDiskSpace()
{
    ModuleMsg n;
    n.w[0] = 12;
    n.w[1] = MsgKindNotice;
    n.source = ModuleMonitor;
    n.destination = ModuleApplication;
    postRequest(n);
}

void CRecordMdl::startRecycle()
{
    QMutexLocker l(&m_lock);
    if (m_stop || (m_recycle && m_recycle->isRunning()))
        return;
    if (m_recycle)
        m_recycle->wait();
    m_recycle.reset(QThread::create([] { CStorageManager::getInstance()->recycleOldestRecords(); }));
    m_recycle->start(QThread::InheritPriority);
}
