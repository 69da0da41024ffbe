#include "store/PingHost.h"

#include <gtest/gtest.h>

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
} // namespace

TEST(PingHost, LoopbackAddressesAnswer)
{
    if (!icmpAvailable())
        GTEST_SKIP() << "no ICMP socket allowed here";
    EXPECT_TRUE(pingHost("127.0.0.1", 1000));
    EXPECT_TRUE(pingHost("127.0.0.7", 1000));
    EXPECT_TRUE(pingHost("localhost", 1000));
}

TEST(PingHost, BadArgumentsAndAnExhaustedDeadline)
{
    EXPECT_FALSE(pingHost(nullptr, 100));
    EXPECT_FALSE(pingHost("", 100));
    EXPECT_FALSE(pingHost("127.0.0.1", 0)); // no time left: no answer is waited for
}

TEST(PingHost, ConcurrentPingsEachGetTheirOwnReply)
{
    if (!icmpAvailable())
        GTEST_SKIP() << "no ICMP socket allowed here";
    // Many pings at once to different addresses: each call accepts only the
    // reply to its own request from its own address.
    std::atomic<int> answered{0};
    std::vector<std::thread> ts;
    for (int i = 1; i <= 16; ++i) {
        ts.emplace_back([&, i] {
            const std::string addr = "127.0.0." + std::to_string(i);
            for (int k = 0; k < 5; ++k) {
                if (pingHost(addr.c_str(), 2000))
                    ++answered;
            }
        });
    }
    for (auto& t : ts)
        t.join();
    EXPECT_EQ(answered.load(), 80);
}
