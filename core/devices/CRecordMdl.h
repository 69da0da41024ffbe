#pragma once
// Local recording module. It handles no message numbers; its side threads
// keep planned recording going:
// - the disk watch measures the record disks once a second, chooses the
//   record folder (the first disk with more than 1 GiB beyond the space to
//   keep free), allows or forbids planned recording and starts the recycling
//   of old recordings when space runs short and overwriting is on;
// - the plan check (CPlanCheckThread) asks the live-view handle to start or
//   stop a window's planned recording when its planned state changes;
// - the recycle thread deletes the oldest recordings once per start.
// The settings' mutex is never held across a disk query or a wait of
// this module.

#include "bus/CWorkerModule.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <memory>

class CPlanCheckThread;

class CRecordMdl : public CWorkerModule {
public:
    static constexpr int kWatchPeriodMs = 1000;
    static constexpr int kNoDiskPeriodMs = 5000;
    // Margin in MiB beyond the space to keep free above which a disk is chosen.
    static constexpr qint64 kChooseMargin = 1024;

    explicit CRecordMdl(CProcessBase* parent);
    ~CRecordMdl() override;

    // Clears the stop flag and starts the disk watch.
    void startRecordThread();
    // Sets the module's stop flag and waits for its side threads.
    void stopRecordThread();

    // Free MiB on the file system of the path; false and 0 when unknown.
    static bool getDiskFreeSpace(const QString& path, qint64* freeMb);
    // Free MiB of the disk minus the reserve (an unreadable disk has 0 free).
    static qint64 getDiskRoom(const QString& disk, int reserve);

private:
    void diskWatchThread();
    // One pass of the disk watch; the time to wait before the next.
    int diskWatchPass();
    void stopAllPlanRecords();
    void postNoDiskSpace();
    void startRecycle();

    QMutex m_lock; // stop flag, threads
    QWaitCondition m_wake;
    bool m_stop = false;
    bool m_disksSeen = false;
    bool m_noRoom = false;
    std::unique_ptr<QThread> m_diskWatch;
    std::unique_ptr<CPlanCheckThread> m_planCheck;
    std::unique_ptr<QThread> m_recycle;
};

// Placeholder alarm module: no data, no thread.
class CAlarmMdl {
};
