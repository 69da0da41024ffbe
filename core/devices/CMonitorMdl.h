#pragma once
// Live-view worker module (messages 152-199).

#include "bus/CWorkerModule.h"

class CMonitorMdl : public CWorkerModule {
public:
    explicit CMonitorMdl(CProcessBase* parent) : CWorkerModule(parent) {}

    // 1 when the live-view session of the device channel records, else 0.
    int isRecording(int deviceId, int channel) const;
};
