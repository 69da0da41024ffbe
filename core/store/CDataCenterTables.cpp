// The data center's further per-device tables: the per-device blocks, the
// configuration state per device, the walk over the manual-record flags and
// the reads of the local-network search list.

#include "CDataCenter.h"
#include "TextField.h"

#include <cstring>
#include <iterator>

int CDataCenter::getDeviceBlock(int id, QByteArray* out) const
{
    // Blocks are kept as whole copies per device id, and getDeviceBlockFirstEntry reads from them
    // under the same mutex.
    QMutexLocker l(&m_blockMutex);
    auto it = m_deviceBlocks.find(id);
    if (it == m_deviceBlocks.end() || !out)
        return -1;
    *out = it->second;
    return 0;
}

int CDataCenter::setDeviceBlock(int id, const QByteArray& block)
{
    // Only blocks of exactly kDeviceBlockSize bytes are stored, which lets the reader take a count
    // and a 16-byte entry from the start.
    if (block.size() != kDeviceBlockSize)
        return -1;
    QMutexLocker l(&m_blockMutex);
    m_deviceBlocks[id] = block;
    return 0;
}

int CDataCenter::getDeviceBlockFirstEntry(int id, uint8_t out[16]) const
{
    QMutexLocker l(&m_blockMutex);
    auto it = m_deviceBlocks.find(id);
    if (it == m_deviceBlocks.end() || !out)
        return -1;
    int32_t count = 0;
    // The block starts with a 32-bit count, read with memcpy to avoid a misaligned read. When it
    // is 3, for example, the first 16 bytes after the count are copied out; 0 or a negative count
    // gives -1.
    std::memcpy(&count, it->second.constData(), sizeof count);
    if (count <= 0)
        return -1;
    std::memcpy(out, it->second.constData() + sizeof count, 16);
    return 0;
}

void CDataCenter::setDeviceConfigState(int id, int state)
{
    QMutexLocker l(&m_configStateMutex);
    m_configStates[id] = state;
}

int CDataCenter::getDeviceConfigState(int id) const
{
    // A device that is not online always reports 0, whatever state was stored for it.
    if (getDeviceState(id) != DeviceStateOnline)
        return 0;
    QMutexLocker l(&m_configStateMutex);
    auto it = m_configStates.find(id);
    return it == m_configStates.end() ? 0 : it->second;
}

int CDataCenter::getFirstManualRecord(QByteArray* key, bool* on)
{
    QMutexLocker l(&m_manualMutex);
    if (m_manualRecord.empty())
        return -1;
    auto it = m_manualRecord.begin();
    // The cursor holds a key rather than an iterator, so upper_bound still finds the next key
    // after the entry under it has been erased.
    m_manualCursor = it->first;
    if (key)
        *key = it->first;
    if (on)
        *on = it->second != 0;
    return 0;
}

int CDataCenter::getNextManualRecord(QByteArray* key, bool* on)
{
    QMutexLocker l(&m_manualMutex);
    auto it = m_manualRecord.upper_bound(m_manualCursor);
    if (it == m_manualRecord.end())
        return -1;
    m_manualCursor = it->first;
    if (key)
        *key = it->first;
    if (on)
        *on = it->second != 0;
    return 0;
}

int CDataCenter::countSearchedSerial(const QByteArray& serial) const
{
    QMutexLocker l(&m_searchMutex);
    int n = 0;
    for (const auto& e : m_searchTable)
        if (fieldBytes(e.second.SerialNo) == serial)
            ++n;
    return n;
}

void CDataCenter::clearLanSearchList()
{
    QMutexLocker l(&m_searchListMutex);
    m_searchList.clear();
    m_searchListCursor = 0;
}

int CDataCenter::getFirstLanSearchResult(Tamber_LanDeviceInfo* out)
{
    {
        QMutexLocker l(&m_searchListMutex);
        m_searchListCursor = 0;
    }
    return getNextLanSearchResult(out);
}

int CDataCenter::getNextLanSearchResult(Tamber_LanDeviceInfo* out)
{
    QMutexLocker l(&m_searchListMutex);
    // The cursor is an index, so clearing the list and resetting the cursor to 0 start the walk
    // over again.
    if (m_searchListCursor >= m_searchList.size())
        return -1;
    auto it = std::next(m_searchList.begin(), static_cast<long>(m_searchListCursor));
    ++m_searchListCursor;
    if (out)
        *out = *it;
    return 0;
}

int CDataCenter::findLanSearchResult(const QByteArray& ip, Tamber_LanDeviceInfo* out) const
{
    QMutexLocker l(&m_searchListMutex);
    for (const auto& e : m_searchList)
        if (fieldBytes(e.IPAddress) == ip) {
            if (out)
                *out = e;
            return 0;
        }
    return -1;
}
