/*
 * Keeps the client's event callback and user value behind one mutex, posts device record queries
 * to the application thread, and searches the record lists that those queries leave in the query
 * result store. init() sets the initialised flag that initialised() reports. The callback, user
 * and flag accessors each take the same lock, so a reader never sees a half-written pair.
 * queryDeviceRecord() only posts the request, and findQueryRecord() reads whatever results have
 * been stored by then.
 */
#include "CNetManager.h"

#include "CAppThread.h"
#include "CQueryResultStore.h"
#include "devices/ISocketInterFace.h"

#include <algorithm>
#include <cstring>

void CNetManager::init(ClientEventCallback cb, intptr_t user)
{
    QMutexLocker l(&m_mutex);
    // A null callback or a zero user value leaves the earlier one in place, so a second init()
    // that passes only one of them keeps the other.
    if (cb)
        m_callback = cb;
    if (user)
        m_user = user;
    m_initialised = 1;
}

bool CNetManager::initialised() const
{
    QMutexLocker l(&m_mutex);
    return m_initialised != 0;
}

ClientEventCallback CNetManager::callback() const
{
    QMutexLocker l(&m_mutex);
    return m_callback;
}

intptr_t CNetManager::user() const
{
    QMutexLocker l(&m_mutex);
    return m_user;
}

int CNetManager::queryDeviceRecord(int deviceId, int channel, int recordType, int32_t start, int32_t end, int last)
{
    RequestMsg m;
    // Channel and record type are narrowed to their low 8 bits, so a channel of 260 is sent as 4.
    m.w[0] = 402;
    m.w[1] = MsgKindRequest;
    m.w[10] = deviceId;
    m.w[4] = static_cast<uint8_t>(channel);
    m.w[6] = static_cast<uint8_t>(recordType);
    m.w[12] = start;
    m.w[13] = end;
    m.w[7] = last;
    CAppThread::postMessage(m);
    // The request is only queued: 0 says nothing about the query, whose results reach the store
    // later.
    return 0;
}

int CNetManager::findQueryRecord(int deviceId, int recordType, int64_t start, int64_t end, RecordFileEntry* out) const
{
    CQueryResultStore* store = CQueryResultStore::getInstance();
    int found = 0;
    RecordListEntry list;
    for (int32_t id = 0; store->getRecordList(id, list) == 0; ++id) {
        if (list.deviceId != deviceId)
            continue;
        // The count is clamped to the whole entries the byte array really holds: a count of 5 over
        // a buffer of three entries reads 3.
        const int n = std::min<int>(list.count, list.records.size() / static_cast<int>(sizeof(RecordFileEntry)));
        for (int i = 0; i < n; ++i) {
            RecordFileEntry e;
            // Each entry is copied out of the byte buffer into a local value before its fields are
            // read.
            std::memcpy(&e, list.records.constData() + i * sizeof(RecordFileEntry), sizeof e);
            // Stored times go through deviceTimeSeconds() before they are compared with start and
            // end; all three of type, start and end must match.
            if (e.recordType != recordType || deviceTimeSeconds(e.start) != start || deviceTimeSeconds(e.end) != end)
                continue;
            // Only the first match is written to out; later matches are only counted.
            if (found++ == 0 && out)
                *out = e;
        }
    }
    return found;
}
