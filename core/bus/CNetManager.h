#pragma once
// Small object that Tamber_Client_Init initialises and that carries the
// device record query.

#include "Singleton.h"

#include "api/TamberClient.h"

#include <QMutex>

class CNetManager {
public:
    static CNetManager* getInstance() { return Singleton<CNetManager>::getInstance(); }
    static void destroyInstance() { Singleton<CNetManager>::destroyInstance(); }

    // Takes the callback and the user value when each is non-zero.
    void init(ClientEventCallback cb, intptr_t user);
    bool initialised() const;
    ClientEventCallback callback() const;
    intptr_t user() const;

    // Request 402 to the playback worker: a record query on a device.
    int queryDeviceRecord(int deviceId, int channel, int recordType, int32_t start, int32_t end, int last);

private:
    friend class Singleton<CNetManager>;
    CNetManager() = default;

    mutable QMutex m_mutex;
    int m_initialised = 0;
    ClientEventCallback m_callback = nullptr;
    intptr_t m_user = 0;
};
