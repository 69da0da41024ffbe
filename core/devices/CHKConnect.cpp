/*
 * Wraps the network library for one connector: the constructor starts the library and the
 * destructor cleans it up. A login resolves the address, logs in and fills the channel counts. A
 * live stream is started with onSdkData as the library's data callback and this object as its user
 * value, and the caller's callback is stored under the shifted handle. onSdkData then hands each
 * block to that callback through deliverRealPlayData.
 */
#include "CHKConnect.h"

#include "HostAddress.h"

#include "store/TextField.h"

#include "HCNetSDK.h"

#include <QMutexLocker>

CHKConnect::CHKConnect() { m_ready = NET_DVR_Init() != 0; }

CHKConnect::~CHKConnect() { NET_DVR_Cleanup(); }

int CHKConnect::ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled)
{
    // An address that does not resolve gives an empty result: 0 is returned and no login is tried.
    const QByteArray address = resolveIPv4(fieldBytes(device.Address));
    if (address.isEmpty())
        return 0;
    NET_DVR_DEVICEINFO_V30 info{};
    const int32_t user = NET_DVR_Login_V30(address.constData(), static_cast<uint16_t>(device.Port),
                                           fieldBytes(device.UserName).constData(),
                                           fieldBytes(device.Password).constData(), &info);
    if (user < 0) {
        NET_DVR_GetLastError(); // the library's codes have no translation
        if (filled)
            filled->LoginResult = 0;
        return 0;
    }
    noteLoginCounts(filled, info.videoChannels, info.alarmOutChannels);
    // The library's first user, 0, becomes handle 1, so 0 stays free to mean failure.
    return user + 1;
}

bool CHKConnect::DisconnectDevice(int32_t loginHandle) { return NET_DVR_Logout(loginHandle - 1) != 0; }

void CHKConnect::onSdkData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user)
{
    // The library's handle is shifted by one here, so it matches the key that ConnectChanel
    // stored.
    if (auto* self = static_cast<CHKConnect*>(user))
        self->deliverRealPlayData(handle + 1, dataType, data, size);
}

int32_t CHKConnect::ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t, RealPlayDataCallback cb,
                                  void* user)
{
    QMutexLocker l(&m_lock);
    NET_DVR_CLIENTINFO preview{};
    // Callers count channels from 0 and the library from 1: channel 0 is asked for as 1.
    preview.channel = channel + 1;
    preview.stream = stream;
    const int32_t handle = NET_DVR_RealPlay_V30(loginHandle - 1, &preview, &CHKConnect::onSdkData, this, 0);
    if (handle < 0) {
        NET_DVR_GetLastError();
        return 0;
    }
    addRealPlayCallback(handle + 1, cb, user);
    return handle + 1;
}

bool CHKConnect::DisconnectChanel(int32_t realHandle, int32_t, int)
{
    const bool stopped = NET_DVR_StopRealPlay(realHandle - 1) != 0;
    // The callback is dropped even when the library fails to stop the stream.
    removeRealPlayCallback(realHandle);
    return stopped;
}

bool CHKConnect::RebootDevice(int32_t loginHandle) { return NET_DVR_RebootDVR(loginHandle - 1) != 0; }

bool CHKConnect::LoginLost(int32_t loginHandle)
{
    // A nonzero answer means the user is still logged in; a handle of 0 or below is never reported
    // as lost.
    if (loginHandle <= 0 || NET_DVR_RemoteControl(loginHandle - 1, NET_DVR_CHECK_USER_STATUS, nullptr, 0) != 0)
        return false;
    const uint32_t why = NET_DVR_GetLastError();
    // Only these two errors count as a lost login; any other failure of the check leaves the
    // session as it is.
    return why == NET_DVR_NETWORK_FAIL_CONNECT || why == NET_DVR_USERNOTEXIST;
}

int CHKConnect::RegisterCallback(int type, void* callback, void* user)
{
    return m_callbacks.store(type, callback, user);
}
