// Exports of device configuration, device logs, firmware upgrades and the
// local-network search: thin calls into the configuration handle.

#include "TamberClient.h"

#include "bus/CConfigureHandle.h"
#include "store/CDeviceInfoManager.h"

namespace {
// Each export fetches the configuration handle singleton on every call, so this file keeps no
// state of its own.
CConfigureHandle* handle() { return CConfigureHandle::getInstance(); }
} // namespace

TAMBER_API int Tamber_Client_SearchDevice(Tamber_LanDeviceInfo* devices, int* count, int includeKnown, int timeoutMs)
{
    // The fourth argument is always true here. The export returns 0 whatever the search does; the
    // caller reads the results only through devices and count.
    handle()->searchDevice(devices, count, includeKnown != 0, true, timeoutMs);
    return 0;
}

TAMBER_API int Tamber_Client_GetDeviceConfig(int deviceId, int channel, int type, char* buffer, int size, int extra)
{
    // The answer comes in a block of the library's own: the buffer is only
    // checked, never written.
    if (!buffer || size < 0)
        return TAMBER_ERR_PARAM;
    // Only size reaches the handle, not the buffer, and extra is passed on unchanged.
    return handle()->getDeviceConfig(deviceId, channel, type, size, extra);
}

TAMBER_API int Tamber_Client_SetDeviceConfig(int deviceId, int channel, int type, const char* buffer, int size)
{
    return handle()->setDeviceConfig(deviceId, channel, type, buffer, size);
}

// The last int is ignored. Unlike the first version, the V2 call passes the caller's buffer
// through to the handle.
TAMBER_API int Tamber_Client_GetDeviceConfig_V2(int deviceId, int channel, int type, char* buffer, int size, int)
{
    return handle()->getDeviceConfigV2(deviceId, channel, type, buffer, size);
}

TAMBER_API int Tamber_Client_SetDeviceConfig_V2(int deviceId, int channel, int type, const char* buffer, int size)
{
    return handle()->setDeviceConfigV2(deviceId, channel, type, buffer, size);
}

TAMBER_API int Tamber_Client_GetDeviceEncodeConfigBitRateValue(int deviceId, int, const char* encodeBlock,
                                                               int channel, int stream, const int32_t* list)
{
    // The unnamed second int is ignored.
    return handle()->getBitRateValue(deviceId, encodeBlock, channel, stream, list);
}

TAMBER_API int Tamber_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(int deviceId, int,
                                                                              const char* encodeBlock, int channel,
                                                                              const int32_t* format, int valueE, int)
{
    // Both unnamed ints are ignored, so only valueE reaches the handle.
    return handle()->getBitRateValueByFrame(deviceId, encodeBlock, channel, format, valueE);
}

TAMBER_API int Tamber_Client_GetChannelName(int deviceId, char* buffer)
{
    if (!buffer)
        return TAMBER_ERR_PARAM;
    // The buffer is only checked for null. The handle is asked by device id alone, and its result
    // is returned as is.
    return handle()->getChannelName(deviceId);
}

TAMBER_API int Tamber_Client_SearchWifiDevices(int deviceId, int channel, char* buffer)
{
    if (!buffer)
        return TAMBER_ERR_PARAM;
    // The buffer is only checked for null. The request goes through getDeviceConfig with a fixed
    // type, size and extra.
    return handle()->getDeviceConfig(deviceId, channel, 20, 4484, -1);
}

TAMBER_API int Tamber_Client_QueryDeviceLogInfo(const char* deviceName, int a, int b, int64_t start, int64_t end,
                                                int kind)
{
    if (!deviceName)
        return TAMBER_FAILED;
    // The device is found by its name, read as local 8-bit text. An id of 0 means no device has
    // that name.
    const int id = CDeviceInfoManager::getInstance()->idOfDeviceNamed(QString::fromLocal8Bit(deviceName));
    if (id == 0)
        return TAMBER_FAILED;
    // The handle takes 32-bit times: static_cast keeps the low 32 bits of each 64-bit value, so
    // 4294967296 arrives as 0.
    return handle()->queryDeviceLog(id, a, b, static_cast<uint32_t>(start), static_cast<uint32_t>(end), kind);
}

TAMBER_API int Tamber_Client_SetFishEyeMode(int deviceId, int channel, int mode)
{
    return handle()->setFishEyeMode(deviceId, channel, mode);
}

TAMBER_API int Tamber_Client_StartDeviceUpgrade(int deviceId, const char* file, int value, int kind)
{
    return handle()->startUpgrade(deviceId, file, value, kind);
}

TAMBER_API int Tamber_Client_StartDeviceBatchUpgrade(const char* file, int value, const int* deviceIds, int count)
{
    return handle()->startBatchUpgrade(file, value, deviceIds, count);
}

TAMBER_API int Tamber_Client_ModifyIPWithoutLogin(const Tamber_LanDeviceInfo* device, const char* user,
                                                  const char* password)
{
    if (!device)
        return TAMBER_ERR_PARAM;
    // Only the device record is checked for null; user and password are passed as given.
    return handle()->modifyIPWithoutLogin(*device, user, password);
}
