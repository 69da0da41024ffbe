// devsim driven over its own wire protocol and control port.
#include "DevSimProcess.h"
#include "FreeLoopbackAddresses.h"
#include "PollUntil.h"
#include "UnprivilegedUser.h"

#include "SimMedia.h"
#include "simproto/DeviceClient.h"
#include "simproto/Net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <cstring>
#include <fstream>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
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
audio = 1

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

// Logs in, retrying for up to 10 s: a device that just moved, rebooted or
// came back rebinds its listener within a fraction of a second.
Login loginEventually(const DevSimProcess::Address& a, const std::string& user, const std::string& pass)
{
    Login l;
    for (int i = 0; i < 200; ++i) {
        l = login(a, user, pass);
        if (l.result == ResOk) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return l;
}

// Opens a live stream of a channel; the connection, or -1 when the device
// did not answer the attach with OK.
int openLive(const DevSimProcess::Address& a, uint32_t token, int32_t channel, FrameParser& parser)
{
    const int fd = connectTcp(a.ip, a.port, 2000);
    if (fd < 0) return -1;
    Writer w;
    w.u32(token).i32(MediaLive).i32(channel).i32(0).text("", 108).i64(0).i64(0).i32(0);
    Frame f;
    if (!sendFrame(fd, MsgAttach, 0, 1, w.take()) || !readFrame(fd, parser, f, 5000) ||
        Reader(f.payload).i32() != ResOk) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Runs devsimctl against the simulator; its output, and its exit status in *status.
std::string devsimctl(const DevSimProcess& sim, const std::string& args, int* status)
{
    const std::string cmd = std::string(OSTREL_DEVSIMCTL_PATH) + " --control " + sim.control().ip + ":" +
                            std::to_string(sim.control().port) + " " + args;
    FILE* p = ::popen(cmd.c_str(), "r");
    std::string out;
    char buf[256];
    while (p && std::fgets(buf, sizeof buf, p)) out += buf;
    *status = p ? ::pclose(p) : -1;
    return out;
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

TEST_F(DevSimTest, DevsimctlSendsOneCommandAndPrintsTheAnswer)
{
    auto run = [&](const std::string& args, int* status) { return devsimctl(sim, args, status); };
    int status = -1;
    EXPECT_EQ(run("resolve GATE0001", &status), "127.0.0.31 " + std::to_string(sim.device("Gate").port) + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run("drop Nobody", &status), "ERR 8\n");
    EXPECT_NE(status, 0);
}

TEST_F(DevSimTest, BlocksWrittenForAllChannelsServeEachChannelAndDevsimctlPrintsTheLastOne)
{
    auto l = login(sim.device("Gate"), "admin", "gate1");
    ASSERT_EQ(l.result, ResOk);
    auto set = [&](uint32_t command, int32_t channel, const std::vector<uint8_t>& block) {
        Frame reply;
        Writer w;
        w.u32(command).i32(channel).u32(uint32_t(block.size())).bytes(block.data(), block.size());
        return l.client->request(MsgSetConfig, w.take(), reply, 5000) && Reader(reply.payload).i32() == ResOk;
    };
    auto get = [&](uint32_t command, int32_t channel, uint32_t size) {
        Frame reply;
        if (!l.client->request(MsgGetConfig, Writer().u32(command).i32(channel).u32(size).take(), reply, 5000))
            return std::vector<uint8_t>();
        Reader r(reply.payload);
        if (r.i32() != ResOk) return std::vector<uint8_t>();
        return r.bytes(r.u32());
    };
    const std::vector<uint8_t> one(16, 0x11), all{0xde, 0xad, 0xbe, 0xef, 0, 1, 2, 3};
    ASSERT_TRUE(set(37, 1, one));
    EXPECT_EQ(get(37, 1, 16), one);
    // A block for all channels serves every channel, the one written before too.
    ASSERT_TRUE(set(37, -1, all));
    EXPECT_EQ(get(37, 2, 8), all);
    EXPECT_EQ(get(37, 1, 8), all);

    auto run = [&](const std::string& args, int* status) { return devsimctl(sim, args, status); };
    // A write that has no read: a deleted user's name (command 56, channel
    // -1). The device has no "guest" and refuses it, yet shows what it got.
    std::vector<uint8_t> name(64, 0);
    std::memcpy(name.data(), "guest", 5);
    ASSERT_FALSE(set(56, -1, name));
    int status = -1;
    EXPECT_EQ(run("block Gate 56 -1", &status), "6775657374" + std::string(118, '0') + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(run("block Gate 37 1", &status), std::string(32, '1') + "\n") << "the last block of that channel";
    EXPECT_EQ(run("block Gate 37 -1", &status), "deadbeef00010203\n");
    for (const char* none : {"block Gate 56 0", "block Hall 56 -1", "block Nobody 56 -1"}) {
        EXPECT_EQ(run(none, &status), "ERR 8\n") << none;
        EXPECT_NE(status, 0);
    }
    EXPECT_EQ(sim.command("block Gate x -1"), "ERR 10");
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
    EXPECT_EQ(loginEventually(hall, "boss", "hall1").result, ResOk);
    EXPECT_EQ(sim.stat("Hall", "logins"), 1);  // reset cleared the counters
}

TEST_F(DevSimTest, DropAndOfflineCloseSessions)
{
    auto l = login(sim.device("Gate"), "admin", "gate1");
    ASSERT_EQ(l.result, ResOk);
    EXPECT_EQ(sim.command("drop Gate"), "OK");
    for (int i = 0; i < 500 && l.client->isOpen(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(l.client->isOpen());

    EXPECT_EQ(sim.command("offline Gate 3"), "OK");
    EXPECT_NE(login(sim.device("Gate"), "admin", "gate1").result, ResOk);  // refused while offline
    EXPECT_NE(sim.command("stats Gate").find("\"online\":false"), std::string::npos);
    // Back by itself once its time is over.
    EXPECT_EQ(loginEventually(sim.device("Gate"), "admin", "gate1").result, ResOk);
}

TEST_F(DevSimTest, SetnetMovesTheDeviceWithinLoopbackAndChecksCredentials)
{
    const auto gate = sim.device("Gate");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tadmin\twrong"), "ERR 1");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tnobody\tgate1"), "ERR 2");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:99\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "ERR 8");
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.45\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "OK");
    EXPECT_EQ(loginEventually({"127.0.0.45", gate.port}, "admin", "gate1").result, ResOk);
    EXPECT_NE(login(gate, "admin", "gate1").result, ResOk);  // nothing at the old address
    EXPECT_EQ(sim.command("assigned 127.0.0.45"), "1");

    // An address outside 127.0.0.0/8 is accepted but the device is then gone
    // from this network (a name stands for such an address: nothing is sent).
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:31\tfar.away\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "OK");
    EXPECT_EQ(sim.command("devices").find("Gate"), std::string::npos);
}

namespace {
enum class Outcome { Connected, Refused, Silent, Error };

// What a connection attempt to a device's port meets within the time.
Outcome connectOutcome(const DevSimProcess::Address& a, int ms)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(uint16_t(a.port));
    if (fd < 0 || inet_pton(AF_INET, a.ip.c_str(), &sa.sin_addr) != 1) {
        if (fd >= 0) ::close(fd);
        return Outcome::Error;
    }
    Outcome out = Outcome::Error;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0) {
        out = Outcome::Connected;
    } else if (errno == EINPROGRESS) {
        pollfd p{fd, POLLOUT, 0};
        const int rc = ::poll(&p, 1, ms);
        int err = 0;
        socklen_t len = sizeof err;
        if (rc == 0)
            out = Outcome::Silent;
        else if (rc == 1 && ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0)
            out = err == 0 ? Outcome::Connected : err == ECONNREFUSED ? Outcome::Refused : Outcome::Error;
    } else if (errno == ECONNREFUSED) {
        out = Outcome::Refused;
    }
    ::close(fd);
    return out;
}

// A silent device takes no connection and refuses none, while the search
// still lists it at its address; an address change (as a client makes it)
// brings it onto this network, and so does the end of its time. Offline
// refuses instead.
void checkSilence(const DevSimProcess& sim)
{
    const auto gate = sim.device("Gate");
    const auto hall = sim.device("Hall");
    ASSERT_EQ(connectOutcome(gate, 2000), Outcome::Connected);
    EXPECT_EQ(sim.command("silent Gate"), "ERR 10");
    EXPECT_EQ(sim.command("silent Nobody 5"), "ERR 8");
    // Each state holds as soon as the command is answered: a client that
    // checks the address right after it meets the new state.
    ASSERT_EQ(sim.command("silent Gate 3600"), "OK");
    EXPECT_EQ(connectOutcome(gate, 300), Outcome::Silent);
    ASSERT_EQ(sim.command("offline Hall 3600"), "OK");
    EXPECT_EQ(connectOutcome(hall, 300), Outcome::Refused);
    // Every attempt, not only the first.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(connectOutcome(gate, 300), Outcome::Silent) << i;
    const std::string list = sim.command("devices 0");
    EXPECT_NE(list.find("Gate\t127.0.0.31\t"), std::string::npos) << list;
    EXPECT_NE(sim.command("stats Gate").find("\"online\":false"), std::string::npos);
    EXPECT_EQ(sim.command("assigned 127.0.0.31"), "1");

    // Moved onto this network: reachable there, nothing at the old address.
    ASSERT_EQ(sim.command("setnet\t02:00:00:00:00:31\t127.0.0.47\t255.0.0.0\t127.0.0.1\t0\tadmin\tgate1"), "OK");
    EXPECT_EQ(connectOutcome(gate, 2000), Outcome::Refused);
    EXPECT_EQ(login({"127.0.0.47", gate.port}, "admin", "gate1").result, ResOk);

    // Its time over, a device answers where it stands.
    ASSERT_EQ(sim.command("reset"), "OK");
    EXPECT_EQ(login(gate, "admin", "gate1").result, ResOk);
    ASSERT_EQ(sim.command("silent Gate 1"), "OK");
    EXPECT_EQ(loginEventually(gate, "admin", "gate1").result, ResOk);
}
}  // namespace

TEST_F(DevSimTest, SilentTakesNoConnectionAndRefusesNoneWhileTheSearchListsIt)
{
    checkSilence(sim);
}

// The same silence from a simulator that an ordinary account runs, which may
// neither change the firewall nor, where unprivileged BPF is off, attach a
// socket filter: run as root, the test starts devsim as a fresh user id.
TEST(DevSimSilent, HoldsForTheSimulatorOfAnOrdinaryAccount)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "run as an ordinary account: DevSimTest.SilentTakesNoConnectionAndRefusesNoneWhileTheSearchListsIt "
                        "is this case";
    UnprivilegedUser user;
    ASSERT_TRUE(user.isReady()) << user.why().toStdString();
    if (!user.canRead(QString::fromStdString(DevSimProcess::devsimPath())))
        GTEST_SKIP() << "user id " << user.uid() << " cannot run " << DevSimProcess::devsimPath()
                     << ": the build tree is closed to other accounts";
    DevSimProcess sim;
    sim.runAs(user.uid(), user.gid());
    std::string error;
    ASSERT_TRUE(sim.start(kIni, &error)) << error;
    struct stat process {};
    ASSERT_EQ(::stat(("/proc/" + std::to_string(sim.pid())).c_str(), &process), 0);
    ASSERT_EQ(process.st_uid, user.uid()) << "devsim does not run as the account";
    checkSilence(sim);
}

TEST(DevSimSetnet, OnlyTheMakersDevicesTakeTheAddressChange)
{
    // A Dahua device and an ONVIF device with the MAC of a maker's device:
    // the maker's address change moves only its own device.
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Own]\naddress = 127.0.0.35\npassword = p\nmac = 02:00:00:00:00:35\n"
                          "[device.Other]\nvendor = 3\naddress = 127.0.0.36\npassword = p\nmac = 02:00:00:00:00:36\n"
                          "[device.Onvif]\nvendor = 1\naddress = 127.0.0.37\npassword = p\nmac = 02:00:00:00:00:36\n",
                          &error))
        << error;
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:36\t127.0.0.46\t255.0.0.0\t127.0.0.1\t0\tadmin\tp"), "ERR 8");
    EXPECT_EQ(sim.command("assigned 127.0.0.46"), "0");
    EXPECT_NE(sim.command("devices 3").find("127.0.0.36"), std::string::npos);
    EXPECT_NE(sim.command("devices 1").find("127.0.0.37"), std::string::npos);
    EXPECT_EQ(login(sim.device("Other"), "admin", "p").result, ResOk);
    EXPECT_EQ(sim.command("setnet\t02:00:00:00:00:35\t127.0.0.46\t255.0.0.0\t127.0.0.1\t0\tadmin\tp"), "OK");
    EXPECT_EQ(loginEventually({"127.0.0.46", sim.device("Own").port}, "admin", "p").result, ResOk);
}

TEST(DevSimBlocks, WifiSearchListsTheConfiguredAccessPoints)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.38\npassword = p\nwifi_networks = Office, Lobby\n"
                          "[device.Hall]\naddress = 127.0.0.39\npassword = p\n",
                          &error))
        << error;
    auto search = [&](const std::string& name, std::vector<uint8_t>* block) {
        auto l = login(sim.device(name), "admin", "p");
        ASSERT_EQ(l.result, ResOk);
        Frame reply;
        ASSERT_TRUE(l.client->request(MsgGetConfig, Writer().u32(20).i32(-1).u32(4484).take(), reply, 5000));
        Reader r(reply.payload);
        ASSERT_EQ(r.i32(), ResOk);
        const uint32_t n = r.u32();
        *block = r.bytes(n);
    };
    std::vector<uint8_t> b;
    search("Gate", &b);
    ASSERT_EQ(b.size(), 4484u);
    int32_t count = 0, signal = 0;
    std::memcpy(&count, b.data(), 4);
    EXPECT_EQ(count, 2);
    // 140-byte records from byte 4: SSID, signal level, kind, encryption, authentication.
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4), "Office");
    std::memcpy(&signal, b.data() + 4 + 36, 4);
    EXPECT_EQ(signal, 5);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4 + 140), "Lobby");
    std::memcpy(&signal, b.data() + 4 + 140 + 36, 4);
    EXPECT_EQ(signal, 4);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4 + 140 + 108), "WPA2PSK");
    EXPECT_EQ(b[4 + 2 * 140], 0);
    // A device that sees no access point answers an empty list.
    search("Hall", &b);
    EXPECT_EQ(b, std::vector<uint8_t>(4484, 0));
    // More than the block holds, or an SSID longer than its field, is refused.
    std::string many;
    for (int i = 0; i < 33; ++i) many += "N" + std::to_string(i) + ",";
    EXPECT_EQ(sim.command("set Hall wifi_networks " + many).rfind("ERR 10", 0), 0u);
    EXPECT_EQ(sim.command("set Hall wifi_networks " + std::string(36, 's')).rfind("ERR 10", 0), 0u);
    EXPECT_EQ(sim.command("set Hall wifi_networks Attic"), "OK");
    search("Hall", &b);
    EXPECT_STREQ(reinterpret_cast<const char*>(b.data() + 4), "Attic");
}

// A configuration command word far past the network service codes (its
// offset from them overflowed a signed int) names no block; the device
// answers and goes on serving.
TEST(DevSimBlocks, ACommandFarPastTheServiceCodesIsAnsweredAndTheDeviceGoesOn)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.38\npassword = p\n", &error)) << error;
    auto l = login(sim.device("Gate"), "admin", "p");
    ASSERT_EQ(l.result, ResOk);
    for (uint32_t command : {0x80000001u, 0xffffffffu}) {
        Frame reply;
        EXPECT_TRUE(l.client->request(MsgGetConfig, Writer().u32(command).i32(-1).u32(64).take(), reply, 5000))
            << command;
    }
    Frame reply;
    ASSERT_TRUE(l.client->request(MsgGetConfig, Writer().u32(20).i32(-1).u32(4484).take(), reply, 5000));
    EXPECT_EQ(Reader(reply.payload).i32(), ResOk);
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
    FrameParser parser;
    const int fd = openLive(hall, l.token, 0, parser);
    ASSERT_GE(fd, 0);
    Frame f;
    simmedia::FrameSplitter split;
    int keys = 0, frames = 0, audio = 0;
    while (frames < 25 && readFrame(fd, parser, f, 5000)) {
        if (f.type != MsgData) continue;
        ASSERT_TRUE(split.put(f.payload.data(), f.payload.size()));
        simmedia::Frame mf;
        while (split.next(mf)) {
            if (mf.kind == simmedia::FrameKind::Audio) {
                EXPECT_EQ(mf.payloadLen, 320u);
                ++audio;
                continue;
            }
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
    EXPECT_GE(audio, 25);  // 40 ms tone blocks over 2.5 s of video
    EXPECT_EQ(sim.stat("Hall", "open_streams"), 1);
    ::close(fd);
}

// A frozen device sends nothing on its live streams for that long, while the
// stream's connection and the device's session stay open and answered; then
// its pictures come again on the same stream.
TEST_F(DevSimTest, AFrozenDeviceKeepsItsStreamsOpenAndSilent)
{
    const auto hall = sim.device("Hall");
    auto l = login(hall, "boss", "hall1");
    ASSERT_EQ(l.result, ResOk);
    FrameParser parser;
    const int fd = openLive(hall, l.token, 0, parser);
    ASSERT_GE(fd, 0);
    Frame f;
    ASSERT_TRUE(readFrame(fd, parser, f, 5000));
    ASSERT_EQ(sim.command("freeze Hall 4"), "OK");
    // What was on its way arrives; then nothing for a second (the stream
    // otherwise brings a block every 40 ms).
    int late = 0;
    while (readFrame(fd, parser, f, 1000))
        ASSERT_LT(++late, 50) << "the frozen device goes on sending";
    EXPECT_EQ(sim.stat("Hall", "open_streams"), 1);
    EXPECT_TRUE(l.client->isOpen());
    EXPECT_EQ(loginEventually(hall, "boss", "hall1").result, ResOk) << "the frozen device answers no login";
    // Its pictures come again on the same stream.
    bool video = false;
    for (int i = 0; i < 100 && !video && readFrame(fd, parser, f, 10000); ++i) {
        simmedia::FrameSplitter split;
        simmedia::Frame mf;
        video = f.type == MsgData && split.put(f.payload.data(), f.payload.size()) && split.next(mf)
                && mf.kind != simmedia::FrameKind::Audio;
    }
    EXPECT_TRUE(video) << "the stream stays silent after the freeze";
    ::close(fd);
}

TEST_F(DevSimTest, StatsCountLiveStreamsPerChannel)
{
    const auto gate = sim.device("Gate");
    auto l = login(gate, "admin", "gate1");
    ASSERT_EQ(l.result, ResOk);
    FrameParser p0, p1, p2;
    const int a = openLive(gate, l.token, 1, p0);
    const int b = openLive(gate, l.token, 1, p1);
    const int c = openLive(gate, l.token, 0, p2);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    ASSERT_GE(c, 0);
    EXPECT_EQ(sim.statNumbers("Gate", "live_open"), (std::vector<long long>{1, 2}));
    EXPECT_EQ(sim.statNumbers("Gate", "live_started"), (std::vector<long long>{1, 2}));
    ::close(a);
    ::close(c);
    EXPECT_TRUE(pollUntil([&] { return sim.statNumbers("Gate", "live_open") == std::vector<long long>{0, 1}; }, 10000));
    EXPECT_EQ(sim.statNumbers("Gate", "live_started"), (std::vector<long long>{1, 2}));
    ::close(b);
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

TEST(DevSimBlocks, TemplatesAndScheduledAlarms)
{
    DevSimProcess sim;
    ::mkdir((sim.folder() + "/blocks").c_str(), 0700);
    std::ofstream(sim.folder() + "/blocks/33.bin", std::ios::binary) << "V1.2.3-sim";
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.33\npassword = p\nalarm_every = 1\nserial = G33\n"
                          "[device.Hall]\naddress = 127.0.0.34\npassword = p\nfirmware = V9\nanalog = 3\n",
                          &error))
        << error;
    // Without a template the version block describes the device.
    auto hall = login(sim.device("Hall"), "admin", "p");
    ASSERT_EQ(hall.result, ResOk);
    Frame version;
    ASSERT_TRUE(hall.client->request(MsgGetConfig, Writer().u32(1).i32(-1).u32(632).take(), version, 5000));
    Reader vr(version.payload);
    vr.i32();
    ASSERT_EQ(vr.u32(), 632u);
    EXPECT_EQ(vr.text(64), "V9");
    EXPECT_EQ(vr.i32(), 3);
    auto l = login(sim.device("Gate"), "admin", "p");
    ASSERT_EQ(l.result, ResOk);
    struct Case {
        uint32_t command;
        uint32_t size;
        std::string expect;
    } cases[] = {
        {33, 16, std::string("V1.2.3-sim") + std::string(6, '\0')},  // from the template, padded
        {33, 4, "V1.2"},                                              // cut to the asked size
        {0, 3, std::string(3, '\1')},                                 // ability: every feature on
        {63, 5, std::string(5, '\0')},                                // no default of its own: zeros
        {267, 128, "CAM1" + std::string(60, '\0') + "CAM2" + std::string(60, '\0')},  // channel names
    };
    for (const auto& c : cases) {
        Frame reply;
        ASSERT_TRUE(l.client->request(MsgGetConfig, Writer().u32(c.command).i32(-1).u32(c.size).take(), reply, 5000));
        Reader r(reply.payload);
        EXPECT_EQ(r.i32(), ResOk);
        const uint32_t n = r.u32();
        const auto bytes = r.bytes(n);
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.expect) << c.command;
    }
    // A subscribed session gets the scheduled alarms, start and stop in turn.
    std::mutex mu;
    std::condition_variable cv;
    std::vector<int> statuses;
    auto sub = Client::connect(sim.device("Gate").ip, sim.device("Gate").port, 2000);
    ASSERT_TRUE(sub);
    sub->setPushHandler([&](const Frame& f) {
        if (f.type != MsgAlarm) return;
        Reader r(f.payload);
        r.i32();
        EXPECT_EQ(r.i32(), 4);
        std::lock_guard<std::mutex> lk(mu);
        statuses.push_back(r.i32());
        cv.notify_all();
    });
    sub->start();
    Frame reply;
    ASSERT_TRUE(sub->request(MsgLogin, Writer().i32(0).text("", 64).text("admin", 64).text("p", 64).i32(0).take(), reply, 5000));
    ASSERT_TRUE(sub->request(MsgAlarmSubscribe, Writer().i32(1).take(), reply, 5000));
    std::unique_lock<std::mutex> lk(mu);
    ASSERT_TRUE(cv.wait_for(lk, std::chrono::seconds(10), [&] { return statuses.size() >= 2; }));
    EXPECT_NE(statuses[0], statuses[1]);
    lk.unlock();
    sub->close();
}

TEST(DevSimConfig, BadConfigurationsAreRefusedWithAReason)
{
    struct Case {
        const char* ini;
        const char* reason;
    } cases[] = {
        {"[simulator]\npattern = bogus\n", "pattern"},
        {"[device.A]\naddress = far.away\n", "address"},
        {"[device.A]\nfps = 0\n", "fps"},
        {"[device.A]\ncolour = red\n", "colour"},
        {"[device.A]\nvendor = nobody\n", "vendor"},
        {"[device.A\n", "section"},
        {"[device.A]\nfeatures = teleport\n", "features"},
        {"[device.A]\nfeatures_off = 148\n", "features_off"},
        {"[device.A]\ncameras = B\n", "cameras"},
        {"[device.A]\ncameras = A\n", "cameras"},
    };
    for (const auto& c : cases) {
        DevSimProcess sim;
        std::string error;
        EXPECT_FALSE(sim.start(c.ini, &error)) << c.ini;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// ------------------------------------------------------------------ recorders

namespace {
const char* kRecorderIni = R"(
[device.Nvr]
address = 127.0.0.41
password = n1
mac = 02:00:00:00:00:41
analog = 2
digital = 4
dev_type = 3

[device.CamA]
address = 127.0.0.42
password = a1
mac = 02:00:00:00:00:42
analog = 1
width = 176
height = 144
fps = 10
ptz = 0
alarm_in = 0
alarm_out = 0

[device.CamB]
address = 127.0.0.43
vendor = standard
password = b1
analog = 1

[device.Small]
address = 127.0.0.44
password = s1
analog = 1
cameras = CamA
features = motion,video_loss,rtsp,12
features_off = rtsp
)";

std::vector<uint8_t> getConfig(Login& l, uint32_t command, uint32_t size)
{
    Frame reply;
    if (!l.client->request(MsgGetConfig, Writer().u32(command).i32(-1).u32(size).take(), reply, 5000)) return {};
    Reader r(reply.payload);
    if (r.i32() != ResOk) return {};
    return r.bytes(r.u32());
}

int32_t setConfig(Login& l, uint32_t command, const std::vector<uint8_t>& block)
{
    Frame reply;
    Writer w;
    w.u32(command).i32(-1).u32(uint32_t(block.size())).bytes(block.data(), block.size());
    if (!l.client->request(MsgSetConfig, w.take(), reply, 5000)) return -1;
    return Reader(reply.payload).i32();
}

// Names and addresses of the devices a channel search of this kind finds.
std::vector<std::string> searchChannels(Login& l, int32_t kind, int32_t* result = nullptr)
{
    std::vector<std::string> out;
    Frame reply;
    if (!l.client->request(MsgChannelSearch, Writer().i32(kind).take(), reply, 5000)) return out;
    Reader r(reply.payload);
    const int32_t res = r.i32();
    if (result) *result = res;
    for (const auto& e : channelSearchEntries(r, kMaxLocalSearchHosts))
        out.push_back(e.name + "@" + e.ip + ":" + std::to_string(e.port));
    return out;
}

std::string text(const std::vector<uint8_t>& b, size_t off, size_t n)
{
    return off + n <= b.size() ? Reader(b.data() + off, n).text(n) : std::string("(outside)");
}

int32_t get32(const std::vector<uint8_t>& b, size_t off)
{
    int32_t v = -1;
    if (off + 4 <= b.size()) std::memcpy(&v, b.data() + off, 4);
    return v;
}

void put32(std::vector<uint8_t>& b, size_t off, int32_t v) { std::memcpy(b.data() + off, &v, 4); }

void putText(std::vector<uint8_t>& b, size_t off, size_t n, const std::string& s)
{
    simproto::putText(reinterpret_cast<char*>(b.data() + off), n, s);
}

// Digital channel i of the settings block takes slot 0 as its remote device.
void chooseRemote(std::vector<uint8_t>& b, int i, const std::string& address, int port, const std::string& password)
{
    const size_t rec = 296 + 19356 * size_t(i);
    const size_t slot = rec + 20;
    putText(b, slot + 1, 64, "admin");
    putText(b, slot + 65, 64, password);
    putText(b, slot + 129, 131, address);
    put32(b, slot + 260, 0);  // the maker's protocol
    put32(b, slot + 264, port);
    put32(b, slot + 268, 0);  // the camera's first channel
    put32(b, rec + 12, 1);    // single link on slot 0
}

class RecorderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kRecorderIni, &error)) << error;
    }
    std::string at(const std::string& name)
    {
        const auto a = sim.device(name);
        return name + "@" + a.ip + ":" + std::to_string(a.port);
    }
    DevSimProcess sim;
};
}  // namespace

TEST_F(RecorderTest, ChannelSearchFindsTheOtherDevicesOnLoopback)
{
    auto nvr = login(sim.device("Nvr"), "admin", "n1");
    ASSERT_EQ(nvr.result, ResOk);
    // Every other device, never the recorder itself; by the maker's protocol
    // only the maker's devices.
    int32_t result = -1;
    EXPECT_EQ(searchChannels(nvr, SearchLocal, &result),
              (std::vector<std::string>{at("CamA"), at("CamB"), at("Small")}));
    EXPECT_EQ(result, ResOk);
    EXPECT_EQ(searchChannels(nvr, SearchAllProtocols),
              (std::vector<std::string>{at("CamA"), at("CamB"), at("Small")}));
    EXPECT_EQ(searchChannels(nvr, SearchOwnProtocol), (std::vector<std::string>{at("CamA"), at("Small")}));
    // A device with its own camera list finds only those.
    auto small = login(sim.device("Small"), "admin", "s1");
    ASSERT_EQ(small.result, ResOk);
    EXPECT_EQ(searchChannels(small, SearchLocal), std::vector<std::string>{at("CamA")});
    // A device that is down does not answer; an unknown kind is refused.
    ASSERT_EQ(sim.command("offline CamA 60"), "OK");
    EXPECT_EQ(searchChannels(nvr, SearchLocal), (std::vector<std::string>{at("CamB"), at("Small")}));
    EXPECT_TRUE(searchChannels(nvr, 3, &result).empty());
    EXPECT_EQ(result, ResBadParameter);
}

TEST_F(RecorderTest, AbilityBlockFollowsTheDeclaredFeaturesAndHardware)
{
    struct Case {
        const char* device;
        const char* password;
        std::vector<int> off;  // bytes 0 of the 148; every other byte 1
        bool onlyListed;       // only the bytes in `on` are 1
        std::vector<int> on;
    } cases[] = {
        {"Nvr", "n1", {}, false, {}},                            // every feature (the default)
        {"CamA", "a1", {10, 11, 74}, false, {}},                 // no alarms, no PTZ
        {"Small", "s1", {}, true, {7, 9, 12}},                   // listed, RTSP taken off again
    };
    for (const auto& c : cases) {
        auto l = login(sim.device(c.device), "admin", c.password);
        ASSERT_EQ(l.result, ResOk) << c.device;
        const auto block = getConfig(l, 0, 148);
        ASSERT_EQ(block.size(), 148u) << c.device;
        for (int i = 0; i < 148; ++i) {
            const bool on = c.onlyListed ? std::count(c.on.begin(), c.on.end(), i) > 0
                                         : std::count(c.off.begin(), c.off.end(), i) == 0;
            EXPECT_EQ(block[size_t(i)], on ? 1 : 0) << c.device << " byte " << i;
        }
    }
    // Switching PTZ off at run time takes its ability away.
    ASSERT_EQ(sim.command("set Nvr ptz 0"), "OK");
    auto nvr = login(sim.device("Nvr"), "admin", "n1");
    EXPECT_EQ(getConfig(nvr, 0, 148).at(74), 0);
}

TEST_F(RecorderTest, DigitalChannelBlocksFollowTheCountsAndTheChosenCameras)
{
    auto nvr = login(sim.device("Nvr"), "admin", "n1");
    ASSERT_EQ(nvr.result, ResOk);
    auto settings = getConfig(nvr, 59, 1239336);
    ASSERT_EQ(settings.size(), 1239336u);
    EXPECT_EQ(get32(settings, 4), 4);  // digital channels
    EXPECT_EQ(get32(settings, 8), 2);  // numbered after the analog ones
    const auto info = getConfig(nvr, 60, 216);
    ASSERT_EQ(info.size(), 216u);
    EXPECT_EQ(std::vector<uint8_t>(info.begin() + 136, info.begin() + 140), (std::vector<uint8_t>{127, 0, 0, 41}));
    // Channel modes: the declared 2 analog + 4 network channels (current),
    // then all six as network channels.
    const auto modes = getConfig(nvr, 67, 2188);
    ASSERT_EQ(modes.size(), 2188u);
    EXPECT_EQ(get32(modes, 132), 2);
    EXPECT_EQ(get32(modes, 2184), 0);
    EXPECT_EQ((std::vector<int>{modes[136 + 32], modes[136 + 3], modes[200 + 32], modes[200 + 3]}),
              (std::vector<int>{2, 4, 0, 6}));

    auto states = [&] {
        const auto b = getConfig(nvr, 66, 13696);
        std::vector<std::string> out;
        for (size_t i = 0; i < 5; ++i)
            out.push_back(text(b, 214 * i, 64) + "|" + text(b, 214 * i + 64, 50) + "|" + text(b, 214 * i + 114, 50) +
                          "|" + text(b, 214 * i + 164, 50));
        return out;
    };
    EXPECT_EQ(states(), (std::vector<std::string>{"CAM3|Unknown|0x0|NoConfig", "CAM4|Unknown|0x0|NoConfig",
                                                  "CAM5|Unknown|0x0|NoConfig", "CAM6|Unknown|0x0|NoConfig", "|||"}));

    // The four channels get: the recorder itself, a found camera, a camera
    // with a wrong password and an address where nothing answers.
    const auto camA = sim.device("CamA"), camB = sim.device("CamB");
    chooseRemote(settings, 0, "127.0.0.41", sim.device("Nvr").port, "n1");
    chooseRemote(settings, 1, camA.ip, camA.port, "a1");
    chooseRemote(settings, 2, camB.ip, camB.port, "wrong");
    chooseRemote(settings, 3, "127.0.0.99", 34567, "x");
    ASSERT_EQ(setConfig(nvr, 59, settings), ResOk);
    EXPECT_EQ(getConfig(nvr, 59, 1239336), settings);
    EXPECT_EQ(states(), (std::vector<std::string>{"CAM3|Unknown|0x0|ForbitLocalIP", "CAM4|176x144|176x144|Connected",
                                                  "CAM5|Unknown|0x0|LoginFailed", "CAM6|Unknown|0x0|NoConnect",
                                                  "|||"}));

    // The connected channel (recorder channel 3) carries the camera's picture.
    FrameParser parser;
    const int fd = openLive(sim.device("Nvr"), nvr.token, 3, parser);
    ASSERT_GE(fd, 0);
    Frame f;
    simmedia::FrameSplitter split;
    int keys = 0;
    for (int n = 0; n < 100 && keys == 0 && readFrame(fd, parser, f, 5000); ++n) {
        if (f.type != MsgData) continue;
        ASSERT_TRUE(split.put(f.payload.data(), f.payload.size()));
        simmedia::Frame mf;
        while (split.next(mf))
            if (mf.kind == simmedia::FrameKind::KeyFrame) {
                ++keys;
                EXPECT_EQ(mf.width, 176);
                EXPECT_EQ(mf.height, 144);
                EXPECT_EQ(mf.fps, 10);
            }
    }
    EXPECT_EQ(keys, 1);
    ::close(fd);

    // A camera that goes down shows as offline.
    ASSERT_EQ(sim.command("offline CamA 60"), "OK");
    EXPECT_EQ(states().at(1), "CAM4|Unknown|0x0|Offline");
}

// Times from a hostile client: a range of -2^62 .. 2^62 (or any time outside
// years 1970..9999) is refused at once instead of sizing a download by it; a
// live attach carrying such times still streams; a clock set to year
// 0x80000000 is refused. The device keeps serving afterwards.
TEST_F(DevSimTest, OutOfRangeTimesFromTheWireAreRefused)
{
    const auto gate = sim.device("Gate");
    auto l = login(gate, "admin", "gate1");
    ASSERT_EQ(l.result, ResOk);
    const int64_t big = int64_t(1) << 62;
    const struct {
        int32_t kind;
        int64_t start, end;
        int32_t result;
    } cases[] = {
        {MediaDownloadRange, -big, big, ResBadParameter},
        {MediaPlayRange, -big, big, ResBadParameter},
        {MediaDownloadRange, 0, 253402300800, ResBadParameter},
        {MediaPlayRange, -1, 10, ResBadParameter},
        {MediaDownloadRange, INT64_MIN, INT64_MAX, ResBadParameter},
        {MediaPlayRange, 1700000000, 1700000000, ResBadParameter},
        {MediaLive, -big, big, ResOk},
        {MediaPlayRange, 1700000000, 1700000060, ResOk},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.start) + " " + std::to_string(c.end));
        const int fd = connectTcp(gate.ip, gate.port, 2000);
        ASSERT_GE(fd, 0);
        Writer w;
        w.u32(l.token).i32(c.kind).i32(0).i32(0).text("", 108).i64(c.start).i64(c.end).i32(0);
        FrameParser parser;
        Frame f;
        ASSERT_TRUE(sendFrame(fd, MsgAttach, 0, 1, w.take()));
        ASSERT_TRUE(readFrame(fd, parser, f, 5000));
        EXPECT_EQ(Reader(f.payload).i32(), c.result);
        ::close(fd);
    }
    Frame reply;
    for (const int32_t year : {INT32_MIN, 0, 10000, INT32_MAX}) {
        Writer w;
        w.i32(year).i32(1).i32(1).i32(0).i32(0).i32(0).i32(0);
        ASSERT_TRUE(l.client->request(MsgTimeSet, w.take(), reply, 5000));
        EXPECT_EQ(Reader(reply.payload).i32(), ResBadParameter) << year;
    }
    EXPECT_EQ(login(gate, "admin", "gate1").result, ResOk);
}

// ------------------------------------------------------------------ reset defaults

namespace {
const char* kDefaultsIni = R"(
[device.Rec]
address = 127.0.0.51
user = root
password = r1
analog = 8
alarm_in = 4
alarm_out = 2
width = 1920
height = 1080
clock_offset = -86400000

[device.Net]
address = 127.0.0.52
password = n1
analog = 0
digital = 2
alarm_in = 0
alarm_out = 0
ptz = 0
)";

std::vector<uint8_t> getChannelConfig(Login& l, uint32_t command, int32_t channel, uint32_t size)
{
    Frame reply;
    if (!l.client->request(MsgGetConfig, Writer().u32(command).i32(channel).u32(size).take(), reply, 5000)) return {};
    Reader r(reply.payload);
    if (r.i32() != ResOk) return {};
    return r.bytes(r.u32());
}

// The device type a login reports.
int32_t loginDeviceType(const DevSimProcess::Address& a, const std::string& pass)
{
    auto c = Client::connect(a.ip, a.port, 2000);
    if (!c) return -1;
    c->start();
    Frame reply;
    if (!c->request(MsgLogin, Writer().i32(LoginByAddress).text(a.ip, 64).text("admin", 64).text(pass, 64).i32(0).take(),
                    reply, 5000))
        return -1;
    Reader r(reply.payload);
    r.i32();
    r.u32();
    r.text(64), r.text(64), r.text(64), r.text(32);
    r.i32(), r.i32(), r.i32(), r.i32();
    return r.i32();
}

// The calendar fields (y, m, d, -, h, min, s) at off as a time.
std::time_t clockAt(const std::vector<uint8_t>& b, size_t off)
{
    std::tm tm{};
    tm.tm_year = get32(b, off) - 1900;
    tm.tm_mon = get32(b, off + 4) - 1;
    tm.tm_mday = get32(b, off + 8);
    tm.tm_hour = get32(b, off + 16);
    tm.tm_min = get32(b, off + 20);
    tm.tm_sec = get32(b, off + 24);
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}

class DefaultsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kDefaultsIni, &error)) << error;
        rec = login(sim.device("Rec"), "root", "r1");
        ASSERT_EQ(rec.result, ResOk);
    }
    DevSimProcess sim;
    Login rec;
};
}  // namespace

// Every block the configuration pages read carries what a reset device of
// this kind holds: its counts, choices that are not empty, delays a save
// accepts, its account and its services' usual ports.
TEST_F(DefaultsTest, BlocksDescribeTheDeviceAsReset)
{
    struct Field {
        uint32_t command;
        int32_t channel;
        uint32_t size;
        size_t offset;
        int32_t expected;  // an int32 at offset
        const char* what;
    } fields[] = {
        {47, -1, 528, 12, 2, "alarm outputs"},
        {46, 1, 166432, 12, 4, "alarm inputs"},
        {46, 1, 166432, 20, 8, "analog channels of the alarm input block"},
        {46, 1, 166432, 24, 2, "outputs the alarm input links"},
        {46, 1, 166432, 163868 + 8 + 648, 10, "alarm input: output delay"},
        {46, 1, 166432, 163868 + 8 + 128, 10, "alarm input: record delay"},
        {43, 3, 2720, 8, 8, "motion: channels"},
        {43, 3, 2720, 16, 2, "motion: outputs"},
        {43, 3, 2720, 32, 3, "motion: sensitivity Middle"},
        {43, 3, 2720, 20, 18, "motion: grid rows"},
        {43, 3, 2720, 24, 22, "motion: grid columns"},
        {43, 3, 2720, 164 + 128, 10, "motion: record delay"},
        {44, 0, 2580, 24, 3, "blind: sensitivity Middle"},
        {45, 0, 2576, 24 + 648, 10, "video loss: output delay"},
        {42, -1, 12828, 5144, 10, "disk low limit"},
        {35, -1, 8812, 228, 10, "languages"},
        {35, -1, 8812, 8424, 2, "video standards"},
        {50, -1, 721972, 6404, 2, "groups"},
        {50, -1, 721972, 329808, 1, "users"},
        {32, -1, 10408, 4, 1, "disks"},
        {32, -1, 10408, 24, 953869, "disk size, MB"},
        {40, -1, 17172, 6924, 3, "PTZ protocols"},
        {38, -1, 1376640, 8, 8, "overlay: analog channels"},
        {41, 0, 23288, 22280, 9, "camera: exposure times"},
        {41, 0, 23288, 22284, 40000, "camera: 1/25 s"},
        {38, -1, 1376640, 27152, 128, "overlay: transparency"},
        {40, -1, 17172, 3084 + 60 * 7 + 56, 9600, "PTZ baud of channel 8"},
        {33, 0, 1372, 16, 60, "record file minutes"},
        {33, 0, 1372, 24 + 16, 24, "recording to 24:00"},
        {2, -1, 2980, 2640, 554, "RTSP port"},
        {0x2000 + 1001, -1, 324, 0, 4, "DDNS kinds"},
        {0x2000 + 19, -1, 412, 72, 554, "RTSP service port"},
        {0x2000 + 12, -1, 472, 72, 21, "FTP port"},
        {0x2000 + 3, -1, 716, 72, 25, "mail port"},
        {0x2000 + 5, -1, 216, 72, 123, "NTP port"},
        {37, 0, 3915212, 0x3BBC84 + 4 * 14, 1, "1080P offered on the main stream"},
        {37, 0, 3915212, 0x3BBC84 + 4 * 3, 1, "CIF offered on the main stream"},
        {37, 0, 3915212, 0x3BBD04 + 4 * 0, 1, "D1 offered on the extra stream"},
    };
    for (const auto& f : fields) {
        const auto b = getChannelConfig(rec, f.command, f.channel, f.size);
        ASSERT_EQ(b.size(), f.size) << f.what;
        EXPECT_EQ(get32(b, f.offset), f.expected) << f.what;
    }
    // Texts: the first language and standard, the account and its group.
    const auto general = getChannelConfig(rec, 35, -1, 8812);
    EXPECT_EQ(text(general, 232, 64), "English");
    EXPECT_EQ(text(general, 8428, 64), "PAL");
    const auto overlay = getChannelConfig(rec, 38, -1, 1376640);
    EXPECT_EQ(text(overlay, 23056 + 64 * 7, 64), "CAM8");
    EXPECT_EQ(text(overlay, 16 + 360 * 7 + 280, 80), "CAM8");
    EXPECT_EQ(overlay.at(16 + 360 * 7 + 224 + 25), 1);  // title shown
    const auto users = getChannelConfig(rec, 50, -1, 721972);
    EXPECT_EQ(text(users, 329812 + 6468, 32), "root");
    EXPECT_EQ(text(users, 329812 + 6500, 32), "r1");
    EXPECT_EQ(text(users, 329812 + 6404, 32), "admin");
    EXPECT_EQ(text(users, 6408 + 36, 32), "admin");
    const int32_t rights = get32(users, 0);
    std::vector<std::string> names;
    for (int32_t i = 0; i < rights; ++i) names.push_back(text(users, 4 + 32 * size_t(i), 32));
    for (const char* r : {"Monitor_08", "Replay_08", "PTZControl", "AlarmIO", "Account"})
        EXPECT_NE(std::find(names.begin(), names.end(), r), names.end()) << r;
    EXPECT_EQ(std::find(names.begin(), names.end(), "Monitor_09"), names.end());
    // The network block tells the device's own address, RTSP on.
    const auto net = getChannelConfig(rec, 2, -1, 2980);
    EXPECT_EQ(std::vector<uint8_t>(net.begin() + 68, net.begin() + 72), (std::vector<uint8_t>{127, 0, 0, 51}));
    EXPECT_EQ(net.at(2636), 1);
    EXPECT_EQ(get32(net, 84), sim.device("Rec").port);
    // The alarm input of channel 1 links recording of channel 1.
    const auto in = getChannelConfig(rec, 46, 1, 166432);
    EXPECT_EQ(in.at(163868 + 8 + 1), 1);
    EXPECT_EQ(in.at(163868), 1);  // on
    // The clock is the device's, a thousand days behind the host's.
    const std::time_t device = std::time(nullptr) - 86400000;
    EXPECT_LE(std::llabs((long long)(clockAt(general, 8620) - device)), 120LL);
}

// Each kind of device reports the type a real one of its kind reports: an
// analog recorder 0, a camera 2, a network or hybrid recorder 3.
TEST_F(DefaultsTest, EachKindReportsItsDeviceType)
{
    EXPECT_EQ(loginDeviceType(sim.device("Rec"), "r1"), 0);
    EXPECT_EQ(loginDeviceType(sim.device("Net"), "n1"), 3);
    EXPECT_NE(sim.command("devices").find("\t3\t2\tonline"), std::string::npos) << sim.command("devices");
    const struct {
        const char* analog;
        const char* digital;
        int32_t type;
        const char* kind;
    } kinds[] = {
        {"4", "2", 3, "hybrid recorder"},
        {"1", "0", 2, "camera"},
        {"4", "0", 0, "analog recorder"},
        {"0", "4", 3, "network recorder"},
    };
    for (const auto& k : kinds) {
        ASSERT_EQ(sim.command(std::string("set Net analog ") + k.analog), "OK");
        ASSERT_EQ(sim.command(std::string("set Net digital ") + k.digital), "OK");
        EXPECT_EQ(loginDeviceType(sim.device("Net"), "n1"), k.type) << k.kind;
    }
    ASSERT_EQ(sim.command("set Net analog 0"), "OK");
    ASSERT_EQ(sim.command("set Net digital 2"), "OK");
    auto net = login(sim.device("Net"), "admin", "n1");
    ASSERT_EQ(net.result, ResOk);
    EXPECT_EQ(get32(getChannelConfig(net, 47, -1, 528), 12), 0);
    // Without alarm inputs or PTZ the linkage offers no PTZ row.
    EXPECT_EQ(getChannelConfig(net, 43, 0, 2720).at(4), 0);
    // dev_type still decides when it is set.
    ASSERT_EQ(sim.command("set Net dev_type 1"), "OK");
    EXPECT_EQ(loginDeviceType(sim.device("Net"), "n1"), 1);
}

// What a client writes replaces the default; the RTSP service written reads
// back in the network block, and a general block written back as read
// leaves the clock while one with another time sets it.
TEST_F(DefaultsTest, WritesReplaceTheDefaults)
{
    auto rtsp = getChannelConfig(rec, 0x2000 + 19, -1, 412);
    ASSERT_EQ(rtsp.size(), 412u);
    rtsp[68] = 1;
    put32(rtsp, 72, 5540);
    ASSERT_EQ(setConfig(rec, 0x2000 + 19, rtsp), ResOk);
    auto net = getChannelConfig(rec, 2, -1, 2980);
    EXPECT_EQ(get32(net, 2640), 5540);
    EXPECT_EQ(getChannelConfig(rec, 0x2000 + 19, -1, 412), rtsp);
    rtsp[68] = 0;
    ASSERT_EQ(setConfig(rec, 0x2000 + 19, rtsp), ResOk);
    EXPECT_EQ(getChannelConfig(rec, 2, -1, 2980).at(2636), 0);

    auto motion = getChannelConfig(rec, 43, 2, 2720);
    put32(motion, 32, 6);
    Frame reply;
    Writer w;
    w.u32(43).i32(2).u32(uint32_t(motion.size())).bytes(motion.data(), motion.size());
    ASSERT_TRUE(rec.client->request(MsgSetConfig, w.take(), reply, 5000));
    EXPECT_EQ(get32(getChannelConfig(rec, 43, 2, 2720), 32), 6);
    EXPECT_EQ(get32(getChannelConfig(rec, 43, 1, 2720), 32), 3);  // other channels keep theirs

    auto general = getChannelConfig(rec, 35, -1, 8812);
    const std::time_t before = clockAt(general, 8620);
    ASSERT_EQ(setConfig(rec, 35, general), ResOk);
    EXPECT_LE(std::llabs((long long)(clockAt(getChannelConfig(rec, 35, -1, 8812), 8620) - before)), 120LL);
    // The operator sets 2030-06-15 12:00:00.
    const int32_t set[7] = {2030, 6, 15, 0, 12, 0, 0};
    for (size_t i = 0; i < 7; ++i) put32(general, 8620 + 4 * i, set[i]);
    put32(general, 8740, 1);
    ASSERT_EQ(setConfig(rec, 35, general), ResOk);
    general = getChannelConfig(rec, 35, -1, 8812);
    EXPECT_EQ(get32(general, 8620), 2030);
    EXPECT_EQ(get32(general, 8624), 6);
    EXPECT_EQ(get32(general, 8740), 1);
    // devsimctl answers the block a read gets, in hex.
    int status = -1;
    const std::string hex = devsimctl(sim, "answer Rec 47 -1 16", &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(hex, "00000000000000000000000002000000\n");
}

// Account commands change the account block as the device answers it: an
// added user is listed, a deleted one gone, the login's new password logs in.
// A command the device cannot carry out is refused with its reason, and the
// accounts stay as they were.
TEST_F(DefaultsTest, AccountCommandsChangeTheAccountBlock)
{
    constexpr size_t kGroupsAt = 6408, kGroupSize = 6468, kUsersAt = 329812, kUserSize = 6536, kName = 32;
    auto accounts = [&] { return getChannelConfig(rec, 50, -1, 721972); };
    auto users = [&] {
        const auto b = accounts();
        std::vector<std::string> out;
        for (int32_t i = 0; i < get32(b, 329808); ++i) out.push_back(text(b, kUsersAt + kUserSize * size_t(i) + 6468, 32));
        return out;
    };
    auto groups = [&] {
        const auto b = accounts();
        std::vector<std::string> out;
        for (int32_t i = 0; i < get32(b, 6404); ++i) out.push_back(text(b, kGroupsAt + kGroupSize * size_t(i) + 36, 32));
        return out;
    };
    const auto fresh = accounts();
    // A user record (in group "admin") and a group record, named.
    auto user = [&](const std::string& name) {
        std::vector<uint8_t> u(fresh.begin() + long(kUsersAt), fresh.begin() + long(kUsersAt + kUserSize));
        putText(u, 6468, 32, name);
        putText(u, 6500, 32, "g1");
        return u;
    };
    auto group = [&](const std::string& name) {
        std::vector<uint8_t> g(fresh.begin() + long(kGroupsAt + kGroupSize),
                               fresh.begin() + long(kGroupsAt + 2 * kGroupSize));
        putText(g, 36, 32, name);
        return g;
    };
    // Commands that name what they change first, then its new state.
    auto renamed = [&](const std::string& from, std::vector<uint8_t> record) {
        std::vector<uint8_t> r(kName, 0);
        putText(r, 0, 32, from);
        r.insert(r.end(), record.begin(), record.end());
        return r;
    };
    auto password = [&](const std::string& name, const std::string& old, const std::string& next) {
        std::vector<uint8_t> r(96, 0);
        putText(r, 0, 32, name);
        putText(r, 32, 32, old);
        putText(r, 64, 32, next);
        return r;
    };
    auto named = [&](const std::string& name) {
        std::vector<uint8_t> r(64, 0);
        putText(r, 0, 64, name);
        return r;
    };

    ASSERT_EQ(setConfig(rec, 51, user("guard")), ResOk);
    EXPECT_EQ(users(), (std::vector<std::string>{"root", "guard"}));
    ASSERT_EQ(setConfig(rec, 52, group("ops")), ResOk);
    EXPECT_EQ(groups(), (std::vector<std::string>{"admin", "user", "ops"}));

    const struct {
        uint32_t command;
        std::vector<uint8_t> record;
        int32_t result;
        const char* what;
    } refused[] = {
        {51, user("guard"), ResUserExists, "a user name taken"},
        {52, group("admin"), ResGroupExists, "a group name taken"},
        {53, renamed("nobody", user("nobody")), ResNoUser, "an unknown user changed"},
        {53, renamed("guard", user("root")), ResUserExists, "a user renamed to a name taken"},
        {54, renamed("nogroup", group("nogroup")), ResNoGroup, "an unknown group changed"},
        {54, renamed("ops", group("user")), ResGroupExists, "a group renamed to a name taken"},
        {55, password("root", "wrong", "r2"), ResBadPassword, "a wrong old password"},
        {55, password("nobody", "", "r2"), ResNoUser, "an unknown user's password"},
        {56, named("nobody"), ResNoUser, "an unknown user deleted"},
        {56, named("root"), ResUserReserved, "the login's own account deleted"},
        {57, named("admin"), ResGroupInUse, "a group that has users deleted"},
        {57, named("nogroup"), ResNoGroup, "an unknown group deleted"},
    };
    const auto before = accounts();
    const long long writes = sim.stat("Rec", "config_writes");
    for (const auto& r : refused) {
        EXPECT_EQ(setConfig(rec, r.command, r.record), r.result) << r.what;
        EXPECT_EQ(accounts(), before) << r.what;
    }
    EXPECT_EQ(sim.stat("Rec", "config_writes"), writes) << "a refusal is no write";
    EXPECT_EQ(login(sim.device("Rec"), "root", "r1").result, ResOk) << "the old password still logs in";

    ASSERT_EQ(setConfig(rec, 55, password("root", "r1", "r2")), ResOk);
    EXPECT_EQ(login(sim.device("Rec"), "root", "r1").result, ResBadPassword);
    EXPECT_EQ(login(sim.device("Rec"), "root", "r2").result, ResOk);

    ASSERT_EQ(setConfig(rec, 56, named("guard")), ResOk);
    EXPECT_EQ(users(), std::vector<std::string>{"root"});
    ASSERT_EQ(setConfig(rec, 57, named("ops")), ResOk);
    EXPECT_EQ(groups(), (std::vector<std::string>{"admin", "user"}));
}

// A disk write is an operation on the device's disks, carried out and read
// back as the device's state: a partition's kind, a format, a recovery and a
// split of the disk; an operation the device cannot carry out is refused
// and changes nothing. The rest of the written block (what the client read)
// never replaces the disks.
TEST_F(DefaultsTest, DiskOperationsChangeTheDisksTheDeviceReports)
{
    constexpr uint32_t kSize = 10408;
    constexpr size_t kPart = 16, kOp = 10376;
    const auto disks = [&] { return getChannelConfig(rec, 32, -1, kSize); };
    const auto operation = [&](int32_t action, int32_t disk, int32_t part, int32_t kind, int32_t record = 0,
                               int32_t snapshot = 0) {
        auto b = disks();
        b[1] = 0x5A;  // what the client read is not taken for the device's
        const int32_t words[] = {action, disk, part, kind, record, snapshot};
        for (size_t i = 0; i < 6; ++i) put32(b, kOp + 4 * i, words[i]);
        return setConfig(rec, 32, b);
    };
    const auto before = disks();
    ASSERT_EQ(before.size(), kSize);
    const int32_t total = get32(before, kPart + 8);

    ASSERT_EQ(operation(0, 0, 0, 1), ResOk);  // read-only
    auto now = disks();
    EXPECT_EQ(get32(now, kPart), 1);
    EXPECT_EQ(get32(now, kOp), 0) << "the operation is done, not kept";
    EXPECT_EQ(now[1], before[1]);
    now[kPart] = before[kPart];
    // The end of the recordings is the device's clock, which may tick
    // between the two reads on a busy machine.
    std::copy(before.begin() + kPart + 56, before.begin() + kPart + 72, now.begin() + kPart + 56);
    EXPECT_EQ(now, before) << "nothing else changed";

    // Refused: a disk or partition that is not there, an unknown kind, a
    // read-only disk split.
    for (const auto& refused : {std::array<int32_t, 4>{0, 1, 0, 0}, std::array<int32_t, 4>{0, 0, 1, 0},
                                std::array<int32_t, 4>{0, 0, 0, 2}, std::array<int32_t, 4>{9, 0, 0, 0}})
        EXPECT_EQ(operation(refused[0], refused[1], refused[2], refused[3]), ResBadParameter) << refused[0];
    EXPECT_EQ(operation(2, 0, 0, 0, total - 1000, 1000), ResBadParameter);
    EXPECT_EQ(get32(disks(), kPart), 1);

    ASSERT_EQ(operation(0, 0, 0, 0), ResOk);  // read/write again
    ASSERT_EQ(operation(3, 0, 0, 0), ResOk);  // format: empty, no recordings
    now = disks();
    EXPECT_EQ(get32(now, kPart), 0);
    EXPECT_EQ(get32(now, kPart + 12), total);
    EXPECT_EQ(std::vector<uint8_t>(now.begin() + kPart + 24, now.begin() + kPart + 88), std::vector<uint8_t>(64, 0));

    EXPECT_EQ(operation(2, 0, 0, 0, total - 1000, 999), ResBadParameter) << "sizes that are not the disk's";
    ASSERT_EQ(operation(2, 0, 0, 0, total - 1000, 1000), ResOk);
    now = disks();
    EXPECT_EQ(get32(now, 12), 2);
    EXPECT_EQ(get32(now, kPart), 0);
    EXPECT_EQ(get32(now, kPart + 8), total - 1000);
    EXPECT_EQ(get32(now, kPart + 160), 4);
    EXPECT_EQ(get32(now, kPart + 160 + 8), 1000);
}

// A device's channel_names name its channels in place wherever a block
// names them: the names block (command 267), the overlay block's titles and
// names, and a recorder's digital channel status. A channel without an
// entry is "CAMn"; markup, commas and spaces are kept as they are.
TEST(DevSimBlocks, ChannelNamesFollowTheSettingInPlace)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.47\npassword = p\nanalog = 3\ndigital = 1\n"
                          "channel_names = <b>CAM</b>1 | |<img src=/etc/x.png>, west|<a href=x>IP</a>\n",
                          &error))
        << error;
    auto gate = login(sim.device("Gate"), "admin", "p");
    ASSERT_EQ(gate.result, ResOk);
    auto expectNames = [&](const std::vector<std::string>& names) {
        const auto block = getChannelConfig(gate, 267, -1, 4096);
        const auto overlay = getChannelConfig(gate, 38, -1, 1376640);
        for (size_t ch = 0; ch < names.size(); ++ch) {
            EXPECT_EQ(text(block, 64 * ch, 64), names[ch]) << "names block, channel " << ch;
            EXPECT_EQ(text(overlay, 23056 + 64 * ch, 64), names[ch]) << "overlay names, channel " << ch;
            EXPECT_EQ(text(overlay, 16 + 360 * ch + 280, 80), names[ch]) << "overlay title, channel " << ch;
        }
        EXPECT_EQ(text(block, 64 * names.size(), 64), "") << "a channel the device lacks";
        EXPECT_EQ(text(getChannelConfig(gate, 66, -1, 13696), 0, 64), names.back()) << "digital status";
    };
    expectNames({"<b>CAM</b>1", "CAM2", "<img src=/etc/x.png>, west", "<a href=x>IP</a>"});

    // More names than the block holds, or one longer than its field, is
    // refused and changes nothing; a new list takes effect at once.
    std::string many;
    for (int i = 0; i < 65; ++i) many += "N" + std::to_string(i) + "|";
    EXPECT_EQ(sim.command("set Gate channel_names " + many).rfind("ERR 10", 0), 0u);
    EXPECT_EQ(sim.command("set Gate channel_names " + std::string(64, 'n')).rfind("ERR 10", 0), 0u);
    EXPECT_EQ(sim.command("set Gate channel_names " + std::string(63, 'n')), "OK");
    expectNames({std::string(63, 'n'), "CAM2", "CAM3", "CAM4"});
}

// Free loopback addresses for a simulator with fixed ports: held ones are
// given to no other holder, none has a listener when given, and a listener
// on one is seen (the machine's listening table is read right).
TEST(FreeLoopbackAddresses, HeldAddressesAreGivenOnceAndAListenerIsSeen)
{
    FreeLoopbackAddresses first(4), second(4);
    ASSERT_TRUE(first.ok()) << first.why();
    ASSERT_TRUE(second.ok()) << second.why();
    std::vector<std::string> all = first.addresses();
    all.insert(all.end(), second.addresses().begin(), second.addresses().end());
    const std::vector<std::string> listening = FreeLoopbackAddresses::listening();
    for (const std::string& a : all) {
        EXPECT_EQ(a.rfind("127.0.0.", 0), 0u) << a;
        EXPECT_EQ(std::count(all.begin(), all.end(), a), 1) << a << " given twice";
        EXPECT_EQ(std::count(listening.begin(), listening.end(), a), 0) << a << " has a listener";
    }

    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Gate]\naddress = " + first.at(0) + "\npassword = g\n", &error)) << error;
    const std::vector<std::string> now = FreeLoopbackAddresses::listening();
    EXPECT_EQ(std::count(now.begin(), now.end(), first.at(0)), 1);
    FreeLoopbackAddresses third(1);
    ASSERT_TRUE(third.ok()) << third.why();
    EXPECT_EQ(std::count(all.begin(), all.end(), third.at(0)), 0) << third.at(0) << " is held already";
}
