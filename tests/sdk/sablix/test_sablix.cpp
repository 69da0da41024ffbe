// The configuration converter with callbacks that go to a devsim device
// through the network library, as a device's configuration session does.
#include "DevSimProcess.h"

#include "Sablix.h"
#include "Tarnix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <vector>

namespace {

// The one simulated device, Gate, with the password the fixture logs in with; per the import
// test's own comment, reboot_commands = 29 is what makes a write of command 29 answer
// TARNIX_ERR_REBOOT_NEEDED.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.81
password = gate1
reboot_commands = 29
)";

// The user pointer handed to Sablix_init: it carries the login handle both callbacks pass to the
// network library. It also logs every callback, so the tests can check which command, channel and
// size the converter asked for.
struct Session {
    int32_t login = 0;
    // One callback seen; kind is 'r' for a read and 'w' for a write.
    struct Call {
        char kind;
        uint32_t command;
        int channel;
        uint32_t size;
    };
    std::vector<Call> calls;
};

// Logs the call before forwarding it, so the log shows it even when the device call fails. The
// block and size go to Tarnix_GetDevConfig unchanged, with a wait of 3000, and its result goes
// back to the converter as it is.
int onRead(uint32_t command, int channel, char* block, uint32_t size, void* user, uint32_t* n)
{
    auto* s = static_cast<Session*>(user);
    s->calls.push_back({'r', command, channel, size});
    return Tarnix_GetDevConfig(s->login, command, channel, block, size, n, 3000);
}

// Writes are logged and forwarded the same way, with a wait of 5000.
int onWrite(uint32_t command, int channel, const char* block, uint32_t size, void* user)
{
    auto* s = static_cast<Session*>(user);
    s->calls.push_back({'w', command, channel, size});
    return Tarnix_SetDevConfig(s->login, command, channel, block, size, 5000);
}

// The number the converter keys its callbacks by; kDevice + 1 is never registered.
constexpr int kDevice = 7;

class SablixTest : public ::testing::Test {
protected:
    // The order matters: the simulator must be up before the login, and Tarnix_Init must come
    // before Tarnix_Login. session.login must also be set before Sablix_init, so the first
    // callback already has a handle.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        Tarnix_Init(nullptr, nullptr);
        Tarnix_DeviceInfo info{};
        int err = 0;
        session.login = Tarnix_Login(sim.device("Gate").ip.c_str(), sim.device("Gate").port, "admin", "gate1", &info,
                                     &err, 0);
        // A failed login stops the test here, before any callbacks are registered.
        ASSERT_GT(session.login, 0);
        Sablix_init(onRead, onWrite, &session, kDevice);
    }
    // Callbacks are unregistered before the network library is cleaned up;
    // UnknownDevicesGetNoCallbacks has already unregistered kDevice, and the result is ignored
    // here.
    void TearDown() override
    {
        Sablix_UnInit(kDevice);
        Tarnix_Cleanup();
    }
    DevSimProcess sim;
    Session session;
};

// Byte i is i * 31 + seed cut to a char, so seed 1 gives 1, 32, 63, and so on. Each case gets
// different contents, so a block read from the wrong offset or left from another case would not
// match.
std::vector<char> pattern(size_t n, int seed)
{
    std::vector<char> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = char(i * 31 + size_t(seed));
    return v;
}

}  // namespace

TEST_F(SablixTest, BlocksRoundTripThroughTheCallbacksWithTheirSizes)
{
    struct Case {
        const char* what;
        std::function<int(const char*)> save;
        std::function<int(char*)> get;
        uint32_t size;
        int channel;
    };
    const Case cases[] = {
        {"record", [](const char* b) { return Sablix_SaveRecordConfigInfo(b, 2, kDevice); },
         [](char* b) { return Sablix_GetRecordConfigInfo(b, 2, kDevice); }, 1372, 2},
        {"general", [](const char* b) { return Sablix_SaveGeneralConfigInfo(b, kDevice); },
         [](char* b) { return Sablix_GetGeneralConfigInfo(b, kDevice); }, 8812, -1},
        {"motion", [](const char* b) { return Sablix_SaveMotionAlarmConfigInfo(b, 1, kDevice); },
         [](char* b) { return Sablix_GetMotionAlarmConfigInfo(b, 1, kDevice); }, 2720, 1},
        {"alarm in", [](const char* b) { return Sablix_SaveAlarmInConfigInfo(b, 0, 3, kDevice); },
         [](char* b) { return Sablix_GetAlarmInConfigInfo(b, -1, 3, kDevice); }, 166432, 3},
        {"network", [](const char* b) { return Sablix_SaveNetCommonConfigInfo(b, kDevice); },
         [](char* b) { return Sablix_GetNetCommonConfigInfo(b, kDevice); }, 2980, -1},
        {"ftp service", [](const char* b) { return Sablix_SaveNetServiceConfigInfo(b, 12, kDevice); },
         [](char* b) { return Sablix_GetNetServiceConfigInfo(b, 12, kDevice); }, 472, -1},
        {"encoding", [](const char* b) { return Sablix_SaveEncodeConfigInfo(b, kDevice); },
         [](char* b) { return Sablix_GetEncodeConfigInfo(b, -1, kDevice); }, 3915212, -1},
    };
    int seed = 0;
    for (const auto& c : cases) {
        session.calls.clear();
        // The seeds run 1 to 7, one per case.
        const auto block = pattern(c.size, ++seed);
        EXPECT_GE(c.save(block.data()), 0) << c.what;
        // Sixteen zeroed bytes past the block: if back[c.size] is not zero, the get wrote beyond
        // its block.
        std::vector<char> back(c.size + 16, 0);
        EXPECT_GE(c.get(back.data()), 0) << c.what;
        // The general block's clock fields always tell the device's time.
        const size_t clockAt = c.size == 8812 ? 8620 : c.size, clockEnd = c.size == 8812 ? 8648 : c.size;
        EXPECT_EQ(std::memcmp(back.data(), block.data(), clockAt), 0) << c.what;
        EXPECT_EQ(std::memcmp(back.data() + clockEnd, block.data() + clockEnd, c.size - clockEnd), 0) << c.what;
        EXPECT_EQ(back[c.size], 0) << c.what << ": wrote past the block";
        // Each save then get must reach the device as exactly one write and then one read of the
        // same command. The read must be sized as the block and on the case's channel.
        ASSERT_EQ(session.calls.size(), 2u) << c.what;
        EXPECT_EQ(session.calls[0].kind, 'w');
        EXPECT_EQ(session.calls[1].kind, 'r');
        EXPECT_EQ(session.calls[0].command, session.calls[1].command) << c.what;
        EXPECT_EQ(session.calls[1].size, c.size) << c.what;
        EXPECT_EQ(session.calls[1].channel, c.channel) << c.what;
    }
}

TEST_F(SablixTest, ReservedCommandsAndRebootAnswer)
{
    // 65604 bytes is the import block's size here; its contents do not matter.
    std::vector<char> block(65604, 1);
    // The import goes to device command 29, which this device saves for the next boot.
    EXPECT_EQ(Sablix_SaveImportConfigInfo(block.data(), kDevice), TARNIX_ERR_REBOOT_NEEDED);
    EXPECT_EQ(session.calls.back().command, uint32_t(SABLIX_CMD_IMPORT));
    // A net service index is added to SABLIX_CMD_NET_SERVICE, and index 1001 writes 324 bytes.
    // Index 4242 is refused with TARNIX_ERR_BAD_PARAMETER.
    EXPECT_EQ(Sablix_SaveNetServiceConfigInfo(block.data(), 1001, kDevice), 1);
    EXPECT_EQ(session.calls.back().command, uint32_t(SABLIX_CMD_NET_SERVICE + 1001));
    EXPECT_EQ(session.calls.back().size, 324u);
    EXPECT_EQ(Sablix_GetNetServiceConfigInfo(block.data(), 4242, kDevice), TARNIX_ERR_BAD_PARAMETER);
    // Searches through the device: the maker's own protocol (by address or
    // MAC) or every protocol, each into a block of its answer's size.
    std::vector<char> found(SABLIX_PROTOCOL_SEARCH_SIZE);
    Sablix_SearchLocalDeviceList(found.data(), -1, kDevice);
    EXPECT_EQ(session.calls.back().command, uint32_t(SABLIX_CMD_SEARCH_LOCAL));
    EXPECT_EQ(session.calls.back().size, uint32_t(SABLIX_LOCAL_SEARCH_SIZE));
    const struct {
        int protocol;
        uint32_t command;
    } searches[] = {{0, SABLIX_CMD_SEARCH_PROTOCOL0},     {SABLIX_SEARCH_OWN, SABLIX_CMD_SEARCH_PROTOCOL0},
                    {SABLIX_SEARCH_MAC, SABLIX_CMD_SEARCH_PROTOCOL0}, {1, SABLIX_CMD_SEARCH_OTHER},
                    {65534, SABLIX_CMD_SEARCH_OTHER},     {65536, SABLIX_CMD_SEARCH_OTHER}};
    // Protocol 0, SABLIX_SEARCH_OWN and SABLIX_SEARCH_MAC all map to SABLIX_CMD_SEARCH_PROTOCOL0;
    // 1, 65534 and 65536 map to SABLIX_CMD_SEARCH_OTHER. Each reads SABLIX_PROTOCOL_SEARCH_SIZE
    // bytes.
    for (const auto& c : searches) {
        Sablix_SearchDeviceList(found.data(), c.protocol, kDevice);
        EXPECT_EQ(session.calls.back().command, c.command) << c.protocol;
        EXPECT_EQ(session.calls.back().size, uint32_t(SABLIX_PROTOCOL_SEARCH_SIZE)) << c.protocol;
    }

    // Maintenance: the upgrade part is the block's tail from byte 96.
    const auto maintain = pattern(3084, 5);
    // One 3084-byte save; the two gets then return its first 96 bytes and its other 2988
    // separately.
    EXPECT_EQ(Sablix_SaveAutoMaintainConfigInfo(maintain.data(), kDevice), 1);
    std::vector<char> head(96), tail(3084 - 96);
    EXPECT_GE(Sablix_GetAutoMaintainConfigInfo(head.data(), kDevice), 0);
    EXPECT_GE(Sablix_GetUpgradeConfigInfo(tail.data(), kDevice), 0);
    EXPECT_EQ(std::memcmp(head.data(), maintain.data(), 96), 0);
    EXPECT_EQ(std::memcmp(tail.data(), maintain.data() + 96, tail.size()), 0);

    // Users by value and by name.
    Sablix_UserInfo user{};
    // The user's name sits at byte 6468 of the block. Adding writes all 6536 bytes, and deleting
    // by that name succeeds, while an empty name is refused.
    std::strcpy(user.bytes + 6468, "guest");
    EXPECT_EQ(Sablix_AddUserInfo(user, kDevice), 1);
    EXPECT_EQ(session.calls.back().size, 6536u);
    EXPECT_EQ(Sablix_DeleteUserInfo(user.bytes + 6468, kDevice), 1);
    EXPECT_EQ(Sablix_DeleteUserInfo("", kDevice), TARNIX_ERR_BAD_PARAMETER);

    // Channel names: 64 bytes each, the rest of the buffer cleared.
    std::vector<char> names(4096, 'x');
    EXPECT_GE(Sablix_GetChannelName(names.data(), kDevice), 0);
    EXPECT_STREQ(names.data(), "CAM1");
    EXPECT_STREQ(names.data() + 64, "CAM2");
    EXPECT_EQ(std::count(names.begin(), names.end(), 'x'), 0);
}

TEST_F(SablixTest, BitRateListsComeFromTheDevicesTableAscendingWithASuggestedRate)
{
    std::vector<char> encode(3915212, 0);
    // Channels are 396 bytes apart from offset 0x3B32CC and streams 132 apart within them; channel
    // 1, stream 1 lands at 0x3B32CC + 528.
    auto setFormat = [&](int channel, int stream, int resolution, int fps, int rate) {
        SDK_VIDEO_FORMAT f{7, resolution, 0, 4, fps, rate, 2};
        std::memcpy(encode.data() + 0x3B32CC + 396 * channel + 132 * stream, &f, sizeof f);
    };
    setFormat(1, 0, 0, 25, 1024);  // D1
    setFormat(1, 1, 3, 25, 0);     // CIF, no rate of its own
    BitRateValueList main{}, extra{}, slower{};
    const int suggested = Sablix_GetCodeStreamValue(encode.data(), 1, 0, &main, kDevice);
    const int extraSuggested = Sablix_GetCodeStreamValue(encode.data(), 1, 1, &extra, kDevice);
    // Each list's six values must rise strictly and never fall below 32, and each main value must
    // be at least the extra stream's.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(main.values[i], 32);
        EXPECT_GE(main.values[i], extra.values[i]);
        if (i) {
            EXPECT_GT(main.values[i], main.values[i - 1]);
            EXPECT_GT(extra.values[i], extra.values[i - 1]);
        }
    }
    EXPECT_EQ(suggested, 1024) << "the choice nearest the stream's own rate";
    EXPECT_EQ(extraSuggested, extra.values[3]);
    // With the main stream cut to 5 frames, the recomputed list must top out below the 25-frame
    // one.
    setFormat(1, 0, 0, 5, 1024);
    EXPECT_GT(Sablix_FrameChange(encode.data(), 1, SDK_VIDEO_FORMAT{}, 0, &slower, kDevice), 0);
    EXPECT_LT(slower.values[5], main.values[5]);

    // The device's own table decides: 6144 kbit/s at 30 frames for D1.
    std::vector<char> table(SABLIX_BIT_RATE_TABLE_SIZE, 0);
    // The table is written straight through the network library, not the converter. The next query
    // must then take its values from it: six even steps up to 6144, with 3072 chosen as the one
    // nearest the stream's 3000.
    const int32_t top = 6144;
    std::memcpy(table.data(), &top, 4);
    ASSERT_GT(Tarnix_SetDevConfig(session.login, SABLIX_CMD_BIT_RATES, -1, table.data(), uint32_t(table.size()), 5000),
              0);
    setFormat(1, 0, 0, 30, 3000);
    BitRateValueList fromDevice{};
    EXPECT_EQ(Sablix_GetCodeStreamValue(encode.data(), 1, 0, &fromDevice, kDevice), 3072);
    const int32_t expect[6] = {1024, 2048, 3072, 4096, 5120, 6144};
    EXPECT_TRUE(std::equal(expect, expect + 6, fromDevice.values));
    setFormat(1, 1, 3, 30, 0);
    EXPECT_EQ(Sablix_GetCodeStreamValue(encode.data(), 1, 1, &fromDevice, kDevice), TARNIX_ERR_BAD_PARAMETER)
        << "the table has no rate for CIF any more";

    // Refused in turn: channel 64, stream 2, channel 0 whose format was never written (all zero),
    // and no block at all.
    BitRateValueList bad{};
    EXPECT_EQ(Sablix_GetCodeStreamValue(encode.data(), 64, 0, &bad, kDevice), TARNIX_ERR_BAD_PARAMETER);
    EXPECT_EQ(Sablix_GetCodeStreamValue(encode.data(), 0, 2, &bad, kDevice), TARNIX_ERR_BAD_PARAMETER);
    EXPECT_EQ(Sablix_GetCodeStreamValue(encode.data(), 0, 0, &bad, kDevice), TARNIX_ERR_BAD_PARAMETER);  // no format
    EXPECT_EQ(Sablix_GetCodeStreamValue(nullptr, 0, 0, &bad, kDevice), TARNIX_ERR_BAD_PARAMETER);
}

TEST_F(SablixTest, UnknownDevicesGetNoCallbacks)
{
    std::vector<char> block(148);
    // A number never registered and the same number after Sablix_UnInit are refused alike. The
    // empty log shows no callback was reached in either case.
    EXPECT_EQ(Sablix_GetSystemFunction(block.data(), kDevice + 1), TARNIX_ERR_BAD_PARAMETER);
    EXPECT_EQ(Sablix_UnInit(kDevice), 1);
    EXPECT_EQ(Sablix_GetSystemFunction(block.data(), kDevice), TARNIX_ERR_BAD_PARAMETER);
    EXPECT_TRUE(session.calls.empty());
}
