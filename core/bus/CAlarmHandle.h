#pragma once
// Alarm handle: device alarms with their linkage and settings.

#include "RequestMsg.h"
#include "Singleton.h"

class CAlarmHandle {
public:
    static CAlarmHandle* getInstance() { return Singleton<CAlarmHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CAlarmHandle>::destroyInstance(); }

    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CAlarmHandle>;
    CAlarmHandle() = default;
};
