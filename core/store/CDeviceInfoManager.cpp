/*
 * Keeps the devices and groups of the selected account in two id-keyed maps of owned records, each
 * behind its own lock. For the local account (type 0) every insert, update and delete also goes to
 * the SQLite file devices.db in the account folder. Other accounts exist only in memory, with ids
 * counted up here. selectAccount resets both maps and opens the file; loadDevices and loadGroups
 * then fill the maps from it. exportDevices and importDevices move the Devices table through
 * devices.backup, one insert-like line per row.
 */
#include "CDeviceInfoManager.h"

#include "CWriteLogThread.h"
#include "DeviceRecord.h"
#include "IdCursor.h"
#include "PasswordCipher.h"
#include "TextField.h"
#include "bus/CRequestRouter.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>

namespace {

// The column order here is what recordFromRow's indices 0 to 15 read after "SELECT *", and what
// kColumns lists.
const char* const kCreateDevices =
    "CREATE TABLE Devices (ID INTEGER PRIMARY KEY AUTOINCREMENT,GroupID INTEGER NOT NULL,Name VARCHAR(64) NOT "
    "NULL,Address VARCHAR(32),Port INTEGER NOT NULL,CloudID VARCHAR(64),MAC VARCHAR(32),UserName VARCHAR(64) NOT "
    "NULL,Password VARCHAR(64),AnalogChan INTEGER,DigitalChan INTEGER,AlarmChan INTEGER,DeviceType INTEGER,LoginType "
    "INTEGER NOT NULL,Vendor INTEGER,AlarmInputChan INTEGER)";
const char* const kCreateGroups = "CREATE TABLE Groups (ID INTEGER PRIMARY KEY AUTOINCREMENT,Name VARCHAR(64) NOT NULL)";

// Columns of Devices in table order, and whether each holds text.
const char* const kColumns[16] = {"ID",       "GroupID",  "Name",       "Address",     "Port",      "CloudID",
                                  "MAC",      "UserName", "Password",   "AnalogChan",  "DigitalChan", "AlarmChan",
                                  "DeviceType", "LoginType", "Vendor", "AlarmInputChan"};
// Decides which values the export quotes and which ones parseBackupLine reads as text, by the same
// index as kColumns.
const bool kIsText[16] = {false, false, true, true, false, true, true, true, true,
                          false, false, false, false, false, false, false};

QString storedPassword(const Tamber_DeviceInfo& d)
{
    // The Password column holds this hex text rather than the clear password; recordFromRow
    // reverses it with decryptPasswordText.
    QByteArray hex;
    encryptPasswordText(fieldBytes(d.Password), &hex, true);
    return QString::fromLatin1(hex);
}

// The values of the row of a record, in the column order from GroupID on.
QVariantList rowValues(const Tamber_DeviceInfo& d)
{
    // Fifteen values: the 15 placeholders of the insert, and the first 15 of the update, which
    // appends the ID.
    return {d.GroupID,
            fieldText(d.Name),
            fieldText(d.Address),
            d.Port,
            fieldText(d.CloudID),
            fieldText(d.MAC),
            fieldText(d.UserName),
            storedPassword(d),
            d.AnalogChan,
            d.DigitalChan,
            d.AlarmChan,
            d.DeviceType,
            d.LoginType,
            d.Vendor,
            d.AlarmInputChan};
}

Tamber_DeviceInfo* recordFromRow(const QSqlQuery& q)
{
    // Fields with no column, such as LoginHandle, keep the defaults. The caller owns the new
    // record.
    auto* d = new Tamber_DeviceInfo(defaultDeviceInfo());
    d->ID = q.value(0).toInt();
    d->GroupID = q.value(1).toInt();
    setField(d->Name, q.value(2).toString());
    setField(d->Address, q.value(3).toString());
    d->Port = q.value(4).toInt();
    setField(d->CloudID, q.value(5).toString());
    setField(d->MAC, q.value(6).toString());
    setField(d->UserName, q.value(7).toString());
    QByteArray clear;
    // When decryption fails, Password keeps its default instead of holding undecoded text.
    if (decryptPasswordText(q.value(8).toString().toLatin1(), &clear, true))
        setField(d->Password, clear);
    d->AnalogChan = q.value(9).toInt();
    d->DigitalChan = q.value(10).toInt();
    d->AlarmChan = q.value(11).toInt();
    d->DeviceType = q.value(12).toInt();
    d->LoginType = q.value(13).toInt();
    d->Vendor = q.value(14).toInt();
    d->AlarmInputChan = q.value(15).toInt();
    return d;
}

// The same device under one id: where and how it is reached.
bool sameDevice(const Tamber_DeviceInfo& a, const Tamber_DeviceInfo& b)
{
    // Name, user and password may differ; only the way the device is reached decides whether a
    // live session may be kept.
    return a.Vendor == b.Vendor && a.Port == b.Port && fieldBytes(a.Address) == fieldBytes(b.Address)
        && fieldBytes(a.CloudID) == fieldBytes(b.CloudID);
}

} // namespace

CDeviceInfoManager::CDeviceInfoManager() : m_db(QStringLiteral("devices")) {}

CDeviceInfoManager::~CDeviceInfoManager()
{
    {
        QMutexLocker l(&m_devLock);
        clearDevicesLocked();
    }
    QMutexLocker l(&m_groupLock);
    for (auto& g : m_groups)
        delete g.second;
    m_groups.clear();
}

void CDeviceInfoManager::clearDevicesLocked()
{
    // The records are handed to deviceMarkRemoved rather than deleted, since acquireDevice may
    // have given out references to them.
    for (auto& d : m_devices)
        deviceMarkRemoved(d.second);
    m_devices.clear();
    m_devCursor = 0;
}

void CDeviceInfoManager::putDefaultGroupLocked()
{
    auto* g = new Tamber_DeviceGroupInfo;
    std::memset(g, 0, sizeof *g);
    setField(g->Name, "Default Group");
    // operator[] inserts a null entry when 0 is absent, and deleting null does nothing, so this
    // works on an empty map too.
    delete m_groups[0];
    m_groups[0] = g;
}

bool CDeviceInfoManager::isLocal() const
{
    QMutexLocker l(&m_devLock);
    return m_accountType == 0;
}

int CDeviceInfoManager::accountType() const
{
    QMutexLocker l(&m_devLock);
    return m_accountType;
}

bool CDeviceInfoManager::selectAccount(const QString& folder, int accountType)
{
    // The file is closed before the maps are cleared, so no statement runs against the previous
    // account's file.
    m_db.close();
    {
        QMutexLocker l(&m_devLock);
        clearDevicesLocked();
        m_accountType = accountType;
        m_folder = folder;
        m_lastCloudDeviceId = 0;
    }
    {
        QMutexLocker l(&m_groupLock);
        for (auto& g : m_groups)
            delete g.second;
        m_groups.clear();
        m_groupCursor = 0;
        m_lastCloudGroupId = 0;
        putDefaultGroupLocked();
    }
    // Accounts other than type 0 open no file; their devices and groups live only in the maps.
    if (accountType != 0)
        return true;
    if (m_db.open(folder + QStringLiteral("/devices.db"),
                  {QString::fromLatin1(kCreateDevices), QString::fromLatin1(kCreateGroups)}))
        return true;
    const QString err = m_db.lastError();
    errorLog(QStringLiteral("database devices open failed, last error = %1").arg(err));
    if (CRequestRouter* r = CRequestRouter::instanceIfAny()) {
        const QByteArray text = err.toLocal8Bit();
        // The text pointer is valid only for the length of this call.
        r->notifyClient(TAMBER_CAT_TIP, TAMBER_TIP_TEXT, 0, 0, 0, reinterpret_cast<intptr_t>(text.constData()));
    }
    return false;
}

bool CDeviceInfoManager::loadDevices()
{
    if (!isLocal())
        return false; // a cloud account has no file: its devices live in memory
    // The map is held from the read to the swap, and a device is written and
    // put in the map under the same lock: a device added meanwhile (right
    // after a login, while the loader thread runs) is either in what the
    // read finds or put in the map after the swap, never dropped from it
    // (it would never be logged in); a removed one never comes back.
    QMutexLocker l(&m_devLock);
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Devices"), {}, &q)) {
        errorLog(QStringLiteral("read all devices from db failed, select* from devices error"));
        return false;
    }
    std::map<int, Tamber_DeviceInfo*> fresh;
    while (q.next()) {
        // The first row with a given id wins; a later duplicate is skipped.
        const QString bad = rowIdProblem(q.value(0), [&](int id) { return fresh.count(id) > 0; });
        if (!bad.isEmpty()) {
            errorLog(QStringLiteral("device row skipped: %1").arg(bad));
            continue;
        }
        Tamber_DeviceInfo* d = recordFromRow(q);
        fresh.emplace(d->ID, d);
    }
    errorLog(QStringLiteral("real all devices from db, query size = %1").arg(fresh.size()));
    // The database holds no session: a device that is logged in keeps its
    // login handle and result, or its configuration, live video, alarms and
    // drops would no longer find it while it still counts as online.
    for (auto& kv : fresh) {
        const auto old = m_devices.find(kv.first);
        // For example, device 5 is logged in with handle 12: a row 5 with the same vendor, port,
        // address and cloud id keeps handle 12, while a changed address gives the default handle.
        if (old != m_devices.end() && sameDevice(*old->second, *kv.second)) {
            kv.second->LoginHandle = old->second->LoginHandle;
            kv.second->LoginResult = old->second->LoginResult;
        }
    }
    // The old records are marked removed before the fresh map takes their place.
    clearDevicesLocked();
    m_devices.swap(fresh);
    return true;
}

bool CDeviceInfoManager::loadGroups()
{
    if (!isLocal())
        return false;
    QMutexLocker l(&m_groupLock); // from the read to the fill, as for the devices
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Groups"), {}, &q)) {
        errorLog(QStringLiteral("read all groups from db failed, select* from groups err"));
        return false;
    }
    for (auto& g : m_groups)
        delete g.second;
    m_groups.clear();
    m_groupCursor = 0;
    // Group 0 is put back before the rows are read, so the id check also refuses a row that reuses
    // 0.
    putDefaultGroupLocked();
    while (q.next()) {
        const QString bad = rowIdProblem(q.value(0), [&](int id) { return m_groups.count(id) > 0; });
        if (!bad.isEmpty()) {
            errorLog(QStringLiteral("group row skipped: %1").arg(bad));
            continue;
        }
        const int id = q.value(0).toInt();
        auto* g = new Tamber_DeviceGroupInfo;
        std::memset(g, 0, sizeof *g);
        g->ID = id;
        setField(g->Name, q.value(1).toString());
        m_groups[id] = g;
    }
    return true;
}

int CDeviceInfoManager::insertDevice(Tamber_DeviceInfo* d)
{
    if (!d)
        return 0;
    const int type = accountType();
    errorLog(QStringLiteral("database insert device, type = %1").arg(type));
    if (type != 0) {
        QMutexLocker l(&m_devLock);
        // A new id above every id in use and every id given before, so an
        // id is never given twice.
        const int largest = m_devices.empty() ? 0 : m_devices.rbegin()->first;
        const int id = std::max(largest, m_lastCloudDeviceId) + 1;
        m_lastCloudDeviceId = id;
        d->ID = id;
        auto* rec = new Tamber_DeviceInfo(*d);
        // The cache keeps its own copy with a fresh count, so it does not inherit the caller's
        // RefCount.
        deviceResetRef(rec);
        m_devices[id] = rec;
        return 1;
    }
    QMutexLocker l(&m_devLock); // the row and the map entry together (see loadDevices)
    QSqlQuery q;
    const bool ok = m_db.exec(
        QStringLiteral("INSERT INTO Devices (GroupID, Name, Address, Port,CloudID,MAC,UserName,Password,AnalogChan, "
                       "DigitalChan,AlarmChan,DeviceType,LoginType,Vendor,AlarmInputChan) "
                       "VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
        rowValues(*d), &q);
    errorLog(QStringLiteral("account local: database insert device, result = %1").arg(ok ? 1 : 0));
    if (!ok)
        return 0;
    // The id comes from the AUTOINCREMENT key and is written back into the caller's record.
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        return 0;
    d->ID = id.toInt();
    auto* rec = new Tamber_DeviceInfo(*d);
    deviceResetRef(rec);
    m_devices[d->ID] = rec;
    return 1;
}

int CDeviceInfoManager::insertGroup(Tamber_DeviceGroupInfo* g)
{
    if (!g)
        return 0;
    if (!isLocal()) {
        QMutexLocker l(&m_groupLock);
        // Group 0 keeps the largest id at 0 or above, so the first cloud group gets 1.
        const int largest = m_groups.empty() ? 0 : m_groups.rbegin()->first;
        const int id = std::max(largest, m_lastCloudGroupId) + 1;
        m_lastCloudGroupId = id;
        g->ID = id;
        m_groups[id] = new Tamber_DeviceGroupInfo(*g);
        return 1;
    }
    QMutexLocker l(&m_groupLock); // the row and the map entry together (see loadGroups)
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("INSERT INTO Groups (Name)VALUES(?)"), {fieldText(g->Name)}, &q))
        return 0;
    const QVariant id = q.lastInsertId();
    if (!id.isValid())
        return 0;
    g->ID = id.toInt();
    m_groups[g->ID] = new Tamber_DeviceGroupInfo(*g);
    return 1;
}

int CDeviceInfoManager::updateDevice(const Tamber_DeviceInfo* d)
{
    if (!d)
        return 0;
    const Tamber_DeviceInfo copy = *d; // d may be the cached record itself
    {
        QMutexLocker l(&m_devLock);
        // The lock is not held while the row is written; the record is looked up again afterwards.
        if (!m_devices.count(copy.ID))
            return 0;
    }
    if (isLocal()) {
        QVariantList v = rowValues(copy);
        v.append(copy.ID);
        QSqlQuery q;
        if (!m_db.exec(QStringLiteral("UPDATE Devices SET GroupID=?,Name=?,Address=?,Port=?,CloudID=?,MAC=?,UserName=?,"
                                      "Password=?, AnalogChan=?, DigitalChan=?,AlarmChan=?, DeviceType=?,LoginType=?,"
                                      "Vendor=?,AlarmInputChan=? WHERE ID=?"),
                       v, &q)
            || q.numRowsAffected() < 1)
            return 0;
    }
    QMutexLocker l(&m_devLock);
    auto it = m_devices.find(copy.ID);
    if (it == m_devices.end())
        return 0; // removed while the row was written
    Tamber_DeviceInfo* rec = it->second;
    // When d is the cached record itself, the caller already changed it in place. Otherwise its
    // reference count and removed flag are kept, because they belong to the cache and not to the
    // caller's copy.
    if (rec != d) {
        const int32_t ref = rec->RefCount;
        const uint8_t removed = rec->Removed;
        *rec = copy;
        rec->RefCount = ref;
        rec->Removed = removed;
    }
    return 1;
}

int CDeviceInfoManager::deleteDevice(int id)
{
    QMutexLocker l(&m_devLock); // the map entry and the row together (see loadDevices)
    auto it = m_devices.find(id);
    if (it != m_devices.end()) {
        deviceMarkRemoved(it->second);
        m_devices.erase(it);
    }
    // Returns 1 even for an unknown id, and the result of the delete statement is not checked.
    if (isLocal())
        m_db.exec(QStringLiteral("DELETE From Devices WHERE ID=?"), {id});
    return 1;
}

int CDeviceInfoManager::deleteGroup(int id)
{
    const bool local = isLocal(); // the device lock is never taken under the group lock
    QMutexLocker l(&m_groupLock);   // the map entry and the row together (see loadGroups)
    auto it = m_groups.find(id);
    if (it == m_groups.end())
        return 0;
    delete it->second;
    // Devices whose GroupID names this group are left unchanged.
    m_groups.erase(it);
    if (local)
        m_db.exec(QStringLiteral("DELETE From Groups WHERE ID=?"), {id});
    return 1;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDevice(int id) const
{
    QMutexLocker l(&m_devLock);
    auto it = m_devices.find(id);
    // No reference is taken; acquireDevice is the lookup that counts one.
    return it == m_devices.end() ? nullptr : it->second;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDeviceByName(const QString& name) const
{
    // Names are compared as local 8-bit bytes, and the first match in id order wins.
    const QByteArray n = name.toLocal8Bit();
    QMutexLocker l(&m_devLock);
    for (auto& d : m_devices) {
        if (fieldBytes(d.second->Name) == n)
            return d.second;
    }
    return nullptr;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDeviceByID(const QByteArray& idText) const
{
    QByteArray serial, mac;
    // The text must split into a serial and a MAC; both must equal the record's CloudID and MAC.
    if (!splitDeviceIdText(idText, &serial, &mac))
        return nullptr;
    QMutexLocker l(&m_devLock);
    for (auto& d : m_devices) {
        if (fieldBytes(d.second->CloudID) == serial && fieldBytes(d.second->MAC) == mac)
            return d.second;
    }
    return nullptr;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDeviceByLoginHandle(int handle) const
{
    QMutexLocker l(&m_devLock);
    for (auto& d : m_devices) {
        if (d.second->LoginHandle == handle)
            return d.second;
    }
    return nullptr;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDeviceByUpgradeHandle(int handle) const
{
    QMutexLocker l(&m_devLock);
    for (auto& d : m_devices) {
        if (d.second->UpgradeHandle == handle)
            return d.second;
    }
    return nullptr;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDeviceAt(int position) const
{
    QMutexLocker l(&m_devLock);
    // Positions follow ascending id order, the same order indexOfDevice counts; each call walks
    // from the start.
    if (position < 0 || position >= static_cast<int>(m_devices.size()))
        return nullptr;
    auto it = m_devices.begin();
    std::advance(it, position);
    return it->second;
}

Tamber_DeviceGroupInfo* CDeviceInfoManager::getGroup(int id) const
{
    QMutexLocker l(&m_groupLock);
    auto it = m_groups.find(id);
    return it == m_groups.end() ? nullptr : it->second;
}

Tamber_DeviceGroupInfo* CDeviceInfoManager::getGroupByName(const QString& name) const
{
    const QByteArray n = name.toLocal8Bit();
    QMutexLocker l(&m_groupLock);
    Tamber_DeviceGroupInfo* found = nullptr;
    for (auto& g : m_groups) {
        // Unlike the device lookup, the loop runs on, so the match with the highest id is
        // returned.
        if (fieldBytes(g.second->Name) == n)
            found = g.second;
    }
    return found;
}

int CDeviceInfoManager::deviceCount() const
{
    QMutexLocker l(&m_devLock);
    return static_cast<int>(m_devices.size());
}

int CDeviceInfoManager::groupCount() const
{
    QMutexLocker l(&m_groupLock);
    return static_cast<int>(m_groups.size());
}

Tamber_DeviceInfo* CDeviceInfoManager::getFirstDevice()
{
    QMutexLocker l(&m_devLock);
    errorLog(QStringLiteral("Get first device info, device count = %1").arg(m_devices.size()));
    // Resets the id cursor shared with getNextDevice, so each walk over the map starts from this
    // call.
    m_devCursor = idcursor::kStart;
    return getNextDevice();
}

Tamber_DeviceInfo* CDeviceInfoManager::getNextDevice()
{
    QMutexLocker l(&m_devLock);
    auto it = idcursor::next(m_devices, m_devCursor);
    return it == m_devices.end() ? nullptr : it->second;
}

Tamber_DeviceGroupInfo* CDeviceInfoManager::getFirstGroup()
{
    QMutexLocker l(&m_groupLock);
    m_groupCursor = idcursor::kStart;
    return getNextGroup();
}

Tamber_DeviceGroupInfo* CDeviceInfoManager::getNextGroup()
{
    QMutexLocker l(&m_groupLock);
    auto it = idcursor::next(m_groups, m_groupCursor);
    return it == m_groups.end() ? nullptr : it->second;
}

int CDeviceInfoManager::idOfDeviceNamed(const QString& name) const
{
    QMutexLocker l(&m_devLock);
    // The lock is held across the lookup and the read of ID, so the record is not replaced between
    // them.
    const Tamber_DeviceInfo* d = getDeviceByName(name);
    return d ? d->ID : 0;
}

int CDeviceInfoManager::idOfDeviceByIdText(const QByteArray& idText) const
{
    QMutexLocker l(&m_devLock);
    const Tamber_DeviceInfo* d = getDeviceByID(idText);
    return d ? d->ID : 0;
}

namespace {

// Devices of other makers, and the maker's devices of login type 0 (address)
// or -1 (the address a search found), are logged in by address and port.
bool reachedByAddress(const Tamber_DeviceInfo& d)
{
    return d.Vendor != 0 || d.LoginType == 0 || d.LoginType == -1;
}

bool sameReach(const Tamber_DeviceInfo& a, const Tamber_DeviceInfo& b)
{
    if (reachedByAddress(a) != reachedByAddress(b))
        return false;
    if (reachedByAddress(a)) {
        // For example, "CAM.local":80 and "cam.local":80 match. An empty address never matches,
        // even against another empty one.
        const QByteArray address = fieldBytes(a.Address).toLower();
        return !address.isEmpty() && address == fieldBytes(b.Address).toLower() && a.Port == b.Port;
    }
    const QByteArray serial = fieldBytes(a.CloudID);
    // Devices not reached by address are matched on an exact, non-empty CloudID.
    return !serial.isEmpty() && serial == fieldBytes(b.CloudID);
}

} // namespace

int CDeviceInfoManager::idOfSameDevice(const Tamber_DeviceInfo& d) const
{
    QMutexLocker l(&m_devLock);
    for (const auto& entry : m_devices) {
        // The record's own id is skipped, so checking an edited device does not find the device
        // itself.
        if (entry.second->ID != d.ID && sameReach(*entry.second, d))
            return entry.first;
    }
    return 0;
}

bool CDeviceInfoManager::hasGroup(int id) const
{
    QMutexLocker l(&m_groupLock);
    return m_groups.count(id) > 0;
}

bool CDeviceInfoManager::copyDevice(int id, Tamber_DeviceInfo* out) const
{
    QMutexLocker l(&m_devLock);
    auto it = m_devices.find(id);
    if (it == m_devices.end() || !out)
        return false;
    *out = *it->second;
    return true;
}

Tamber_DeviceInfo* CDeviceInfoManager::acquireDevice(int id) const
{
    QMutexLocker l(&m_devLock);
    auto it = m_devices.find(id);
    if (it == m_devices.end())
        return nullptr;
    // The count is added under the lock, so the record cannot leave the map between the lookup and
    // the count.
    deviceAddRef(it->second);
    return it->second;
}

bool CDeviceInfoManager::modifyDevice(int id, const std::function<void(Tamber_DeviceInfo&)>& fn)
{
    QMutexLocker l(&m_devLock);
    auto it = m_devices.find(id);
    if (it == m_devices.end())
        return false;
    // fn runs with m_devLock held, and its changes reach only the cache, never the file.
    fn(*it->second);
    return true;
}

int CDeviceInfoManager::idOfLoginHandle(int vendor, int handle) const
{
    QMutexLocker l(&m_devLock);
    for (const auto& d : m_devices) {
        // The handle is matched together with the vendor, and the first match in id order wins.
        if (d.second->LoginHandle == handle && d.second->Vendor == vendor)
            return d.first;
    }
    return 0;
}

bool CDeviceInfoManager::copyGroup(int id, Tamber_DeviceGroupInfo* out) const
{
    QMutexLocker l(&m_groupLock);
    auto it = m_groups.find(id);
    if (it == m_groups.end() || !out)
        return false;
    *out = *it->second;
    return true;
}

bool CDeviceInfoManager::copyFirstDevice(Tamber_DeviceInfo* out)
{
    QMutexLocker l(&m_devLock);
    Tamber_DeviceInfo* d = getFirstDevice();
    // The copy is made under the lock, so it is never taken from a record that is half changed.
    if (d && out)
        *out = *d;
    return d != nullptr;
}

bool CDeviceInfoManager::copyNextDevice(Tamber_DeviceInfo* out)
{
    QMutexLocker l(&m_devLock);
    Tamber_DeviceInfo* d = getNextDevice();
    if (d && out)
        *out = *d;
    return d != nullptr;
}

void CDeviceInfoManager::forEachDevice(const std::function<bool(const Tamber_DeviceInfo&)>& fn) const
{
    QMutexLocker l(&m_devLock);
    for (auto& d : m_devices) {
        // The walk is in id order, with the lock held, and stops at the first false that fn
        // returns.
        if (!fn(*d.second))
            return;
    }
}

void CDeviceInfoManager::forEachGroup(const std::function<bool(const Tamber_DeviceGroupInfo&)>& fn) const
{
    QMutexLocker l(&m_groupLock);
    for (auto& g : m_groups) {
        if (!fn(*g.second))
            return;
    }
}

// ------------------------------------------------------------ devices.backup

namespace {

QString headOfLine()
{
    QStringList cols;
    for (const char* c : kColumns)
        cols << QString::fromLatin1(c);
    // For example "insert into Devices(ID,GroupID,...,AlarmInputChan) values(", the prefix of
    // every line, both written and checked.
    return QStringLiteral("insert into Devices(%1) values(").arg(cols.join(QLatin1Char(',')));
}

QString quoted(const QString& s)
{
    QString t = s;
    // A single quote is doubled: O'Hara becomes 'O''Hara'.
    t.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// Parses one line exactly as the export writes it into its 16 values.
bool parseBackupLine(const QString& line, QVariantList* values)
{
    const QString head = headOfLine();
    if (!line.startsWith(head))
        return false;
    int i = head.size();
    values->clear();
    for (int col = 0; col < 16; ++col) {
        if (col > 0) {
            if (i >= line.size() || line.at(i) != QLatin1Char(','))
                return false;
            ++i;
        }
        if (kIsText[col]) {
            if (i >= line.size() || line.at(i) != QLatin1Char('\''))
                return false;
            ++i;
            // Empty, never null: a null text would bind as NULL and the
            // insert would drop the row on a NOT NULL column.
            QString text = QLatin1String("");
            for (;;) {
                if (i >= line.size())
                    return false;
                const QChar c = line.at(i);
                if (c == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote in the text; a single quote ends the
                    // value.
                    if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('\'')) {
                        text.append(c);
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                // Control characters are refused, just as the export refuses to write them.
                if (c.unicode() < 0x20)
                    return false;
                text.append(c);
                ++i;
            }
            values->append(text);
        } else {
            const int start = i;
            if (i < line.size() && line.at(i) == QLatin1Char('-'))
                ++i;
            const int digits = i;
            // Only an optional minus sign and ASCII digits are read. Eleven characters is enough
            // for "-2147483648", and toInt refuses values that overflow, such as 99999999999.
            while (i < line.size() && line.at(i).isDigit() && line.at(i).unicode() < 0x80)
                ++i;
            if (i == digits || i - start > 11)
                return false;
            bool ok = false;
            const int v = line.mid(start, i - start).toInt(&ok);
            if (!ok)
                return false;
            values->append(v);
        }
    }
    // Exactly ");" has to follow the last value, with nothing after it.
    return line.mid(i) == QLatin1String(");");
}

} // namespace

int CDeviceInfoManager::exportDevices(const QString& folder, QString* error)
{
    QStringList lines;
    QStringList refused;
    // An account other than type 0 writes an empty backup file.
    if (isLocal()) {
        QSqlQuery q;
        if (!m_db.exec(QStringLiteral("select * from Devices"), {}, &q)) {
            if (error)
                *error = m_db.lastError();
            return -1;
        }
        while (q.next()) {
            QStringList vals;
            QString why;
            // The loop stops at the first value in the row that has a problem.
            for (int c = 0; c < 16 && why.isEmpty(); ++c) {
                const QVariant v = q.value(c);
                if (kIsText[c]) {
                    const QString t = v.isNull() ? QString() : v.toString();
                    // The import reads one line per row and no control character.
                    for (const QChar ch : t) {
                        if (ch.unicode() < 0x20)
                            why = QStringLiteral("%1 holds a control character").arg(QLatin1String(kColumns[c]));
                    }
                    vals << quoted(t);
                } else {
                    bool ok = true;
                    // A null number is written as 0 and a null text as ''. An ID below 1 is
                    // refused because the import would refuse it.
                    const qlonglong n = v.isNull() ? 0 : v.toLongLong(&ok);
                    if (!ok || n < INT32_MIN || n > INT32_MAX || (c == 0 && n < 1))
                        why = QStringLiteral("%1 is not a 32-bit number").arg(QLatin1String(kColumns[c]));
                    vals << QString::number(n);
                }
            }
            if (!why.isEmpty()) {
                refused << QStringLiteral("device %1 (%2): %3")
                               .arg(q.value(0).toString(), q.value(2).toString().left(64), why);
                continue;
            }
            lines << headOfLine() + vals.join(QLatin1Char(',')) + QStringLiteral(");");
        }
    }
    if (!refused.isEmpty()) {
        // Leaving a row out would lose that device at the next import: the
        // whole export is refused, naming the rows to mend first.
        for (const QString& r : refused)
            errorLog(QStringLiteral("export devices refused: %1").arg(r));
        if (error)
            *error = QStringLiteral("devices that cannot be exported: %1").arg(refused.join(QStringLiteral("; ")));
        return -1;
    }
    // QSaveFile writes to a temporary file and replaces the backup only on commit, so a failed
    // export leaves the old file whole.
    QSaveFile f(folder + QStringLiteral("/devices.backup"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (error)
            *error = f.errorString();
        return -1;
    }
    // The stored passwords go with the devices: the file is its owner's
    // alone, also where it replaces one that others could read.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    for (const QString& l : lines) {
        f.write(l.toUtf8());
        f.write("\n", 1);
    }
    if (!f.commit()) {
        if (error)
            *error = f.errorString();
        return -1;
    }
    return 0;
}

int CDeviceInfoManager::importDevices(const QString& folder, QString* error)
{
    QFile f(folder + QStringLiteral("/devices.backup"));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("devices.backup cannot be read");
        return -1;
    }
    const QByteArray all = f.readAll();
    QList<QVariantList> rows;
    // The whole file is parsed before anything is written; one bad line refuses the whole import.
    QList<QByteArray> raw = all.split('\n');
    if (!raw.isEmpty() && raw.last().isEmpty())
        raw.removeLast(); // the line feed that ends the last line
    int lineNo = 0;
    for (QByteArray l : raw) {
        ++lineNo;
        // A line that ends in CR LF loses the CR.
        if (l.endsWith('\r'))
            l.chop(1);
        QVariantList values;
        // A row id below 1 names no device: loading would skip the row.
        if (!parseBackupLine(QString::fromUtf8(l), &values) || values.at(0).toInt() < 1) {
            if (error)
                *error = QStringLiteral("devices.backup line %1 is not a device row").arg(lineNo);
            errorLog(QStringLiteral("import devices refused: line %1 is not a device row").arg(lineNo));
            return -1;
        }
        rows.append(values);
    }
    // An account other than type 0 only has the file checked; nothing is stored.
    if (!isLocal())
        return 0;
    // All rows go in one transaction, so a failing insert rolls back every row. The maps are not
    // reloaded here.
    const bool ok = m_db.transaction([&](QSqlDatabase& db) {
        for (const QVariantList& v : rows) {
            QSqlQuery q(db);
            // A row whose id exists already is left as it is.
            q.prepare(QStringLiteral("INSERT OR IGNORE INTO Devices (ID,GroupID,Name,Address,Port,CloudID,MAC,"
                                     "UserName,Password,AnalogChan,DigitalChan,AlarmChan,DeviceType,LoginType,Vendor,"
                                     "AlarmInputChan) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"));
            for (int i = 0; i < v.size(); ++i)
                q.bindValue(i, v.at(i));
            if (!q.exec())
                return false;
        }
        return true;
    });
    if (!ok) {
        if (error)
            *error = m_db.lastError();
        return -1;
    }
    return 0;
}

int CDeviceInfoManager::updateGroup(int id, const Tamber_DeviceGroupInfo& g)
{
    if (!hasGroup(id))
        return 0;
    // The row is written first and the cache second, and ID is forced to id whatever g holds.
    if (isLocal()
        && !m_db.exec(QStringLiteral("UPDATE Groups SET Name=? WHERE ID=?"), {fieldText(g.Name), id}))
        return 0;
    QMutexLocker l(&m_groupLock);
    auto it = m_groups.find(id);
    if (it == m_groups.end())
        return 0;
    *it->second = g;
    it->second->ID = id;
    return 1;
}

bool CDeviceInfoManager::readDevice(int id, Tamber_DeviceInfo* out)
{
    QSqlQuery q;
    // The record is read from the file and not from the cache, so the session fields hold their
    // defaults. An account other than type 0 always gets false.
    if (!out || !isLocal() || !m_db.exec(QStringLiteral("SELECT * FROM Devices WHERE ID=?"), {id}, &q) || !q.next())
        return false;
    std::unique_ptr<Tamber_DeviceInfo> d(recordFromRow(q));
    *out = *d;
    return true;
}

bool CDeviceInfoManager::readGroup(int id, Tamber_DeviceGroupInfo* out)
{
    QSqlQuery q;
    if (!out || !isLocal() || !m_db.exec(QStringLiteral("SELECT * FROM Groups WHERE ID=?"), {id}, &q) || !q.next())
        return false;
    std::memset(out, 0, sizeof *out);
    out->ID = q.value(0).toInt();
    setField(out->Name, q.value(1).toString());
    return true;
}

Tamber_DeviceInfo* CDeviceInfoManager::getDeviceByCloudID(const QByteArray& cloudId) const
{
    QMutexLocker l(&m_devLock);
    for (const auto& d : m_devices)
        if (fieldBytes(d.second->CloudID) == cloudId)
            return d.second;
    return nullptr;
}

int CDeviceInfoManager::indexOfDevice(int id) const
{
    QMutexLocker l(&m_devLock);
    auto it = m_devices.find(id);
    // Gives the position in ascending id order, the one getDeviceAt takes, or -1 when the id is
    // absent.
    return it == m_devices.end() ? -1 : static_cast<int>(std::distance(m_devices.begin(), it));
}
