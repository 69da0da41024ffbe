#pragma once
// Device-control worker module (messages 352-399): talk, reboot, time.

#include "bus/CWorkerModule.h"

class CDevControlMdl : public CWorkerModule {
public:
    explicit CDevControlMdl(CProcessBase* parent) : CWorkerModule(parent) {}
};
