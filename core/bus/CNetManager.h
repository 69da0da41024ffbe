#pragma once
// Small object that Tamber_Client_Init initialises and that carries the
// device record query.

#include "Singleton.h"

#include "api/TamberClient.h"

#include <QMutex>

struct RecordFileEntry;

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
    // Looks through the record lists that record queries stored (ids 0 upwards
    // until one is missing) for found recordings of the device with that type
    // and those begin and end times (seconds since 1970). Copies the first
    // into out and returns the number of matches.
    int findQueryRecord(int deviceId, int recordType, int64_t start, int64_t end, RecordFileEntry* out) const;

private:
    friend class Singleton<CNetManager>;
    CNetManager() = default;

    mutable QMutex m_mutex;
    int m_initialised = 0;
    ClientEventCallback m_callback = nullptr;
    intptr_t m_user = 0;
};
