/*
 * Opens TCP connections to loopback addresses only and moves length-framed messages over them.
 * `connectTcp`, `sendAll` and the receive helpers work on raw descriptors, and `readFrame`
 * combines them with a `FrameParser`. A `Client` owns one connection and one detached reader
 * thread started by `start()`. That thread routes frames flagged as responses to the `request()`
 * call waiting on the same sequence number through `m_replies`, `m_mu` and `m_cv`, and hands every
 * other frame to `m_push`. `close()` shuts the socket down and waits for the reader to finish.
 * `controlQuery` sends one text line to the directory and reads back its answer.
 */
#include "simproto/Net.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace simproto {

bool isLoopbackAddress(const std::string& ip)
{
    in_addr a{};
    if (inet_pton(AF_INET, ip.c_str(), &a) != 1) return false;
    return (ntohl(a.s_addr) >> 24) == 127;
}

int connectTcp(const std::string& ip, uint16_t port, int timeoutMs)
{
    if (!isLoopbackAddress(ip) || port == 0) return -1;
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(port);
    inet_pton(AF_INET, ip.c_str(), &sa.sin_addr);
    // The socket is created non-blocking so that `connect` returns `EINPROGRESS` and the `poll`
    // below bounds the wait; a negative `timeoutMs` becomes -1, which waits without limit.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return -1;
    int rc = ::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
    if (rc < 0 && errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        rc = ::poll(&p, 1, timeoutMs < 0 ? -1 : timeoutMs);
        int err = 0;
        socklen_t len = sizeof err;
        // Being writable does not mean the connect succeeded, because `SO_ERROR` holds the result;
        // a poll timeout (rc 0), a poll error or a refused connection all end in -1.
        if (rc == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0)
            rc = 0;
        else
            rc = -1;
    }
    if (rc < 0) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return fd;
}

bool sendAll(int fd, const void* data, size_t size)
{
    const auto* p = static_cast<const uint8_t*>(data);
    while (size > 0) {
        // With `MSG_NOSIGNAL`, a closed peer yields an `EPIPE` error instead of a `SIGPIPE`
        // signal. Partial sends loop, `EINTR` retries, and on any other failure the function
        // returns false with an unknown part already sent.
        const ssize_t n = ::send(fd, p, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

bool sendFrame(int fd, uint16_t type, uint16_t flags, uint32_t seq, const std::vector<uint8_t>& payload)
{
    // The header and payload are built in one buffer so one `sendAll` writes them; `Client` holds
    // `m_writeMu` around this so frames sent from different threads do not interleave.
    const auto bytes = encodeFrame(type, flags, seq, payload.data(), payload.size());
    return sendAll(fd, bytes.data(), bytes.size());
}

namespace {

// Receives up to size bytes into data once something is there; 0 on EOF,
// error or when timeoutMs (-1 = none) passes without a byte.
size_t receiveSome(int fd, uint8_t* data, size_t size, int timeoutMs)
{
    // The timeout applies to each call, so `receiveAll` can wait up to `timeoutMs` for every chunk
    // it reads rather than in total.
    if (timeoutMs >= 0) {
        pollfd p{fd, POLLIN, 0};
        int rc;
        do rc = ::poll(&p, 1, timeoutMs);
        while (rc < 0 && errno == EINTR);
        if (rc <= 0) return 0;
    }
    ssize_t n;
    do n = ::recv(fd, data, size, 0);
    while (n < 0 && errno == EINTR);
    return n > 0 ? size_t(n) : 0;
}

// Returns false as soon as a chunk brings no bytes, leaving `data` partly filled; a `size` of 0
// succeeds without reading.
bool receiveAll(int fd, uint8_t* data, size_t size, int timeoutMs)
{
    while (size > 0) {
        const size_t n = receiveSome(fd, data, size, timeoutMs);
        if (n == 0) return false;
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

bool readFrame(int fd, FrameParser& parser, Frame& out, int timeoutMs)
{
    for (;;) {
        switch (parser.next(out)) {
        case FrameParser::Ready: return true;
        case FrameParser::Failed: return false;
        case FrameParser::NeedMore: break;
        }
        if (parser.buffered() == 0) {
            // Nothing held: the header, then the payload straight into
            // out.payload, whose capacity serves the next frames too: no
            // second copy of a frame and no buffer beside it.
            uint8_t header[kHeaderSize];
            uint32_t len = 0;
            // When `takeHeader` rejects the magic or the length, the parser becomes failed, so
            // every later `readFrame` with it also returns false.
            if (!receiveAll(fd, header, sizeof header, timeoutMs) || !parser.takeHeader(header, out, &len))
                return false;
            out.payload.resize(len);
            return receiveAll(fd, out.payload.data(), len, timeoutMs);
        }
        // The parser holds the start of a frame that its user fed it: only
        // the bytes that complete it are read, so none are left behind.
        uint8_t buf[4096];
        const size_t n = receiveSome(fd, buf, std::min(sizeof buf, parser.missing()), timeoutMs);
        // On EOF or timeout the partial frame stays in the parser.
        if (n == 0) return false;
        parser.feed(buf, n);
    }
}

std::shared_ptr<Client> Client::connect(const std::string& ip, uint16_t port, int timeoutMs)
{
    const int fd = connectTcp(ip, port, timeoutMs);
    if (fd < 0) return nullptr;
    // The client is owned by a `shared_ptr` from the start because `start()` calls
    // `shared_from_this`.
    return std::shared_ptr<Client>(new Client(fd));
}

Client::~Client()
{
    // Only the destructor closes the descriptor; `close()` and `abort()` only shut it down, so the
    // descriptor number stays reserved while the reader thread may still use it.
    if (m_fd >= 0) ::close(m_fd);
}

void Client::start()
{
    std::lock_guard<std::mutex> lk(m_mu);
    if (m_readerStarted) return;
    m_readerStarted = true;
    // The thread holds its own reference, so the client outlives the reader loop even if every
    // caller drops theirs.
    auto self = shared_from_this();
    std::thread t([self] { self->readerLoop(); });
    m_readerId = t.get_id();
    t.detach();
}

namespace {
int64_t steadyMillis()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
}  // namespace

// Uses the steady clock, so wall-clock changes do not affect it; `m_lastReceive` is set when the
// reader starts and after each frame.
int64_t Client::millisSinceReceive() const { return steadyMillis() - m_lastReceive.load(); }

// `shutdown` makes the reader's blocking `recv` return EOF without freeing the descriptor.
void Client::abort() { ::shutdown(m_fd, SHUT_RDWR); }

void Client::readerLoop()
{
    pthread_setname_np(pthread_self(), "sp-receive");
    FrameParser parser;
    Frame f;
    m_lastReceive = steadyMillis();
    while (!m_closing.load()) {
        // With a timeout of -1 the loop ends only on EOF, a socket error or a rejected header.
        if (!readFrame(m_fd, parser, f, -1)) break;
        m_lastReceive = steadyMillis();
        if (f.flags & FlagResponse) {
            std::lock_guard<std::mutex> lk(m_mu);
            auto it = m_replies.find(f.seq);
            // A reply is stored only while a `request` still holds the entry for its sequence
            // number; replies that arrive after that request timed out are dropped.
            if (it != m_replies.end()) {
                it->second = std::make_unique<Frame>(std::move(f));
                m_cv.notify_all();
            }
            continue;
        }
        // The push handler runs on the reader thread without holding `m_mu`.
        if (m_push && !m_closing.load()) m_push(f);
    }
    // `m_closed` is set before the notify so that waiting `request` calls see it in their
    // predicate and stop waiting.
    m_closed = true;
    // `m_onClose` runs only for a closure that `close()` did not start.
    const bool notify = !m_closing.load();
    {
        std::lock_guard<std::mutex> lk(m_mu);
        m_cv.notify_all();
    }
    if (notify && m_onClose) m_onClose();
    std::lock_guard<std::mutex> lk(m_mu);
    // `m_readerDone` is set last; `close()` waits for it.
    m_readerDone = true;
    m_cv.notify_all();
    // Handlers may hold the last references of their owners; drop them here,
    // on the reader thread, before the client itself goes away.
}

bool Client::request(uint16_t type, const std::vector<uint8_t>& payload, Frame& reply, int timeoutMs)
{
    if (m_closed.load()) return false;
    uint32_t seq;
    {
        std::lock_guard<std::mutex> lk(m_mu);
        seq = m_nextSeq++;
        // Sequence 0 is skipped because `send` uses it for frames that get no reply; for example,
        // when `m_nextSeq` is 0xFFFFFFFF one call gets that value and the next wraps to 0, then
        // takes 1.
        if (seq == 0) seq = m_nextSeq++;
        // The entry is registered before sending so that a fast reply already finds it.
        m_replies[seq] = nullptr;
    }
    bool sent;
    {
        std::lock_guard<std::mutex> lk(m_writeMu);
        sent = sendFrame(m_fd, type, 0, seq, payload);
    }
    std::unique_lock<std::mutex> lk(m_mu);
    if (sent) {
        m_cv.wait_for(lk, std::chrono::milliseconds(timeoutMs < 0 ? 0 : timeoutMs),
                      [&] { return m_replies[seq] != nullptr || m_closed.load(); });
    }
    auto it = m_replies.find(seq);
    // The entry is erased on every outcome, so `m_replies` holds only pending requests.
    const bool got = it->second != nullptr;
    if (got) reply = std::move(*it->second);
    m_replies.erase(it);
    return got;
}

bool Client::send(uint16_t type, const std::vector<uint8_t>& payload)
{
    if (m_closed.load()) return false;
    std::lock_guard<std::mutex> lk(m_writeMu);
    return sendFrame(m_fd, type, 0, 0, payload);
}

void Client::close()
{
    // `m_closing` is set first so that the reader stops calling `m_push` and skips `m_onClose`.
    m_closing = true;
    ::shutdown(m_fd, SHUT_RDWR);
    // The reader thread cannot wait for itself to finish.
    if (onReaderThread()) return;
    std::unique_lock<std::mutex> lk(m_mu);
    if (!m_readerStarted) return;
    m_cv.wait(lk, [&] { return m_readerDone; });
}

bool directoryEndpoint(std::string& ip, uint16_t& port)
{
    const char* env = std::getenv("OSTREL_DEVSIM_CONTROL");
    // Expects "host:port" and falls back to the default when the variable is unset or empty; the
    // split is at the last colon.
    std::string text = env && *env ? env : "127.0.0.1:34499";
    const auto colon = text.rfind(':');
    if (colon == std::string::npos) return false;
    ip = text.substr(0, colon);
    const long p = std::strtol(text.c_str() + colon + 1, nullptr, 10);
    if (!isLoopbackAddress(ip) || p <= 0 || p > 65535) return false;
    port = uint16_t(p);
    return true;
}

bool controlQuery(const std::string& ip, uint16_t port, const std::string& line, std::string& answer,
                  int timeoutMs)
{
    answer.clear();
    const int fd = connectTcp(ip, port, timeoutMs);
    if (fd < 0) return false;
    std::string msg = line + "\n";
    bool ok = sendAll(fd, msg.data(), msg.size());
    // One deadline covers the whole read, and the answer is everything received until the peer
    // closes.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (ok) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        pollfd p{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&p, 1, int(left)) <= 0) {
            ok = false;
            break;
        }
        char buf[4096];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n < 0 && errno == EINTR) continue;
        // EOF ends the read with success, so a closed connection is how the answer's end is
        // signalled.
        if (n <= 0) break;
        // Answers over 4 MiB fail.
        if (answer.size() + size_t(n) > (4u << 20)) {
            ok = false;
            break;
        }
        answer.append(buf, size_t(n));
    }
    ::close(fd);
    return ok;
}

}  // namespace simproto
