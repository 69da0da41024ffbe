// The ONVIF client library over the simulator's device protocol.
#include "Quenix.h"

#include "simproto/DeviceClient.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>

// A change to any field or padding of the header's structures stops the build here, so the byte
// offsets that the header documents and the callers rely on stay true.
static_assert(sizeof(Quenix_DeviceInfo) == QUENIX_INFO_SIZE && offsetof(Quenix_DeviceInfo, kind) == 260,
              "information layout");
static_assert(sizeof(Quenix_General) == QUENIX_GENERAL_SIZE && offsetof(Quenix_General, alarmOutputs) == 28,
              "general block layout");
static_assert(sizeof(Quenix_ChannelEntry) == QUENIX_CHANNEL_ENTRY_SIZE &&
                  offsetof(Quenix_ChannelEntry, analog) == 152,
              "channel entry layout");
static_assert(sizeof(Quenix_ChannelTable) == QUENIX_CHANNEL_TABLE_SIZE && offsetof(Quenix_ChannelTable, entries) == 4,
              "channel table layout");
static_assert(sizeof(Quenix_StreamRequest) == 136 && sizeof(Quenix_PtzRequest) == 20, "request layouts");
static_assert(sizeof(Quenix_Event) == 24, "event layout");
static_assert(sizeof(Quenix_Clock) == QUENIX_CLOCK_SIZE && offsetof(Quenix_Clock, zoneMinutes) == 28, "clock layout");
static_assert(sizeof(Quenix_FoundDevice) == QUENIX_FOUND_DEVICE_SIZE && offsetof(Quenix_FoundDevice, kind) == 128 &&
                  offsetof(Quenix_FoundDevice, name) == 196 && offsetof(Quenix_FoundDevice, ip) == 324 &&
                  offsetof(Quenix_FoundDevice, mask) == 356 && offsetof(Quenix_FoundDevice, gateway) == 388 &&
                  offsetof(Quenix_FoundDevice, mac) == 420 && offsetof(Quenix_FoundDevice, port) == 580 &&
                  offsetof(Quenix_FoundDevice, rtspPort) == 588,
              "found device layout");

using namespace simproto;

namespace {

// Turns a failed session login's result into the header's negative login errors, two device codes
// per class for the password and lock cases; a result outside the listed ones becomes
// QUENIX_ERR_PARAM.
int32_t mapLoginResult(int32_t r)
{
    switch (r) {
    case ResBadPassword:
    case ResNoUser: return QUENIX_ERR_NOT_AUTHORIZED;
    case ResLocked:
    case ResBlacklisted: return QUENIX_ERR_LOCKED;
    case ResTimeout: return QUENIX_ERR_TIMEOUT;
    case ResOffline: return QUENIX_ERR_CONNECT;
    default: return QUENIX_ERR_PARAM;
    }
}

// The device session together with the answer it gave at login; device information and the general
// and channel-table blocks are built from that cached answer, not read again from the device.
struct Login {
    std::shared_ptr<DeviceSession> session;
    LoginAnswer answer;
};

// A single mutex guards every field; the callbacks and user values are copied out under it and
// called after it is released. The maps hold shared pointers, so a Login or stream fetched by
// another call stays alive after Logout or StopStream erases its entry.
struct Library {
    std::mutex mu;
    Quenix_DisconnectFn disconnect = nullptr;
    void* disconnectUser = nullptr;
    Quenix_EventFn event = nullptr;
    void* eventUser = nullptr;
    int timeoutMs = 5000;
    int32_t nextLogin = 1;
    int32_t nextStream = 1;
    std::map<int32_t, std::shared_ptr<Login>> logins;
    std::map<int32_t, std::shared_ptr<MediaStream>> streams;
};

Library& lib()
{
    static Library* l = new Library;  // lives to process end: library threads may still look at it
    return *l;
}

// Hands back a shared copy under the lock, or null for an unknown handle, so callers work on the
// session without holding the mutex.
std::shared_ptr<Login> loginOf(int32_t id)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().logins.find(id);
    return it == lib().logins.end() ? nullptr : it->second;
}

int channelsOf(const LoginAnswer& a) { return a.analog + a.digital; }

// The entry of the channel table that the device names (its block 46).
int32_t channelIndexOf(Login& l)
{
    // Asks for block 46 with channel -1 and a 4-byte size, skips the reply's first word, and
    // accepts the index only if the reader kept up and the stated length is at least 4; any
    // failure reads as entry 0.
    Frame reply;
    Writer w;
    w.u32(QUENIX_CFG_CHANNEL_INDEX).i32(-1).u32(4);
    if (l.session->call(MsgGetConfig, w.take(), &reply) != ResOk) return 0;
    Reader r(reply.payload);
    r.i32();
    const uint32_t n = r.u32();
    const int32_t index = r.i32();
    return r.ok() && n >= 4 ? index : 0;
}

// The topic of a device's alarm event; 0 for one that has none.
int32_t eventTopic(int32_t event)
{
    switch (event) {
    case 1: case 2: case 3: return QUENIX_EVENT_DIGITAL_INPUT;
    case 4: return QUENIX_EVENT_MOTION;
    case 5: return QUENIX_EVENT_SIGNAL_LOSS;
    case 6: return QUENIX_EVENT_TAMPER;
    default: return 0;
    }
}

// The device's alarm pushes, as events in UTC (the wire carries its local time).
void onAlarmPush(int32_t login, const Frame& f)
{
    AlarmPush push;
    if (!readAlarmPush(f, push)) return;
    const int32_t topic = eventTopic(push.event);
    const std::time_t when = timeFromFields(push.year, push.month, push.day, push.hour, push.minute, push.second);
    // Pushes whose event has no topic, or whose fields do not form a valid time, are dropped
    // before the callback is even looked up.
    if (!topic || when == -1) return;
    Quenix_EventFn cb;
    void* user;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        cb = lib().event;
        user = lib().eventUser;
    }
    // The callback runs outside the lock, so it may call Quenix_SetEventCallback or other locking
    // calls without deadlocking on the non-recursive mutex.
    if (!cb) return;
    Quenix_Event e{};
    e.topic = topic;
    e.source = push.channel;
    // The device reports every alarm, an input's too, as 0 when it begins
    // and 1 when it ends; the library's state is 1 while it is active.
    e.state = push.status == 0 ? 1 : 0;
    e.utcTime = int64_t(when);
    cb(login, &e, user);
}

}  // namespace

extern "C" {

int Quenix_Init(Quenix_DisconnectFn fn, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().disconnect = fn;
    lib().disconnectUser = user;
    return 1;
}

void Quenix_Release(void)
{
    // The maps and callbacks are taken out under the lock, but streams are stopped and sessions
    // logged out only after it is released, so a drop handler that locks the mutex during logout
    // does not deadlock and already finds a null callback.
    std::map<int32_t, std::shared_ptr<Login>> logins;
    std::map<int32_t, std::shared_ptr<MediaStream>> streams;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        logins.swap(lib().logins);
        streams.swap(lib().streams);
        lib().disconnect = nullptr;
        lib().event = nullptr;
    }
    for (auto& kv : streams) kv.second->stop();
    for (auto& kv : logins) kv.second->session->logout();
}

int Quenix_SetConnectTimeout(int32_t ms, int32_t)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    // Zero or a negative value restores the 5000 ms default; the second argument is ignored.
    lib().timeoutMs = ms > 0 ? ms : 5000;
    return 1;
}

int32_t Quenix_Login(const char* ip, int32_t port, const char* user, const char* password, int32_t, int32_t, int32_t,
                     int32_t* error)
{
    if (!ip || !user || !password || port <= 0 || port > 65535) {
        if (error) *error = QUENIX_ERR_PARAM;
        return 0;
    }
    int timeoutMs;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        timeoutMs = lib().timeoutMs;
    }
    auto login = std::make_shared<Login>();
    int32_t res = ResOk;
    // The session reports its failure code through res; a null session means the login failed and
    // res decides the error handed back.
    login->session = DeviceSession::login(fixedText(ip, 64), uint16_t(port), fixedText(user, 64),
                                          fixedText(password, 64), timeoutMs, login->answer, &res);
    if (!login->session) {
        if (error) *error = mapLoginResult(res);
        return 0;
    }
    int32_t id;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        id = lib().nextLogin++;
        // Numbering restarts at 1 so a handle is never 0, which callers read as a failed login.
        if (lib().nextLogin <= 0) lib().nextLogin = 1;
        lib().logins[id] = login;
    }
    // The handlers capture the handle number rather than the Login, and read the current callback
    // under the lock each time, so a later Quenix_Init or Release takes effect at once.
    login->session->setDropHandler([id] {
        Quenix_DisconnectFn cb;
        void* u;
        {
            std::lock_guard<std::mutex> lk(lib().mu);
            cb = lib().disconnect;
            u = lib().disconnectUser;
        }
        if (cb) cb(id, 0, 0, u);
    });
    login->session->setPushHandler([id](const Frame& f) { onAlarmPush(id, f); });
    if (error) *error = 0;
    return id;
}

int Quenix_Logout(int32_t login)
{
    std::shared_ptr<Login> l;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        const auto it = lib().logins.find(login);
        // An unknown or already released handle gives 0; the entry is erased before logout so no
        // other call can find the session while it closes.
        if (it == lib().logins.end()) return 0;
        l = it->second;
        lib().logins.erase(it);
    }
    l->session->logout();
    return 1;
}

int Quenix_GetDeviceInfo(int32_t login, int32_t, int32_t, void* block, int32_t size, int32_t* length)
{
    const auto l = loginOf(login);
    if (!l || !block || size <= 0) return 0;
    Quenix_DeviceInfo info{};
    putText(info.serial, sizeof info.serial, l->answer.serial);
    putText(info.firmware, sizeof info.firmware, l->answer.firmware);
    putText(info.model, sizeof info.model, l->answer.name);
    // A device with exactly one channel counts as a camera; for example 4 analog plus 0 digital
    // channels gives 4, so a recorder.
    info.kind = channelsOf(l->answer) == 1 ? QUENIX_KIND_CAMERA : QUENIX_KIND_RECORDER;
    // Copies at most the 456-byte block; a caller's size of 100 gets the first 100 bytes and
    // *length 100, while the manufacturer text stays zero.
    const int32_t n = std::min<int32_t>(size, int32_t(sizeof info));
    std::memcpy(block, &info, size_t(n));
    if (length) *length = n;
    return 1;
}

int Quenix_GetConfig(int32_t login, int32_t command, int32_t, void* block, int32_t size, int32_t* length)
{
    const auto l = loginOf(login);
    if (!l || !block || size <= 0) return 0;
    const LoginAnswer& a = l->answer;
    std::vector<uint8_t> out;
    if (command == QUENIX_CFG_GENERAL) {
        Quenix_General g{};
        g.videoInputs = channelsOf(a);
        g.alarmInputs = a.alarmIn;
        g.alarmOutputs = a.alarmOut;
        out.assign(reinterpret_cast<uint8_t*>(&g), reinterpret_cast<uint8_t*>(&g) + sizeof g);
    } else if (command == QUENIX_CFG_CHANNEL_INDEX) {
        const int32_t index = channelIndexOf(*l);
        out.assign(reinterpret_cast<const uint8_t*>(&index), reinterpret_cast<const uint8_t*>(&index) + 4);
    } else if (command == QUENIX_CFG_CHANNEL_TABLE) {
        auto t = std::make_unique<Quenix_ChannelTable>();
        std::memset(t.get(), 0, sizeof *t);
        // The counts stand in the entry the device names (the first one when
        // it names none of the table's).
        int32_t index = channelIndexOf(*l);
        // An index outside the 32 entries falls back to entry 0. For example, index 2 gives count
        // 3 with the analog and digital counts in the entry at index 2 and entries 0 and 1 left
        // zero.
        if (index < 0 || index >= 32) index = 0;
        t->count = index + 1;
        t->entries[index].analog[0] = a.analog;
        t->entries[index].digital[0] = a.digital;
        const auto* p = reinterpret_cast<const uint8_t*>(t.get());
        out.assign(p, p + sizeof *t);
    } else {
        // Any other command fills nothing and reports failure.
        return 0;
    }
    // Every block is cut to the caller's size, the same way as the device information.
    const int32_t n = std::min<int32_t>(size, int32_t(out.size()));
    std::memcpy(block, out.data(), size_t(n));
    if (length) *length = n;
    return 1;
}

int32_t Quenix_StartStream(int32_t login, Quenix_StreamRequest request, Quenix_StreamFn fn, void* user)
{
    const auto l = loginOf(login);
    if (!l) return 0;
    int32_t handle;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        // The number is taken before the stream opens, so the frame callback can carry it; a
        // failed open leaves that number unused.
        handle = lib().nextStream++;
        if (lib().nextStream <= 0) lib().nextStream = 1;
    }
    MediaStream::Attach a;
    a.kind = MediaLive;
    a.channel = request.channel;
    a.stream = request.stream;
    int32_t res = ResOk;
    auto media = MediaStream::open(
        *l->session, a,
        [fn, user, handle](const uint8_t* d, size_t n) {
            // Every block of the private stream is reported as video at the
            // nominal 25 frames per second.
            Quenix_FrameInfo info{};
            info.words[0] = 1;
            info.words[12] = 25;
            info.words[13] = 1;
            // With no stream function the frames are received and dropped.
            if (fn) fn(handle, &info, d, int32_t(n), user);
        },
        nullptr, &res);
    if (!media) return 0;
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().streams[handle] = media;
    return handle;
}

int Quenix_StopStream(int32_t handle)
{
    std::shared_ptr<MediaStream> s;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        const auto it = lib().streams.find(handle);
        if (it == lib().streams.end()) return 0;
        s = it->second;
        lib().streams.erase(it);
    }
    s->stop();
    return 1;
}

int Quenix_Ptz(int32_t login, int32_t channel, Quenix_PtzRequest request, uint8_t stop)
{
    const auto l = loginOf(login);
    if (!l) return 0;
    Writer w;
    // The wire carries channel, command, both values, a zero word, then the stop flag as 0 or 1.
    w.i32(channel).i32(request.command).i32(request.value1).i32(request.value2).i32(0).i32(stop ? 1 : 0);
    return l->session->call(MsgPtz, w.take()) == ResOk ? 1 : 0;
}

int Quenix_Search(Quenix_FoundDevice* buffer, int32_t capacity, int32_t* found, int32_t)
{
    // A negative capacity returns 0 and leaves *found untouched; a capacity of 0 reports success
    // with none found.
    if (!buffer || !found || capacity < 0) return 0;
    int32_t n = 0;
    for (const DirectoryEntry& e : directoryDevices(1)) {
        if (n >= capacity) break;
        Quenix_FoundDevice& d = buffer[n++];
        std::memset(&d, 0, sizeof d);
        putText(d.serial, sizeof d.serial, e.serial);
        putText(d.name, sizeof d.name, e.name);
        putText(d.ip, sizeof d.ip, e.ip);
        putText(d.mask, sizeof d.mask, e.mask);
        putText(d.gateway, sizeof d.gateway, e.gateway);
        putText(d.mac, sizeof d.mac, e.mac);
        // The device kind follows the same one-channel rule as device information; the HTTP and
        // RTSP ports are always filled in as 80 and 554, whatever the directory holds.
        d.kind = e.channels == 1 ? QUENIX_KIND_CAMERA : QUENIX_KIND_RECORDER;
        d.port = e.port;
        d.httpPort = 80;
        d.rtspPort = 554;
    }
    *found = n;
    return 1;
}

int Quenix_Command(int32_t login, int32_t command, const void* data, int32_t length)
{
    const auto l = loginOf(login);
    if (!l) return -1;
    // Success is 0 and any failure, an unknown login or command included, is -1, the reverse of
    // the other calls' 1-for-success.
    if (command == QUENIX_CMD_REBOOT) return l->session->call(MsgReboot, {}) == ResOk ? 0 : -1;
    if (command == QUENIX_CMD_SET_CLOCK) {
        // The caller's buffer must hold the whole 60-byte clock; it is copied into a local so it
        // may sit at any alignment. Only the date, time and zone are sent, without the weekday or
        // the reserved words.
        if (!data || length < int32_t(sizeof(Quenix_Clock))) return -1;
        Quenix_Clock c;
        std::memcpy(&c, data, sizeof c);
        // The device keeps UTC and the zone: the simulator takes them as such.
        Writer w;
        w.i32(c.year).i32(c.month).i32(c.day).i32(c.hour).i32(c.minute).i32(c.second).i32(c.zoneMinutes);
        return l->session->call(MsgTimeSet, w.take()) == ResOk ? 0 : -1;
    }
    return -1;
}

int Quenix_SetEventCallback(Quenix_EventFn fn, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    // A null function makes onAlarmPush drop every push; each login's subscription stays as it
    // was.
    lib().event = fn;
    lib().eventUser = user;
    return 1;
}

int Quenix_OpenAlarm(int32_t login)
{
    const auto l = loginOf(login);
    // Subscribes the login's session with flag 1; an unknown login or a refused call gives 0.
    return l && l->session->call(MsgAlarmSubscribe, Writer().i32(1).take()) == ResOk ? 1 : 0;
}

int Quenix_CloseAlarm(int32_t login)
{
    const auto l = loginOf(login);
    // Sends the same subscription message with flag 0 to end the pushes.
    return l && l->session->call(MsgAlarmSubscribe, Writer().i32(0).take()) == ResOk ? 1 : 0;
}

}  // extern "C"
