#pragma once
// The core library's model of the client: it forwards devices, groups and
// users to their managers and adds what an add, edit or removal needs (checks,
// ping, login queueing, window reservation, events), keeps what no database
// holds (login, play, recording and PTZ states per device and channel, the
// configuration cache, local-network search results, the logged-in user and
// the folders), logs a user in and runs the data loader thread.

#include "CPtzCache.h"
#include "CXmlAlarmLink.h"
#include "PingHost.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QByteArray>
#include <QMutex>
#include <QSemaphore>
#include <QString>

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>

class CMyThread;
class CRecordPlanManager;
class CXmlBackUpManager;
class CXmlBackupPeriodTimeManager;
class CXmlDrivesInfo;
class CXmlUserIdList;
class CXmlUserInfo;
class XMLMonitorScheme;

struct ChannelPlayState {
    int32_t open = 0;   // 1 while the channel plays in a live window
    int32_t window = 0; // the live window that shows it
};

struct ChannelPtzState {
    int32_t words[4] = {0, 0, 0, 0};
};

enum DeviceLoginState { DeviceStateNone = 0, DeviceStateLoggingIn = 1, DeviceStateOnline = 2, DeviceStateDisconnected = 3 };

class CDataCenter {
public:
    static constexpr int kLogoutWaitMs = 5000;

    static CDataCenter* getInstance() { return Singleton<CDataCenter>::getInstance(); }
    static CDataCenter* instanceIfAny() { return Singleton<CDataCenter>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CDataCenter>::destroyInstance(); }
    ~CDataCenter();

    void setClientMode(int mode);
    int clientMode() const;

    // Tamber_Client_RegisterAllCallback: two further callbacks with one shared
    // user value; nothing calls them.
    void setRegisteredCallback(int type, void* fn, intptr_t user);
    void* registeredCallback(int type) const;
    intptr_t registeredUser() const;

    // ---- devices and groups (the pointers point into the device manager's cache)
    Tamber_DeviceInfo* getDeviceInfo(int id) const;
    Tamber_DeviceInfo* getDeviceByName(const QByteArray& name) const;
    Tamber_DeviceInfo* getDeviceByID(const QByteArray& idText) const;
    Tamber_DeviceInfo* getDeviceByLoginHandle(int handle) const;
    Tamber_DeviceInfo* getDeviceByUpgradeHandle(int handle) const;
    Tamber_DeviceInfo* getFirstDevice();
    Tamber_DeviceInfo* getNextDevice();
    Tamber_DeviceInfo* getDeviceByIndex(int position) const;
    int getDeviceCount() const;
    Tamber_DeviceGroupInfo* getFirstGroup();
    Tamber_DeviceGroupInfo* getNextGroup();
    Tamber_DeviceGroupInfo* getGroupInfo(int id) const;

    // The new group id (also in g->ID); -1 when the name exists; 0 failure.
    int addGroup(Tamber_DeviceGroupInfo* g);
    // 1 renamed; -1 the default group (0), an empty name, a name with a
    // control character or one that another group has; -6 unknown group;
    // 0 not written.
    int renameGroup(int id, const QByteArray& name);
    int removeGroup(int id);
    // The new device id; -12 name exists (d->ID -1), -13 the device is there
    // already (see idOfSameDevice), -6 unknown group, -1 a text with a control
    // character (see deviceTextsValid), 0 failure.
    int addDevice(Tamber_DeviceInfo* d);
    // 0 done; -1 the name belongs to another device; -2 unknown; -3 not written
    // (nothing changed); -5 a text with a control character (nothing changed);
    // -6 a new address or serial that another device has (nothing changed).
    int editDevice(int id, const Tamber_DeviceInfo& d);
    // 0 removed; -2 unknown; -4 a logged-in device did not log out in time (it
    // stays); a negative logout result (it stays).
    int removeDevice(int id);
    // 1 removed, 0 not (unknown, bad text, or no logout in time).
    int removeDeviceByID(const QByteArray& idText);
    bool removeAllDevice();
    void eraseDevice(int id);
    // Rewrites the cached record of a device to the database.
    void saveDevice(int id);
    // The login worker reports the result of a logout that a removal waits for.
    void reportLogout(int result);

    int exportDevicesDB(const QString& folder);
    int importDevicesDB(const QString& folder, QString* error = nullptr);

    // ---- users
    bool findUser(const QByteArray& name, Tamber_UserInfo* out) const;
    bool getFirstUser(Tamber_UserInfo* out);
    bool getNextUser(Tamber_UserInfo* out);
    int addUser(const QByteArray& name, const QByteArray& password, int rights);
    int editUser(const QByteArray& name, const Tamber_UserInfo* user);
    bool removeUser(const QByteArray& name);
    bool getUserPower(int bit) const;
    void getLoginedUser(Tamber_UserInfo* out) const;

    // ---- login and loading
    // Tamber_Client_UserLogin.
    int userLogin(const QByteArray& name, const QByteArray& password, int accountType, const char* server);
    // Takes the record as the logged-in user and selects its data folder and
    // the device manager's account; false when the name cannot be a folder.
    bool setUserDataFolder(const Tamber_UserInfo& user);
    // The folder of the device list a user logs in to: the user's own, or
    // the first administrator's for a local user without the right to
    // manage devices (right 4).
    static QString deviceFolderOf(const Tamber_UserInfo& user, const QString& ownFolder);
    QString userDataFolder() const;
    // Starts the data loader; a load asked for while one runs follows it.
    void reloadUserData();
    void loadUserData();
    // Waits until the running load (if any) has ended, at most ms.
    bool waitLoaderIdle(int ms);
    // Drops a load asked for and waits for the running one to end; the
    // library's stop calls it before the router and the worker modules go.
    void stopLoader();

    // ---- the shared record plan ("recordplan.db" of the logged-in user)
    // Made at the end of a login's load (and at a login again of the same
    // user after the library stopped), its plan entries read; ended when
    // another user logs in and when the library stops.
    // keepOpen: leave one that is open as it is.
    void openRecordPlan(bool keepOpen = false);
    void closeRecordPlan();
    // Another user logs in: the window plans stop and every running
    // recording is closed and indexed for the user who made it.
    void closeRecordings();
    // Runs fn on the logged-in user's record plan, under its lock; 0 without one.
    int withRecordPlan(const std::function<int(CRecordPlanManager&)>& fn);

    // ---- core settings file (<user folder>/config.ini, or the program folder's before a login)
    QString settingsFile() const;
    bool loadConfig();
    bool savePaths();
    QString capturePath() const;
    QString recordPath() const;
    QString downloadPath() const;
    void setCapturePath(const QString& p);
    void setRecordPath(const QString& p);
    void setDownloadPath(const QString& p);

    // ---- per-device and per-channel state (channel key "id:channel")
    int getDeviceState(int id) const;
    void setDeviceState(int id, int state);
    void removeDeviceState(int id);
    bool getChannelPlayState(const QByteArray& key, ChannelPlayState* out) const;
    void setChannelPlayState(const QByteArray& key, int open, int window);
    void setDevicePlayStates(int id, int open, int window);
    bool isManualRecording(const QByteArray& key) const;
    int setManualRecording(const QByteArray& key, bool on);
    int getChannelPtzState(const QByteArray& key, ChannelPtzState* out) const;
    int setChannelPtzState(const QByteArray& key, const ChannelPtzState& s);
    int setDeviceConfigCache(int id, const QByteArray& block);
    int getDeviceConfigCache(int id, QByteArray* out) const;

    // ---- local-network search results
    int getSearchedDevice(const QByteArray& idText, Tamber_LanDeviceInfo* out) const;
    // Stores a found record; a device with that ID text takes its address and
    // port, is saved (event (1, 1)) and queued for a login when it is not
    // online; with reloginOnline an online device is logged in again too (its
    // address really changed). The id of that device, 0 when none, -1 when
    // its record could not take the address (nothing saved or queued).
    int setSearchedDevice(const QByteArray& idText, const Tamber_LanDeviceInfo& rec, bool reloginOnline = false);
    // Stores a found record only: no device takes its address.
    void rememberSearchedDevice(const QByteArray& idText, const Tamber_LanDeviceInfo& rec);
    int countSearchedAddress(const Tamber_LanDeviceInfo& rec) const;
    // Whether a stored search result holds or held the address (a device
    // that moved leaves its old address behind as one the search saw).
    bool addressSeenBySearch(const QByteArray& ip) const;
    void addLanSearchResult(const Tamber_LanDeviceInfo& rec);

    // ---- XML files of the user data folder
    CXmlBackUpManager* backupPlan() const { return m_backupPlan.get(); }
    CXmlBackupPeriodTimeManager* backupPeriods() const { return m_backupPeriods.get(); }
    XMLMonitorScheme* monitorScheme() const { return m_monitorScheme.get(); }
    void loadBackupPlans();

    // ---- PTZ presets and tours of the channels (memory only)
    CPtzCache* ptzCache() { return &m_ptz; }
    void setPtzPreset(const QByteArray& key, const PtzPresetInfo& p) { m_ptz.setPtzPreset(key, p); }
    const PtzPresetInfo* getPtzPreset(const QByteArray& key, int number) const { return m_ptz.getPtzPreset(key, number); }
    void removePtzPreset(const QByteArray& key, const PtzPresetInfo& p) { m_ptz.removePtzPreset(key, p); }
    void removePresetFromTours(const QByteArray& key, const PtzPresetInfo& p) { m_ptz.removePresetFromTours(key, p); }
    void addTourPreset(const QByteArray& key, const PtzTourPresetInfo& t) { m_ptz.addTourPreset(key, t); }
    void removeTourPreset(const QByteArray& key, const PtzTourPresetInfo& t, int position)
    {
        m_ptz.removeTourPreset(key, t, position);
    }
    void clearPtzTour(const QByteArray& key, int tour) { m_ptz.clearPtzTour(key, tour); }

    // ---- alarm link file (<user folder>/alarmlink.xml); readers hold alarmLinkMutex()
    QMutex& alarmLinkMutex() { return m_alarmLinkMutex; }
    CXmlAlarmLink* alarmLink() { return &m_alarmLink; }
    int loadAlarmLink();
    int saveAlarmLink();
    bool hasAlarmLink(uint32_t devId, int channel, int channelType);

    // ---- tour projects (CTourInfoManager); pointers point into its map
    Tamber_ProjectInfo* getTourProject(int index);
    Tamber_ProjectInfo* getFirstTourProject();
    Tamber_ProjectInfo* getNextTourProject();
    bool appendTourProject(Tamber_ProjectInfo* p);
    bool editTourProject(int index, const Tamber_ProjectInfo* p);
    bool removeTourProject(int index);
    int getTourProjectsCount();

    // ---- view projects (CViewProjectInfoManager)
    Tamber_ProjectInfo* getViewProject(int id);
    Tamber_ProjectInfo* getViewProjectByName(const char* name);
    Tamber_ProjectInfo* getFirstViewProject();
    Tamber_ProjectInfo* getNextViewProject();
    int createViewProject(Tamber_ProjectInfo* p);
    bool editViewProject(int id, const Tamber_ProjectInfo* p);
    bool removeViewProject(int id);
    int getViewProjectsCount();

    // ---- further per-device tables (CDataCenterTables.cpp)
    // Per-device blocks of kDeviceBlockSize bytes: a 32-bit count, then
    // 16-byte entries. get/set: 0, or -1 (unknown device, wrong size).
    static constexpr int kDeviceBlockSize = 1092;
    int getDeviceBlock(int id, QByteArray* out) const;
    int setDeviceBlock(int id, const QByteArray& block);
    // The 16 bytes after the count when the count is positive: 0, else -1.
    int getDeviceBlockFirstEntry(int id, uint8_t out[16]) const;
    // The configuration state of a device (4 or 1 from the configuration
    // handle); read back only while the device is online, else 0.
    void setDeviceConfigState(int id, int state);
    int getDeviceConfigState(int id) const;
    // Walks the manual-record flags in key order: 0 with key and flag, -1 at the end.
    int getFirstManualRecord(QByteArray* key, bool* on);
    int getNextManualRecord(QByteArray* key, bool* on);
    // Stored search results whose serial equals the text.
    int countSearchedSerial(const QByteArray& serial) const;
    // The search list: emptied; read first/next (0 and a copy, -1 at the end);
    // found by IP address text (0 and a copy, -1 when none).
    void clearLanSearchList();
    int getFirstLanSearchResult(Tamber_LanDeviceInfo* out);
    int getNextLanSearchResult(Tamber_LanDeviceInfo* out);
    int findLanSearchResult(const QByteArray& ip, Tamber_LanDeviceInfo* out) const;
    // PTZ presets and tours: a channel's preset array stored, its tours
    // rebuilt from an array, the two bytes after a preset number updated.
    void setPtzPresets(const QByteArray& key, const PtzPresetInfo* p, int count) { m_ptz.setPresets(key, p, count); }
    void rebuildPtzTours(const QByteArray& key, const PtzTourPresetInfo* t, int count) { m_ptz.rebuildTours(key, t, count); }
    int updatePtzPresetBytes(const QByteArray& key, int number, const uint8_t bytes[2])
    {
        return m_ptz.updatePresetBytes(key, number, bytes);
    }

private:
    friend class Singleton<CDataCenter>;
    CDataCenter();
    static void loaderThreadProc(void* self);
    // The login list when the address answers or cannot be checked, else the
    // retry list; the check's result.
    Reach queueForLogin(int id, const QByteArray& address, int port);
    void storeSearchedLocked(const QByteArray& idText, const Tamber_LanDeviceInfo& rec);
    int editDeviceRecord(int id, const Tamber_DeviceInfo& d, bool allowRelogin);
    int cloudLogin(const QByteArray& name, const QByteArray& password, const char* server);
    void reserveLiveWindow(int id);

    mutable QMutex m_mutex; // client mode, callbacks, user, folders
    int m_clientMode = 0;
    void* m_callbacks[2] = {nullptr, nullptr};
    intptr_t m_callbackUser = 0;
    Tamber_UserInfo m_loginedUser;
    QString m_userFolder;
    QString m_capturePath, m_recordPath, m_downloadPath;

    QSemaphore m_logoutSem;
    QAtomicInt m_logoutResult{-1};

    mutable QMutex m_stateMutex;
    std::map<int, int> m_deviceStates;
    mutable QMutex m_playMutex;
    std::map<QByteArray, ChannelPlayState> m_playStates;
    mutable QMutex m_manualMutex;
    std::map<QByteArray, uint8_t> m_manualRecord;
    mutable QMutex m_ptzMutex;
    std::map<QByteArray, ChannelPtzState> m_ptzStates;
    mutable QMutex m_configMutex;
    std::map<int, QByteArray> m_configCache;
    mutable QMutex m_blockMutex;
    std::map<int, QByteArray> m_deviceBlocks;
    mutable QMutex m_searchMutex;
    std::map<QByteArray, Tamber_LanDeviceInfo> m_searchTable;
    std::set<QByteArray> m_searchedAddresses; // every address a stored result held
    mutable QMutex m_searchListMutex;
    std::list<Tamber_LanDeviceInfo> m_searchList;
    size_t m_searchListCursor = 0;  // position of the next first/next read
    QByteArray m_manualCursor;      // key of the last manual-record flag read
    mutable QMutex m_configStateMutex;
    std::map<int, int> m_configStates;

    std::unique_ptr<XMLMonitorScheme> m_monitorScheme;
    std::unique_ptr<CXmlBackUpManager> m_backupPlan;
    std::unique_ptr<CXmlBackupPeriodTimeManager> m_backupPeriods;
    std::unique_ptr<CXmlUserIdList> m_userIdList;
    std::unique_ptr<CXmlUserInfo> m_userInfo;
    std::unique_ptr<CXmlDrivesInfo> m_drives;

    CPtzCache m_ptz;
    QMutex m_alarmLinkMutex;
    CXmlAlarmLink m_alarmLink;

    QMutex m_recordPlanMutex; // the record plan's life and every call on it
    bool m_recordPlanOpen = false;

    QMutex m_loaderMutex;      // held for a whole load
    QMutex m_loaderStateMutex; // guards the two flags below
    bool m_loadPending = false;
    bool m_loaderActive = false;
    CMyThread* m_loader = nullptr;
};
