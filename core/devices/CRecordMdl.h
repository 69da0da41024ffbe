#pragma once
// Local recording module. It handles no message numbers; its side threads
// keep planned recording going:
// - the disk watch measures the record disks once a second, chooses the
//   record folder by the rule of RecordDisks (the first disk with more than
//   1 GiB beyond its reserve, else the disk recorded onto while it has room
//   beyond its reserve, else the first with room) and allows or forbids
//   planned recording. With overwrite on it keeps the headroom of
//   RecordDisks::overwriteHeadroom on the disk recorded onto by deleting its
//   oldest recordings, as few as it takes, and none when all of them could
//   not make the room. Each change of a disk's state (room, full) is told
//   to the client once;
// - the plan check (CPlanCheckThread) asks the live-view handle to start or
//   stop a window's planned recording when its planned state changes.
// The settings' mutex is never held across a disk query or a wait of
// this module.

#include "bus/CWorkerModule.h"

#include <QMap>
#include <QStringList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class CPlanCheckThread;

class CRecordMdl : public CWorkerModule {
public:
    static constexpr int kWatchPeriodMs = 1000;
    static constexpr int kNoDiskPeriodMs = 5000;

    explicit CRecordMdl(CProcessBase* parent);
    ~CRecordMdl() override;

    // Clears the stop flag and starts the disk watch.
    void startRecordThread();
    // Sets the module's stop flag and waits for its side threads.
    void stopRecordThread();

private:
    void diskWatchThread();
    // One pass of the disk watch; the time to wait before the next.
    int diskWatchPass();
    // With overwrite on and no disk with more than 1 GiB beyond its reserve:
    // makes up the headroom of the disk recorded onto (else of the first, in
    // list order, whose recordings can) with its oldest recordings, and
    // measures it again. The disks whose recordings could not make their
    // room are marked in shortMb (what their recordings take) and neededMb.
    void recycle(const QStringList& disks, int leaveSpace, QList<qint64>& rooms, int current,
                 QMap<int, qint64>* shortMb, QMap<int, qint64>* neededMb);
    // Tells the client when the disk's state differs from what it was told
    // (a full disk: also whether overwriting could not make room on it).
    void tellDiskState(const QString& disk, int state, qint64 roomMb, qint64 takenMb, qint64 neededMb);
    // Forgets the disks that are no longer record disks (told as ROOM).
    void forgetDisksBut(const QStringList& disks);
    void stopAllPlanRecords(int reason);
    void postNoDiskSpace();

    QMutex m_lock; // stop flag, threads
    QWaitCondition m_wake;
    bool m_stop = false;
    bool m_disksSeen = false;
    bool m_noRoom = false;
    QMap<QString, int> m_diskStates; // what was told, by disk: TAMBER_DISK_ code, 2 full and not overwritable
    std::unique_ptr<QThread> m_diskWatch;
    std::unique_ptr<CPlanCheckThread> m_planCheck;
};

// Placeholder alarm module: no data, no thread.
class CAlarmMdl {
};
