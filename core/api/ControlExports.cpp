// Exports of device control (talk, reboot, clock), the maker's direct
// configuration calls and the application update check.

#include "TamberClient.h"

#include "bus/CDevCtrlHandle.h"
#include "devices/ISocketInterFace.h"
#include "store/CDeviceInfoManager.h"
#include "store/CloudAccount.h"
#include "store/TextField.h"

#include "ZarnCloudClientAPI.h"

#include <QByteArray>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

CDevCtrlHandle* ctrl() { return CDevCtrlHandle::getInstance(); }

// The update service: OSTREL_UPDATE_SERVER ("address" or "address:port"),
// else the loopback address with the service's port.
const char* updateServer()
{
    const char* env = std::getenv("OSTREL_UPDATE_SERVER");
    return env && *env ? env : "127.0.0.1";
}

// The device at a 0-based position of the device cache in id order, copied.
bool deviceAt(int position, Tamber_DeviceInfo* out)
{
    if (position < 0)
        return false;
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    // getDeviceAt points into the cache: copy it at once by id.
    Tamber_DeviceInfo* p = m->getDeviceAt(position);
    return p && m->copyDevice(p->ID, out);
}

// The device at the position and its connector for a direct call: 1, else
// -2 no device there, 0 no connector, -3 not logged in.
int loggedInConnector(int position, Tamber_DeviceInfo* d, ISocketInterFace** socket)
{
    if (!deviceAt(position, d))
        return TAMBER_ERR_NOT_FOUND;
    *socket = ISocketInterFace::createConnector(d->DeviceType, d->Vendor);
    if (!*socket)
        return TAMBER_FAILED;
    return d->LoginHandle > 0 ? TAMBER_OK : TAMBER_ERR_OFFLINE;
}

} // namespace

int Tamber_Client_StartTalk(int deviceId)
{
    ctrl()->startTalk(deviceId);
    return TAMBER_OK;
}

int Tamber_Client_StopTalk(int deviceId)
{
    ctrl()->stopTalk(deviceId);
    return TAMBER_OK;
}

int Tamber_Client_RebootDevice(int deviceId)
{
    ctrl()->rebootDevice(deviceId);
    return TAMBER_OK;
}

int Tamber_Client_SycDeviceTime(int deviceId)
{
    ctrl()->syncDeviceTime(deviceId);
    return TAMBER_OK;
}

int Tamber_Client_DevGetConfig(int position, int command, void* buffer, int size)
{
    if (!buffer || size < 0)
        return TAMBER_ERR_PARAM;
    Tamber_DeviceInfo d;
    ISocketInterFace* socket = nullptr;
    const int ready = loggedInConnector(position, &d, &socket);
    if (ready != TAMBER_OK)
        return ready;
    uint32_t returned = 0;
    return socket->GetDevConfig(d.LoginHandle, d.ID, static_cast<uint32_t>(command), 0, static_cast<char*>(buffer),
                                static_cast<uint32_t>(size), &returned, false);
}

int Tamber_Client_DevSetConfig(int position, int command, const void* buffer, int size)
{
    if ((!buffer && size != 0) || size < 0)
        return TAMBER_ERR_PARAM;
    Tamber_DeviceInfo d;
    ISocketInterFace* socket = nullptr;
    const int ready = loggedInConnector(position, &d, &socket);
    if (ready != TAMBER_OK)
        return ready;
    return socket->SetDevConfig(d.LoginHandle, d.ID, static_cast<uint32_t>(command), 0,
                                static_cast<const char*>(buffer), static_cast<uint32_t>(size), false);
}

int Tamber_Client_CheckAppUpdate(Tamber_AppUpdateInfo* info)
{
    if (!info)
        return TAMBER_ERR_PARAM;
    cloudConnect(updateServer());

    std::unique_ptr<ZarnCloudUpdateQuery> query(new ZarnCloudUpdateQuery);
    std::memset(query.get(), 0, sizeof(ZarnCloudUpdateQuery));
    setField(query->version, fieldBytes(info->Version));
    std::unique_ptr<ZarnCloudClientRecord> client(new ZarnCloudClientRecord);
    std::memset(client.get(), 0, sizeof(ZarnCloudClientRecord));
    setField(client->kind, "1");
    setField(client->build, "2015-06-23-15");

    if (ZarnCloudClient_TestUpdate(query.get(), client.get(), 1) < 0)
        return TAMBER_ERR_PARAM;
    // Only texts come back: nothing the service names is fetched or run here.
    setField(info->Download, fieldBytes(query->download));
    setField(info->Description, fieldBytes(query->description));
    setField(info->Version, fieldBytes(query->version));
    return query->result;
}
