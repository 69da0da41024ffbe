// devsim driven over its own wire protocol and control port.
#include "DevSimProcess.h"

#include "SimMedia.h"
#include "simproto/Net.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace simproto;

namespace {
const char* kIni = R"(
[device.Gate]
address = 127.0.0.31
password = gate1
serial = GATE0001
mac = 02:00:00:00:00:31
analog = 2
record_days = 2
record_minutes = 10

[device.Hall]
address = 127.0.0.32
user = boss
password = hall1
serial = HALL0002
analog = 1
width = 176
height = 144
fps = 10

[account.alice]
password = secret
devices = GATE0001
)";

struct Login {
    std::shared_ptr<Client> client;
    int32_t result = -1;
    uint32_t token = 0;
};

Login login(const DevSimProcess::Address& a, const std::string& user, const std::string& pass)
{
    Login l;
    l.client = Client::connect(a.ip, a.port, 2000);
    if (!l.client) return l;
    l.client->start();
    Frame reply;
    Writer w;
    w.i32(LoginByAddress).text(a.ip, 64).text(user, 64).text(pass, 64).i32(0);
    if (!l.client->request(MsgLogin, w.take(), reply, 5000)) return l;
    Reader r(reply.payload);
    l.result = r.i32();
    l.token = r.u32();
    return l;
}

class DevSimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
    }
    DevSimProcess sim;
};
}  // namespace

TEST_F(DevSimTest, DirectoryListsResolvesAndAnswersAssigned)
{
    const std::string list = sim.command("devices 0");
    EXPECT_NE(list.find("Gate\t127.0.0.31\t255.0.0.0\t127.0.0.1\t" + std::to_string(sim.device("Gate").port)),
              std::string::npos)
        << list;
    EXPECT_NE(list.find("HALL0002"), std::string::npos);
    EXPECT_EQ(sim.command("devices 3"), "");
    EXPECT_EQ(sim.command("resolve HALL0002"), "127.0.0.32 " + std::to_string(sim.device("Hall").port));
    EXPECT_EQ(sim.command("resolve uuid-GATE0001"), "127.0.0.31 " + std::to_string(sim.device("Gate").port));
    EXPECT_EQ(sim.command("resolve NOPE"), "ERR 8");
    EXPECT_EQ(sim.command("assigned 127.0.0.31"), "1");
    EXPECT_EQ(sim.command("assigned 127.0.0.99"), "0");
    EXPECT_EQ(sim.command("frobnicate"), "ERR unknown command");
}

TEST_F(DevSimTest, LoginChecksUserAndPasswordAndControlRejects)
{
    const auto hall = sim.device("Hall");
    struct Case {
        const char* user;
        const char* pass;
        int32_t expect;
    } cases[] = {{"boss", "hall1", ResOk}, {"boss", "wrong", ResBadPassword}, {"admin", "hall1", ResNoUser}};
    for (const auto& c : cases) EXPECT_EQ(login(hall, c.user, c.pass).result, c.expect) << c.user << "/" << c.pass;

    EXPECT_EQ(sim.command("reject Hall 3"), "OK");
    EXPECT_EQ(login(hall, "boss", "hall1").result, ResLocked);
    EXPECT_EQ(sim.command("reset"), "OK");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the listener rebinds after reset
    EXPECT_EQ(login(hall, "boss", "hall1").result, ResOk);
    EXPECT_EQ(sim.stat("Hall", "logins"), 1);  // reset cleared the counters
}

TEST_F(DevSimTest, DropAndOfflineCloseSessions)
{
    auto l = login(sim.device("Gate"), "admin", "gate1");
    ASSERT_EQ(l.result, ResOk);
    EXPECT_EQ(sim.command("drop Gate"), "OK");
    for (int i = 0; i < 100 && l.client->isOpen(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(l.client->isOpen());

    EXPECT_EQ(sim.command("offline Gate 2"), "OK");
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(login(sim.device("Gate"), "admin", "gate1").client, nullptr);  // refused while offline
    EXPECT_NE(sim.command("stats Gate").find("\"online\":false"), std::string::npos);
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    EXPECT_EQ(login(sim.device("Gate"), "admin", "gate1").result, ResOk);
}

TEST_F(DevSimTest, SetnetMovesTheDeviceWithinLoopbackAndChecksCredentials)
{
    const auto gate = sim.device("Gate");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tadmin\twrong"), "ERR 1");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tnobody\tgate1"), "ERR 2");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:99\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "ERR 8");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "OK");
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_EQ(login({"127.0.0.45", gate.port}, "admin", "gate1").result, ResOk);
    EXPECT_EQ(login(gate, "admin", "gate1").client, nullptr);
    EXPECT_EQ(sim.command("assigned 127.0.0.45"), "1");

    // An address outside 127.0.0.0/8 is accepted but the device is then gone
    // from this network (a name stands for such an address: nothing is sent).
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\tfar.away\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "OK");
    EXPECT_EQ(sim.command("devices").find("Gate"), std::string::npos);
}

TEST_F(DevSimTest, FindFilesHonoursTheMaximumAndTheRange)
{
    auto l = login(sim.device("Gate"), "admin", "gate1");
    ASSERT_EQ(l.result, ResOk);
    const std::time_t now = std::time(nullptr);
    Frame reply;
    ASSERT_TRUE(l.client->request(MsgFindFiles, Writer().i32(0).i32(0).i64(now - 86400 * 2).i64(now + 3600).i32(5).take(),
                                  reply, 5000));
    Reader r(reply.payload);
    EXPECT_EQ(r.i32(), ResOk);
    const int32_t n = r.i32();
    // Ten-minute files since yesterday: exactly five come back.
    EXPECT_EQ(n, 5);
    std::time_t prevEnd = 0;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(r.i32(), 0);
        r.i32();
        const int type = r.i32();
        const std::string name = r.text(108);
        const int64_t start = r.i64(), end = r.i64();
        r.i32();
        EXPECT_EQ(end - start, 600);
        EXPECT_GE(type, 1);
        EXPECT_LE(type, 4);
        EXPECT_EQ(name.rfind("ch01_", 0), 0u) << name;
        if (prevEnd) {
            EXPECT_EQ(start, prevEnd);
        }
        prevEnd = end;
    }
    EXPECT_TRUE(r.ok());
}

TEST_F(DevSimTest, LiveStreamCarriesKeyFramesWithSizeAndDeviceClock)
{
    const auto hall = sim.device("Hall");
    auto l = login(hall, "boss", "hall1");
    ASSERT_EQ(l.result, ResOk);
    const int fd = connectTcp(hall.ip, hall.port, 2000);
    ASSERT_GE(fd, 0);
    Writer w;
    w.u32(l.token).i32(MediaLive).i32(0).i32(0).text("", 108).i64(0).i64(0).i32(0);
    ASSERT_TRUE(sendFrame(fd, MsgAttach, 0, 1, w.take()));
    FrameParser parser;
    Frame f;
    ASSERT_TRUE(readFrame(fd, parser, f, 5000));
    EXPECT_EQ(Reader(f.payload).i32(), ResOk);
    simmedia::FrameSplitter split;
    int keys = 0, frames = 0;
    while (frames < 25 && readFrame(fd, parser, f, 5000)) {
        if (f.type != MsgData) continue;
        ASSERT_TRUE(split.put(f.payload.data(), f.payload.size()));
        simmedia::Frame mf;
        while (split.next(mf)) {
            ++frames;
            if (mf.kind != simmedia::FrameKind::KeyFrame) continue;
            ++keys;
            EXPECT_EQ(mf.width, 176);
            EXPECT_EQ(mf.height, 144);
            EXPECT_EQ(mf.fps, 10);
            EXPECT_LE(std::llabs(simmedia::timeFromDateWord(mf.dateWord) - std::time(nullptr)), 3);
        }
    }
    EXPECT_EQ(frames, 25);
    EXPECT_GE(keys, 2);
    EXPECT_EQ(sim.stat("Hall", "open_streams"), 1);
    ::close(fd);
}

TEST_F(DevSimTest, HostileBytesOnADevicePortCloseOnlyThatConnection)
{
    const auto gate = sim.device("Gate");
    const int fd = connectTcp(gate.ip, gate.port, 2000);
    ASSERT_GE(fd, 0);
    const auto bad = Writer().u32(kMagic).u16(MsgLogin).u16(0).u32(1).u32(0xFFFFFFFFu).take();
    sendAll(fd, bad.data(), bad.size());
    char c;
    EXPECT_EQ(::recv(fd, &c, 1, 0), 0);  // closed without an answer
    ::close(fd);
    // A login of a few bytes only is answered as a bad request.
    auto client = Client::connect(gate.ip, gate.port, 2000);
    ASSERT_TRUE(client);
    client->start();
    Frame reply;
    ASSERT_TRUE(client->request(MsgLogin, {1, 2, 3}, reply, 5000));
    EXPECT_EQ(Reader(reply.payload).i32(), ResBadParameter);
    EXPECT_EQ(login(gate, "admin", "gate1").result, ResOk);
}
