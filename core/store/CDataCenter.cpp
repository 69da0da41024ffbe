/*
 * Fronts the stores of the client. Device and group calls are checked here (texts, names,
 * duplicates, groups) and passed to CDeviceInfoManager, and user calls go to CUserInfoManager.
 * Runtime state is kept here under separate mutexes: the logged-in user and paths, device states,
 * channel play, manual record, PTZ and config blocks, and search results. A login picks the
 * account folder in setUserDataFolder; reloadUserData then runs loadUserData on the m_loader
 * thread, which reads groups, devices, projects, settings and plans in a fixed order and finally
 * notifies the client. m_loaderMutex keeps an account switch and a load from overlapping, and the
 * record plan manager is made and destroyed only under m_recordPlanMutex.
 */
#include "CDataCenter.h"

#include "AppPaths.h"
#include "CAlarmManager.h"
#include "CDeviceInfoManager.h"
#include "CRecordSettingCache.h"
#include "CRecordPlanManager.h"
#include "CStorageManager.h"
#include "CTourInfoManager.h"
#include "CloudAccount.h"
#include "ZarnCloudClientAPI.h"
#include "CUserInfoManager.h"
#include "CViewProjectInfoManager.h"
#include "CWriteLogThread.h"
#include "DeviceRecord.h"
#include "PasswordCipher.h"
#include "PingHost.h"
#include "TextField.h"
#include "XmlBackupFiles.h"
#include "XmlMonitorScheme.h"
#include "XmlUserFiles.h"
#include "bus/CLogicMdl.h"
#include "bus/CMonitorHandle.h"
#include "bus/CProcessBase.h"
#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {
// Null when the router or its logic module does not exist yet; callers then skip queuing and
// relogins.
CLogicMdl* logicMdl()
{
    CRequestRouter* r = CRequestRouter::instanceIfAny();
    return r ? r->logicMdlIfAny() : nullptr;
}

// The device id part of a channel key ("12:0" gives 12).
bool keyOfDevice(const QByteArray& key, int id)
{
    // Compares the whole text before the first colon, so id 12 matches "12:0" but not "120:0",
    // whose prefix is "120". A key with no colon, or one starting with a colon, matches no device.
    const int colon = key.indexOf(':');
    return colon > 0 && key.left(colon) == QByteArray::number(id);
}
} // namespace

CDataCenter::CDataCenter()
    : m_monitorScheme(new XMLMonitorScheme), m_backupPlan(new CXmlBackUpManager),
      m_backupPeriods(new CXmlBackupPeriodTimeManager), m_userIdList(new CXmlUserIdList),
      m_userInfo(new CXmlUserInfo), m_drives(new CXmlDrivesInfo)
{
    // The logged-in user starts zeroed, so AccountType is 0 and the name is empty. userLogin's
    // same-user test also needs a non-empty m_userFolder, so the first local login always runs
    // setUserDataFolder.
    std::memset(&m_loginedUser, 0, sizeof m_loginedUser);
    reloadCipherKeys(); // the keys of this data root's settings
    CWriteLogThread::getInstance();
    m_loader = new CMyThread;
    // The loader runs loaderThreadProc with this object; only reloadUserData starts it.
    m_loader->setCallback(&CDataCenter::loaderThreadProc, this);
    CUserInfoManager::getInstance()->loadUsers();
}

CDataCenter::~CDataCenter()
{
    // Paths are saved while the account folder is still set. stopLoader then lets a running load
    // end before the record plan and the managers it fills are destroyed.
    savePaths();
    stopLoader(); // the managers go after it
    closeRecordPlan();
    delete m_loader;
    CDeviceInfoManager::destroyInstance();
    CUserInfoManager::destroyInstance();
    CWriteLogThread::destroyInstance();
}

// ------------------------------------------------------------------ mode, callbacks

void CDataCenter::setClientMode(int mode)
{
    QMutexLocker l(&m_mutex);
    m_clientMode = mode;
}

int CDataCenter::clientMode() const
{
    QMutexLocker l(&m_mutex);
    return m_clientMode;
}

void CDataCenter::setRegisteredCallback(int type, void* fn, intptr_t user)
{
    // Only callback types 0 and 1 are kept; other types are ignored here and give null from
    // registeredCallback.
    if (type != 0 && type != 1)
        return;
    QMutexLocker l(&m_mutex);
    m_callbacks[type] = fn;
    // One user value serves both types: the last registration of either sets it.
    m_callbackUser = user;
}

void* CDataCenter::registeredCallback(int type) const
{
    if (type != 0 && type != 1)
        return nullptr;
    QMutexLocker l(&m_mutex);
    return m_callbacks[type];
}

intptr_t CDataCenter::registeredUser() const
{
    QMutexLocker l(&m_mutex);
    return m_callbackUser;
}

// ------------------------------------------------------------------ devices and groups

Tamber_DeviceInfo* CDataCenter::getDeviceInfo(int id) const { return CDeviceInfoManager::getInstance()->getDevice(id); }

Tamber_DeviceInfo* CDataCenter::getDeviceByName(const QByteArray& name) const
{
    return CDeviceInfoManager::getInstance()->getDeviceByName(QString::fromLocal8Bit(name));
}

Tamber_DeviceInfo* CDataCenter::getDeviceByID(const QByteArray& idText) const
{
    return CDeviceInfoManager::getInstance()->getDeviceByID(idText);
}

Tamber_DeviceInfo* CDataCenter::getDeviceByLoginHandle(int handle) const
{
    return CDeviceInfoManager::getInstance()->getDeviceByLoginHandle(handle);
}

Tamber_DeviceInfo* CDataCenter::getDeviceByUpgradeHandle(int handle) const
{
    return CDeviceInfoManager::getInstance()->getDeviceByUpgradeHandle(handle);
}

Tamber_DeviceInfo* CDataCenter::getFirstDevice() { return CDeviceInfoManager::getInstance()->getFirstDevice(); }
Tamber_DeviceInfo* CDataCenter::getNextDevice() { return CDeviceInfoManager::getInstance()->getNextDevice(); }
Tamber_DeviceInfo* CDataCenter::getDeviceByIndex(int position) const
{
    return CDeviceInfoManager::getInstance()->getDeviceAt(position);
}
int CDataCenter::getDeviceCount() const { return CDeviceInfoManager::getInstance()->deviceCount(); }
Tamber_DeviceGroupInfo* CDataCenter::getFirstGroup() { return CDeviceInfoManager::getInstance()->getFirstGroup(); }
Tamber_DeviceGroupInfo* CDataCenter::getNextGroup() { return CDeviceInfoManager::getInstance()->getNextGroup(); }
Tamber_DeviceGroupInfo* CDataCenter::getGroupInfo(int id) const { return CDeviceInfoManager::getInstance()->getGroup(id); }

int CDataCenter::addGroup(Tamber_DeviceGroupInfo* g)
{
    if (!g)
        return -1;
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    // A name already in use fails with -1 and sets g->ID to -1. A failed insert gives 0, and
    // success gives the new group id.
    if (m->getGroupByName(fieldText(g->Name))) {
        g->ID = -1;
        return -1;
    }
    return m->insertGroup(g) ? g->ID : 0;
}

int CDataCenter::renameGroup(int id, const QByteArray& name)
{
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    // -1 for id 0, an empty name, a name with a control character or a name held by another group;
    // -6 when the group is unknown. A group may be renamed to its own name.
    if (id == 0 || name.isEmpty() || hasControlChar(name))
        return -1;
    if (!m->hasGroup(id))
        return -6;
    const Tamber_DeviceGroupInfo* other = m->getGroupByName(QString::fromLocal8Bit(name));
    if (other && other->ID != id)
        return -1;
    Tamber_DeviceGroupInfo g;
    std::memset(&g, 0, sizeof g);
    g.ID = id;
    setField(g.Name, name);
    return m->updateGroup(id, g);
}

int CDataCenter::removeGroup(int id) { return CDeviceInfoManager::getInstance()->deleteGroup(id); }

Reach CDataCenter::queueForLogin(int id, const QByteArray& address, int port)
{
    // A check that could not be made is no answer either way: the login
    // itself tells.
    const Reach reach = checkReachable(address.constData(), port, 100);
    // Without the logic module nothing is queued and only the reach is returned. Answers and
    // Unknown go to the login list; every other result goes to the retry list.
    if (CLogicMdl* l = logicMdl()) {
        if (reach == Reach::Answers || reach == Reach::Unknown)
            l->addDeviceToLoginList(id);
        else
            l->addDeviceToRetryList(id);
    }
    return reach;
}

void CDataCenter::reserveLiveWindow(int id)
{
    CRequestRouter* r = CRequestRouter::instanceIfAny();
    if (!r)
        return;
    // Claims only the first preview window that is idle and unassigned (status, pending open,
    // device and reconnect flag all 0). It marks that window pending on channel 0 with stream type
    // 1; when every window is busy nothing is reserved.
    for (int i = 0; i < CRequestRouter::kPreviewWindows; ++i) {
        CPlayWindowInfo* w = r->getPreviewWindow(i);
        if (!w)
            continue;
        bool taken = false;
        w->update([&](PlayWindowFields& f) {
            if (f.playStatus == 0 && f.pendingOpen == 0 && f.deviceId == 0 && f.reconnectFlag == 0) {
                f.pendingOpen = 1;
                f.reconnectFlag = 1;
                f.deviceId = id;
                f.channel = 0;
                f.streamType = 1;
                taken = true;
            }
        });
        if (taken)
            return;
    }
}

int CDataCenter::addDevice(Tamber_DeviceInfo* d)
{
    if (!d)
        return 0;
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    QString bad;
    // Checks run in order, each with its own code: -1 bad text, -12 name taken, -13 the same
    // device is stored already, -6 unknown group. Null input or a failed insert gives 0; success
    // gives the new id after the login is queued and a window reserved.
    if (!deviceTextsValid(*d, &bad)) {
        errorLog(QStringLiteral("Add device failed: %1").arg(bad));
        return -1;
    }
    if (m->idOfDeviceNamed(fieldText(d->Name))) {
        errorLog(QStringLiteral("Add device failed: TAMBER_CLIENT_ERROR_DEVICE_NAMEHASEXIST"));
        d->ID = -1;
        return -12;
    }
    if (m->idOfSameDevice(*d)) {
        errorLog(QStringLiteral("Add device failed: the device is added already"));
        d->ID = -1;
        return -13;
    }
    if (!m->hasGroup(d->GroupID)) {
        errorLog(QStringLiteral("Add device failed: TAMBER_CLIENT_ERROR_GROUP_NOTEXIST"));
        return -6;
    }
    if (!m->insertDevice(d))
        return 0;
    switch (queueForLogin(d->ID, fieldBytes(d->Address), d->Port)) {
    case Reach::Answers:
        errorLog(QStringLiteral("Add device succeed, ping result = true"));
        break;
    case Reach::Unknown:
        errorLog(QStringLiteral("Add device succeed, ping result unknown: the reachability check could not be made"));
        break;
    default:
        errorLog(QStringLiteral("Add device succeed, ping result = false"));
        break;
    }
    reserveLiveWindow(d->ID);
    return d->ID;
}

int CDataCenter::editDevice(int id, const Tamber_DeviceInfo& in) { return editDeviceRecord(id, in, true); }

int CDataCenter::editDeviceRecord(int id, const Tamber_DeviceInfo& in, bool allowRelogin)
{
    // Results: -5 bad text, -1 the name belongs to another device, -2 unknown id, -6 the new reach
    // matches another device, -3 the store failed, 0 done.
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    const Tamber_DeviceInfo rec = in; // in may be the cached record itself
    QString bad;
    if (!deviceTextsValid(rec, &bad)) {
        errorLog(QStringLiteral("Edit device failed: %1").arg(bad));
        return -5;
    }
    const int other = m->idOfDeviceNamed(fieldText(rec.Name));
    if (other && other != id)
        return -1;
    Tamber_DeviceInfo old;
    if (!m->copyDevice(id, &old))
        return -2;
    Tamber_DeviceInfo next = rec;
    next.ID = id;
    // A device moved onto another device's address or serial would be that
    // device twice; a record that keeps its own reach is not compared (two
    // devices stored alike before this check still take their edits).
    const bool reachChanged = fieldBytes(old.Address) != fieldBytes(next.Address) || old.Port != next.Port
                              || fieldBytes(old.CloudID) != fieldBytes(next.CloudID)
                              || old.LoginType != next.LoginType;
    if (reachChanged) {
        const int same = m->idOfSameDevice(next);
        if (same && same != id)
            return -6;
    }
    if (!m->updateDevice(&next))
        return -3;
    // A device that is not online is logged in again by any edit, also one
    // that changes nothing: a device that refused its password is never tried
    // again by itself (a wrong password tried on and on can lock the account
    // on the device), so the person's OK is what tries it again once the
    // device takes the account.
    const bool relogin = fieldBytes(old.UserName) != fieldBytes(next.UserName)
                         || fieldBytes(old.Password) != fieldBytes(next.Password)
                         || fieldBytes(old.Address) != fieldBytes(next.Address)
                         || fieldBytes(old.CloudID) != fieldBytes(next.CloudID) || old.LoginType != next.LoginType
                         || old.Port != next.Port || getDeviceState(id) != DeviceStateOnline;
    CLogicMdl* l = logicMdl();
    // A device whose library tells of no lost connection may stand online
    // on a login that is gone: the OK logs it in again too.
    if (allowRelogin && l && (relogin || l->loginLost(id))) {
        // An address typed in an edit is the person's: the automatic
        // address change leaves it alone (the device may not stand there
        // yet).
        if (fieldBytes(old.Address) != fieldBytes(next.Address) || old.Port != next.Port)
            l->addressGivenByHand(id);
        // Its live windows wait for it and open again, their recordings
        // with them, when it is back.
        CMonitorHandle::getInstance()->closeWindowsForRelogin(id);
        l->reloginDevice(id);
    }
    // The client hears of every stored edit, also one that caused no relogin.
    if (CRequestRouter* r = CRequestRouter::instanceIfAny())
        r->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_EDITED, id, 0, 1);
    return 0;
}

void CDataCenter::reportLogout(int result)
{
    // The result is stored with release order before the semaphore is released, so the waiter in
    // removeDevice reads this result after its acquire.
    m_logoutResult.storeRelease(result);
    m_logoutSem.release();
}

int CDataCenter::removeDevice(int id)
{
    Tamber_DeviceInfo d;
    if (!CDeviceInfoManager::getInstance()->copyDevice(id, &d))
        return -2;
    // A device with login handle 0 is erased at once without waiting for a logout.
    if (d.LoginHandle == 0) {
        eraseDevice(id);
        return 0;
    }
    // A logged-in device is logged out first: releases left from earlier
    // logouts are dropped, then the wait for this one is bounded. The login
    // worker reports the result through reportLogout().
    while (m_logoutSem.tryAcquire()) {
    }
    // The live-view handle closes the device's windows; once the live-view
    // worker has closed its streams the login worker logs it out.
    CMonitorHandle::getInstance()->closeDevice(id);
    // -4 when no logout result arrives within kLogoutWaitMs; the device then stays stored.
    if (!m_logoutSem.tryAcquire(1, kLogoutWaitMs))
        return -4;
    const int result = m_logoutResult.loadAcquire();
    // A negative logout result is passed on and the record is kept; 0 or more erases the device
    // and is returned.
    if (result < 0)
        return result;
    eraseDevice(id);
    return result;
}

int CDataCenter::removeDeviceByID(const QByteArray& idText)
{
    QByteArray serial, mac;
    // Gives 1 only when the text splits into serial and MAC, names a stored device and
    // removeDevice returned 0; otherwise 0.
    if (!splitDeviceIdText(idText, &serial, &mac))
        return 0;
    const int id = CDeviceInfoManager::getInstance()->idOfDeviceByIdText(idText);
    if (!id)
        return 0;
    return removeDevice(id) == 0 ? 1 : 0;
}

bool CDataCenter::removeAllDevice()
{
    // The ids are gathered first so that removeDevice, which deletes from the manager, never runs
    // inside the walk over its list. The result is true even when some removals failed.
    std::vector<int> ids;
    CDeviceInfoManager::getInstance()->forEachDevice([&](const Tamber_DeviceInfo& d) {
        ids.push_back(d.ID);
        return true;
    });
    for (int id : ids)
        removeDevice(id);
    return true;
}

void CDataCenter::eraseDevice(int id)
{
    // Clears the device from every table kept here: the record, its state, its block and config
    // entries, and each play state keyed "<id>:<channel>".
    CDeviceInfoManager::getInstance()->deleteDevice(id);
    removeDeviceState(id);
    {
        QMutexLocker l(&m_blockMutex);
        m_deviceBlocks.erase(id);
    }
    {
        QMutexLocker l(&m_configMutex);
        m_configCache.erase(id);
    }
    QMutexLocker l(&m_playMutex);
    for (auto it = m_playStates.begin(); it != m_playStates.end();) {
        if (keyOfDevice(it->first, id))
            it = m_playStates.erase(it);
        else
            ++it;
    }
}

void CDataCenter::saveDevice(int id)
{
    // Writes the stored record back through updateDevice; an unknown id does nothing.
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    Tamber_DeviceInfo d;
    if (m->copyDevice(id, &d))
        m->updateDevice(&d);
}

int CDataCenter::exportDevicesDB(const QString& folder)
{
    return CDeviceInfoManager::getInstance()->exportDevices(folder);
}

int CDataCenter::importDevicesDB(const QString& folder, QString* error)
{
    return CDeviceInfoManager::getInstance()->importDevices(folder, error);
}

// ------------------------------------------------------------------ users

bool CDataCenter::findUser(const QByteArray& name, Tamber_UserInfo* out) const
{
    return CUserInfoManager::getInstance()->findUser(name, out);
}

bool CDataCenter::getFirstUser(Tamber_UserInfo* out) { return CUserInfoManager::getInstance()->getFirstUser(out); }
bool CDataCenter::getNextUser(Tamber_UserInfo* out) { return CUserInfoManager::getInstance()->getNextUser(out); }

int CDataCenter::addUser(const QByteArray& name, const QByteArray& password, int rights)
{
    Tamber_UserInfo u;
    // New users start zeroed with Type 1 and the given rights; the manager's result is returned.
    std::memset(&u, 0, sizeof u);
    setField(u.Name, name);
    setField(u.Password, password);
    u.Right = rights;
    u.Type = 1;
    return CUserInfoManager::getInstance()->addUser(u);
}

int CDataCenter::editUser(const QByteArray& name, const Tamber_UserInfo* user)
{
    Tamber_UserInfo found;
    // -8 when no user has the name, -1 without a record; otherwise editUser's result for the found
    // user's id.
    if (!findUser(name, &found))
        return -8;
    if (!user)
        return -1;
    return CUserInfoManager::getInstance()->editUser(found.ID, *user);
}

bool CDataCenter::removeUser(const QByteArray& name) { return CUserInfoManager::getInstance()->removeUser(name); }

bool CDataCenter::getUserPower(int bit) const
{
    // For Right 20 (binary 10100), bits 2 and 4 give true and bit 3 false. Bits outside 0..31 give
    // false without reading the user.
    if (bit < 0 || bit > 31)
        return false;
    QMutexLocker l(&m_mutex);
    debugLine(QStringLiteral("type = %1 right = %2").arg(bit).arg(m_loginedUser.Right));
    return (static_cast<uint32_t>(m_loginedUser.Right) >> bit) & 1u;
}

void CDataCenter::getLoginedUser(Tamber_UserInfo* out) const
{
    if (!out)
        return;
    QMutexLocker l(&m_mutex);
    *out = m_loginedUser;
}

// ------------------------------------------------------------------ login and loading

int CDataCenter::userLogin(const QByteArray& name, const QByteArray& password, int accountType, const char* server)
{
    // Account type 0 is a local login, 1 goes to cloudLogin, 2 is not supported, and any other
    // value fails.
    if (accountType == 2)
        return TAMBER_ERR_NOT_SUPPORTED;
    if (accountType == 1)
        return cloudLogin(name, password, server);
    if (accountType != 0)
        return TAMBER_FAILED;
    Tamber_UserInfo user;
    if (!findUser(name, &user))
        return TAMBER_ERR_NO_USER;
    if (CUserInfoManager::getInstance()->checkPassword(name, password) != 1)
        return TAMBER_ERR_PASSWORD;
    // The name becomes a folder name, so it must pass AppPaths::isSafeComponent; this is checked
    // only after the password.
    if (!AppPaths::isSafeComponent(QString::fromLocal8Bit(name)))
        return TAMBER_ERR_PARAM;
    bool same;
    {
        QMutexLocker l(&m_mutex);
        same = m_loginedUser.AccountType == 0 && fieldBytes(m_loginedUser.Name) == name && !m_userFolder.isEmpty();
    }
    // Logging in again as the current local user keeps the loaded data; only a record plan that
    // was ended meanwhile is opened again.
    if (same) {
        openRecordPlan(true); // when a stop of the library ended it
        return TAMBER_OK;
    }
    if (!setUserDataFolder(user))
        return TAMBER_ERR_PARAM;
    reloadUserData();
    return TAMBER_OK;
}

int CDataCenter::cloudLogin(const QByteArray& name, const QByteArray& password, const char* server)
{
    if (!server)
        return TAMBER_ERR_PARAM;
    if (!AppPaths::isSafeComponent(QString::fromLocal8Bit(name)))
        return TAMBER_ERR_PARAM;
    // A cloudConnect result of 0 or below is mapped to a client error before anything changes.
    const int init = cloudConnect(server);
    if (init <= 0)
        return mapCloudError(init);
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    // The cloud user gets fixed fields: id 2, account type 1, type 1 and rights 65535.
    user.ID = 2;
    setField(user.Name, name);
    setField(user.Password, password);
    user.AccountType = 1;
    user.Type = 1;
    user.Right = 65535;
    // The folder and device account are selected before the devices are added, so addDevice stores
    // them under the cloud account.
    if (!setUserDataFolder(user))
        return TAMBER_ERR_PARAM;

    QByteArray buffer(18000, '\0');
    const int count = ZarnCloudClient_GetDeviceByUserName(buffer.data(), name.constData(), password.constData());
    // At most ZARNCLOUD_MAX_DEVICES entries are read. A negative count reads none and returns the
    // mapped error with the folder already switched and no load started.
    const int entries = std::min(count, ZARNCLOUD_MAX_DEVICES);
    for (int i = 0; i < entries; ++i) {
        ZarnCloudDeviceEntry e;
        // Entries lie back to back in the buffer; entry i starts at i *
        // sizeof(ZarnCloudDeviceEntry).
        std::memcpy(&e, buffer.constData() + i * static_cast<int>(sizeof e), sizeof e);
        Tamber_DeviceInfo d = defaultDeviceInfo();
        setField(d.CloudID, fieldBytes(e.serial));
        setField(d.Name, fieldBytes(e.name));
        setField(d.UserName, fieldBytes(e.user));
        setField(d.Password, fieldBytes(e.password));
        d.Reserved = 1;
        d.DeviceType = 2;
        d.LoginType = 2;
        d.GroupID = 0;
        // Each device goes through addDevice's checks, so a taken name or an already stored device
        // is skipped, and each added one is queued for login.
        addDevice(&d);
    }
    if (count < 0)
        return mapCloudError(count);
    reloadUserData();
    return TAMBER_OK;
}

bool CDataCenter::setUserDataFolder(const Tamber_UserInfo& user)
{
    const QString folder = AppPaths::userDataDir(fieldText(user.Name), user.AccountType);
    if (folder.isEmpty())
        return false;
    AppPaths::makePrivateFolder(folder);
    // Not while a load runs: the load would fill the new account's caches
    // with the old account's data.
    QMutexLocker loading(&m_loaderMutex);
    // Both are closed under m_loaderMutex and before the user changes, so the previous user's plan
    // and recordings end while that user's folder is still current.
    closeRecordPlan(); // the previous user's
    closeRecordings();
    {
        QMutexLocker l(&m_mutex);
        m_loginedUser = user;
        m_userFolder = folder;
        // Capture and download paths are cleared so that savePaths writes none of the previous
        // account's folders into the new account's file before loadConfig reads it.
        m_capturePath.clear();
        m_downloadPath.clear();
    }
    CDeviceInfoManager::getInstance()->selectAccount(deviceFolderOf(user, folder), user.AccountType);
    return true;
}

void CDataCenter::closeRecordings()
{
    // The previous user's plans start nothing more; what records is closed
    // and entered in that user's index before the index changes hands.
    if (CRecordSettingCache* c = CRecordSettingCache::instanceIfAny())
        c->replacePlans({});
    if (CLogicMdl* lm = logicMdl())
        lm->closeAllRecordings();
}

QString CDataCenter::deviceFolderOf(const Tamber_UserInfo& user, const QString& ownFolder)
{
    // A local user who may not manage devices could never add one: such a
    // user watches the devices of the first administrator (the device list
    // only; views, tours, plans and settings stay the user's own).
    constexpr int kDeviceManagementRight = 4;
    // A local user of nonzero Type whose Right has bit 4 (value 16) clear gets the first
    // administrator's folder; with Right 16 the user keeps their own. Cloud users and Type 0 users
    // keep their own too, as does anyone when no administrator exists or its folder cannot be
    // made.
    if (user.AccountType != 0 || user.Type == 0 || (user.Right & (1 << kDeviceManagementRight)) != 0)
        return ownFolder;
    Tamber_UserInfo admin;
    if (!CUserInfoManager::getInstance()->firstAdministrator(&admin))
        return ownFolder;
    const QString adminFolder = AppPaths::userDataDir(fieldText(admin.Name), 0);
    if (adminFolder.isEmpty() || !AppPaths::makePrivateFolder(adminFolder))
        return ownFolder;
    return adminFolder;
}

QString CDataCenter::userDataFolder() const
{
    QMutexLocker l(&m_mutex);
    return m_userFolder;
}

void CDataCenter::loaderThreadProc(void* self)
{
    auto* dc = static_cast<CDataCenter*>(self);
    if (!dc)
        return;
    // Each round clears m_loadPending under the state lock before loading, so a reload asked
    // during a load causes one more round. When nothing is pending, m_loaderActive is cleared and
    // the thread returns in that same locked step, so no request falls between the two.
    for (;;) {
        {
            QMutexLocker l(&dc->m_loaderStateMutex);
            if (!dc->m_loadPending) {
                dc->m_loaderActive = false;
                return;
            }
            dc->m_loadPending = false;
        }
        dc->loadUserData();
    }
}

void CDataCenter::reloadUserData()
{
    QMutexLocker l(&m_loaderStateMutex);
    m_loadPending = true;
    // While the loader runs, a request only sets the pending flag; any number of requests made
    // meanwhile become one more load.
    if (m_loaderActive)
        return; // the running loader takes the new load when it ends its current one
    m_loaderActive = true;
    m_loader->wait(); // an ended run leaves its thread finishing
    m_loader->start();
}

void CDataCenter::stopLoader()
{
    {
        QMutexLocker l(&m_loaderStateMutex);
        // Clearing the pending flag makes the loader return after its current load, and wait()
        // blocks until it has.
        m_loadPending = false;
    }
    m_loader->wait();
}

bool CDataCenter::waitLoaderIdle(int ms)
{
    // Polls every 2 ms. It returns true at once when the loader is idle, and false once ms have
    // passed with the loader still active.
    QElapsedTimer t;
    t.start();
    for (;;) {
        {
            QMutexLocker l(&m_loaderStateMutex);
            if (!m_loaderActive)
                return true;
        }
        if (t.elapsed() >= ms)
            return false;
        QThread::msleep(2);
    }
}

void CDataCenter::loadUserData()
{
    {
        // m_loaderMutex is held for the whole load, so setUserDataFolder waits and the account
        // cannot change halfway through.
        QMutexLocker l(&m_loaderMutex);
        CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
        // 1-2. Groups, then devices; then the login worker starts logging them in.
        m->loadGroups();
        m->loadDevices();
        m->getFirstDevice();
        if (CLogicMdl* lm = logicMdl())
            lm->startReloginThread();
        // 3-5. View projects, tour projects, the alarm link file.
        CViewProjectInfoManager::getInstance()->loadProjects();
        CTourInfoManager::getInstance()->loadProjects();
        loadAlarmLink();
        // 6. Backup plans.
        loadBackupPlans();
        // 7. The core settings file.
        loadConfig();
        // 8-9. The window record plans (storage.db), the alarm settings;
        // the recordings a crash left open are mended and indexed.
        CStorageManager::getInstance()->loadPlans();
        CStorageManager::getInstance()->recoverOpenRecordings();
        CAlarmManager::getInstance()->loadAlarmSettings();
        // 10. The shared record plan of this user.
        openRecordPlan();
    }
    // The client is told after the lock is released.
    if (CRequestRouter* r = CRequestRouter::instanceIfAny())
        r->notifyClient(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, -1, -1, -1, 0, 0, 0);
}

void CDataCenter::openRecordPlan(bool keepOpen)
{
    QMutexLocker l(&m_recordPlanMutex);
    // With keepOpen, an open plan whose manager exists is left alone. Otherwise any existing
    // manager is destroyed and a new one loads its devices.
    if (m_recordPlanOpen && keepOpen && CRecordPlanManager::instanceIfAny())
        return;
    CRecordPlanManager::destroyInstance(); // made before this load
    CRecordPlanManager::getInstance()->loadDevices();
    m_recordPlanOpen = true;
}

void CDataCenter::closeRecordPlan()
{
    QMutexLocker l(&m_recordPlanMutex);
    // Does nothing when no plan is open; otherwise the manager is stopped before it is destroyed.
    if (!m_recordPlanOpen)
        return;
    m_recordPlanOpen = false;
    if (CRecordPlanManager* m = CRecordPlanManager::instanceIfAny())
        m->stop();
    CRecordPlanManager::destroyInstance();
}

int CDataCenter::withRecordPlan(const std::function<int(CRecordPlanManager&)>& fn)
{
    QMutexLocker l(&m_recordPlanMutex);
    // fn runs under m_recordPlanMutex, so the manager cannot be closed during it; the result is 0
    // when no plan is open.
    CRecordPlanManager* m = m_recordPlanOpen ? CRecordPlanManager::instanceIfAny() : nullptr;
    return m ? fn(*m) : 0;
}

void CDataCenter::loadBackupPlans()
{
    const QString folder = userDataFolder();
    m_backupPlan->load((folder + QStringLiteral("/backup.xml")).toUtf8().constData());
    m_backupPeriods->load((folder + QStringLiteral("/backupPeriod.xml")).toUtf8().constData());
}

// ------------------------------------------------------------------ core settings file

QString CDataCenter::settingsFile() const
{
    QMutexLocker l(&m_mutex);
    // Before any login (empty user folder), config.ini in the application root is used.
    const QString folder = m_userFolder.isEmpty() ? AppPaths::appRoot() : m_userFolder;
    return folder + QStringLiteral("/config.ini");
}

bool CDataCenter::loadConfig()
{
    const QString file = settingsFile();
    const QString folder = QFileInfo(file).absolutePath();
    QSettings s(file, QSettings::IniFormat);
    QString capture = s.value(QStringLiteral("Path/CapturePath")).toString();
    QString download = s.value(QStringLiteral("Path/DownloadPath")).toString();
    // An empty path defaults to a private folder beside the settings file: "<folder>/pictures" for
    // captures and "<folder>/downloads" for downloads.
    if (capture.isEmpty()) {
        capture = folder + QStringLiteral("/pictures");
        AppPaths::makePrivateFolder(capture);
    }
    if (download.isEmpty()) {
        download = folder + QStringLiteral("/downloads");
        AppPaths::makePrivateFolder(download);
    }
    {
        QMutexLocker l(&m_mutex);
        m_capturePath = capture;
        m_downloadPath = download;
    }
    // Record settings are read from the same file.
    CRecordSettingCache::getInstance()->loadSettings(file);
    return true;
}

bool CDataCenter::savePaths()
{
    QString capture, record, download;
    {
        QMutexLocker l(&m_mutex);
        capture = m_capturePath;
        record = m_recordPath;
        download = m_downloadPath;
    }
    // A folder not known yet (the account's settings are read by the loader
    // after the login; the client may close before) leaves the one the file
    // names: an empty value would put the account back on the default folder.
    const QString file = settingsFile();
    AppPaths::makePrivateFile(file);
    QSettings s(file, QSettings::IniFormat);
    const std::pair<const char*, const QString*> paths[] = {
        {"Path/CapturePath", &capture}, {"Path/RecordPath", &record}, {"Path/DownloadPath", &download}};
    // Only non-empty paths are written; a key whose path is empty keeps the value already in the
    // file.
    for (const auto& p : paths)
        if (!p.second->isEmpty())
            s.setValue(QLatin1String(p.first), *p.second);
    s.sync();
    return true;
}

QString CDataCenter::capturePath() const
{
    QMutexLocker l(&m_mutex);
    return m_capturePath;
}
QString CDataCenter::recordPath() const
{
    QMutexLocker l(&m_mutex);
    return m_recordPath;
}
QString CDataCenter::downloadPath() const
{
    QMutexLocker l(&m_mutex);
    return m_downloadPath;
}
void CDataCenter::setCapturePath(const QString& p)
{
    QMutexLocker l(&m_mutex);
    m_capturePath = p;
}
void CDataCenter::setRecordPath(const QString& p)
{
    QMutexLocker l(&m_mutex);
    m_recordPath = p;
}
void CDataCenter::setDownloadPath(const QString& p)
{
    QMutexLocker l(&m_mutex);
    m_downloadPath = p;
}

// ------------------------------------------------------------------ per-device and per-channel state

int CDataCenter::getDeviceState(int id) const
{
    QMutexLocker l(&m_stateMutex);
    auto it = m_deviceStates.find(id);
    // An unknown id reads as DeviceStateNone.
    return it == m_deviceStates.end() ? DeviceStateNone : it->second;
}

void CDataCenter::setDeviceState(int id, int state)
{
    QMutexLocker l(&m_stateMutex);
    m_deviceStates[id] = state;
}

void CDataCenter::removeDeviceState(int id)
{
    QMutexLocker l(&m_stateMutex);
    m_deviceStates.erase(id);
}

bool CDataCenter::getChannelPlayState(const QByteArray& key, ChannelPlayState* out) const
{
    QMutexLocker l(&m_playMutex);
    auto it = m_playStates.find(key);
    if (it == m_playStates.end())
        return false;
    if (out)
        *out = it->second;
    return true;
}

void CDataCenter::setChannelPlayState(const QByteArray& key, int open, int window)
{
    QMutexLocker l(&m_playMutex);
    m_playStates[key] = ChannelPlayState{open, window};
}

void CDataCenter::setDevicePlayStates(int id, int open, int window)
{
    QMutexLocker l(&m_playMutex);
    for (auto& s : m_playStates) {
        // Only channels already in the table change; none are added for the device.
        if (keyOfDevice(s.first, id))
            s.second = ChannelPlayState{open, window};
    }
}

bool CDataCenter::isManualRecording(const QByteArray& key) const
{
    QMutexLocker l(&m_manualMutex);
    auto it = m_manualRecord.find(key);
    // A key never set reads as not recording.
    return it != m_manualRecord.end() && it->second;
}

int CDataCenter::setManualRecording(const QByteArray& key, bool on)
{
    QMutexLocker l(&m_manualMutex);
    m_manualRecord[key] = on ? 1 : 0;
    return 0;
}

int CDataCenter::getChannelPtzState(const QByteArray& key, ChannelPtzState* out) const
{
    QMutexLocker l(&m_ptzMutex);
    auto it = m_ptzStates.find(key);
    // -1 when the key is absent and 0 when found; the config cache below uses the same convention.
    if (it == m_ptzStates.end())
        return -1;
    if (out)
        *out = it->second;
    return 0;
}

int CDataCenter::setChannelPtzState(const QByteArray& key, const ChannelPtzState& s)
{
    QMutexLocker l(&m_ptzMutex);
    m_ptzStates[key] = s;
    return 0;
}

int CDataCenter::setDeviceConfigCache(int id, const QByteArray& block)
{
    QMutexLocker l(&m_configMutex);
    m_configCache[id] = block;
    return 0;
}

int CDataCenter::getDeviceConfigCache(int id, QByteArray* out) const
{
    QMutexLocker l(&m_configMutex);
    auto it = m_configCache.find(id);
    if (it == m_configCache.end())
        return -1;
    if (out)
        *out = it->second;
    return 0;
}

// ------------------------------------------------------------------ local-network search results

int CDataCenter::getSearchedDevice(const QByteArray& idText, Tamber_LanDeviceInfo* out) const
{
    // -1 for a null out, 1 when a record was copied, 0 when none matched.
    if (!out)
        return -1;
    QMutexLocker l(&m_searchMutex);
    static const QByteArray zeroMac("000000000000");
    if (idText.contains(zeroMac)) {
        // A device whose MAC is unknown is found by its serial alone, exactly.
        const int us = idText.indexOf('_');
        // "ABC_000000000000" gives serial "ABC". Without an underscore the zero MAC text is
        // removed, so "ABC000000000000" also gives "ABC".
        const QByteArray serial = us >= 0 ? idText.left(us) : QByteArray(idText).replace(zeroMac, QByteArray());
        if (serial.isEmpty())
            return 0;
        for (const auto& e : m_searchTable) {
            const int kus = e.first.indexOf('_');
            // A stored key is compared by its text before '_', or whole when it has none; the
            // first match in key order wins.
            if ((kus >= 0 ? e.first.left(kus) : e.first) == serial) {
                *out = e.second;
                return 1;
            }
        }
        return 0;
    }
    auto it = m_searchTable.find(idText);
    if (it == m_searchTable.end())
        return 0;
    *out = it->second;
    return 1;
}

void CDataCenter::storeSearchedLocked(const QByteArray& idText, const Tamber_LanDeviceInfo& rec)
{
    // A new id text gets an entry here. Both the old and the new address go into
    // m_searchedAddresses, which only grows, so addressSeenBySearch keeps answering for addresses
    // a device used to have.
    Tamber_LanDeviceInfo& stored = m_searchTable[idText];
    // The address it had stays one that the search saw.
    if (!fieldBytes(stored.IPAddress).isEmpty())
        m_searchedAddresses.insert(fieldBytes(stored.IPAddress));
    if (!fieldBytes(rec.IPAddress).isEmpty())
        m_searchedAddresses.insert(fieldBytes(rec.IPAddress));
    stored = rec;
}

void CDataCenter::rememberSearchedDevice(const QByteArray& idText, const Tamber_LanDeviceInfo& rec)
{
    QMutexLocker l(&m_searchMutex);
    storeSearchedLocked(idText, rec);
}

int CDataCenter::setSearchedDevice(const QByteArray& idText, const Tamber_LanDeviceInfo& rec, bool reloginOnline)
{
    Tamber_DeviceInfo d;
    {
        QMutexLocker l(&m_searchMutex);
        storeSearchedLocked(idText, rec);
        CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
        // An id text naming no stored device gives 0, with the search result already stored.
        if (!m->copyDevice(m->idOfDeviceByIdText(idText), &d))
            return 0;
        const QByteArray ip = fieldBytes(rec.IPAddress);
        // A device named by its address takes the new address as its name too.
        if (fieldBytes(d.Name) == fieldBytes(d.Address))
            setField(d.Name, ip);
        setField(d.Address, ip);
        d.Port = rec.TCPPort;
        // Saved without a new login of its own: the ping below queues it. A
        // record that cannot take the address (another device has it, or the
        // name it would get) stays as it was, and nothing is queued for it.
        if (editDeviceRecord(d.ID, d, false) != 0)
            return -1;
        // A device that is not online is queued at the new address and the call ends. An online
        // one is logged in again below, and only when reloginOnline is set.
        if (getDeviceState(d.ID) != DeviceStateOnline) {
            queueForLogin(d.ID, ip, d.Port);
            return d.ID;
        }
    }
    // The old session's logout may wait for the device: not under the lock.
    if (reloginOnline)
        if (CLogicMdl* lm = logicMdl()) {
            CMonitorHandle::getInstance()->closeWindowsForRelogin(d.ID);
            lm->reloginDevice(d.ID);
        }
    return d.ID;
}

int CDataCenter::countSearchedAddress(const Tamber_LanDeviceInfo& rec) const
{
    // Counts the stored search entries with exactly this IP, including the record's own entry when
    // it is stored.
    const QByteArray ip = fieldBytes(rec.IPAddress);
    QMutexLocker l(&m_searchMutex);
    int n = 0;
    for (const auto& e : m_searchTable) {
        if (fieldBytes(e.second.IPAddress) == ip)
            ++n;
    }
    return n;
}

bool CDataCenter::addressSeenBySearch(const QByteArray& ip) const
{
    QMutexLocker l(&m_searchMutex);
    return m_searchedAddresses.count(ip) > 0;
}

void CDataCenter::addLanSearchResult(const Tamber_LanDeviceInfo& rec)
{
    QMutexLocker l(&m_searchListMutex);
    // Every result is appended in arrival order, duplicates included.
    m_searchList.push_back(rec);
}
