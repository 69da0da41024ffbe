#pragma once
// The connector of Dahua devices (vendor 3) over Dahua's network library:
// login by address, live streams, PTZ, record search, playback and download
// by file, local-network search, the device clock, alarms, reboot and the
// channel names.
// Every other operation answers the base class's constant.

#include "ConnectorCallbacks.h"
#include "ISocketInterFace.h"

#include "dhnetsdk.h"

#include <QMutex>

class CDHConnect : public ISocketInterFace {
public:
    CDHConnect();
    ~CDHConnect() override;

    int ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled) override;
    bool DisconnectDevice(int32_t loginHandle) override;
    int32_t ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t window, RealPlayDataCallback cb,
                          void* user) override;
    bool DisconnectChanel(int32_t realHandle, int32_t loginHandle, int channel) override;
    bool PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* params, void* block,
                    int blockSize, int flag) override;
    // Directions, lens and presets (add, delete, go to); no cruises.
    bool carriesPtzCommand(int command) const override;
    bool carriesTimeSync() const override { return true; }
    int FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user) override;
    int32_t PlayBackByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file,
                                 PlayPosCallback pos, PlayDataCallback data, void* user) override;
    int32_t DownLoadByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file, const char* path,
                                 PlayPosCallback pos, void* user) override;
    bool PausePlayBack(int32_t handle, int a, int b, bool pause) override;
    bool StopPlayBack(int32_t handle, int a, int b) override;
    bool StopDownLoad(int32_t handle, int deviceId, int channel) override;
    bool PlayBackControl(int32_t handle, int seconds, int bytes, int a, int b) override;
    bool SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs) override;
    bool SyncDeviceTime(int32_t loginHandle) override;
    bool SetAlarmChannel(int32_t loginHandle, bool enable) override;
    bool RebootDevice(int32_t loginHandle) override;
    int GetChannelNames(int32_t loginHandle, char* buffer, int size) override;
    int RegisterCallback(int type, void* callback, void* user) override;

    // Name of a found recording: date, channel, clock times and the values
    // that identify it on the device (at most 107 characters).
    static QByteArray recordFileName(const DH_RecordFile& rec);
    // The record of a name made by recordFileName (start and end on one
    // date); false when the name is not of that form.
    static bool parseRecordFileName(const char* name, size_t size, DH_RecordFile* rec);

    // Largest page of one record search.
    static constexpr int kMaxPage = 1024;

private:
    static void onSdkDisconnect(int32_t login, const char* ip, int32_t port, void* user);
    // An alarm of a listening login: handed to the alarm callback as the
    // login module reads alarms.
    static void onSdkMessage(int32_t login, int32_t kind, const DH_AlarmInfo* alarm, void* user);

    bool m_ready = false;
    QMutex m_lock; // held while a live stream starts
    ConnectorCallbacks m_callbacks;
};
