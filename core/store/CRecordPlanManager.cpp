/*
 * Stores the shared record plan in recordplan.db, opened for the current user, and passes plan
 * changes between instances through the state value in config.ini. Callers queue entries and week
 * schedules. run() writes them on the writer thread only while the state is 0, then raises it.
 * checkPlanType(), on the m_check thread, reloads the tables into the caches when it finds the
 * state raised. m_plan holds entries by ID and m_times holds schedules by "device:channel". Each
 * has its own mutex, and hooks are copied out of m_hookMutex before they are called.
 */
#include "CRecordPlanManager.h"

#include "AppPaths.h"
#include "CDataCenter.h"
#include "CDeviceInfoManager.h"
#include "CWriteLogThread.h"
#include "PasswordCipher.h"
#include "TextField.h"
#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"

#include <QSettings>
#include <QSqlQuery>

#include <cstring>

namespace {
// deviceFromRow() and dayFromRow() read result columns by their position in these schemas, so a
// column added or moved here must be matched there.
const char* const kCreateDevices =
    "CREATE TABLE Devices (ID INTEGER PRIMARY KEY AUTOINCREMENT,DeviceID  INTEGER NOT NULL,Name VARCHAR(64) NOT "
    "NULL,Address VARCHAR(64),Port INTEGER NOT NULL,CloudID VARCHAR(64),MAC VARCHAR(32),UserName VARCHAR(64) NOT "
    "NULL,Password VARCHAR(64),RecordChannel INTEGER NOT NULL,ChannelName VARCHAR(64),DeviceType INTEGER,LoginType "
    "INTEGER NOT NULL,VendorType INTEGER,RecordLen INTEGER,AlarmRecordLen INTEGER)";
const char* const kCreateTime =
    "CREATE TABLE Time (ID INTEGER PRIMARY KEY AUTOINCREMENT,DeviceID  INTEGER NOT NULL,Channel  INTEGER NOT "
    "NULL,WeekDay INTEGER NOT NULL,PeriodNum INTEGER NOT NULL,RecordType_0 INTEGER NOT NULL,StartTime_0 INTEGER NOT "
    "NULL,EndTime_0 INTEGER NOT NULL,RecordType_1 INTEGER NOT NULL,StartTime_1 INTEGER NOT NULL,EndTime_1 INTEGER "
    "NOT NULL,RecordType_2 INTEGER NOT NULL,StartTime_2 INTEGER NOT NULL,EndTime_2 INTEGER NOT NULL,RecordType_3 "
    "INTEGER NOT NULL,StartTime_3 INTEGER NOT NULL,EndTime_3 INTEGER NOT NULL,RecordType_4 INTEGER NOT "
    "NULL,StartTime_4 INTEGER NOT NULL,EndTime_4 INTEGER NOT NULL,RecordType_5 INTEGER NOT NULL,StartTime_5 INTEGER "
    "NOT NULL,EndTime_5 INTEGER NOT NULL)";
const char* const kSelectFailed = "database insert device failed, select* from devices";


// The password is kept in the table as the hex text that encryptPasswordText produces;
// deviceFromRow() reverses it with the same flag.
QString storedPassword(const RecordPlanDeviceInfo& d)
{
    QByteArray hex;
    encryptPasswordText(fieldBytes(d.Password), &hex, true);
    return QString::fromLatin1(hex);
}

// The entry's values after its ID, in the order of the columns.
QVariantList entryValues(const RecordPlanDeviceInfo& d)
{
    return {d.DeviceID,     fieldText(d.Name),        QString::fromLatin1(fieldBytes(d.Address)),
            d.Port,         QString::fromLatin1(fieldBytes(d.CloudID)), QString::fromLatin1(fieldBytes(d.MAC)),
            fieldText(d.UserName), storedPassword(d), d.RecordChannel,
            fieldText(d.ChannelName), d.DeviceType, d.LoginType,
            d.VendorType,   d.RecordLen,              d.AlarmRecordLen};
}

QByteArray timeKey(int deviceId, int channel) { return QByteArray::number(deviceId) + ':' + QByteArray::number(channel); }

// Column 4 is PeriodNum, and each period n takes the three columns from 5 + 3n on. For example,
// period 2 reads columns 11, 12 and 13. All six periods are read, whatever PeriodNum says.
void dayFromRow(const QSqlQuery& q, RecordPlanDayInfo* day)
{
    day->PeriodNum = q.value(4).toInt();
    for (int n = 0; n < 6; ++n) {
        day->Periods[n].RecordType = q.value(5 + 3 * n).toInt();
        day->Periods[n].StartTime = q.value(6 + 3 * n).toInt();
        day->Periods[n].EndTime = q.value(7 + 3 * n).toInt();
    }
}
} // namespace

// Both tables are created only when the database opened. The statements simply fail when a table
// already exists. The check thread is only given its callback here; startCheck() runs it.
CRecordPlanManager::CRecordPlanManager() : m_db(QStringLiteral("recordplan"), QStringLiteral("recordplan.db"), {})
{
    if (m_db.openForCurrentUser()) {
        createTable(0);
        createTable(1);
    }
    m_check.setCallback(&CRecordPlanManager::checkThreadFunc, this);
}

// m_stop is set and signalled under m_queueMutex so run() cannot miss the wake between its stop
// test and its wait.
CRecordPlanManager::~CRecordPlanManager()
{
    {
        QMutexLocker l(&m_queueMutex);
        m_stop = true;
        m_queueWake.wakeAll();
    }
    wait(); // never leave the thread running over freed members
    m_check.wait();
    m_db.close();
}

// The wait is bounded, so the writer may still be running on return. m_stop stays set, so the loop
// would end at once if the thread were started again.
void CRecordPlanManager::stop()
{
    {
        QMutexLocker l(&m_queueMutex);
        m_stop = true;
        m_queueWake.wakeAll();
    }
    wait(2000);
}

void CRecordPlanManager::startCheck()
{
    m_check.wait(); // a check that ended leaves its thread finishing
    m_check.start();
}

// This only waits; it sends the check no signal.
void CRecordPlanManager::stopCheck() { m_check.wait(1000); }

void CRecordPlanManager::checkThreadFunc(void* self)
{
    if (self)
        static_cast<CRecordPlanManager*>(self)->checkPlanType();
}

// The state is read from the file on every call, so a value written by the other instance is seen.
// It is 0 when the key is absent.
int CRecordPlanManager::getRecordPlanType() const
{
    const QSettings s(AppPaths::appRoot() + QStringLiteral("/config.ini"), QSettings::IniFormat);
    return s.value(QStringLiteral("RecordPlan/RecordPlanType"), 0).toInt();
}

void CRecordPlanManager::setRecordPlanType(int value)
{
    const QString file = AppPaths::appRoot() + QStringLiteral("/config.ini");
    AppPaths::makePrivateFile(file);
    QSettings s(file, QSettings::IniFormat);
    s.setValue(QStringLiteral("RecordPlan/RecordPlanType"), value);
}

// Mode 0 only repairs a value outside 0-3, which turns a 4 back to 0. Mode 1 reloads Devices on 1
// or Time on 3 and answers 4, and resets its own 4 to 0 on a later check. Other modes do nothing.
// Example: the writer sets 1, a mode-1 check loads the devices and writes 4, and the next mode-0
// check sees 4 > 3 and writes 0, which lets the writer go on.
void CRecordPlanManager::checkPlanType()
{
    const int value = getRecordPlanType();
    CDataCenter* dc = CDataCenter::instanceIfAny();
    const int mode = dc ? dc->clientMode() : 0;
    if (mode == 0) {
        if (value < 0 || value > 3)
            setRecordPlanType(0);
    } else if (mode == 1) {
        if (value == 1) {
            loadDevices();
            setRecordPlanType(4);
        } else if (value == 3) {
            loadTimes();
            setRecordPlanType(4);
        } else if (value == 4) {
            setRecordPlanType(0);
        }
    }
}

void CRecordPlanManager::queueDevice(const RecordPlanDeviceInfo& d)
{
    QMutexLocker l(&m_queueMutex);
    m_deviceQueue.push_back(d);
    m_queueWake.wakeAll();
}

void CRecordPlanManager::queueTime(const RecordPlanTimeInfo& t)
{
    QMutexLocker l(&m_queueMutex);
    m_timeQueue.push_back(t);
    m_queueWake.wakeAll();
}

// Callers copy the hooks under m_hookMutex and call them after releasing it, so a hook runs
// without this mutex held.
void CRecordPlanManager::setWindowActions(StopWindowFn stop, StartWindowFn start)
{
    QMutexLocker l(&m_hookMutex);
    m_stopWindow = std::move(stop);
    m_startWindow = std::move(start);
}

void CRecordPlanManager::setDeviceReload(std::function<void()> reload)
{
    QMutexLocker l(&m_hookMutex);
    m_reloadDevices = std::move(reload);
}

// The state is read outside the lock on each turn. At state 0 one record is written per turn, and
// device records go before schedules. With records queued but a nonzero state, it polls every 200
// ms. With both queues empty, it sleeps until a record is queued or a stop comes.
void CRecordPlanManager::run()
{
    for (;;) {
        const int value = getRecordPlanType();
        bool haveDevice = false, haveTime = false;
        RecordPlanDeviceInfo d;
        RecordPlanTimeInfo t;
        {
            QMutexLocker l(&m_queueMutex);
            if (m_stop)
                break;
            if (value == 0 && !m_deviceQueue.empty()) {
                d = m_deviceQueue.front();
                m_deviceQueue.pop_front();
                haveDevice = true;
            } else if (value == 0 && !m_timeQueue.empty()) {
                t = m_timeQueue.front();
                m_timeQueue.pop_front();
                haveTime = true;
            } else if (m_deviceQueue.empty() && m_timeQueue.empty()) {
                m_queueWake.wait(&m_queueMutex); // nothing to write: until a record or a stop comes
                continue;
            } else {
                // Records wait for the other instance to answer: look again in 200 ms.
                m_queueWake.wait(&m_queueMutex, 200);
                continue;
            }
        }
        // Database writes happen outside m_queueMutex, so callers that queue records are not
        // blocked by them.
        if (haveDevice) {
            addDevice(d);
            // Only writing entry 36 raises state 1, so the other instance reloads Devices once per
            // full set of entries. Each schedule raises 3 at once.
            if (d.ID == kEntries)
                setRecordPlanType(1);
        } else if (haveTime) {
            addTime(t);
            setRecordPlanType(3);
        }
    }
    m_db.close();
}

// kind 0 creates Devices, kind 1 creates Time, and other values do nothing. With no data center
// the user record stays zeroed, so AccountType 0 lets the table be created.
void CRecordPlanManager::createTable(int kind)
{
    if (kind != 0 && kind != 1)
        return;
    CDataCenter* dc = CDataCenter::instanceIfAny();
    Tamber_UserInfo user;
    std::memset(&user, 0, sizeof user);
    if (dc)
        dc->getLoginedUser(&user);
    if (user.AccountType != 0) {
        errorLog(QStringLiteral("Create recordplan table failed, account type is not Account_Local"));
        return;
    }
    m_db.exec(QString::fromLatin1(kind == 0 ? kCreateDevices : kCreateTime)); // fails when the table exists
}

// The entry is zeroed first, so a password that fails to decrypt leaves Password zeroed.
RecordPlanDeviceInfo CRecordPlanManager::deviceFromRow(const QSqlQuery& q)
{
    RecordPlanDeviceInfo d;
    std::memset(&d, 0, sizeof d);
    d.ID = q.value(0).toInt();
    d.DeviceID = q.value(1).toInt();
    setField(d.Name, q.value(2).toString());
    setField(d.Address, q.value(3).toString());
    d.Port = q.value(4).toInt();
    setField(d.CloudID, q.value(5).toString());
    setField(d.MAC, q.value(6).toString());
    setField(d.UserName, q.value(7).toString());
    QByteArray clear;
    if (decryptPasswordText(q.value(8).toString().toLatin1(), &clear, true))
        setField(d.Password, clear);
    d.RecordChannel = q.value(9).toInt();
    setField(d.ChannelName, q.value(10).toString());
    d.DeviceType = q.value(11).toInt();
    d.LoginType = q.value(12).toInt();
    d.VendorType = q.value(13).toInt();
    d.RecordLen = q.value(14).toInt();
    d.AlarmRecordLen = q.value(15).toInt();
    return d;
}

bool CRecordPlanManager::addDevice(RecordPlanDeviceInfo& d)
{
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Devices where ID=?"), {d.ID}, &q)) {
        errorLog(QString::fromLatin1(kSelectFailed));
        debugLine(m_db.lastError());
        return false;
    }
    // A row with this ID already exists. The schedule of the device channel the row held before
    // (columns 1 and 9) is deleted, then the row is overwritten.
    if (q.next()) {
        RecordPlanTimeInfo old;
        std::memset(&old, 0, sizeof old);
        old.DeviceID = q.value(1).toInt();
        old.Channel = q.value(9).toInt();
        deleteTime(old);
        return updateDevice(d);
    }
    QVariantList v = entryValues(d);
    QSqlQuery ins;
    bool ok;
    // A positive ID is inserted as given, for example entry 5 goes into row 5; otherwise the
    // database picks the ID. Either way lastInsertId is written back into d and the cache.
    if (d.ID > 0) {
        v.prepend(d.ID);
        ok = m_db.exec(QStringLiteral("INSERT INTO Devices (ID,DeviceID,Name, Address, Port,CloudID,MAC,UserName,"
                                      "Password,RecordChannel, ChannelName,DeviceType,LoginType,VendorType,RecordLen,"
                                      "AlarmRecordLen) VALUES(?,?,?,?,?, ?,?, ?,?, ?, ?, ?, ?,?,?,?)"),
                       v, &ins);
    } else {
        ok = m_db.exec(QStringLiteral("INSERT INTO Devices (DeviceID,Name, Address, Port,CloudID,MAC,UserName,Password,"
                                      "RecordChannel, ChannelName,DeviceType,LoginType,VendorType,RecordLen,"
                                      "AlarmRecordLen) VALUES(?,?,?,?, ?,?, ?,?, ?, ?, ?, ?,?,?,?)"),
                       v, &ins);
    }
    errorLog(QStringLiteral("database insert device, result = %1").arg(ok ? 1 : 0));
    if (!ok) {
        debugLine(m_db.lastError());
        return false;
    }
    d.ID = ins.lastInsertId().toInt();
    QMutexLocker l(&m_planMutex);
    m_plan[d.ID] = d;
    return true;
}

// The cache entry is set even when no row has this ID, since an update creates none.
bool CRecordPlanManager::updateDevice(const RecordPlanDeviceInfo& d)
{
    QVariantList v = entryValues(d);
    // Column order of the statement: the entry's fields, then DeviceID and
    // RecordChannel, then the ID.
    const QVariantList values{v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[9], v[10], v[11], v[12], v[13], v[14],
                              v[0], v[8], d.ID};
    if (!m_db.exec(QStringLiteral("UPDATE Devices SET Name=?,Address=?,Port=?,CloudID=?,MAC=?,UserName=?,Password=?, "
                                  "ChannelName=?, DeviceType=?,LoginType=?, VendorType=?,RecordLen=?,AlarmRecordLen=?,"
                                  "DeviceID=?, RecordChannel=? WHERE ID=?"),
                   values)) {
        debugLine(m_db.lastError());
        errorLog(QString::fromLatin1(kSelectFailed));
        return false;
    }
    QMutexLocker l(&m_planMutex);
    m_plan[d.ID] = d;
    return true;
}

// The cache entry goes only when ID, DeviceID and RecordChannel all match. The table delete
// matches the device channel alone, so it removes every row of it, whatever the ID.
bool CRecordPlanManager::deleteDevice(const RecordPlanDeviceInfo& d)
{
    {
        QMutexLocker l(&m_planMutex);
        for (auto it = m_plan.begin(); it != m_plan.end(); ++it) {
            if (it->second.ID == d.ID && it->second.DeviceID == d.DeviceID
                && it->second.RecordChannel == d.RecordChannel) {
                m_plan.erase(it);
                break;
            }
        }
    }
    m_db.exec(QStringLiteral("DELETE From Devices WHERE DeviceID=? AND RecordChannel=? "),
              {d.DeviceID, d.RecordChannel});
    return true;
}

// Mode 0 copies rows into m_plan after a successful query, without dropping entries missing from
// the table. Mode 1 stages them in m_incoming and applies them through syncDevices(), even after a
// failed query. Other modes do nothing.
bool CRecordPlanManager::loadDevices()
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    const int mode = dc ? dc->clientMode() : 0;
    if (mode != 0 && mode != 1)
        return true;
    QSqlQuery q;
    const bool ok = m_db.exec(QStringLiteral("SELECT * FROM Devices"), {}, &q);
    if (!ok)
        errorLog(QString::fromLatin1(kSelectFailed));
    std::map<int, RecordPlanDeviceInfo> rows;
    while (ok && q.next()) {
        const RecordPlanDeviceInfo d = deviceFromRow(q);
        rows[d.ID] = d;
    }
    if (mode == 0) {
        if (ok) {
            QMutexLocker l(&m_planMutex);
            for (const auto& r : rows)
                m_plan[r.first] = r.second;
        }
    } else {
        {
            QMutexLocker l(&m_planMutex);
            for (const auto& r : rows)
                m_incoming[r.first] = r.second;
        }
        syncDevices();
    }
    return true;
}

// First, windows of planned devices that no incoming entry names any more are stopped; entry n is
// window n - 1, so entry 5 of device 12, with no incoming device 12, stops window 4. Next, each ID
// from 1 to 36 takes its incoming entry or is erased, and other IDs are untouched. Last, devices
// are reloaded by the hook, or else by the default reload and relogin.
void CRecordPlanManager::syncDevices()
{
    std::vector<int> gone;
    {
        QMutexLocker l(&m_planMutex);
        for (int id = 1; id <= kEntries; ++id) {
            auto p = m_plan.find(id);
            if (p == m_plan.end())
                continue;
            bool stillPlanned = false;
            for (const auto& in : m_incoming) {
                // A device counts as kept if any incoming entry names it, even on another ID or
                // channel.
                if (in.first >= 1 && in.first <= kEntries && in.second.DeviceID == p->second.DeviceID)
                    stillPlanned = true;
            }
            if (!stillPlanned)
                gone.push_back(id);
        }
    }
    StopWindowFn stopWindow;
    std::function<void()> reload;
    {
        QMutexLocker l(&m_hookMutex);
        stopWindow = m_stopWindow;
        reload = m_reloadDevices;
    }
    for (int id : gone) {
        if (stopWindow)
            stopWindow(id - 1);
    }
    {
        QMutexLocker l(&m_planMutex);
        for (int id = 1; id <= kEntries; ++id) {
            auto in = m_incoming.find(id);
            if (in != m_incoming.end())
                m_plan[id] = in->second;
            else
                m_plan.erase(id);
        }
        m_incoming.clear();
    }
    if (reload) {
        reload();
        return;
    }
    // The device list is read again and the devices are logged in again.
    CDeviceInfoManager* m = CDeviceInfoManager::getInstance();
    m->loadGroups();
    m->loadDevices();
    m->getFirstDevice();
    if (CRequestRouter* r = CRequestRouter::instanceIfAny()) {
        if (CLogicMdl* lm = r->logicMdlIfAny())
            lm->startReloginThread();
    }
}

// Windows are ID - 1. With no before, nothing happens. With the same device and channel, nothing
// happens. With the same device on another channel, the old window is stopped and the new channel
// is opened in after's window. Otherwise, including a null after, the old window is only stopped.
void CRecordPlanManager::compareEntry(const RecordPlanDeviceInfo* before, const RecordPlanDeviceInfo* after)
{
    StopWindowFn stopWindow;
    StartWindowFn startWindow;
    {
        QMutexLocker l(&m_hookMutex);
        stopWindow = m_stopWindow;
        startWindow = m_startWindow;
    }
    if (!before)
        return;
    if (after && after->DeviceID == before->DeviceID) {
        if (after->RecordChannel == before->RecordChannel)
            return;
        if (stopWindow)
            stopWindow(before->ID - 1);
        if (startWindow)
            startWindow(after->DeviceID, after->RecordChannel, after->ID - 1);
        return;
    }
    if (stopWindow)
        stopWindow(before->ID - 1);
}

// Any source other than 0 or 1 gives false, and so does a failed query.
bool CRecordPlanManager::hasDevice(int deviceId, int source)
{
    if (source == 0) {
        QSqlQuery q;
        if (!m_db.exec(QStringLiteral("SELECT * FROM Devices WHERE DeviceID=?"), {deviceId}, &q)) {
            errorLog(QString::fromLatin1(kSelectFailed));
            return false;
        }
        return q.next();
    }
    if (source == 1) {
        QMutexLocker l(&m_planMutex);
        for (const auto& p : m_plan) {
            if (p.second.DeviceID == deviceId)
                return true;
        }
    }
    return false;
}

// Returns the entry ID from the table's first matching row or the cache key. It is 0 when no entry
// matches, on a failed query, or for another source.
int CRecordPlanManager::findEntry(int deviceId, int channel, int source)
{
    if (source == 0) {
        QSqlQuery q;
        if (!m_db.exec(QStringLiteral("SELECT * FROM Devices WHERE DeviceID=? AND RecordChannel=?"),
                       {deviceId, channel}, &q)) {
            errorLog(QString::fromLatin1(kSelectFailed));
            return 0;
        }
        return q.next() ? q.value(0).toInt() : 0;
    }
    if (source == 1) {
        QMutexLocker l(&m_planMutex);
        for (const auto& p : m_plan) {
            if (p.second.DeviceID == deviceId && p.second.RecordChannel == channel)
                return p.first;
        }
    }
    return 0;
}

// Entries are copied in ascending ID order until capacity is reached, skipping any with DeviceID 0
// or less; the count copied is returned.
int CRecordPlanManager::getAllDevices(RecordPlanDeviceInfo* out, int capacity) const
{
    if (!out || capacity <= 0)
        return 0;
    QMutexLocker l(&m_planMutex);
    int n = 0;
    for (const auto& p : m_plan) {
        if (n >= capacity)
            break;
        if (p.second.DeviceID > 0)
            out[n++] = p.second;
    }
    return n;
}

// The values are PeriodNum and then three per period, 19 in all for six periods. An insert
// prepends day, Channel and DeviceID in reverse, so they come out in column order. An update
// appends them as the WHERE keys.
bool CRecordPlanManager::writeTimeDay(const RecordPlanTimeInfo& t, int day, bool insert)
{
    const RecordPlanDayInfo& dd = t.Days[day];
    QVariantList v{dd.PeriodNum};
    for (const auto& p : dd.Periods)
        v << p.RecordType << p.StartTime << p.EndTime;
    if (insert) {
        v.prepend(day);
        v.prepend(t.Channel);
        v.prepend(t.DeviceID);
        return m_db.exec(QStringLiteral("INSERT INTO Time (DeviceID,Channel,WeekDay, PeriodNum, RecordType_0,StartTime_0,"
                                        "EndTime_0,RecordType_1,StartTime_1,EndTime_1,RecordType_2,StartTime_2,EndTime_2,"
                                        "RecordType_3,StartTime_3,EndTime_3,RecordType_4,StartTime_4,EndTime_4,"
                                        "RecordType_5,StartTime_5,EndTime_5) VALUES(?,?,?,?, ?,?, ?,?,?,?,?,?,?,?,?,?,?,"
                                        "?,?,?,?,?)"),
                         v);
    }
    v << t.DeviceID << t.Channel << day;
    return m_db.exec(QStringLiteral("UPDATE Time SET PeriodNum=?, RecordType_0=?,StartTime_0=?,EndTime_0=?,"
                                    "RecordType_1=?,StartTime_1=?,EndTime_1=?,RecordType_2=?,StartTime_2=?,EndTime_2=?,"
                                    "RecordType_3=?,StartTime_3=?,EndTime_3=?,RecordType_4=?,StartTime_4=?,EndTime_4=?,"
                                    "RecordType_5=?,StartTime_5=?,EndTime_5=? WHERE DeviceID=? AND Channel=? AND "
                                    "WeekDay=?"),
                     v);
}

// A failed select counts as no row and leads to an insert. Returns true only when all seven days
// were written.
bool CRecordPlanManager::addTime(const RecordPlanTimeInfo& t)
{
    bool all = true;
    for (int d = 0; d < 7; ++d) {
        QSqlQuery q;
        const bool found = m_db.exec(QStringLiteral("SELECT* FROM Time WHERE DeviceID=? AND Channel=? AND WeekDay=?"),
                                     {t.DeviceID, t.Channel, d}, &q)
            && q.next();
        if (found) {
            if (!writeTimeDay(t, d, false)) {
                debugLine(m_db.lastError());
                errorLog(QStringLiteral("database insert Time, result = 0"));
                all = false;
            }
            continue;
        }
        const bool ok = writeTimeDay(t, d, true);
        errorLog(QStringLiteral("database insert device, result = %1").arg(ok ? 1 : 0));
        all = all && ok;
    }
    return all;
}

// It never inserts, so a day without a row stays without one.
bool CRecordPlanManager::updateTime(const RecordPlanTimeInfo& t)
{
    bool all = true;
    for (int d = 0; d < 7; ++d) {
        if (!writeTimeDay(t, d, false)) {
            debugLine(m_db.lastError());
            errorLog(QStringLiteral("database insert Time, result = 0"));
            all = false;
        }
    }
    return all;
}

bool CRecordPlanManager::deleteTime(const RecordPlanTimeInfo& t)
{
    m_db.exec(QStringLiteral("DELETE From Time WHERE DeviceID=? AND Channel=?"), {t.DeviceID, t.Channel});
    return true;
}

// Existing schedules are not cleared, so a day with no row keeps its earlier value. Rows come in
// ID order, so a later row for the same day wins. Returns true when at least one row was taken.
bool CRecordPlanManager::loadTimes()
{
    QMutexLocker l(&m_timeMutex);
    QSqlQuery q;
    if (!m_db.exec(QStringLiteral("SELECT * FROM Time ORDER BY ID"), {}, &q))
        return false;
    bool any = false;
    while (q.next()) {
        const int dev = q.value(1).toInt(), channel = q.value(2).toInt(), day = q.value(3).toInt();
        if (day < 0 || day > 6)
            continue;
        const QByteArray key = timeKey(dev, channel);
        auto it = m_times.find(key);
        if (it == m_times.end()) {
            RecordPlanTimeInfo t;
            std::memset(&t, 0, sizeof t);
            it = m_times.emplace(key, t).first;
        }
        it->second.DeviceID = dev;
        it->second.Channel = channel;
        dayFromRow(q, &it->second.Days[day]);
        any = true;
    }
    return any;
}

// source 0 fills only the days that have a row, leaving the others as the caller set them. It
// returns true only if some day was found and no later day's query failed. source 1 copies the
// cached schedule whole.
bool CRecordPlanManager::getTime(RecordPlanTimeInfo* out, int deviceId, int channel, int source)
{
    if (!out)
        return false;
    if (source == 0) {
        bool result = false;
        for (int d = 0; d < 7; ++d) {
            QSqlQuery q;
            if (!m_db.exec(QStringLiteral("SELECT * FROM Time WHERE DeviceID=? AND Channel=? AND WeekDay=?"),
                           {deviceId, channel, d}, &q)) {
                result = false;
                continue;
            }
            if (q.next()) {
                out->DeviceID = deviceId;
                out->Channel = channel;
                dayFromRow(q, &out->Days[d]);
                result = true;
            }
        }
        return result;
    }
    if (source == 1) {
        QMutexLocker l(&m_timeMutex);
        for (const auto& t : m_times) {
            if (t.second.DeviceID == deviceId && t.second.Channel == channel) {
                *out = t.second;
                return true;
            }
        }
    }
    return false;
}
