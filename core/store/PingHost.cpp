#include "PingHost.h"

#include <QElapsedTimer>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

std::atomic<uint32_t> g_sequence{0};

uint16_t checksum(const uint8_t* data, size_t len)
{
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < len; i += 2)
        sum += (uint32_t(data[i]) << 8) | data[i + 1];
    if (len & 1)
        sum += uint32_t(data[len - 1]) << 8;
    while (sum >> 16)
        sum = (sum & 0xffff) + (sum >> 16);
    return static_cast<uint16_t>(~sum);
}

bool resolve(const char* host, in_addr* out)
{
    if (inet_pton(AF_INET, host, out) == 1)
        return true;
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* res = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &res) != 0 || !res)
        return false;
    *out = reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr;
    freeaddrinfo(res);
    return true;
}

struct Socket {
    int fd = -1;
    bool raw = false;
    ~Socket()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

bool pingHost(const char* host, int timeoutMs)
{
    if (!host || !*host || timeoutMs < 0)
        return false;
    QElapsedTimer clock;
    clock.start();

    in_addr target{};
    if (!resolve(host, &target))
        return false;

    Socket s;
    s.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.fd < 0) {
        s.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        s.raw = true;
    }
    if (s.fd < 0)
        return false;

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    // A datagram socket only receives replies from the connected peer.
    if (!s.raw && ::connect(s.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
        return false;

    const uint32_t seqAll = g_sequence.fetch_add(1);
    uint16_t ident = static_cast<uint16_t>(::getpid() ^ (seqAll >> 16));
    const uint16_t seq = static_cast<uint16_t>(seqAll);
    if (!s.raw) {
        // The kernel puts the socket's own port into the identifier.
        sockaddr_in local{};
        socklen_t ll = sizeof local;
        if (::getsockname(s.fd, reinterpret_cast<sockaddr*>(&local), &ll) == 0)
            ident = ntohs(local.sin_port);
    }

    uint8_t req[40];
    std::memset(req, 0x45, sizeof req);
    req[0] = 8; // echo request
    req[1] = 0;
    req[2] = req[3] = 0;
    req[4] = uint8_t(ident >> 8);
    req[5] = uint8_t(ident);
    req[6] = uint8_t(seq >> 8);
    req[7] = uint8_t(seq);
    const uint16_t sum = checksum(req, sizeof req);
    req[2] = uint8_t(sum >> 8);
    req[3] = uint8_t(sum);

    const ssize_t sent = s.raw ? ::sendto(s.fd, req, sizeof req, 0, reinterpret_cast<sockaddr*>(&to), sizeof to)
                               : ::send(s.fd, req, sizeof req, 0);
    if (sent != static_cast<ssize_t>(sizeof req))
        return false;

    uint8_t buf[1024];
    for (;;) {
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p{s.fd, POLLIN, 0};
        const int pr = ::poll(&p, 1, static_cast<int>(left));
        if (pr < 0 && errno == EINTR)
            continue;
        if (pr <= 0)
            return false;
        sockaddr_in from{};
        socklen_t fl = sizeof from;
        const ssize_t n = ::recvfrom(s.fd, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fl);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return false;
        }
        if (from.sin_addr.s_addr != target.s_addr)
            continue;
        size_t h = 0;
        if (s.raw) {
            if (n < 1)
                continue;
            h = size_t(buf[0] & 0x0f) * 4;
        }
        if (static_cast<size_t>(n) < h + 8)
            continue;
        const uint8_t* icmp = buf + h;
        if (icmp[0] != 0) // only an echo reply answers
            continue;
        const uint16_t rid = uint16_t((icmp[4] << 8) | icmp[5]);
        const uint16_t rseq = uint16_t((icmp[6] << 8) | icmp[7]);
        if (rid == ident && rseq == seq)
            return true;
    }
}
