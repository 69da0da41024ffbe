/*
 * Implements the C cloud-client exports as request and reply exchanges with the simulator's cloud
 * service over one shared connection. Init checks the host and port, stores them with the time-out
 * in a process-wide State, and sends a start message. Each later export encodes its fields with
 * Writer and sends them through call(), which holds the state mutex, reconnects once if the
 * connection broke and waits for the reply. The reply is then decoded with Reader. Until Init
 * succeeds the stored host is empty, and every export that reaches call() answers -100.
 */
#include "ZarnCloudClientAPI.h"

#include "simproto/Net.h"

#include <cstddef>
#include <cstring>
#include <mutex>

// These checks pin the structs to the byte layout the header documents, so different padding fails
// the build instead of moving fields that callers index into. For example, name starts at 20
// because serial is 20 bytes, and user starts at 148 = 20 + 128.
static_assert(sizeof(ZarnCloudDeviceEntry) == 180, "device entry layout");
static_assert(offsetof(ZarnCloudDeviceEntry, name) == 20 && offsetof(ZarnCloudDeviceEntry, user) == 148 &&
                  offsetof(ZarnCloudDeviceEntry, password) == 164,
              "device entry offsets");
static_assert(sizeof(ZarnCloudAddRecord) == 256, "add record layout");
static_assert(offsetof(ZarnCloudAddRecord, address) == 160 && offsetof(ZarnCloudAddRecord, port) == 192 &&
                  offsetof(ZarnCloudAddRecord, user) == 224 && offsetof(ZarnCloudAddRecord, password) == 240,
              "add record offsets");
// The total is 1188 = 4 + 32 + 128 + 1024, so download sits at 36 = 4 + 32 and description at 164
// = 36 + 128.
static_assert(sizeof(ZarnCloudUpdateQuery) == 1188, "update query layout");
static_assert(offsetof(ZarnCloudUpdateQuery, download) == 36 && offsetof(ZarnCloudUpdateQuery, description) == 164,
              "update query offsets");
// build starts at 68 = 4 reserved bytes + 64 bytes of kind.
static_assert(sizeof(ZarnCloudClientRecord) == 71936 && offsetof(ZarnCloudClientRecord, build) == 68,
              "client record layout");

using namespace simproto;

namespace {
constexpr int kNoConnection = -9;
constexpr int kTimeout = -12;
constexpr int kBadRequest = -30;
constexpr int kNotInitialised = -100;

// The settings and the single connection shared by every export. Each field is read or written
// only while mu is held. An empty host means the library is not initialised.
struct State {
    std::mutex mu;
    std::string host;
    int port = 0;
    int timeoutMs = 5000;
    std::shared_ptr<Client> client;
};
// A function-local static is built on first use, and C++11 makes that first construction
// thread-safe.
State& state()
{
    static State s;
    return s;
}

// A null pointer gives an empty string and is never read. n bounds the read to the size of the
// struct field.
std::string text(const char* p, size_t n) { return p ? fixedText(p, n) : std::string(); }
// Caller strings come without a size, so fixedText is given a bound of 256.
std::string ctext(const char* p) { return p ? fixedText(p, 256) : std::string(); }

// One request over the kept connection, reconnecting once when it broke.
// Holds the state lock: calls of the library are serialised.
int call(uint16_t type, const std::vector<uint8_t>& payload, Frame& reply)
{
    State& s = state();
    std::lock_guard<std::mutex> lk(s.mu);
    if (s.host.empty()) return kNotInitialised;
    // At most two rounds. If a request fails and the connection is found closed, the next round
    // reconnects and sends the request once more.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!s.client || !s.client->isOpen()) {
            // A client that is no longer open is closed before it is replaced.
            if (s.client) s.client->close();
            s.client = Client::connect(s.host, uint16_t(s.port), s.timeoutMs);
            // A failed connect ends the call with -9 at once, with no second round.
            if (!s.client) return kNoConnection;
            s.client->start();
        }
        if (s.client->request(type, payload, reply, s.timeoutMs)) return 1;
        // A failed request on a connection that is still open is reported as a time-out and is not
        // retried.
        if (s.client->isOpen()) return kTimeout;
    }
    // This is reached only when the request also failed on the fresh connection and that
    // connection closed.
    return kNoConnection;
}

int resultOf(const Frame& reply)
{
    // The first int32 of the reply is the result. A payload too short to hold it gives -30.
    Reader r(reply.payload);
    const int32_t v = r.i32();
    return r.ok() ? v : kBadRequest;
}
}  // namespace

extern "C" {

int ZarnCloudClient_Init(const char* host, int port, int timeoutMs)
{
    const std::string h = host ? host : "";
    const bool usable = isLoopbackAddress(h) && port > 0 && port <= 65535;
    State& s = state();
    {
        std::lock_guard<std::mutex> lk(s.mu);
        // Any previous connection is closed and dropped, so the next call() connects with the new
        // settings.
        if (s.client) s.client->close();
        s.client.reset();
        // An unusable address leaves host empty, so later exports answer -100 instead of trying to
        // connect.
        s.host = usable ? h : std::string();
        s.port = port;
        // A time-out of zero or below falls back to 5000 ms.
        s.timeoutMs = timeoutMs > 0 ? timeoutMs : 5000;
    }
    // The lock is released before call(), which takes mu itself. std::mutex is not recursive, so
    // still holding it here would deadlock.
    if (!usable) return kNoConnection;
    Frame reply;
    const int rc = call(MsgCloudInit, {}, reply);
    if (rc < 0) {
        // A failed start leaves the library without a service.
        std::lock_guard<std::mutex> lk(s.mu);
        s.host.clear();
        return rc;
    }
    return resultOf(reply);
}

int ZarnCloudClient_TestUpdate(ZarnCloudUpdateQuery* query, const ZarnCloudClientRecord*, int)
{
    if (!query) return kBadRequest;
    Frame reply;
    const int rc = call(MsgCloudTestUpdate, Writer().str(text(query->version, sizeof query->version)).take(), reply);
    if (rc < 0) return rc;
    Reader r(reply.payload);
    const int32_t result = r.i32();
    // All four fields are decoded before any is written, so a malformed reply leaves *query
    // untouched.
    const std::string version = r.str(), download = r.str(), description = r.str();
    if (!r.ok()) return kBadRequest;
    query->result = result;
    putText(query->version, sizeof query->version, version);
    putText(query->download, sizeof query->download, download);
    putText(query->description, sizeof query->description, description);
    return result;
}

int ZarnCloudClient_GetDeviceByUserName(char* buffer, const char* account, const char* password)
{
    if (!buffer) return kBadRequest;
    Frame reply;
    const int rc = call(MsgCloudDeviceList, Writer().str(ctext(account)).str(ctext(password)).take(), reply);
    if (rc < 0) return rc;
    Reader r(reply.payload);
    const int32_t count = r.i32();
    if (!r.ok()) return kBadRequest;
    // A negative count is the service's own error code and is passed on as it is.
    if (count < 0) return count;
    int n = 0;
    // At most 100 entries, that is 18000 bytes, are written. A truncated record stops the loop,
    // and the entries already copied are kept and counted.
    for (int i = 0; i < count && n < ZARNCLOUD_MAX_DEVICES; ++i) {
        const std::string serial = r.str(), name = r.str(), user = r.str(), pass = r.str();
        if (!r.ok()) break;
        ZarnCloudDeviceEntry e{};
        putText(e.serial, sizeof e.serial, serial);
        // The name is bounded to 64 of its 128 bytes, in line with the header's note that names of
        // up to 63 bytes are used.
        putText(e.name, 64, name);
        putText(e.user, sizeof e.user, user);
        putText(e.password, sizeof e.password, pass);
        // The entry is built zeroed and then copied as bytes, because buffer is a plain char
        // array. Entry n starts at n * 180, so the third entry is at 360.
        std::memcpy(buffer + size_t(n) * sizeof e, &e, sizeof e);
        ++n;
    }
    return n;
}

int ZarnCloudClient_AddDevice(ZarnCloudAddRecord rec, const char* account, const char* password)
{
    Writer w;
    // Fields go out in the order serial, name, address, port, user and password, followed by the
    // account and its password. reserved1 is not sent.
    w.str(text(rec.serial, sizeof rec.serial)).str(text(rec.name, sizeof rec.name));
    w.str(text(rec.address, sizeof rec.address)).str(text(rec.port, sizeof rec.port));
    w.str(text(rec.user, sizeof rec.user)).str(text(rec.password, sizeof rec.password));
    w.str(ctext(account)).str(ctext(password));
    Frame reply;
    const int rc = call(MsgCloudAdd, w.take(), reply);
    return rc < 0 ? rc : resultOf(reply);
}

int ZarnCloudClient_ChangeDevInfo(const ZarnCloudDeviceEntry* rec, const char* account, const char* password)
{
    if (!rec) return kBadRequest;
    Writer w;
    // The name is read with the same 64-byte bound that the device list uses when writing it.
    w.str(text(rec->serial, sizeof rec->serial)).str(text(rec->name, 64));
    w.str(text(rec->user, sizeof rec->user)).str(text(rec->password, sizeof rec->password));
    w.str(ctext(account)).str(ctext(password));
    Frame reply;
    const int rc = call(MsgCloudChange, w.take(), reply);
    return rc < 0 ? rc : resultOf(reply);
}

int ZarnCloudClient_DeleteDevice(const char* cloudId, const char* account, const char* password)
{
    Frame reply;
    const int rc = call(MsgCloudDelete, Writer().str(ctext(cloudId)).str(ctext(account)).str(ctext(password)).take(), reply);
    return rc < 0 ? rc : resultOf(reply);
}

}  // extern "C"
