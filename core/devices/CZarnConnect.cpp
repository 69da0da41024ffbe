/*
 * Adapts the Tarnix SDK to the device connector calls: login, live streams, configuration, PTZ,
 * talk, record search, playback and download, LAN device search, address changes without login,
 * alarms, logs and reboot. The constructor registers static SDK callbacks with this object as
 * their user value. Those callbacks forward, under a read lock of m_callbackLock, to the callbacks
 * that RegisterCallback stores under the write lock. Record searches run as queued jobs on
 * m_searchPool, and their pages are reported through the caller's callback. The destructor sets
 * m_closing and waits for the pool before it cleans up the SDK. Times are sent as local calendar
 * fields converted from seconds, and text fields are copied with fieldBytes and setFieldBytes.
 */
#include "CZarnConnect.h"

#include "store/CommonFunc.h"

#include "HostAddress.h"
#include "SdkError.h"

#include "Sablix.h"
#include "Tarnix.h"

#include "bus/DebugLog.h"
#include "store/AppPaths.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include <QFile>
#include <QMutexLocker>
#include <QRunnable>

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

// The record searches copy SDK records by their size and copy times between the two time types
// byte for byte, so both sizes are fixed at compile time.
static_assert(sizeof(Tarnix_FileRecord) == 188, "SDK file record");
static_assert(sizeof(DeviceTime) == sizeof(Tarnix_Time), "SDK time");

const char* const CZarnConnect::kLogFileName = "ZarnConnectDeviceLog.txt";

namespace {

// Counts a device reports are bounded before they go into a record.
constexpr int32_t kMaxChannels = 256;
// Largest page of a record search that is asked of the SDK at once.
constexpr int kMaxPageSize = 1024;
// A record search stops after this many pages even when every page is full.
constexpr int kMaxSearchPages = 4096;
// Size of the buffer for one LAN search answer. Records that do not fit in it are not seen.
constexpr int kSearchBufferBytes = 200000;

// Clamps a value into [0, max]. For example, -3 becomes 0 and 300 with a max of 256 becomes 256.
int32_t bounded(int32_t v, int32_t max) { return std::max<int32_t>(0, std::min(v, max)); }

// A failure of the SDK as a result: the translated code, and never success
// (a failed call whose code translates to success, or carries none, is 0).
int failureResult(int32_t code)
{
    const int r = sdkErrorToResult(code, 0);
    return r >= 1 ? TAMBER_FAILED : r;
}

// Converts seconds to local calendar fields: the year is counted from 1900 and the month from 0,
// hence the +1900 and +1. The weekday is always 0, and isdst is 1 only when keepDst is set and the
// local time is in daylight saving.
Tarnix_Time localSdkTime(int64_t secs, bool keepDst)
{
    struct tm tm;
    std::memset(&tm, 0, sizeof tm);
    Tarnix_Time s;
    if (!localTimeInRange(secs, &tm)) {
        std::memset(&s, 0, sizeof s);  // beyond any calendar: an empty time
        return s;
    }
    s.year = tm.tm_year + 1900;
    s.month = tm.tm_mon + 1;
    s.day = tm.tm_mday;
    s.wday = 0;
    s.hour = tm.tm_hour;
    s.minute = tm.tm_min;
    s.second = tm.tm_sec;
    s.isdst = keepDst && tm.tm_isdst > 0 ? 1 : 0;
    return s;
}

// Drops the weekday and DST fields. A time beyond the calendar becomes all zeros here too.
Tarnix_Time6 localSdkTime6(int64_t secs)
{
    const Tarnix_Time t = localSdkTime(secs, false);
    return Tarnix_Time6{t.year, t.month, t.day, t.hour, t.minute, t.second};
}

// Builds a zeroed query in which only the channel and the range are set. The type and file name
// stay empty unless the caller fills them.
Tarnix_FindInfo rangeQuery(int channel, int64_t start, int64_t end)
{
    Tarnix_FindInfo q;
    std::memset(&q, 0, sizeof q);
    q.channel = channel;
    q.start = localSdkTime6(start);
    q.end = localSdkTime6(end);
    return q;
}

// The SDK file record of a record file that the playback session hands in.
Tarnix_FileRecord fileRecordOf(const PlaybackFileRecord& f)
{
    // Only the channel, size, name and times are carried over, and every other SDK field stays
    // zero.
    Tarnix_FileRecord r;
    std::memset(&r, 0, sizeof r);
    r.channel = f.channel;
    r.size = f.fileSize;
    setFieldBytes(r.name, sizeof r.name, fieldBytes(f.fileName, sizeof f.fileName));
    r.start = localSdkTime(f.beginTime, false);
    r.end = localSdkTime(f.endTime, false);
    return r;
}

// The output is zeroed first, so text that inet_pton does not accept as dotted IPv4 becomes
// 0.0.0.0.
void ipBytes(const char* text, size_t size, uint8_t out[4])
{
    std::memset(out, 0, 4);
    const QByteArray t = fieldBytes(text, size);
    in_addr a;
    if (inet_pton(AF_INET, t.constData(), &a) == 1)
        std::memcpy(out, &a, 4);
}

void ipText(const uint8_t in[4], char* out, size_t size)
{
    std::snprintf(out, size, "%d.%d.%d.%d", in[0], in[1], in[2], in[3]);
}

QByteArray logArgs(QByteArray templ, const QByteArray& a1, const QByteArray& a2)
{
    return templ.replace("%1", a1).replace("%2", a2);
}

} // namespace

// ------------------------------------------------------------------ record search jobs

struct CZarnConnect::SearchJob : QRunnable {
    // The job keeps a copy of the query and the caller's callback and user value. The owner must
    // outlive the job, which the destructor's waitForDone ensures.
    CZarnConnect* owner;
    RecordSearchQuery query;
    RecordFileCallback callback;
    void* user;
    SearchJob(CZarnConnect* o, const RecordSearchQuery& q, RecordFileCallback cb, void* u)
        : owner(o), query(q), callback(cb), user(u)
    {
    }
    // QRunnable deletes the job itself after run returns, because autoDelete is on by default.
    void run() override { owner->runSearch(query, callback, user); }
};

// ------------------------------------------------------------------ life

CZarnConnect::CZarnConnect()
{
    // Limits how many searches run at once; later jobs wait in the pool's queue.
    m_searchPool.setMaxThreadCount(kSearchThreads);
    // Each SDK callback gets this object as its user value, and the static handlers cast it back.
    Tarnix_Init(&CZarnConnect::onSdkDisconnect, this);
    Tarnix_SetMessageCallback(&CZarnConnect::onSdkMessage, this);
    Tarnix_SetSubDisconnectCallback(&CZarnConnect::onSdkSubDisconnect, this);
}

CZarnConnect::~CZarnConnect()
{
    // Searches still queued answer -1 at once; running ones end with their
    // current page. The SDK goes only after them.
    m_closing.store(true);
    m_searchPool.waitForDone();
    Tarnix_Cleanup();
}

void CZarnConnect::writeLog(const QByteArray& text)
{
    // Shared by every CZarnConnect object, because the log file is the same for all of them.
    static QMutex logMutex; // entries of concurrent logins stay whole
    QMutexLocker l(&logMutex);
    const QString file = AppPaths::appRoot() + QLatin1Char('/') + QLatin1String(kLogFileName);
    AppPaths::makePrivateFile(file);
    QFile f(file);
    // Opening in Append mode keeps earlier entries.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return; // the entry is dropped, the login goes on
    f.write(text);
}

// ------------------------------------------------------------------ login

int CZarnConnect::ConnectDevice(Tamber_DeviceInfo dev, Tamber_DeviceInfo* filled)
{
    // Cloud logins (type 2) get the larger values for the SDK's connect time setting.
    const bool cloud = dev.LoginType == 2;
    Tarnix_SetConnectTime(cloud ? 15000 : 5000, cloud ? 3 : 2);

    Tarnix_DeviceInfo info;
    std::memset(&info, 0, sizeof info);
    int error = 0;
    int32_t handle;
    int connectType;
    const QByteArray user = fieldBytes(dev.UserName);
    const QByteArray password = fieldBytes(dev.Password);
    const QByteArray cloudId = fieldBytes(dev.CloudID);
    QByteArray address = fieldBytes(dev.Address);
    const QByteArray port = QByteArray::number(dev.Port);

    // Types 2 and 4 log in by the ID in CloudID with port 0: type 2 uses the serial connect type
    // and type 4 the UUID type. All other types log in by address, using LoginMode as the connect
    // type.
    if (dev.LoginType == 2 || dev.LoginType == 4) {
        connectType = cloud ? TARNIX_CONNECT_SERIAL : TARNIX_CONNECT_UUID;
        if (cloud)
            writeLog("-->login type = cloud sn \r\n");
        handle = Tarnix_Login(cloudId.constData(), 0, user.constData(), password.constData(), &info, &error,
                              connectType);
    } else {
        connectType = dev.LoginMode;
        writeLog("-->login type = ip login \r\n");
        // Host names are first resolved to a dotted IPv4 address, because the address login is
        // given only the resolved text.
        if (!isDottedIPv4(address)) {
            const QByteArray resolved = resolveIPv4(address);
            if (resolved.isEmpty())
                return 0; // the caller's record stays as it was
            address = resolved;
        }
        writeLog(logArgs("before login, ip=%1,port=%2", address, port));
        handle = Tarnix_Login(address.constData(), static_cast<uint16_t>(dev.Port), user.constData(),
                              password.constData(), &info, &error, connectType);
    }

    if (handle <= 0) {
        writeLog(logArgs("ip=%1,port=%2, login failed", address, port));
        // The error code comes from the first source that has one: the error output, then a
        // negative handle, then the SDK's last error. For example, a handle of 0 with error 0 asks
        // Tarnix_GetLastError.
        const int32_t code = error ? error : (handle < 0 ? handle : Tarnix_GetLastError());
        const int result = failureResult(code);
        if (filled)
            filled->LoginResult = result;
        return result;
    }

    const int32_t deviceType = info.deviceType;
    writeLog(logArgs("ip=%1,port=%2, login succeed,device type = %3", address, port)
                 .replace("%3", QByteArray::number(deviceType)));
    if (filled) {
        // 1 marks success in LoginResult. A failure stores the nonzero result of failureResult
        // instead.
        filled->LoginResult = 1;
        filled->DeviceType = deviceType;
        // The device's counts are clamped to 0..256 before they are stored.
        filled->AnalogChan = bounded(info.analogChannels, kMaxChannels);
        filled->DigitalChan = bounded(info.digitalChannels, kMaxChannels);
        filled->AlarmInputChan = bounded(info.alarmIn, kMaxChannels);
        filled->AlarmChan = bounded(info.alarmOut, kMaxChannels);
        // A UUID login keeps the ID it logged in with. Other logins take the device's serial when
        // it has one; otherwise CloudID is left as it was.
        if (connectType == TARNIX_CONNECT_UUID) {
            setField(filled->CloudID, cloudId);
        } else {
            const QByteArray serial = fieldBytes(info.serial, sizeof info.serial);
            if (!serial.isEmpty())
                setField(filled->CloudID, serial);
        }
    }

    // The device's clock follows this computer's local time.
    const Tarnix_Time now = localSdkTime(static_cast<int64_t>(std::time(nullptr)), true);
    Tarnix_SetSystemTime(handle, &now);
    return handle;
}

bool CZarnConnect::DisconnectDevice(int32_t loginHandle)
{
    // Logouts are serialised with one another.
    QMutexLocker l(&m_logoutMutex);
    return Tarnix_Logout(loginHandle) != 0;
}

int CZarnConnect::RegisterCallback(int type, void* callback, void* user)
{
    // Unknown types are not stored and return the type value itself. Known types return 1.
    switch (type) {
    case ConnectorAlarmCallback: {
        {
            // The callback and its user value change together under the write lock, so an SDK
            // callback never sees one without the other.
            QWriteLocker l(&m_callbackLock);
            m_alarmCb = reinterpret_cast<AlarmMessageCallback>(callback);
            m_alarmUser = user;
        }
        Tarnix_SetMessageCallback(&CZarnConnect::onSdkMessage, this);
        return 1;
    }
    case ConnectorDisconnectCallback: {
        QWriteLocker l(&m_callbackLock);
        m_disconnectCb = reinterpret_cast<DisconnectCallback>(callback);
        m_disconnectUser = user;
        return 1;
    }
    default:
        return type;
    }
}

void CZarnConnect::onSdkDisconnect(int32_t loginId, void* user)
{
    auto* self = static_cast<CZarnConnect*>(user);
    if (!self)
        return;
    QReadLocker l(&self->m_callbackLock);
    // The disconnect callback always receives 0 as its first argument and the SDK login id as its
    // second.
    if (self->m_disconnectCb)
        self->m_disconnectCb(0, loginId, self->m_disconnectUser);
}

// Maps the SDK's event codes onto alarm kinds 0 to 6. Code 5 and any code not listed give 0.
int CZarnConnect::alarmKindOfEvent(int event)
{
    switch (event) {
    case 1: case 2: case 3: return 1;
    case 4: return 2;
    case 5: return 0;
    case 6: return 4;
    case 25: return 3;
    case 11: return 6;
    case 12: return 5;
    default: return 0;
    }
}

int CZarnConnect::onSdkMessage(int32_t loginId, char* data, uint32_t length, void* user)
{
    auto* self = static_cast<CZarnConnect*>(user);
    if (!self || !data)
        return 1;
    // The read lock is held while the user callback runs, so that callback must not call
    // RegisterCallback on this object, because taking the write lock would block.
    QReadLocker l(&self->m_callbackLock);
    if (!self->m_alarmCb)
        return 1;
    // The first 172 bytes of the SDK's record, zero-filled when it is shorter.
    Tarnix_AlarmInfo record;
    std::memset(&record, 0, sizeof record);
    const uint32_t n = std::min<uint32_t>(length, sizeof record);
    std::memcpy(&record, data, n);
    // The callback receives a pointer to the local copy, which is valid only during the call, and
    // the number of bytes actually copied.
    self->m_alarmCb(loginId, alarmKindOfEvent(record.event), reinterpret_cast<const char*>(&record),
                    static_cast<int32_t>(n), self->m_alarmUser);
    // The SDK always gets 1 back, whether or not a callback took the record.
    return 1;
}

void CZarnConnect::onSdkSubDisconnect(int32_t, int32_t, void*)
{
    // A media connection that breaks off ends its own stream; the sessions
    // see that through their data and position callbacks.
}

// ------------------------------------------------------------------ live streams

void CZarnConnect::onSdkRealData(int32_t handle, int32_t dataType, const uint8_t* data, int32_t size, void* user)
{
    if (auto* self = static_cast<CZarnConnect*>(user))
        self->deliverRealPlayData(handle, dataType, data, size);
}

int32_t CZarnConnect::ConnectChanel(int32_t loginHandle, int channel, int stream, intptr_t, RealPlayDataCallback cb,
                                    void* user)
{
    Tarnix_ClientInfo client;
    std::memset(&client, 0, sizeof client);
    client.channel = channel;
    client.stream = stream;
    // Here a handle of 0 means failure, while a login treats any value of 0 or below as failure.
    const int32_t handle = Tarnix_RealPlay(loginHandle, &client);
    if (handle == 0) {
        debugLine(QStringLiteral("Start RealPlay Error,loginhandle=%1, channel=%2,stream = %3, error = %4")
                      .arg(loginHandle)
                      .arg(channel)
                      .arg(stream)
                      .arg(Tarnix_GetLastError()));
        return 0;
    }
    addRealPlayCallback(handle, cb, user);
    Tarnix_SetRealDataCallback(handle, &CZarnConnect::onSdkRealData, this);
    return handle;
}

bool CZarnConnect::DisconnectChanel(int32_t realHandle, int32_t, int)
{
    // No lock of ours is held while the SDK stops the stream: the stop waits
    // for the stream's thread, whose callback may itself stop other streams.
    Tarnix_SetRealDataCallback(realHandle, nullptr, nullptr);
    const int r = Tarnix_StopRealPlay(realHandle, nullptr);
    removeRealPlayCallback(realHandle);
    return r > 0;
}

// ------------------------------------------------------------------ configuration

int CZarnConnect::GetDevConfig(int32_t loginHandle, int, uint32_t command, int channel, char* buffer, uint32_t size,
                               uint32_t* bytesReturned, bool rawResult)
{
    // Most reads wait 3000 ms and some commands wait longer. Three command values are channel
    // searches with kinds 1, 7 and 2 instead of reads.
    int timeout = 3000;
    int searchKind = 0;
    switch (command) {
    case 134: case 192: timeout = 15000; break;
    case 129: case 51: timeout = 10000; break;
    case 65534: searchKind = 1; timeout = 10000; break;
    case 65535: searchKind = 7; timeout = 30000; break;
    case 65536: searchKind = 2; timeout = 30000; break;
    default: break;
    }
    int32_t result;
    if (searchKind) {
        // A search for the channels the device can reach, not a read.
        if (bytesReturned)
            *bytesReturned = 0;
        // The SDK fills its whole answer list: a smaller buffer cannot hold it.
        const uint32_t needed = searchKind == 1 ? SABLIX_LOCAL_SEARCH_SIZE : SABLIX_PROTOCOL_SEARCH_SIZE;
        if (!buffer || size < needed)
            return rawResult ? 0 : TAMBER_ERR_PARAM;
        const bool ok = Tarnix_SearchChannels(loginHandle, buffer, searchKind, timeout) != 0;
        debugLine(QStringLiteral("Get Dev Config Type = %1 lRet=%2").arg(command).arg(ok ? 1 : 0));
        // With rawResult the caller gets 1 or 0. Otherwise it gets TAMBER_OK or a translated
        // failure.
        if (rawResult)
            return ok ? 1 : 0;
        return ok ? TAMBER_OK : failureResult(Tarnix_GetLastError());
    }
    uint32_t got = 0;
    result = Tarnix_GetDevConfig(loginHandle, command, channel, buffer, size, &got, timeout);
    debugLine(QStringLiteral("Get Dev Config Type = %1 lRet=%2").arg(command).arg(result));
    if (bytesReturned)
        *bytesReturned = std::min(got, size);
    if (rawResult)
        return result;
    return result > 0 ? TAMBER_OK : failureResult(result);
}

int CZarnConnect::SetDevConfig(int32_t loginHandle, int, uint32_t command, int channel, const char* buffer,
                               uint32_t size, bool rawResult)
{
    // Three commands get 15000 ms and all others 5000 ms.
    const int timeout = (command == 161 || command == 134 || command == 52) ? 15000 : 5000;
    const int32_t result = Tarnix_SetDevConfig(loginHandle, command, channel, buffer, size, timeout);
    if (rawResult)
        return result;
    return result > 0 ? TAMBER_OK : failureResult(result);
}

bool CZarnConnect::PtzControl(int32_t loginHandle, int command, int channel, const PtzParams* p, void*, int, int)
{
    if (!p)
        return false;
    // Commands 0 to 13 pass stop and p1. Command 31 sends a tour made of p1 to p3 and stop. Any
    // other command goes to the extended call with all of its values.
    if (command >= 0 && command <= 13)
        return Tarnix_PtzControl(loginHandle, channel, command, p->stop, p->p1) > 0;
    if (command == 31) {
        const Tarnix_PtzTour tour{p->p1, p->p2, p->p3, p->stop};
        return Tarnix_PtzTourControl(loginHandle, channel, &tour) > 0;
    }
    return Tarnix_PtzControlEx(loginHandle, channel, command, p->p1, p->p2, p->p3, p->stop) > 0;
}

// ------------------------------------------------------------------ talk

int32_t CZarnConnect::StartTalk(int32_t loginHandle, void*, TalkDataCallback cb, void* user)
{
    return Tarnix_StartTalk(loginHandle, cb, user);
}

// A zero handle returns false without calling the SDK. StopPlayBack and StopDownLoad do the same.
bool CZarnConnect::StopTalk(int32_t talkHandle, int) { return talkHandle != 0 && Tarnix_StopTalk(talkHandle) > 0; }

bool CZarnConnect::SendTalkData(int32_t talkHandle, const char* data, int32_t length)
{
    return Tarnix_SendTalk(talkHandle, data, length) > 0;
}

// ------------------------------------------------------------------ record search

int CZarnConnect::recordTypeOfName(const char* name, size_t size)
{
    // The tags are tried in the order R, M, H, A, so "x[M][A]" gives 2. A name with no tag gives
    // 3, the same as [R].
    const QByteArray n = fieldBytes(name, size);
    if (n.contains("[R]"))
        return 3;
    if (n.contains("[M]"))
        return 2;
    if (n.contains("[H]"))
        return 4;
    if (n.contains("[A]"))
        return 1;
    return 3;
}

int CZarnConnect::FindRecordFile(RecordSearchQuery query, RecordFileCallback cb, void* user)
{
    // Without a callback nothing is queued. A return of 0 means the search was queued, and its
    // results come later from a pool thread.
    if (!cb)
        return -1;
    // Each search keeps its own callback and user value; a search that finds
    // every thread busy waits for one.
    m_searchPool.start(new SearchJob(this, query, cb, user));
    return 0;
}

void CZarnConnect::runSearch(const RecordSearchQuery& q, RecordFileCallback cb, void* user)
{
    RecordFileEntry empty;
    std::memset(&empty, 0, sizeof empty);
    empty.channel = q.channel;
    // A search taken from the queue during shutdown answers -1 without calling the SDK.
    if (m_closing.load()) {
        cb(q.loginHandle, &empty, -1, user);
        return;
    }
    // A requested size of 5000 becomes 1024. A size of 0 or below uses the SDK's maximum page.
    const int pageSize = q.pageSize > 0 ? std::min(q.pageSize, kMaxPageSize) : TARNIX_MAX_FIND_RECORDS;
    Tarnix_FindInfo find;
    std::memset(&find, 0, sizeof find);
    find.channel = q.channel;
    find.type = q.recordType;
    find.start = localSdkTime6(q.startTime);
    find.end = localSdkTime6(q.endTime);

    std::vector<Tarnix_FileRecord> records(static_cast<size_t>(pageSize));
    std::vector<RecordFileEntry> entries;
    // The caller sees a search end with a page shorter than the maximum, a call with count 0, or
    // -1. Earlier pages have already been delivered by then.
    for (int page = 0; page < kMaxSearchPages; ++page) {
        int count = 0;
        const int ok = Tarnix_FindFiles(q.loginHandle, &find, records.data(),
                                        pageSize * static_cast<int>(sizeof(Tarnix_FileRecord)), &count, 5000);
        // An SDK failure on any page ends the search with -1, even after pages were delivered.
        if (ok < 1) {
            cb(q.loginHandle, &empty, -1, user);
            return;
        }
        // The SDK's count is clamped to the page, so the copy loop never reads past records.
        count = bounded(count, pageSize);
        if (count == 0) {
            cb(q.loginHandle, &empty, 0, user);
            return;
        }
        entries.assign(static_cast<size_t>(count), RecordFileEntry());
        for (int i = 0; i < count; ++i) {
            const Tarnix_FileRecord& r = records[static_cast<size_t>(i)];
            RecordFileEntry& e = entries[static_cast<size_t>(i)];
            std::memset(&e, 0, sizeof e);
            e.channel = r.channel;
            e.fileSize = r.size;
            setFieldBytes(e.fileName, sizeof e.fileName, fieldBytes(r.name, sizeof r.name));
            e.recordType = recordTypeOfName(r.name, sizeof r.name);
            // The times are copied byte for byte, which the static_assert on their sizes allows.
            std::memcpy(&e.start, &r.start, sizeof e.start);
            std::memcpy(&e.end, &r.end, sizeof e.end);
            e.fileId = r.id;
        }
        cb(q.loginHandle, entries.data(), count, user);
        // The next page is asked for only when this page held exactly TARNIX_MAX_FIND_RECORDS.
        // With a smaller page size the search therefore always stops after one page.
        if (count != TARNIX_MAX_FIND_RECORDS || m_closing.load())
            return;
        // A full page: go on from the end of its last record, as long as that
        // moves the search forward.
        const Tarnix_Time& last = records[TARNIX_MAX_FIND_RECORDS - 1].end;
        const Tarnix_Time6 next{last.year, last.month, last.day, last.hour, last.minute, last.second};
        // If the last record ends exactly at the current start, the same query would return the
        // same page again.
        if (std::memcmp(&next, &find.start, sizeof next) == 0)
            return;
        find.start = next;
    }
}

// ------------------------------------------------------------------ playback and download

int32_t CZarnConnect::PlayBackByRecordFile(int32_t loginHandle, int, const PlaybackFileRecord* file,
                                           PlayPosCallback pos, PlayDataCallback data, void* user)
{
    // A null file record gives handle 0, and so does DownLoadByRecordFile.
    if (!file)
        return 0;
    const Tarnix_FileRecord rec = fileRecordOf(*file);
    return Tarnix_PlayFile(loginHandle, &rec, pos, data, user);
}

int32_t CZarnConnect::DownLoadByRecordFile(int32_t loginHandle, int, const PlaybackFileRecord* file,
                                           const char* path, PlayPosCallback pos, void* user)
{
    if (!file)
        return 0;
    const Tarnix_FileRecord rec = fileRecordOf(*file);
    return Tarnix_DownloadFile(loginHandle, &rec, path, pos, user, nullptr);
}

int32_t CZarnConnect::DownLoadByTime(int32_t loginHandle, int channel, int64_t start, int64_t end, char* fileName,
                                     const char* folder, PlayPosCallback pos, int, void* user)
{
    Tarnix_FindInfo q = rangeQuery(channel, start, end);
    // fileName is read as up to 256 bytes and then overwritten with the name the SDK leaves in the
    // query. The caller's buffer must hold 256 bytes.
    if (fileName)
        setFieldBytes(q.fileName, sizeof q.fileName, fieldBytes(fileName, 256));
    const int32_t handle = Tarnix_DownloadRange(loginHandle, &q, folder, 1, pos, user, nullptr);
    if (fileName)
        setFieldBytes(fileName, 256, fieldBytes(q.fileName, sizeof q.fileName));
    return handle;
}

int32_t CZarnConnect::PlayBackByTime(int32_t loginHandle, int channel, int64_t start, int64_t end,
                                     PlayPosCallback pos, PlayDataCallback data, void* user, int)
{
    const Tarnix_FindInfo q = rangeQuery(channel, start, end);
    // The one user value is handed to both the data callback and the position callback.
    return Tarnix_PlayRange(loginHandle, &q, data, user, pos, user);
}

bool CZarnConnect::PausePlayBack(int32_t handle, int, int, bool pause)
{
    return Tarnix_PlayControl(handle, pause ? TARNIX_PLAY_PAUSE : TARNIX_PLAY_RESUME, 0) > 0;
}

bool CZarnConnect::PlayBackControl(int32_t handle, int seconds, int, int, int)
{
    // Seeks by the given number of seconds.
    return Tarnix_PlayControl(handle, TARNIX_PLAY_SEEK, seconds) > 0;
}

bool CZarnConnect::PlayBackFast(int32_t handle, int, int level)
{
    return Tarnix_PlayControl(handle, TARNIX_PLAY_FASTER, level) > 0;
}

bool CZarnConnect::PlayBackSlow(int32_t handle, int, int level)
{
    return Tarnix_PlayControl(handle, TARNIX_PLAY_SLOWER, level) > 0;
}

bool CZarnConnect::StopPlayBack(int32_t handle, int, int) { return handle != 0 && Tarnix_StopPlay(handle) > 0; }

bool CZarnConnect::StopDownLoad(int32_t handle, int, int) { return handle != 0 && Tarnix_StopDownload(handle) > 0; }

// ------------------------------------------------------------------ local network

void CZarnConnect::serialFromMac(const char* mac, size_t size, char* out)
{
    // Reads the MAC as hexadecimal, adds 5 and formats the result as 12 hex digits. For example,
    // "00:11:22:33:44:55" becomes "00112233445a", which is then passed to md5Text.
    QByteArray hex = fieldBytes(mac, std::min<size_t>(size, 32));
    hex.replace(":", "");
    unsigned long long v = 0;
    std::sscanf(hex.constData(), "%llx", &v);
    char text[32];
    std::snprintf(text, sizeof text, "%012llx", v + 5);
    md5Text(out, text, 0);
}

void CZarnConnect::fillLanInfo(const Tarnix_SearchRecord& rec, Tamber_LanDeviceInfo* out)
{
    // Defaults are set first, so any field not copied here, such as OtherPorts[4], keeps its
    // default.
    Tamber_LanDeviceInfo_SetDefault(out);
    setFieldBytes(out->HostName, sizeof out->HostName, fieldBytes(rec.name, sizeof rec.name));
    ipText(rec.ip, out->IPAddress, sizeof out->IPAddress);
    ipText(rec.mask, out->SubMask, sizeof out->SubMask);
    ipText(rec.gateway, out->Gateway, sizeof out->Gateway);
    const QByteArray serial = fieldBytes(rec.serial, sizeof rec.serial);
    if (!serial.isEmpty()) {
        setFieldBytes(out->SerialNo, sizeof out->SerialNo, serial);
    } else {
        // A device that reports no serial gets one derived from its MAC.
        char derived[17] = {0};
        serialFromMac(rec.mac, sizeof rec.mac, derived);
        setFieldBytes(out->SerialNo, sizeof out->SerialNo, QByteArray(derived));
    }
    setFieldBytes(out->MAC, sizeof out->MAC, fieldBytes(rec.mac, sizeof rec.mac));
    out->TCPPort = rec.tcpPort;
    out->OtherPorts[0] = rec.udpPort;
    out->OtherPorts[1] = rec.httpPort;
    out->OtherPorts[2] = rec.sslPort;
    out->OtherPorts[3] = rec.maxBps;
    out->OtherPorts[5] = rec.deviceType;
    out->ExtraValue = rec.channels;
    out->Flag = rec.dhcp;
}

bool CZarnConnect::SearchDevice(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs)
{
    if (found)
        *found = 0;
    if (!out || maxCount <= 0)
        return false;
    std::vector<char> buffer(kSearchBufferBytes);
    int bytes = 0;
    // If the search fails or returns nothing, the method returns false with *found left at 0.
    if (!Tarnix_SearchDevices(buffer.data(), kSearchBufferBytes, &bytes, timeoutMs) || bytes < 1)
        return false;
    bytes = std::min(bytes, kSearchBufferBytes);
    // Only whole records are counted, so room for 3.5 records gives 3, and the count never exceeds
    // maxCount.
    const int n = std::min(bytes / static_cast<int>(sizeof(Tarnix_SearchRecord)), maxCount);
    for (int i = 0; i < n; ++i) {
        Tarnix_SearchRecord rec;
        // Each record is copied into a local one instead of being read in place from the byte
        // buffer.
        std::memcpy(&rec, buffer.data() + static_cast<size_t>(i) * sizeof rec, sizeof rec);
        fillLanInfo(rec, &out[i]);
    }
    if (found)
        *found = n;
    return true;
}

void CZarnConnect::onSdkSearchRecord(Tarnix_SearchRecord* record, void* user)
{
    auto* self = static_cast<CZarnConnect*>(user);
    // Records that arrive after maxCount is reached, or after the search pointer was cleared, are
    // dropped.
    if (!self || !record || !self->m_searchOut || self->m_searchCount >= self->m_searchMax)
        return;
    fillLanInfo(*record, &self->m_searchOut[self->m_searchCount]);
    ++self->m_searchCount;
}

bool CZarnConnect::SearchDevice_V2(Tamber_LanDeviceInfo* out, int maxCount, int* found, int timeoutMs)
{
    // The output pointer and counters are members of this object, so only one V2 search runs at a
    // time.
    QMutexLocker l(&m_searchMutex);
    if (found)
        *found = 0;
    if (!out || maxCount <= 0)
        return false;
    m_searchOut = out;
    m_searchMax = maxCount;
    m_searchCount = 0;
    const bool ok = Tarnix_SearchDevicesCb(&CZarnConnect::onSdkSearchRecord, this, timeoutMs) != 0;
    // *found is set only when the SDK call succeeds; otherwise it stays 0 even if records arrived.
    if (ok && found)
        *found = m_searchCount;
    // Cleared so that a record delivered after the search returns is not written into the caller's
    // array.
    m_searchOut = nullptr;
    return ok;
}

bool CZarnConnect::SyncDeviceTime(int32_t loginHandle)
{
    // Unlike the clock set at login, this time is always sent with isdst 0.
    const Tarnix_Time now = localSdkTime(static_cast<int64_t>(std::time(nullptr)), false);
    return Tarnix_SetSystemTime(loginHandle, &now) > 0;
}

int CZarnConnect::ModifyIPWithoutLogin(const AddressChangeRequest* req)
{
    if (!req)
        return TAMBER_ERR_PARAM;
    Tarnix_NetSetRecord rec;
    std::memset(&rec, 0, sizeof rec);
    const Tamber_LanDeviceInfo& d = req->device;
    setFieldBytes(rec.name, sizeof rec.name, fieldBytes(d.HostName, sizeof d.HostName));
    ipBytes(d.IPAddress, sizeof d.IPAddress, rec.ip);
    ipBytes(d.SubMask, sizeof d.SubMask, rec.mask);
    ipBytes(d.Gateway, sizeof d.Gateway, rec.gateway);
    // The values follow the SDK order, which is the reverse of the mapping in fillLanInfo: HTTP,
    // TCP, SSL, UDP, maximum rate, OtherPorts[4] and device type.
    rec.values[0] = d.OtherPorts[1];
    rec.values[1] = d.TCPPort;
    rec.values[2] = d.OtherPorts[2];
    rec.values[3] = d.OtherPorts[0];
    rec.values[4] = d.OtherPorts[3];
    rec.values[5] = d.OtherPorts[4];
    rec.values[6] = d.OtherPorts[5];
    rec.dhcp = d.Flag;
    setFieldBytes(rec.mac, sizeof rec.mac, fieldBytes(d.MAC, sizeof d.MAC));
    setFieldBytes(rec.user, sizeof rec.user, fieldBytes(req->userName, sizeof req->userName));
    setFieldBytes(rec.password, sizeof rec.password, fieldBytes(req->password, sizeof req->password));
    // The host MAC field is written as 32 bytes.
    setFieldBytes(rec.hostMac, 32, fieldBytes(req->hostMac, sizeof req->hostMac));
    rec.flag = req->flag;
    int32_t code = Tarnix_SetNetNoLogin(20, -1, reinterpret_cast<const char*>(&rec), sizeof rec, 7000);
    if (code == TARNIX_ERR_NETSET_PASSWORD)
        code = -11315; // reads as a wrong password
    // A positive SDK code is success.
    return code > 0 ? TAMBER_OK : failureResult(code);
}

// ------------------------------------------------------------------ alarms, log, reboot

bool CZarnConnect::SetAlarmChannel(int32_t loginHandle, bool enable)
{
    // Opening counts any nonzero result as success, while closing needs a positive one.
    return enable ? Tarnix_AlarmOpen(loginHandle) != 0 : Tarnix_AlarmClose(loginHandle) > 0;
}

int CZarnConnect::FindDeviceLog(int32_t loginHandle, const DeviceLogQuery* query, char* buffer, int size, int)
{
    // Buffers smaller than 4 bytes are rejected before the SDK is called.
    if (!query || !buffer || size < 4)
        return TAMBER_ERR_PARAM;
    Tarnix_LogQuery q;
    // The caller's query is copied as sizeof(Tarnix_LogQuery) bytes into the SDK's query type.
    std::memcpy(&q, query, sizeof q);
    // Never more than the caller's buffer holds.
    const int room = std::min(size, kDeviceLogAnswerSize);
    if (Tarnix_FindDeviceLog(loginHandle, &q, buffer, room, 4000))
        return TAMBER_OK;
    return failureResult(Tarnix_GetLastError());
}

// Reboots with a 4000 ms wait and returns true only for a positive SDK result.
bool CZarnConnect::RebootDevice(int32_t loginHandle) { return Tarnix_Reboot(loginHandle, 0, 4000) > 0; }
