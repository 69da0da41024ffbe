#pragma once
// The connector of Hikvision devices (vendor 2) over Hikvision's network
// library: login and logout, live streams and reboot. Every other operation
// answers the base class's constant. The library counts users and streams
// from 0; this connector's handles are those + 1, so that a valid handle is
// always above 0.

#include "ConnectorCallbacks.h"
#include "ISocketInterFace.h"

#include <QMutex>

class CHKConnect : public ISocketInterFace {
public:
    CHKConnect();
    ~CHKConnect() override;

    int ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled) override;
    bool DisconnectDevice(int32_t loginHandle) override;
    int32_t ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t window, RealPlayDataCallback cb,
                          void* user) override;
    bool DisconnectChanel(int32_t realHandle, int32_t loginHandle, int channel) override;
    bool RebootDevice(int32_t loginHandle) override;
    // The library tells of no lost connection by itself: it is asked.
    bool LoginLost(int32_t loginHandle) override;
    int RegisterCallback(int type, void* callback, void* user) override;

private:
    static void onSdkData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user);

    bool m_ready = false;
    QMutex m_lock; // held while a live stream starts
    ConnectorCallbacks m_callbacks;
};
