#pragma once
// Common base of the worker modules that CLogicMdl owns. A worker handles the
// message numbers of its range; a request it does not handle is answered with
// -25 (not supported) so that no caller waits for an answer that never comes.

#include "CProcessBase.h"

class CWorkerModule : public CProcessBase {
public:
    static constexpr int kNotSupported = -25;

    explicit CWorkerModule(CProcessBase* parent) : CProcessBase(parent, false) {}

    void route(const ModuleMsg&) override {}
    int HandleRequest(ModuleMsg&) override { return kNotSupported; }
    int HandleNotice(ModuleMsg&) override { return 0; }
};
