#pragma once
// Device-control handle: turns the talk, reboot and clock exports into
// requests for the device-control worker and its result notices into the
// client's device events. It returns at once; requests are posted from the
// caller's thread and notices are handled on the dispatcher thread.

#include "RequestMsg.h"
#include "Singleton.h"

class CDevCtrlHandle {
public:
    static CDevCtrlHandle* getInstance() { return Singleton<CDevCtrlHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CDevCtrlHandle>::destroyInstance(); }

    void startTalk(int deviceId);
    void stopTalk(int deviceId);
    void rebootDevice(int deviceId);
    void syncDeviceTime(int deviceId);

    // Notices 22 (reboot), 23 (clock) and 24 (other control results, among
    // them a failed talk start) become device events 7, 9 and 8.
    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CDevCtrlHandle>;
    CDevCtrlHandle() = default;

    static void request(int number, int deviceId, int audioFormat = 0);
};
