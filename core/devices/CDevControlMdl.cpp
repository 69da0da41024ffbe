/*
 * Handles device-control messages on the module's thread. Request 352 starts a talk, 353 stops it
 * (as a request or a notice), notice 354 ends a lost device's talk, 355 reboots the device and 356
 * sets its clock. Each handler takes the device id from word 10 and gets or makes that device's
 * control session. Outcomes go back as an answer with 0, a result notice to the application, or a
 * client notification through the request router. m_lock guards the session map.
 */
#include "CDevControlMdl.h"

#include "CDevCtrlSession.h"

#include "api/TamberClient.h"
#include "bus/CRequestRouter.h"
#include "store/CDeviceInfoManager.h"

namespace {

constexpr int kUnknownDevice = -1;
constexpr int kTalkStartFailed = -3;

bool deviceExists(int id)
{
    Tamber_DeviceInfo d;
    return CDeviceInfoManager::getInstance()->copyDevice(id, &d);
}

} // namespace

CDevControlMdl::CDevControlMdl(CProcessBase* parent) : CWorkerModule(parent) {}

// Sessions are moved out under the lock and destroyed after it is released, so their destructors
// run without m_lock held.
CDevControlMdl::~CDevControlMdl()
{
    // Sessions end their talks as they go.
    std::map<QByteArray, std::unique_ptr<CDevCtrlSession>> all;
    {
        QMutexLocker l(&m_lock);
        all.swap(m_sessions);
    }
    all.clear();
}

CDevCtrlSession* CDevControlMdl::getSession(const QByteArray& name, int deviceId)
{
    QMutexLocker l(&m_lock);
    // A named lookup matches the key. With an empty name the map is scanned for the device id.
    if (!name.isEmpty()) {
        auto it = m_sessions.find(name);
        if (it != m_sessions.end())
            return it->second.get();
    } else {
        for (auto& kv : m_sessions)
            if (kv.second->deviceId() == deviceId)
                return kv.second.get();
    }
    // An unnamed session is keyed by the id in decimal: device 17 gets the key "17".
    const QByteArray key = name.isEmpty() ? QByteArray::number(deviceId) : name;
    auto* s = new CDevCtrlSession(key, deviceId);
    // The map owns the session; the returned pointer stays valid until the module is destroyed.
    m_sessions[key].reset(s);
    return s;
}

size_t CDevControlMdl::sessionCount() const
{
    QMutexLocker l(&m_lock);
    return m_sessions.size();
}

int CDevControlMdl::HandleRequest(ModuleMsg& msg)
{
    // Unknown message numbers give -1.
    switch (msg.w[0]) {
    case 352:
        return handleStartTalk(msg);
    case 353:
        return handleStopTalk(msg, true);
    case 355:
        return handleRebootOrTime(msg, true);
    case 356:
        return handleRebootOrTime(msg, false);
    default:
        return -1;
    }
}

int CDevControlMdl::HandleNotice(ModuleMsg& msg)
{
    switch (msg.w[0]) {
    case 353:
        handleStopTalk(msg, false);
        break;
    case 354:
        // The device was reported lost: end its talk without an answer.
        getSession(QByteArray(), msg.w[10])->stopTalk();
        break;
    default:
        break;
    }
    return 0;
}

int CDevControlMdl::HandleAnswer(ModuleMsg&, ModuleMsg&) { return 0; }

int CDevControlMdl::handleStartTalk(ModuleMsg& msg)
{
    const int deviceId = msg.w[10];
    // An unknown device gets notice 24 with -1 and no answer.
    if (!deviceExists(deviceId)) {
        postResultNotice(24, deviceId, kUnknownDevice);
        return kUnknownDevice;
    }
    CDevCtrlSession* s = getSession(QByteArray(), deviceId);
    // The audio format from word 4 is set before the talk starts.
    s->setAudioFormat(msg.w[4]);
    if (!s->startTalk()) {
        // The caller learns of a failed start from event (1, 8) with the
        // result in p3.
        postResultNotice(24, deviceId, kTalkStartFailed);
        return kTalkStartFailed;
    }
    CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_TALK_STARTED, deviceId);
    answerZero(msg);
    return 0;
}

int CDevControlMdl::handleStopTalk(ModuleMsg& msg, bool request)
{
    const int deviceId = msg.w[10];
    CDevCtrlSession* s = getSession(QByteArray(), deviceId);
    // Every removal of a device asks for a stop, talking or not: only the end
    // of a talk that ran is reported (and logged by the client as such).
    const bool talked = s->isTalking();
    // A failed stop answers a request with 0 and returns 0. A successful stop returns 1 with no
    // answer.
    if (!s->stopTalk()) {
        if (request)
            answerZero(msg);
        return 0;
    }
    if (talked)
        CRequestRouter::getInstance()->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_TALK_STOPPED, deviceId);
    return 1;
}

int CDevControlMdl::handleRebootOrTime(ModuleMsg& msg, bool reboot)
{
    const int deviceId = msg.w[10];
    CDevCtrlSession* s = getSession(QByteArray(), deviceId);
    // A reboot's bool becomes 1 or 0, and syncTime's result is passed on as is. Notice 22 or 23 is
    // posted either way. A result of 1 returns 1 without an answer, and any other result is
    // answered with 0.
    const int result = reboot ? (s->reboot() ? 1 : 0) : s->syncTime();
    postResultNotice(reboot ? 22 : 23, deviceId, result);
    if (result == 1)
        return 1;
    answerZero(msg);
    return 0;
}

void CDevControlMdl::postResultNotice(int number, int deviceId, int result)
{
    ModuleMsg n;
    n.w[0] = number;
    n.w[1] = MsgKindNotice;
    // The result travels in word 3 and the device id in word 10.
    n.w[3] = result;
    n.w[10] = deviceId;
    n.source = ModuleDevControl;
    n.destination = ModuleApplication;
    postRequest(n);
}

void CDevControlMdl::answerZero(const ModuleMsg& request)
{
    ModuleMsg a = makeAnswer(request, 0);
    postRequest(a);
}
