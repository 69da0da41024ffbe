#pragma once
// Device-control handle: talk, reboot and time sync.

#include "RequestMsg.h"
#include "Singleton.h"

class CDevCtrlHandle {
public:
    static CDevCtrlHandle* getInstance() { return Singleton<CDevCtrlHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CDevCtrlHandle>::destroyInstance(); }

    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CDevCtrlHandle>;
    CDevCtrlHandle() = default;
};
