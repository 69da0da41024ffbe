/*
 * Owns the worker modules and runs its own message loop. The loop sends each message to the worker
 * of its destination, to the application sink, or to this module's own handlers. Messages from the
 * application enter through post(), which sets the destination from the number range. Shutdown
 * stops this loop first, drops the sink, and then stops and frees the workers; the forwarders at
 * the end call the login and live-view modules directly.
 */
#include "CLogicMdl.h"

#include "devices/CConfigureMdl.h"
#include "devices/CDevControlMdl.h"
#include "devices/CLoginDeviceMdl.h"
#include "devices/CMonitorMdl.h"
#include "devices/CPlayBackMdl.h"
#include "devices/CRecordMdl.h"

#include "bus/DebugLog.h"

namespace {
constexpr int kInheritPriority = 7;
}

CLogicMdl::CLogicMdl() : CProcessBase(this, true)
{
    m_monitorMdl = new CMonitorMdl(this);
    m_logDevMdl = new CLoginDeviceMdl(this);
    m_cfgMdl = new CConfigureMdl(this);
    m_devCtrlMdl = new CDevControlMdl(this);
    m_playbackMdl = new CPlayBackMdl(this);
    m_recordMdl = new CRecordMdl(this);
    // The alarm module gets no parent and, like the record module, is not started here.
    m_alarmMdl = new CAlarmMdl();

    m_monitorMdl->start(kInheritPriority);
    m_logDevMdl->start(kInheritPriority);
    m_cfgMdl->start(kInheritPriority);
    m_devCtrlMdl->start(kInheritPriority);
    m_playbackMdl->start(kInheritPriority);
    // The routing loop starts last, after every worker it can push to is running.
    start(kInheritPriority);
}

template <typename T> void CLogicMdl::stopAndDelete(T*& module, const char* name)
{
    if (!module)
        return;
    debugLine(QString("SAFE_DELETE(%1) before").arg(name));
    if (module->isRunning()) {
        // The stop already ran in stopAllThread(); a thread still running here
        // is blocked in a handler: keep the object, cut it off from us.
        module->detachParent();
        // Nulling the pointer on both paths keeps later calls that test it from reaching the
        // detached module.
        module = nullptr;
        return;
    }
    delete module;
    module = nullptr;
}

void CLogicMdl::stopAllThread()
{
    debugLine("StopAllThread() before");
    // The record thread is stopped before the workers, and each worker gets StopThread(-1).
    if (m_recordMdl)
        m_recordMdl->stopRecordThread();
    m_monitorMdl->StopThread(-1);
    m_logDevMdl->StopThread(-1);
    m_cfgMdl->StopThread(-1);
    m_devCtrlMdl->StopThread(-1);
    m_playbackMdl->StopThread(-1);
    debugLine("  m_playbackMdl->StopThread() after");
}

CLogicMdl::~CLogicMdl()
{
    debugLine("StopThread() before");
    // Stopping our own loop first means route() can no longer push into the workers deleted below.
    if (!StopThread(-1)) {
        // Our own loop only runs route(), which never blocks; wait for it so
        // that the base destructor does not meet a running thread.
        wait();
    }
    {
        // Cleared under the same mutex route() holds while calling the sink, so no application
        // callback runs after this block.
        QMutexLocker l(&m_sinkMutex);
        m_sink = nullptr;
        m_sinkUser = nullptr;
    }
    stopAllThread();
    stopAndDelete(m_monitorMdl, "m_monitorMdl");
    stopAndDelete(m_logDevMdl, "m_logDevMdl");
    stopAndDelete(m_cfgMdl, "m_cfgMdl");
    stopAndDelete(m_devCtrlMdl, "m_devCtrlMdl");
    stopAndDelete(m_playbackMdl, "m_playbackMdl");
    stopAndDelete(m_recordMdl, "m_recordMdl");
    // The alarm module is deleted directly, with no thread check.
    delete m_alarmMdl;
    m_alarmMdl = nullptr;
}

int32_t CLogicMdl::destinationFor(int32_t n)
{
    // The gaps between ranges (200-201, 250-251, 350-351, 400-401) and every number outside them
    // fall to ModuleLogic. For example, 263 goes to configuration and 101 to this module.
    if (n >= 152 && n <= 199)
        return ModuleMonitor;
    if (n >= 202 && n <= 249)
        return ModuleLoginDevice;
    if (n >= 252 && n <= 349)
        return ModuleConfigure;
    if (n >= 352 && n <= 399)
        return ModuleDevControl;
    if (n >= 402 && n <= 499)
        return ModulePlayback;
    return ModuleLogic;
}

void CLogicMdl::post(const RequestMsg& msg)
{
    // Tagged with the application as source and queued on this module's own loop, so routing
    // happens on its thread, not the caller's.
    pushMessage(ModuleMsg(msg, ModuleApplication, destinationFor(msg.w[0])));
}

void CLogicMdl::setSink(Sink fn, void* user)
{
    QMutexLocker l(&m_sinkMutex);
    m_sink = fn;
    m_sinkUser = user;
}

CProcessBase* CLogicMdl::workerFor(int32_t destination) const
{
    switch (destination) {
    case ModuleMonitor:
        return m_monitorMdl;
    case ModuleDevControl:
        return m_devCtrlMdl;
    case ModulePlayback:
        return m_playbackMdl;
    case ModuleConfigure:
        return m_cfgMdl;
    case ModuleLoginDevice:
        return m_logDevMdl;
    default:
        return nullptr;
    }
}

void CLogicMdl::route(const ModuleMsg& msg)
{
    // A worker destination is checked first, and the message is pushed on unchanged.
    if (CProcessBase* worker = workerFor(msg.destination)) {
        worker->pushMessage(msg);
        return;
    }
    if (msg.destination == ModuleApplication) {
        QMutexLocker l(&m_sinkMutex);
        // The sink runs under m_sinkMutex, so setSink and the destructor wait for a call in
        // progress; its return value is ignored.
        if (m_sink)
            m_sink(msg, m_sinkUser);
        return;
    }
    // Addressed to CLogicMdl itself (0, 5 or anything else): handled by kind.
    ModuleMsg m(msg);
    switch (m.w[1]) {
    case MsgKindRequest:
        HandleRequest(m);
        break;
    case MsgKindAnswer: {
        ModuleMsg request;
        // An answer is matched to its request by the sequence number in word 2; an answer with no
        // pending request is dropped.
        if (takePending(m.w[2], request) == 0)
            HandleAnswer(m, request);
        break;
    }
    case MsgKindNotice:
        HandleNotice(m);
        break;
    default:
        break;
    }
}

// Requests addressed to this module are accepted and do nothing.
int CLogicMdl::HandleRequest(ModuleMsg&) { return 0; }

int CLogicMdl::HandleNotice(ModuleMsg& msg)
{
    switch (msg.w[0]) {
    case 101: {
        // The live-view handle has handled a lost device: release it in the
        // live-view and device-control workers.
        ModuleMsg n;
        n.w[0] = 177;
        n.w[1] = MsgKindNotice;
        n.w[10] = msg.w[10];
        n.source = ModuleLogic;
        n.destination = ModuleMonitor;
        m_monitorMdl->pushMessage(n);
        // The same message is pushed again with only its number and destination changed.
        n.w[0] = 354;
        n.destination = ModuleDevControl;
        m_devCtrlMdl->pushMessage(n);
        break;
    }
    case 701: {
        // Only the connector of vendor 5 posts it; its login handles are its
        // own numbers, looked up among that vendor's devices.
        constexpr int kVendorPostingLostNotice = 5;
        // Word 11 carries that vendor's login handle.
        m_logDevMdl->onDisconnect(kVendorPostingLostNotice, msg.w[11]);
        break;
    }
    default:
        break;
    }
    return 0;
}

void CLogicMdl::addDeviceToLoginList(int id) { m_logDevMdl->addLoginDevice(id); }
void CLogicMdl::addDeviceToRetryList(int id) { m_logDevMdl->addOfflineDevice(id); }
void CLogicMdl::reloginDevice(int id) { m_logDevMdl->reloginDevice(id); }
void CLogicMdl::addressGivenByHand(int id) { m_logDevMdl->addressGivenByHand(id); }
void CLogicMdl::startReloginThread() { m_logDevMdl->startCheckAllDevLinkStatus(); }
void CLogicMdl::reportLostConnection(int vendor, int loginHandle)
{
    // Tests the pointer first, so the call does nothing once the login module pointer has been
    // cleared.
    if (m_logDevMdl)
        m_logDevMdl->onDisconnect(vendor, loginHandle);
}
bool CLogicMdl::loginLost(int deviceId) { return m_logDevMdl && m_logDevMdl->loginLost(deviceId); }
int CLogicMdl::isRecording(int deviceId, int channel) { return m_monitorMdl->isRecording(deviceId, channel); }

int CLogicMdl::closeAllRecordings() { return m_monitorMdl ? m_monitorMdl->closeAllRecordings(true) : 0; }

int CLogicMdl::endRecordings()
{
    // The record thread stops first, so no plan opens a recording while the running ones are
    // closed.
    if (m_recordMdl)
        m_recordMdl->stopRecordThread();
    return m_monitorMdl ? m_monitorMdl->closeAllRecordings(false, true) : 0;
}
void CLogicMdl::setAutoModifyIP(bool on) { m_logDevMdl->setAutoModifyIP(on); }
