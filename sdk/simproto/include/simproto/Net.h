#pragma once
// TCP helpers, the request/response client with its reader thread, and the
// line client of the simulator's control port. Every connection goes to
// 127.0.0.0/8 only: other addresses are refused before a packet is sent.

#include "simproto/Protocol.h"

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace simproto {

// True for a dotted IPv4 address inside 127.0.0.0/8.
bool isLoopbackAddress(const std::string& ip);

// Connects to ip:port within timeoutMs; -1 on failure (also for any address
// outside 127.0.0.0/8). The socket is blocking, with TCP_NODELAY.
int connectTcp(const std::string& ip, uint16_t port, int timeoutMs);
// Sends every byte; false on error. Never raises SIGPIPE.
bool sendAll(int fd, const void* data, size_t size);
bool sendFrame(int fd, uint16_t type, uint16_t flags, uint32_t seq, const std::vector<uint8_t>& payload);
// Reads the next whole frame; false on EOF, error, a bad frame or when
// timeoutMs (-1 = none) passes without a byte. Bytes fed to the parser come
// first; a frame the parser does not hold is read straight into out.payload.
bool readFrame(int fd, FrameParser& parser, Frame& out, int timeoutMs);

// One connection with a reader thread. Responses are matched to requests by
// sequence number; other frames go to the push handler on the reader thread.
// The close handler runs once on the reader thread when the peer goes away
// (not after close()). Held by shared_ptr; the reader keeps it alive.
class Client : public std::enable_shared_from_this<Client> {
public:
    using PushHandler = std::function<void(const Frame&)>;
    using CloseHandler = std::function<void()>;

    static std::shared_ptr<Client> connect(const std::string& ip, uint16_t port, int timeoutMs);
    ~Client();

    // Set both before start().
    void setPushHandler(PushHandler h) { m_push = std::move(h); }
    void setCloseHandler(CloseHandler h) { m_onClose = std::move(h); }
    void start();

    // Sends a request and waits for its response; false on time-out or when
    // the connection is gone.
    bool request(uint16_t type, const std::vector<uint8_t>& payload, Frame& reply, int timeoutMs);
    // Sends a message that expects no response.
    bool send(uint16_t type, const std::vector<uint8_t>& payload);
    // Closes the connection. Waits for the reader to end unless called on
    // the reader thread itself (from a handler); no handler runs afterwards.
    void close();
    bool isOpen() const { return !m_closed.load(); }
    // Milliseconds since the last byte came from the peer (or since start).
    int64_t millisSinceReceive() const;
    // Breaks the connection as if the peer had gone: the close handler runs.
    void abort();
    bool onReaderThread() const { return std::this_thread::get_id() == m_readerId; }

private:
    explicit Client(int fd) : m_fd(fd) {}
    void readerLoop();

    int m_fd;
    PushHandler m_push;
    CloseHandler m_onClose;
    std::atomic<bool> m_closed{false};
    std::atomic<bool> m_closing{false};
    std::atomic<int64_t> m_lastReceive{0};  // steady clock, ms
    std::thread::id m_readerId;
    std::mutex m_writeMu;
    std::mutex m_mu;
    std::condition_variable m_cv;
    uint32_t m_nextSeq = 1;
    std::map<uint32_t, std::unique_ptr<Frame>> m_replies;  // seq -> reply (null while pending)
    bool m_readerStarted = false;
    bool m_readerDone = false;
};

// The simulator's control port, which also serves as the directory of the
// local-network searches: OSTREL_DEVSIM_CONTROL ("127.0.0.1:34499" when
// unset). False when the variable names an address outside 127.0.0.0/8.
bool directoryEndpoint(std::string& ip, uint16_t& port);

// Sends one command line to a control port and returns the whole answer
// (the server closes after answering). False on connect failure or time-out.
bool controlQuery(const std::string& ip, uint16_t port, const std::string& line, std::string& answer,
                  int timeoutMs = 5000);

}  // namespace simproto
