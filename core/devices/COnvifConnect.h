#pragma once
// The connector of ONVIF devices (vendor 1) over the ONVIF client library
// Quenix: login with the device information and channel table, live
// streams, PTZ, the local-network search, the clock, alarms and reboot.
// Every other operation answers a constant.

#include "ConnectorCallbacks.h"
#include "ISocketInterFace.h"

#include <QMutex>

#include <ctime>

struct Quenix_Event;
struct Quenix_FrameInfo;

class COnvifConnect : public ISocketInterFace {
public:
    // Entries of the device's channel table.
    static constexpr int kChannelTableEntries = 32;
    // Largest channel or alarm count taken from a device.
    static constexpr int kMaxCount = 256;
    // Most devices one local-network search asks the library for.
    static constexpr int kMaxSearch = 1024;

    COnvifConnect();
    ~COnvifConnect() override;

    int ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled) override;
    bool DisconnectDevice(int32_t loginHandle) override;
    int32_t ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t window, RealPlayDataCallback cb,
                          void* user) override;
    bool DisconnectChanel(int32_t realHandle, int32_t loginHandle, int channel) override;
    bool PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* params, void* block,
                    int blockSize, int flag) override;
    // Every PTZ command and the clock setting reach the device.
    bool carriesPtzCommand(int) const override { return true; }
    bool carriesTimeSync() const override { return true; }
    int FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user) override;
    bool SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs) override;
    bool SyncDeviceTime(int32_t loginHandle) override;
    int ModifyIPWithoutLogin(const AddressChangeRequest* request) override;
    bool SetAlarmChannel(int32_t loginHandle, bool enable) override;
    bool RebootDevice(int32_t loginHandle) override;
    int RegisterCallback(int type, void* callback, void* user) override;

    // The library's code of a PTZ command of the interface.
    static int ptzCommandForLibrary(int command);
    // Minutes to add to the local time of this computer at `now` to get UTC.
    static int32_t zoneMinutes(std::time_t now);
    // The data type handed on with a block: the frame rate x 10000 of a
    // video frame whose information has one, else 0.
    static int32_t dataTypeOf(const Quenix_FrameInfo* info);

private:
    static int onSdkDisconnect(int32_t login, int32_t a, int32_t b, void* user);
    // An event of a login whose alarm channel is open: handed to the alarm
    // callback as the login module reads alarms.
    static int onSdkEvent(int32_t login, const Quenix_Event* event, void* user);
    static int onSdkStream(int32_t handle, const Quenix_FrameInfo* info, const uint8_t* data, int32_t size,
                           void* user);

    QMutex m_lock; // serialises stream starts
    ConnectorCallbacks m_callbacks;
};
