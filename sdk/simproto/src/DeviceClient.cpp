#include "simproto/DeviceClient.h"

#include <cstdlib>
#include <sstream>

namespace simproto {

std::vector<uint8_t> loginRequest(int32_t mode, const std::string& target, const std::string& user,
                                  const std::string& password, bool upgrade)
{
    Writer w;
    // Text fields are fixed-width. Target, user and password each take 64 bytes and are cut to 63
    // characters.
    w.i32(mode).text(target, 64).text(user, 64).text(password, 64).i32(upgrade ? 1 : 0);
    return w.take();
}

// Every field is read before ok() is checked; a short read only makes later reads return zero, so
// a single check covers them all.
int32_t readLoginAnswer(const Frame& reply, LoginAnswer& a)
{
    Reader r(reply.payload);
    const int32_t res = r.i32();
    a.token = r.u32();
    a.name = r.text(64);
    a.serial = r.text(64);
    a.uuid = r.text(64);
    a.mac = r.text(32);
    a.analog = r.i32();
    a.digital = r.i32();
    a.alarmIn = r.i32();
    a.alarmOut = r.i32();
    a.deviceType = r.i32();
    a.vendor = r.i32();
    a.ptz = r.i32();
    a.firmware = r.text(32);
    if (!r.ok()) return ResBadParameter;
    // Counts that no device has (negative, or beyond kMaxLoginCount) would
    // overflow or size loops and tables in every client: the answer is refused.
    for (int32_t n : {a.analog, a.digital, a.alarmIn, a.alarmOut})
        if (n < 0 || n > kMaxLoginCount) return ResBadParameter;
    // A non-ok device result is returned even though the fields are filled; login treats any
    // non-ok result as failure.
    return res;
}

std::shared_ptr<DeviceSession> DeviceSession::login(const std::string& ip, uint16_t port, const std::string& user,
                                                    const std::string& password, int timeoutMs, LoginAnswer& answer,
                                                    int32_t* result)
{
    auto setResult = [&](int32_t r) {
        if (result) *result = r;
    };
    auto client = Client::connect(ip, port, timeoutMs > 0 ? timeoutMs : 5000);
    if (!client) {
        setResult(ResTimeout);
        return nullptr;
    }
    std::shared_ptr<DeviceSession> s(new DeviceSession);
    std::weak_ptr<DeviceSession> weak = s;
    // The handlers capture a weak_ptr. A strong capture would make the client keep the session
    // alive while the session holds the client.
    client->setPushHandler([weak](const Frame& f) {
        if (auto p = weak.lock()) p->onPush(f);
    });
    client->setCloseHandler([weak] {
        if (auto p = weak.lock()) p->onClosed();
    });
    // The reader thread must already run before the request, because it is what matches the
    // response to the request.
    client->start();
    Frame reply;
    // The login waits at least 5000 ms even when the caller asked for less.
    if (!client->request(MsgLogin, loginRequest(LoginByAddress, ip, user, password, false), reply,
                         std::max(timeoutMs, 5000))) {
        client->close();
        setResult(ResTimeout);
        return nullptr;
    }
    LoginAnswer a;
    const int32_t res = readLoginAnswer(reply, a);
    if (res != ResOk) {
        // On failure m_client was never set, so destroying s closes nothing twice.
        client->close();
        setResult(res);
        return nullptr;
    }
    answer = a;
    s->m_ip = ip;
    s->m_port = port;
    s->m_token = a.token;
    s->m_client = client;
    setResult(ResOk);
    return s;
}

DeviceSession::~DeviceSession()
{
    if (m_client) m_client->close();
}

// If the connection dropped before the handler was set, the handler runs at once on the caller's
// thread, outside the lock.
void DeviceSession::setDropHandler(DropHandler h)
{
    bool already;
    {
        std::lock_guard<std::mutex> lk(m_mu);
        m_drop = h;
        already = m_dropped && !m_loggedOut;
    }
    if (already && h) h();
}

void DeviceSession::setPushHandler(PushHandler h)
{
    std::lock_guard<std::mutex> lk(m_mu);
    m_push = std::move(h);
}

// The flag makes the drop handler run at most once and never after logout. The handler is called
// after the lock is released, so it can call back into this session without deadlocking the
// non-recursive mutex.
void DeviceSession::onClosed()
{
    DropHandler h;
    {
        std::lock_guard<std::mutex> lk(m_mu);
        if (m_dropped || m_loggedOut) return;
        m_dropped = true;
        h = m_drop;
    }
    if (h) h();
}

void DeviceSession::onPush(const Frame& f)
{
    PushHandler h;
    {
        std::lock_guard<std::mutex> lk(m_mu);
        if (m_loggedOut) return;
        h = m_push;
    }
    if (h) h(f);
}

bool DeviceSession::dropped() const
{
    std::lock_guard<std::mutex> lk(m_mu);
    return m_dropped || !m_client || !m_client->isOpen();
}

// After logout or a drop, this returns ResOffline without sending anything. A failed request
// counts as ResTimeout while the connection is open and as ResOffline once it is gone.
int32_t DeviceSession::call(uint16_t type, const std::vector<uint8_t>& payload, Frame* reply, int timeoutMs)
{
    {
        std::lock_guard<std::mutex> lk(m_mu);
        if (m_loggedOut || m_dropped) return ResOffline;
    }
    Frame f;
    if (!m_client->request(type, payload, f, timeoutMs > 0 ? timeoutMs : 5000))
        return m_client->isOpen() ? ResTimeout : ResOffline;
    // The first int32 of every reply is the result. A reply too short to hold one gives
    // ResBadParameter and leaves *reply untouched.
    Reader r(f.payload);
    const int32_t res = r.i32();
    if (!r.ok()) return ResBadParameter;
    if (reply) *reply = std::move(f);
    return res;
}

// Clearing both handlers under the lock before closing means no push or drop handler runs
// afterwards. Repeated calls return early.
void DeviceSession::logout()
{
    {
        std::lock_guard<std::mutex> lk(m_mu);
        if (m_loggedOut) return;
        m_loggedOut = true;
        m_drop = nullptr;
        m_push = nullptr;
    }
    if (m_client->isOpen()) m_client->send(MsgLogout, {});
    m_client->close();
}

// ------------------------------------------------------------------ media

std::vector<uint8_t> MediaStream::attachRequest(uint32_t token, const Attach& a)
{
    Writer w;
    // The name field is 108 bytes wide, the same width findFiles reads for file names.
    w.u32(token).i32(a.kind).i32(a.channel).i32(a.stream).text(a.name, 108).i64(a.start).i64(a.end).i32(a.fileId);
    return w.take();
}

std::shared_ptr<MediaStream> MediaStream::open(const DeviceSession& session, const Attach& a, DataHandler data,
                                               PositionHandler position, int32_t* result)
{
    auto client = Client::connect(session.ip(), session.port(), 5000);
    if (!client) {
        if (result) *result = ResOffline;
        return nullptr;
    }
    // The handlers are captured by value. A position frame shorter than 8 bytes is dropped
    // silently.
    client->setPushHandler([data, position](const Frame& f) {
        if (f.type == MsgData) {
            if (data) data(f.payload.data(), f.payload.size());
        } else if (f.type == MsgPosition) {
            Reader r(f.payload);
            const uint32_t total = r.u32(), done = r.u32();
            if (r.ok() && position) position(total, done);
        }
    });
    client->start();
    Frame reply;
    // A request that gets no reply leaves the result at ResTimeout.
    int32_t res = ResTimeout;
    if (client->request(MsgAttach, attachRequest(session.token(), a), reply, 5000)) {
        Reader r(reply.payload);
        res = r.i32();
        if (!r.ok()) res = ResBadParameter;
    }
    if (result) *result = res;
    if (res != ResOk) {
        client->close();
        return nullptr;
    }
    std::shared_ptr<MediaStream> s(new MediaStream);
    s->m_client = client;
    return s;
}

MediaStream::~MediaStream()
{
    if (m_client) m_client->close();
}

bool MediaStream::control(int32_t op, int32_t value)
{
    // No response is awaited; the return value only reports whether the send succeeded.
    return m_client->send(MsgControl, Writer().i32(op).i32(value).take());
}

void MediaStream::stop() { m_client->close(); }

// ------------------------------------------------------------------ directory

std::vector<DirectoryEntry> channelSearchEntries(Reader& r, int max)
{
    std::vector<DirectoryEntry> out;
    const int32_t n = r.i32();
    // The loop stops at the count, at max kept entries or at the first short read; a negative
    // count reads nothing.
    for (int32_t i = 0; r.ok() && i < n && int(out.size()) < max; ++i) {
        DirectoryEntry e;
        e.name = r.text(64);
        e.ip = r.text(16);
        e.mask = r.text(16);
        e.gateway = r.text(16);
        e.port = r.i32();
        e.mac = r.text(32);
        e.serial = r.text(64);
        e.vendor = r.i32();
        e.deviceType = r.i32();
        e.channels = r.i32();
        // A skipped entry is still read in full so the next one starts at the right offset, and it
        // does not count toward max. For example, with count 3, max 2 and a non-loopback second
        // entry, entries 1 and 3 are kept.
        if (r.ok() && isLoopbackAddress(e.ip)) out.push_back(e);
    }
    return out;
}

std::vector<DirectoryEntry> directoryDevices(int vendor)
{
    std::vector<DirectoryEntry> out;
    std::string ip, answer;
    uint16_t port = 0;
    if (!directoryEndpoint(ip, port) || !controlQuery(ip, port, "devices\t" + std::to_string(vendor), answer, 3000))
        return out;
    std::istringstream in(answer);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::string item;
        std::istringstream ls(line);
        while (std::getline(ls, item, '\t')) f.push_back(item);
        // A line needs at least 12 tab-separated fields, although the twelfth is never read. atoi
        // turns a non-numeric field into 0.
        if (f.size() < 12 || !isLoopbackAddress(f[2])) continue;
        DirectoryEntry e;
        e.vendor = std::atoi(f[0].c_str());
        e.name = f[1];
        e.ip = f[2];
        e.mask = f[3];
        e.gateway = f[4];
        e.port = std::atoi(f[5].c_str());
        e.mac = f[6];
        e.serial = f[7];
        e.uuid = f[8];
        e.deviceType = std::atoi(f[9].c_str());
        e.channels = std::atoi(f[10].c_str());
        out.push_back(e);
    }
    return out;
}

bool readAlarmPush(const Frame& f, AlarmPush& out)
{
    if (f.type != MsgAlarm) return false;
    Reader r(f.payload);
    AlarmPush a;
    a.channel = r.i32();
    a.event = r.i32();
    a.status = r.i32();
    a.year = r.i32();
    a.month = r.i32();
    a.day = r.i32();
    a.hour = r.i32();
    a.minute = r.i32();
    a.second = r.i32();
    // On a short payload, out keeps its earlier contents.
    if (!r.ok()) return false;
    out = a;
    return true;
}

int32_t findFiles(DeviceSession& s, int32_t channel, int32_t type, int64_t start, int64_t end, int32_t max,
                  std::vector<FoundFile>& out)
{
    Writer w;
    w.i32(channel).i32(type).i64(start).i64(end).i32(max);
    Frame reply;
    const int32_t res = s.call(MsgFindFiles, w.take(), &reply, 10000);
    if (res != ResOk) return res;
    Reader r(reply.payload);
    // The first int32 is the result, which call() has already checked, so it is skipped here.
    r.i32();
    const int32_t n = r.i32();
    if (!r.ok() || n < 0) return ResBadParameter;
    // No more than max entries are read, even when the device reports more.
    for (int32_t i = 0; i < n && i < max; ++i) {
        FoundFile f;
        f.channel = r.i32();
        f.size = r.i32();
        f.type = r.i32();
        f.name = r.text(108);
        f.start = r.i64();
        f.end = r.i64();
        f.id = r.i32();
        // Entries already appended stay in out when a later one turns out short. out is never
        // cleared first.
        if (!r.ok()) return ResBadParameter;
        out.push_back(f);
    }
    return ResOk;
}

}  // namespace simproto
