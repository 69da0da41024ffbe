#pragma once
// Playback and download worker module (messages 402-499).

#include "bus/CWorkerModule.h"

class CPlayBackMdl : public CWorkerModule {
public:
    explicit CPlayBackMdl(CProcessBase* parent) : CWorkerModule(parent) {}
};
