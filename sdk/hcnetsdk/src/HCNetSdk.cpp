// The Hikvision network library over the simulator's device protocol.
#include "HCNetSDK.h"

#include "simproto/DeviceClient.h"

#include <cstddef>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>

// These asserts pin the byte offsets that the header promises callers: 80 bytes, with the channel
// counts at bytes 48 and 52.
static_assert(sizeof(NET_DVR_DEVICEINFO_V30) == 80 && offsetof(NET_DVR_DEVICEINFO_V30, alarmOutChannels) == 48 &&
                  offsetof(NET_DVR_DEVICEINFO_V30, videoChannels) == 52,
              "login answer layout");
static_assert(sizeof(NET_DVR_CLIENTINFO) == 20, "preview record layout");

using namespace simproto;

namespace {

// thread_local, so NET_DVR_GetLastError reports the last failure of the calling thread only.
thread_local uint32_t t_lastError = 0;

// Returns -1 so that calls answering a user id or handle can return it directly. Calls answering
// int add 1 to turn it into 0.
int32_t fail(uint32_t code)
{
    t_lastError = code;
    return -1;
}

// An unknown user and a bad password both report NET_DVR_PASSWORD_ERROR. Any code not listed
// becomes NET_DVR_PARAMETER_ERROR.
uint32_t mapResult(int32_t r)
{
    switch (r) {
    case ResOk: return NET_DVR_NOERROR;
    case ResBadPassword:
    case ResNoUser: return NET_DVR_PASSWORD_ERROR;
    case ResLocked:
    case ResBlacklisted: return NET_DVR_USER_LOCKED;
    case ResNoRight: return NET_DVR_NOENOUGHPRI;
    case ResNotSupported: return NET_DVR_NOSUPPORT;
    case ResTimeout:
    case ResOffline: return NET_DVR_NETWORK_FAIL_CONNECT;
    default: return NET_DVR_PARAMETER_ERROR;
    }
}

struct Stream {
    std::shared_ptr<MediaStream> media;
};

// mu guards every field. The two counters hand out user ids and real-play handles in order from 0.
struct Library {
    std::mutex mu;
    bool ready = false;
    int32_t nextUser = 0;
    int32_t nextHandle = 0;
    std::map<int32_t, std::shared_ptr<DeviceSession>> users;
    std::map<int32_t, std::shared_ptr<Stream>> streams;
};

Library& lib()
{
    static Library* l = new Library;  // lives to process end: library threads may still look at it
    return *l;
}

// Hands back a shared_ptr copy taken under the lock, so the session stays alive while the caller
// uses it even if another thread logs it out.
std::shared_ptr<DeviceSession> sessionOf(int32_t user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().users.find(user);
    return it == lib().users.end() ? nullptr : it->second;
}

}  // namespace

extern "C" {

int NET_DVR_Init(void)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().ready = true;
    return 1;
}

// Both maps are swapped out under the lock, and the stops and logouts run after it is released, so
// mu is not held while those calls work. Streams are stopped before their sessions log out.
int NET_DVR_Cleanup(void)
{
    std::map<int32_t, std::shared_ptr<DeviceSession>> users;
    std::map<int32_t, std::shared_ptr<Stream>> streams;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        users.swap(lib().users);
        streams.swap(lib().streams);
        lib().ready = false;
    }
    for (auto& kv : streams) kv.second->media->stop();
    for (auto& kv : users) kv.second->logout();
    return 1;
}

uint32_t NET_DVR_GetLastError(void) { return t_lastError; }

int32_t NET_DVR_Login_V30(const char* ip, uint16_t port, const char* user, const char* password,
                          NET_DVR_DEVICEINFO_V30* info)
{
    if (!ip || !user || !password) return fail(NET_DVR_PARAMETER_ERROR);
    LoginAnswer a;
    int32_t res = ResOk;
    auto session = DeviceSession::login(fixedText(ip, 64), port, fixedText(user, 64), fixedText(password, 64),
                                        5000, a, &res);
    // A failed login records the device's reason, mapped to a library code, and answers -1.
    if (!session) return fail(mapResult(res));
    if (info) {
        std::memset(info, 0, sizeof *info);
        // At most 47 serial bytes are copied into the zeroed record, so the serial always ends in
        // a zero byte.
        std::memcpy(info->serial, a.serial.data(), std::min<size_t>(a.serial.size(), sizeof info->serial - 1));
        info->alarmOutChannels = uint8_t(std::min(a.alarmOut, 255));
        // The channel sum is clamped to one byte: for example, 200 analog plus 100 digital gives
        // 300, stored as 255.
        info->videoChannels = uint8_t(std::min(a.analog + a.digital, 255));
    }
    std::lock_guard<std::mutex> lk(lib().mu);
    // The id is taken under the lock, so concurrent logins receive different ids.
    const int32_t id = lib().nextUser++;
    if (lib().nextUser < 0) lib().nextUser = 0;
    lib().users[id] = session;
    t_lastError = NET_DVR_NOERROR;
    return id;
}

int NET_DVR_Logout(int32_t userId)
{
    std::shared_ptr<DeviceSession> s;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        const auto it = lib().users.find(userId);
        // The user is erased under the lock before logout, so later lookups of the id fail at
        // once; the logout runs outside the lock.
        if (it == lib().users.end()) return fail(NET_DVR_PARAMETER_ERROR) + 1;
        s = it->second;
        lib().users.erase(it);
    }
    s->logout();
    return 1;
}

int32_t NET_DVR_RealPlay_V30(int32_t userId, const NET_DVR_CLIENTINFO* info, NET_DVR_RealDataCallback fn, void* user,
                             int)
{
    // Channels count from 1 here and from 0 in the simulator protocol, hence the -1 further down.
    // The blocked flag is ignored.
    if (!info || info->channel < 1) return fail(NET_DVR_PARAMETER_ERROR);
    const auto session = sessionOf(userId);
    if (!session) return fail(NET_DVR_PARAMETER_ERROR);
    int32_t handle;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        // The handle is reserved before the stream opens so that the data lambda can capture it by
        // value; a failed open leaves that number unused.
        handle = lib().nextHandle++;
        if (lib().nextHandle < 0) lib().nextHandle = 0;
    }
    MediaStream::Attach a;
    a.kind = MediaLive;
    a.channel = info->channel - 1;
    a.stream = info->stream;
    int32_t res = ResOk;
    auto media = MediaStream::open(
        *session, a,
        [fn, user, handle](const uint8_t* d, size_t n) {
            // The data type passed is always 0. A null callback is allowed and simply drops the
            // data.
            if (fn) fn(handle, 0, d, int32_t(n), user);
        },
        nullptr, &res);
    if (!media) return fail(mapResult(res));
    auto s = std::make_shared<Stream>();
    s->media = media;
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().streams[handle] = s;
    return handle;
}

int NET_DVR_StopRealPlay(int32_t handle)
{
    std::shared_ptr<Stream> s;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        const auto it = lib().streams.find(handle);
        // The handle is removed under the lock and stopped outside it; an unknown handle answers 0
        // with NET_DVR_PARAMETER_ERROR.
        if (it == lib().streams.end()) return fail(NET_DVR_PARAMETER_ERROR) + 1;
        s = it->second;
        lib().streams.erase(it);
    }
    s->media->stop();
    return 1;
}

int NET_DVR_RemoteControl(int32_t userId, uint32_t command, const void*, uint32_t)
{
    if (command != NET_DVR_CHECK_USER_STATUS) return fail(NET_DVR_NOSUPPORT) + 1;
    const auto s = sessionOf(userId);
    if (!s) return fail(NET_DVR_USERNOTEXIST) + 1;
    // The device is asked: a connection closed at its end may not have been
    // noticed here yet.
    constexpr int kCheckUserMs = 1000;
    // A session already known to be dropped fails without a round trip; otherwise a ping must be
    // answered within a second.
    if (s->dropped() || s->call(MsgPing, {}, nullptr, kCheckUserMs) != ResOk)
        return fail(NET_DVR_NETWORK_FAIL_CONNECT) + 1;
    t_lastError = NET_DVR_NOERROR;
    return 1;
}

int NET_DVR_RebootDVR(int32_t userId)
{
    const auto s = sessionOf(userId);
    if (!s) return fail(NET_DVR_PARAMETER_ERROR) + 1;
    // The device's reboot result is mapped through mapResult when it is not ResOk.
    const int32_t r = s->call(MsgReboot, {});
    return r == ResOk ? 1 : fail(mapResult(r)) + 1;
}

}  // extern "C"
