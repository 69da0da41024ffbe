#include "CMonitorHandle.h"

#include "CAppThread.h"
#include "CRequestRouter.h"

#include "store/CDataCenter.h"

void CMonitorHandle::onAnswer(const RequestMsg&, const RequestMsg&) {}

void CMonitorHandle::onNotice(const RequestMsg& m)
{
    switch (m.w[0]) {
    case 1:
        onDeviceLost(m.w[10], m.w[11]);
        break;
    default:
        break;
    }
}

// Notice 1 with a login handle: the login worker marked the device
// disconnected. The client hears of it, the login worker logs the lost session
// out (which queues the device for a new login) and the workers release the
// device. A device that is online again, or unknown, is left alone.
void CMonitorHandle::onDeviceLost(int deviceId, int loginHandle)
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    if (!dc || deviceId <= 0 || loginHandle <= 0)
        return;
    if (dc->getDeviceState(deviceId) == DeviceStateOnline || !dc->getDeviceInfo(deviceId))
        return;
    if (CRequestRouter* r = CRequestRouter::instanceIfAny())
        r->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, deviceId);

    RequestMsg logout;
    logout.w[0] = 204;
    logout.w[1] = MsgKindNotice;
    logout.w[3] = 0;
    logout.w[10] = deviceId;
    logout.w[11] = loginHandle;
    CAppThread::postMessage(logout);

    RequestMsg release;
    release.w[0] = 101;
    release.w[1] = MsgKindNotice;
    release.w[10] = deviceId;
    CAppThread::postMessage(release);
}
