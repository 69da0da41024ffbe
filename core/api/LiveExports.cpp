// Exports of live view: play windows, preview, snapshots and rendering. They
// look at the window records under each record's short lock and post to the
// live-view worker; none waits for a device.

#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "bus/CMonitorHandle.h"
#include "bus/CRequestRouter.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"

#include <vector>

namespace {
CRequestRouter* router() { return CRequestRouter::getInstance(); }
CMonitorHandle* monitor() { return CMonitorHandle::getInstance(); }
} // namespace

int Tamber_Client_CreatePlayWindow(int window, intptr_t nativeWindow, int type)
{
    if (type == 0 && window >= 0 && window < CRequestRouter::kPreviewWindows)
        router()->createPreviewWindow(nativeWindow, window);
    else if (type == 1 && window >= 0)
        router()->createPlaybackWindow(nativeWindow, window);
    return 0;
}

int Tamber_Client_StartPreview(int deviceId, int window, int channel, int stream)
{
    monitor()->startPreview(deviceId, channel, window, stream, 1, 1, 0);
    return 1;
}

int Tamber_Client_StartPreviewAll(int stream)
{
    std::vector<int> ids;
    CDeviceInfoManager::getInstance()->forEachDevice([&](const Tamber_DeviceInfo& d) {
        ids.push_back(d.ID);
        return true;
    });
    size_t next = 0;
    for (int w = 0; w < CRequestRouter::kPreviewWindows && next < ids.size(); ++w) {
        if (router()->getPreviewWindow(w))
            monitor()->startPreview(ids[next++], 0, w, stream, 1, 1, 0);
    }
    return 1;
}

int Tamber_Client_StopPreviewByWnd(int window)
{
    monitor()->stopPreviewByWnd(window, 0);
    return 1;
}

int Tamber_Client_StopPreview(int deviceId, int channel)
{
    monitor()->stopPreviewByChannel(deviceId, channel);
    return 1;
}

int Tamber_Client_IsWindowPlaying(int window)
{
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    if (!rec)
        return 0;
    const PlayWindowFields f = rec->snapshot();
    return (f.playState != 0 || f.pendingOpen != 0) ? 1 : 0;
}

int Tamber_Client_GetWndChannelInfo(int window, int* deviceId, int* channel)
{
    if (!deviceId || !channel)
        return -1;
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    if (!rec)
        return -37;
    const PlayWindowFields f = rec->snapshot();
    *deviceId = f.deviceId;
    *channel = f.channel;
    return f.playStatus != 0 ? 1 : 0;
}

int Tamber_Client_SetPlayRenderStatus(int first, int end, int render)
{
    RequestMsg m;
    m.w[0] = 176;
    m.w[1] = MsgKindNotice;
    m.w[4] = first;
    m.w[5] = end;
    m.w[6] = render ? 1 : 0;
    CAppThread::postMessage(m);
    return 1;
}

int Tamber_Client_CaptureByWnd(int window, int, const char* file)
{
    return monitor()->captureByWnd(window, file) ? 1 : 0;
}

int Tamber_Client_CaptureByChannel(int deviceId, int channel, int, const char* file)
{
    return monitor()->captureByChannel(deviceId, channel, file) ? 1 : 0;
}
