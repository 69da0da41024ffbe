#pragma once
// Live-view handle: starts and stops live video in the play windows and turns
// the live-view worker's answers and notices into events. It keeps the live
// window records of the router up to date; every record access is a short
// lock of that record, never held across a post or a device call.

#include "RequestMsg.h"
#include "Singleton.h"

#include <cstdint>

class CPlayWindowInfo;

class CMonitorHandle {
public:
    static CMonitorHandle* getInstance() { return Singleton<CMonitorHandle>::getInstance(); }
    static void destroyInstance() { Singleton<CMonitorHandle>::destroyInstance(); }

    // Binds device, channel and stream to the live window and asks the worker
    // to open it (notice 166).
    void startPreview(int deviceId, int channel, int window, int stream, int pendingOpen, int reserved,
                      uint8_t tourFlag);
    // Request 152 for a window that shows live video; the record is reset.
    void stopPreviewByWnd(int window, int callerFlag);
    // Request 153 when a live or auxiliary window shows the channel.
    void stopPreviewByChannel(int deviceId, int channel);
    // Request 152 for every live window that shows live video.
    void stopAllPreview();
    // A removed device: closes its windows when it is logged in, then stops
    // its talk.
    void closeDevice(int deviceId);
    void closeDeviceWindows(int deviceId, int logoutFlag);
    void stopTalk(int deviceId);
    void requestLogin(int deviceId);
    void releaseDevice(int deviceId);

    // Snapshots (request 168); 1 posted, 0 not (window not live).
    int captureByWnd(int window, const char* path);
    int captureByChannel(int deviceId, int channel, const char* path);

    void onAnswer(const RequestMsg& request, const RequestMsg& answer);
    void onNotice(const RequestMsg& notice);

private:
    friend class Singleton<CMonitorHandle>;
    CMonitorHandle() = default;

    // Request 152 for a live window, whose record is reset; nothing for a
    // window that shows no live video.
    void stopWindow(int window, int callerFlag, bool sendManualFlag);
    void onOpenResult(const RequestMsg& n);
    void onConnectionLost(const RequestMsg& n);
    void onStopAnswer(const RequestMsg& request);
    void onStopChannelAnswer(const RequestMsg& request);
    static bool channelPlays(int deviceId, int channel);
    static void postSnapshot(int deviceId, int channel, int window, int state, const char* path);
};
