#pragma once
// Owner of the logged-in account's devices and groups: two in-memory caches
// (ascending id) and, for a local account, the account's "devices.db" with the
// tables Devices and Groups. A cloud account keeps its devices in memory only.
//
// The cache changes only after its row was written. Look-ups that hand out
// pointers point into the cache: a thread that keeps a record across other
// work takes a reference first (deviceAddRef). The copy operations copy under
// the lock and are what the exports use.

#include "CDatabase.h"
#include "api/TamberClient.h"
#include "bus/Singleton.h"

#include <QRecursiveMutex>
#include <QString>

#include <functional>
#include <map>

class CDeviceInfoManager {
public:
    static CDeviceInfoManager* getInstance() { return Singleton<CDeviceInfoManager>::getInstance(); }
    static CDeviceInfoManager* instanceIfAny() { return Singleton<CDeviceInfoManager>::instanceIfAny(); }
    static void destroyInstance() { Singleton<CDeviceInfoManager>::destroyInstance(); }
    ~CDeviceInfoManager();

    // Selects the account whose devices the manager keeps: empties both caches
    // and, for a local account (type 0), opens <folder>/devices.db (creating
    // its tables). A cloud account gets the "Default Group" alone. False when
    // the database does not open (error log, event (7, 0)).
    bool selectAccount(const QString& folder, int accountType);
    int accountType() const;

    bool loadDevices();
    bool loadGroups();

    // 1 added (the new id written into d->ID), 0 failed.
    int insertDevice(Tamber_DeviceInfo* d);
    int insertGroup(Tamber_DeviceGroupInfo* g);
    // Writes the record over the device of its ID: 1 written (cache and row),
    // 0 unknown id or the statement failed (the cache is then unchanged).
    int updateDevice(const Tamber_DeviceInfo* d);
    int deleteDevice(int id);   // always 1
    int deleteGroup(int id);    // 0 not cached, else 1

    Tamber_DeviceInfo* getDevice(int id) const;
    Tamber_DeviceInfo* getDeviceByName(const QString& name) const;
    Tamber_DeviceInfo* getDeviceByID(const QByteArray& idText) const;
    Tamber_DeviceInfo* getDeviceByLoginHandle(int handle) const;
    Tamber_DeviceInfo* getDeviceByUpgradeHandle(int handle) const;
    Tamber_DeviceInfo* getDeviceAt(int position) const;
    Tamber_DeviceGroupInfo* getGroup(int id) const;
    Tamber_DeviceGroupInfo* getGroupByName(const QString& name) const;
    int deviceCount() const;
    int groupCount() const;

    // Iteration through one shared cursor each (ascending id).
    Tamber_DeviceInfo* getFirstDevice();
    Tamber_DeviceInfo* getNextDevice();
    Tamber_DeviceGroupInfo* getFirstGroup();
    Tamber_DeviceGroupInfo* getNextGroup();

    // Ids found under the lock (0 when there is none; device ids start at 1),
    // for callers that must not keep a pointer into the cache.
    int idOfDeviceNamed(const QString& name) const;
    int idOfDeviceByIdText(const QByteArray& idText) const;
    // A stored device reached the way the record is (0 when none): by the
    // same address (letters in any case) and port, for a device logged in by
    // address; by the same cloud serial or UUID, for one logged in by it.
    int idOfSameDevice(const Tamber_DeviceInfo& d) const;
    bool hasGroup(int id) const;

    // Copies under the lock; false when there is no such record.
    bool copyDevice(int id, Tamber_DeviceInfo* out) const;
    bool copyGroup(int id, Tamber_DeviceGroupInfo* out) const;
    bool copyFirstDevice(Tamber_DeviceInfo* out);
    bool copyNextDevice(Tamber_DeviceInfo* out);
    // The cached record of an id with a reference taken under the lock (release
    // it with deviceRelease); null when there is none.
    Tamber_DeviceInfo* acquireDevice(int id) const;
    // Changes the cached record of an id in place under the lock; false when
    // there is none. The database row is not written.
    bool modifyDevice(int id, const std::function<void(Tamber_DeviceInfo&)>& fn);
    // The id of the device of that vendor whose login handle is this one (0
    // when none). Each maker's SDK numbers its sessions on its own.
    int idOfLoginHandle(int vendor, int handle) const;
    // Walks the devices (or groups) in id order under the lock until fn returns false.
    void forEachDevice(const std::function<bool(const Tamber_DeviceInfo&)>& fn) const;
    void forEachGroup(const std::function<bool(const Tamber_DeviceGroupInfo&)>& fn) const;

    // Copies the record over the cached group of that id (the id stays); for
    // a local account the row is renamed first. 1 done, 0 not cached or the
    // statement failed (the cache is then unchanged).
    int updateGroup(int id, const Tamber_DeviceGroupInfo& g);
    // Fill a caller's record from the row of that id in devices.db; false
    // without a row (or for a cloud account, which has no file).
    bool readDevice(int id, Tamber_DeviceInfo* out);
    bool readGroup(int id, Tamber_DeviceGroupInfo* out);
    // The first device whose CloudID equals the text, or null.
    Tamber_DeviceInfo* getDeviceByCloudID(const QByteArray& cloudId) const;
    // The 0-based position of a device in id order; -1 when unknown.
    int indexOfDevice(int id) const;

    // devices.backup in a folder: the rows of Devices as insert lines.
    int exportDevices(const QString& folder, QString* error = nullptr);
    int importDevices(const QString& folder, QString* error = nullptr);

    CDatabase& database() { return m_db; }

private:
    friend class Singleton<CDeviceInfoManager>;
    CDeviceInfoManager();
    void clearDevicesLocked();
    void putDefaultGroupLocked();
    bool isLocal() const;

    CDatabase m_db;
    mutable QRecursiveMutex m_devLock;
    std::map<int, Tamber_DeviceInfo*> m_devices;
    int64_t m_devCursor = 0; // id of the next device the iteration returns (lower bound)
    mutable QRecursiveMutex m_groupLock;
    std::map<int, Tamber_DeviceGroupInfo*> m_groups;
    int64_t m_groupCursor = 0;
    int m_accountType = 0;
    int m_lastCloudDeviceId = 0; // highest id given in memory (cloud account)
    int m_lastCloudGroupId = 0;
    QString m_folder;
};
