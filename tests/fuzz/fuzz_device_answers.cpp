// The client end of the simulator protocol facing a hostile device: a server
// on loopback answers each request of an SDK stand-in (the maker's own when
// the first byte is even, the Dahua one when odd) with records taken from the
// input, and pushes or raw bytes in between.
//
// Input after the first byte: records of [kind u8][length u16 LE][bytes].
// Kind 0 answers the request at hand with the bytes as payload (its type and
// sequence number); kind 1 pushes a frame (type = the first two bytes,
// payload the rest); kind 2 writes the bytes as they are. Pushes and raw
// bytes after an answer go out at once (a media connection's data). The
// records serve every connection the client opens (its session, a live
// stream); when they run out the device closes its connections.
#include "FuzzTemp.h"
#include "Tarnix.h"
#include "dhnetsdk.h"
#include "simproto/Net.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

using namespace simproto;

namespace {
int g_listen = -1;
int g_wake[2] = {-1, -1};  // a byte on it ends the accept loop
uint16_t g_port = 0;

int onMessage(int32_t, char* data, uint32_t length, void*)
{
    volatile char sink = 0;
    for (uint32_t i = 0; i < length; ++i)
        sink = sink ^ data[i];
    return 1;
}

void onData(int32_t, int32_t, const uint8_t* data, int32_t size, void*)
{
    volatile uint8_t sink = 0;
    for (int32_t i = 0; i < size; ++i)
        sink = sink ^ data[i];
}

// The records of one input, shared by the device's connections.
class Records {
public:
    Records(const uint8_t* p, size_t n) : m_p(p), m_n(n) {}
    bool next(uint8_t& kind, std::vector<uint8_t>& bytes)
    {
        std::lock_guard<std::mutex> lk(m_mu);
        if (m_n < 3)
            return false;
        kind = m_p[0] % 3;
        const size_t len = std::min<size_t>(size_t(m_p[1]) | size_t(m_p[2]) << 8, m_n - 3);
        bytes.assign(m_p + 3, m_p + 3 + len);
        m_p += 3 + len;
        m_n -= 3 + len;
        return true;
    }
    // True when the next record is a push or raw bytes.
    bool unsolicitedNext()
    {
        std::lock_guard<std::mutex> lk(m_mu);
        return m_n >= 3 && m_p[0] % 3 != 0;
    }
    bool empty()
    {
        std::lock_guard<std::mutex> lk(m_mu);
        return m_n < 3;
    }

private:
    std::mutex m_mu;
    const uint8_t* m_p;
    size_t m_n;
};

// Sends records until an answer went out (true) or they ran out (false).
// Without a request at hand, it stops before an answer.
bool sendRecords(int fd, Records& recs, const Frame* req)
{
    uint8_t kind;
    std::vector<uint8_t> bytes;
    while (req || recs.unsolicitedNext()) {
        if (!recs.next(kind, bytes))
            return false;
        if (kind == 0) {
            sendFrame(fd, req->type, FlagResponse, req->seq, bytes);
            return true;
        }
        if (kind == 1 && bytes.size() >= 2)
            sendFrame(fd, uint16_t(bytes[0] | bytes[1] << 8), FlagPush, 0,
                      std::vector<uint8_t>(bytes.begin() + 2, bytes.end()));
        else
            sendAll(fd, bytes.data(), bytes.size());
    }
    return true;
}

void serveConnection(int fd, Records& recs)
{
    FrameParser parser;
    Frame req;
    while (readFrame(fd, parser, req, 2000)) {
        if (!sendRecords(fd, recs, &req) || !sendRecords(fd, recs, nullptr) || recs.empty())
            break;
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
}

// Accepts the client's connections until the client is done (a byte on the
// wake pipe); once the records ran out, a new connection is closed at once.
void serve(Records& recs)
{
    std::vector<std::thread> conns;
    for (;;) {
        pollfd pfd[2] = {{g_listen, POLLIN, 0}, {g_wake[0], POLLIN, 0}};
        if (::poll(pfd, 2, 1000) < 1)
            continue;
        if (pfd[1].revents) {
            char c;
            (void)!::read(g_wake[0], &c, 1);
            break;
        }
        const int fd = ::accept(g_listen, nullptr, nullptr);
        if (fd < 0)
            continue;
        if (recs.empty()) {
            ::close(fd);
            continue;
        }
        conns.emplace_back(serveConnection, fd, std::ref(recs));
    }
    for (auto& t : conns)
        t.join();
}

void tarnixClient()
{
    Tarnix_DeviceInfo info{};
    int error = 0;
    const int32_t id = Tarnix_Login("127.0.0.1", g_port, "admin", "pw", &info, &error, TARNIX_CONNECT_ADDRESS);
    if (id <= 0)
        return;
    Tarnix_AlarmOpen(id);
    Tarnix_FindInfo q{};
    q.start = Tarnix_Time6{2016, 12, 1, 0, 0, 0};
    q.end = Tarnix_Time6{2016, 12, 2, 0, 0, 0};
    std::vector<Tarnix_FileRecord> files(64);
    int count = 0;
    Tarnix_FindFiles(id, &q, files.data(), int(files.size() * sizeof(Tarnix_FileRecord)), &count, 300);
    std::vector<char> block(128 * 1024);
    uint32_t got = 0;
    for (uint32_t command : {1u, 2u, 56u, 59u})
        Tarnix_GetDevConfig(id, command, 0, block.data(), uint32_t(block.size()), &got, 300);
    Tarnix_SearchChannels(id, block.data(), 1, 300);
    Tarnix_SearchChannels(id, block.data(), 7, 300);
    Tarnix_LogQuery lq{};
    std::vector<char> logs(sizeof(Tarnix_LogAnswer));
    Tarnix_FindDeviceLog(id, &lq, logs.data(), int(logs.size()), 300);
    Tarnix_ClientInfo live{};
    const int32_t stream = Tarnix_RealPlay(id, &live);
    if (stream > 0) {
        Tarnix_SetRealDataCallback(stream, onData, nullptr);
        Tarnix_StopRealPlay(stream, nullptr);
    }
    Tarnix_Logout(id);
}

void dahuaClient()
{
    DH_LoginAnswer answer{};
    int error = 0;
    const int32_t id = DH_Login("127.0.0.1", g_port, "admin", "pw", &answer, &error);
    if (id <= 0)
        return;
    DH_StartListen(id);
    const DH_Time start{2016, 12, 1, 0, 0, 0}, end{2016, 12, 2, 0, 0, 0};
    std::vector<DH_RecordFile> files(32);
    int32_t count = 0;
    DH_QueryRecordFile(id, 0, 0, &start, &end, nullptr, files.data(), int32_t(files.size() * sizeof(DH_RecordFile)),
                       &count, 300, 0);
    DH_SetDeviceTime(id, &start);
    DH_PtzControl(id, 0, 1, 4, 0);
    DH_StopListen(id);
    DH_Logout(id);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    fuzz::check(g_listen >= 0 && ::bind(g_listen, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
                ::listen(g_listen, 8) == 0 && ::getsockname(g_listen, reinterpret_cast<sockaddr*>(&a), &len) == 0);
    g_port = ntohs(a.sin_port);
    fuzz::check(::pipe2(g_wake, O_CLOEXEC) == 0);
    fuzz::check(Tarnix_Init(nullptr, nullptr) != 0 && DH_Init(nullptr, nullptr) != 0);
    Tarnix_SetConnectTime(1000, 1);
    DH_SetConnectTime(1000, 1);
    Tarnix_SetMessageCallback(onMessage, nullptr);
    // The libraries' threads end before their state goes at exit.
    std::atexit([] {
        Tarnix_Cleanup();
        DH_Cleanup();
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    Records recs(data + 1, size - 1);
    std::thread device(serve, std::ref(recs));
    if (data[0] & 1)
        dahuaClient();
    else
        tarnixClient();
    (void)!::write(g_wake[1], "x", 1);
    device.join();
    return 0;
}
