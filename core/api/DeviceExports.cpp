// Exports of devices, groups and the device database file.

#include "TamberClient.h"

#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/CWriteLogThread.h"
#include "store/CloudAccount.h"
#include "store/DeviceRecord.h"
#include "store/TextField.h"

#include "ZarnCloudClientAPI.h"

#include <cstring>

namespace {
// This cap is checked by atDeviceLimit before each of the three add exports builds a record.
constexpr int kMaxDevices = 1000;

CDataCenter* dc() { return CDataCenter::getInstance(); }
CDeviceInfoManager* devices() { return CDeviceInfoManager::getInstance(); }

// The test uses >=, so with 1000 devices stored the next add is refused before any of its
// arguments are checked.
bool atDeviceLimit() { return dc()->getDeviceCount() >= kMaxDevices; }

// The logged-in account when it is a cloud account.
bool cloudAccount(QByteArray* name = nullptr, QByteArray* password = nullptr)
{
    Tamber_UserInfo u;
    dc()->getLoginedUser(&u);
    // Only AccountType 1 counts as a cloud account. For any other type the function returns false
    // and leaves both outputs untouched.
    if (u.AccountType != 1)
        return false;
    if (name)
        *name = fieldBytes(u.Name);
    if (password)
        *password = fieldBytes(u.Password);
    return true;
}

// The address text that the cloud keeps for a device added by serial.
constexpr const char* kCloudDeviceAddress = "127.0.0.1";

// Name of a new device: the fallback when the argument is null, the argument
// when it is not empty, else the record's default (empty).
void setNewName(Tamber_DeviceInfo& d, const char* name, const QByteArray& fallback)
{
    if (!name)
        setField(d.Name, fallback);
    else if (*name)
        setField(d.Name, name);
}

void setLogin(Tamber_DeviceInfo& d, const char* user, const char* password)
{
    // A null user or password leaves the default from defaultDeviceInfo in place.
    if (user)
        setField(d.UserName, user);
    if (password)
        setField(d.Password, password);
}

// The data center's edit result as the edit exports report it.
int editResult(int r)
{
    switch (r) {
    case 0: return TAMBER_OK;
    case -1: return TAMBER_ERR_NAME_EXISTS;
    case -2: return TAMBER_ERR_NOT_FOUND;
    case -5: return TAMBER_ERR_PARAM; // a text with a control character
    case -6: return TAMBER_ERR_DEVICE_EXISTS;
    // Any other code, positive ones included, is reported as TAMBER_FAILED.
    default: return TAMBER_FAILED;
    }
}
} // namespace

int Tamber_Client_GetGroupList(Tamber_DeviceGroupInfo* groups, int* count)
{
    // count is in and out: the capacity on entry, the number of groups copied on return. The same
    // number is also the return value.
    if (!groups || !count || *count < 1)
        return TAMBER_ERR_PARAM;
    const int cap = *count;
    int n = 0;
    // The data center is fetched with its result unused before the device cache is read. The
    // lookups below keep this same order.
    dc();
    devices()->forEachGroup([&](const Tamber_DeviceGroupInfo& g) {
        groups[n++] = g;
        // Returning false stops the walk once the array is full. With a capacity of 3 and 10
        // groups, 3 groups are copied and the walk ends there.
        return n < cap;
    });
    *count = n;
    return n;
}

int Tamber_Client_AddGroup(const char* name)
{
    if (!name)
        return TAMBER_ERR_PARAM;
    Tamber_DeviceGroupInfo g;
    std::memset(&g, 0, sizeof g);
    setField(g.Name, name);
    return dc()->addGroup(&g);
}

int Tamber_Client_EditGroup(int groupId, const char* name)
{
    if (!name)
        return TAMBER_ERR_PARAM;
    return dc()->renameGroup(groupId, QByteArray(name));
}

// The data center's result is returned as is, not mapped through editResult.
int Tamber_Client_RemoveGroup(int groupId) { return dc()->removeGroup(groupId); }

// The name is ignored and nothing is removed; the result is always 0.
int Tamber_Client_RemoveGroupByName(const char*) { return 0; }

int Tamber_Client_GetGroupInfo(int groupId, Tamber_DeviceGroupInfo* group)
{
    if (!group)
        return TAMBER_ERR_PARAM;
    dc();
    // An unknown group gives TAMBER_FAILED, not TAMBER_ERR_NOT_FOUND.
    return devices()->copyGroup(groupId, group) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_GetLocalDeviceList(int groupId, Tamber_DeviceInfo* list, int* count)
{
    if (!list || !count || *count < 1) {
        errorLog(QStringLiteral("Tamber_Client_GetLocalDeviceList failed, invalid param"));
        return TAMBER_ERR_PARAM;
    }
    const int cap = *count;
    int n = 0;
    dc();
    // Every device is visited in the cache's order, but only those of groupId are copied. The walk
    // ends early only once the array is full, so with a capacity of 2 the first two matching
    // devices are returned.
    devices()->forEachDevice([&](const Tamber_DeviceInfo& d) {
        if (d.GroupID == groupId)
            list[n++] = d;
        return n < cap;
    });
    *count = n;
    return n;
}

int Tamber_Client_GetCloudDeviceList(void*, int*) { return TAMBER_ERR_NOT_SUPPORTED; }

int Tamber_Client_GetDeviceInfo(int deviceId, Tamber_DeviceInfo* device)
{
    if (!device)
        return TAMBER_ERR_PARAM;
    dc();
    return devices()->copyDevice(deviceId, device) ? TAMBER_OK : TAMBER_ERR_NOT_FOUND;
}

int Tamber_Client_GetDeviceByID(const char* idText, Tamber_DeviceInfo* device)
{
    if (!idText || !device)
        return TAMBER_ERR_PARAM;
    dc();
    // When the id text matches no device, the copy fails and the result is TAMBER_FAILED, where
    // GetDeviceInfo reports TAMBER_ERR_NOT_FOUND.
    return devices()->copyDevice(devices()->idOfDeviceByIdText(QByteArray(idText)), device) ? TAMBER_OK
                                                                                          : TAMBER_FAILED;
}

int Tamber_Client_GetFirstDevice(Tamber_DeviceInfo* device, int)
{
    dc();
    // The walk position is held by the device manager, not here; the int argument is ignored.
    return devices()->copyFirstDevice(device) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_GetNextDevice(Tamber_DeviceInfo* device, int)
{
    dc();
    // This advances the position held by the device manager; the int is ignored.
    return devices()->copyNextDevice(device) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_AddDeviceByID(const char* idText, const char* user, const char* password, int vendor,
                                const char* name, int groupId)
{
    if (atDeviceLimit())
        return TAMBER_ERR_REBOOT_OR_LIMIT;
    QByteArray serial, mac;
    // The id text must split into a serial and a MAC. A null or unsplittable text is refused
    // before anything is stored or sent to the cloud.
    if (!idText || !splitDeviceIdText(QByteArray(idText), &serial, &mac))
        return TAMBER_ERR_PARAM;
    Tamber_DeviceInfo d = defaultDeviceInfo();
    setNewName(d, name, serial);
    setField(d.CloudID, serial);
    setLogin(d, user, password);
    // LoginType 2 stands until a matching search result, below, replaces it.
    d.LoginType = 2;
    QByteArray account, accountPassword;
    if (cloudAccount(&account, &accountPassword)) {
        // The local checks come first, so the cloud never gets a device that
        // the client then refuses.
        if (!deviceTextsValid(d))
            return TAMBER_ERR_PARAM;
        if (devices()->idOfDeviceNamed(fieldText(d.Name)))
            return TAMBER_ERR_NAME_EXISTS;
        if (devices()->idOfSameDevice(d))
            return TAMBER_ERR_DEVICE_EXISTS;
        if (!devices()->hasGroup(groupId))
            return TAMBER_ERR_NO_GROUP;
        ZarnCloudAddRecord rec;
        std::memset(&rec, 0, sizeof rec);
        setField(rec.serial, serial);
        setField(rec.name, fieldBytes(d.Name));
        setField(rec.address, kCloudDeviceAddress);
        setField(rec.port, QByteArray::number(d.Port));
        setField(rec.user, fieldBytes(d.UserName));
        setField(rec.password, fieldBytes(d.Password));
        const int r = ZarnCloudClient_AddDevice(rec, account.constData(), accountPassword.constData());
        // A cloud refusal is mapped by mapCloudError, and no local record is added.
        if (r < 1)
            return mapCloudError(r);
    }
    // The MAC is kept in every case, so the device is found again by the
    // same ID text (edit, removal, search results).
    setField(d.MAC, mac);
    Tamber_LanDeviceInfo found;
    // Only when the search results already hold this same id text do the address, port and vendor
    // come from the search result. Otherwise the vendor argument is not used.
    if (dc()->getSearchedDevice(QByteArray(idText), &found) == 1) {
        setField(d.Address, fieldBytes(found.IPAddress));
        d.Port = found.TCPPort;
        d.Vendor = vendor;
        d.LoginType = -1; // logged in by the address the search found
    }
    d.GroupID = groupId;
    return dc()->addDevice(&d);
}

int Tamber_Client_AddDeviceByIP(const char* address, int port, const char* user, const char* password, int vendor,
                                const char* name, int groupId)
{
    if (atDeviceLimit())
        return TAMBER_ERR_REBOOT_OR_LIMIT;
    if (!address)
        return TAMBER_ERR_PARAM;
    Tamber_DeviceInfo d = defaultDeviceInfo();
    // Without a name argument the device is named by its address.
    setNewName(d, name, QByteArray(address));
    setLogin(d, user, password);
    d.LoginType = 0;
    d.Port = port;
    d.Vendor = vendor;
    d.GroupID = groupId;
    setField(d.Address, address);
    return dc()->addDevice(&d);
}

int Tamber_Client_AddDeviceByUUID(const char* serial, const char* user, const char* password, int, const char* name,
                                  int groupId)
{
    if (atDeviceLimit())
        return TAMBER_ERR_REBOOT_OR_LIMIT;
    if (!serial)
        return TAMBER_ERR_PARAM;
    Tamber_DeviceInfo d = defaultDeviceInfo();
    setNewName(d, name, QByteArray(serial));
    setField(d.CloudID, serial);
    setLogin(d, user, password);
    d.LoginType = 4;
    d.GroupID = groupId;
    return dc()->addDevice(&d);
}

int Tamber_Client_EditDeviceByID(const char* idText, const char* user, const char* password, const char* name, int)
{
    // All four texts are required. Every field not set below keeps the stored value.
    if (!idText || !user || !password || !name)
        return TAMBER_ERR_PARAM;
    dc();
    Tamber_DeviceInfo d;
    if (!devices()->copyDevice(devices()->idOfDeviceByIdText(QByteArray(idText)), &d))
        return TAMBER_ERR_NOT_FOUND;
    setField(d.UserName, user);
    setField(d.Password, password);
    setField(d.Name, name);
    // The fifth int is ignored.
    return editResult(dc()->editDevice(d.ID, d));
}

int Tamber_Client_EditDevice(int deviceId, const Tamber_DeviceInfo* device)
{
    if (!device)
        return TAMBER_ERR_PARAM;
    Tamber_DeviceInfo d;
    dc();
    if (!devices()->copyDevice(deviceId, &d))
        return TAMBER_ERR_NOT_FOUND;
    setField(d.UserName, fieldBytes(device->UserName));
    setField(d.Password, fieldBytes(device->Password));
    setField(d.Name, fieldBytes(device->Name));
    setField(d.Address, fieldBytes(device->Address));
    setField(d.CloudID, fieldBytes(device->CloudID));
    // Only these fields come from the caller; the rest of the stored record is kept.
    d.LoginType = device->LoginType;
    d.Port = device->Port;
    d.GroupID = device->GroupID;
    QByteArray account, accountPassword;
    if (!deviceTextsValid(d))
        return editResult(dc()->editDevice(deviceId, d)); // refused there, with its error line
    // Devices with LoginType 4 never reach the cloud. For the rest, the cloud is told before the
    // local edit, and the serial is taken from the stored record rather than from the caller's new
    // CloudID.
    if (cloudAccount(&account, &accountPassword) && d.LoginType != 4) {
        // The local edit below then stores group 0, not the caller's group.
        d.GroupID = 0;
        Tamber_DeviceInfo stored;
        devices()->copyDevice(deviceId, &stored);
        ZarnCloudDeviceEntry change;
        std::memset(&change, 0, sizeof change);
        setField(change.serial, fieldBytes(stored.CloudID));
        setField(change.name, fieldBytes(d.Name));
        setField(change.user, fieldBytes(d.UserName));
        setField(change.password, fieldBytes(d.Password));
        const int r = ZarnCloudClient_ChangeDevInfo(&change, account.constData(), accountPassword.constData());
        if (r < 1)
            return mapCloudError(r);
    }
    return editResult(dc()->editDevice(deviceId, d));
}

int Tamber_Client_RemoveDevice(int deviceId)
{
    QByteArray account, accountPassword;
    // For a cloud account the cloud deletion comes first. When the cloud refuses, the local record
    // stays.
    if (cloudAccount(&account, &accountPassword)) {
        Tamber_DeviceInfo d;
        if (!devices()->copyDevice(deviceId, &d))
            return TAMBER_ERR_NOT_FOUND;
        const int r = ZarnCloudClient_DeleteDevice(fieldBytes(d.CloudID).constData(), account.constData(),
                                                   accountPassword.constData());
        if (r < 1)
            return mapCloudError(r);
    }
    return dc()->removeDevice(deviceId);
}

int Tamber_Client_RemoveDeviceByID(const char* idText)
{
    // A null id text gives TAMBER_FAILED rather than TAMBER_ERR_PARAM.
    if (!idText)
        return TAMBER_FAILED;
    return dc()->removeDeviceByID(QByteArray(idText));
}

int Tamber_Client_RemoveAllDevice(void) { return dc()->removeAllDevice() ? TAMBER_OK : TAMBER_FAILED; }

// An empty folder would name "/devices.backup" at the file system's root.
int Tamber_Client_ExportDevicesDB(QString folder) { return folder.isEmpty() ? -1 : dc()->exportDevicesDB(folder); }

// Like the export, an empty folder is refused with -1 before the data center is asked.
int Tamber_Client_ImportDevicesDB(QString folder) { return folder.isEmpty() ? -1 : dc()->importDevicesDB(folder); }

int Tamber_Client_EnableAutoModDeviceIP(int enable)
{
    CRequestRouter* r = CRequestRouter::instanceIfAny();
    CLogicMdl* logic = r ? r->logicMdlIfAny() : nullptr;
    // Before a router and its logic module exist, the setting is not stored anywhere and 0 is
    // returned. Otherwise it is applied at once and 1 is returned.
    if (!logic)
        return 0;
    logic->setAutoModifyIP(enable != 0);
    return 1;
}
