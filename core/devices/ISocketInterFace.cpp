/*
 * Holds the parts every connector shares: time and alarm-record conversions, the constant answers
 * of operations a connector does not override, two mutex-guarded maps and the process-wide
 * factory. The login-clock map keeps the result ConnectDevice notes until the login module takes
 * it, once. The real-play map ties each live-stream handle to its callback and user value, and SDK
 * threads deliver blocks through it. The factory keeps one connector per vendor in a static array,
 * made on first request under one mutex and deleted by cleanupSdk.
 */
#include "ISocketInterFace.h"

#include "CDHConnect.h"
#include "CHKConnect.h"
#include "COnvifConnect.h"
#include "CZarnConnect.h"
#include "store/CommonFunc.h"

#include <QMutexLocker>

#include <ctime>

ISocketInterFace::~ISocketInterFace() = default;

// Only the six calendar fields are passed on; the device time's day of week and daylight-saving
// flag play no part in the result.
int64_t deviceTimeSeconds(const DeviceTime& t)
{
    LocalTimeFields f;
    f.year = t.year;
    f.month = t.month;
    f.day = t.day;
    f.hour = t.hour;
    f.minute = t.minute;
    f.second = t.second;
    return fieldsToTime(f);
}

ConnectorAlarm makeConnectorAlarm(int channel, ConnectorAlarmKind kind, bool begins, int64_t when)
{
    // Value-initialised, so a kind outside the four cases leaves event 0, and a time that
    // localTimeInRange rejects leaves every time field 0.
    ConnectorAlarm a{};
    a.channel = channel;
    switch (kind) {
    case AlarmKindInput: a.event = 1; break;
    case AlarmKindMotion: a.event = 4; break;
    case AlarmKindVideoLoss: a.event = 5; break;
    case AlarmKindBlind: a.event = 6; break;
    }
    // As the maker's devices report every alarm: 0 when it begins.
    a.status = begins ? 0 : 1;
    // struct tm counts years from 1900 and months from 0, so tm_mon 0 becomes month 1; tm_wday is
    // 0 for Sunday.
    std::tm tm{};
    if (localTimeInRange(when, &tm)) {
        a.year = tm.tm_year + 1900;
        a.month = tm.tm_mon + 1;
        a.day = tm.tm_mday;
        a.wday = tm.tm_wday;
        a.hour = tm.tm_hour;
        a.minute = tm.tm_min;
        a.second = tm.tm_sec;
    }
    return a;
}

// ------------------------------------------------------------------ defaults
// What a connector answers for an operation its SDK does not offer.

int ISocketInterFace::GetDevConfig(int32_t, int, uint32_t, int, char*, uint32_t, uint32_t* bytesReturned, bool)
{
    // Cleared so that a caller reading the byte count after this failure sees 0.
    if (bytesReturned)
        *bytesReturned = 0;
    return kNotSupported;
}
int ISocketInterFace::SetDevConfig(int32_t, int, uint32_t, int, const char*, uint32_t, bool) { return kNotSupported; }
bool ISocketInterFace::PtzControl(int32_t, int, int, const PtzParams*, void*, int, int) { return false; }
bool ISocketInterFace::carriesPtzCommand(int) const { return false; }
bool ISocketInterFace::carriesTimeSync() const { return false; }
int32_t ISocketInterFace::StartTalk(int32_t, void*, TalkDataCallback, void*) { return kNotSupported; }
bool ISocketInterFace::StopTalk(int32_t, int) { return false; }
bool ISocketInterFace::SendTalkData(int32_t, const char*, int32_t) { return false; }
int ISocketInterFace::FindRecordFile(RecordSearchQuery, RecordFileCallback, void*) { return kNotSupported; }
int32_t ISocketInterFace::PlayBackByRecordFile(int32_t, int, const PlaybackFileRecord*, PlayPosCallback,
                                               PlayDataCallback, void*)
{
    return kNotSupported;
}
int32_t ISocketInterFace::DownLoadByTime(int32_t, int, int64_t, int64_t, char*, const char*, PlayPosCallback, int,
                                         void*)
{
    // Answers -1 rather than kNotSupported; both are negative, so neither is a download handle.
    return -1;
}
int32_t ISocketInterFace::DownLoadByRecordFile(int32_t, int, const PlaybackFileRecord*, const char*, PlayPosCallback,
                                               void*)
{
    return kNotSupported;
}
int32_t ISocketInterFace::PlayBackByTime(int32_t, int, int64_t, int64_t, PlayPosCallback, PlayDataCallback, void*, int)
{
    return kNotSupported;
}
bool ISocketInterFace::PausePlayBack(int32_t, int, int, bool) { return false; }
bool ISocketInterFace::StopPlayBack(int32_t, int, int) { return false; }
bool ISocketInterFace::StopDownLoad(int32_t, int, int) { return false; }
bool ISocketInterFace::PlayBackControl(int32_t, int, int, int, int) { return false; }
bool ISocketInterFace::PlayBackFast(int32_t, int, int) { return false; }
bool ISocketInterFace::PlayBackSlow(int32_t, int, int) { return false; }
bool ISocketInterFace::SearchDevice(Tamber_LanDeviceInfo*, int, int* found, int)
{
    // A caller that reads the count sees no devices; the array itself is left untouched.
    if (found)
        *found = 0;
    return false;
}
bool ISocketInterFace::SearchDevice_V2(Tamber_LanDeviceInfo*, int, int* found, int)
{
    if (found)
        *found = 0;
    return false;
}
bool ISocketInterFace::SyncDeviceTime(int32_t) { return false; }
int ISocketInterFace::ModifyIPWithoutLogin(const AddressChangeRequest*) { return kNotSupported; }
bool ISocketInterFace::SetAlarmChannel(int32_t, bool) { return false; }
bool ISocketInterFace::LoginLost(int32_t) { return false; }
int ISocketInterFace::FindDeviceLog(int32_t, const DeviceLogQuery*, char*, int, int) { return kNotSupported; }
int ISocketInterFace::GetChannelNames(int32_t, char*, int) { return kNotSupported; }

// ------------------------------------------------------------------ login clock

namespace {
// Logins whose result nobody took (a connector used without the login
// module) are forgotten beyond this many.
constexpr size_t kMaxUntakenLoginClocks = 256;
} // namespace

// Keeps at most 256 entries. When the map is full, the entry with the lowest handle is dropped
// first, because std::map is ordered by key; that entry is the oldest only while handles grow. A
// new result for a handle replaces its old one.
void ISocketInterFace::noteLoginClock(int32_t loginHandle, bool set)
{
    QMutexLocker l(&m_loginClockMutex);
    if (m_loginClock.size() >= kMaxUntakenLoginClocks)
        m_loginClock.erase(m_loginClock.begin());
    m_loginClock[loginHandle] = set;
}

// Erasing the entry makes the answer one-shot: a second call for the same handle gets -1.
int ISocketInterFace::takeLoginClockResult(int32_t loginHandle)
{
    QMutexLocker l(&m_loginClockMutex);
    const auto it = m_loginClock.find(loginHandle);
    if (it == m_loginClock.end())
        return -1;
    const int result = it->second ? 1 : 0;
    m_loginClock.erase(it);
    return result;
}

// ------------------------------------------------------------------ real-play registry

int ISocketInterFace::addRealPlayCallback(int32_t handle, RealPlayDataCallback cb, void* user)
{
    QMutexLocker l(&m_registryMutex);
    // A second registration under the same handle replaces the first; the answer is always 0.
    m_registry[handle] = RealPlayRegistration{cb, user};
    return 0;
}

int ISocketInterFace::removeRealPlayCallback(int32_t handle)
{
    QMutexLocker l(&m_registryMutex);
    return m_registry.erase(handle) ? 0 : -1;
}

int ISocketInterFace::findRealPlayCallback(int32_t handle, RealPlayRegistration* out) const
{
    QMutexLocker l(&m_registryMutex);
    const auto it = m_registry.find(handle);
    if (it == m_registry.end())
        return -1;
    if (out)
        *out = it->second;
    return 0;
}

void ISocketInterFace::deliverRealPlayData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size) const
{
    // findRealPlayCallback copies the registration under the mutex. Removing the registration
    // while the callback runs therefore does not change the function and user value already taken.
    RealPlayRegistration reg;
    if (findRealPlayCallback(handle, &reg) != 0 || !reg.callback || !reg.user)
        return;
    reg.callback(handle, dataType, data, size, reg.user);
}

void ISocketInterFace::noteLoginCounts(Tamber_DeviceInfo* filled, int videoChannels, int alarmChannels)
{
    if (!filled)
        return;
    filled->LoginResult = 1;
    filled->AnalogChan = videoChannels;
    filled->DigitalChan = 0;
    filled->AlarmChan = alarmChannels;
    // Type 2 only for exactly one video channel; zero or several channels give type 0.
    filled->DeviceType = videoChannels == 1 ? 2 : 0;
}

// ------------------------------------------------------------------ factory

namespace {
QMutex g_factoryMutex;
// One slot per vendor code, indexed by vendor; a slot stays null until its first request.
ISocketInterFace* g_connectors[VendorCount] = {nullptr, nullptr, nullptr, nullptr};

ISocketInterFace* newConnector(int vendor)
{
    switch (vendor) {
    case VendorMaker:
        return new CZarnConnect;
    case VendorOnvif:
        return new COnvifConnect;
    case VendorHik:
        return new CHKConnect;
    case VendorDahua:
        return new CDHConnect;
    default:
        return nullptr;
    }
}
} // namespace

ISocketInterFace* ISocketInterFace::createConnector(int, int vendor)
{
    if (vendor < 0 || vendor >= VendorCount)
        return nullptr;
    // One lock for creation and clean-up: two threads asking at once for a
    // connector not made yet get the same one.
    QMutexLocker l(&g_factoryMutex);
    if (!g_connectors[vendor])
        g_connectors[vendor] = newConnector(vendor);
    return g_connectors[vendor];
}

void ISocketInterFace::cleanupSdk(int, int vendor)
{
    // Vendor 2 is not handled here, so a Hikvision connector, once made, is not deleted by this
    // call and later requests reuse it.
    if (vendor != VendorMaker && vendor != VendorOnvif && vendor != VendorDahua)
        return;
    ISocketInterFace* c;
    {
        QMutexLocker l(&g_factoryMutex);
        c = g_connectors[vendor];
        g_connectors[vendor] = nullptr;
    }
    // The slot is emptied under the mutex, but the connector is deleted after the mutex is
    // released. Its destructor's SDK release therefore does not hold up createConnector, which may
    // already be making a new connector.
    delete c;
}
