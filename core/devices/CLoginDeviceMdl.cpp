#include "CLoginDeviceMdl.h"

#include "store/CommonFunc.h"

#include "ISocketInterFace.h"

#include "bus/CRequestRouter.h"
#include "bus/DebugLog.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/DeviceRecord.h"
#include "store/PingHost.h"
#include "store/TextField.h"
#include "store/CWriteLogThread.h"

#include <QDateTime>
#include <QHostAddress>
#include <QNetworkInterface>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>

namespace {

constexpr int kInheritPriority = 7;
constexpr int kLinkPingMs = 200;
constexpr int kLinkPauseMs = 10;
// Devices whose addresses the link check pings at the same time.
constexpr size_t kLinkPingBatch = 32;
constexpr int kAddressPingMs = 1000;
// The search that tells where a device that does not answer stands now.
constexpr int kAddressSearchMs = 2000;
constexpr int kAddressSearchMax = 256;
// Drops kept for logins that still run (see m_dropsDuringLogin).
constexpr size_t kMaxDropsDuringLogin = 64;

int64_t nowMs() { return QDateTime::currentMSecsSinceEpoch(); }

int64_t moveAfterMs()
{
    bool ok = false;
    const qint64 ms = qEnvironmentVariable("OSTREL_ADDRESS_MOVE_AFTER_MS").toLongLong(&ok);
    return ok && ms >= 0 ? ms : CLoginDeviceMdl::kMoveAfterSilenceMs;
}

// A login fills the channel counts from the device, and the store keeps
// them: a stored device with channels has logged in before (here, or where
// the record was exported). A record that never logged in has none.
bool storeHoldsALogin(const Tamber_DeviceInfo& d)
{
    return d.AnalogChan > 0 || d.DigitalChan > 0 || d.AlarmInputChan > 0 || d.AlarmChan > 0;
}

CDeviceInfoManager* deviceManager()
{
    return CDataCenter::instanceIfAny() ? CDeviceInfoManager::instanceIfAny() : nullptr;
}

// A reference on a cached device record for the length of a scope.
class DeviceRef {
public:
    explicit DeviceRef(Tamber_DeviceInfo* d) : m_d(d) {}
    ~DeviceRef()
    {
        if (m_d)
            deviceRelease(m_d);
    }
    DeviceRef(const DeviceRef&) = delete;
    DeviceRef& operator=(const DeviceRef&) = delete;

private:
    Tamber_DeviceInfo* m_d;
};

// Whether a device answers at an address, for the automatic address change.
// On the loopback network, where this system's devices live, this computer
// itself answers every echo: the device's own port tells there.
Reach deviceReach(const QByteArray& address, int port)
{
    if (port > 0 && QHostAddress(QString::fromLatin1(address)).isLoopback())
        return tcpProbe(address.constData(), port, kAddressPingMs);
    return checkReachable(address.constData(), port, kAddressPingMs);
}

} // namespace

// ------------------------------------------------------------------ life

CLoginDeviceMdl::CLoginDeviceMdl(CProcessBase* parent)
    : CWorkerModule(parent), m_linkThread(new CMyThread), m_reloginThread(new CMyThread),
      m_alarmThread(new CMyThread)
{
    for (int vendor = 0; vendor < VendorCount; ++vendor)
        m_links[size_t(vendor)] = ConnectorLink{this, vendor};
    registerCallbacks(true);
    m_reloginThread->setCallback(&CLoginDeviceMdl::reloginProc, this);
    m_alarmThread->setCallback(&CLoginDeviceMdl::alarmProc, this);
    m_linkThread->setCallback(&CLoginDeviceMdl::linkCheckProc, this);
    m_reloginThread->start(static_cast<QThread::Priority>(kInheritPriority));
    m_alarmThread->start(static_cast<QThread::Priority>(kInheritPriority));
}

CLoginDeviceMdl::~CLoginDeviceMdl()
{
    debugLine("RegisterAllCallback before");
    // Every connector this module registered with forgets it: a device that
    // drops later must not call into a module that is gone.
    registerCallbacks(false);
    debugLine("StopReloginThread() before");
    {
        QMutexLocker l(&m_listMutex);
        m_reloginStop.store(true);
        m_listCond.wakeAll();
    }
    m_reloginThread->wait();
    debugLine("StopAlarmThread() before");
    {
        QMutexLocker l(&m_alarmMutex);
        m_alarmStop.store(true);
        m_alarmCond.wakeAll();
    }
    m_alarmThread->wait();
    debugLine("StopCheckAllDevLinkStatus() before");
    {
        QMutexLocker l(&m_linkMutex);
        m_linkStop.store(true);
        m_linkCond.wakeAll();
    }
    m_linkThread->wait();
    // Our own worker thread must not run a handler while the threads go.
    if (isRunning()) {
        StopThread(-1);
        wait();
    }
    delete m_linkThread;
    delete m_reloginThread;
    delete m_alarmThread;
}

// Each connector calls back with the link of its own vendor as the user
// value: a login handle is looked up among that vendor's devices only.
void CLoginDeviceMdl::registerCallbacks(bool on)
{
    for (int vendor : {VendorMaker, VendorDahua, VendorOnvif}) {
        ISocketInterFace* c = ISocketInterFace::createConnector(0, vendor);
        if (!c)
            continue;
        void* link = on ? &m_links[size_t(vendor)] : nullptr;
        c->registerDisconnectCallback(on ? &CLoginDeviceMdl::onSdkDisconnect : nullptr, link);
        c->registerAlarmCallback(on ? &CLoginDeviceMdl::onSdkAlarm : nullptr, link);
    }
}

// ------------------------------------------------------------------ messages

void CLoginDeviceMdl::postToApplication(ModuleMsg& msg)
{
    msg.source = ModuleLoginDevice;
    msg.destination = ModuleApplication;
    postRequest(msg);
}

void CLoginDeviceMdl::postDeviceState(int deviceId, int loginHandle)
{
    ModuleMsg n;
    n.w[0] = 1;
    n.w[1] = MsgKindNotice;
    n.w[10] = deviceId;
    n.w[11] = loginHandle;
    postToApplication(n);
}

int CLoginDeviceMdl::HandleRequest(ModuleMsg& msg)
{
    if (msg.w[0] != 202)
        return kNotSupported;
    const int id = msg.w[10];
    bool changed = false;
    const int result = loginDevice(id, &changed);
    int immediate = result;
    if (result == 0 || result == 1) {
        ModuleMsg answer = makeAnswer(msg, result);
        postRequest(answer);
        postDeviceState(id, 0);
        immediate = 0; // answered
    }
    if (changed) {
        ModuleMsg n;
        n.w[0] = 8;
        n.w[1] = MsgKindNotice;
        n.w[10] = id;
        postToApplication(n);
    }
    return immediate;
}

int CLoginDeviceMdl::HandleNotice(ModuleMsg& msg)
{
    if (msg.w[0] != 204)
        return 0;
    const int mode = msg.w[3];
    const int result = mode == 0 ? logoutDevice(msg.w[10], msg.w[11]) : mode;
    if (CDataCenter* dc = CDataCenter::instanceIfAny())
        dc->reportLogout(result);
    return 0;
}

// ------------------------------------------------------------------ login and logout

int CLoginDeviceMdl::loginDevice(int id, bool* countsChanged)
{
    {
        QMutexLocker l(&m_busyMutex);
        while (m_busy.count(id))
            m_busyCond.wait(&m_busyMutex);
        m_busy.insert(id);
    }
    Session session{0, 0};
    const int result = loginDeviceOnce(id, countsChanged, &session);
    bool dropped;
    {
        // Together with the end of the login: a drop reported from now on
        // finds the device idle and its handle in the record.
        QMutexLocker l(&m_busyMutex);
        m_busy.erase(id);
        m_busyCond.wakeAll();
        dropped = session.second > 0 && m_dropsDuringLogin.erase(session) > 0;
    }
    if (dropped)
        onDisconnect(session.first, session.second);
    return result;
}

int CLoginDeviceMdl::loginDeviceOnce(int id, bool* countsChanged, Session* sessionOut)
{
    *sessionOut = Session{0, 0};
    if (countsChanged)
        *countsChanged = false;
    CDataCenter* dc = CDataCenter::instanceIfAny();
    CDeviceInfoManager* m = deviceManager();
    if (!dc || !m)
        return -1;
    // The reference keeps the record valid while the login runs, also when it
    // is removed meanwhile; it is released on every way out.
    Tamber_DeviceInfo* held = m->acquireDevice(id);
    if (!held)
        return -2;
    DeviceRef ref(held);
    Tamber_DeviceInfo copy;
    if (!m->copyDevice(id, &copy))
        return -2;
    ISocketInterFace* c = ISocketInterFace::createConnector(copy.DeviceType, copy.Vendor);
    if (!c)
        return 0;
    if (dc->getDeviceState(id) == DeviceStateOnline)
        return 1;

    dc->setDeviceState(id, DeviceStateLoggingIn);
    const int handle = c->ConnectDevice(copy, &copy);
    const int clock = handle > 0 ? c->takeLoginClockResult(handle) : -1;
    int result;
    bool changed = false;
    if (handle > 0) {
        // Only what the login learned goes into the stored record, under the
        // data center's lock: an edit made meanwhile survives.
        const bool stored = m->modifyDevice(id, [&](Tamber_DeviceInfo& d) {
            changed = d.AnalogChan != copy.AnalogChan || d.DigitalChan != copy.DigitalChan
                      || d.AlarmChan != copy.AlarmChan || d.DeviceType != copy.DeviceType;
            d.AnalogChan = copy.AnalogChan;
            d.DigitalChan = copy.DigitalChan;
            d.AlarmInputChan = copy.AlarmInputChan;
            d.AlarmChan = copy.AlarmChan;
            d.DeviceType = copy.DeviceType;
            std::memcpy(d.CloudID, copy.CloudID, sizeof d.CloudID);
            d.LoginResult = 1;
            d.LoginHandle = handle;
        });
        if (!stored) {
            // Removed while it logged in: nobody holds the session.
            c->DisconnectDevice(handle);
            return -2;
        }
        *sessionOut = Session{copy.Vendor, handle};
        // The alarms are subscribed once the handle is in the record: an
        // alarm that comes as soon as the device takes the subscription finds
        // its device. The device is reported online only after that, so an
        // alarm raised after the login event reaches the caller.
        c->SetAlarmChannel(handle, true);
        if (changed)
            dc->saveDevice(id);
        noteAnswered(id);
        dc->setDeviceState(id, DeviceStateOnline);
        result = 100;
    } else {
        // The connector wrote its error into the copy; a failure it could not
        // name keeps the previous last result, which is stored again.
        result = copy.LoginResult;
        if (result >= 1)
            result = handle < 0 ? handle : TAMBER_FAILED;
        m->modifyDevice(id, [&](Tamber_DeviceInfo& d) { d.LoginResult = result; });
    }
    if (countsChanged)
        *countsChanged = changed;
    if (CRequestRouter* r = CRequestRouter::instanceIfAny()) {
        r->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT, id, 0, handle > 0 ? 1 : result, 0, 0, 0);
        // The login set the device's clock (or tried to): the client is told
        // as for a clock setting it asked for.
        if (clock >= 0)
            r->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_TIME_SYNC_RESULT, id, 0, clock, TAMBER_TIME_SYNC_AT_LOGIN,
                            0, 0);
    }
    return result;
}

int CLoginDeviceMdl::logoutDevice(int id, int loginHandle)
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    CDeviceInfoManager* m = deviceManager();
    Tamber_DeviceInfo d;
    if (!dc || !m || !m->copyDevice(id, &d))
        return -1;
    ISocketInterFace* c = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!c)
        return -1;
    const int state = dc->getDeviceState(id);
    if (state == DeviceStateNone)
        return 0;

    if (loginHandle != 0) {
        // A handle that the SDK reported as dropped is cleared and the device
        // queued again whatever the SDK answers to its logout.
        const bool ok = c->DisconnectDevice(loginHandle);
        if (!ok && state != DeviceStateDisconnected)
            return -1;
        bool current = false;
        m->modifyDevice(id, [&](Tamber_DeviceInfo& rec) {
            // Only the session that is logged out: a newer login stays.
            current = rec.LoginHandle == loginHandle || rec.LoginHandle == 0;
            if (current)
                rec.LoginHandle = 0;
        });
        if (current) {
            dc->setDeviceState(id, DeviceStateDisconnected);
            dc->setDevicePlayStates(id, 0, 0);
            addLoginDevice(id);
        }
        return 1;
    }

    if (d.LoginHandle > 0 && !c->DisconnectDevice(d.LoginHandle))
        return -1;
    m->modifyDevice(id, [&](Tamber_DeviceInfo& rec) {
        if (rec.LoginHandle == d.LoginHandle)
            rec.LoginHandle = 0;
    });
    dc->setDeviceState(id, DeviceStateNone);
    postDeviceState(id, 0);
    return 1;
}

void CLoginDeviceMdl::onDisconnect(int vendor, int loginHandle)
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    CDeviceInfoManager* m = deviceManager();
    if (!dc || !m || loginHandle <= 0)
        return;
    int id;
    {
        QMutexLocker l(&m_busyMutex);
        id = m->idOfLoginHandle(vendor, loginHandle);
        if (!id || m_busy.count(id)) {
            // A login still runs (its handle may not be stored yet): that
            // login reports the drop when it ends.
            m_dropsDuringLogin.insert(Session{vendor, loginHandle});
            while (m_dropsDuringLogin.size() > kMaxDropsDuringLogin)
                m_dropsDuringLogin.erase(m_dropsDuringLogin.begin());
            return;
        }
    }
    dc->setDeviceState(id, DeviceStateDisconnected);
    postDeviceState(id, loginHandle);
}

bool CLoginDeviceMdl::loginLost(int id) const
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    CDeviceInfoManager* m = deviceManager();
    Tamber_DeviceInfo d;
    if (!dc || !m || !m->copyDevice(id, &d) || d.LoginHandle <= 0 || dc->getDeviceState(id) != DeviceStateOnline)
        return false;
    ISocketInterFace* c = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    return c && c->LoginLost(d.LoginHandle);
}

bool CLoginDeviceMdl::reportIfLoginLost(int id)
{
    if (!loginLost(id))
        return false;
    Tamber_DeviceInfo d;
    if (!deviceManager()->copyDevice(id, &d))
        return false;
    onDisconnect(d.Vendor, d.LoginHandle);
    return true;
}

void CLoginDeviceMdl::onSdkDisconnect(int32_t, int32_t loginHandle, void* user)
{
    if (auto* link = static_cast<ConnectorLink*>(user))
        link->module->onDisconnect(link->vendor, loginHandle);
}

// ------------------------------------------------------------------ lists

void CLoginDeviceMdl::removeFromListsLocked(int id)
{
    m_queuedAt.erase(id);
    m_loginList.erase(std::remove(m_loginList.begin(), m_loginList.end(), id), m_loginList.end());
    m_retryList.erase(std::remove_if(m_retryList.begin(), m_retryList.end(),
                                     [id](const RetryEntry& e) { return e.id == id; }),
                      m_retryList.end());
}

void CLoginDeviceMdl::queueRetryLocked(int id)
{
    removeFromListsLocked(id);
    const auto it = m_failures.find(id);
    const int failures = it == m_failures.end() ? 0 : it->second;
    m_retryList.push_back(RetryEntry{id, nowMs() + retryDelayMs(failures)});
    m_queuedAt[id] = ++m_queueCount;
    m_listCond.wakeAll();
}

void CLoginDeviceMdl::addLoginDevice(int id)
{
    QMutexLocker l(&m_listMutex);
    removeFromListsLocked(id);
    m_loginList.push_back(id);
    m_queuedAt[id] = ++m_queueCount;
    m_listCond.wakeAll();
}

void CLoginDeviceMdl::addOfflineDevice(int id)
{
    QMutexLocker l(&m_listMutex);
    queueRetryLocked(id);
}

int CLoginDeviceMdl::retryDelayMs(int failures)
{
    if (failures <= 0)
        return 0;
    if (failures > 6)
        return kRetryMaxMs;
    return std::min(kRetryFirstMs << (failures - 1), kRetryMaxMs);
}

int CLoginDeviceMdl::listOf(int id) const
{
    QMutexLocker l(&m_listMutex);
    if (std::find(m_loginList.begin(), m_loginList.end(), id) != m_loginList.end())
        return 1;
    for (const RetryEntry& e : m_retryList) {
        if (e.id == id)
            return 2;
    }
    return 0;
}

void CLoginDeviceMdl::reloginDevice(int id)
{
    logoutDevice(id, 0);
    {
        QMutexLocker l(&m_listMutex);
        m_failures.erase(id); // a changed record starts a fresh pace
    }
    addLoginDevice(id);
}

// ------------------------------------------------------------------ link check

void CLoginDeviceMdl::startCheckAllDevLinkStatus()
{
    if (m_linkThread->isRunning())
        m_linkThread->wait();
    m_linkStop.store(false);
    m_linkThread->start(static_cast<QThread::Priority>(kInheritPriority));
}

void CLoginDeviceMdl::linkCheckProc(void* self) { static_cast<CLoginDeviceMdl*>(self)->linkCheckLoop(); }

void CLoginDeviceMdl::linkCheckLoop()
{
    CDeviceInfoManager* m = deviceManager();
    if (!m)
        return;
    std::vector<Tamber_DeviceInfo> devices;
    m->forEachDevice([&](const Tamber_DeviceInfo& d) {
        devices.push_back(d);
        return true;
    });
    // The addresses of a batch of devices are pinged at once, each ping with
    // its own time-out, and the devices are then queued in their order, as
    // one ping after the other would queue them: a thousand devices are
    // sorted in a blink instead of one device per pause, and devices that
    // do not answer cost one time-out per batch, not one each.
    for (size_t first = 0; first < devices.size(); first += kLinkPingBatch) {
        if (m_linkStop.load())
            return;
        const size_t end = std::min(devices.size(), first + kLinkPingBatch);
        std::vector<char> answered(end - first, 0);
        std::vector<std::thread> pings;
        for (size_t i = first; i < end; ++i) {
            const QByteArray address = fieldBytes(devices[i].Address);
            const int port = devices[i].Port;
            // A check that cannot be made is no answer either way: the
            // login itself tells.
            if (!address.isEmpty())
                pings.emplace_back([address, port, &answered, i, first] {
                    const Reach r = checkReachable(address.constData(), port, kLinkPingMs);
                    answered[i - first] = r == Reach::Answers || r == Reach::Unknown ? 1 : 0;
                });
        }
        for (std::thread& t : pings)
            t.join();
        for (size_t i = first; i < end; ++i) {
            const Tamber_DeviceInfo& d = devices[i];
            if (m_linkStop.load())
                return;
            if (fieldBytes(d.Address).isEmpty()) {
                if (!fieldBytes(d.CloudID).isEmpty())
                    addLoginDevice(d.ID);
            } else if (answered[i - first]) {
                addLoginDevice(d.ID);
            } else {
                addOfflineDevice(d.ID);
            }
        }
        QMutexLocker l(&m_linkMutex);
        if (!m_linkStop.load())
            m_linkCond.wait(&m_linkMutex, kLinkPauseMs);
    }
}

// ------------------------------------------------------------------ relogin

void CLoginDeviceMdl::reloginProc(void* self) { static_cast<CLoginDeviceMdl*>(self)->reloginLoop(); }

void CLoginDeviceMdl::reloginLoop()
{
    while (!m_reloginStop.load()) {
        int id = 0;
        uint64_t taken = 0;
        {
            QMutexLocker l(&m_listMutex);
            taken = m_queueCount;
            if (!m_loginList.empty()) {
                id = m_loginList.front();
                m_loginList.pop_front();
            } else if (!m_retryList.empty()) {
                // The first device whose retry is due, else wait for the
                // earliest one (or for new work).
                const int64_t now = nowMs();
                auto due = m_retryList.end();
                int64_t earliest = INT64_MAX;
                for (auto it = m_retryList.begin(); it != m_retryList.end(); ++it) {
                    if (it->dueMs <= now) {
                        due = it;
                        break;
                    }
                    earliest = std::min(earliest, it->dueMs);
                }
                if (due != m_retryList.end()) {
                    id = due->id;
                    m_retryList.erase(due);
                } else {
                    const int64_t wait = std::max<int64_t>(1, earliest - now);
                    m_listCond.wait(&m_listMutex, static_cast<unsigned long>(wait));
                    continue;
                }
            } else {
                if (!m_reloginStop.load())
                    m_listCond.wait(&m_listMutex);
                continue;
            }
        }
        if (id != 0)
            reloginOne(id, taken);
    }
}

void CLoginDeviceMdl::reloginOne(int id, uint64_t taken)
{
    CDeviceInfoManager* m = deviceManager();
    Tamber_DeviceInfo d;
    if (!m || !m->copyDevice(id, &d))
        return;
    if (!ISocketInterFace::createConnector(d.DeviceType, d.Vendor)) {
        // A vendor without a connector can never log in: not retried.
        QMutexLocker l(&m_listMutex);
        removeFromListsLocked(id);
        m_failures.erase(id);
        return;
    }
    if (m_autoModifyIP.load() && d.Vendor == VendorMaker && !fieldBytes(d.Address).isEmpty()) {
        if (!checkAddress(d))
            return;
    }
    bool changed = false;
    const int result = loginDevice(id, &changed);
    if (result == 100)
        postDeviceState(id, 0);
    QMutexLocker l(&m_listMutex);
    // Queued again while this login ran (a logout of a dropped session, an
    // edit of its credentials, the link check): that newer entry stands and
    // its own login decides what comes next.
    const auto queued = m_queuedAt.find(id);
    if (queued != m_queuedAt.end() && queued->second > taken)
        return;
    if (result > 0 || result == TAMBER_ERR_NOT_FOUND
        || result == TAMBER_ERR_PASSWORD || result == TAMBER_ERR_NO_USER) {
        // Logged in, gone, or refused credentials: not tried again until
        // something queues it.
        removeFromListsLocked(id);
        m_failures.erase(id);
        return;
    }
    ++m_failures[id];
    queueRetryLocked(id);
}

// The automatic address change, for a device of the maker that does not
// answer at the address it has. It runs only when the operator enabled it,
// and only on the loopback interface: no other network of this computer is
// ever scanned or changed.
//
// Where the device stands now is asked of a fresh local-network search (the
// results of an earlier one may be from before it moved), matched by its
// serial and MAC:
//  - found at another address (another client, or the device's own menu,
//    changed it): the device is followed there: its record takes that
//    address and it is logged in there; nothing is changed on the device.
//    An address the person gave the device is kept instead (they may be
//    about to move the device there, or may have mistyped it): they are told
//    where the search finds it;
//  - found at its address, where it does not answer: a device on another
//    network that only the search reaches, or a device that is only down
//    (restarting after a reboot or a firmware upgrade, busy, its service
//    restarting). Only the first kind is moved, to a free address of this
//    computer's network, with the credentials stored in its own record. So
//    a device is moved only when it never answered at its address (neither
//    in this run nor, as far as the store tells, in an earlier one; the
//    program reboots or upgrades only a device that answered), nothing at
//    its address refused the connection (a host that refuses is there), and
//    it has stayed unreachable there for the move's time (see
//    kMoveAfterSilenceMs) while every search found it there;
//  - not found: nothing to follow or move; its login is tried as usual.
// A device is moved at most once in a run, to an address that is free: no
// answer there, no search ever saw a device there, and no other stored
// device has it. Where whether it answers cannot be checked, the search
// having found it at its address stands for an answer, and nothing is
// moved. Each follow or move is sent as event (1, 15) and written to the
// error log.
bool CLoginDeviceMdl::checkAddress(const Tamber_DeviceInfo& d)
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    if (!dc)
        return true;
    const QByteArray address = fieldBytes(d.Address);
    const Reach here = deviceReach(address, d.Port);
    if (here == Reach::Answers) {
        noteAnswered(d.ID);
        return true;
    }
    ISocketInterFace* c = ISocketInterFace::createConnector(d.DeviceType, d.Vendor);
    if (!c)
        return false;
    Tamber_LanDeviceInfo found;
    if (!searchNow(c, d, &found)) {
        forgetSilence(d.ID);
        if (here == Reach::Unknown)
            noteUncheckable();
        return true;
    }
    if (found.TCPPort <= 0)
        found.TCPPort = d.Port;
    const QByteArray foundAddress = fieldBytes(found.IPAddress);
    const int foundPort = found.TCPPort;
    // The device itself told the search where it stands now: followed there,
    // even while it does not take connections there yet (a device takes a
    // while to come up at a new address).
    if (foundAddress != address || foundPort != d.Port) {
        forgetSilence(d.ID);
        if (keepGivenAddress(d, found))
            return true;
        return !followDevice(d, found);
    }
    if (here != Reach::Silent) {
        // Refused: whatever holds the address is there, only its service is
        // not (yet). Unknown: nothing can be told.
        forgetSilence(d.ID);
        return true;
    }
    if (!silentLongEnough(d))
        return true;
    if (fieldBytes(found.MAC).isEmpty()) {
        addOfflineDevice(d.ID);
        return false;
    }

    QNetworkInterface iface;
    for (const QNetworkInterface& i : QNetworkInterface::allInterfaces()) {
        if ((i.flags() & QNetworkInterface::IsUp) && (i.flags() & QNetworkInterface::IsLoopBack)) {
            iface = i;
            break;
        }
    }
    if (!iface.isValid())
        return true;
    QHostAddress own, mask;
    for (const QNetworkAddressEntry& e : iface.addressEntries()) {
        if (e.ip().protocol() == QAbstractSocket::IPv4Protocol && e.ip().isLoopback()) {
            own = e.ip();
            mask = e.netmask();
            break;
        }
    }
    if (own.isNull())
        return true;
    const quint32 base = own.toIPv4Address() & 0xFFFFFF00u;
    const int ownLast = static_cast<int>(own.toIPv4Address() & 0xFFu);
    QByteArray freeAddress;
    for (int n = 11; n <= 254 && !m_reloginStop.load(); ++n) {
        if (n == ownLast)
            continue;
        const QHostAddress candidateAddress(base | static_cast<quint32>(n));
        const QByteArray candidate = candidateAddress.toString().toLatin1();
        if (candidate == address || dc->addressSeenBySearch(candidate) || storedElsewhere(d.ID, candidate))
            continue;
        const Reach there = deviceReach(candidate, foundPort);
        if (there == Reach::Unknown) {
            noteUncheckable();
            return true;
        }
        // A refused connection says that a host holds the address, except on
        // the loopback network, where this computer refuses for every address
        // that nothing listens on.
        if (there == Reach::Silent || (there == Reach::Refused && candidateAddress.isLoopback())) {
            freeAddress = candidate;
            break;
        }
    }
    if (freeAddress.isEmpty())
        return true;

    // Once more just before the change, as the finding of a free address
    // may take long: still silent there, and the search, the last thing
    // before the change, still lists it there. Another client that shares
    // the device may have moved it meanwhile; the next check then follows
    // it.
    Tamber_LanDeviceInfo again;
    if (deviceReach(address, d.Port) != Reach::Silent || !searchNow(c, d, &again)
        || fieldBytes(again.IPAddress) != address || (again.TCPPort > 0 && again.TCPPort != foundPort))
        return true;
    int64_t silentFor = 0;
    {
        QMutexLocker l(&m_listMutex);
        if (!m_addressChanged.insert(d.ID).second)
            return true;
        const auto s = m_silentSince.find(d.ID);
        if (s != m_silentSince.end())
            silentFor = nowMs() - s->second.since;
        m_silentSince.erase(d.ID);
    }
    AddressChangeRequest req;
    std::memset(&req, 0, sizeof req);
    req.device = again;
    req.device.TCPPort = foundPort;
    setField(req.device.IPAddress, freeAddress);
    setField(req.device.SubMask, mask.toString().toLatin1());
    setField(req.device.Gateway, QHostAddress(base | 1u).toString().toLatin1());
    setField(req.hostMac, iface.hardwareAddress().toLatin1());
    std::memcpy(req.userName, d.UserName, sizeof req.userName);
    std::memcpy(req.password, d.Password, sizeof req.password);
    req.flag = 1;
    const int result = c->ModifyIPWithoutLogin(&req);
    const QString name = QString::fromLocal8Bit(fieldBytes(d.Name));
    const QString why = QStringLiteral("device %1 does not answer at %2 and never did; searches found it there for %3 s")
                            .arg(name, QString::fromLatin1(address))
                            .arg(silentFor / 1000);
    if (result != TAMBER_OK) {
        errorLog(QStringLiteral("Automatic address change: %1; moving it to %2 failed (%3)")
                     .arg(why, QString::fromLatin1(freeAddress))
                     .arg(result));
        return true;
    }
    errorLog(QStringLiteral("Automatic address change: %1; moved to %2").arg(why, QString::fromLatin1(freeAddress)));
    if (dc->setSearchedDevice(deviceIdText(d), req.device) > 0)
        notifyAddressChanged(d.ID, TAMBER_ADDRESS_MOVED, address, freeAddress);
    return true;
}

void CLoginDeviceMdl::noteAnswered(int id)
{
    QMutexLocker l(&m_listMutex);
    m_answered.insert(id);
    m_silentSince.erase(id);
    m_givenByHand.erase(id);
}

void CLoginDeviceMdl::forgetSilence(int id)
{
    QMutexLocker l(&m_listMutex);
    m_silentSince.erase(id);
}

bool CLoginDeviceMdl::silentLongEnough(const Tamber_DeviceInfo& d)
{
    const QByteArray address = fieldBytes(d.Address);
    QMutexLocker l(&m_listMutex);
    const auto given = m_givenByHand.find(d.ID);
    if (m_answered.count(d.ID) || storeHoldsALogin(d) || m_addressChanged.count(d.ID)
        || (given != m_givenByHand.end() && given->second.address == address && given->second.port == d.Port)) {
        m_silentSince.erase(d.ID);
        return false;
    }
    const int64_t now = nowMs();
    const int64_t after = moveAfterMs();
    const auto it = m_silentSince.find(d.ID);
    if (it == m_silentSince.end() || it->second.address != address || it->second.port != d.Port) {
        m_silentSince[d.ID] = Silence{address, d.Port, now};
        return after <= 0;
    }
    return now - it->second.since >= after;
}

void CLoginDeviceMdl::addressGivenByHand(int id)
{
    CDeviceInfoManager* m = deviceManager();
    Tamber_DeviceInfo d;
    if (!m || !m->copyDevice(id, &d))
        return;
    QMutexLocker l(&m_listMutex);
    m_givenByHand[id] = GivenAddress{fieldBytes(d.Address), d.Port, false};
    m_silentSince.erase(id);
}

bool CLoginDeviceMdl::keepGivenAddress(const Tamber_DeviceInfo& d, const Tamber_LanDeviceInfo& found)
{
    const QByteArray address = fieldBytes(d.Address);
    {
        QMutexLocker l(&m_listMutex);
        const auto given = m_givenByHand.find(d.ID);
        if (given == m_givenByHand.end() || given->second.address != address || given->second.port != d.Port)
            return false;
        if (given->second.told)
            return true;
        given->second.told = true;
    }
    QByteArray at = address, there = fieldBytes(found.IPAddress);
    if (found.TCPPort != d.Port) {
        at += ':' + QByteArray::number(d.Port);
        there += ':' + QByteArray::number(found.TCPPort);
    }
    errorLog(QStringLiteral("Automatic address change: device %1 does not answer at %2, the address it was given; the "
                            "search finds it at %3: its address is left as given")
                 .arg(QString::fromLocal8Bit(fieldBytes(d.Name)), QString::fromLatin1(at), QString::fromLatin1(there)));
    notifyAddressChanged(d.ID, TAMBER_ADDRESS_ELSEWHERE, at, there);
    return true;
}

bool CLoginDeviceMdl::searchNow(ISocketInterFace* c, const Tamber_DeviceInfo& d, Tamber_LanDeviceInfo* out)
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    const QByteArray serial = fieldBytes(d.CloudID), mac = fieldBytes(d.MAC);
    if (!dc || serial.isEmpty() || mac.isEmpty())
        return false;
    // A device added by its serial alone keeps twelve zeros for its MAC: its
    // serial finds it then.
    const bool anyMac = mac == "000000000000";
    std::vector<Tamber_LanDeviceInfo> results(kAddressSearchMax);
    for (Tamber_LanDeviceInfo& r : results)
        Tamber_LanDeviceInfo_SetDefault(&r);
    int n = 0;
    if (!c->SearchDevice_V2(results.data(), kAddressSearchMax, &n, kAddressSearchMs)) {
        n = 0;
        if (!c->SearchDevice(results.data(), kAddressSearchMax, &n, kAddressSearchMs))
            return false;
    }
    n = std::max(0, std::min(n, kAddressSearchMax));
    bool seen = false;
    for (int i = 0; i < n; ++i) {
        Tamber_LanDeviceInfo& r = results[size_t(i)];
        r.SearchVendor = VendorMaker;
        const QByteArray key = lanDeviceIdText(r);
        // Every result is kept as a search's (their addresses are not free);
        // no other device is changed from here.
        dc->rememberSearchedDevice(key, r);
        if (fieldBytes(r.SerialNo) == serial && (anyMac || fieldBytes(r.MAC) == mac)
            && !fieldBytes(r.IPAddress).isEmpty()) {
            *out = r;
            seen = true;
        }
    }
    return seen;
}

bool CLoginDeviceMdl::followDevice(const Tamber_DeviceInfo& d, const Tamber_LanDeviceInfo& found)
{
    CDataCenter* dc = CDataCenter::instanceIfAny();
    const QString name = QString::fromLocal8Bit(fieldBytes(d.Name));
    // The port is named only when it changed too.
    QByteArray from = fieldBytes(d.Address), to = fieldBytes(found.IPAddress);
    if (found.TCPPort != d.Port) {
        from += ':' + QByteArray::number(d.Port);
        to += ':' + QByteArray::number(found.TCPPort);
    }
    // The record takes the address, is saved and queued for a login there.
    if (!dc || dc->setSearchedDevice(deviceIdText(d), found) <= 0) {
        errorLog(QStringLiteral("Automatic address change: device %1 does not answer at %2; the search finds it at "
                                "%3, an address its record cannot take (another device or its name has it)")
                     .arg(name, QString::fromLatin1(from), QString::fromLatin1(to)));
        return false;
    }
    errorLog(QStringLiteral("Automatic address change: device %1 does not answer at %2; the search finds it at %3: "
                            "followed there")
                 .arg(name, QString::fromLatin1(from), QString::fromLatin1(to)));
    notifyAddressChanged(d.ID, TAMBER_ADDRESS_FOLLOWED, from, to);
    return true;
}

void CLoginDeviceMdl::notifyAddressChanged(int id, int how, const QByteArray& from, const QByteArray& to)
{
    if (CRequestRouter* r = CRequestRouter::instanceIfAny())
        r->notifyClient(TAMBER_CAT_DEVICE, TAMBER_DEV_ADDRESS_CHANGED, id, 0, how,
                        reinterpret_cast<intptr_t>(from.constData()), reinterpret_cast<intptr_t>(to.constData()));
}

bool CLoginDeviceMdl::storedElsewhere(int id, const QByteArray& address) const
{
    CDeviceInfoManager* m = deviceManager();
    bool taken = false;
    if (m)
        m->forEachDevice([&](const Tamber_DeviceInfo& other) {
            taken = other.ID != id && fieldBytes(other.Address) == address;
            return !taken;
        });
    return taken;
}

void CLoginDeviceMdl::noteUncheckable()
{
    if (!m_uncheckableNoted.exchange(true))
        errorLog(QStringLiteral("Automatic address change: whether a device answers at its address cannot be "
                                "checked here; no device is moved"));
}

// ------------------------------------------------------------------ alarms

void CLoginDeviceMdl::onSdkAlarm(int32_t loginHandle, int32_t kind, const char* data, int32_t length, void* user)
{
    if (auto* link = static_cast<ConnectorLink*>(user))
        link->module->onAlarm(link->vendor, loginHandle, kind, data, length);
}

void CLoginDeviceMdl::onAlarm(int vendor, int32_t loginHandle, int32_t kind, const char* data, int32_t length)
{
    CDeviceInfoManager* m = deviceManager();
    if (!m || loginHandle <= 0)
        return;
    const int id = m->idOfLoginHandle(vendor, loginHandle);
    if (!id)
        return;
    AlarmRecord rec;
    std::memset(&rec, 0, sizeof rec);
    rec.deviceId = id;
    rec.loginHandle = loginHandle;
    rec.kind = kind;
    const int32_t n = data ? std::max(0, std::min<int32_t>(length, sizeof rec.data)) : 0;
    if (n)
        std::memcpy(rec.data, data, static_cast<size_t>(n));
    rec.length = n;
    QMutexLocker l(&m_alarmMutex);
    m_alarms.push_back(rec);
    m_alarmCond.wakeOne();
}

int64_t CLoginDeviceMdl::alarmTime(const uint8_t* data, int32_t length)
{
    if (!data || length < 40)
        return 0;
    int32_t v[7];
    std::memcpy(v, data + 12, sizeof v); // year, month, day, day of week, hour, minute, second
    // A device's broken clock (a year of 0x80000000, fields that would carry
    // over by years) gives no time rather than an overflow.
    if (!calendarFieldsInRange(v[0], v[1], v[2], v[4], v[5], v[6]))
        return 0;
    struct tm tm;
    std::memset(&tm, 0, sizeof tm);
    tm.tm_year = v[0] - 1900;
    tm.tm_mon = v[1] - 1;
    tm.tm_mday = v[2];
    tm.tm_hour = v[4];
    tm.tm_min = v[5];
    tm.tm_sec = v[6];
    tm.tm_isdst = -1;
    const time_t t = mktime(&tm);
    return t == static_cast<time_t>(-1) ? 0 : static_cast<int64_t>(t);
}

void CLoginDeviceMdl::alarmProc(void* self) { static_cast<CLoginDeviceMdl*>(self)->alarmLoop(); }

void CLoginDeviceMdl::alarmLoop()
{
    while (!m_alarmStop.load()) {
        AlarmRecord rec;
        {
            QMutexLocker l(&m_alarmMutex);
            if (m_alarms.empty()) {
                if (!m_alarmStop.load())
                    m_alarmCond.wait(&m_alarmMutex);
                continue;
            }
            rec = m_alarms.front();
            m_alarms.pop_front();
        }
        int32_t channel = 0, status = 0;
        if (rec.length >= 12) {
            std::memcpy(&channel, rec.data, 4);
            std::memcpy(&status, rec.data + 8, 4);
        }
        ModuleMsg n;
        n.w[0] = 2;
        n.w[1] = MsgKindNotice;
        n.w[4] = channel;
        n.w[5] = rec.kind;
        n.w[6] = status;
        n.w[10] = rec.deviceId;
        n.setPtr(11, static_cast<intptr_t>(alarmTime(rec.data, rec.length)));
        postToApplication(n);
    }
}
