#include "store/CWriteLogThread.h"
#include "store/PingHost.h"

#include "TempHome.h"

#include <QFile>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {
// ICMP needs a datagram socket that the system allows, or root for a raw one.
bool icmpAvailable()
{
    for (int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = ::socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            ::close(fd);
            return true;
        }
    }
    return false;
}

// A TCP socket bound to a loopback address and a free port, listening or
// (for a port that refuses connections) not.
class Listener {
public:
    explicit Listener(const char* ip, bool listening = true)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        ::inet_pton(AF_INET, ip, &a.sin_addr);
        socklen_t len = sizeof a;
        if (m_fd < 0 || ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || (listening && ::listen(m_fd, 128) != 0)
            || ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            return;
        m_port = ntohs(a.sin_port);
    }
    ~Listener()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int port() const { return m_port; }

private:
    int m_fd = -1;
    int m_port = 0;
};

// Every probe allowed again after a test that refused some.
class ReachTest : public ::testing::Test {
protected:
    void TearDown() override { setReachProbes(ReachProbeAll); }
};
} // namespace

TEST_F(ReachTest, LoopbackAddressesAnswerTheEcho)
{
    if (!icmpAvailable())
        GTEST_SKIP() << "no ICMP socket allowed here";
    EXPECT_EQ(icmpEcho("127.0.0.1", 1000), Reach::Answers);
    EXPECT_EQ(icmpEcho("127.0.0.7", 1000), Reach::Answers);
    EXPECT_EQ(icmpEcho("localhost", 1000), Reach::Answers);
}

TEST_F(ReachTest, BadArgumentsAndAnExhaustedDeadline)
{
    EXPECT_EQ(icmpEcho(nullptr, 100), Reach::Silent);
    EXPECT_EQ(icmpEcho("", 100), Reach::Silent);
    if (icmpAvailable()) {
        EXPECT_EQ(icmpEcho("127.0.0.1", 0), Reach::Silent); // no time left: no answer is waited for
    }
    Listener open("127.0.0.1");
    ASSERT_GT(open.port(), 0);
    EXPECT_EQ(tcpProbe(nullptr, open.port(), 100), Reach::Silent);
    // Without a port there is nothing to connect to.
    for (int port : {0, -1, 65536})
        EXPECT_EQ(tcpProbe("127.0.0.1", port, 100), Reach::Unknown) << port;
}

TEST_F(ReachTest, ConcurrentEchoesEachGetTheirOwnReply)
{
    if (!icmpAvailable())
        GTEST_SKIP() << "no ICMP socket allowed here";
    // Many echoes at once to different addresses: each call accepts only the
    // reply to its own request from its own address.
    std::atomic<int> answered{0};
    std::vector<std::thread> ts;
    for (int i = 1; i <= 16; ++i) {
        ts.emplace_back([&, i] {
            const std::string addr = "127.0.0." + std::to_string(i);
            for (int k = 0; k < 5; ++k) {
                if (icmpEcho(addr.c_str(), 2000) == Reach::Answers)
                    ++answered;
            }
        });
    }
    for (auto& t : ts)
        t.join();
    EXPECT_EQ(answered.load(), 80);
}

// What the check says of a port that listens, one that nothing listens on,
// and no port at all, with every probe allowed, without ICMP (an ordinary
// account by the system's default) and with nothing allowed.
TEST_F(ReachTest, WithoutAnEchoThePortAnswersAndACheckThatCannotBeMadeSaysSo)
{
    Listener open("127.0.0.41");
    Listener closed("127.0.0.41", false);
    ASSERT_GT(open.port(), 0);
    ASSERT_GT(closed.port(), 0);
    const bool echo = icmpAvailable();
    const struct {
        int probes;
        int port;
        Reach expected;
    } cases[] = {
        // An echo answers for the address, whatever listens on the port.
        {ReachProbeAll, open.port(), Reach::Answers},
        {ReachProbeAll, closed.port(), echo ? Reach::Answers : Reach::Refused},
        {ReachProbeAll, 0, echo ? Reach::Answers : Reach::Unknown},
        {ReachProbeTcp, open.port(), Reach::Answers},
        {ReachProbeTcp, closed.port(), Reach::Refused},
        {ReachProbeTcp, 0, Reach::Unknown},
        {0, open.port(), Reach::Unknown},
        {0, 0, Reach::Unknown},
    };
    for (const auto& c : cases) {
        setReachProbes(c.probes);
        EXPECT_EQ(checkReachable("127.0.0.41", c.port, 1000), c.expected) << c.probes << " port " << c.port;
    }
}

TEST_F(ReachTest, TheReasonsAreNamedOnceInTheErrorLog)
{
    TempHome home;
    const QString file = CWriteLogThread::getInstance()->fileName();
    Listener open("127.0.0.42");
    setReachProbes(ReachProbeTcp);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(checkReachable("127.0.0.42", open.port(), 1000), Reach::Answers);
    setReachProbes(0);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(checkReachable("127.0.0.42", open.port(), 1000), Reach::Unknown);
    CWriteLogThread::destroyInstance();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    EXPECT_EQ(text.count("may not send ICMP echo requests"), 2) << text.toStdString(); // once per setting
    EXPECT_EQ(text.count("checked by a TCP connection to their port"), 2);
    EXPECT_EQ(text.count("the system refused a TCP connection"), 1) << text.toStdString();
}
