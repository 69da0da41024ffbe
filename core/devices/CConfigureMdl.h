#pragma once
// Configuration worker module (messages 252-349).

#include "bus/CWorkerModule.h"

class CConfigureMdl : public CWorkerModule {
public:
    explicit CConfigureMdl(CProcessBase* parent) : CWorkerModule(parent) {}
};
