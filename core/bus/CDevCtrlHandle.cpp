/*
 * Posts fire-and-forget requests into the device-control range and maps the result notices to
 * client device events.
 */
#include "CDevCtrlHandle.h"

#include "CAppThread.h"
#include "CRequestRouter.h"

#include "api/TamberClient.h"

namespace {
// The talk audio framing the device receives: G.711 A-law.
constexpr int kTalkAudioALaw = 2;
} // namespace

void CDevCtrlHandle::request(int number, int deviceId, int audioFormat)
{
    RequestMsg m;
    m.w[0] = number;
    m.w[1] = MsgKindRequest;
    m.w[4] = audioFormat;
    m.w[10] = deviceId;
    // The post result is dropped, so with no dispatcher running the request is lost without a
    // report.
    CAppThread::postMessage(m);
}

// Only talk start carries an audio format in word 4; the other requests send 0.
void CDevCtrlHandle::startTalk(int deviceId) { request(352, deviceId, kTalkAudioALaw); }
void CDevCtrlHandle::stopTalk(int deviceId) { request(353, deviceId); }
void CDevCtrlHandle::rebootDevice(int deviceId) { request(355, deviceId); }
void CDevCtrlHandle::syncDeviceTime(int deviceId) { request(356, deviceId); }

void CDevCtrlHandle::onNotice(const RequestMsg& m)
{
    int code;
    switch (m.w[0]) {
    case 22:
        code = TAMBER_DEV_REBOOT_RESULT;
        break;
    case 23:
        code = TAMBER_DEV_TIME_SYNC_RESULT;
        break;
    case 24:
        code = TAMBER_DEV_CONTROL_RESULT;
        break;
    default:
        return; // 352 and 353 are accepted and need nothing
    }
    // instanceIfAny keeps a late notice from creating the router; word 3 is passed as the event's
    // fifth argument.
    if (CRequestRouter* r = CRequestRouter::instanceIfAny())
        r->notifyClient(TAMBER_CAT_DEVICE, code, m.w[10], 0, m.w[3]);
}
