/*
 * Adapts the connector interface to the DH_ device library: login, live video, PTZ, record search,
 * playback and download, LAN search, clock sync, alarm listening and channel names. The
 * constructor starts the library and registers static callbacks with this object as their user
 * pointer; those callbacks turn library alarms and disconnects into m_callbacks notices. A record
 * file found by search is handed out under a text name that encodes every field of the library's
 * record, and a download parses that name back into a record, so recordFileName and
 * parseRecordFileName must stay exact inverses. Times sent to the library are this computer's
 * local time.
 */
#include "CDHConnect.h"

#include "store/CommonFunc.h"

#include "HostAddress.h"
#include "SdkError.h"

#include "bus/DebugLog.h"
#include "store/TextField.h"

#include <QMutexLocker>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

namespace {

// Converts a time_t to the library's time in the local zone, undoing tm's offsets: tm_year counts
// from 1900 and tm_mon from 0, so January (tm_mon 0) becomes month 1.
DH_Time sdkTime(std::time_t t)
{
    std::tm tm{};
    if (!localTimeInRange(t, &tm))
        return DH_Time{};  // beyond any calendar: an empty time
    return DH_Time{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

// Copies the library's time into a DeviceTime, leaving the fourth and the last fields zero because
// the library has no value for them.
DeviceTime entryTime(const DH_Time& t)
{
    return DeviceTime{t.year, t.month, t.day, 0, t.hour, t.minute, t.second, 0};
}

// Record name layout: start date, channel, start and end clock times, then cluster, partition,
// drive number, file type and flag in hex. The end shares the start's date. The sscanf pattern in
// parseRecordFileName must keep the same order.
const char kNameFormat[] = "/idea0/%04d-%02d-%02d/%03d/%02d.%02d.%02d-%02d.%02d.%02d[%x %x][%x %x][%x].h264";

} // namespace

// m_ready is true only when DH_Init succeeds. Both callbacks get this object as user data, so the
// destructor must unregister before it goes away.
CDHConnect::CDHConnect()
{
    m_ready = DH_Init(&CDHConnect::onSdkDisconnect, this) != 0;
    DH_SetConnectTime(0, 0);
    DH_SetMessageCallback(&CDHConnect::onSdkMessage, this);
}

// The message callback is cleared before cleanup so that no alarm is delivered to an object being
// destroyed.
CDHConnect::~CDHConnect()
{
    DH_SetMessageCallback(nullptr, nullptr);
    DH_Cleanup();
}

// Runs on the library's thread. Only the four alarm kinds mapped below are forwarded; any other
// kind is ignored.
void CDHConnect::onSdkMessage(int32_t login, int32_t kind, const DH_AlarmInfo* alarm, void* user)
{
    auto* self = static_cast<CDHConnect*>(user);
    if (!self || !alarm)
        return;
    ConnectorAlarmKind ours;
    switch (kind) {
    case DH_ALARM_INPUT: ours = AlarmKindInput; break;
    case DH_ALARM_MOTION: ours = AlarmKindMotion; break;
    case DH_ALARM_VIDEO_LOSS: ours = AlarmKindVideoLoss; break;
    case DH_ALARM_BLIND: ours = AlarmKindBlind; break;
    default: return;
    }
    const DH_Time& t = alarm->time;
    const int64_t when = deviceTimeSeconds(DeviceTime{t.year, t.month, t.day, 0, t.hour, t.minute, t.second, 0});
    // An alarm whose time no calendar holds (a broken device clock) is
    // dropped, as the maker's library drops it, rather than given a made-up time.
    if (when == 0)
        return;
    // Any non-zero alarm state is passed on as true.
    self->m_callbacks.notifyAlarm(login, ours, makeConnectorAlarm(alarm->channel, ours, alarm->state != 0, when));
}

// Only the login handle is forwarded; the other arguments are ignored.
void CDHConnect::onSdkDisconnect(int32_t login, const char*, int32_t, void* user)
{
    if (auto* self = static_cast<CDHConnect*>(user))
        self->m_callbacks.notifyDisconnect(login);
}

// Connect timing is chosen per vendor (8000 and 3 for VendorHik, 5000 and 2 otherwise), and the
// network parameters are set again before every login.
int CDHConnect::ConnectDevice(Tamber_DeviceInfo device, Tamber_DeviceInfo* filled)
{
    if (device.Vendor == VendorHik)
        DH_SetConnectTime(8000, 3);
    else
        DH_SetConnectTime(5000, 2);
    DH_NetParam param{};
    param.waitTimeMs = 8000;
    param.connectTimeMs = 3000;
    param.connectTries = 3;
    param.subConnectSpaceMs = 100;
    DH_SetNetParam(&param);
    if (device.LoginType == 2)
        return kNotSupported;
    const QByteArray address = loginAddress(fieldBytes(device.Address));
    // An address that resolves to nothing returns 0 without touching filled->LoginResult.
    if (address.isEmpty())
        return 0;
    DH_LoginAnswer answer{};
    int error = 0;
    const int32_t handle = DH_Login(address.constData(), static_cast<uint16_t>(device.Port),
                                    fieldBytes(device.UserName).constData(), fieldBytes(device.Password).constData(),
                                    &answer, &error);
    // Handles of 1 or less count as failure; the library's last error is mapped to a connector
    // result and also stored in filled.
    if (handle <= 1) {
        const int result = sdkErrorToResult(static_cast<int32_t>(DH_GetLastError()), SdkVendorDahua);
        if (filled)
            filled->LoginResult = result;
        return result;
    }
    noteLoginCounts(filled, answer.videoChannels, answer.alarmChannels);
    // The device's clock follows this computer's local time.
    const DH_Time now = sdkTime(std::time(nullptr));
    // A failed clock set is only recorded against the handle; it does not fail the login.
    noteLoginClock(handle, DH_SetDeviceTime(handle, &now) != 0);
    return handle;
}

bool CDHConnect::DisconnectDevice(int32_t loginHandle) { return DH_Logout(loginHandle) != 0; }

// Stream 0 asks for the main stream, 1 for the extra stream and any other value for type 0. A
// failed start logs the library error in hex and returns 0.
int32_t CDHConnect::ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t, RealPlayDataCallback cb,
                                  void* user)
{
    QMutexLocker l(&m_lock);
    const int32_t type = stream == 0 ? DH_RTYPE_MAIN : stream == 1 ? DH_RTYPE_EXTRA : 0;
    const int32_t handle = DH_RealPlay(loginHandle, channel, 0, type);
    if (handle == 0) {
        debugLine(QString("Dahua real play failed: %1").arg(DH_GetLastError(), 0, 16));
        return 0;
    }
    // The library hands every block straight to the caller's callback.
    if (DH_SetRealDataCallback(handle, cb, user))
        addRealPlayCallback(handle, cb, user);
    return handle;
}

bool CDHConnect::DisconnectChanel(int32_t realHandle, int32_t, int)
{
    // The local callback entry is removed even when the library fails to stop the play.
    const bool stopped = DH_StopRealPlay(realHandle) != 0;
    removeRealPlayCallback(realHandle);
    return stopped;
}

namespace {
// The library's command for a Tamber_PTZCommand code; -1 when it has none.
// Directions and lens (0-13) are the same codes; a preset command carries
// the preset number as its value.
int32_t sdkPtzCommand(int command)
{
    if (command >= 0 && command <= 13)
        return command;
    switch (command) {
    case AddPoint: return DH_PTZ_POINT_SET;
    case DelPoint: return DH_PTZ_POINT_DEL;
    case GotoPoint: return DH_PTZ_POINT_MOVE;
    default: return -1;
    }
}
} // namespace

// True exactly for the codes PtzControl can send, namely 0-13 and the three preset commands.
bool CDHConnect::carriesPtzCommand(int command) const { return sdkPtzCommand(command) >= 0; }

bool CDHConnect::PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* params, void*, int, int)
{
    const int32_t sdkCommand = sdkPtzCommand(command);
    // Unmapped commands and null params are refused without calling the library.
    if (sdkCommand < 0 || !params)
        return false;
    return DH_PtzControl(loginHandle, channel, sdkCommand, params->p1, params->stop) != 0;
}

// snprintf truncates any name longer than the 108-byte buffer. Cluster and partition print as
// unsigned hex, so a negative value such as -1 prints as ffffffff and parses back to -1 after the
// cast in parseRecordFileName.
QByteArray CDHConnect::recordFileName(const DH_RecordFile& r)
{
    char name[108];
    std::snprintf(name, sizeof name, kNameFormat, r.start.year, r.start.month, r.start.day, r.channel, r.start.hour,
                  r.start.minute, r.start.second, r.end.hour, r.end.minute, r.end.second,
                  static_cast<unsigned>(r.cluster), static_cast<unsigned>(r.partition), unsigned(r.driveNo),
                  unsigned(r.fileType), unsigned(r.fileFlag));
    return QByteArray(name);
}

// Rebuilds a record from a name made by recordFileName. All 15 fields must convert and %n must
// reach the end of the text, so trailing characters reject the name. The three byte fields must
// fit in 8 bits. The record is zeroed first, so size and any other field not in the name stay zero
// for the caller to fill.
bool CDHConnect::parseRecordFileName(const char* name, size_t size, DH_RecordFile* rec)
{
    if (!name || !rec)
        return false;
    const QByteArray text = fieldBytes(name, size);
    int y, mo, d, ch, h1, m1, s1, h2, m2, s2;
    unsigned id1, id2, b1, b2, b3;
    int used = 0;
    if (std::sscanf(text.constData(), "/idea0/%d-%d-%d/%d/%d.%d.%d-%d.%d.%d[%x %x][%x %x][%x].h264%n", &y, &mo, &d,
                    &ch, &h1, &m1, &s1, &h2, &m2, &s2, &id1, &id2, &b1, &b2, &b3, &used) != 15
        || used != text.size())
        return false;
    if (b1 > 0xFF || b2 > 0xFF || b3 > 0xFF)
        return false;
    std::memset(rec, 0, sizeof *rec);
    rec->channel = ch;
    rec->start = DH_Time{y, mo, d, h1, m1, s1};
    rec->end = DH_Time{y, mo, d, h2, m2, s2};
    rec->cluster = static_cast<int32_t>(id1);
    rec->partition = static_cast<int32_t>(id2);
    rec->driveNo = static_cast<uint8_t>(b1);
    rec->fileType = static_cast<uint8_t>(b2);
    rec->fileFlag = static_cast<uint8_t>(b3);
    return true;
}

// Runs one query with no continuation; the page size is clamped to 1..kMaxPage, so pageSize 0
// fetches 1 entry. When cb is set it is called exactly once: count -1 on failure, 0 with no
// entries, otherwise the entries. The return value is 1 in every case.
int CDHConnect::FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user)
{
    const DH_Time start = sdkTime(query.startTime);
    const DH_Time end = sdkTime(query.endTime);
    const int page = std::max(1, std::min(query.pageSize, kMaxPage));
    std::vector<DH_RecordFile> buffer(static_cast<size_t>(page));
    int32_t count = 0;
    const int okay = DH_QueryRecordFile(query.loginHandle, query.channel, query.recordType, &start, &end, nullptr,
                                        buffer.data(), page * static_cast<int32_t>(sizeof(DH_RecordFile)), &count,
                                        5000, 0);
    if (!cb)
        return 1;
    if (!okay) {
        cb(query.loginHandle, nullptr, -1, user);
        return 1;
    }
    // The library's count is not trusted beyond the buffer it filled.
    count = std::max(0, std::min(count, page));
    if (count == 0) {
        cb(query.loginHandle, nullptr, 0, user);
        return 1;
    }
    // Each entry is zeroed before filling, and its name comes from recordFileName so that
    // DownLoadByRecordFile can rebuild the record.
    std::vector<RecordFileEntry> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const DH_RecordFile& r = buffer[static_cast<size_t>(i)];
        RecordFileEntry& e = entries[static_cast<size_t>(i)];
        std::memset(&e, 0, sizeof e);
        e.channel = r.channel;
        e.fileSize = r.size;
        e.start = entryTime(r.start);
        e.end = entryTime(r.end);
        setField(e.fileName, recordFileName(r));
    }
    cb(query.loginHandle, entries.data(), count, user);
    return 1;
}

// Plays back the file's time range on the given channel rather than the file itself; user is
// handed to both the position and the data callbacks.
int32_t CDHConnect::PlayBackByRecordFile(int32_t loginHandle, int channel, const PlaybackFileRecord* file,
                                         PlayPosCallback pos, PlayDataCallback data, void* user)
{
    if (!file)
        return 0;
    const DH_Time start = sdkTime(file->beginTime);
    const DH_Time end = sdkTime(file->endTime);
    return DH_PlayBackByTime(loginHandle, channel, &start, &end, 0, pos, user, data, user);
}

// The channel argument is ignored because the channel comes from the parsed name. The size is not
// part of the name, so it is taken from file.
int32_t CDHConnect::DownLoadByRecordFile(int32_t loginHandle, int, const PlaybackFileRecord* file, const char* path,
                                         PlayPosCallback pos, void* user)
{
    if (!file || !path)
        return 0;
    DH_RecordFile rec;
    if (!parseRecordFileName(file->fileName, sizeof file->fileName, &rec))
        return 0;
    rec.size = file->fileSize;
    const int32_t handle = DH_DownloadByRecordFile(loginHandle, &rec, path, pos, user);
    DH_GetLastError();
    return handle;
}

bool CDHConnect::PausePlayBack(int32_t handle, int, int, bool pause) { return DH_PausePlayBack(handle, pause) != 0; }

// A zero handle is refused without calling the library; StopDownLoad does the same.
bool CDHConnect::StopPlayBack(int32_t handle, int, int) { return handle != 0 && DH_StopPlayBack(handle) != 0; }

bool CDHConnect::StopDownLoad(int32_t handle, int, int) { return handle != 0 && DH_StopDownload(handle) != 0; }

bool CDHConnect::PlayBackControl(int32_t handle, int seconds, int bytes, int, int)
{
    // Both offsets are cast to unsigned 32-bit for the library.
    return DH_SeekPlayBack(handle, static_cast<uint32_t>(seconds), static_cast<uint32_t>(bytes)) != 0;
}

// Capacity is min(maxCount, kMaxPage). The library reports bytes, not records, so 3 *
// sizeof(DH_LanDevice) gives 3 records. Entries whose IP text is shorter than six bytes are
// skipped and not counted. *found is written only on success.
bool CDHConnect::SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs)
{
    if (!out || !found || maxCount <= 0)
        return false;
    const int capacity = std::min(maxCount, kMaxPage);
    std::vector<DH_LanDevice> buffer(static_cast<size_t>(capacity));
    std::memset(buffer.data(), 0, buffer.size() * sizeof(DH_LanDevice));
    int32_t returned = 0;
    if (!DH_SearchDevices(buffer.data(), capacity * static_cast<int32_t>(sizeof(DH_LanDevice)), &returned, timeoutMs,
                          nullptr))
        return false;
    const int records = std::min(capacity, std::max(0, returned) / static_cast<int>(sizeof(DH_LanDevice)));
    int filled = 0;
    for (int i = 0; i < records && filled < capacity; ++i) {
        const DH_LanDevice& d = buffer[static_cast<size_t>(i)];
        const QByteArray ip = fieldBytes(d.ip);
        if (ip.size() < 6)
            continue;
        Tamber_LanDeviceInfo& e = out[filled++];
        std::memset(&e, 0, sizeof e);
        setField(e.IPAddress, ip);
        setField(e.SubMask, fieldBytes(d.mask));
        setField(e.Gateway, fieldBytes(d.gateway));
        // The MAC text also fills the serial number.
        setField(e.SerialNo, fieldBytes(d.mac));
        setField(e.MAC, fieldBytes(d.mac));
        e.TCPPort = d.port;
        e.SearchVendor = VendorDahua;
        e.OnvifValue = 0;
    }
    *found = filled;
    return true;
}

bool CDHConnect::SyncDeviceTime(int32_t loginHandle)
{
    // Sets the same local time as ConnectDevice does at login.
    const DH_Time now = sdkTime(std::time(nullptr));
    return DH_SetDeviceTime(loginHandle, &now) != 0;
}

bool CDHConnect::SetAlarmChannel(int32_t loginHandle, bool enable)
{
    return (enable ? DH_StartListen(loginHandle) : DH_StopListen(loginHandle)) != 0;
}

bool CDHConnect::RebootDevice(int32_t loginHandle) { return DH_Reboot(loginHandle) != 0; }

int CDHConnect::GetChannelNames(int32_t loginHandle, char* buffer, int size)
{
    // Each channel name entry of the library has the caller's entry size, so the buffer is passed
    // straight through.
    static_assert(DH_CHANNEL_NAME_SIZE == kChannelNameBytes, "one name per entry of the same size");
    if (!buffer || size < 0)
        return TAMBER_ERR_PARAM;
    // The buffer is cleared first so that entries the library does not fill read as empty names.
    // The library's count is not returned; success is 1.
    std::memset(buffer, 0, static_cast<size_t>(size));
    int32_t count = 0;
    if (!DH_QueryChannelName(loginHandle, buffer, size, &count, 5000))
        return sdkErrorToResult(static_cast<int>(DH_GetLastError()), SdkVendorDahua);
    return 1;
}

int CDHConnect::RegisterCallback(int type, void* callback, void* user)
{
    // Stores the callback in m_callbacks, which the static SDK callbacks above notify.
    return m_callbacks.store(type, callback, user);
}
