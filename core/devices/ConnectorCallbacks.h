#pragma once
// The alarm and disconnect callbacks that a connector keeps for the login
// module (RegisterCallback types 0 and 1), each with its user value. A
// registration waits until a running callback has returned, so that after
// the module has replaced its callbacks with null none of its calls is left.

#include "ISocketInterFace.h"

#include <QReadWriteLock>

class ConnectorCallbacks {
public:
    // Type 0 and 1 are stored (answer 1); any other type is answered with itself.
    int store(int type, void* callback, void* user)
    {
        QWriteLocker l(&m_lock);
        if (type == ConnectorAlarmCallback) {
            m_alarm = reinterpret_cast<AlarmMessageCallback>(callback);
            m_alarmUser = user;
            return 1;
        }
        if (type == ConnectorDisconnectCallback) {
            m_disconnect = reinterpret_cast<DisconnectCallback>(callback);
            m_disconnectUser = user;
            return 1;
        }
        return type;
    }
    // Calls the alarm callback with the record of one alarm of that kind
    // when one is stored.
    void notifyAlarm(int32_t loginHandle, ConnectorAlarmKind kind, const ConnectorAlarm& alarm) const
    {
        QReadLocker l(&m_lock);
        if (m_alarm)
            m_alarm(loginHandle, kind, reinterpret_cast<const char*>(&alarm), sizeof alarm, m_alarmUser);
    }
    // Calls the disconnect callback as (0, login handle, user) when one is stored.
    void notifyDisconnect(int32_t loginHandle) const
    {
        QReadLocker l(&m_lock);
        if (m_disconnect)
            m_disconnect(0, loginHandle, m_disconnectUser);
    }

private:
    mutable QReadWriteLock m_lock{QReadWriteLock::Recursive};
    AlarmMessageCallback m_alarm = nullptr;
    void* m_alarmUser = nullptr;
    DisconnectCallback m_disconnect = nullptr;
    void* m_disconnectUser = nullptr;
};
