#pragma once
// The core library's in-memory model of the logged-in user's data.

#include "bus/Singleton.h"

#include <QMutex>

#include <cstdint>

class CDataCenter {
public:
    static CDataCenter* getInstance() { return Singleton<CDataCenter>::getInstance(); }
    static CDataCenter* instanceIfAny() { return Singleton<CDataCenter>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CDataCenter>::destroyInstance(); }

    void setClientMode(int mode);
    int clientMode() const;

    // Tamber_Client_RegisterAllCallback: two further callbacks with one shared
    // user value; nothing calls them.
    void setRegisteredCallback(int type, void* fn, intptr_t user);
    void* registeredCallback(int type) const;
    intptr_t registeredUser() const;

private:
    friend class Singleton<CDataCenter>;
    CDataCenter() = default;

    mutable QMutex m_mutex;
    int m_clientMode = 0;
    void* m_callbacks[2] = {nullptr, nullptr};
    intptr_t m_callbackUser = 0;
};
