// The cloud client against devsim's cloud service.
#include "DevSimProcess.h"

#include "ZarnCloudClientAPI.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {
// devsim starts from this: one device, one account that owns it by serial, and an offered update
// that the update test compares against.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.51
user = admin
password = gate1
serial = GATE0001

[account.alice]
password = secret
devices = GATE0001

[update]
version = V2.1.0.0.0
download = http://127.0.0.1/ostrel-2.1.tar
description = Faster playback.
)";

// The call fills an 18000-byte buffer with packed entries and returns their count or a negative
// error. Entries are copied out only for a positive count, each by memcpy from offset i * sizeof
// entry.
std::vector<ZarnCloudDeviceEntry> list(const char* account, const char* pass, int* result)
{
    std::vector<char> buf(18000, 0);
    *result = ZarnCloudClient_GetDeviceByUserName(buf.data(), account, pass);
    std::vector<ZarnCloudDeviceEntry> out;
    for (int i = 0; i < *result; ++i) {
        ZarnCloudDeviceEntry e;
        std::memcpy(&e, buf.data() + i * sizeof e, sizeof e);
        out.push_back(e);
    }
    return out;
}

// Each test gets a fresh devsim started from kIni, with the client pointed at its cloud service.
class ZarnCloudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ASSERT_EQ(ZarnCloudClient_Init(sim.cloud().ip.c_str(), sim.cloud().port, 5000), 1);
    }
    DevSimProcess sim;
};
}  // namespace

TEST_F(ZarnCloudTest, DeviceListOfAnAccountAndItsErrors)
{
    int n = 0;
    auto devices = list("alice", "secret", &n);
    ASSERT_EQ(n, 1);
    EXPECT_STREQ(devices[0].serial, "GATE0001");
    EXPECT_STREQ(devices[0].name, "Gate");
    EXPECT_STREQ(devices[0].user, "admin");
    EXPECT_STREQ(devices[0].password, "gate1");

    // A wrong password gives -22 and an unknown account -21, both returned as the count.
    list("alice", "wrong", &n);
    EXPECT_EQ(n, -22);
    list("bob", "secret", &n);
    EXPECT_EQ(n, -21);
}

TEST_F(ZarnCloudTest, AddChangeAndDeleteDevices)
{
    ZarnCloudAddRecord add{};
    std::strcpy(add.serial, "YARD0003");
    std::strcpy(add.name, "Yard");
    std::strcpy(add.address, "127.0.0.53");
    std::strcpy(add.port, "34567");
    std::strcpy(add.user, "admin");
    std::strcpy(add.password, "yard1");
    EXPECT_EQ(ZarnCloudClient_AddDevice(add, "alice", "secret"), 1);
    // A serial already added gives -9, and a wrong password -22 before anything is added.
    EXPECT_EQ(ZarnCloudClient_AddDevice(add, "alice", "secret"), -9);  // already there
    EXPECT_EQ(ZarnCloudClient_AddDevice(add, "alice", "nope"), -22);

    ZarnCloudDeviceEntry change{};
    std::strcpy(change.serial, "YARD0003");
    std::strcpy(change.name, "Back yard");
    std::strcpy(change.user, "admin");
    std::strcpy(change.password, "yard2");
    // The change is found by serial and replaces the name and password.
    EXPECT_EQ(ZarnCloudClient_ChangeDevInfo(&change, "alice", "secret"), 1);

    int n = 0;
    auto devices = list("alice", "secret", &n);
    // The added device is listed after the one configured in kIni.
    ASSERT_EQ(n, 2);
    EXPECT_STREQ(devices[1].name, "Back yard");
    EXPECT_STREQ(devices[1].password, "yard2");

    EXPECT_EQ(ZarnCloudClient_DeleteDevice("YARD0003", "alice", "secret"), 1);
    // Deleting a serial that is no longer there gives -10.
    EXPECT_EQ(ZarnCloudClient_DeleteDevice("YARD0003", "alice", "secret"), -10);
    list("alice", "secret", &n);
    EXPECT_EQ(n, 1);
}

TEST_F(ZarnCloudTest, UpdateCheckOffersOnlyNewerVersions)
{
    struct Case {
        const char* current;
        int expect;
    } cases[] = {{"V1.2.3.4.5", 1}, {"V2.1.0.0.0", 0}, {"V3.0.0.0.0", 0}};
    for (const auto& c : cases) {
        ZarnCloudUpdateQuery q{};
        std::strcpy(q.version, c.current);
        auto client = std::make_unique<ZarnCloudClientRecord>();
        std::memset(client.get(), 0, sizeof *client);
        std::strcpy(client->kind, "1");
        std::strcpy(client->build, "2015-06-23-15");
        EXPECT_EQ(ZarnCloudClient_TestUpdate(&q, client.get(), 1), c.expect) << c.current;
        EXPECT_EQ(q.result, c.expect);
        EXPECT_STREQ(q.version, "V2.1.0.0.0");
        EXPECT_STREQ(q.download, "http://127.0.0.1/ostrel-2.1.tar");
        EXPECT_STREQ(q.description, "Faster playback.");
    }
}

TEST_F(ZarnCloudTest, UnreachableServiceAndForeignHostsFail)
{
    // A port that was free a moment ago: nothing listens there.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    // Binding to port 0 lets the kernel pick a free loopback port, which is read back before the
    // socket is closed. That leaves a port with no listener.
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa), 0);
    socklen_t len = sizeof sa;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&sa), &len);
    ::close(fd);
    EXPECT_EQ(ZarnCloudClient_Init("127.0.0.1", ntohs(sa.sin_port), 1000), -9);
    EXPECT_EQ(ZarnCloudClient_Init("cloud.example", 15010, 1000), -9);
    int n = 0;
    list("alice", "secret", &n);
    // After the failed Init calls no service is selected, so listing returns -100 without a
    // request.
    EXPECT_EQ(n, -100);  // no service chosen
    // After the service stops, calls fail instead of hanging.
    ASSERT_EQ(ZarnCloudClient_Init(sim.cloud().ip.c_str(), sim.cloud().port, 1000), 1);
    sim.stop();
    list("alice", "secret", &n);
    // With devsim stopped, listing returns -9 rather than waiting.
    EXPECT_EQ(n, -9);
}
