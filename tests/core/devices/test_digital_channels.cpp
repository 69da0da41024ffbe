// A recorder's digital channels through the exports: the search for the
// cameras on its network, a found camera written into the digital-channel
// block, and what the recorder serves afterwards; its ability block.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"

#include "Sablix.h"
#include "Tarnix.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const char* kIni = R"(
[device.Depot]
address = 127.0.0.81
password = depot1
analog = 1
digital = 2
dev_type = 3
features = motion,video_loss,alarm_in,alarm_out,ptz,rtsp

[device.Door]
address = 127.0.0.82
password = door1
mac = 00:12:34:56:00:82
analog = 1
width = 176
height = 144
fps = 10

[device.Dock]
address = 127.0.0.83
password = dock1
analog = 1
)";

constexpr int kDigitalBlockSize = 1239336;
constexpr size_t kRecord = 296, kRecordSize = 19356, kSlot = 20;

int32_t get32(const std::vector<char>& b, size_t off)
{
    int32_t v;
    std::memcpy(&v, b.data() + off, 4);
    return v;
}

std::string textAt(const std::vector<char>& b, size_t off, size_t n)
{
    return std::string(b.data() + off, strnlen(b.data() + off, n));
}

class DigitalChannelTest : public ApiTest {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        ApiTest::SetUp();
        loginAdmin();
        const auto a = sim.device("Depot");
        depot = addDeviceOnline(a.ip, a.port, "Depot", "depot1");
        ASSERT_GT(depot, 0);
    }
    DevSimProcess sim;
    int depot = 0;
};

} // namespace

TEST_F(DigitalChannelTest, AFoundCameraOnADigitalChannelChangesWhatTheRecorderServes)
{
    // The local search through the recorder finds the other devices, on loopback.
    std::vector<char> hosts(SABLIX_LOCAL_SEARCH_SIZE, '\0');
    ASSERT_EQ(Tamber_Client_DevGetConfig(0, SABLIX_CMD_SEARCH_LOCAL, hosts.data(), static_cast<int>(hosts.size())), 1);
    std::vector<Tarnix_NetCommon> found(2);
    std::memcpy(found.data(), hosts.data(), 2 * sizeof(Tarnix_NetCommon));
    EXPECT_STREQ(found[0].hostName, "Door");
    EXPECT_STREQ(found[1].hostName, "Dock");
    EXPECT_EQ(std::vector<uint8_t>(found[0].ip, found[0].ip + 4), (std::vector<uint8_t>{127, 0, 0, 82}));
    EXPECT_EQ(found[0].tcpPort, sim.device("Door").port);
    EXPECT_STREQ(found[0].mac, "00:12:34:56:00:82");
    EXPECT_EQ(hosts[2 * sizeof(Tarnix_NetCommon)], '\0') << "nothing after the devices found";
    // A buffer that cannot hold the answer list is refused, not overrun.
    std::vector<char> small(256, 'u');
    EXPECT_EQ(Tamber_Client_DevGetConfig(0, SABLIX_CMD_SEARCH_LOCAL, small.data(), 256), TAMBER_ERR_PARAM);
    EXPECT_EQ(small, std::vector<char>(256, 'u'));
    // So is a configuration read of the search into a block below that size.
    ASSERT_EQ(Tamber_Client_GetDeviceConfig(depot, 0, 61, small.data(), 256, -1), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, 20000), 1u);
    for (const RecordedEvent& e : events.events()) {
        if (e.category == TAMBER_CAT_CONFIG && e.code == TAMBER_CFG_READ) {
            EXPECT_EQ(e.p[5], TAMBER_ERR_PARAM);
        }
    }
    // The search by protocol answers a counted list of 400-byte entries.
    std::vector<char> list(SABLIX_PROTOCOL_SEARCH_SIZE, '\0');
    ASSERT_EQ(Tamber_Client_DevGetConfig(0, SABLIX_CMD_SEARCH_OTHER, list.data(), static_cast<int>(list.size())), 1);
    Tarnix_SearchList entries;
    std::memcpy(&entries, list.data(), sizeof entries);
    ASSERT_EQ(entries.count, 2);
    EXPECT_STREQ(entries.entries[1].name, "Dock");
    EXPECT_EQ(entries.entries[1].tcpPort, sim.device("Dock").port);

    // The digital-channel block matches the recorder's channel counts.
    std::vector<char> block(kDigitalBlockSize, '\0');
    ASSERT_EQ(Tamber_Client_GetDeviceConfig_V2(depot, -1, 59, block.data(), kDigitalBlockSize, -1), 1);
    EXPECT_EQ(get32(block, 4), 2);
    EXPECT_EQ(get32(block, 8), 1);

    // Door, as found, becomes the remote device of the second digital channel.
    const size_t rec = kRecord + kRecordSize, slot = rec + kSlot;
    std::strcpy(block.data() + slot + 1, "admin");
    std::strcpy(block.data() + slot + 65, "door1");
    const uint8_t* ip = found[0].ip;
    const std::string address = std::to_string(ip[0]) + "." + std::to_string(ip[1]) + "." + std::to_string(ip[2])
        + "." + std::to_string(ip[3]);
    std::strcpy(block.data() + slot + 129, address.c_str());
    std::memcpy(block.data() + slot + 264, &found[0].tcpPort, 4);
    const int32_t first = 1;
    std::memcpy(block.data() + rec + 12, &first, 4);
    ASSERT_EQ(Tamber_Client_SetDeviceConfig_V2(depot, -1, 59, block.data(), kDigitalBlockSize), 1);

    std::vector<char> again(kDigitalBlockSize, '\0');
    ASSERT_EQ(Tamber_Client_GetDeviceConfig_V2(depot, -1, 59, again.data(), kDigitalBlockSize, -1), 1);
    EXPECT_EQ(textAt(again, slot + 129, 131), address);
    std::vector<char> states(13696, '\0');
    ASSERT_EQ(Tamber_Client_DevGetConfig(0, 66, states.data(), static_cast<int>(states.size())), 1);
    EXPECT_EQ(textAt(states, 164, 50), "NoConfig");
    EXPECT_EQ(textAt(states, 214 + 64, 50), "176x144");
    EXPECT_EQ(textAt(states, 214 + 164, 50), "Connected");
}

TEST_F(DigitalChannelTest, AbilityBlockCarriesTheDeclaredFeatures)
{
    std::vector<char> ability(148, 'u');
    ASSERT_EQ(Tamber_Client_DevGetConfig(0, 0, ability.data(), 148), 1);
    std::vector<int> on;
    for (int i = 0; i < 148; ++i)
        if (ability[static_cast<size_t>(i)])
            on.push_back(i);
    // motion, video loss, alarm output and input, RTSP, PTZ
    EXPECT_EQ(on, (std::vector<int>{7, 9, 10, 11, 41, 74}));
}
