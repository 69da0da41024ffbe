/*
 * Runs the local recording module's side threads. The constructor hands the settings cache two
 * actions that start and stop a window's recording into a folder through the live-view handle,
 * then starts the disk watch thread. Each pass of that thread measures the record disks, may
 * delete old recordings when overwrite is on, and picks the record folder. It then marks recording
 * ready or not ready, and tells the client about changes in each disk's state. The first pass that
 * finds a usable disk also starts the plan check thread. m_lock guards the stop flag and both
 * thread pointers, and the passes themselves run without it.
 */
#include "CRecordMdl.h"

#include "api/TamberClient.h"
#include "bus/CMonitorHandle.h"
#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"

#include <algorithm>

// The two actions are set before the disk watch starts, so the plan check, which only the disk
// watch creates, always finds them in place.
CRecordMdl::CRecordMdl(CProcessBase* parent) : CWorkerModule(parent)
{
    // The plan check asks the live-view handle; a window that shows no live
    // video is asked again at the next check.
    CRecordSettingCache::getInstance()->setRecordActions(
        [](int window, const QByteArray& folder) {
            return CMonitorHandle::getInstance()->startRecordToFile(window, folder);
        },
        [](int window) { return CMonitorHandle::getInstance()->stopRecordToFile(window); });
    // Starting the thread here means the module watches the disks from construction on, with no
    // separate start call.
    startRecordThread();
}

CRecordMdl::~CRecordMdl()
{
    // Both side threads are joined before the actions are cleared, so no plan check can call an
    // action after it has been removed.
    stopRecordThread();
    CRecordSettingCache::getInstance()->setRecordActions(nullptr, nullptr);
}

void CRecordMdl::startRecordThread()
{
    QMutexLocker l(&m_lock);
    // A second call while the watch is running does nothing. A finished thread is replaced, and
    // the reset deletes the old QThread object.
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
        // m_stop is set under m_lock, which diskWatchThread holds between its check of m_stop and
        // its wait. The wakeAll therefore cannot fall into the gap and be lost.
        m_stop = true;
        m_wake.wakeAll();
    }
    // The join happens outside m_lock, because diskWatchPass takes m_lock at its end to start the
    // plan check, and holding the lock here would deadlock.
    if (m_diskWatch)
        m_diskWatch->wait();
    // The plan check is stopped only after the disk watch has ended. A pass that is still running
    // sees m_stop under the lock and never creates a new plan check after this point.
    if (m_planCheck) {
        m_planCheck->stop();
        m_planCheck->wait();
    }
}

void CRecordMdl::diskWatchThread()
{
    QMutexLocker l(&m_lock);
    while (!m_stop) {
        // The pass runs without m_lock, so stopRecordThread can set the flag while disks are being
        // measured or recordings deleted.
        l.unlock();
        const int waitMs = diskWatchPass();
        l.relock();
        // m_stop is checked again after relocking, so a stop that arrived during the pass ends the
        // loop without a full wait period.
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
    forgetDisksBut(disks);

    // With no disks the pass returns kNoDiskPeriodMs (5000 ms) instead of 1000 ms. m_disksSeen
    // makes sure recording is stopped only once, when the disks first disappear, and not on every
    // later pass.
    if (disks.isEmpty()) {
        if (m_disksSeen) {
            cache->setRecordDiskReady(false);
            stopAllPlanRecords(TAMBER_RECORD_NO_DISK);
            m_disksSeen = false;
        }
        m_noRoom = false;
        return kNoDiskPeriodMs;
    }
    m_disksSeen = true;
    QList<qint64> rooms;
    for (const QString& d : disks)
        rooms << RecordDisks::room(d, settings.LeaveSpace);
    const int current = RecordDisks::indexOfFolder(disks, cache->recordFolder());
    QMap<int, qint64> shortMb, neededMb;
    // Old recordings are deleted only when overwrite is on and no disk has more than
    // RecordDisks::kRoomToRecord MB free. A single roomy disk is enough to prevent any deletion.
    const bool preferred =
        std::any_of(rooms.cbegin(), rooms.cend(), [](qint64 r) { return r > RecordDisks::kRoomToRecord; });
    if (settings.IsCover && !preferred)
        recycle(disks, settings.LeaveSpace, rooms, current, &shortMb, &neededMb);
    const RecordDisks::Choice c = RecordDisks::choose(rooms, current);

    for (int i = 0; i < disks.size(); ++i) {
        const bool full = !RecordDisks::canRecord(rooms.at(i));
        // shortMb and neededMb are only filled for disks where recycle could not make room. For
        // any other full disk, value() returns 0, so the client is told FULL without the overwrite
        // figures.
        tellDiskState(disks.at(i), full ? TAMBER_DISK_FULL : TAMBER_DISK_ROOM, rooms.at(i),
                      full ? shortMb.value(i) : 0, full ? neededMb.value(i) : 0);
    }

    // m_noRoom makes the stop and the notice happen once per period without room. The flag is
    // cleared as soon as a disk has room again, or when no disks remain.
    if (c.chosen < 0) {
        // No disk has room beyond its reserve: recording stops once, and
        // the application is told.
        if (!m_noRoom) {
            cache->setRecordDiskReady(false);
            stopAllPlanRecords(TAMBER_RECORD_NO_ROOM);
            postNoDiskSpace();
            m_noRoom = true;
        }
        return kWatchPeriodMs;
    }
    m_noRoom = false;
    const QString folder = RecordDisks::recordFolderOf(disks.at(c.chosen));
    // The log line is written only when the chosen folder changes, but the folder and the ready
    // flag are set again on every pass.
    if (folder != cache->recordFolder())
        debugLine(QString("record disk %1, %2 MB beyond the reserve").arg(disks.at(c.chosen)).arg(c.room));
    cache->setRecordFolder(folder);
    cache->setRecordDiskReady(true);
    QMutexLocker l(&m_lock);
    // The plan check is created once, the first time a disk is usable. It is not created while
    // stopping, because m_stop is read under the same lock that stopRecordThread uses.
    if (!m_stop && !m_planCheck) {
        m_planCheck.reset(new CPlanCheckThread);
        m_planCheck->start(QThread::InheritPriority);
    }
    return kWatchPeriodMs;
}

void CRecordMdl::recycle(const QStringList& disks, int leaveSpace, QList<qint64>& rooms, int current,
                         QMap<int, qint64>* shortMb, QMap<int, qint64>* neededMb)
{
    // The disk currently recorded onto is tried first, then the other disks in list order. current
    // is -1 when the folder is on none of the disks.
    QList<int> order;
    if (current >= 0)
        order << current;
    for (int i = 0; i < disks.size(); ++i)
        if (i != current)
            order << i;
    CStorageManager* store = CStorageManager::getInstance();
    for (int i : qAsConst(order)) {
        const qint64 recordedMb = store->recordedBytes(disks.at(i)) >> 20;
        const qint64 headroom = RecordDisks::overwriteHeadroom(rooms.at(i), recordedMb);
        // When a disk already has more room than its headroom, the method returns without deleting
        // anything, on that disk or on any later one.
        if (rooms.at(i) > headroom)
            return; // recording goes on there
        // The request is one MB above the shortfall. For example, headroom 2048 MB and room 1500
        // MB give needMb 549, which is 549 << 20 bytes.
        const qint64 needMb = headroom - rooms.at(i) + 1;
        const CStorageManager::RecycleOutcome out = store->recycleOldestRecords(disks.at(i), needMb << 20);
        if (!out.enough) {
            // Other files take the space: deleting would only lose recordings.
            shortMb->insert(i, out.availableBytes >> 20);
            neededMb->insert(i, needMb);
            // The method moves on to the next disk in order, so a disk whose space is held by
            // other files does not stop overwrite on another disk.
            continue;
        }
        if (out.deleted > 0) {
            debugLine(QString("overwrite: %1 oldest recordings (%2 MB) deleted on %3")
                          .arg(out.deleted)
                          .arg(out.freedBytes >> 20)
                          .arg(disks.at(i)));
            // The disk is measured again only when something was deleted. The method then returns
            // after this first disk whose recordings could make the room, even if nothing had to
            // go.
            rooms[i] = RecordDisks::room(disks.at(i), leaveSpace);
        }
        return;
    }
}

void CRecordMdl::tellDiskState(const QString& disk, int state, qint64 roomMb, qint64 takenMb, qint64 neededMb)
{
    // 2 is the stored marker for a full disk where overwrite could not make room. Because it
    // differs from plain FULL, a change between the two is reported once more.
    const int told = state == TAMBER_DISK_FULL && neededMb > 0 ? 2 : state;
    const auto it = m_diskStates.constFind(disk);
    // A disk seen for the first time is reported only when it is not ROOM. A known disk is
    // reported only when its marker changes. In every case the marker is stored.
    if (it == m_diskStates.constEnd() ? told == TAMBER_DISK_ROOM : it.value() == told) {
        m_diskStates.insert(disk, told);
        return;
    }
    m_diskStates.insert(disk, told);
    if (neededMb > 0)
        debugLine(QString("overwrite cannot make room on %1: %2 MB beyond the reserve, its recordings take %3 MB of "
                          "the %4 MB needed")
                      .arg(disk)
                      .arg(roomMb)
                      .arg(takenMb)
                      .arg(neededMb));
    // The client receives state, not the marker, and the pointer to the disk name stays valid only
    // until this method returns.
    const QByteArray text = disk.toUtf8();
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_RECORD_DISK, state,
                                                static_cast<intptr_t>(roomMb), static_cast<intptr_t>(takenMb),
                                                reinterpret_cast<intptr_t>(text.constData()),
                                                static_cast<intptr_t>(neededMb));
}

void CRecordMdl::forgetDisksBut(const QStringList& disks)
{
    // keys() returns a copy, so removing entries inside the loop is allowed. A disk last told as
    // FULL gets one final ROOM report before it is forgotten.
    for (const QString& disk : m_diskStates.keys()) {
        if (disks.contains(disk))
            continue;
        tellDiskState(disk, TAMBER_DISK_ROOM, 0, 0, 0);
        m_diskStates.remove(disk);
    }
}

void CRecordMdl::stopAllPlanRecords(int reason) { CMonitorHandle::getInstance()->stopAllRecording(reason); }

void CRecordMdl::postNoDiskSpace()
{
    // The notice goes from the monitor module to the application module through the module bus.
    ModuleMsg n;
    n.w[0] = 12;
    n.w[1] = MsgKindNotice;
    n.source = ModuleMonitor;
    n.destination = ModuleApplication;
    postRequest(n);
}
