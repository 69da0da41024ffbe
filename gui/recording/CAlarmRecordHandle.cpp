/*
 * Keeps a lazily made singleton handle that owns one CAlarmRecord per "device:channel" key. An
 * alarm of sub-type 1 or 2 arriving while the alarm-record setting is on finds or creates its
 * channel's record and starts it. The handle passes the same calls to every record it creates.
 */
#include "CAlarmRecordHandle.h"

#include "app/CLocalSettings.h"

namespace {
CAlarmRecordHandle* s_handle = nullptr;
}

CAlarmRecordHandle* CAlarmRecordHandle::instance()
{
    if (!s_handle)
        s_handle = new CAlarmRecordHandle;
    return s_handle;
}

void CAlarmRecordHandle::destroy()
{
    delete s_handle;
    s_handle = nullptr;
}

CAlarmRecordHandle::CAlarmRecordHandle()
    : CAlarmRecordHandle(CAlarmRecord::Calls())
{
}

CAlarmRecordHandle::CAlarmRecordHandle(CAlarmRecord::Calls calls)
    : m_calls(std::move(calls))
{
}

CAlarmRecordHandle::~CAlarmRecordHandle()
{
    qDeleteAll(m_records);
    // The destructor clears the singleton pointer too, so instance() never returns a deleted
    // handle.
    if (s_handle == this)
        s_handle = nullptr;
}

void CAlarmRecordHandle::addRecord(const QString& key, CAlarmRecord* record)
{
    // The map keeps the first record for a key, and the newcomer is deleted.
    if (m_records.contains(key)) {
        delete record;
        return;
    }
    m_records.insert(key, record);
}

CAlarmRecord* CAlarmRecordHandle::findRecord(const QString& key) const
{
    return m_records.value(key, nullptr);
}

void CAlarmRecordHandle::onAlarmInfo(Tamber_LogInfo info)
{
    if (!CLocalSettings::getAlarmRecord())
        return;
    // External alarm input (1) and motion detection (2) only.
    if (info.SubLogType != 1 && info.SubLogType != 2)
        return;
    const QString key = QStringLiteral("%1:%2").arg(info.DeviceID).arg(info.ChannelID);
    CAlarmRecord* record = findRecord(key);
    if (!record) {
        // Created once per channel with the handle's calls. Later alarms reuse it.
        record = new CAlarmRecord(info.DeviceID, info.ChannelID, info.SubLogType, kDuration, m_calls);
        addRecord(key, record);
    }
    // Start does nothing while a recording runs, so repeated alarms don't lengthen it. After it
    // ends, the next alarm begins a fresh count from 0.
    record->start();
}
