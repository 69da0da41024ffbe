#pragma once
// Configuration handle: device configuration reads and writes, logs and firmware upgrades.

#include "RequestMsg.h"
#include "Singleton.h"

class CConfigureHandle {
public:
    static CConfigureHandle* getInstance() { return Singleton<CConfigureHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CConfigureHandle>::destroyInstance(); }

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);
    // Starts the upgrade of the next device of a batch, if any.
    void startNextBatchUpgrade();

private:
    friend class Singleton<CConfigureHandle>;
    CConfigureHandle() = default;
};
