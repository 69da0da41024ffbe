// Exports of live view: play windows, preview, snapshots and rendering. They
// look at the window records under each record's short lock and post to the
// live-view worker; none waits for a device.

#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "bus/CLogicMdl.h"
#include "bus/CMonitorHandle.h"
#include "bus/CPlaybackHandle.h"
#include "bus/CRequestRouter.h"
#include "decode/CDecodeChannelPool.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"

#include <vector>

namespace {
// Live-view exports that act on preview windows (below kPreviewWindows) and playback windows (at
// or above it). Window state is read from the router's per-window records through snapshot().
// Device work is either posted as numbered RequestMsg notices through CAppThread or passed on to
// the monitor and playback handles. Playback windows are routed to CPlaybackHandle, and most
// exports return 1 whether or not the device later acts. A window must be created with
// CreatePlayWindow before the start, sound, colour and region calls find a record for it.
CRequestRouter* router() { return CRequestRouter::getInstance(); }
CMonitorHandle* monitor() { return CMonitorHandle::getInstance(); }
} // namespace

int Tamber_Client_CreatePlayWindow(int window, intptr_t nativeWindow, int type)
{
    // Type 0 accepts only preview indices, and type 1 accepts any non-negative index. Any other
    // combination returns 0 without creating anything, which is also the value on success.
    if (type == 0 && window >= 0 && window < CRequestRouter::kPreviewWindows)
        router()->createPreviewWindow(nativeWindow, window);
    else if (type == 1 && window >= 0)
        router()->createPlaybackWindow(nativeWindow, window);
    else
        return 0;
    // A window that plays draws into the new native window from now on; its
    // channel stays open (full screen, a tab moved to another window).
    if (nativeWindow != 0 && window < CDecodeChannelPool::kMaxChannels) {
        // Only a window index below the pool's channel count can have a decoding channel, so
        // larger playback indices skip the retarget.
        if (CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(window))
            ch->ChangeWindow(nativeWindow);
    }
    return 0;
}

int Tamber_Client_StartPreview(int deviceId, int window, int channel, int stream)
{
    // The trailing arguments 1, 1, 0 are the same ones StartPreviewAll passes, so both paths open
    // previews alike.
    monitor()->startPreview(deviceId, channel, window, stream, 1, 1, 0);
    return 1;
}

int Tamber_Client_StartPreviewAll(int stream)
{
    // The device ids are collected first so the later loop can pair them with windows without
    // holding the device store.
    std::vector<int> ids;
    CDeviceInfoManager::getInstance()->forEachDevice([&](const Tamber_DeviceInfo& d) {
        ids.push_back(d.ID);
        return true;
    });
    size_t next = 0;
    // Devices go to windows in order, and windows without a record are skipped. With three devices
    // and records only for windows 0 and 2, device one opens in window 0 and device two in window
    // 2, and the loop stops when either runs out. Each device opens its channel 0.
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
    // A window whose open is still pending counts as playing, so callers do not start a second
    // preview on it.
    return (f.playState != 0 || f.pendingOpen != 0) ? 1 : 0;
}

int Tamber_Client_GetWndChannelInfo(int window, int* deviceId, int* channel)
{
    // Returns -1 for a null output and -37 when the window has no record. Otherwise the outputs
    // are filled and the result is 1 only when playStatus is non-zero.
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
    // The render flag is normalised to 0 or 1. The two bounds are passed on unchanged.
    m.w[6] = render ? 1 : 0;
    CAppThread::postMessage(m);
    return 1;
}

int Tamber_Client_CaptureByWnd(int window, int, const char* file)
{
    // Indices at or above the preview count are playback windows, which the playback handle
    // captures.
    if (window >= CRequestRouter::kPreviewWindows)
        return CPlaybackHandle::getInstance()->capturePicture(window, file) ? 1 : 0;
    return monitor()->captureByWnd(window, file) ? 1 : 0;
}

int Tamber_Client_CaptureByChannel(int deviceId, int channel, int, const char* file)
{
    return monitor()->captureByChannel(deviceId, channel, file) ? 1 : 0;
}

namespace {

// The live window's record when it shows live video (any play state when
// anyState is set).
bool liveWindow(int window, PlayWindowFields* out, bool anyState = false)
{
    // Out-of-range indices never reach the router. `out` is written only when a record exists.
    CPlayWindowInfo* rec = window >= 0 && window < CRequestRouter::kPreviewWindows ? router()->getPreviewWindow(window)
                                                                                    : nullptr;
    if (!rec)
        return false;
    *out = rec->snapshot();
    // By default only playState 1 counts as live video. With anyState set, any non-zero state
    // passes.
    return anyState ? out->playState != 0 : out->playState == 1;
}

RequestMsg windowNotice(int number, const PlayWindowFields& f)
{
    // Each window notice carries the channel in w[4] and the device in w[10]. Callers add their
    // own fields after this.
    RequestMsg m;
    m.w[0] = number;
    m.w[1] = MsgKindNotice;
    m.w[4] = f.channel;
    m.w[10] = f.deviceId;
    return m;
}

// Switches the sound of one live window; the record keeps the new state.
void switchSound(int window, bool on)
{
    PlayWindowFields f;
    // Nothing is posted when the window is not live or its sound already matches `on`, so repeated
    // calls post once.
    if (!liveWindow(window, &f) || (f.sound != 0) == on)
        return;
    RequestMsg m = windowNotice(on ? 169 : 170, f);
    CAppThread::postMessage(m);
    // The record is updated after the notice is posted. The record is fetched again here because
    // liveWindow found it moments before.
    router()->getPreviewWindow(window)->setSound(on ? 1 : 0);
}

void soundAll(int window, bool on)
{
    if (window >= CRequestRouter::kPreviewWindows)
        return; // playback windows belong to the playback handle
    // A negative window switches every preview window in turn, and each one is checked on its own.
    if (window >= 0) {
        switchSound(window, on);
        return;
    }
    for (int w = 0; w < CRequestRouter::kPreviewWindows; ++w)
        switchSound(w, on);
}

} // namespace

int Tamber_Client_OpenSound(int window)
{
    if (window >= CRequestRouter::kPreviewWindows)
        return CPlaybackHandle::getInstance()->openSound(window);
    // Live windows always answer 1, even when switchSound changed nothing.
    soundAll(window, true);
    return 1;
}

int Tamber_Client_CloseSound(int window)
{
    if (window >= CRequestRouter::kPreviewWindows)
        return CPlaybackHandle::getInstance()->closeSound(window);
    soundAll(window, false);
    return 1;
}

int Tamber_Client_isSounding(int window)
{
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    return rec && rec->getSound() ? 1 : 0;
}

int Tamber_Client_SetColorInfo(int window, const int32_t* colour)
{
    PlayWindowFields f;
    // Colour may be set on a window in any non-zero play state, not only one that is showing
    // video.
    if (!colour || !liveWindow(window, &f, true))
        return 0;
    RequestMsg m = windowNotice(171, f);
    // The four colour values are spread over w[5], w[6], w[142] and w[2] in that order.
    m.w[5] = colour[0];
    m.w[6] = colour[1];
    m.w[142] = colour[2];
    m.w[2] = colour[3];
    CAppThread::postMessage(m);
    return 0;
}

int Tamber_Client_GetColorInfo(int window, int32_t* colour)
{
    if (!colour || window < 0 || window >= CRequestRouter::kPreviewWindows)
        return 0;
    // The player's own values: a call into the decoding channel, not the device.
    if (CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(window))
        ch->GetColor(0, &colour[0], &colour[1], &colour[2], &colour[3]);
    return 0;
}

int Tamber_Client_DisplayRegion(int window, int x1, int y1, int x2, int y2, int a, int b, unsigned char enable)
{
    if (window >= CRequestRouter::kPreviewWindows) {
        const int32_t rect[4] = {x1, y1, x2, y2};
        // Playback windows get the rectangle as an array, and `enable` is reduced to a bool.
        return CPlaybackHandle::getInstance()->setDisplayRegion(window, rect, a, b, enable != 0) ? 1 : 0;
    }
    PlayWindowFields f;
    if (!liveWindow(window, &f))
        return 0;
    RequestMsg m = windowNotice(175, f);
    // The window's handle goes into the message as a pointer at slot 8. The corners are split
    // across w[14], w[15], w[78] and w[79].
    m.setPtr(8, f.handle);
    m.w[14] = x1;
    m.w[15] = y1;
    m.w[78] = x2;
    m.w[79] = y2;
    m.w[5] = a;
    m.w[6] = b;
    m.w[7] = enable;
    CAppThread::postMessage(m);
    return 1;
}

int Tamber_Client_GetVideoSize(int window, int* width, int* height)
{
    if (!width || !height)
        return -1;
    if (window >= CRequestRouter::kPreviewWindows)
        return CPlaybackHandle::getInstance()->getVideoSize(window, width, height) ? 1 : 0;
    if (window < 0)
        return 0;
    CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(window);
    // Only an opened decoding channel is asked. Otherwise the result is 0 and the outputs are
    // untouched.
    return ch && ch->isOpened() && ch->GetVideoSize(0, width, height) ? 1 : 0;
}

// ------------------------------------------------------------------ recording

int Tamber_Client_StartManualRecord(int window, int, const char* folder)
{
    // A negative window walks all preview windows with playStatus 1. The first window already
    // recording returns -1 and ends the walk, and any windows started before it keep recording.
    if (window < 0) {
        for (int w = 0; w < CRequestRouter::kPreviewWindows; ++w) {
            CPlayWindowInfo* rec = router()->getPreviewWindow(w);
            if (!rec || rec->snapshot().playStatus != 1)
                continue;
            if (rec->getManualRecord())
                return -1;
            if (!monitor()->startManualRecord(rec, folder))
                return 0;
        }
        return 1;
    }
    // A playback window saves the stream it plays from a device.
    if (window >= CRequestRouter::kPreviewWindows) {
        // A playback window with no record returns 1 without saving anything.
        if (!router()->getPlaybackWindow(window))
            return 1;
        return CPlaybackHandle::getInstance()->startSaveStream(window, folder);
    }
    CPlayWindowInfo* rec = router()->getPreviewWindow(window);
    if (!rec)
        return 1;
    // -1 tells the caller that this window is already recording manually.
    if (rec->getManualRecord())
        return -1;
    return monitor()->startManualRecord(rec, folder) ? 1 : 0;
}

int Tamber_Client_StopManualRecord(int window)
{
    // A negative window stops every live window; a playback window ends the
    // saving of its stream.
    if (window >= CRequestRouter::kPreviewWindows) {
        CPlaybackHandle::getInstance()->stopSaveStream(window);
        return 1;
    }
    const int first = window < 0 ? 0 : window;
    // A negative window covers 0 to kPreviewWindows, and window 3 covers 3 only. Windows that are
    // not recording are skipped.
    const int end = window < 0 ? CRequestRouter::kPreviewWindows : window + 1;
    for (int w = first; w < end; ++w) {
        CPlayWindowInfo* rec = router()->getPreviewWindow(w);
        if (rec && rec->getManualRecord())
            monitor()->stopManualRecord(rec);
    }
    return 1;
}

int Tamber_Client_isRecording(int window)
{
    if (window >= CRequestRouter::kPreviewWindows)
        return CPlaybackHandle::getInstance()->isSavingStream(window) ? 1 : 0;
    CPlayWindowInfo* rec = window >= 0 && window < CRequestRouter::kPreviewWindows ? router()->getPreviewWindow(window)
                                                                                    : nullptr;
    // Answers 0 while no logic module exists, so the router is never made to create one here.
    CLogicMdl* logic = router()->logicMdlIfAny();
    if (!rec || !logic)
        return 0;
    const PlayWindowFields f = rec->snapshot();
    // The check is by device and channel, so another window recording the same channel also makes
    // this one report recording.
    return logic->isRecording(f.deviceId, f.channel);
}

int Tamber_Client_StartAlarmRecord(int deviceId, int channel, int window, int start, int end)
{
    monitor()->startAlarmRecord(deviceId, channel, window, start, end);
    return 1;
}

// Returns 1 and does nothing.
int Tamber_Client_StopAlarmRecord(int, int, int, int, int) { return 1; }

int Tamber_Client_SendPTZCommand(int window, int command, int speed, int value)
{
    return monitor()->sendPtzCommand(window, command, speed, value);
}

// ------------------------------------------------------------------ tours

int Tamber_Client_StartTour(int firstWindow) { return monitor()->startTour(firstWindow) ? 1 : 0; }

int Tamber_Client_StopTour() { return monitor()->stopTour() ? 1 : 0; }

// Only a result of exactly 1 from the monitor counts as touring.
int Tamber_Client_IsTouring() { return monitor()->isTouring() == 1 ? 1 : 0; }
