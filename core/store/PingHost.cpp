/*
 * Tells whether an IPv4 host answers, first by an ICMP echo request and, when the process may not
 * send one, by a TCP connection to a given port. Both steps share one time-out measured from the
 * start of the check. The probes allowed are a shared mask set by setReachProbes. The reasons a
 * probe could not be made are logged once each until the mask is set again. Reach::Unknown means
 * nothing was learnt, Silent that nothing answered in time, and Answers and Refused report what
 * the host sent back.
 */
#include "PingHost.h"

#include "CWriteLogThread.h"

#include <QElapsedTimer>
#include <QString>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/ip.h>
#include <netinet/ip_icmp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// Counts echo requests across threads. The low 16 bits become the sequence number, and the high
// bits are mixed into the identifier so concurrent checks can be told apart.
std::atomic<uint32_t> g_sequence{0};
std::atomic<int> g_probes{ReachProbeAll};
// The reasons a check could not be made are named once in the error log.
std::atomic<bool> g_icmpNoted{false};
std::atomic<bool> g_tcpNoted{false};

void noteOnce(std::atomic<bool>& noted, const QString& text)
{
    // exchange lets only the first caller log, even across threads.
    if (!noted.exchange(true))
        errorLog(text);
}

QString reason(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

void noteNoEcho(int dgramError, int rawError)
{
    noteOnce(g_icmpNoted, QStringLiteral("Reachability check: this account may not send ICMP echo requests "
                                         "(datagram socket: %1; raw socket: %2); device addresses are checked "
                                         "by a TCP connection to their port")
                              .arg(reason(dgramError), reason(rawError)));
}

// Internet checksum: big-endian 16-bit words are summed, an odd last byte is padded with zero,
// carries are folded back in (0x12345 folds to 0x2346), and the result is inverted.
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
    // A dotted address is used as it is, without a lookup; otherwise the first IPv4 address found
    // for the name is used.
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

// The address of a host the check can be made for within the time-out;
// false when there is none (no host, no time, a name without an address).
bool checkTarget(const char* host, int timeoutMs, in_addr* out)
{
    return host && *host && timeoutMs >= 0 && resolve(host, out);
}

// Waits until the socket is ready for the events, or until timeoutMs have
// passed since the clock started; false when the time ran out or the wait failed.
bool waitReady(int fd, short events, const QElapsedTimer& clock, int timeoutMs)
{
    for (;;) {
        // The remaining time is taken from the shared clock on each pass, so interruptions and
        // unwanted packets don't stretch the deadline. With 500 ms allowed and 320 gone, poll
        // waits at most 180; with 0 allowed, it returns false at once.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0)
            return false;
        pollfd p{fd, events, 0};
        const int pr = ::poll(&p, 1, static_cast<int>(left));
        if (pr < 0 && errno == EINTR)
            continue;
        return pr > 0;
    }
}

struct Socket {
    int fd = -1;
    bool raw = false;
    ~Socket()
    {
        // The destructor closes the socket on every return path of the probes.
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

Reach icmpEcho(const char* host, int timeoutMs)
{
    if (!(g_probes.load() & ReachProbeIcmp)) {
        // A disabled echo probe is logged as a permission refusal and reported as Unknown, so that
        // checkReachable falls back to TCP.
        noteNoEcho(EACCES, EPERM);
        return Reach::Unknown;
    }
    QElapsedTimer clock;
    clock.start();
    in_addr target{};
    if (!checkTarget(host, timeoutMs, &target))
        return Reach::Silent;

    Socket s;
    // An unprivileged ICMP datagram socket is tried first and a raw socket second; only when both
    // fail is the check Unknown.
    s.fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    if (s.fd < 0) {
        const int dgramError = errno;
        s.fd = ::socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
        s.raw = true;
        if (s.fd < 0) {
            noteNoEcho(dgramError, errno);
            return Reach::Unknown;
        }
    }

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    // A datagram socket only receives replies from the connected peer.
    if (!s.raw && ::connect(s.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0)
        return Reach::Silent;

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
    // The 32 payload bytes after the 8-byte header are filler. The header holds the type, a zero
    // code, and the identifier and sequence big-endian, and the checksum is computed while its own
    // field is zero, then stored.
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
        return Reach::Silent;

    uint8_t buf[1024];
    for (;;) {
        if (!waitReady(s.fd, POLLIN, clock, timeoutMs))
            return Reach::Silent;
        sockaddr_in from{};
        socklen_t fl = sizeof from;
        // MSG_DONTWAIT keeps the loop from blocking if the packet poll reported is no longer
        // there.
        const ssize_t n = ::recvfrom(s.fd, buf, sizeof buf, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&from), &fl);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
                continue;
            return Reach::Silent;
        }
        // A raw socket sees every ICMP packet for the host, so replies from other addresses or to
        // other requests are skipped until time runs out.
        if (from.sin_addr.s_addr != target.s_addr)
            continue;
        size_t h = 0;
        if (s.raw) {
            if (n < 1)
                continue;
            // Raw reads begin with the IPv4 header, whose length is the low four bits of its first
            // byte times 4 (5 gives 20). Datagram reads begin at the ICMP header.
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
            return Reach::Answers;
    }
}

Reach tcpProbe(const char* host, int port, int timeoutMs)
{
    // A port outside 1..65535 cannot be probed, so nothing is learnt.
    if (port <= 0 || port > 65535)
        return Reach::Unknown;
    if (!(g_probes.load() & ReachProbeTcp)) {
        noteOnce(g_tcpNoted, QStringLiteral("Reachability check: the system refused a TCP connection (%1)")
                                 .arg(reason(EACCES)));
        return Reach::Unknown;
    }
    QElapsedTimer clock;
    clock.start();
    in_addr target{};
    if (!checkTarget(host, timeoutMs, &target))
        return Reach::Silent;

    Socket s;
    // The socket is non-blocking, so connect returns at once and the wait stays within the
    // time-out.
    s.fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (s.fd < 0) {
        noteOnce(g_tcpNoted, QStringLiteral("Reachability check: no TCP socket could be opened (%1)").arg(reason(errno)));
        return Reach::Unknown;
    }
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_addr = target;
    to.sin_port = htons(static_cast<uint16_t>(port));
    int err = 0;
    if (::connect(s.fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        err = errno;
        if (err == EINPROGRESS || err == EINTR) {
            // Writability marks the end of the attempt, and SO_ERROR then holds its outcome, 0
            // meaning connected.
            if (!waitReady(s.fd, POLLOUT, clock, timeoutMs))
                return Reach::Silent;
            socklen_t len = sizeof err;
            if (::getsockopt(s.fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
                err = errno;
        }
    }
    switch (err) {
    case 0:
        return Reach::Answers;
    // A refusal still shows that the host answered.
    case ECONNREFUSED:
        return Reach::Refused;
    case ETIMEDOUT:
    case EHOSTUNREACH:
    case ENETUNREACH:
    case EHOSTDOWN:
    case ENETDOWN:
        return Reach::Silent;
    default:
        // The system itself refuses the connection (a firewall rule, a
        // sandbox): nothing was learnt about the address.
        noteOnce(g_tcpNoted,
                 QStringLiteral("Reachability check: the system refused a TCP connection (%1)").arg(reason(err)));
        return Reach::Unknown;
    }
}

Reach checkReachable(const char* host, int port, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const Reach echo = icmpEcho(host, timeoutMs);
    // Only Unknown, meaning the echo could not be sent, falls through to TCP; Silent from ICMP is
    // final.
    if (echo != Reach::Unknown)
        return echo;
    if (port <= 0)
        return Reach::Unknown;
    // TCP gets whatever time is left: with 1000 ms allowed and 3 spent, it gets 997.
    return tcpProbe(host, port, static_cast<int>(std::max<qint64>(0, timeoutMs - clock.elapsed())));
}

void setReachProbes(int mask)
{
    // Bits outside ReachProbeAll are dropped, and the logged flags are cleared so the reasons are
    // named again under the new mask.
    g_probes.store(mask & ReachProbeAll);
    g_icmpNoted.store(false);
    g_tcpNoted.store(false);
}
