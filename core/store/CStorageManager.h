#pragma once
// The index of local recordings, "storage.db" in the user data folder: one
// row per closed recording file in table ManualRecord (planned and manual
// recordings alike), searched by channel and time, and used to delete the
// oldest recordings of a record disk when space runs short. Each row keeps the
// record disk (a folder path) that its file lies on, in column FileDriver.
// Table Plan keeps the record plans of the live windows.

#include "UserDatabase.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>

#include <cstdint>

// One recording file of the index.
struct LocalRecordInfo {
    int32_t DevID = 0;
    int32_t Type = 0;      // kind; 2: the file need not be present
    int32_t Channel = 0;   // 0-based
    int32_t Wnd = 0;       // live window that recorded it
    int64_t StartTime = 0; // seconds since 1970-01-01 UTC
    int64_t EndTime = 0;
    QByteArray FilePath;   // the whole path, UTF-8
    int32_t FileSize = 0;  // KiB
    QByteArray DeviceAddress; // filled by the recorder; not kept in the index
    int32_t Provider = 0;  // vendor code of the device
};

class CStorageManager {
public:
    static constexpr int kRecyclePerPass = 10;

    static CStorageManager* getInstance() { return Singleton<CStorageManager>::getInstance(); }
    static CStorageManager* instanceIfAny() { return Singleton<CStorageManager>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CStorageManager>::destroyInstance(); }
    ~CStorageManager();

    // 0 ManualRecord, 1 TimeRecord; with table Plan. Failures are ignored.
    void createTables(int kind);

    // Enters a closed recording. diskRoot is the record disk the file lies on;
    // when empty it is the configured disk under which the path lies, else the
    // folder above the path's "Records" folder. A record that cannot be
    // entered is written to the error log and kept to be entered again at the
    // next call (or retryPending). False when it was not entered now.
    bool addRecord(const LocalRecordInfo& rec, const QString& diskRoot = QString());
    // Enters the records that failed before; the number still waiting.
    int retryPending();
    int pendingCount() const;

    // Recordings of a channel overlapping [from, to] (both ends included);
    // kind 0 any. Rows whose file is gone are left out unless of kind 2.
    int queryRecords(int devId, int channel, int64_t from, int64_t to, QList<LocalRecordInfo>& list, int kind = 0);
    int queryRecordsByWindow(int window, int64_t from, int64_t to, QList<LocalRecordInfo>& list);
    // The recording of a channel that starts at `start`; false when none.
    bool queryRecordSpans(int devId, int channel, int64_t start, int64_t* outStart, int64_t* outEnd);
    // The oldest entries on the given record disks (at most 10, fewer with
    // several disks: disks + entries stay below 11). No disks: none.
    int selectOldestRecords(QList<LocalRecordInfo>& list, const QStringList& disks);
    bool deleteRecord(const QByteArray& path);
    // Deletes the oldest recordings of the disks (the configured record disks
    // when none are given): file first, then its row; a file that cannot be
    // removed keeps its row. The number of recordings freed.
    int recycleOldestRecords(const QStringList& disks = QStringList());

    // Table Plan. savePlans inserts (fails when the window has a row),
    // updatePlan updates (true also when no row matched), writePlan updates or
    // inserts; readPlan reads the row into plan (Wnd untouched).
    bool savePlans(const RecordPlanInfo* plan);
    bool updatePlan(const RecordPlanInfo* plan);
    bool writePlan(const RecordPlanInfo* plan);
    bool readPlan(int window, RecordPlanInfo* plan);
    // Opens the current user's file and replaces the record-settings cache's
    // plans with the rows of table Plan. False when the statement did not run.
    bool loadPlans();

private:
    friend class Singleton<CStorageManager>;
    CStorageManager();
    bool insertRecord(const LocalRecordInfo& rec, const QString& disk);
    bool execUpdatePlan(const RecordPlanInfo& plan, int* changed);

    CUserDatabase m_db;
    mutable QMutex m_mutex; // record statements and the pending list
    QList<QPair<LocalRecordInfo, QString>> m_pending;
};
