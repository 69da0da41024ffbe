/*
 * Implements a C-callable device library on top of a message client that talks to loopback
 * devices. A login opens one session Client, and configuration, PTZ, search, log, alarm and reboot
 * calls go through sessionCall, which turns the device's result into this library's error code and
 * a per-thread last error. Live view, playback, download and talk each open a second Client in
 * openStream, whose pushes reach callbacks or a file through onMediaPush on that client's thread.
 * One process-wide Library, guarded by one mutex, holds the callbacks, connect settings and the
 * login, stream and upgrade handle tables. A detached keeper thread pings logins, and file
 * upgrades send their data on their own detached threads.
 */
#include "Tarnix.h"

#include "simproto/DeviceClient.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <condition_variable>
#include <thread>

// The structs are copied byte for byte into caller buffers (search lists, device logs, file
// records, message payloads), so these asserts stop the build if any size or offset moves.
static_assert(sizeof(Tarnix_Time) == 32 && sizeof(Tarnix_Time6) == 24, "time layouts");
static_assert(sizeof(Tarnix_DeviceInfo) == 816, "device info layout");
static_assert(offsetof(Tarnix_DeviceInfo, serial) == 224 && offsetof(Tarnix_DeviceInfo, analogChannels) == 288 &&
                  offsetof(Tarnix_DeviceInfo, alarmIn) == 296 && offsetof(Tarnix_DeviceInfo, alarmOut) == 300 &&
                  offsetof(Tarnix_DeviceInfo, digitalChannels) == 324 && offsetof(Tarnix_DeviceInfo, deviceType) == 332,
              "device info offsets");
static_assert(sizeof(Tarnix_AlarmInfo) == 172 && offsetof(Tarnix_AlarmInfo, time) == 12, "alarm layout");
static_assert(sizeof(Tarnix_FileRecord) == 188 && offsetof(Tarnix_FileRecord, name) == 8 &&
                  offsetof(Tarnix_FileRecord, start) == 116 && offsetof(Tarnix_FileRecord, end) == 148 &&
                  offsetof(Tarnix_FileRecord, id) == 180,
              "file record layout");
static_assert(sizeof(Tarnix_SearchRecord) == 400 && offsetof(Tarnix_SearchRecord, httpPort) == 236 &&
                  offsetof(Tarnix_SearchRecord, tcpPort) == 240 && offsetof(Tarnix_SearchRecord, maxBps) == 252 &&
                  offsetof(Tarnix_SearchRecord, deviceType) == 260 && offsetof(Tarnix_SearchRecord, dhcp) == 268 &&
                  offsetof(Tarnix_SearchRecord, mac) == 269 && offsetof(Tarnix_SearchRecord, serial) == 301,
              "search record layout");
// 102404 bytes is a 4-byte count followed by room for 256 records of 400 bytes, the shape
// Tarnix_SearchChannels writes for the protocol searches.
static_assert(offsetof(Tarnix_SearchRecord, protocol) == 256 && sizeof(Tarnix_SearchList) == 102404,
              "channel search list layout");
// 500 host records of 144 bytes fill 72000 bytes; the local channel search writes these records
// back to back with no count in front.
static_assert(sizeof(Tarnix_NetCommon) == 144 && offsetof(Tarnix_NetCommon, httpPort) == 76 &&
                  offsetof(Tarnix_NetCommon, tcpPort) == 80 && offsetof(Tarnix_NetCommon, kind) == 96 &&
                  offsetof(Tarnix_NetCommon, mac) == 109 && 500 * sizeof(Tarnix_NetCommon) == 72000,
              "channel search host layout");
static_assert(sizeof(Tarnix_NetSetRecord) == 400 && offsetof(Tarnix_NetSetRecord, values) == 76 &&
                  offsetof(Tarnix_NetSetRecord, dhcp) == 108 && offsetof(Tarnix_NetSetRecord, mac) == 109 &&
                  offsetof(Tarnix_NetSetRecord, user) == 141 && offsetof(Tarnix_NetSetRecord, password) == 205 &&
                  offsetof(Tarnix_NetSetRecord, hostMac) == 269 && offsetof(Tarnix_NetSetRecord, flag) == 304,
              "address change record layout");
// 20484 bytes is a 4-byte count and 128 items of 160 bytes, the shape Tarnix_FindDeviceLog fills.
static_assert(sizeof(Tarnix_LogQuery) == 72 && sizeof(Tarnix_LogItem) == 160 && sizeof(Tarnix_LogAnswer) == 20484,
              "device log layouts");

using namespace simproto;

namespace {

// Each thread sees only the code of its own last failed call; a successful call leaves it
// unchanged.
thread_local int32_t t_lastError = 0;

// Returns 0, so one line serves both as false in bool functions and as the failure result in int
// ones; callers that must return the code itself use the comma form `fail(x), x`.
int32_t fail(int32_t code)
{
    t_lastError = code;
    return 0;
}

// Neutral result code of the simulator -> this library's error code.
int32_t mapResult(int32_t r)
{
    // Any code not listed, including ones a newer device might send, becomes
    // TARNIX_ERR_BAD_PARAMETER.
    switch (r) {
    case ResOk: return TARNIX_OK;
    case ResBadPassword: return TARNIX_ERR_BAD_PASSWORD;
    case ResNoUser: return TARNIX_ERR_NO_USER;
    case ResLocked: return TARNIX_ERR_LOCKED;
    case ResBlacklisted: return TARNIX_ERR_BLACKLISTED;
    case ResNotSupported: return TARNIX_ERR_NOT_SUPPORTED;
    case ResTimeout: return TARNIX_ERR_TIMEOUT;
    case ResRebootNeeded: return TARNIX_ERR_REBOOT_NEEDED;
    case ResNotFound: return TARNIX_ERR_NOT_FOUND;
    case ResBusy: return TARNIX_ERR_BUSY;
    case ResBadParameter: return TARNIX_ERR_BAD_PARAMETER;
    case ResOffline: return TARNIX_ERR_OFFLINE;
    case ResNoRight: return TARNIX_ERR_NO_RIGHT;
    case ResFirmwareBadFormat: return TARNIX_ERR_FIRMWARE_FORMAT;
    case ResFirmwareBadHardware: return TARNIX_ERR_FIRMWARE_HARDWARE;
    case ResUserExists: return TARNIX_ERR_USER_EXISTS;
    case ResGroupExists: return TARNIX_ERR_GROUP_EXISTS;
    case ResNoGroup: return TARNIX_ERR_NO_GROUP;
    case ResGroupInUse: return TARNIX_ERR_GROUP_IN_USE;
    case ResUserReserved: return TARNIX_ERR_USER_RESERVED;
    default: return TARNIX_ERR_BAD_PARAMETER;
    }
}

// ------------------------------------------------------------------ time

std::time_t fromTime6(const Tarnix_Time6& t)
{
    return timeFromFields(t.year, t.month, t.day, t.hour, t.minute, t.second);
}
std::time_t fromTime(const Tarnix_Time& t)
{
    // The weekday and daylight fields of the caller's time play no part in the conversion.
    return fromTime6(Tarnix_Time6{t.year, t.month, t.day, t.hour, t.minute, t.second});
}
Tarnix_Time toTime(std::time_t v)
{
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted into a calendar year and a
    // 1-based month below; a negative tm_isdst ("unknown") becomes 0.
    std::tm tm{};
    if (!fieldsFromTime(v, &tm))
        return Tarnix_Time{};  // a time a device sent outside years 1..9999
    return Tarnix_Time{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                       tm.tm_isdst > 0 ? 1 : 0};
}
Tarnix_Time readTime6(Reader& r)
{
    // Reads six 32-bit fields in the order year, month, day, hour, minute, second; wday and the
    // daylight flag stay 0, and a short payload leaves the Reader failed for the caller's r.ok()
    // check.
    Tarnix_Time t{};
    t.year = r.i32();
    t.month = r.i32();
    t.day = r.i32();
    t.hour = r.i32();
    t.minute = r.i32();
    t.second = r.i32();
    return t;
}
// Gives the 14-digit YYYYMMDDhhmmss text used in generated download file names, or fourteen zeros
// when the time has no calendar fields.
std::string stamp(std::time_t v)
{
    std::tm tm{};
    if (!fieldsFromTime(v, &tm))
        return "00000000000000";
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &tm);
    return buf;
}

// ------------------------------------------------------------------ state

struct Login {
    // Atomic because close handlers on the client thread read it while doLogin assigns it at
    // registration; onSessionClosed treats 0 as not yet registered.
    std::atomic<int32_t> id{0};  // 0 until the login is registered
    std::string ip;
    uint16_t port = 0;
    // Taken from the login answer and sent with every media attach, so the device ties each media
    // connection to this session.
    uint32_t token = 0;
    // Set for logins made by Tarnix_LoginUpgrade; their drop is never passed to the disconnect
    // callback.
    bool upgradeLogin = false;
    std::shared_ptr<Client> client;
    // dropped is set by the close handler and makes session calls and new streams fail as offline;
    // reported is exchanged to true so the disconnect callback runs at most once; loggedOut
    // silences pushes and drop reports after Tarnix_Logout.
    std::atomic<bool> dropped{false};
    std::atomic<bool> reported{false};
    std::atomic<bool> loggedOut{false};
};

// Decides where a media push goes and which stop call a handle accepts: stopping a live handle
// through Tarnix_StopPlay fails.
enum class StreamKind { Live, Play, Download, Talk };

// One per media handle; the handle table and stop hold it strongly, while the client's handlers
// hold only a weak pointer, so a stream removed and stopped is freed even if its client thread
// lingers.
struct Stream {
    int32_t handle = 0;
    int32_t loginId = 0;
    StreamKind kind = StreamKind::Live;
    std::shared_ptr<Client> client;
    // Guards the callback pointers only: callbacks run without it, so that
    // changing a callback never waits for one that is running.
    std::mutex cbMu;
    std::mutex fileMu;  // guards the download file
    Tarnix_DataCallback data = nullptr;
    void* dataUser = nullptr;
    Tarnix_PosCallback pos = nullptr;
    void* posUser = nullptr;
    Tarnix_TalkCallback talk = nullptr;
    void* talkUser = nullptr;
    // The open download target. It is closed at the end position, on stop or on a failed open;
    // fileMu keeps the push thread's fwrite and those closes apart.
    std::FILE* file = nullptr;
    // Read without cbMu by the push thread between deliveries, so a stop from another thread or
    // from inside a callback ends delivery at the next check.
    std::atomic<bool> stopped{false};
    // Live blocks that came before a data callback was set (the start of the
    // stream, with its first key frame): handed over, in order, ahead of the
    // next block once a callback is there. Bounded; guarded by cbMu.
    std::vector<std::vector<uint8_t>> early;
    // Sum of the held blocks' sizes; a block that would lift it above kEarlyLiveBytes is dropped,
    // not held. With 1.9 MiB held, a 200 KiB block is dropped while a later 50 KiB block still
    // fits.
    size_t earlyBytes = 0;
    // The caller sets the data callback right after the start returns; the
    // first block waits that long for it (bounded) instead of waiting in the
    // early list for the next block, a picture period later.
    std::condition_variable callbackSet;
    // Only the very first live data block waits for the callback; every later block goes straight
    // to the held list or the callback.
    bool waitedForCallback = false;
};

constexpr size_t kEarlyLiveBytes = 2 * 1024 * 1024;
constexpr auto kFirstBlockWait = std::chrono::milliseconds(200);

// One per upgrade handle. state is read by Tarnix_UpgradeState without locks, callMu lets only one
// progress call run at a time, and caller records the thread inside the callback so close can tell
// it is being called from there.
struct Upgrade {
    int32_t handle = 0;
    int32_t loginId = 0;
    std::shared_ptr<Login> login;
    Tarnix_UpgradeCallback callback = nullptr;
    void* user = nullptr;
    std::atomic<int> state{TARNIX_UPGRADE_RUNNING};
    std::atomic<bool> closed{false};
    std::mutex callMu;  // one progress call at a time
    std::atomic<std::thread::id> caller{};  // the thread inside the callback
    void report(int status, int32_t total, int32_t sent)
    {
        // Stored before taking callMu, so Tarnix_UpgradeState sees the latest status even while
        // another progress call is running or after close.
        state = status;
        std::lock_guard<std::mutex> lk(callMu);
        // close sets closed under the same mutex, so once it returns no progress call is running
        // and none can start.
        if (closed || !callback) return;
        caller = std::this_thread::get_id();
        callback(loginId, handle, total, sent, user);
        caller = std::thread::id();
    }
    // After this returns no progress call comes; from inside the callback it
    // returns at once.
    void close()
    {
        // The callback's thread already holds callMu; locking it again would deadlock, so only the
        // flag is set and the running report returns after the callback.
        if (caller.load() == std::this_thread::get_id()) {
            closed = true;
            return;
        }
        std::lock_guard<std::mutex> lk(callMu);
        closed = true;
    }
};

// mu guards every field here and the contents of all three tables; callbacks are copied out under
// mu and called after it is released, so they may call back into the library.
struct Library {
    std::mutex mu;
    Tarnix_DisconnectCallback disconnect = nullptr;
    void* disconnectUser = nullptr;
    Tarnix_MessageCallback message = nullptr;
    void* messageUser = nullptr;
    Tarnix_SubDisconnectCallback subDisconnect = nullptr;
    void* subDisconnectUser = nullptr;
    // Defaults used by logins until Tarnix_SetConnectTime changes them; stream connections use
    // their own fixed 5000 ms.
    int connectTimeoutMs = 5000;
    int connectTries = 2;
    // Counters for login ids and for stream and upgrade handles; once a counter is no longer
    // positive it restarts at 1, so 0, the failure result, is never handed out.
    int32_t nextLogin = 1;
    int32_t nextHandle = 1;
    std::map<int32_t, std::shared_ptr<Login>> logins;
    std::map<int32_t, std::shared_ptr<Stream>> streams;
    std::map<int32_t, std::shared_ptr<Upgrade>> upgrades;
};
Library& lib()
{
    static Library* l = new Library;  // lives to process end: SDK threads may still look at it
    return *l;
}

// Keeps logins alive: a ping every 5 s, and a login whose device stayed
// silent for 15 s is broken off, which reports it dropped.
constexpr int64_t kPingEveryMs = 5000;
constexpr int64_t kSilenceLimitMs = 15000;

// Each round is one second: the logins are copied out under mu, then pinged and checked without
// it, so a slow send never holds the library lock.
void keeperLoop()
{
    // A login seen for the first time starts at 0 and gains 1000 per round; it reaches 5000 on the
    // sixth round, about 5 s later, is pinged and starts again at 0.
    std::map<int32_t, int64_t> lastPing;  // login -> ms since its ping, by this loop's clock
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::vector<std::shared_ptr<Login>> logins;
        {
            std::lock_guard<std::mutex> lk(lib().mu);
            for (const auto& kv : lib().logins) logins.push_back(kv.second);
        }
        std::map<int32_t, int64_t> next;
        for (const auto& l : logins) {
            // Logins skipped here are left out of next, so their entries are forgotten.
            if (l->dropped || l->loggedOut || !l->client) continue;
            int64_t since = lastPing.count(l->id) ? lastPing[l->id] + 1000 : 0;
            if (since >= kPingEveryMs) {
                l->client->send(MsgPing, {});
                since = 0;
            }
            next[l->id] = since;
            // Ping replies keep the receive clock fresh, so 15 s of silence is three ping periods
            // without any answer; aborting the client runs its close handler.
            if (l->client->millisSinceReceive() > kSilenceLimitMs) l->client->abort();
        }
        lastPing.swap(next);
    }
}

// Started by the first successful login and only once per process; the thread runs until the
// process ends.
void startKeeper()
{
    static std::once_flag once;
    std::call_once(once, [] { std::thread(keeperLoop).detach(); });
}

// Removes an entry of one of the library's handle tables and hands it over.
template <typename Table>
typename Table::mapped_type takeFrom(Table& table, int32_t handle)
{
    // Removing the entry under mu makes teardown exclusive: of two callers racing on one handle,
    // only one gets the entry and the other gets nullptr.
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = table.find(handle);
    if (it == table.end()) return nullptr;
    auto entry = std::move(it->second);
    table.erase(it);
    return entry;
}

// The returned shared pointer keeps the login alive after mu is released, even if Tarnix_Logout
// removes it meanwhile.
std::shared_ptr<Login> findLogin(int32_t id)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().logins.find(id);
    return it == lib().logins.end() ? nullptr : it->second;
}

// Streams and upgrades draw from this one counter, so their handles never collide with each other.
int32_t newHandle()
{
    std::lock_guard<std::mutex> lk(lib().mu);
    int32_t h = lib().nextHandle++;
    if (lib().nextHandle <= 0) lib().nextHandle = 1;
    return h;
}

// One request on a login's session; false with the last error set on failure.
bool sessionCall(int32_t loginId, uint16_t type, const std::vector<uint8_t>& payload, Frame& reply, int timeoutMs,
                 int32_t* result = nullptr)
{
    // An unknown or logged-out id is a bad parameter, while a dropped login or closed client is
    // offline; a failed request counts as a timeout while the client is still open and as offline
    // once it has closed.
    const auto login = findLogin(loginId);
    if (!login || login->loggedOut) return fail(TARNIX_ERR_BAD_PARAMETER);
    if (login->dropped || !login->client->isOpen()) return fail(TARNIX_ERR_OFFLINE);
    // A timeout of 0 or less means 5000 ms.
    if (!login->client->request(type, payload, reply, timeoutMs > 0 ? timeoutMs : 5000))
        return fail(login->client->isOpen() ? TARNIX_ERR_TIMEOUT : TARNIX_ERR_OFFLINE);
    Reader r(reply.payload);
    // Every reply begins with the device's result code; a payload too short to hold it is a bad
    // parameter.
    const int32_t res = r.i32();
    if (!r.ok()) return fail(TARNIX_ERR_BAD_PARAMETER);
    if (result) *result = res;
    // ResRebootNeeded counts as success here; callers that must tell it apart read it through
    // result.
    if (res != ResOk && res != ResRebootNeeded) return fail(mapResult(res));
    return true;
}

// Code form of a session call: 1 on success, the error otherwise.
int sessionCode(int32_t loginId, uint16_t type, const std::vector<uint8_t>& payload, int timeoutMs)
{
    // Returns 1 on success and the error code itself, not 0, on failure.
    Frame reply;
    int32_t res = ResOk;
    if (!sessionCall(loginId, type, payload, reply, timeoutMs, &res)) return t_lastError;
    // A change that needs a reboot succeeded, but is returned as TARNIX_ERR_REBOOT_NEEDED and also
    // recorded as the last error.
    return res == ResRebootNeeded ? fail(TARNIX_ERR_REBOOT_NEEDED), TARNIX_ERR_REBOOT_NEEDED : 1;
}

// ------------------------------------------------------------------ login

void onSessionPush(const std::weak_ptr<Login>& weak, const Frame& f)
{
    // Runs on the session client's thread for frames the device sends unasked; the weak pointer
    // lets a logged-out login be freed while its client still runs.
    const auto login = weak.lock();
    if (!login || login->loggedOut) return;
    if (f.type == MsgAlarm) {
        Reader r(f.payload);
        Tarnix_AlarmInfo a{};
        // An alarm payload holds channel, event, status and then a six-field time.
        a.channel = r.i32();
        a.event = r.i32();
        a.status = r.i32();
        a.time = readTime6(r);
        if (!r.ok()) return;
        // An alarm whose time no calendar holds (a broken device clock) is
        // refused rather than passed on with a made-up time.
        const std::time_t when = fromTime(a.time);
        if (when == -1) return;
        // The device sends no weekday, so it is derived by turning the time into a time_t and
        // back.
        a.time.wday = toTime(when).wday;
        Tarnix_MessageCallback cb;
        void* user;
        {
            std::lock_guard<std::mutex> lk(lib().mu);
            cb = lib().message;
            user = lib().messageUser;
        }
        // The callback gets the raw 172-byte struct, not a copy that outlives the call.
        if (cb) cb(login->id, reinterpret_cast<char*>(&a), sizeof a, user);
    } else if (f.type == MsgUpgradeProgress) {
        Reader r(f.payload);
        // A progress push carries status, total bytes and bytes sent, and is handed to every
        // upgrade registered for this login.
        const int32_t status = r.i32(), total = r.i32(), sent = r.i32();
        if (!r.ok()) return;
        std::vector<std::shared_ptr<Upgrade>> ups;
        {
            std::lock_guard<std::mutex> lk(lib().mu);
            for (const auto& kv : lib().upgrades)
                if (kv.second->loginId == login->id) ups.push_back(kv.second);
        }
        for (const auto& u : ups) u->report(status, total, sent);
    }
}

// Runs when the session client closes for any reason; dropped is set first, so session calls and
// new streams fail as offline from here on.
void onSessionClosed(const std::weak_ptr<Login>& weak)
{
    const auto login = weak.lock();
    if (!login) return;
    login->dropped = true;
    // Reported once, and only for a registered login: doLogin reports a drop
    // that came before the registration itself.
    if (login->loggedOut || login->id == 0 || login->reported.exchange(true)) return;
    if (login->upgradeLogin) return;  // the upgrade's own login ends with the device's reboot
    Tarnix_DisconnectCallback cb;
    void* user;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        cb = lib().disconnect;
        user = lib().disconnectUser;
    }
    if (cb) cb(login->id, user);
}

// Asks the directory service for "resolve<TAB>key" and expects "ip port" back; only a loopback
// address and a port from 1 to 65535 are accepted.
bool resolveByDirectory(const std::string& key, std::string& ip, uint16_t& port)
{
    std::string dirIp, answer;
    uint16_t dirPort = 0;
    if (!directoryEndpoint(dirIp, dirPort) || !controlQuery(dirIp, dirPort, "resolve\t" + key, answer, 3000))
        return false;
    std::istringstream in(answer);
    int p = 0;
    if (!(in >> ip >> p) || !isLoopbackAddress(ip) || p <= 0 || p > 65535) return false;
    port = uint16_t(p);
    return true;
}

// Returns the new login id, which is above 0, or the error code; failLogin stores that code both
// as the last error and in *error.
int32_t doLogin(const char* address, uint16_t port, const char* user, const char* password, Tarnix_DeviceInfo* info,
                int* error, int connectType, bool upgrade)
{
    auto failLogin = [&](int32_t code) {
        t_lastError = code;
        if (error) *error = code;
        return code;
    };
    if (!address || !user || !password) return failLogin(TARNIX_ERR_BAD_PARAMETER);
    const std::string target = fixedText(address, 256);
    std::string ip = target;
    int mode = LoginByAddress;
    if (connectType == TARNIX_CONNECT_SERIAL || connectType == TARNIX_CONNECT_UUID) {
        mode = connectType == TARNIX_CONNECT_SERIAL ? LoginBySerial : LoginByUuid;
        if (!resolveByDirectory(target, ip, port)) return failLogin(TARNIX_ERR_OFFLINE);
    }
    // An address that is not loopback fails the way an unreachable device would, with a timeout.
    if (!isLoopbackAddress(ip)) return failLogin(TARNIX_ERR_TIMEOUT);
    int timeoutMs, tries;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        timeoutMs = lib().connectTimeoutMs;
        tries = lib().connectTries;
    }
    std::shared_ptr<Client> client;
    // A tries value of 0 or less still makes one attempt.
    for (int i = 0; i < std::max(1, tries) && !client; ++i) client = Client::connect(ip, port, timeoutMs);
    if (!client) return failLogin(TARNIX_ERR_TIMEOUT);

    auto login = std::make_shared<Login>();
    std::weak_ptr<Login> weak = login;
    // Handlers are set before start so no early push or close is missed. They hold weak pointers
    // because the login holds the client, and a strong pointer back would keep both alive forever.
    client->setPushHandler([weak](const Frame& f) { onSessionPush(weak, f); });
    client->setCloseHandler([weak] { onSessionClosed(weak); });
    client->start();
    Frame reply;
    if (!client->request(MsgLogin, loginRequest(mode, target, fixedText(user, 64), fixedText(password, 64), upgrade),
                         reply, std::max(timeoutMs, 5000))) {
        // The login was never registered, so the close handler sees id 0 and reports nothing.
        client->close();
        return failLogin(TARNIX_ERR_TIMEOUT);
    }
    LoginAnswer a;
    const int32_t result = readLoginAnswer(reply, a);
    if (result != ResOk) {
        client->close();
        return failLogin(mapResult(result));
    }
    login->token = a.token;
    Tarnix_DeviceInfo di{};
    di.analogChannels = a.analog;
    di.digitalChannels = a.digital;
    di.alarmIn = a.alarmIn;
    di.alarmOut = a.alarmOut;
    di.deviceType = a.deviceType;
    di.vendor = a.vendor;
    di.ptz = a.ptz;
    putText(di.name, sizeof di.name, a.name);
    putText(di.serial, sizeof di.serial, a.serial);
    putText(di.uuid, sizeof di.uuid, a.uuid);
    putText(di.mac, sizeof di.mac, a.mac);
    putText(di.firmware, sizeof di.firmware, a.firmware);
    // The caller's info is written only once the login has succeeded.
    if (info) *info = di;
    // All fields are set before registration, so any thread that finds the login in the table sees
    // it complete.
    login->ip = ip;
    login->port = port;
    login->upgradeLogin = upgrade;
    login->client = client;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        // Until this id is set, onSessionClosed only marks the login dropped and reports nothing.
        login->id = lib().nextLogin++;
        if (lib().nextLogin <= 0) lib().nextLogin = 1;
        lib().logins[login->id] = login;
    }
    if (error) *error = 0;
    startKeeper();
    // A drop that came before the login was registered is reported now.
    if (login->dropped) onSessionClosed(weak);
    return login->id;
}

// ------------------------------------------------------------------ media

void onMediaPush(const std::weak_ptr<Stream>& weak, const Frame& f)
{
    // Runs on the stream client's thread. The callbacks are copied under cbMu and called without
    // it, so setting a callback never waits for a running one.
    const auto s = weak.lock();
    if (!s || s->stopped) return;
    Tarnix_DataCallback data;
    Tarnix_PosCallback pos;
    Tarnix_TalkCallback talk;
    void *dataUser, *posUser, *talkUser;
    std::vector<std::vector<uint8_t>> early;
    {
        std::unique_lock<std::mutex> lk(s->cbMu);
        if (s->kind == StreamKind::Live && f.type == MsgData && !s->data && !s->waitedForCallback) {
            s->waitedForCallback = true;
            // cbMu is released during the wait, so Tarnix_SetRealDataCallback or stopStream can
            // take it; the wait ends early once either has run, and after 200 ms at most.
            s->callbackSet.wait_for(lk, kFirstBlockWait, [&] { return s->data || s->stopped; });
        }
        data = s->data, dataUser = s->dataUser;
        pos = s->pos, posUser = s->posUser;
        talk = s->talk, talkUser = s->talkUser;
        if (s->kind == StreamKind::Live && f.type == MsgData) {
            if (!data) {
                if (s->earlyBytes + f.payload.size() <= kEarlyLiveBytes) {
                    s->earlyBytes += f.payload.size();
                    s->early.push_back(f.payload);
                }
                return;
            }
            // Swapping under the lock hands each held block over exactly once.
            early.swap(s->early);
            s->earlyBytes = 0;
        }
    }
    // Only this stream's thread delivers, so the held blocks keep their order.
    for (const auto& b : early) {
        // Checked before each held block, so a stop from another thread or from an earlier
        // callback ends the delivery.
        if (s->stopped) return;
        data(s->handle, 0, b.data(), int32_t(b.size()), dataUser);
    }
    // After held blocks were delivered, the current block is dropped too if one of those callbacks
    // stopped the stream; without held blocks the check at the top already covered this.
    if (!early.empty() && s->stopped) return; // stopped from inside the callback
    if (f.type == MsgData) {
        const auto size = int32_t(f.payload.size());
        if (s->kind == StreamKind::Talk) {
            // The talk callback receives the bytes as char data with a flag of 0.
            if (talk) talk(s->handle, reinterpret_cast<const char*>(f.payload.data()), size, 0, talkUser);
        } else if (s->kind == StreamKind::Download) {
            std::lock_guard<std::mutex> lk(s->fileMu);
            // After a stop or the end position the file is null, and later data is dropped.
            if (s->file) std::fwrite(f.payload.data(), 1, f.payload.size(), s->file);
        } else if (data) {
            data(s->handle, 0, f.payload.data(), size, dataUser);
        }
    } else if (f.type == MsgPosition) {
        Reader r(f.payload);
        // A position push carries total and done; done equal to kPositionEnd marks the end.
        const uint32_t total = r.u32(), done = r.u32();
        if (!r.ok()) return;
        if (done == kPositionEnd) {
            // The file is complete before its end is reported.
            std::lock_guard<std::mutex> lk(s->fileMu);
            // Closing under fileMu before the position callback means the caller can use the file
            // as soon as it hears of the end.
            if (s->file) std::fclose(s->file);
            s->file = nullptr;
        }
        if (pos) pos(s->handle, total, done, posUser);
    }
}

// Reports a media connection that closed without a stop; stopStream and a failed open set stopped
// first, so neither reaches the callback. The stream stays in its table until stopped by handle.
void onMediaClosed(const std::weak_ptr<Stream>& weak)
{
    const auto s = weak.lock();
    if (!s || s->stopped) return;
    Tarnix_SubDisconnectCallback cb;
    void* user;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        cb = lib().subDisconnect;
        user = lib().subDisconnectUser;
    }
    if (cb) cb(s->loginId, s->handle, user);
}

using AttachArgs = MediaStream::Attach;

// Opens a media connection and registers it; the handle, or 0 with the last
// error set. `setup` fills the callbacks before the first push can arrive.
template <typename Setup>
int32_t openStream(int32_t loginId, StreamKind kind, const AttachArgs& a, Setup setup)
{
    // Order matters: the callbacks and file are set by setup before the client starts, so the
    // first push finds them. On any failure the stream is taken out of the table and its file
    // closed, so callers hand their FILE over to this function even when it fails.
    const auto login = findLogin(loginId);
    if (!login || login->loggedOut) return fail(TARNIX_ERR_BAD_PARAMETER);
    if (login->dropped) return fail(TARNIX_ERR_OFFLINE);
    auto s = std::make_shared<Stream>();
    s->handle = newHandle();
    s->loginId = loginId;
    s->kind = kind;
    setup(*s);
    // Media connections use a fixed 5000 ms, not the library's connect settings.
    auto client = Client::connect(login->ip, login->port, 5000);
    if (!client) {
        if (s->file) std::fclose(s->file);
        return fail(TARNIX_ERR_OFFLINE);
    }
    std::weak_ptr<Stream> weak = s;
    client->setPushHandler([weak](const Frame& f) { onMediaPush(weak, f); });
    client->setCloseHandler([weak] { onMediaClosed(weak); });
    s->client = client;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        lib().streams[s->handle] = s;
    }
    client->start();
    Frame reply;
    int32_t code = TARNIX_ERR_TIMEOUT;
    // The attach carries the session token, so the device ties this connection to the login.
    if (client->request(MsgAttach, MediaStream::attachRequest(login->token, a), reply, 5000)) {
        Reader r(reply.payload);
        const int32_t res = r.i32();
        code = r.ok() ? mapResult(res) : TARNIX_ERR_BAD_PARAMETER;
    }
    if (code != TARNIX_OK) {
        // Marked stopped before close, so onMediaClosed reports no sub-disconnect for a stream
        // that never opened.
        s->stopped = true;
        client->close();
        // lib().mu and then fileMu: this is the only place holding both, always in this order.
        std::lock_guard<std::mutex> lk(lib().mu);
        lib().streams.erase(s->handle);
        std::lock_guard<std::mutex> slk(s->fileMu);
        if (s->file) std::fclose(s->file);
        s->file = nullptr;
        return fail(code);
    }
    return s->handle;
}

// The file's name is read from its fixed-size field and its times are turned into time_t; the
// records' weekday fields play no part.
AttachArgs fileAttach(int32_t kind, const Tarnix_FileRecord& file)
{
    AttachArgs a;
    a.kind = kind;
    a.channel = file.channel;
    a.name = fixedText(file.name, sizeof file.name);
    a.start = fromTime(file.start);
    a.end = fromTime(file.end);
    a.fileId = file.id;
    return a;
}

// A handle of another kind stays in the table and yields nullptr, so the wrong stop call fails
// with a bad parameter and changes nothing.
std::shared_ptr<Stream> takeStream(int32_t handle, StreamKind kind)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().streams.find(handle);
    if (it == lib().streams.end() || it->second->kind != kind) return nullptr;
    auto s = it->second;
    lib().streams.erase(it);
    return s;
}

// Stops a stream: no callback of it runs after this returns, except when
// called from inside one of its callbacks, which returns at once.
int stopStream(int32_t handle, StreamKind kind)
{
    const auto s = takeStream(handle, kind);
    if (!s) return fail(TARNIX_ERR_BAD_PARAMETER);
    {
        // Setting stopped under the same lock the waiter checks its predicate under means the
        // wakeup below cannot be missed.
        std::lock_guard<std::mutex> lk(s->cbMu);  // a first block waiting for its callback wakes
        s->stopped = true;
    }
    s->callbackSet.notify_all();
    s->client->close();
    // Waits for a write in progress, so the file is never closed under a running fwrite.
    std::lock_guard<std::mutex> lk(s->fileMu);
    if (s->file) std::fclose(s->file);
    s->file = nullptr;
    return 1;
}

std::shared_ptr<Stream> findStream(int32_t handle)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().streams.find(handle);
    return it == lib().streams.end() ? nullptr : it->second;
}

bool parseIp(const std::string& text, uint8_t out[4])
{
    // inet_pton stores the address in network byte order, so the four dotted parts land in out[0]
    // to out[3] in written order.
    in_addr a{};
    if (inet_pton(AF_INET, text.c_str(), &a) != 1) return false;
    std::memcpy(out, &a.s_addr, 4);
    return true;
}

// The 400-byte search record of a device; false when its address is no IPv4 text.
bool searchRecordOf(const DirectoryEntry& e, Tarnix_SearchRecord& rec)
{
    // The record starts zeroed, so a mask or gateway that fails to parse stays all zero. The ports
    // besides TCP and the rate are fixed values, and UDP is TCP plus one: port 8000 gives 8001.
    rec = Tarnix_SearchRecord{};
    putText(rec.name, sizeof rec.name, e.name);
    if (!parseIp(e.ip, rec.ip)) return false;
    parseIp(e.mask, rec.mask);
    parseIp(e.gateway, rec.gateway);
    rec.tcpPort = e.port;
    rec.httpPort = 80;
    rec.udpPort = rec.tcpPort + 1;
    rec.sslPort = 8443;
    rec.maxBps = 4096;
    rec.protocol = e.vendor == 0 ? 0 : 1;
    putText(rec.mac, sizeof rec.mac, e.mac);
    putText(rec.serial, sizeof rec.serial, e.serial);
    rec.deviceType = e.deviceType;
    rec.channels = e.channels;
    return true;
}

std::vector<Tarnix_SearchRecord> searchRecords()
{
    std::vector<Tarnix_SearchRecord> out;
    for (const DirectoryEntry& e : directoryDevices(0)) {
        Tarnix_SearchRecord rec;
        if (searchRecordOf(e, rec)) out.push_back(rec);
    }
    return out;
}

std::string ipText(const uint8_t ip[4])
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%u.%u.%u.%u", ip[0], ip[1], ip[2], ip[3]);
    return buf;
}

void upgradeSender(std::shared_ptr<Upgrade> up, std::shared_ptr<std::ifstream> file, uint32_t size)
{
    // The file is read in chunks of at most 64 KiB, and each chunk waits up to 10 s for the
    // device's answer before the next is read.
    std::vector<char> chunk(64 * 1024);
    uint32_t sent = 0;
    while (sent < size && !up->closed) {
        // Each read asks for no more than what is still owed by the device's count; a read of 0
        // bytes, an early end of file, fails the upgrade.
        const auto n = uint32_t(file->read(chunk.data(), std::streamsize(std::min<size_t>(chunk.size(), size - sent))).gcount());
        if (n == 0) {
            // A failure is reported with total 0 and the error code in place of the sent count.
            up->report(TARNIX_UPGRADE_FAILED, 0, TARNIX_ERR_OPEN_FILE);
            return;
        }
        Frame reply;
        if (!up->login->client->request(MsgUpgradeData, std::vector<uint8_t>(chunk.begin(), chunk.begin() + n), reply,
                                        10000)) {
            up->report(TARNIX_UPGRADE_FAILED, 0, TARNIX_ERR_OFFLINE);
            return;
        }
        Reader r(reply.payload);
        const int32_t res = r.i32();
        // The device answers with its result and the bytes it has taken so far.
        const uint32_t acked = r.u32();
        if (res != ResOk) {
            up->report(TARNIX_UPGRADE_FAILED, 0, mapResult(res));
            return;
        }
        // Progress follows the device's count, capped at size, rather than the bytes read here.
        sent = std::min(acked, size);
        up->report(TARNIX_UPGRADE_RUNNING, int32_t(size), int32_t(sent));
    }
}

// Kind 0 is the file upgrade, sized and streamed by upgradeSender; kind 1 sends only the fixed
// online block with size 0, and its progress comes only from device pushes. The Upgrade holds the
// login strongly, so the sender can still reach its client after Tarnix_Logout, where requests
// then fail as offline.
int32_t startUpgrade(int32_t loginId, int32_t kind, uint32_t size, const char* block, Tarnix_UpgradeCallback cb,
                     void* user, std::shared_ptr<std::ifstream> file)
{
    const auto login = findLogin(loginId);
    if (!login || login->loggedOut) return fail(TARNIX_ERR_BAD_PARAMETER);
    auto up = std::make_shared<Upgrade>();
    up->handle = newHandle();
    up->loginId = loginId;
    up->login = login;
    up->callback = cb;
    up->user = user;
    {
        // Registered first: the device may push progress as soon as it answers.
        std::lock_guard<std::mutex> lk(lib().mu);
        lib().upgrades[up->handle] = up;
    }
    Writer w;
    w.i32(kind).u32(size);
    // The block is sent as exactly TARNIX_ONLINE_UPGRADE_BLOCK bytes.
    if (block) w.bytes(block, TARNIX_ONLINE_UPGRADE_BLOCK);
    Frame reply;
    if (!sessionCall(loginId, MsgUpgradeBegin, w.take(), reply, 5000)) {
        std::lock_guard<std::mutex> lk(lib().mu);
        lib().upgrades.erase(up->handle);
        return 0;
    }
    // The detached thread holds the Upgrade and the stream, so both live until it ends.
    if (file) std::thread(upgradeSender, up, file, size).detach();
    return up->handle;
}

}  // namespace

// ====================================================================== API

extern "C" {

// Only stores the disconnect callback; the other callbacks have their own setters.
int Tarnix_Init(Tarnix_DisconnectCallback callback, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().disconnect = callback;
    lib().disconnectUser = user;
    return 1;
}

// Upgrades are closed first so no progress call runs during teardown, then streams, then logins;
// the callbacks are cleared last. The keeper thread keeps running but finds no logins.
void Tarnix_Cleanup(void)
{
    std::vector<int32_t> streams, logins;
    std::vector<std::shared_ptr<Upgrade>> ups;
    {
        std::lock_guard<std::mutex> lk(lib().mu);
        for (const auto& kv : lib().streams) streams.push_back(kv.first);
        for (const auto& kv : lib().logins) logins.push_back(kv.first);
        for (const auto& kv : lib().upgrades) ups.push_back(kv.second);
        // Clearing the table now makes Tarnix_UpgradeState fail for these handles.
        lib().upgrades.clear();
    }
    for (const auto& u : ups) u->close();
    for (int32_t h : streams) {
        // The kind is looked up because stopStream refuses a mismatched kind; a handle stopped
        // meanwhile is skipped.
        const auto s = findStream(h);
        if (s) stopStream(h, s->kind);
    }
    for (int32_t id : logins) Tarnix_Logout(id);
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().disconnect = nullptr;
    lib().message = nullptr;
    lib().subDisconnect = nullptr;
}

int Tarnix_SetMessageCallback(Tarnix_MessageCallback callback, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().message = callback;
    lib().messageUser = user;
    return 1;
}

int Tarnix_SetSubDisconnectCallback(Tarnix_SubDisconnectCallback callback, void* user)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().subDisconnect = callback;
    lib().subDisconnectUser = user;
    return 1;
}

// A timeout of 0 or less becomes 5000 ms, and tries are clamped to 1..10: 25 gives 10, 0 gives 1.
// Only later logins use the new values.
void Tarnix_SetConnectTime(int32_t timeoutMs, int32_t tries)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    lib().connectTimeoutMs = timeoutMs > 0 ? timeoutMs : 5000;
    lib().connectTries = tries > 0 ? std::min(tries, 10) : 1;
}

// This thread's last error only.
int32_t Tarnix_GetLastError(void) { return t_lastError; }

int32_t Tarnix_Login(const char* address, uint16_t port, const char* user, const char* password,
                     Tarnix_DeviceInfo* info, int* error, int connectType)
{
    return doLogin(address, port, user, password, info, error, connectType, false);
}

// The int argument is ignored; this always logs in by address and marks the login as an upgrade
// login.
int32_t Tarnix_LoginUpgrade(const char* address, uint16_t port, const char* user, const char* password,
                            Tarnix_DeviceInfo* info, int, int* error)
{
    return doLogin(address, port, user, password, info, error, TARNIX_CONNECT_ADDRESS, true);
}

// The login is removed first, so a second logout of the same id fails. loggedOut is set before
// close, so the close handler reports no drop. Streams opened through this login stay in their
// table until stopped by handle.
int Tarnix_Logout(int32_t loginId)
{
    const auto login = takeFrom(lib().logins, loginId);
    if (!login) return fail(TARNIX_ERR_BAD_PARAMETER);
    login->loggedOut = true;
    // The logout message is sent only while the connection is still up.
    if (!login->dropped && login->client->isOpen()) login->client->send(MsgLogout, {});
    login->client->close();
    return 1;  // also for a login already reported dropped
}

int Tarnix_SetSystemTime(int32_t loginId, const Tarnix_Time* t)
{
    if (!t) return fail(TARNIX_ERR_BAD_PARAMETER);
    Writer w;
    // Six time fields and a trailing 0 are sent; the caller's weekday and daylight flag are not.
    w.i32(t->year).i32(t->month).i32(t->day).i32(t->hour).i32(t->minute).i32(t->second).i32(0);
    return sessionCode(loginId, MsgTimeSet, w.take(), 5000);
}

// No data callback is set here; blocks that come before Tarnix_SetRealDataCallback are held as
// early blocks.
int32_t Tarnix_RealPlay(int32_t loginId, const Tarnix_ClientInfo* client)
{
    if (!client) return fail(TARNIX_ERR_BAD_PARAMETER);
    AttachArgs a;
    a.kind = MediaLive;
    a.channel = client->channel;
    a.stream = client->stream;
    return openStream(loginId, StreamKind::Live, a, [](Stream&) {});
}

int Tarnix_SetRealDataCallback(int32_t handle, Tarnix_DataCallback callback, void* user)
{
    const auto s = findStream(handle);
    if (!s || s->kind != StreamKind::Live) return fail(TARNIX_ERR_BAD_PARAMETER);
    {
        std::lock_guard<std::mutex> lk(s->cbMu);
        s->data = callback;
        s->dataUser = user;
    }
    // Wakes a first block that may be waiting for this callback.
    s->callbackSet.notify_all();
    return 1;
}

int Tarnix_StopRealPlay(int32_t handle, void*) { return stopStream(handle, StreamKind::Live); }

// Returns 1 or the error code, not 0. A longer answer is cut to size: a 300-byte answer into a
// 256-byte buffer copies 256 and reports 256.
int Tarnix_GetDevConfig(int32_t loginId, uint32_t command, int channel, char* buffer, uint32_t size,
                        uint32_t* bytesReturned, int timeoutMs)
{
    if (bytesReturned) *bytesReturned = 0;
    // The requested size must fit a frame payload with 64 bytes to spare.
    if (!buffer || size > kMaxPayload - 64) return fail(TARNIX_ERR_BAD_PARAMETER), TARNIX_ERR_BAD_PARAMETER;
    Frame reply;
    if (!sessionCall(loginId, MsgGetConfig, Writer().u32(command).i32(channel).u32(size).take(), reply, timeoutMs))
        return t_lastError;
    Reader r(reply.payload);
    r.i32();
    const uint32_t n = r.u32();
    // The answer is result, length and data; a length beyond the bytes received is refused.
    if (!r.ok() || n > r.remaining()) return fail(TARNIX_ERR_BAD_PARAMETER), TARNIX_ERR_BAD_PARAMETER;
    const uint32_t copy = std::min(n, size);
    std::memcpy(buffer, r.rest(), copy);
    if (bytesReturned) *bytesReturned = copy;
    return 1;
}

int Tarnix_SetDevConfig(int32_t loginId, uint32_t command, int channel, const char* buffer, uint32_t size,
                        int timeoutMs)
{
    // A null buffer is allowed only with size 0.
    if ((!buffer && size) || size > kMaxPayload - 64) return fail(TARNIX_ERR_BAD_PARAMETER), TARNIX_ERR_BAD_PARAMETER;
    Writer w;
    w.u32(command).i32(channel).u32(size).bytes(buffer, size);
    return sessionCode(loginId, MsgSetConfig, w.take(), timeoutMs);
}

// The buffer must be large enough for the most records each kind can write, since no buffer size
// is passed in.
int Tarnix_SearchChannels(int32_t loginId, char* buffer, int kind, int timeoutMs)
{
    if (!buffer || (kind != SearchLocal && kind != SearchAllProtocols && kind != SearchOwnProtocol))
        return fail(TARNIX_ERR_BAD_PARAMETER);
    Frame reply;
    if (!sessionCall(loginId, MsgChannelSearch, Writer().i32(kind).take(), reply, timeoutMs)) return 0;
    Reader r(reply.payload);
    r.i32();  // result, checked by the call
    // Local results are host records back to back from the start, with no count; an entry whose
    // address fails to parse is skipped without leaving a gap.
    if (kind == SearchLocal) {
        // Only the records of the devices found are written.
        const auto found = channelSearchEntries(r, TARNIX_LOCAL_SEARCH_MAX);
        size_t n = 0;
        for (const DirectoryEntry& e : found) {
            Tarnix_NetCommon host{};
            putText(host.hostName, sizeof host.hostName, e.name);
            if (!parseIp(e.ip, host.ip)) continue;
            parseIp(e.mask, host.mask);
            parseIp(e.gateway, host.gateway);
            host.httpPort = 80;
            host.tcpPort = e.port;
            host.sslPort = 8443;
            host.udpPort = e.port + 1;
            host.maxConnections = 10;
            host.kind = e.vendor == 0 ? 0 : 1;
            putText(host.mac, sizeof host.mac, e.mac);
            std::memcpy(buffer + n++ * sizeof host, &host, sizeof host);
        }
        return 1;
    }
    // The other kinds write the record count at offset 0 and the records from the entries offset,
    // skipping entries whose address fails to parse.
    const auto found = channelSearchEntries(r, TARNIX_PROTOCOL_SEARCH_MAX);
    int32_t n = 0;
    const size_t entries = offsetof(Tarnix_SearchList, entries);
    for (const DirectoryEntry& e : found) {
        Tarnix_SearchRecord rec;
        if (searchRecordOf(e, rec)) std::memcpy(buffer + entries + size_t(n++) * sizeof rec, &rec, sizeof rec);
    }
    std::memcpy(buffer, &n, sizeof n);
    return 1;
}

int Tarnix_PtzControl(int32_t loginId, int channel, int command, int stop, int speed)
{
    // For commands 0 to 7 the speed is sent in the third field as well as the fourth; other
    // commands send 0 in the third.
    const bool panTilt = command >= 0 && command <= 7;
    Writer w;
    w.i32(channel).i32(command).i32(panTilt ? speed : 0).i32(speed).i32(0).i32(stop ? 1 : 0);
    Frame reply;
    return sessionCall(loginId, MsgPtz, w.take(), reply, 5000) ? 1 : 0;
}

int Tarnix_PtzControlEx(int32_t loginId, int channel, int command, int p1, int p2, int p3, int stop)
{
    Writer w;
    w.i32(channel).i32(command).i32(p1).i32(p2).i32(p3).i32(stop ? 1 : 0);
    Frame reply;
    return sessionCall(loginId, MsgPtz, w.take(), reply, 5000) ? 1 : 0;
}

int Tarnix_PtzTourControl(int32_t loginId, int channel, const Tarnix_PtzTour* tour)
{
    if (!tour) return fail(TARNIX_ERR_BAD_PARAMETER);
    // Passes the tour's three parameters and its stop flag through Tarnix_PtzControlEx with a
    // fixed command value.
    return Tarnix_PtzControlEx(loginId, channel, 31, tour->p1, tour->p2, tour->p3, tour->stop);
}

int32_t Tarnix_StartTalk(int32_t loginId, Tarnix_TalkCallback callback, void* user)
{
    AttachArgs a;
    a.kind = MediaTalk;
    // The talk callback is in place before the media client starts, so the first audio block
    // reaches it.
    return openStream(loginId, StreamKind::Talk, a, [&](Stream& s) {
        s.talk = callback;
        s.talkUser = user;
    });
}

int Tarnix_SendTalk(int32_t handle, const char* data, int32_t length)
{
    const auto s = findStream(handle);
    // Length must be from 1 to kMaxPayload; the data goes out without waiting for any reply.
    if (!s || s->kind != StreamKind::Talk || !data || length <= 0 || uint32_t(length) > kMaxPayload)
        return fail(TARNIX_ERR_BAD_PARAMETER);
    if (!s->client->send(MsgTalkData, std::vector<uint8_t>(data, data + length))) return fail(TARNIX_ERR_OFFLINE);
    return 1;
}

int Tarnix_StopTalk(int32_t handle) { return stopStream(handle, StreamKind::Talk); }

int Tarnix_FindFiles(int32_t loginId, const Tarnix_FindInfo* query, Tarnix_FileRecord* buffer, int bufferSize,
                     int* count, int timeoutMs)
{
    if (count) *count = 0;
    if (!query || !buffer || bufferSize < int(sizeof(Tarnix_FileRecord))) return fail(TARNIX_ERR_BAD_PARAMETER);
    // The record limit is the smaller of TARNIX_MAX_FIND_RECORDS and what the buffer holds: 1000
    // bytes hold 5 records of 188 bytes.
    const int max = std::min(TARNIX_MAX_FIND_RECORDS, bufferSize / int(sizeof(Tarnix_FileRecord)));
    Writer w;
    w.i32(query->channel).i32(query->type).i64(fromTime6(query->start)).i64(fromTime6(query->end)).i32(max);
    Frame reply;
    if (!sessionCall(loginId, MsgFindFiles, w.take(), reply, timeoutMs)) return 0;
    Reader r(reply.payload);
    r.i32();
    const int32_t n = r.i32();
    int got = 0;
    // The device's count is trusted only up to max; reading stops at the first record the payload
    // cannot complete.
    for (int i = 0; i < n && got < max; ++i) {
        Tarnix_FileRecord rec{};
        rec.channel = r.i32();
        rec.size = r.i32();
        r.i32();  // type: the name carries it
        // The name field is 108 bytes, the span from its offset 8 to the start time at 116.
        putText(rec.name, sizeof rec.name, r.text(108));
        rec.start = toTime(std::time_t(r.i64()));
        rec.end = toTime(std::time_t(r.i64()));
        rec.id = r.i32();
        if (!r.ok()) break;
        buffer[got++] = rec;
    }
    if (count) *count = got;
    return 1;
}

int32_t Tarnix_PlayFile(int32_t loginId, const Tarnix_FileRecord* file, Tarnix_PosCallback posCallback,
                        Tarnix_DataCallback dataCallback, void* user)
{
    if (!file) return fail(TARNIX_ERR_BAD_PARAMETER);
    // The position and data callbacks share the one user pointer.
    return openStream(loginId, StreamKind::Play, fileAttach(MediaPlayFile, *file), [&](Stream& s) {
        s.pos = posCallback;
        s.posUser = user;
        s.data = dataCallback;
        s.dataUser = user;
    });
}

int32_t Tarnix_PlayRange(int32_t loginId, const Tarnix_FindInfo* query, Tarnix_DataCallback dataCallback,
                         void* dataUser, Tarnix_PosCallback posCallback, void* posUser)
{
    if (!query) return fail(TARNIX_ERR_BAD_PARAMETER);
    AttachArgs a;
    a.kind = MediaPlayRange;
    a.channel = query->channel;
    a.start = fromTime6(query->start);
    a.end = fromTime6(query->end);
    return openStream(loginId, StreamKind::Play, a, [&](Stream& s) {
        s.pos = posCallback;
        s.posUser = posUser;
        s.data = dataCallback;
        s.dataUser = dataUser;
    });
}

int32_t Tarnix_DownloadFile(int32_t loginId, const Tarnix_FileRecord* file, const char* path,
                            Tarnix_PosCallback posCallback, void* user, void*)
{
    if (!file || !path || !*path) return fail(TARNIX_ERR_BAD_PARAMETER);
    // The file is created or truncated before connecting; openStream takes it over and closes it
    // on any failure.
    std::FILE* out = std::fopen(path, "wb");
    if (!out) return fail(TARNIX_ERR_OPEN_FILE);
    return openStream(loginId, StreamKind::Download, fileAttach(MediaDownloadFile, *file), [&](Stream& s) {
        s.pos = posCallback;
        s.posUser = user;
        s.file = out;
    });
}

int32_t Tarnix_DownloadRange(int32_t loginId, Tarnix_FindInfo* query, const char* folder, int,
                             Tarnix_PosCallback posCallback, void* user, void*)
{
    // A non-empty fileName in the query names the target, truncating any existing file; otherwise
    // a new name is made in folder.
    if (!query || !folder) return fail(TARNIX_ERR_BAD_PARAMETER);
    AttachArgs a;
    a.kind = MediaDownloadRange;
    a.channel = query->channel;
    a.start = fromTime6(query->start);
    a.end = fromTime6(query->end);
    std::string path = fixedText(query->fileName, sizeof query->fileName);
    std::FILE* out = nullptr;
    if (!path.empty()) {
        // The caller's file.
        out = std::fopen(path.c_str(), "wb");
        if (!out) return fail(TARNIX_ERR_OPEN_FILE);
    } else {
        // Trailing slashes are trimmed, but a lone "/" stays; folder "out/" and channel 0 give
        // "out/ch1_<start>_<end>.h264", with 14-digit stamps.
        std::string dir = fixedText(folder, 1024);
        while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
        const std::string base = dir + "/ch" + std::to_string(a.channel + 1) + "_" + stamp(std::time_t(a.start)) +
                                 "_" + stamp(std::time_t(a.end));
        // Two downloads of one range never share a file: the name is created
        // exclusively, with "_1", "_2", ... when it is taken.
        for (int n = 0; n < 1000 && !out; ++n) {
            path = base + (n ? "_" + std::to_string(n) : std::string()) + ".h264";
            // The name must fit in fileName with its terminator, since it is written back there.
            if (path.size() >= sizeof query->fileName) return fail(TARNIX_ERR_BAD_PARAMETER);
            // "x" creates the file only if it does not exist, failing with EEXIST otherwise, so
            // the loop moves on to the next suffix.
            out = std::fopen(path.c_str(), "wbx");
            if (!out && errno != EEXIST) return fail(TARNIX_ERR_OPEN_FILE);
        }
    }
    // Reached when all 1000 names were taken.
    if (!out) return fail(TARNIX_ERR_OPEN_FILE);
    const int32_t h = openStream(loginId, StreamKind::Download, a, [&](Stream& s) {
        s.pos = posCallback;
        s.posUser = user;
        s.file = out;
    });
    // The chosen name is written back only when the stream opened.
    if (h) putText(query->fileName, sizeof query->fileName, path);
    return h;
}

int Tarnix_PlayControl(int32_t handle, int code, int value)
{
    const auto s = findStream(handle);
    if (!s || s->kind != StreamKind::Play) return fail(TARNIX_ERR_BAD_PARAMETER);
    // Pause, resume, seek and speed map to operations 0 to 3. A speed step is clamped to 0..3 and
    // negated for slower: faster 5 sends 3, slower 2 sends -2.
    int32_t op, v = 0;
    switch (code) {
    case TARNIX_PLAY_PAUSE: op = 0; break;
    case TARNIX_PLAY_RESUME: op = 1; break;
    case TARNIX_PLAY_SEEK: op = 2, v = value; break;
    case TARNIX_PLAY_FASTER: op = 3, v = std::max(0, std::min(value, 3)); break;
    case TARNIX_PLAY_SLOWER: op = 3, v = -std::max(0, std::min(value, 3)); break;
    default: return fail(TARNIX_ERR_BAD_PARAMETER);
    }
    // Sent without waiting for any reply.
    if (!s->client->send(MsgControl, Writer().i32(op).i32(v).take())) return fail(TARNIX_ERR_OFFLINE);
    return 1;
}

int Tarnix_StopPlay(int32_t handle) { return stopStream(handle, StreamKind::Play); }
int Tarnix_StopDownload(int32_t handle) { return stopStream(handle, StreamKind::Download); }

int Tarnix_SearchDevices(char* buffer, int size, int* bytesReturned, int)
{
    if (bytesReturned) *bytesReturned = 0;
    if (!buffer || size < 0) return fail(TARNIX_ERR_BAD_PARAMETER);
    const auto recs = searchRecords();
    // Only whole records that fit are copied: 1000 bytes take 2 records, reporting 800 bytes, and
    // further devices are left out.
    size_t n = std::min(recs.size(), size_t(size) / sizeof(Tarnix_SearchRecord));
    if (n) std::memcpy(buffer, recs.data(), n * sizeof(Tarnix_SearchRecord));
    if (bytesReturned) *bytesReturned = int(n * sizeof(Tarnix_SearchRecord));
    return 1;
}

int Tarnix_SearchDevicesCb(Tarnix_SearchCallback callback, void* user, int)
{
    if (!callback) return fail(TARNIX_ERR_BAD_PARAMETER);
    // Each record is passed as a pointer to a copy that lives only for that call.
    for (auto rec : searchRecords()) callback(&rec, user);
    return 1;
}

int Tarnix_SetNetNoLogin(int command, int, const char* record, int size, int)
{
    // Only one command value is accepted, and the record must be at least a full
    // Tarnix_NetSetRecord.
    if (command != 20 || !record || size < int(sizeof(Tarnix_NetSetRecord)))
        return fail(TARNIX_ERR_BAD_PARAMETER), TARNIX_ERR_BAD_PARAMETER;
    Tarnix_NetSetRecord rec;
    // Copied into a local struct before its fields are read, so the caller's buffer needs no
    // particular alignment.
    std::memcpy(&rec, record, sizeof rec);
    const int port = rec.values[TARNIX_NETSET_TCP_PORT];
    if (port < 0 || port > 65535) return fail(TARNIX_ERR_BAD_PARAMETER), TARNIX_ERR_BAD_PARAMETER;
    // The fields are joined by tabs into one text line for the directory service.
    const std::string line = "setnet\t" + fixedText(rec.mac, sizeof rec.mac) + "\t" + ipText(rec.ip) + "\t" +
                             ipText(rec.mask) + "\t" + ipText(rec.gateway) + "\t" + std::to_string(port) + "\t" +
                             fixedText(rec.user, sizeof rec.user) + "\t" + fixedText(rec.password, sizeof rec.password);
    std::string ip, answer;
    uint16_t dirPort = 0;
    // A line break in the fields, a missing directory or a failed query are all returned as a
    // timeout.
    if (line.find('\n') != std::string::npos || !directoryEndpoint(ip, dirPort) ||
        !controlQuery(ip, dirPort, line, answer, 7000))
        return fail(TARNIX_ERR_TIMEOUT), TARNIX_ERR_TIMEOUT;
    // Returns 1 on success and the error code itself, not 0, on failure.
    if (answer.rfind("OK", 0) == 0) return 1;
    // "ERR <n>" carries a device result code, and a wrong password gets its own code here; any
    // other answer counts as a bad parameter.
    const int code = answer.rfind("ERR ", 0) == 0 ? std::atoi(answer.c_str() + 4) : ResBadParameter;
    const int32_t err = code == ResBadPassword ? TARNIX_ERR_NETSET_PASSWORD : mapResult(code);
    fail(err);
    return err;
}

int Tarnix_AlarmOpen(int32_t loginId)
{
    Frame reply;
    // Subscribes with 1; alarms then arrive through the message callback set by
    // Tarnix_SetMessageCallback.
    return sessionCall(loginId, MsgAlarmSubscribe, Writer().i32(1).take(), reply, 5000) ? 1 : 0;
}

int Tarnix_AlarmClose(int32_t loginId)
{
    Frame reply;
    return sessionCall(loginId, MsgAlarmSubscribe, Writer().i32(0).take(), reply, 5000) ? 1 : 0;
}

int Tarnix_FindDeviceLog(int32_t loginId, const Tarnix_LogQuery* query, char* buffer, int size, int timeoutMs)
{
    if (!query || !buffer || size < 4) return fail(TARNIX_ERR_BAD_PARAMETER);
    // The time range is sent only when both years are above 0; otherwise both times go out as 0.
    const bool timed = query->start.year > 0 && query->end.year > 0;
    Writer w;
    w.i32(query->type).i32(query->position).i64(timed ? fromTime(query->start) : 0).i64(timed ? fromTime(query->end) : 0);
    Frame reply;
    if (!sessionCall(loginId, MsgFindLog, w.take(), reply, timeoutMs)) return 0;
    Reader r(reply.payload);
    r.i32();
    const int32_t n = r.i32();
    // The buffer holds a 4-byte count and then items, so 1000 bytes take (1000 - 4) / 160 = 6
    // items, capped at TARNIX_MAX_LOG_ITEMS.
    const int cap = std::min(TARNIX_MAX_LOG_ITEMS, (size - 4) / int(sizeof(Tarnix_LogItem)));
    int32_t got = 0;
    for (int i = 0; i < n && got < cap; ++i) {
        Tarnix_LogItem item{};
        putText(item.type, sizeof item.type, r.text(24));
        putText(item.user, sizeof item.user, r.text(32));
        putText(item.data, sizeof item.data, r.text(68));
        const Tarnix_Time t = readTime6(r);
        item.time = t;
        // The device sends no weekday, and it is left at 0.
        item.time.wday = 0;
        item.position = r.i32();
        if (!r.ok()) break;
        std::memcpy(buffer + 4 + size_t(got) * sizeof item, &item, sizeof item);
        ++got;
    }
    // The count is written after the items, and is 0 when none fit or the answer held none.
    std::memcpy(buffer, &got, 4);
    return 1;
}

int Tarnix_Reboot(int32_t loginId, int, int timeoutMs)
{
    // Returns 1, TARNIX_ERR_REBOOT_NEEDED or the error code.
    return sessionCode(loginId, MsgReboot, {}, timeoutMs);
}

int32_t Tarnix_UpgradeFile(int32_t loginId, const char* path, int, Tarnix_UpgradeCallback callback, void* user)
{
    if (!path) return fail(TARNIX_ERR_OPEN_FILE);
    // The size is found by seeking to the end; the stream is then put back at the start for
    // upgradeSender.
    auto file = std::make_shared<std::ifstream>(path, std::ios::binary);
    if (!*file) return fail(TARNIX_ERR_OPEN_FILE);
    file->seekg(0, std::ios::end);
    const std::streamoff size = file->tellg();
    file->seekg(0);
    // An empty file, or one beyond the 32-bit signed range that progress reports use, is refused
    // as a file error.
    if (size <= 0 || size > 0x7fffffff) return fail(TARNIX_ERR_OPEN_FILE);
    return startUpgrade(loginId, 0, uint32_t(size), nullptr, callback, user, file);
}

int32_t Tarnix_UpgradeOnline(int32_t loginId, const char* block, int, Tarnix_UpgradeCallback callback, void* user)
{
    if (!block) return fail(TARNIX_ERR_BAD_PARAMETER);
    // Sends the caller's block with size 0; no sender thread is started.
    return startUpgrade(loginId, 1, 0, block, callback, user, nullptr);
}

int Tarnix_UpgradeState(int32_t handle)
{
    std::lock_guard<std::mutex> lk(lib().mu);
    const auto it = lib().upgrades.find(handle);
    // A closed or unknown handle fails with a bad parameter.
    return it == lib().upgrades.end() ? fail(TARNIX_ERR_BAD_PARAMETER) : it->second->state.load();
}

int Tarnix_UpgradeClose(int32_t handle)
{
    // Removed from the table first, then closed: the sender thread sees closed and stops after its
    // current chunk, and no progress call comes after this returns.
    const auto up = takeFrom(lib().upgrades, handle);
    if (!up) return fail(TARNIX_ERR_BAD_PARAMETER);
    up->close();
    return 1;
}

}  // extern "C"
