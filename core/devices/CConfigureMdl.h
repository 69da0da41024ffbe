#pragma once
// Configuration worker module (messages 252-349). Built so far: the PTZ
// commands of live windows (253-262), carried out through the device's
// connector; presets and PTZ tours that the device accepted are kept in the
// data store's PTZ cache.

#include "bus/CWorkerModule.h"

class CConfigureMdl : public CWorkerModule {
public:
    explicit CConfigureMdl(CProcessBase* parent) : CWorkerModule(parent) {}

    int HandleRequest(ModuleMsg& msg) override;

private:
    int HandlePtz(ModuleMsg& msg);
};
