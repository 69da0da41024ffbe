#pragma once
// The index of local recordings, "storage.db" in the user data folder: one
// row per closed recording file in table ManualRecord (planned and manual
// recordings alike), searched by channel and time, and used to delete the
// oldest recordings of a record disk when space runs short. Each row keeps the
// record disk (a folder path) that its file lies on, in column FileDriver.
// Table Plan keeps the record plans of the live windows. Table OpenRecord
// names the recording files that are open: a file is entered when recording
// into it starts and leaves when it is closed and indexed, so what is left
// there at a start was left open by a crash or a power loss, and is mended
// and indexed then. Table RecordDevice keeps the name each device had when
// its last recording was indexed, so that the recordings of a device since
// removed can still be named and found.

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

// A device channel the index holds recordings of.
struct RecordedChannel {
    int32_t DevID = 0;
    int32_t Channel = 0;
    QString DeviceName; // as RecordDevice keeps it; empty when unknown
};

class CStorageManager {
public:
    // A closed recording file of this size or smaller holds nothing worth
    // keeping: it is deleted, not indexed.
    static constexpr qint64 kSmallestRecording = 2048;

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

    // ---- recording files
    // A recording file was opened: rec names its path, device, channel,
    // window, start, kind and vendor. False when it could not be noted.
    bool noteOpenRecording(const LocalRecordInfo& rec);
    // The open recording files noted and not yet closed.
    QList<LocalRecordInfo> openRecordings();
    enum class Closed { Indexed, Waiting, TooSmall, Missing };
    // A recording file was closed: a file of kSmallestRecording bytes or
    // fewer is deleted, a larger one is entered (its size taken from the
    // disk) unless the index holds its path already. Its note of an open
    // file goes (that of the ".avi" name it was started under, too, when it
    // became a ".h264" file). Waiting: the insert failed and is retried.
    Closed enterClosedRecording(LocalRecordInfo rec);
    // Mends and indexes the recording files that the last run left open
    // (after a crash or a power loss), as far as they can be read: an AVI
    // file is cut after its last whole chunk and completed, and ends when
    // its pictures do; one that cannot be read is kept aside as
    // "<name>.damaged" and named in the error log; a file that holds no
    // picture is deleted. The number of recordings indexed.
    int recoverOpenRecordings();

    // Recordings of a channel overlapping [from, to] (both ends included);
    // kind 0 any. Rows whose file is gone are left out unless of kind 2.
    int queryRecords(int devId, int channel, int64_t from, int64_t to, QList<LocalRecordInfo>& list, int kind = 0);
    int queryRecordsByWindow(int window, int64_t from, int64_t to, QList<LocalRecordInfo>& list);
    // The device and channel that recorded the indexed file at `path` (the
    // path as the index keeps it, or the file's canonical path); false when
    // the index does not hold it.
    bool recorderOf(const QByteArray& path, int32_t* devId, int32_t* channel);
    // Every device channel with rows in the index, by device id and channel.
    QList<RecordedChannel> recordedChannels();
    // The recording of a channel that starts at `start`; false when none.
    bool queryRecordSpans(int devId, int channel, int64_t start, int64_t* outStart, int64_t* outEnd);
    // The oldest recordings of a record disk, oldest first, as many as take
    // neededBytes together (takenBytes: what their files take); none, with
    // takenBytes what all of them take, when all together take less. A file
    // that is being written is never among them; one that is gone, or lies
    // outside the disk's record folder, takes nothing.
    int selectOldestRecords(QList<LocalRecordInfo>& list, const QString& disk, qint64 neededBytes,
                            qint64* takenBytes = nullptr);
    bool deleteRecord(const QByteArray& path);
    // What the index holds of a record disk's closed recordings, in bytes
    // (the sizes they were entered with).
    qint64 recordedBytes(const QString& disk);
    // What recycling found on a disk and did.
    struct RecycleOutcome {
        qint64 neededBytes = 0;    // the room asked for
        qint64 availableBytes = 0; // what the recordings chosen take; what all of
                                   // the disk's take when they cannot make the room
        qint64 freedBytes = 0;     // what the files deleted took
        int deleted = 0;           // recordings deleted (file and row)
        bool enough = false;       // the recordings could make the room
    };
    // Makes neededBytes of room on the disk by deleting its oldest recordings
    // (file first, then row), as few as it takes; deletes nothing when all of
    // them could not make it (other files take the space). A file that cannot
    // be removed keeps its row; a row whose file lies outside the disk's
    // record folder goes, the file stays.
    RecycleOutcome recycleOldestRecords(const QString& disk, qint64 neededBytes);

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
    void forgetOpenRecording(const QByteArray& path);
    // Keeps the device's name in RecordDevice (an empty name changes nothing); under m_mutex.
    void noteDeviceName(int devId, const QString& name);
    bool isIndexed(const QByteArray& path);
    bool execUpdatePlan(const RecordPlanInfo& plan, int* changed);

    CUserDatabase m_db;
    mutable QMutex m_mutex; // record statements and the pending list
    QList<QPair<LocalRecordInfo, QString>> m_pending;
};
