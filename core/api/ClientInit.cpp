// Start, stop and capability exports of the core library.

#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "bus/CLogicMdl.h"
#include "bus/CNetManager.h"
#include "bus/CRequestRouter.h"
#include "store/CDataCenter.h"

#include <QMutex>

namespace {
// Init and UnInit are meant for the caller's main thread; the lock keeps two
// of them from interleaving all the same.
QMutex g_lifecycleMutex;
} // namespace

int Tamber_Client_Init(int, ClientEventCallback callback, intptr_t user, int clientMode)
{
    QMutexLocker l(&g_lifecycleMutex);
    CRequestRouter::getInstance()->setCallback(callback, user);
    if (!CAppThread::current())
        CAppThread::setCurrent(new CAppThread());
    CDataCenter::getInstance()->setClientMode(clientMode);
    CNetManager::getInstance()->init(callback, user);
    return 0;
}

int Tamber_Client_UnInit(void)
{
    QMutexLocker l(&g_lifecycleMutex);
    CAppThread* t = CAppThread::current();
    if (!t)
        return 0;
    // The recordings end while the caller still hears of it (its client log
    // notes each end); then no event reaches a caller that is shutting down:
    // the callback goes, and clearCallback() returns only once no callback
    // call is running.
    if (CRequestRouter* r = CRequestRouter::instanceIfAny()) {
        if (CLogicMdl* logic = r->logicMdlIfAny())
            logic->endRecordings();
        r->clearCallback();
    }
    t->stop();
    CAppThread::setCurrent(nullptr);
    delete t;
    if (CDataCenter* dc = CDataCenter::instanceIfAny())
        dc->closeRecordPlan();
    return 0;
}

int Tamber_Client_GetVendorCap(void) { return 1 | 8 | 4 | 2 | 128; }

int Tamber_Client_GetPlatformCap(void) { return 1 | 2; }

int Tamber_Client_RegisterAllCallback(int type, void* function, intptr_t user)
{
    CDataCenter::getInstance()->setRegisteredCallback(type, function, user);
    return 1;
}
