/*
 * Owns the dispatch thread that carries every answer and notice from the router's response queue
 * to its handler. The constructor prepares the maker's connector and the decoding channels, points
 * the logic module's output at onModuleMessage, and starts the thread last. post registers
 * requests with the router before forwarding them to the logic module; module messages come back
 * into the response queue, and run pops each one, routes it by kind and number to a handle, the
 * data center or a client event, and reports the chosen receiver to an optional observer. Teardown
 * stops the thread and then destroys the singletons in a fixed order.
 */
#include "CAppThread.h"

#include "CAlarmHandle.h"
#include "CConfigureHandle.h"
#include "ConfigBlockTable.h"
#include "CDevCtrlHandle.h"
#include "CLogicMdl.h"
#include "CMonitorHandle.h"
#include "CPlaybackHandle.h"
#include "CProcessBase.h"
#include "CRequestRouter.h"
#include "DebugLog.h"

#include "decode/CDecodeChannelPool.h"
#include "devices/ISocketInterFace.h"
#include "store/CDataCenter.h"
#include "store/CRecordSettingCache.h"

#include <QMutex>

namespace {
// Set through setCurrent; while it is null, postMessage returns -1.
std::atomic<CAppThread*> g_current{nullptr};
std::atomic<CAppThread::DispatchObserver> g_observer{nullptr};
std::atomic<void*> g_observerUser{nullptr};
// Held around a call of the observer and while it is changed: once the
// setter returns, no call of the previous observer is running.
QMutex g_observerMutex;
// Qt's QThread::Priority value for InheritPriority, so the thread takes its creator's priority.
constexpr int kInheritPriority = 7;
} // namespace

void CAppThread::setDispatchObserver(DispatchObserver fn, void* user)
{
    QMutexLocker l(&g_observerMutex);
    g_observerUser.store(user);
    g_observer.store(fn);
}

CAppThread* CAppThread::current() { return g_current.load(); }
void CAppThread::setCurrent(CAppThread* t) { g_current.store(t); }

int CAppThread::postMessage(RequestMsg& msg)
{
    CAppThread* t = current();
    return t ? t->post(msg) : -1;
}

CAppThread::CAppThread()
{
    // The maker's connector first: it starts the maker's SDK before any worker.
    ISocketInterFace::createConnector(0, VendorMaker);
    // One decoding channel per play window: 256 live and 64 playback windows.
    CDecodeChannelPool::getInstance()->create(CDecodeChannelPool::kMaxChannels);
    CLogicMdl* logic = CRequestRouter::getInstance()->getLogicMdl();
    // The sink receives this as its user pointer, and onModuleMessage forwards only when that
    // pointer is non-null.
    logic->setSink(&CAppThread::onModuleMessage, this);
    m_stop.store(false);
    start(static_cast<QThread::Priority>(kInheritPriority));
}

CAppThread::~CAppThread()
{
    // The thread is joined first so that run no longer touches the router or any handle while they
    // are destroyed.
    if (isRunning())
        stop();
    // The data loader sends its event through the router: it ends first.
    if (CDataCenter* dc = CDataCenter::instanceIfAny())
        dc->stopLoader();
    CMonitorHandle::destroyInstance();
    CPlaybackHandle::destroyInstance();
    CConfigureHandle::destroyInstance();
    ConfigBlockTable::clear();
    CDevCtrlHandle::destroyInstance();
    // The alarm handle goes before the router because its thread delivers into the router.
    CAlarmHandle::destroyInstance();
    CRequestRouter::destroyInstance();
    CDataCenter::destroyInstance();
    // The record settings, disk state and plans belong to the user who was
    // logged in: a later start loads its own user's (the record workers that
    // used them ended with the router's logic module).
    CRecordSettingCache::destroyInstance();
    ISocketInterFace::cleanupSdk(0, VendorMaker);
    ISocketInterFace::cleanupSdk(0, 5);
}

int CAppThread::post(RequestMsg& msg)
{
    CRequestRouter* router = CRequestRouter::getInstance();
    // Only requests are registered, so that dispatchAnswer can later take the request back by the
    // answer's word 2; an answer whose word 2 matches no pending request is dropped.
    if (msg.w[1] == MsgKindRequest)
        router->registerRequest(msg);
    router->getLogicMdl()->post(msg);
    // Always 0: a failure inside the logic module is not reported back.
    return 0;
}

int CAppThread::onModuleMessage(const ModuleMsg& msg, void* user)
{
    if (user)
        CRequestRouter::getInstance()->pushResponse(msg.request());
    return 0;
}

void CAppThread::stop()
{
    m_stop.store(true);
    if (CRequestRouter* r = CRequestRouter::instanceIfAny())
        r->wake();
    wait();
}

void CAppThread::run()
{
    CRequestRouter* router = CRequestRouter::getInstance();
    RequestMsg msg;
    while (!m_stop.load()) {
        // A return of 0 means a message was taken; each one is dispatched before the stop flag is
        // checked again.
        if (router->popResponse(msg) == 0) {
            const Receiver r = dispatch(msg);
            // The unlocked load skips the mutex when no observer is set; the second load under the
            // lock catches an observer that was cleared in between.
            if (g_observer.load()) {
                QMutexLocker l(&g_observerMutex);
                if (DispatchObserver obs = g_observer.load())
                    obs(msg, r, g_observerUser.load());
            }
            continue;
        }
        // A positive polling interval sleeps and retries; otherwise the thread blocks in
        // waitResponse until a response arrives or stop calls wake.
        const int poll = BusWait::pollingMs();
        if (poll > 0)
            QThread::msleep(static_cast<unsigned long>(poll));
        else
            router->waitResponse(-1);
    }
}

CAppThread::Receiver CAppThread::dispatch(const RequestMsg& msg)
{
    switch (msg.w[1]) {
    case MsgKindAnswer:
        return dispatchAnswer(msg);
    case MsgKindNotice:
        return dispatchNotice(msg);
    default:
        return Dropped;
    }
}

CAppThread::Receiver CAppThread::dispatchAnswer(const RequestMsg& answer)
{
    RequestMsg request;
    if (CRequestRouter::getInstance()->takePendingRequest(answer.w[2], request) != 0)
        return Dropped;
    const int n = answer.w[0];
    switch (n) {
    case 152: case 153: case 154: case 157: case 158: case 164: case 168:
    case 202: case 280: case 352: case 353:
        CMonitorHandle::getInstance()->onAnswer(request, answer);
        return MonitorHandle;
    case 402: case 403: case 404: case 406: case 407: case 415:
        CPlaybackHandle::getInstance()->onAnswer(request, answer);
        return PlaybackHandle;
    default:
        break;
    }
    if (n >= 253 && n <= 255) {
        // Whether the device set, deleted or went to the preset (the answer
        // carries the request's words): the client tells the person.
        const int32_t* w = answer.w;
        // The last value is 1 when word 3 is 0, so an answer with word 3 equal to -2 reaches the
        // client as 0.
        CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_PTZ_PRESET, w[10], w[4], w[5], w[11],
                                                    w[3] == 0 ? 1 : 0);
        return ClientEvent;
    }
    // Answers numbered 273 to 279 that are not caught by the list above go to the configure handle
    // together with their request.
    if (n >= 273 && n <= 279) {
        CConfigureHandle::getInstance()->onAnswer(request, answer);
        return ConfigureHandle;
    }
    return Dropped;
}

CAppThread::Receiver CAppThread::dispatchNotice(const RequestMsg& m)
{
    CRequestRouter* router = CRequestRouter::getInstance();
    const int32_t* w = m.w;
    // The notice's text pointer travels to the client as an integer value through notifyClient's
    // number parameters.
    const intptr_t text = reinterpret_cast<intptr_t>(m.text());
    switch (w[0]) {
    case 1: case 3: case 4: case 6: case 10: case 11: case 12:
        CMonitorHandle::getInstance()->onNotice(m);
        return MonitorHandle;
    case 2:
        // The alarm handle only queues the notice, so the dispatcher returns at once; its thread
        // later sends back notice 5.
        CAlarmHandle::getInstance()->onNotice(m);
        return AlarmHandle;
    case 5:
        router->notifyClient(TAMBER_CAT_ALARM, w[5], w[10], w[4], w[11], w[12]);
        return ClientEvent;
    case 7:
        CPlaybackHandle::getInstance()->onNotice(m);
        return PlaybackHandle;
    case 8:
        // The login worker changed a device record: write it to the database.
        CDataCenter::getInstance()->saveDevice(w[10]);
        return DataCenter;
    case 16: case 17: case 18: case 19: case 20: case 21:
        CConfigureHandle::getInstance()->onNotice(m);
        return ConfigureHandle;
    case 22: case 23: case 24:
        CDevCtrlHandle::getInstance()->onNotice(m);
        return DevCtrlHandle;
    case 25:
        router->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_PTZ_LOG, w[10], w[4], w[5], w[12]);
        return ClientEvent;
    case 26:
        router->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_SOUND_LOG, w[10], w[4], w[5], w[12]);
        return ClientEvent;
    case 27:
        router->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_COLOR_LOG, w[10], w[4], w[5]);
        return ClientEvent;
    case 28:
        // A missing device is only logged; the progress still goes to the client with word 10 as
        // it is.
        if (w[10] == -1)
            debugLine("upgrade progress without a device");
        router->notifyClient(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS, w[10], w[4], w[5], w[6], w[7], w[11]);
        // Word 4 equal to 2 with word 6 at 0 or 1 starts the next batch upgrade: 2 and 1 starts
        // it, 2 and 2 does not.
        if (w[4] == 2 && (w[6] == 1 || w[6] == 0))
            CConfigureHandle::getInstance()->startNextBatchUpgrade();
        return ClientEvent;
    case 271:
        router->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_PAGE, w[10], 0, w[4], text);
        return ClientEvent;
    case 272:
        router->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_RESULT, w[10], w[4], w[5], text);
        return ClientEvent;
    case 402:
        // A non-negative word 3 sends word 4 and the text; a negative one sends word 11 and word 3
        // itself in their place.
        if (w[3] >= 0)
            router->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_FOUND, w[10], 0, w[4], text);
        else
            router->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_FOUND, w[10], w[11], w[3]);
        return ClientEvent;
    default:
        return Dropped;
    }
}
