#pragma once
// Process-wide store of what outlives one request of the playback side: the
// record lists that record queries found, and the playback and download tasks.
// Each map has its own mutex; tasks are handed out as copies and changed in
// place only through updateFileTask/updateTimeTask, under the mutex.

#include "PlaybackTasks.h"
#include "Singleton.h"

#include <QByteArray>
#include <QMutex>

#include <functional>
#include <map>

// The files a record query on a device found.
struct RecordListEntry {
    int32_t word0 = 0;
    int32_t count = 0;      // number of records found
    int32_t deviceId = 0;
    QByteArray records;     // the device's file records, back to back
    int32_t word4 = 0;
    int32_t word5 = 0;
};

class CQueryResultStore {
public:
    static CQueryResultStore* getInstance() { return Singleton<CQueryResultStore>::getInstance(); }

    int putQuery(int32_t id, const QByteArray& entry);
    int getQuery(int32_t id, QByteArray& out) const;
    int removeQuery(int32_t id);

    int putRecordList(int32_t id, const RecordListEntry& entry);
    int getRecordList(int32_t id, RecordListEntry& out) const;
    int removeRecordList(int32_t id);
    // Ids of the stored record lists, ascending.
    std::vector<int32_t> recordListIds() const;

    int putFileTask(int32_t id, const PlaybackFileTask& task);
    bool getFileTask(int32_t id, PlaybackFileTask& out) const;
    // Runs fn on the stored task under the mutex; false when there is none.
    bool updateFileTask(int32_t id, const std::function<void(PlaybackFileTask&)>& fn);
    int removeFileTask(int32_t id);

    int putTimeTask(int32_t id, const PlaybackTimeTask& task);
    bool getTimeTask(int32_t id, PlaybackTimeTask& out) const;
    bool updateTimeTask(int32_t id, const std::function<void(PlaybackTimeTask&)>& fn);
    int removeTimeTask(int32_t id);

private:
    friend class Singleton<CQueryResultStore>;
    CQueryResultStore() = default;

    mutable QMutex m_listMutex;
    std::map<int32_t, QByteArray> m_queries;
    std::map<int32_t, RecordListEntry> m_lists;

    mutable QMutex m_fileMutex;
    std::map<int32_t, PlaybackFileTask> m_fileTasks;

    mutable QMutex m_timeMutex;
    std::map<int32_t, PlaybackTimeTask> m_timeTasks;
};
