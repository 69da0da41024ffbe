#pragma once
// Live-view handle: starts and stops live video in the play windows and turns the live-view worker's answers and notices into events.

#include "RequestMsg.h"
#include "Singleton.h"

class CMonitorHandle {
public:
    static CMonitorHandle* getInstance() { return Singleton<CMonitorHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CMonitorHandle>::destroyInstance(); }

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CMonitorHandle>;
    void onDeviceLost(int deviceId, int loginHandle);
    CMonitorHandle() = default;
};
