#pragma once
// Local recording module. It handles no message numbers; its side threads
// watch the record disks, check the record plans and recycle old files.

#include "bus/CWorkerModule.h"

class CRecordMdl : public CWorkerModule {
public:
    explicit CRecordMdl(CProcessBase* parent) : CWorkerModule(parent) {}

    // Sets the module's stop flag and waits for its side threads.
    void stopRecordThread();
};

// Placeholder alarm module: no data, no thread.
class CAlarmMdl {
};
