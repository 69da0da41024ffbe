// The client end of the simulator protocol facing a hostile device: a server
// on loopback answers each request of an SDK stand-in (the maker's own when
// the first byte is even, the Dahua one when odd) with records taken from the
// input, and pushes or raw bytes in between.
//
// Input after the first byte: records of [kind u8][length u16 LE][bytes]. Kind 0 answers the
// request at hand with the bytes as payload (its type and sequence number);
// kind 1 pushes a frame (type = the first two bytes, payload the rest);
// kind 2 writes the bytes as they are. When the records run out the device
// closes the connection.
#include "FuzzTemp.h"
#include "Tarnix.h"
#include "dhnetsdk.h"
#include "simproto/Net.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <cstdlib>
#include <cstring>
#include <thread>

using namespace simproto;

namespace {
int g_listen = -1;
uint16_t g_port = 0;

int onMessage(int32_t, char* data, uint32_t length, void*)
{
    volatile char sink = 0;
    for (uint32_t i = 0; i < length; ++i)
        sink = sink ^ data[i];
    return 1;
}

struct Records {
    const uint8_t* p;
    size_t n;
    bool next(uint8_t& kind, const uint8_t*& bytes, size_t& len)
    {
        if (n < 3)
            return false;
        kind = p[0] % 3;
        len = std::min<size_t>(size_t(p[1]) | size_t(p[2]) << 8, n - 3);
        bytes = p + 3;
        p += 3 + len;
        n -= 3 + len;
        return true;
    }
};

void serve(Records recs)
{
    pollfd pfd{g_listen, POLLIN, 0};
    if (::poll(&pfd, 1, 2000) != 1)
        return;
    const int fd = ::accept(g_listen, nullptr, nullptr);
    if (fd < 0)
        return;
    FrameParser parser;
    Frame req;
    bool open = true;
    while (open && readFrame(fd, parser, req, 2000)) {
        for (;;) {
            uint8_t kind;
            const uint8_t* bytes;
            size_t len;
            if (!recs.next(kind, bytes, len)) {
                open = false;
                break;
            }
            if (kind == 0) {
                sendFrame(fd, req.type, FlagResponse, req.seq, std::vector<uint8_t>(bytes, bytes + len));
                break;
            }
            if (kind == 1 && len >= 2) {
                const uint16_t type = uint16_t(bytes[0] | bytes[1] << 8);
                sendFrame(fd, type, FlagPush, 0, std::vector<uint8_t>(bytes + 2, bytes + len));
            } else {
                sendAll(fd, bytes, len);
            }
        }
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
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
                ::listen(g_listen, 4) == 0 && ::getsockname(g_listen, reinterpret_cast<sockaddr*>(&a), &len) == 0);
    g_port = ntohs(a.sin_port);
    fuzz::check(Tarnix_Init(nullptr, nullptr) != 0 && DH_Init(nullptr, nullptr) != 0);
    DH_SetConnectTime(1000, 1);
    // The libraries' threads end before their state goes at exit.
    std::atexit([] {
        Tarnix_Cleanup();
        DH_Cleanup();
    });
    Tarnix_SetConnectTime(1000, 1);
    Tarnix_SetMessageCallback(onMessage, nullptr);
    return 0;
}

namespace {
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool dahua = data[0] & 1;
    std::thread device(serve, Records{data + 1, size - 1});
    if (dahua) {
        dahuaClient();
        device.join();
        return 0;
    }
    Tarnix_DeviceInfo info{};
    int error = 0;
    const int32_t id = Tarnix_Login("127.0.0.1", g_port, "admin", "pw", &info, &error, TARNIX_CONNECT_ADDRESS);
    if (id > 0) {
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
        Tarnix_Logout(id);
    }
    device.join();
    return 0;
}
