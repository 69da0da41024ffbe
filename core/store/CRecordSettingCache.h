#pragma once
// Local recording settings and the record plans of the live windows.
//
// CRecordSettingCache holds the logged-in user's recording settings (record
// disks, space to keep free, file length, overwrite), the record folder on
// the chosen disk with its ready flag, and one CLocalRecordPlan per window
// that has a plan. The settings live in the user's config.ini ("Record/..."),
// the plans in table Plan of storage.db.
//
// The plan check asks the live-view side to start or stop a window's plan
// recording only when the window's planned state changes; a start that
// cannot be carried out yet (the window shows no live video, no record
// folder) is asked again at the next check. Lock order: the cache's mutex,
// then a plan's own mutex; the storage manager's mutex is never held with them.

#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QByteArray>
#include <QDateTime>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CRecordSettingCache;

class CLocalRecordPlan {
public:
    CLocalRecordPlan(CRecordSettingCache* owner, const RecordPlanInfo& plan);

    // True when a plan asks for recording at that local date and time.
    static bool wantsRecording(const RecordPlanInfo& plan, const QDateTime& now);
    // The day's flag, 1 Monday ... 7 Sunday; false for other numbers.
    bool isDayEnabled(int day) const;

    // Decides for `now` and asks for a start or a stop when the decision
    // differs from what was last carried out. The caller holds the cache's
    // mutex.
    void checkRecordTime(const QDateTime& now);
    // Writes the plan's row (update, or insert when the window has none) and
    // takes the record over; false and nothing changed when the write failed.
    bool setPlan(const RecordPlanInfo& plan);
    RecordPlanInfo plan() const;
    // Forgets what was carried out, so the next check asks again.
    void resetDecision();

private:
    CRecordSettingCache* const m_owner;
    mutable QMutex m_mutex;
    RecordPlanInfo m_plan;
    int m_done = -1; // -1 nothing carried out yet, 0 stopped, 1 started
};

class CRecordSettingCache {
public:
    // Start: window, record folder (local 8-bit); stop: window. Each returns
    // true when the request was carried out (posted), false to be asked again.
    using StartFn = std::function<bool(int window, const QByteArray& folder)>;
    using StopFn = std::function<bool(int window)>;

    static CRecordSettingCache* getInstance() { return Singleton<CRecordSettingCache>::getInstance(); }
    static CRecordSettingCache* instanceIfAny() { return Singleton<CRecordSettingCache>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CRecordSettingCache>::destroyInstance(); }

    QMutex& mutex() { return m_mutex; }

    // ---- settings
    void getSettings(Tamber_RecordSettings* out) const;
    QStringList disks() const;
    // Copies IsCover, Disks, LeaveSpace and PackageTime.
    void setSettings(const Tamber_RecordSettings& s);
    // Reads the "Record" keys of an ini file (missing keys: IsCover false,
    // LeaveSpace 0, PackageTime 30, no disks).
    void loadSettings(const QString& iniFile);
    // Writes the four "Record" keys; false when the file was not written.
    bool saveSettings(const QString& iniFile) const;
    // Minutes per plan recording file: PackageTime, or 30 when it is 0 or less.
    int packageMinutes() const;

    // ---- record folder and disk state (the disk watch keeps them)
    QString recordFolder() const;
    // A new folder makes every plan ask again at its next check.
    void setRecordFolder(const QString& folder);
    bool isRecordDiskReady() const;
    void setRecordDiskReady(bool ready);

    // ---- plans
    // The window's plan copied out; -1 when the window has none.
    int getPlan(int window, RecordPlanInfo* out) const;
    // Creates or changes the plan of plan.Wnd and writes it to storage.db;
    // false (and no change) when the write failed or the window is out of range.
    bool setPlan(const RecordPlanInfo& plan);
    // Replaces every plan by those given (a load after login).
    void replacePlans(const std::vector<RecordPlanInfo>& plans);
    std::vector<int> planWindows() const;
    // Makes the window's plan ask again at its next check (the window was
    // opened again, or its recording ended by other means).
    void resetPlanState(int window);

    // What a plan check asks for.
    void setRecordActions(StartFn start, StopFn stop);

    // One plan pass: checks every plan, in window order, at `now`, while the
    // record disk is ready. Takes the cache's mutex.
    void runPlanPass(const QDateTime& now);

    // Waits up to ms (-1 without bound) until the ready flag is set, a stop is
    // asked or the settings change; with the flag set it waits the full ms.
    // The caller holds the cache's mutex.
    void waitForWork(int ms);
    // Wakes the waiters; the caller holds the cache's mutex.
    void wakeWaitersLocked() { m_wake.wakeAll(); }
    // The ready flag; the caller holds the cache's mutex.
    bool readyLocked() const { return m_ready; }

private:
    friend class Singleton<CRecordSettingCache>;
    friend class CLocalRecordPlan;
    CRecordSettingCache() = default;
    bool start(int window) const;
    bool stop(int window) const;

    mutable QMutex m_mutex;
    QWaitCondition m_wake;
    Tamber_RecordSettings m_settings;
    bool m_ready = false;
    QString m_folder;
    std::map<int, std::shared_ptr<CLocalRecordPlan>> m_plans;
    StartFn m_start;
    StopFn m_stop;
};

// The record-plan thread: a plan pass every 100 ms while the record disk is
// ready; without a ready disk it sleeps until the flag is set or it is stopped.
// It is stopped before the cache is destroyed.
class CPlanCheckThread : public QThread {
public:
    static constexpr int kPeriodMs = 100;
    ~CPlanCheckThread() override;
    void stop();

protected:
    void run() override;

private:
    bool m_stop = false; // guarded by the cache's mutex
};

// Record disks are folder paths. One rule says whether and where recording
// goes, for planned recordings and recordings by hand alike: a disk can take
// recordings while it has free space beyond its reserve (LeaveSpace); the
// disk recorded onto is the first with more than kRoomToRecord beyond its
// reserve, else the disk recorded onto so far while it can take them, else
// the first that can.
namespace RecordDisks {
// MiB beyond the reserve that make a disk the first choice.
constexpr qint64 kRoomToRecord = 1024;

// The disk path without a trailing separator (the root stays "/").
QString normalize(const QString& disk);
// The record folder of a disk: the disk path joined with "Records".
QString recordFolderOf(const QString& disk);
// Free megabytes (2^20 bytes) for this user on the file system of the path;
// 0 when it cannot be queried. Measured by statvfs unless a measure is set.
qint64 freeMegabytes(const QString& path);
// Replaces the measure of free space (a test's disks of chosen sizes); an
// empty function brings statvfs back.
void setFreeMeasure(std::function<qint64(const QString& path)> measure);
// The disk of `disks` under which the path lies (the longest match); empty
// when none.
QString diskOf(const QString& path, const QStringList& disks);

// MiB free on the disk beyond the reserve; negative below it. A disk whose
// space cannot be read counts as having none free.
qint64 room(const QString& disk, int leaveSpace);
// A disk with this much room beyond its reserve can take recordings.
inline bool canRecord(qint64 room) { return room > 0; }
// The room beyond the reserve that overwriting keeps on the disk recorded
// onto, for the files being written to grow into between two looks at the
// disk: kRoomToRecord, or a quarter of the space that recordings can have
// there (its room and what its recordings take) where that is less, so that
// on a small disk most of that space holds recordings. Where the room is
// this or less, the oldest recordings make it up, as few as it takes.
qint64 overwriteHeadroom(qint64 roomMb, qint64 recordingsMb);

struct Choice {
    int chosen = -1;   // index of the disk to record onto; -1 when no disk
                       // can take recordings
    qint64 room = 0;   // the chosen disk's room beyond its reserve, else the
                       // largest room of the disks (0 or less)
};
// The rule above over the rooms of the disks, in list order; `current` is
// the index of the disk recorded onto so far (-1 none).
Choice choose(const QList<qint64>& rooms, int current);
// The same, measuring each disk now; currentFolder is the record folder in
// use (empty: none).
Choice chooseDisk(const QStringList& disks, int leaveSpace, const QString& currentFolder = QString());
// The index of the disk whose record folder is `folder`; -1 when none.
int indexOfFolder(const QStringList& disks, const QString& folder);
} // namespace RecordDisks
