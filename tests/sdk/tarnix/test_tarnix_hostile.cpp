// The network library against a device that answers with hostile or
// truncated payloads: every answer is checked, nothing is written past the
// caller's buffers (ASan watches), and calls fail instead of crashing.
#include "Tarnix.h"
#include "WaitCounter.h"

#include "simproto/Net.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cstring>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace simproto;

namespace {

// A fake device: answers LOGIN properly and every other request with the
// payload the test set for its type.
class HostileDevice {
public:
    HostileDevice()
    {
        // The address has port 0 (sa is value-initialised), so the kernel picks a free port;
        // getsockname below reads it back into port, which the fixture passes to Tarnix_Login.
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in sa{};
        sa.sin_family = AF_INET;
        sa.sin_addr.s_addr = htonl(0x7F000063);  // 127.0.0.99
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa);
        ::listen(m_fd, 8);
        socklen_t len = sizeof sa;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&sa), &len);
        port = ntohs(sa.sin_port);
        // The serving thread starts only after port is set and the socket is listening, so a
        // client can connect as soon as the constructor returns.
        m_thread = std::thread([this] { run(); });
    }
    // m_stop is set first and the thread joined before any descriptor is closed, so run never
    // polls a closed fd; the join waits at most about one 50 ms poll period.
    ~HostileDevice()
    {
        m_stop = true;
        m_thread.join();
        ::close(m_fd);
        for (int c : m_clients) ::close(c);
    }
    // Replaces the payload for this request type. It is taken under m_mu because run reads
    // m_answers on its own thread, and it applies to the next request of that type.
    void answer(uint16_t type, std::vector<uint8_t> payload)
    {
        std::lock_guard<std::mutex> lk(m_mu);
        m_answers[type] = std::move(payload);
    }
    // Pushes a frame on every open session.
    void push(uint16_t type, const std::vector<uint8_t>& payload)
    {
        std::lock_guard<std::mutex> lk(m_mu);
        // Holding m_mu keeps run from appending a new client while the list is walked; pushes
        // carry sequence 0 and FlagPush, unlike responses.
        for (int c : m_clients) sendFrame(c, type, FlagPush, 0, payload);
    }
    uint16_t port = 0;

private:
    // Each pass rebuilds the poll set because accepted clients are added as it runs. Entry 0 is
    // always the listening socket; the rest are clients.
    void run()
    {
        // One parser per client fd, kept across passes, so a frame split over several recv calls
        // is completed by later reads.
        std::map<int, FrameParser> parsers;
        while (!m_stop) {
            std::vector<pollfd> fds{{m_fd, POLLIN, 0}};
            {
                std::lock_guard<std::mutex> lk(m_mu);
                for (int c : m_clients) fds.push_back({c, POLLIN, 0});
            }
            // The 50 ms timeout lets the loop recheck m_stop; on timeout or poll error it simply
            // polls again.
            if (::poll(fds.data(), fds.size(), 50) <= 0) continue;
            if (fds[0].revents & POLLIN) {
                std::lock_guard<std::mutex> lk(m_mu);
                m_clients.push_back(::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC));
            }
            for (size_t i = 1; i < fds.size(); ++i) {
                // POLLHUP is included so a peer that closed is read too; recv then returns 0 and
                // the client is skipped.
                if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
                uint8_t buf[65536];
                const ssize_t n = ::recv(fds[i].fd, buf, sizeof buf, 0);
                if (n <= 0) continue;
                auto& p = parsers[fds[i].fd];
                p.feed(buf, size_t(n));
                Frame f;
                // Drains every complete frame in the parser before the next poll, so several
                // requests in one read each get an answer.
                while (p.next(f) == FrameParser::Ready) {
                    std::vector<uint8_t> out;
                    // LOGIN always gets this fixed, well-formed reply, so Tarnix_Login in SetUp
                    // succeeds whatever answers a test sets.
                    if (f.type == MsgLogin) {
                        Writer w;
                        w.i32(ResOk).u32(1).text("Evil", 64).text("EVIL0001", 64).text("u", 64).text("m", 32);
                        for (int k = 0; k < 7; ++k) w.i32(1);
                        w.text("V0", 32);
                        out = w.take();
                    } else {
                        std::lock_guard<std::mutex> lk(m_mu);
                        // operator[] yields an empty payload for a type no test answered.
                        // ShortPushesAreDropped relies on this for its first AlarmOpen.
                        out = m_answers[f.type];
                    }
                    // The response repeats the request's type and sequence number, which lets the
                    // library match it to the waiting call.
                    sendFrame(fds[i].fd, f.type, FlagResponse, f.seq, out);
                }
            }
        }
    }
    int m_fd;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
    std::mutex m_mu;
    std::vector<int> m_clients;
    std::map<uint16_t, std::vector<uint8_t>> m_answers;
};

// Each alarm the library delivers must be 172 bytes long; any other length fails the test. Each
// call bumps the WaitCounter passed as user.
int onAlarm(int32_t, char*, uint32_t length, void* user)
{
    EXPECT_EQ(length, 172u);
    static_cast<WaitCounter*>(user)->bump();
    return 1;
}

// Members are built before SetUp, so dev is listening when SetUp logs in. TearDown runs before the
// members are destroyed, so Tarnix_Cleanup ends the session while the device still exists.
class TarnixHostile : public ::testing::Test {
protected:
    void SetUp() override
    {
        Tarnix_Init(nullptr, nullptr);
        Tarnix_SetMessageCallback(onAlarm, &alarms);
        Tarnix_DeviceInfo info{};
        int err = 0;
        id = Tarnix_Login("127.0.0.99", dev.port, "admin", "x", &info, &err, 0);
        ASSERT_GT(id, 0);
    }
    void TearDown() override { Tarnix_Cleanup(); }
    HostileDevice dev;
    WaitCounter alarms;
    int32_t id = 0;
};

// Appends one 140-byte record (three i32, a 108-byte name, two i64, one i32) and returns the
// writer by value, so calls can be chained.
Writer fileRecord(Writer w)
{
    return w.i32(0).i32(100).i32(3).text("ch01_x[R].h264", 108).i64(1000).i64(2000).i32(1);
}

}  // namespace

TEST_F(TarnixHostile, FindFilesNeverTrustsTheCount)
{
    Tarnix_FindInfo q{};
    q.start = {2020, 1, 1, 0, 0, 0};
    q.end = {2020, 1, 2, 0, 0, 0};
    struct Case {
        const char* what;
        std::vector<uint8_t> answer;
        int buffer;  // records
        int expect;
    };
    Writer many;
    many.i32(ResOk).i32(100);
    for (int i = 0; i < 100; ++i) many = fileRecord(std::move(many));
    // The header claims 5 records. The 8-byte header plus one 140-byte record is cut to 60 bytes,
    // leaving 52 bytes of the record, which ends inside its name field.
    auto cut = fileRecord(Writer().i32(ResOk).i32(5)).take();
    cut.resize(60);
    // Every buffer holds 2 records; only the case that really carries 100 whole records should
    // fill it, and every other case must report 0.
    const Case cases[] = {
        {"huge count, no records", Writer().i32(ResOk).i32(1000000).take(), 2, 0},
        {"one record cut short", cut, 2, 0},
        {"negative count", Writer().i32(ResOk).i32(-7).take(), 2, 0},
        {"more records than the buffer", many.take(), 2, 2},
        {"empty answer", {}, 2, 0},
    };
    for (const auto& c : cases) {
        dev.answer(MsgFindFiles, c.answer);
        std::vector<Tarnix_FileRecord> buf(size_t(c.buffer));
        int count = -1;
        // The buffer size is passed in bytes, not records.
        Tarnix_FindFiles(id, &q, buf.data(), int(buf.size() * sizeof buf[0]), &count, 2000);
        EXPECT_EQ(count, c.expect) << c.what;
    }
}

TEST_F(TarnixHostile, ConfigurationAndLogAnswersStayInsideTheBuffers)
{
    std::vector<char> block(100);
    uint32_t n = 1;
    // The declared length 0xFFFFFFFF far exceeds the 10 bytes sent. The call must fail with a
    // bad-parameter error and reset n from 1 to 0.
    dev.answer(MsgGetConfig, Writer().i32(ResOk).u32(0xFFFFFFFFu).bytes("0123456789", 10).take());
    EXPECT_EQ(Tarnix_GetDevConfig(id, 1, 0, block.data(), uint32_t(block.size()), &n, 2000), TARNIX_ERR_BAD_PARAMETER);
    EXPECT_EQ(n, 0u);
    // A genuine 5000-byte block into a 100-byte buffer succeeds, truncated: n becomes 100.
    dev.answer(MsgGetConfig, Writer().i32(ResOk).u32(5000).bytes(std::vector<char>(5000, 'a').data(), 5000).take());
    EXPECT_EQ(Tarnix_GetDevConfig(id, 1, 0, block.data(), uint32_t(block.size()), &n, 2000), 1);
    EXPECT_EQ(n, 100u);
    // An empty answer has no result code at all and is refused.
    dev.answer(MsgSetConfig, {});
    EXPECT_EQ(Tarnix_SetDevConfig(id, 1, 0, block.data(), uint32_t(block.size()), 2000), TARNIX_ERR_BAD_PARAMETER);
    dev.answer(MsgSetConfig, Writer().i32(9999).take());  // an unknown result code
    EXPECT_LT(Tarnix_SetDevConfig(id, 1, 0, block.data(), uint32_t(block.size()), 2000), 0);

    Writer log;
    // The header claims 100000 entries and 200 follow. Each text field is longer than its width
    // (40 chars into 24, 100 into 68), so every entry needs cutting.
    log.i32(ResOk).i32(100000);
    for (int i = 0; i < 200; ++i) {
        log.text(std::string(40, 'T'), 24).text("u", 32).text(std::string(100, 'd'), 68);
        for (int k = 0; k < 6; ++k) log.i32(1);
        log.i32(i);
    }
    dev.answer(MsgFindLog, log.take());
    Tarnix_LogQuery q{};
    // Sized to the exact struct so ASan reports any write past it.
    std::vector<char> answer(sizeof(Tarnix_LogAnswer));  // exact size: ASan sees any overrun
    ASSERT_EQ(Tarnix_FindDeviceLog(id, &q, answer.data(), int(answer.size()), 2000), 1);
    Tarnix_LogAnswer a;
    // The entries are copied into a real Tarnix_LogAnswer so the fields are read through a
    // properly aligned object rather than through the char buffer.
    std::memcpy(&a, answer.data(), sizeof a);
    // The test expects 128 entries, fewer than both the 100000 claimed and the 200 sent.
    EXPECT_EQ(a.count, 128);
    EXPECT_EQ(std::string(a.items[0].type), std::string(23, 'T'));  // cut inside its field
}

TEST_F(TarnixHostile, ShortPushesAreDropped)
{
    ASSERT_EQ(Tarnix_AlarmOpen(id), 0);  // no answer set: an empty payload is refused
    dev.answer(MsgAlarmSubscribe, Writer().i32(ResOk).take());
    ASSERT_EQ(Tarnix_AlarmOpen(id), 1);
    // A 3-byte alarm and a 1-byte progress push are too short. They must not reach onAlarm, which
    // would fail on their length or raise the count.
    dev.push(MsgAlarm, {1, 2, 3});
    dev.push(MsgUpgradeProgress, {1});
    Writer full;
    // Nine i32 make a 36-byte alarm payload, which onAlarm expects to receive as 172 bytes.
    full.i32(0).i32(1).i32(0);
    for (int k = 0; k < 6; ++k) full.i32(1);
    const auto fullAlarm = full.take();
    dev.push(MsgAlarm, fullAlarm);
    // The same alarm again: the connection carries the pushes in order, so
    // once two are counted every push before the second was read.
    dev.push(MsgAlarm, fullAlarm);
    // Waits up to 60 s for the two whole alarms.
    ASSERT_TRUE(alarms.waitFor(2, 60000)) << "the whole alarms were not counted";
    EXPECT_EQ(alarms.value(), 2) << "only the whole alarms count";
}
