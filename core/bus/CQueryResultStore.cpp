/*
 * Implements the store through four small helpers over std::map, each taking the mutex of its map
 * group for the whole call. Queries and record lists share one mutex, while file tasks and time
 * tasks each have their own. Gets copy the entry out, so later changes to the map do not touch the
 * caller's value.
 */
#include "CQueryResultStore.h"

namespace {
template <typename Map, typename V> int putIn(QMutex& m, Map& map, int32_t id, const V& v)
{
    QMutexLocker l(&m);
    // operator[] inserts or overwrites, so a put with an existing id replaces the entry and still
    // returns 0.
    map[id] = v;
    return 0;
}

template <typename Map, typename V> bool getFrom(QMutex& m, const Map& map, int32_t id, V& out)
{
    QMutexLocker l(&m);
    auto it = map.find(id);
    if (it == map.end())
        return false;
    out = it->second;
    return true;
}

template <typename Map> int removeFrom(QMutex& m, Map& map, int32_t id)
{
    QMutexLocker l(&m);
    // erase returns how many keys it removed (0 or 1), giving 0 when removed and -1 when the id
    // was absent.
    return map.erase(id) ? 0 : -1;
}

template <typename Map, typename Fn> bool updateIn(QMutex& m, Map& map, int32_t id, const Fn& fn)
{
    QMutexLocker l(&m);
    auto it = map.find(id);
    if (it == map.end())
        return false;
    // fn edits the stored entry while the mutex is held, so fn must not call methods that take the
    // same mutex.
    fn(it->second);
    return true;
}
} // namespace

int CQueryResultStore::putQuery(int32_t id, const QByteArray& entry) { return putIn(m_listMutex, m_queries, id, entry); }
int CQueryResultStore::getQuery(int32_t id, QByteArray& out) const
{
    return getFrom(m_listMutex, m_queries, id, out) ? 0 : -1;
}
int CQueryResultStore::removeQuery(int32_t id)
{
    // The helper's result is ignored, so removeQuery returns 0 even for an unknown id.
    removeFrom(m_listMutex, m_queries, id);
    return 0;
}

int CQueryResultStore::putRecordList(int32_t id, const RecordListEntry& e) { return putIn(m_listMutex, m_lists, id, e); }
int CQueryResultStore::getRecordList(int32_t id, RecordListEntry& out) const
{
    return getFrom(m_listMutex, m_lists, id, out) ? 0 : -1;
}
int CQueryResultStore::removeRecordList(int32_t id) { return removeFrom(m_listMutex, m_lists, id); }

std::vector<int32_t> CQueryResultStore::recordListIds() const
{
    QMutexLocker l(&m_listMutex);
    std::vector<int32_t> ids;
    // std::map iterates keys in order, so the ids come out ascending.
    for (const auto& kv : m_lists)
        ids.push_back(kv.first);
    return ids;
}

int CQueryResultStore::putFileTask(int32_t id, const PlaybackFileTask& t) { return putIn(m_fileMutex, m_fileTasks, id, t); }
bool CQueryResultStore::getFileTask(int32_t id, PlaybackFileTask& out) const
{
    return getFrom(m_fileMutex, m_fileTasks, id, out);
}
bool CQueryResultStore::updateFileTask(int32_t id, const std::function<void(PlaybackFileTask&)>& fn)
{
    return updateIn(m_fileMutex, m_fileTasks, id, fn);
}
int CQueryResultStore::removeFileTask(int32_t id) { return removeFrom(m_fileMutex, m_fileTasks, id); }

int CQueryResultStore::putTimeTask(int32_t id, const PlaybackTimeTask& t) { return putIn(m_timeMutex, m_timeTasks, id, t); }
bool CQueryResultStore::getTimeTask(int32_t id, PlaybackTimeTask& out) const
{
    return getFrom(m_timeMutex, m_timeTasks, id, out);
}
bool CQueryResultStore::updateTimeTask(int32_t id, const std::function<void(PlaybackTimeTask&)>& fn)
{
    return updateIn(m_timeMutex, m_timeTasks, id, fn);
}
int CQueryResultStore::removeTimeTask(int32_t id) { return removeFrom(m_timeMutex, m_timeTasks, id); }
