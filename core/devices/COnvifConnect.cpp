/*
 * Adapts the Quenix library to the connector interface for ONVIF devices. The constructor hands
 * the library two static callbacks with this object as the user value: disconnects and alarm
 * events go to m_callbacks, and stream blocks go through onSdkStream to the callback that
 * ConnectChanel registers per stream handle and DisconnectChanel drops. ConnectDevice logs in and
 * fills the device record from the device's information, general settings and channel table.
 * Search, clock, PTZ, alarm and reboot calls are thin translations to library calls, while record
 * search and address change are answered without the library.
 */
#include "COnvifConnect.h"

#include "CZarnConnect.h"
#include "HostAddress.h"
#include "SdkError.h"

#include "store/TextField.h"

#include "Quenix.h"

#include <QMutexLocker>

#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {
// DeviceType of the device record: a single-channel camera, a network recorder.
constexpr int32_t kDeviceTypeCamera = 2;
constexpr int32_t kDeviceTypeRecorder = 3;
} // namespace

COnvifConnect::COnvifConnect()
{
    Quenix_Init(&COnvifConnect::onSdkDisconnect, this);
    Quenix_SetEventCallback(&COnvifConnect::onSdkEvent, this);
}

COnvifConnect::~COnvifConnect()
{
    // Undoes the constructor in reverse order: the event callback is cleared while the library is
    // still initialised, then the library is released.
    Quenix_SetEventCallback(nullptr, nullptr);
    Quenix_Release();
}

int COnvifConnect::onSdkEvent(int32_t login, const Quenix_Event* event, void* user)
{
    auto* self = static_cast<COnvifConnect*>(user);
    // Returns 1 in every case, including a missing object or event; topics other than the four
    // mapped ones are dropped without any notice.
    if (!self || !event)
        return 1;
    ConnectorAlarmKind kind;
    switch (event->topic) {
    case QUENIX_EVENT_MOTION: kind = AlarmKindMotion; break;
    case QUENIX_EVENT_DIGITAL_INPUT: kind = AlarmKindInput; break;
    case QUENIX_EVENT_SIGNAL_LOSS: kind = AlarmKindVideoLoss; break;
    case QUENIX_EVENT_TAMPER: kind = AlarmKindBlind; break;
    default: return 1;
    }
    // The event's UTC time becomes this computer's local time, as the maker's
    // alarms carry it.
    self->m_callbacks.notifyAlarm(login, kind,
                                  makeConnectorAlarm(event->source, kind, event->state != 0, event->utcTime));
    return 1;
}

int COnvifConnect::onSdkDisconnect(int32_t login, int32_t, int32_t, void* user)
{
    // The two middle arguments are ignored; only the login handle reaches notifyDisconnect.
    if (auto* self = static_cast<COnvifConnect*>(user))
        self->m_callbacks.notifyDisconnect(login);
    return 1;
}

int COnvifConnect::ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled)
{
    Quenix_SetConnectTimeout(5000, 1);
    QByteArray address = fieldBytes(device.Address);
    // For login types 0 and -1, a host name is first resolved to a dotted IPv4 address. When
    // resolution gives nothing, the method returns 0 before any login and leaves filled untouched.
    if ((device.LoginType == 0 || device.LoginType == -1) && !isDottedIPv4(address)) {
        address = resolveIPv4(address);
        if (address.isEmpty())
            return 0;
    }
    int32_t error = 0;
    const int32_t handle = Quenix_Login(address.constData(), device.Port, fieldBytes(device.UserName).constData(),
                                        fieldBytes(device.Password).constData(), 0, 0, 0, &error);
    // Without a record to fill, only the handle is returned, and no device information is read.
    if (!filled)
        return handle;
    if (handle <= 0) {
        // Nothing is asked of a device that did not let us in: the record
        // keeps its counts.
        filled->LoginResult = sdkErrorToResult(error, SdkVendorOnvif);
        return handle;
    }
    Quenix_DeviceInfo info{};
    int32_t length = 0;
    // The result of this call is not checked. info starts zeroed, so a failed call leaves an empty
    // serial and kind 0, which the branch below takes as a camera.
    Quenix_GetDeviceInfo(handle, 0, -1, &info, sizeof info, &length);
    setFieldBytes(filled->CloudID, sizeof filled->CloudID, fieldBytes(info.serial, 63));
    Quenix_General general{};
    // The alarm output count is taken only when the call succeeds and the count lies in
    // 0..kMaxCount; otherwise the record keeps the count it came with.
    if (Quenix_GetConfig(handle, QUENIX_CFG_GENERAL, -1, &general, sizeof general, &length)
        && general.alarmOutputs >= 0 && general.alarmOutputs <= kMaxCount)
        filled->AlarmChan = general.alarmOutputs;
    // The record takes the kind the device reports with its channels: a
    // camera (its one channel is the device itself) or a network recorder
    // with a row per channel.
    if (info.kind == 0 || info.kind == 2) {
        filled->AnalogChan = 1;
        filled->DigitalChan = 0;
        filled->DeviceType = kDeviceTypeCamera;
    } else if (info.kind == QUENIX_KIND_RECORDER) {
        int32_t index = -1;
        auto table = std::make_unique<Quenix_ChannelTable>();
        std::memset(table.get(), 0, sizeof *table);
        // The index comes from the device: an entry outside the table leaves
        // the counts as they are.
        if (Quenix_GetConfig(handle, QUENIX_CFG_CHANNEL_INDEX, -1, &index, sizeof index, &length)
            && index >= 0 && index < kChannelTableEntries
            && Quenix_GetConfig(handle, QUENIX_CFG_CHANNEL_TABLE, -1, table.get(), sizeof *table, &length)) {
            const Quenix_ChannelEntry& e = table->entries[index];
            // The sums over the entry's six slots run in 64 bits, so they cannot overflow before
            // the range check. For example, analog slots 4, 4, 0, 0, 0, 0 give 8 analog channels.
            int64_t analog = 0, digital = 0;
            for (int i = 0; i < 6; ++i) {
                analog += e.analog[i];
                digital += e.digital[i];
            }
            // Counts the client can hold: a sum outside 0..kMaxCount is not taken.
            if (analog >= 0 && analog <= kMaxCount && digital >= 0 && digital <= kMaxCount) {
                filled->AnalogChan = static_cast<int32_t>(analog);
                filled->DigitalChan = static_cast<int32_t>(digital);
                filled->DeviceType = kDeviceTypeRecorder;
            }
        }
    }
    // Also reached for a device kind that is neither camera nor recorder, and for a recorder whose
    // index or table was refused; that record's channel counts and type stay as passed in.
    filled->LoginResult = 1;
    return handle;
}

bool COnvifConnect::DisconnectDevice(int32_t loginHandle) { return Quenix_Logout(loginHandle) != 0; }

int32_t COnvifConnect::dataTypeOf(const Quenix_FrameInfo* info)
{
    // Only a frame whose word 0 is 1 and whose word 13 is non-zero gets a value, which also keeps
    // the division from dividing by zero. For example, words 12 and 13 of 30000 and 1001 give
    // 30000*10000/1001 = 299700 after truncation.
    if (!info || info->words[0] != 1 || info->words[13] == 0)
        return 0;
    const int64_t v = int64_t(info->words[12]) * 10000 / info->words[13];
    return static_cast<int32_t>(v);
}

int COnvifConnect::onSdkStream(int32_t handle, const Quenix_FrameInfo* info, const uint8_t* data, int32_t size,
                               void* user)
{
    auto* self = static_cast<COnvifConnect*>(user);
    if (!info || !self)
        return 0;
    // The library's stream handle selects the callback that ConnectChanel registered for it.
    self->deliverRealPlayData(handle, dataTypeOf(info), data, size);
    return 1;
}

int32_t COnvifConnect::ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t, RealPlayDataCallback cb,
                                     void* user)
{
    // The lock covers the start and the registration together, so two starts never interleave
    // their handle and callback registration.
    QMutexLocker l(&m_lock);
    Quenix_StreamRequest request{};
    request.channel = channel;
    request.stream = stream;
    const int32_t handle = Quenix_StartStream(loginHandle, request, &COnvifConnect::onSdkStream, this);
    // A failed start (handle 0 or less) registers nothing, and its value is returned as is.
    if (handle > 0)
        addRealPlayCallback(handle, cb, user);
    return handle;
}

bool COnvifConnect::DisconnectChanel(int32_t realHandle, int32_t, int)
{
    const bool stopped = Quenix_StopStream(realHandle) != 0;
    // A later stream may get the same handle from the library: nothing of
    // this one stays behind.
    removeRealPlayCallback(realHandle);
    return stopped;
}

int COnvifConnect::ptzCommandForLibrary(int command)
{
    // Only zoom, the auxiliary lamp and the three preset commands are renumbered; every other
    // command value is passed to the library unchanged.
    switch (command) {
    case Narrow: return QUENIX_PTZ_ZOOM_OUT;
    case Zoom: return QUENIX_PTZ_ZOOM_IN;
    case LampOn: return QUENIX_PTZ_AUX_ON;
    case LampOff: return QUENIX_PTZ_AUX_OFF;
    case AddPoint: return QUENIX_PTZ_PRESET_SET;
    case DelPoint: return QUENIX_PTZ_PRESET_REMOVE;
    case GotoPoint: return QUENIX_PTZ_PRESET_GOTO;
    default: return command; // the moves, focus, iris, the alarm switch (the library's 14), scans and cruises
    }
}

bool COnvifConnect::PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* params, void*, int,
                               int)
{
    if (!params)
        return false;
    Quenix_PtzRequest request{};
    request.command = ptzCommandForLibrary(command);
    request.value1 = params->p1;
    request.value2 = params->p2;
    // params->stop goes to the library with the request, and any result above 0 counts as success.
    return Quenix_Ptz(loginHandle, channel, request, params->stop) > 0;
}

int COnvifConnect::FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user)
{
    // Record search is not offered. The callback, when given, is told at once with no entries and
    // kNotSupported as the count; the playback module's callback then posts that failure itself,
    // so its caller posts no second notice.
    if (cb)
        cb(query.loginHandle, nullptr, kNotSupported, user);
    return kNotSupported;
}

bool COnvifConnect::SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs)
{
    if (!out || !found)
        return false;
    // The buffer is sized by maxCount clamped to 0..kMaxSearch. For example, maxCount 5000 gives
    // 1024 entries, and a negative maxCount gives none.
    const int capacity = std::max(0, std::min(maxCount, kMaxSearch));
    std::vector<Quenix_FoundDevice> buffer(static_cast<size_t>(capacity));
    std::memset(buffer.data(), 0, buffer.size() * sizeof(Quenix_FoundDevice));
    int32_t count = 0;
    const bool ok = Quenix_Search(buffer.data(), capacity, &count, timeoutMs) != 0;
    // Never more entries than the array holds, whatever the library reports.
    const int n = std::max(0, std::min<int>(count, capacity));
    if (ok) {
        for (int i = 0; i < n; ++i) {
            const Quenix_FoundDevice& d = buffer[static_cast<size_t>(i)];
            Tamber_LanDeviceInfo& e = out[i];
            std::memset(&e, 0, sizeof e);
            setField(e.HostName, fieldBytes(d.name));
            setField(e.IPAddress, fieldBytes(d.ip));
            setField(e.SubMask, fieldBytes(d.mask));
            setField(e.Gateway, fieldBytes(d.gateway));
            const QByteArray serial = fieldBytes(d.serial);
            // A device without a serial gets one built from its MAC by the Zarn connector's
            // routine, written into a 17-byte buffer.
            if (!serial.isEmpty()) {
                setField(e.SerialNo, serial);
            } else {
                char derived[17];
                CZarnConnect::serialFromMac(d.mac, sizeof d.mac, derived);
                setField(e.SerialNo, QByteArray(derived));
            }
            setField(e.MAC, fieldBytes(d.mac));
            e.TCPPort = d.port;
            e.OtherPorts[0] = d.httpPort;
            e.OtherPorts[1] = d.rtspPort;
            e.SearchVendor = VendorOnvif;
            e.OnvifValue = d.kind;
        }
    }
    *found = ok ? n : std::max(0, std::min<int>(count, capacity));
    return ok;
}

int32_t COnvifConnect::zoneMinutes(std::time_t now)
{
    std::tm local{};
    localtime_r(&now, &local);
    // The local calendar time read as if it were UTC, less the time itself,
    // is the zone's offset; taking whole times keeps a date change between
    // the two (east or west of Greenwich around midnight) out of the sum.
    const std::time_t localAsUtc = timegm(&local);
    // Example: at UTC+2 the local time read as UTC is 7200 seconds ahead of now, giving 7200/60 =
    // 120 and a result of -120; at UTC-5 the result is 300.
    return static_cast<int32_t>(-((localAsUtc - now) / 60));
}

bool COnvifConnect::SyncDeviceTime(int32_t loginHandle)
{
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    Quenix_Clock clock{};
    // The clock carries UTC fields, with the weekday left at 0, together with this computer's zone
    // offset from zoneMinutes.
    clock.year = utc.tm_year + 1900;
    clock.month = utc.tm_mon + 1;
    clock.day = utc.tm_mday;
    clock.wday = 0;
    clock.hour = utc.tm_hour;
    clock.minute = utc.tm_min;
    clock.second = utc.tm_sec;
    clock.zoneMinutes = zoneMinutes(now);
    // Any non-negative command result counts as success, as it does for reboot.
    return Quenix_Command(loginHandle, QUENIX_CMD_SET_CLOCK, &clock, sizeof clock) >= 0;
}

// This connector does not change an address without a login; it always answers 0.
int COnvifConnect::ModifyIPWithoutLogin(const AddressChangeRequest*) { return 0; }

bool COnvifConnect::SetAlarmChannel(int32_t loginHandle, bool enable)
{
    // Opens or closes the login's alarm channel, whose events reach onSdkEvent; any non-zero
    // library result counts as success.
    return (enable ? Quenix_OpenAlarm(loginHandle) : Quenix_CloseAlarm(loginHandle)) != 0;
}

bool COnvifConnect::RebootDevice(int32_t loginHandle)
{
    return Quenix_Command(loginHandle, QUENIX_CMD_REBOOT, nullptr, 0) >= 0;
}

int COnvifConnect::RegisterCallback(int type, void* callback, void* user)
{
    // These stored callbacks are the ones that onSdkDisconnect and onSdkEvent call through
    // m_callbacks.
    return m_callbacks.store(type, callback, user);
}
