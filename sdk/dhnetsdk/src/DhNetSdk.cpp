// The Dahua network library over the simulator's device protocol.
#include "dhnetsdk.h"

#include "simproto/DeviceClient.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

// Puts the DH_* C interface on the simulator's device protocol: each login is a DeviceSession and
// each live view, playback or download a MediaStream. One process-wide table, guarded by one
// mutex, maps the handles it hands out to those objects, and every call looks its handle up there
// first. Protocol result codes become DH_ERR_* codes through mapResult and reach the caller
// through a per-thread last error. Media and alarm callbacks reach the caller's callbacks through
// weak pointers and copies taken under a lock, so the user callbacks always run with no library
// mutex held.
static_assert(sizeof(DH_Time) == 24 && sizeof(DH_NetParam) == 48, "time and parameter layouts");
static_assert(sizeof(DH_AlarmInfo) == 32, "alarm layout");
static_assert(sizeof(DH_LoginAnswer) == 53 && offsetof(DH_LoginAnswer, alarmChannels) == 48 &&
                  offsetof(DH_LoginAnswer, videoChannels) == 52,
              "login answer layout");
// These assertions pin the sizes and byte offsets that the header's comments give, so a struct
// that drifts from them fails the build instead of handing callers fields at the wrong place.
static_assert(sizeof(DH_RecordFile) == DH_RECORD_FILE_SIZE && offsetof(DH_RecordFile, size) == 132 &&
                  offsetof(DH_RecordFile, start) == 136 && offsetof(DH_RecordFile, end) == 160 &&
                  offsetof(DH_RecordFile, cluster) == 184 && offsetof(DH_RecordFile, partition) == 188 &&
                  offsetof(DH_RecordFile, driveNo) == 192,
              "record file layout");
static_assert(sizeof(DH_LanDevice) == DH_LAN_DEVICE_SIZE && offsetof(DH_LanDevice, port) == 16 &&
                  offsetof(DH_LanDevice, mask) == 20 && offsetof(DH_LanDevice, gateway) == 36 &&
                  offsetof(DH_LanDevice, mac) == 52,
              "search record layout");

using namespace simproto;

namespace {

// Per thread, so a failure on one thread never shows in another's DH_GetLastError; only fail()
// sets it, so a later success leaves the last failure's code standing.
thread_local uint32_t t_lastError = 0;

// Answers 0 so that a call can set the error and return its failure in one statement, whether it
// returns int or a handle.
int fail(uint32_t code)
{
    t_lastError = code;
    return 0;
}

// ResTimeout and ResOffline both become DH_ERR_NETWORK; any code not listed here, ResRebootNeeded
// among them, becomes DH_ERR_PARAM.
uint32_t mapResult(int32_t r)
{
    switch (r) {
    case ResOk: return 0;
    case ResBadPassword: return DH_ERR_PASSWORD;
    case ResNoUser: return DH_ERR_USER;
    case ResLocked: return DH_ERR_LOCKED;
    case ResBlacklisted: return DH_ERR_BLACKLIST;
    case ResNotSupported: return DH_ERR_NOT_SUPPORTED;
    case ResBusy: return DH_ERR_BUSY;
    case ResNoRight: return DH_ERR_NO_RIGHT;
    case ResTimeout:
    case ResOffline: return DH_ERR_NETWORK;
    default: return DH_ERR_PARAM;
    }
}

std::time_t fromTime(const DH_Time& t)
{
    return timeFromFields(t.year, t.month, t.day, t.hour, t.minute, t.second);
}

// std::tm counts years from 1900 and months from 0, so tm_year 124 with tm_mon 0 gives year 2024,
// month 1.
DH_Time toTime(std::time_t v)
{
    std::tm tm{};
    if (!fieldsFromTime(v, &tm))
        return DH_Time{};  // a time a device sent outside years 1..9999
    return DH_Time{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

struct Login {
    int32_t id = 0;
    std::shared_ptr<DeviceSession> session;
};

enum class Kind { Live, Play, Download };

// cbMu guards data, dataUser and file, which the API threads set or close while the media threads
// read them in the callbacks below.
struct Stream {
    Kind kind = Kind::Live;
    std::shared_ptr<MediaStream> media;
    std::mutex cbMu;
    DH_DataCallback data = nullptr;
    void* dataUser = nullptr;
    std::FILE* file = nullptr;
};

struct Library {
    std::mutex mu;
    DH_DisconnectCallback disconnect = nullptr;
    void* disconnectUser = nullptr;
    DH_MessageCallback message = nullptr;
    void* messageUser = nullptr;
    int connectTimeoutMs = 5000;
    // Login handles start at 2 and stream handles at 1; when the next value would no longer be
    // positive, each counter goes back to its start.
    int32_t nextLogin = 2;
    int32_t nextHandle = 1;
    std::map<int32_t, std::shared_ptr<Login>> logins;
    std::map<int32_t, std::shared_ptr<Stream>> streams;
};

Library& lib()
{
    static Library* l = new Library;  // lives to process end: library threads may still look at it
    return *l;
}

// Returns a copy of the shared pointer taken under the lock, so the caller can use the session
// after the lock is released, even if DH_Logout removes the login meanwhile.
std::shared_ptr<DeviceSession> sessionOf(int32_t login)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().logins.find(login);
    return it == lib().logins.end() ? nullptr : it->second->session;
}

// ResRebootNeeded counts as success: the device took the command and only asks for a reboot.
int callCode(int32_t login, uint16_t type, const std::vector<uint8_t>& payload)
{
    const auto s = sessionOf(login);
    if (!s) return fail(DH_ERR_PARAM);
    const int32_t r = s->call(type, payload);
    return r == ResOk || r == ResRebootNeeded ? 1 : fail(mapResult(r));
}

// The library's kind of a device's alarm event; 0 for one it has none for.
int32_t alarmKind(int32_t event)
{
    // Events 1, 2 and 3 all map to an alarm input.
    switch (event) {
    case 1: case 2: case 3: return DH_ALARM_INPUT;
    case 4: return DH_ALARM_MOTION;
    case 5: return DH_ALARM_VIDEO_LOSS;
    case 6: return DH_ALARM_BLIND;
    default: return 0;
    }
}

// A push that does not parse, or whose event has no kind, is dropped. The callback and its user
// pointer are copied under the mutex and called after it is released, so a callback that calls
// DH_SetMessageCallback does not block on the mutex it is inside.
void onAlarmPush(int32_t login, const Frame& f)
{
    AlarmPush push;
    if (!readAlarmPush(f, push)) return;
    const int32_t kind = alarmKind(push.event);
    if (!kind) return;
    DH_MessageCallback cb;
    void* user;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        cb = lib().message;
        user = lib().messageUser;
    }
    if (!cb) return;
    DH_AlarmInfo a{};
    a.channel = push.channel;
    // The device reports every alarm, an input's too, as 0 when it begins
    // and 1 when it ends; the library's state is 1 while it is active.
    a.state = push.status == 0 ? 1 : 0;
    // The device's time fields pass through as they are, not through toTime.
    a.time = DH_Time{push.year, push.month, push.day, push.hour, push.minute, push.second};
    cb(login, kind, &a, user);
}

// Takes the handle under the mutex, so two threads opening streams at once never get the same
// number.
int32_t newHandle()
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const int32_t h = lib().nextHandle++;
    if (lib().nextHandle <= 0) lib().nextHandle = 1;
    return h;
}

// Opens a media connection for a new handle; the handle or 0.
int32_t openMedia(int32_t login, Kind kind, const MediaStream::Attach& a, std::shared_ptr<Stream> s,
                  DH_PosCallback pos, void* posUser)
{
    const auto session = sessionOf(login);
    if (!session) return fail(DH_ERR_PARAM);
    s->kind = kind;
    const int32_t handle = newHandle();
    std::weak_ptr<Stream> weak = s;
    // A download's bytes go straight into its file under cbMu and never reach a data callback. Any
    // other kind copies the callback under the lock and calls it outside; the data type passed is
    // always 0.
    auto onData = [weak, handle](const uint8_t* d, size_t n) {
        const auto st = weak.lock();
        if (!st) return;
        if (st->kind == Kind::Download) {
            std::lock_guard<std::mutex> lk(st->cbMu);
            if (st->file) std::fwrite(d, 1, n, st->file);
            return;
        }
        DH_DataCallback cb;
        void* user;
        {
            std::lock_guard<std::mutex> lk(st->cbMu);
            cb = st->data;
            user = st->dataUser;
        }
        if (cb) cb(handle, 0, d, int32_t(n), user);
    };
    // At kPositionEnd the file is closed before the position callback runs, so a caller told that
    // a download ended finds the whole file on disk.
    auto onPos = [weak, handle, pos, posUser](uint32_t total, uint32_t done) {
        const auto st = weak.lock();
        if (!st) return;
        if (done == kPositionEnd) {
            std::lock_guard<std::mutex> lk(st->cbMu);
            if (st->file) std::fclose(st->file);
            st->file = nullptr;
        }
        if (pos) pos(handle, total, done, posUser);
    };
    int32_t res = ResOk;
    s->media = MediaStream::open(*session, a, onData, onPos, &res);
    // When the open fails, the file DH_DownloadByRecordFile opened is closed here. The handle
    // number taken above is not given out again.
    if (!s->media) {
        std::lock_guard<std::mutex> lk(s->cbMu);
        if (s->file) std::fclose(s->file);
        s->file = nullptr;
        return fail(mapResult(res));
    }
    // The stream enters the table only after its media has opened, so findStream and stopStream
    // never see a half-opened stream.
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().streams[handle] = s;
    return handle;
}

// A handle of another kind counts as not found, so a live handle cannot be paused or seeked as a
// playback.
std::shared_ptr<Stream> findStream(int32_t handle, Kind kind)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().streams.find(handle);
    return it == lib().streams.end() || it->second->kind != kind ? nullptr : it->second;
}

// The entry leaves the table before the media stops, so a second stop of the same handle fails
// with DH_ERR_PARAM. The stop runs without the library mutex held, and only then is a download's
// file closed under cbMu.
int stopStream(int32_t handle, Kind kind)
{
    std::shared_ptr<Stream> s;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        const auto it = lib().streams.find(handle);
        if (it == lib().streams.end() || it->second->kind != kind) return fail(DH_ERR_PARAM);
        s = it->second;
        lib().streams.erase(it);
    }
    s->media->stop();
    std::lock_guard<std::mutex> lk(s->cbMu);
    if (s->file) std::fclose(s->file);
    s->file = nullptr;
    return 1;
}

}  // namespace

extern "C" {

int DH_Init(DH_DisconnectCallback fn, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().disconnect = fn;
    lib().disconnectUser = user;
    return 1;
}

// Both tables are swapped out and the disconnect and message callbacks cleared under the mutex;
// the media stops and logouts run after it is released. The handle counters keep their values.
void DH_Cleanup(void)
{
    std::map<int32_t, std::shared_ptr<Stream>> streams;
    std::map<int32_t, std::shared_ptr<Login>> logins;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        streams.swap(lib().streams);
        logins.swap(lib().logins);
        lib().disconnect = nullptr;
        lib().message = nullptr;
    }
    for (auto& kv : streams) kv.second->media->stop();
    for (auto& kv : logins) kv.second->session->logout();
}

void DH_SetMessageCallback(DH_MessageCallback fn, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().message = fn;
    lib().messageUser = user;
}

// The number of tries is ignored; a time-out of zero or less goes back to 5000 ms.
void DH_SetConnectTime(int32_t timeoutMs, int32_t)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().connectTimeoutMs = timeoutMs > 0 ? timeoutMs : 5000;
}

void DH_SetNetParam(const DH_NetParam*) {}

uint32_t DH_GetLastError(void) { return t_lastError; }

// The address, user and password go to the session through fixedText with 64 each.
int32_t DH_Login(const char* ip, uint16_t port, const char* user, const char* password, DH_LoginAnswer* answer,
                 int* error)
{
    auto failLogin = [&](uint32_t code) {
        if (error) *error = int(code);
        return fail(code);
    };
    if (!ip || !user || !password) return failLogin(DH_ERR_PARAM);
    int timeoutMs;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        timeoutMs = lib().connectTimeoutMs;
    }
    LoginAnswer a;
    int32_t res = ResOk;
    auto session = DeviceSession::login(fixedText(ip, 64), port, fixedText(user, 64), fixedText(password, 64),
                                        timeoutMs, a, &res);
    if (!session) return failLogin(mapResult(res));
    if (answer) {
        std::memset(answer, 0, sizeof *answer);
        // At most 47 bytes are copied, so the zeroed 48th byte keeps the serial NUL-terminated.
        std::memcpy(answer->serial, a.serial.data(), std::min<size_t>(a.serial.size(), sizeof answer->serial - 1));
        answer->alarmChannels = uint8_t(std::min(a.alarmOut, 255));
        // Counts above 255 saturate: 200 analog plus 100 digital channels give 255.
        answer->videoChannels = uint8_t(std::min(a.analog + a.digital, 255));
    }
    auto login = std::make_shared<Login>();
    login->session = session;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        login->id = lib().nextLogin++;
        if (lib().nextLogin <= 1) lib().nextLogin = 2;
        lib().logins[login->id] = login;
    }
    const int32_t id = login->id;
    const std::string addr = session->ip();
    const int32_t p = port;
    // The handler holds the id, address and port by value, not the Login, and reads the disconnect
    // callback when the drop happens, so it sees whatever DH_Init set last.
    session->setDropHandler([id, addr, p] {
        DH_DisconnectCallback cb;
        void* u;
        {
            std::lock_guard<std::mutex> lk(lib().mu);
            cb = lib().disconnect;
            u = lib().disconnectUser;
        }
        if (cb) cb(id, addr.c_str(), p, u);
    });
    session->setPushHandler([id](const Frame& f) { onAlarmPush(id, f); });
    if (error) *error = 0;
    return id;
}

// The login leaves the table under the mutex; the session's logout runs after it is released.
int DH_Logout(int32_t login)
{
    std::shared_ptr<Login> l;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        const auto it = lib().logins.find(login);
        if (it == lib().logins.end()) return fail(DH_ERR_PARAM);
        l = it->second;
        lib().logins.erase(it);
    }
    l->session->logout();
    return 1;
}

// The window argument is ignored; the main stream is the device's stream 0 and the extra stream
// its stream 1.
int32_t DH_RealPlay(int32_t login, int32_t channel, unsigned long, int32_t type)
{
    if (type != DH_RTYPE_MAIN && type != DH_RTYPE_EXTRA) return fail(DH_ERR_PARAM);
    MediaStream::Attach a;
    a.kind = MediaLive;
    a.channel = channel;
    a.stream = type == DH_RTYPE_MAIN ? 0 : 1;
    return openMedia(login, Kind::Live, a, std::make_shared<Stream>(), nullptr, nullptr);
}

int DH_SetRealDataCallback(int32_t handle, DH_DataCallback fn, void* user)
{
    const auto s = findStream(handle, Kind::Live);
    if (!s) return fail(DH_ERR_PARAM);
    std::lock_guard<std::mutex> lk(s->cbMu);
    s->data = fn;
    s->dataUser = user;
    return 1;
}

int DH_StopRealPlay(int32_t handle) { return stopStream(handle, Kind::Live); }

// Any command other than 0-13 and the three preset commands fails here without a message to the
// device.
int DH_PtzControl(int32_t login, int32_t channel, int32_t command, int32_t param, int stop)
{
    // The device protocol's own codes: the same for moves and lens, 17-19
    // for setting, deleting and going to a preset.
    int32_t wire = command;
    switch (command) {
    case DH_PTZ_POINT_SET: wire = 17; break;
    case DH_PTZ_POINT_DEL: wire = 18; break;
    case DH_PTZ_POINT_MOVE: wire = 19; break;
    default:
        if (command < 0 || command > 13) return fail(DH_ERR_PARAM);
    }
    Writer w;
    w.i32(channel).i32(wire).i32(param).i32(0).i32(0).i32(stop ? 1 : 0);
    return callCode(login, MsgPtz, w.take());
}

// Room is counted in whole records: a 1000-byte buffer holds 1000 / 196 = 5. The card id, the wait
// and the by-time flag are ignored.
int DH_QueryRecordFile(int32_t login, int32_t channel, int32_t type, const DH_Time* start, const DH_Time* end,
                       const char*, DH_RecordFile* buffer, int32_t bufferSize, int32_t* count, int32_t, int32_t)
{
    if (!start || !end || !buffer || !count || bufferSize < 0) return fail(DH_ERR_PARAM);
    const auto s = sessionOf(login);
    if (!s) return fail(DH_ERR_PARAM);
    const int32_t max = bufferSize / int32_t(sizeof(DH_RecordFile));
    std::vector<FoundFile> files;
    const int32_t res = findFiles(*s, channel, type, fromTime(*start), fromTime(*end), max, files);
    if (res != ResOk) return fail(mapResult(res));
    int32_t n = 0;
    for (const FoundFile& f : files) {
        if (n >= max) break;
        DH_RecordFile& r = buffer[n++];
        std::memset(&r, 0, sizeof r);
        r.channel = f.channel;
        r.size = f.size;
        r.start = toTime(std::time_t(f.start));
        r.end = toTime(std::time_t(f.end));
        // The device finds a recording again by its channel and number.
        r.cluster = f.id;
        // partition carries the recording's type and driveNo its channel cut to one byte;
        // DH_DownloadByRecordFile reads back only channel, start, end and cluster.
        r.partition = f.type;
        r.driveNo = uint8_t(f.channel);
        r.fileType = 0;
        r.fileFlag = 1;
    }
    *count = n;
    return 1;
}

// The data callback is stored before the media opens, so the first bytes already find it.
int32_t DH_PlayBackByTime(int32_t login, int32_t channel, const DH_Time* start, const DH_Time* end, unsigned long,
                          DH_PosCallback pos, void* posUser, DH_DataCallback data, void* dataUser)
{
    if (!start || !end) return fail(DH_ERR_PARAM);
    MediaStream::Attach a;
    a.kind = MediaPlayRange;
    a.channel = channel;
    a.start = fromTime(*start);
    a.end = fromTime(*end);
    auto s = std::make_shared<Stream>();
    s->data = data;
    s->dataUser = dataUser;
    return openMedia(login, Kind::Play, a, s, pos, posUser);
}

// Control 0 pauses and 1 resumes; a missing handle or a refusal by the media both fail with
// DH_ERR_PARAM.
int DH_PausePlayBack(int32_t handle, int pause)
{
    const auto s = findStream(handle, Kind::Play);
    return s && s->media->control(pause ? 0 : 1, 0) ? 1 : fail(DH_ERR_PARAM);
}

// Control 2 moves to the given second; the byte offset is ignored.
int DH_SeekPlayBack(int32_t handle, uint32_t seconds, uint32_t)
{
    const auto s = findStream(handle, Kind::Play);
    return s && s->media->control(2, int32_t(seconds)) ? 1 : fail(DH_ERR_PARAM);
}

int DH_StopPlayBack(int32_t handle) { return stopStream(handle, Kind::Play); }

// The target file is opened, and truncated, before the device is asked; when it cannot be opened,
// the call fails with DH_ERR_PARAM.
int32_t DH_DownloadByRecordFile(int32_t login, const DH_RecordFile* file, const char* path, DH_PosCallback pos,
                                void* user)
{
    if (!file || !path) return fail(DH_ERR_PARAM);
    MediaStream::Attach a;
    a.kind = MediaDownloadFile;
    a.channel = file->channel;
    a.start = fromTime(file->start);
    a.end = fromTime(file->end);
    a.fileId = file->cluster;
    auto s = std::make_shared<Stream>();
    s->file = std::fopen(path, "wb");
    if (!s->file) return fail(DH_ERR_PARAM);
    return openMedia(login, Kind::Download, a, s, pos, user);
}

int DH_StopDownload(int32_t handle) { return stopStream(handle, Kind::Download); }

// The answer counts bytes, not devices: two devices found give 2 * 156 = 312. The wait and the
// local address are ignored.
int DH_SearchDevices(DH_LanDevice* buffer, int32_t bufferSize, int32_t* returned, int32_t, const char*)
{
    if (!buffer || !returned || bufferSize < 0) return fail(DH_ERR_PARAM);
    const size_t cap = size_t(bufferSize) / sizeof(DH_LanDevice);
    size_t n = 0;
    for (const DirectoryEntry& e : directoryDevices(3)) {
        if (n >= cap) break;
        DH_LanDevice& d = buffer[n++];
        std::memset(&d, 0, sizeof d);
        putText(d.ip, sizeof d.ip, e.ip);
        d.port = e.port;
        putText(d.mask, sizeof d.mask, e.mask);
        putText(d.gateway, sizeof d.gateway, e.gateway);
        putText(d.mac, sizeof d.mac, e.mac);
    }
    *returned = int32_t(n * sizeof(DH_LanDevice));
    return 1;
}

// The seventh field of the message is always 0.
int DH_SetDeviceTime(int32_t login, const DH_Time* t)
{
    if (!t) return fail(DH_ERR_PARAM);
    Writer w;
    w.i32(t->year).i32(t->month).i32(t->day).i32(t->hour).i32(t->minute).i32(t->second).i32(0);
    return callCode(login, MsgTimeSet, w.take());
}

// Subscribing sends 1 and unsubscribing 0; the alarms arrive through the push handler that
// DH_Login set.
int DH_StartListen(int32_t login) { return callCode(login, MsgAlarmSubscribe, Writer().i32(1).take()); }
int DH_StopListen(int32_t login) { return callCode(login, MsgAlarmSubscribe, Writer().i32(0).take()); }
int DH_Reboot(int32_t login) { return callCode(login, MsgReboot, {}); }

}  // extern "C"
