// Remote configuration against devsim: blocks by type read and written
// through the exports (raw blocks and Wi-Fi searches included), bit-rate
// lists and channel names, PTZ presets and tours (also of a device that must
// log in first), the device's own log page by page, firmware upgrades singly
// and in a batch, and the local-network search of every kind of device with
// the address change without login.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"

#include "bus/CAppThread.h"
#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "bus/ConfigBlockTable.h"
#include "devices/CConfigureMdl.h"
#include "devices/CDevConfigSession.h"
#include "devices/CLoginDeviceMdl.h"
#include "devices/ISocketInterFace.h"
#include "store/TextField.h"

#include "Sablix.h"

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

const char* kIni = R"(
[device.Gate]
address = 127.0.0.71
password = gate1
serial = GATE0071
mac = 00:12:34:56:00:71
analog = 4
ptz = 1
reboot_commands = 35
log_count = 300
wifi_networks = Office, Lobby, Garden
upgrade_step_ms = 5
reboot_seconds = 1

[device.Hall]
address = 127.0.0.72
password = hall1
serial = HALL0072
mac = 00:12:34:56:00:72
analog = 2
upgrade_step_ms = 5
reboot_seconds = 1

[device.Yard]
address = 127.0.0.73
password = yard1
serial = YARD0073
mac = 00:12:34:56:00:73
analog = 1
upgrade_step_ms = 5
reboot_seconds = 1

[device.Store]
vendor = 1
address = 127.0.0.74
password = store1
serial = ONV0074
mac = 00:12:34:56:00:74
analog = 1

[device.Vault]
vendor = 3
address = 127.0.0.75
password = vault1
mac = 00:12:34:56:00:75
analog = 1

[device.Mover]
address = 127.0.0.21
password = mover1
serial = MOVER0021
mac = 00:12:34:56:00:21
analog = 1
)";

// An event with a copy of what its pointer parameter pointed to during the
// callback (the only time the library guarantees it).
struct CopiedEvent {
    RecordedEvent e;
    QByteArray data;
};

QMutex g_copiesMutex;
std::vector<CopiedEvent> g_copies;

int copyingCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                    intptr_t p6, intptr_t user)
{
    CopiedEvent c;
    c.e.category = category;
    c.e.code = code;
    const intptr_t p[6] = {p1, p2, p3, p4, p5, p6};
    std::copy(p, p + 6, c.e.p);
    const char* at = reinterpret_cast<const char*>(p4);
    if (at && category == TAMBER_CAT_CONFIG) {
        if (code == TAMBER_CFG_READ)
            c.data = QByteArray(at, static_cast<int>(p5));
        else if (code == TAMBER_CFG_BITRATE || code == TAMBER_CFG_COMPUTED)
            c.data = QByteArray(at, 128);
        else if (code == TAMBER_CFG_CHANNEL_NAMES)
            c.data = QByteArray(at, 4096);
    } else if (at && category == TAMBER_CAT_DEVICE && code == TAMBER_DEV_LOG_PAGE) {
        c.data = QByteArray(at, sizeof(Tamber_LogInfo));
    }
    {
        QMutexLocker l(&g_copiesMutex);
        g_copies.push_back(c);
    }
    return EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, user);
}

// A block of n bytes without zeros whose content depends on the seed.
std::vector<char> patternBlock(size_t n, int seed)
{
    std::vector<char> b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<char>((i * 13 + static_cast<size_t>(seed)) % 251 + 1);
    return b;
}

std::vector<CopiedEvent> copies(int category, int code)
{
    QMutexLocker l(&g_copiesMutex);
    std::vector<CopiedEvent> out;
    for (const CopiedEvent& c : g_copies)
        if (c.e.category == category && c.e.code == code)
            out.push_back(c);
    return out;
}

class ConfigureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            QMutexLocker l(&g_copiesMutex);
            g_copies.clear();
        }
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, ini(), &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &copyingCallback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    void TearDown() override { Tamber_Client_UnInit(); }
    // The simulator's devices of the test.
    virtual const char* ini() const { return kIni; }

    // Adds a device of the simulator and waits until it is logged in.
    int addOnline(const std::string& name, const char* password, int vendor = VendorMaker)
    {
        const auto a = sim.device(name);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", password, vendor, name.c_str(), 0);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitOnline(id));
        return id;
    }
    bool waitOnline(int id, int ms = 20000)
    {
        return waitUntil(
            [id] {
                Tamber_DeviceInfo d;
                return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline
                    && Tamber_Client_GetDeviceInfo(id, &d) == 1 && d.LoginHandle > 0;
            },
            ms);
    }
    // Waits for the n-th event of a kind with p1 == device and returns it.
    bool waitCopy(int category, int code, int device, size_t n, CopiedEvent* out, int ms = 20000)
    {
        const bool ok = events.waitFor(
            [&](const std::vector<RecordedEvent>&) {
                size_t k = 0;
                for (const CopiedEvent& c : copies(category, code))
                    if (c.e.p[0] == device && ++k == n) {
                        *out = c;
                        return true;
                    }
                return false;
            },
            ms);
        return ok;
    }
    CopiedEvent read(int device, int channel, int type, int size, int extra = -1)
    {
        const size_t before = countFor(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, device);
        std::vector<char> buffer(static_cast<size_t>(std::max(size, 1)), 'u');
        EXPECT_EQ(Tamber_Client_GetDeviceConfig(device, channel, type, buffer.data(), size, extra), 1);
        CopiedEvent c;
        EXPECT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, device, before + 1, &c)) << type;
        EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'u'), static_cast<long>(buffer.size()))
            << "the caller's buffer is never written";
        return c;
    }
    intptr_t write(int device, int channel, int type, std::vector<char>& block)
    {
        const size_t before = countFor(TAMBER_CAT_CONFIG, TAMBER_CFG_SAVED, device);
        EXPECT_EQ(Tamber_Client_SetDeviceConfig(device, channel, type, block.data(), static_cast<int>(block.size())),
                  1);
        // The caller reuses its buffer at once.
        std::fill(block.begin(), block.end(), '#');
        CopiedEvent c;
        EXPECT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_SAVED, device, before + 1, &c)) << type;
        EXPECT_EQ(c.e.p[2], type);
        return c.e.p[3];
    }
    size_t countFor(int category, int code, int device)
    {
        size_t n = 0;
        for (const CopiedEvent& c : copies(category, code))
            n += c.e.p[0] == device;
        return n;
    }

    TempHome home;
    DevSimProcess sim;
    EventRecorder events;
};

} // namespace

TEST_F(ConfigureTest, BlocksByTypeAreReadIntoTheLibrarysBlockAndWrittenFromACopy)
{
    const int id = addOnline("Gate", "gate1");

    // The ability block of the simulator: every feature on.
    CopiedEvent c = read(id, 0, 0, 148);
    EXPECT_EQ(c.e.p[1], 0);
    EXPECT_EQ(c.e.p[2], 0);
    EXPECT_EQ(c.e.p[4], 148);
    EXPECT_EQ(c.e.p[5], 1);
    EXPECT_EQ(c.data, QByteArray(148, '\1'));

    // Version and network blocks describe the simulated device.
    c = read(id, 0, 1, 632);
    EXPECT_EQ(c.e.p[5], 1);
    ASSERT_EQ(c.data.size(), 632);
    EXPECT_STREQ(c.data.constData(), "V1.0.0.SIM");
    int32_t analog = 0;
    std::memcpy(&analog, c.data.constData() + 64, 4);
    EXPECT_EQ(analog, 4);
    c = read(id, 0, 2, 2980);
    ASSERT_EQ(c.data.size(), 2980);
    EXPECT_EQ(QByteArray(c.data.constData() + 68, 4), QByteArray("\x7f\x00\x00\x47", 4));

    // Types without a read, unknown types and small buffers.
    struct Refused {
        int type, size, result;
    } refused[] = {{1000, 64, 0}, {6, 716, 0}, {62, 220, 0}, {2, 100, -1}, {46, 166432, 0}};
    for (const Refused& r : refused) {
        c = read(id, 0, r.type, r.size);
        EXPECT_EQ(c.e.p[3], 0) << r.type;
        EXPECT_EQ(c.e.p[5], r.result) << r.type;
    }

    // Writes: no write for the ability block, a reboot-needed answer, and a
    // block that the caller overwrote right after the call.
    std::vector<char> ability(148, 1);
    EXPECT_EQ(write(id, 0, 0, ability), -25);
    std::vector<char> general(8812, 'g');
    EXPECT_EQ(write(id, 0, 35, general), -100);
    std::vector<char> schedule(1372);
    for (size_t i = 0; i < schedule.size(); ++i)
        schedule[i] = static_cast<char>(i * 7);
    const QByteArray sent(schedule.data(), static_cast<int>(schedule.size()));
    EXPECT_EQ(write(id, 2, 33, schedule), 1);
    c = read(id, 2, 33, 1372);
    EXPECT_EQ(c.e.p[5], 1);
    EXPECT_EQ(c.data, sent);
    std::vector<char> tooSmall(100);
    EXPECT_EQ(write(id, 0, 33, tooSmall), -1);
    EXPECT_EQ(Tamber_Client_GetDeviceConfig(id, 0, 0, nullptr, 148, -1), -1);
    EXPECT_EQ(Tamber_Client_SetDeviceConfig(id, 0, 33, nullptr, 1372), -1);

    // The synchronous exports serve the digital-channel block only.
    std::vector<char> digital(1239336, 'd');
    EXPECT_EQ(Tamber_Client_GetDeviceConfig_V2(id, 0, 58, digital.data(), 721972, -1), -1);
    EXPECT_EQ(Tamber_Client_GetDeviceConfig_V2(id, 0, 59, digital.data(), 1000, -1), -1);
    EXPECT_EQ(std::count(digital.begin(), digital.end(), 'd'), static_cast<long>(digital.size()));
    EXPECT_EQ(Tamber_Client_SetDeviceConfig_V2(id, 0, 59, digital.data(), 1000), -1);
    EXPECT_EQ(Tamber_Client_SetDeviceConfig_V2(id, 0, 59, digital.data(), 1239336), 1);
    std::vector<char> back(1239336, 0);
    EXPECT_EQ(Tamber_Client_GetDeviceConfig_V2(id, 0, 59, back.data(), 1239336, -1), 1);
    EXPECT_EQ(back, digital);

    // Every block the library answered with has been freed after its event.
    EXPECT_TRUE(events.waitFor([](const std::vector<RecordedEvent>&) { return ConfigBlockTable::size() == 0; }));
}

TEST_F(ConfigureTest, EncodeBlockBitRateListsAndChannelNames)
{
    const int id = addOnline("Gate", "gate1");
    const CopiedEvent encode = read(id, 1, 37, 3915212);
    EXPECT_EQ(encode.e.p[5], 1);
    ASSERT_EQ(encode.data.size(), 3915212);
    CopiedEvent list;
    for (int stream = 0; stream < 2; ++stream) {
        ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_BITRATE, id, size_t(stream) + 1, &list));
        EXPECT_EQ(list.e.p[5], stream);
        BitRateValueList values;
        std::memcpy(&values, list.data.constData(), sizeof values);
        EXPECT_GT(values.values[0], 0);
        for (int i = 1; i < 6; ++i)
            EXPECT_GT(values.values[i], values.values[i - 1]) << "ascending";
        EXPECT_EQ(values.flag, 1);
    }

    // A bit-rate request of the extra stream from the caller's block.
    int32_t callerList[32] = {};
    callerList[7] = 1;
    ASSERT_EQ(Tamber_Client_GetDeviceEncodeConfigBitRateValue(id, 0, encode.data.constData(), 1, 1, callerList), 1);
    ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_COMPUTED, id, 1, &list));
    EXPECT_EQ(list.e.p[2], 1);
    BitRateValueList values;
    std::memcpy(&values, list.data.constData(), sizeof values);
    EXPECT_GT(values.values[0], 0);
    EXPECT_EQ(values.done, 1);
    EXPECT_EQ(values.flag, 1);
    // p6 carries the suggested rate, one of the choices.
    EXPECT_GT(list.e.p[5], 0);
    EXPECT_NE(std::find(values.values, values.values + 6, int32_t(list.e.p[5])), values.values + 6);

    // After a frame-rate change: a list, then a read answer of type 49.
    const int32_t format[7] = {7, 3, 0, 4, 12, 512, 2};
    ASSERT_EQ(Tamber_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged(id, 0, encode.data.constData(), 1,
                                                                            format, 0, 0),
              1);
    ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_COMPUTED, id, 2, &list));
    CopiedEvent after;
    ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, id, 2, &after));
    EXPECT_EQ(after.e.p[2], 49);

    char names[4096];
    ASSERT_EQ(Tamber_Client_GetChannelName(id, names), 1);
    CopiedEvent n;
    ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_CHANNEL_NAMES, id, 1, &n));
    EXPECT_EQ(n.e.p[2], 1);
    EXPECT_STREQ(n.data.constData(), "CAM1");
    EXPECT_STREQ(n.data.constData() + 3 * 64, "CAM4");
    EXPECT_EQ(n.data.at(4 * 64), '\0');
}

// The other makers' devices: the vendor3 recorder's library reports its
// channel names, the ONVIF camera's none; neither has configuration blocks,
// which a read or a write says as "not supported" without reaching it.
TEST_F(ConfigureTest, OtherMakersDevicesNameTheirChannelsWhereTheirLibraryCanAndHaveNoBlocks)
{
    ASSERT_EQ(sim.command("set\tVault\tchannel_names\tBack door, <i>west</i>"), "OK");
    struct Case {
        const char* name;
        const char* password;
        int vendor;
        int namesResult;
        const char* firstName;
    };
    const Case cases[] = {
        {"Vault", "vault1", VendorDahua, 1, "Back door, <i>west</i>"},
        {"Store", "store1", VendorOnvif, TAMBER_ERR_NOT_SUPPORTED, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = addOnline(c.name, c.password, c.vendor);
        char names[4096];
        ASSERT_EQ(Tamber_Client_GetChannelName(id, names), 1);
        CopiedEvent n;
        ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_CHANNEL_NAMES, id, 1, &n));
        EXPECT_EQ(n.e.p[2], c.namesResult);
        ASSERT_EQ(n.data.size(), 4096);
        EXPECT_STREQ(n.data.constData(), c.firstName);
        EXPECT_EQ(n.data.at(64), '\0') << "one channel, one name";

        const long long writes = sim.stat(c.name, "config_writes");
        EXPECT_EQ(read(id, -1, 0, 148).e.p[5], TAMBER_ERR_NOT_SUPPORTED);
        EXPECT_EQ(read(id, 0, 35, ConfigTypes::blockSize(35)).e.p[5], TAMBER_ERR_NOT_SUPPORTED);
        std::vector<char> block = patternBlock(size_t(ConfigTypes::blockSize(35)), 3);
        EXPECT_EQ(write(id, 0, 35, block), TAMBER_ERR_NOT_SUPPORTED);
        EXPECT_EQ(sim.stat(c.name, "config_writes"), writes);
    }
}

TEST_F(ConfigureTest, AnEncodeBlockWrittenForAllChannelsReadsBackPerChannelAndSuggestsItsRate)
{
    const int id = addOnline("Gate", "gate1");
    const CopiedEvent encode = read(id, 0, 37, 3915212);
    ASSERT_EQ(encode.data.size(), 3915212);
    // Channel 2's main stream at 2048 kbit/s; the block goes for all channels.
    std::vector<char> block(encode.data.begin(), encode.data.end());
    const size_t rate = 0x3B32CC + 396 * 2 + 5 * 4;
    const int32_t wanted = 2048;
    std::memcpy(block.data() + rate, &wanted, 4);
    const QByteArray sent(block.data(), static_cast<int>(block.size()));
    EXPECT_EQ(write(id, 2, 37, block), 1);
    const CopiedEvent back = read(id, 2, 37, 3915212);
    EXPECT_EQ(back.data, sent);

    // The choices for that stream come with the one nearest its rate.
    int32_t callerList[32] = {};
    ASSERT_EQ(Tamber_Client_GetDeviceEncodeConfigBitRateValue(id, 0, back.data.constData(), 2, 0, callerList), 1);
    CopiedEvent list;
    ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_COMPUTED, id, 1, &list));
    BitRateValueList values;
    std::memcpy(&values, list.data.constData(), sizeof values);
    int32_t nearest = values.values[0];
    for (int32_t v : values.values)
        if (std::abs(v - wanted) < std::abs(nearest - wanted))
            nearest = v;
    EXPECT_EQ(list.e.p[5], nearest);

    // A deleted user reaches the device as its name alone (command 56, all channels).
    std::vector<char> user(6536, 0);
    std::memcpy(user.data() + 6468, "guest", 5);
    write(id, -1, 56, user);
    EXPECT_EQ(sim.command("block Gate 56 -1"), "6775657374" + std::string(118, '0'));
}

// An account command the device refuses comes back as the device's reason
// (the account results), not as a success or a plain failure; one it takes
// answers 1.
TEST_F(ConfigureTest, AccountCommandsAnswerTheDevicesRefusal)
{
    const int id = addOnline("Gate", "gate1");
    const CopiedEvent accounts = read(id, -1, 50, 721972);
    ASSERT_EQ(accounts.data.size(), 721972);
    constexpr int kGroupsAt = 6408, kGroupSize = 6468, kUsersAt = 329812, kUserSize = 6536;
    // The device's own login ("admin", in group "admin") and its groups.
    auto record = [&](int at, int size, int nameAt, const char* name) {
        std::vector<char> r(accounts.data.constData() + at, accounts.data.constData() + at + size);
        std::fill(r.begin() + nameAt, r.begin() + nameAt + 32, '\0');
        std::memcpy(r.data() + nameAt, name, std::strlen(name));
        return r;
    };
    auto prefixed = [](const char* name, std::vector<char> rest) {
        std::vector<char> r(32, '\0');
        std::memcpy(r.data(), name, std::strlen(name));
        r.insert(r.end(), rest.begin(), rest.end());
        return r;
    };
    std::vector<char> wrongOld(96, '\0');
    std::memcpy(wrongOld.data(), "admin", 5);
    std::memcpy(wrongOld.data() + 32, "wrong", 5);
    std::memcpy(wrongOld.data() + 64, "next", 4);
    struct Case {
        int type;
        std::vector<char> record;
        intptr_t result;
    } cases[] = {
        {51, record(kUsersAt, kUserSize, 6468, "admin"), TAMBER_ERR_ACCOUNT_USER_EXISTS},
        {52, record(kGroupsAt, kGroupSize, 36, "user"), TAMBER_ERR_ACCOUNT_GROUP_EXISTS},
        {53, prefixed("nobody", record(kUsersAt, kUserSize, 6468, "nobody")), TAMBER_ERR_ACCOUNT_NO_USER},
        {54, prefixed("ghosts", record(kGroupsAt, kGroupSize, 36, "ghosts")), TAMBER_ERR_ACCOUNT_NO_GROUP},
        {55, wrongOld, TAMBER_ERR_ACCOUNT_PASSWORD},
        {56, record(kUsersAt, kUserSize, 6468, "admin"), TAMBER_ERR_ACCOUNT_RESERVED},
        {57, record(kGroupsAt, kGroupSize, 36, "admin"), TAMBER_ERR_ACCOUNT_GROUP_IN_USE},
        {57, record(kGroupsAt, kGroupSize, 36, "ghosts"), TAMBER_ERR_ACCOUNT_NO_GROUP},
        {51, record(kUsersAt, kUserSize, 6468, "guard"), 1},
    };
    for (Case& c : cases)
        EXPECT_EQ(write(id, -1, c.type, c.record), c.result) << c.type;
    // The refusals changed nothing: the login keeps its password and its
    // group; only the user taken was added.
    const CopiedEvent after = read(id, -1, 50, 721972);
    ASSERT_EQ(after.data.size(), 721972);
    EXPECT_STREQ(after.data.constData() + kUsersAt + 6500, "gate1");
    EXPECT_STREQ(after.data.constData() + kUsersAt + 6468, "admin");
    EXPECT_STREQ(after.data.constData() + kUsersAt + kUserSize + 6468, "guard");
    EXPECT_EQ(std::memcmp(after.data.constData() + 6404, accounts.data.constData() + 6404, 4 + 2 * kGroupSize), 0);
}

TEST_F(ConfigureTest, PresetsSetCalledAndRemovedReachTheDevice)
{
    const int id = addOnline("Gate", "gate1");
    auto post = [&](int number, int command, int preset) {
        RequestMsg m;
        m.w[0] = number;
        m.w[10] = id;
        m.w[4] = 1;
        m.w[5] = command;
        m.w[11] = preset;
        ASSERT_EQ(CAppThread::postMessage(m), 0);
    };
    auto presets = [&]() {
        const std::string s = sim.command("stats Gate");
        const size_t at = s.find("\"presets\":");
        return at == std::string::npos ? std::string() : s.substr(at);
    };
    auto tour = [&](int number, int command, int tourNumber, int preset) {
        RequestMsg m;
        m.w[0] = number;
        m.w[10] = id;
        m.w[4] = 1;
        m.w[5] = command;
        m.w[6] = tourNumber;
        m.w[7] = preset;
        m.w[11] = 3; // dwell
        ASSERT_EQ(CAppThread::postMessage(m), 0);
    };
    post(253, 17, 5);
    post(253, 17, 9);
    post(255, 19, 5);
    tour(257, 26, 1, 9);
    tour(257, 26, 1, 5);
    tour(257, 26, 2, 7); // never set: only its number
    post(254, 18, 9);
    EXPECT_TRUE(waitUntil([&] {
        return presets().find("\"1\":[5]") != std::string::npos
            && sim.command("stats Gate").find("\"1 19 5 2 3 0\"") != std::string::npos;
    })) << presets();

    // The cache holds what the device accepted: the deleted preset has left
    // the presets and the tours.
    const QByteArray key = QByteArray::number(id) + ":1";
    CPtzCache* cache = CDataCenter::getInstance()->ptzCache();
    EXPECT_TRUE(waitUntil([&] { return cache->presets(key).size() == 1 && cache->tourPresets(key, 1).size() == 1; }));
    const std::vector<PtzPresetInfo> stored = cache->presets(key);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Preset, 5);
    EXPECT_EQ(stored[0].Channel, 1);
    EXPECT_EQ(cache->tourPresets(key, 1), (std::vector<uint8_t>{5}));
    EXPECT_EQ(cache->tourPresets(key, 2), (std::vector<uint8_t>{7}));
    tour(259, 30, 2, 0);
    EXPECT_TRUE(waitUntil([&] { return cache->tourPresets(key, 2).empty(); }));
}

TEST_F(ConfigureTest, DeviceLogInPagesOf128)
{
    const int id = addOnline("Gate", "gate1");
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    ASSERT_EQ(Tamber_Client_QueryDeviceLogInfo("Gate", 0, 0, now - 86400, now + 60, 0), 1);
    EXPECT_EQ(Tamber_Client_QueryDeviceLogInfo("Nobody", 0, 0, now - 86400, now + 60, 0), 0);
    CopiedEvent e;
    ASSERT_TRUE(waitCopy(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_RESULT, id, 1, &e));
    EXPECT_EQ(e.e.p[1], 0);
    EXPECT_EQ(e.e.p[2], 1);
    std::vector<CopiedEvent> page = copies(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_PAGE);
    ASSERT_EQ(page.size(), 128u);
    Tamber_LogInfo first;
    std::memcpy(&first, page[0].data.constData(), sizeof first);
    EXPECT_EQ(page[0].e.p[2], 128);
    EXPECT_EQ(first.LogType, 0);
    EXPECT_EQ(first.DeviceID, id);
    EXPECT_EQ(first.SubLogType, 1);  // "ShutDown", "Abnormal[1]"
    EXPECT_STREQ(first.Info, "Abnormal");
    EXPECT_GE(first.Year, 2020);
    Tamber_LogInfo login;
    std::memcpy(&login, page[23].data.constData(), sizeof login); // "LogIn", "admin,203"
    EXPECT_EQ(login.SubLogType, 6);
    EXPECT_STREQ(login.DeviceName, "admin");
    EXPECT_STREQ(login.Info, "Userislocked!");

    // Next page from the device, then the last short page.
    ASSERT_EQ(Tamber_Client_QueryDeviceLogInfo("Gate", 0, 0, now - 86400, now + 60, 2), 1);
    ASSERT_TRUE(waitCopy(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_RESULT, id, 2, &e));
    EXPECT_EQ(e.e.p[1], 1);
    EXPECT_EQ(e.e.p[2], 1);
    ASSERT_EQ(Tamber_Client_QueryDeviceLogInfo("Gate", 0, 0, now - 86400, now + 60, 2), 1);
    ASSERT_TRUE(waitCopy(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_RESULT, id, 3, &e));
    EXPECT_EQ(e.e.p[1], 1);
    EXPECT_EQ(e.e.p[2], 0);
    page = copies(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_PAGE);
    ASSERT_EQ(page.size(), 128u + 128u + 44u);
    EXPECT_EQ(page.back().e.p[2], 44);

    // Back one page: replayed from the cache.
    ASSERT_EQ(Tamber_Client_QueryDeviceLogInfo("Gate", 0, 0, now - 86400, now + 60, 1), 1);
    ASSERT_TRUE(waitCopy(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_RESULT, id, 4, &e));
    EXPECT_EQ(e.e.p[1], 1);
    EXPECT_EQ(e.e.p[2], 1);
    page = copies(TAMBER_CAT_DEVICE, TAMBER_DEV_LOG_PAGE);
    ASSERT_EQ(page.size(), 300u + 128u);
    Tamber_LogInfo replayed, original;
    std::memcpy(&replayed, page[300].data.constData(), sizeof replayed);
    std::memcpy(&original, page[128].data.constData(), sizeof original);
    EXPECT_EQ(replayed.LogType, 1);
    EXPECT_EQ(replayed.LogID, 128);
    EXPECT_EQ(replayed.SubLogType, original.SubLogType);
    EXPECT_EQ(replayed.Status, original.Status);
    EXPECT_STREQ(replayed.Info, original.Info);
    EXPECT_EQ(replayed.Minute, original.Minute);
}

TEST(DeviceLogDecode, TypeWordsAndDataTexts)
{
    struct Case {
        const char* type;
        const char* data;
        int category, subCode;
        const char* object;
        const char* info;
    } cases[] = {
        {"ModifyTime", "2016-12-01", 1, 2, "", "TimeChanged"},
        {"ShutDown", "Abnormal[1]", 1, 0, "", "Abnormal"},
        {"ShutDown", "Normal[2]", 1, 0, "", "Normal"},
        {"NatServer", "Update host ip 1", 1, 10, "&Update host ip", ""},
        {"SaveConfig", "Encode:Main", 2, 0, "Encode", ":Main"},
        {"SetDriverType", "0,ReadWrite", 3, 0, "ReadWrite", "ReadWrite"},
        {"EventStop", "MotionDetect3", 4, 15, "", "3"},
        {"EventLatch", "NetAbort", 4, 33, "", ""},
        {"Record", "Timing,2", 5, 1, "", "2"},
        {"LogIn", "admin,x,206", 6, 0, "admin", "Ipaddressintheblacklist!"},
        {"LogIn", "admin,203", 6, 0, "admin", "Userislocked!"},
        {"LogIn", "admin,web", 6, 0, "admin", "web"},
        {"LogOut", "admin,web", 6, 1, "admin", "LogOut"},
        {"FileAccessError", "W,ch01", 7, 0, "", "IWriteFileFailed"},
        {"FileSearch", "2016-12-01 10:00:00, 2, M", 7, 1, "", "SearchDetect"},
        {"FileSearch", "2016-12-01 10:00:00, 2", 7, 1, "2016-12-01 10:00:00", " 2"},
        {"FileAccess", "PlayBack,ch01", 7, 2, "PlayBack", "PlayBack"},
        {"Unknown", "left,right", 8, 0, "left", "right"},
    };
    for (const Case& c : cases) {
        const LogPageEntry e = CConfigureMdl::decodeLogItem(c.type, std::strlen(c.type), c.data, std::strlen(c.data));
        EXPECT_EQ(e.category, c.category) << c.type << " " << c.data;
        EXPECT_EQ(e.subCode, c.subCode) << c.type << " " << c.data;
        EXPECT_EQ(e.object, c.object) << c.type << " " << c.data;
        EXPECT_EQ(e.info, c.info) << c.type << " " << c.data;
    }
    // Fields without a terminator are read within their sizes.
    char type[24], data[68];
    std::memset(type, 'A', sizeof type);
    std::memset(data, 'B', sizeof data);
    const LogPageEntry e = CConfigureMdl::decodeLogItem(type, sizeof type, data, sizeof data);
    EXPECT_EQ(e.category, 8);
    EXPECT_EQ(e.info, std::string(68, 'B'));
}

namespace {
// Progress events (4, 6) of a device: the states in order.
std::vector<intptr_t> upgradeStates(int device)
{
    std::vector<intptr_t> out;
    for (const CopiedEvent& c : copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS))
        if (c.e.p[0] == device)
            out.push_back(c.e.p[3]);
    return out;
}

} // namespace

TEST_F(ConfigureTest, FirmwareUpgradeOfOneDeviceAndOfABatch)
{
    const int gate = addOnline("Gate", "gate1");
    QTemporaryDir dir;
    const QByteArray good = firmwareFile(dir, "good.bin", "SIMFW", 300000).toLocal8Bit();
    const QByteArray bad = firmwareFile(dir, "bad.bin", "NOTFW", 1000).toLocal8Bit();

    ASSERT_EQ(Tamber_Client_StartDeviceUpgrade(gate, good.constData(), 0, 0), 1);
    auto ended = [&](int device, size_t n) {
        return events.waitFor(
            [&](const std::vector<RecordedEvent>&) {
                size_t k = 0;
                for (intptr_t s : upgradeStates(device))
                    k += s == 0 || s == 1;
                return k >= n;
            },
            30000);
    };
    ASSERT_TRUE(ended(gate, 1));
    std::vector<intptr_t> states = upgradeStates(gate);
    EXPECT_EQ(states.front(), 2);
    EXPECT_EQ(states.back(), 1);
    EXPECT_NE(std::find(states.begin(), states.end(), 4), states.end());
    for (const CopiedEvent& c : copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS))
        if (c.e.p[3] == 1) {
            EXPECT_EQ(c.e.p[2], 100);
        }
    // No batch was running: a single upgrade's end starts none.
    for (const CopiedEvent& c : copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS))
        EXPECT_NE(c.e.p[0], -1);
    // The device reboots and comes back.
    EXPECT_TRUE(events.waitFor([&](const std::vector<RecordedEvent>&) { return sim.stat("Gate", "reboots") >= 1; },
                               20000));
    EXPECT_EQ(sim.stat("Gate", "upgrades_done"), 1);
    EXPECT_TRUE(waitOnline(gate, 30000));
    // The upgrade's own login has ended with the upgrade.
    EXPECT_TRUE(events.waitFor(
        [&](const std::vector<RecordedEvent>&) {
            Tamber_DeviceInfo d;
            return Tamber_Client_GetDeviceInfo(gate, &d) == 1 && d.UpgradeHandle == 0;
        },
        10000));

    // A bad firmware file ends in the failure state with the device's error.
    ASSERT_EQ(Tamber_Client_StartDeviceUpgrade(gate, bad.constData(), 0, 0), 1);
    ASSERT_TRUE(ended(gate, 2));
    states = upgradeStates(gate);
    EXPECT_EQ(states.back(), 0);
    EXPECT_LT(copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS).back().e.p[4], 0);

    // Failures before the start: an unknown device (error 0), a kind that
    // does not exist (the network library's error).
    ASSERT_EQ(Tamber_Client_StartDeviceUpgrade(999, good.constData(), 0, 0), 1);
    ASSERT_TRUE(ended(999, 1));
    EXPECT_EQ(copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS).back().e.p[4], 0);
    ASSERT_EQ(Tamber_Client_StartDeviceUpgrade(gate, good.constData(), 0, 3), 1);
    ASSERT_TRUE(ended(gate, 3));
    EXPECT_EQ(upgradeStates(gate).back(), 0);
    EXPECT_LT(copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS).back().e.p[4], 0);
    EXPECT_EQ(sim.stat("Gate", "upgrades_done"), 1);

    // A batch of three, one after the other, then the batch's end.
    const int hall = addOnline("Hall", "hall1");
    const int yard = addOnline("Yard", "yard1");
    ASSERT_TRUE(waitOnline(gate, 30000));
    const int ids[3] = {gate, hall, yard};
    ASSERT_EQ(Tamber_Client_StartDeviceBatchUpgrade(good.constData(), 0, ids, 3), 1);
    ASSERT_TRUE(events.waitFor(
        [&](const std::vector<RecordedEvent>&) {
            for (const CopiedEvent& c : copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS))
                if (c.e.p[0] == -1)
                    return true;
            return false;
        },
        60000));
    std::vector<int> order;
    for (const CopiedEvent& c : copies(TAMBER_CAT_CONFIG, TAMBER_CFG_UPGRADE_PROGRESS)) {
        if (c.e.p[1] != 2)
            continue;
        if (c.e.p[0] == -1) {
            EXPECT_EQ(c.e.p[5], -1);
            break;
        }
        if (order.empty() || order.back() != c.e.p[0])
            order.push_back(static_cast<int>(c.e.p[0]));
        if (c.e.p[3] == 1) {
            EXPECT_EQ(c.e.p[2], 100);
        }
    }
    EXPECT_EQ(order, (std::vector<int>{gate, hall, yard}));
    EXPECT_EQ(sim.stat("Hall", "upgrades_done"), 1);
    EXPECT_EQ(sim.stat("Yard", "upgrades_done"), 1);
}

TEST_F(ConfigureTest, LocalSearchListsTheDevicesAndAnAddressChangeMovesOne)
{
    Tamber_LanDeviceInfo found[64];
    int count = 64;
    ASSERT_EQ(Tamber_Client_SearchDevice(found, &count, 1, 3000), 0);
    ASSERT_GE(count, 3);
    std::vector<std::string> addresses;
    const Tamber_LanDeviceInfo* yard = nullptr;
    for (int i = 0; i < count; ++i) {
        addresses.push_back(found[i].IPAddress);
        if (std::string(found[i].MAC) == "00:12:34:56:00:73")
            yard = &found[i];
    }
    EXPECT_TRUE(std::is_sorted(addresses.begin(), addresses.end()));
    ASSERT_NE(yard, nullptr);
    EXPECT_STREQ(yard->IPAddress, "127.0.0.73");
    EXPECT_EQ(yard->SearchVendor, 0);

    // A wrong password is refused; the right one moves the device.
    Tamber_LanDeviceInfo moved = *yard;
    std::strcpy(moved.IPAddress, "127.0.0.79");
    EXPECT_EQ(Tamber_Client_ModifyIPWithoutLogin(&moved, "admin", "wrong"), -7);
    ASSERT_EQ(Tamber_Client_ModifyIPWithoutLogin(&moved, "admin", "yard1"), 1);
    const int id = Tamber_Client_AddDeviceByIP("127.0.0.79", yard->TCPPort, "admin", "yard1", 0, "Moved", 0);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(waitOnline(id, 30000));

    // Without the include-known flag the added device is left out.
    count = 64;
    ASSERT_EQ(Tamber_Client_SearchDevice(found, &count, 0, 3000), 0);
    for (int i = 0; i < count; ++i)
        EXPECT_STRNE(found[i].IPAddress, "127.0.0.73");
}

TEST_F(ConfigureTest, AnAddressChangeWithoutLoginMovesAnAddedDeviceThatLogsInThereWithoutANewSearch)
{
    Tamber_LanDeviceInfo found[64];
    int count = 64;
    ASSERT_EQ(Tamber_Client_SearchDevice(found, &count, 1, 3000), 0);
    const Tamber_LanDeviceInfo* mover = nullptr;
    for (int i = 0; i < count; ++i)
        if (std::string(found[i].MAC) == "00:12:34:56:00:21")
            mover = &found[i];
    ASSERT_NE(mover, nullptr);
    ASSERT_STREQ(mover->IPAddress, "127.0.0.21");

    // Added from the search result under its ID text, named by its address.
    const std::string idText = std::string(mover->SerialNo) + "_" + mover->MAC;
    const int id = Tamber_Client_AddDeviceByID(idText.c_str(), "admin", "mover1", 0, "127.0.0.21", 0);
    ASSERT_GT(id, 0);
    ASSERT_TRUE(waitOnline(id));
    auto countIn = [&](const std::vector<RecordedEvent>& all, int code) {
        size_t n = 0;
        for (const RecordedEvent& e : all)
            n += e.category == TAMBER_CAT_DEVICE && e.code == code && e.p[0] == id;
        return n;
    };
    auto countOf = [&](int code) { return countIn(events.events(), code); };
    const size_t edits = countOf(TAMBER_DEV_EDITED), logins = countOf(TAMBER_DEV_LOGIN_RESULT);
    const long long deviceLogins = sim.stat("Mover", "logins");

    Tamber_LanDeviceInfo moved = *mover;
    std::strcpy(moved.IPAddress, "127.0.0.22");
    ASSERT_EQ(Tamber_Client_ModifyIPWithoutLogin(&moved, "admin", "mover1"), 1);

    // The record follows at once: address, port, and the name that was its address.
    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &d), 1);
    EXPECT_STREQ(d.Address, "127.0.0.22");
    EXPECT_EQ(d.Port, mover->TCPPort);
    EXPECT_STREQ(d.Name, "127.0.0.22");
    EXPECT_EQ(countOf(TAMBER_DEV_EDITED), edits + 1);
    Tamber_LanDeviceInfo stored;
    ASSERT_EQ(CDataCenter::getInstance()->getSearchedDevice(QByteArray::fromStdString(idText), &stored), 1);
    EXPECT_STREQ(stored.IPAddress, "127.0.0.22");

    // It logs in again at the new address (the simulator serves it only there).
    ASSERT_TRUE(events.waitFor(
        [&](const std::vector<RecordedEvent>& all) { return countIn(all, TAMBER_DEV_LOGIN_RESULT) > logins; }, 30000));
    EXPECT_TRUE(waitOnline(id, 30000));
    EXPECT_GT(sim.stat("Mover", "logins"), deviceLogins);
    EXPECT_NE(sim.command("stats Mover").find("\"ip\":\"127.0.0.22\""), std::string::npos);
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &d), 1);
    EXPECT_STREQ(d.Address, "127.0.0.22");
}

TEST_F(ConfigureTest, FishEyeModeChangesTheDevicesBlockOnlyAfterAGoodRead)
{
    const int id = addOnline("Gate", "gate1");
    auto setMode = [&](int mode) {
        ASSERT_EQ(Tamber_Client_SetFishEyeMode(id, 0, mode), 1);
        // The worker handles its requests in order: the read answer that
        // follows tells that the mode request is done.
        read(id, 0, 0, 148);
    };
    const long long writes = sim.stat("Gate", "config_writes");
    setMode(1);
    EXPECT_EQ(sim.stat("Gate", "config_writes"), writes + 1);

    // A read that the device refuses writes nothing over its settings.
    ASSERT_EQ(sim.command("set Gate fail_read_commands 224"), "OK");
    setMode(2);
    EXPECT_EQ(sim.stat("Gate", "config_writes"), writes + 1);
}

TEST_F(ConfigureTest, CombinedTypesWriteOnlyTheirPartAndCallerSizedReadsAreBounded)
{
    const int id = addOnline("Gate", "gate1");
    // DDNS: only the second service (bytes 324 on) is saved.
    const QByteArray kinds = read(id, 0, 8, 2004).data.left(324);
    ASSERT_EQ(kinds.size(), 324);
    std::vector<char> ddns = patternBlock(2004, 1);
    const QByteArray ddnsSent(ddns.data(), 2004);
    EXPECT_EQ(write(id, 0, 8, ddns), 1);
    CopiedEvent c = read(id, 0, 8, 2004);
    ASSERT_EQ(c.data.size(), 2004);
    EXPECT_EQ(c.data.left(324), kinds);
    EXPECT_NE(c.data.left(324), ddnsSent.left(324));
    EXPECT_EQ(c.data.mid(324), ddnsSent.mid(324));

    // Serial port: the caller's 3256 bytes come back whole.
    std::vector<char> uart = patternBlock(3256, 2);
    const QByteArray uartSent(uart.data(), 3256);
    EXPECT_EQ(write(id, 0, 63, uart), 1);
    c = read(id, 0, 63, 3256);
    EXPECT_EQ(c.e.p[4], 3256);
    EXPECT_EQ(c.data, uartSent);

    // A search through the device answers with a block of the caller's size.
    c = read(id, 0, 61, 210000);
    EXPECT_EQ(c.e.p[5], 1);
    EXPECT_EQ(c.e.p[4], 210000);
}

// ------------------------------------------------------------------ raw blocks and Wi-Fi searches

TEST_F(ConfigureTest, RawBlockOfType93GoesToTheDevicesOwnConnector)
{
    const int gate = addOnline("Gate", "gate1");
    const int store = addOnline("Store", "store1", VendorOnvif);
    const int vault = addOnline("Vault", "vault1", VendorDahua);
    // What the maker's device holds for command 93 on a channel, read back
    // through its own network library.
    auto held = [&](int channel, size_t size) {
        Tamber_DeviceInfo d;
        EXPECT_EQ(Tamber_Client_GetDeviceInfo(gate, &d), 1);
        QByteArray out(static_cast<int>(size), '\0');
        uint32_t got = 0;
        const int r = ISocketInterFace::createConnector(0, VendorMaker)
                          ->GetDevConfig(d.LoginHandle, gate, 93, channel, out.data(), static_cast<uint32_t>(size),
                                         &got, false);
        EXPECT_EQ(r, 1);
        out.truncate(static_cast<int>(got));
        return out;
    };

    // Any size goes to the device as it is, for the channel asked.
    struct Sent {
        int channel;
        size_t size;
    } sent[] = {{2, 37}, {0, 5000}, {3, 1}};
    for (const Sent& c : sent) {
        SCOPED_TRACE(c.size);
        std::vector<char> block = patternBlock(c.size, c.channel);
        const QByteArray expected(block.data(), static_cast<int>(block.size()));
        const long long writes = sim.stat("Gate", "config_writes");
        EXPECT_EQ(write(gate, c.channel, 93, block), 1);
        EXPECT_EQ(sim.stat("Gate", "config_writes"), writes + 1);
        EXPECT_EQ(held(c.channel, c.size), expected);
    }
    // The device's own answer comes through: a block that needs a reboot.
    ASSERT_EQ(sim.command("set Gate reboot_commands 35,93"), "OK");
    std::vector<char> block = patternBlock(64, 9);
    EXPECT_EQ(write(gate, 1, 93, block), -100);

    // Devices whose connector has no raw write, and a device that is not
    // there, answer "not supported" and nothing reaches a device.
    struct Refused {
        int device;
        const char* name;
    } refused[] = {{store, "Store"}, {vault, "Vault"}, {999, nullptr}};
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.device);
        const long long writes = r.name ? sim.stat(r.name, "config_writes") : 0;
        block = patternBlock(64, 1);
        EXPECT_EQ(write(r.device, 0, 93, block), -25);
        if (r.name) {
            EXPECT_EQ(sim.stat(r.name, "config_writes"), writes);
        }
    }
    // An empty block is refused; a raw block is never read.
    EXPECT_EQ(Tamber_Client_SetDeviceConfig(gate, 0, 93, block.data(), -1), -1);
    std::vector<char> empty(1);
    const size_t before = countFor(TAMBER_CAT_CONFIG, TAMBER_CFG_SAVED, gate);
    ASSERT_EQ(Tamber_Client_SetDeviceConfig(gate, 0, 93, empty.data(), 0), 1);
    CopiedEvent saved;
    ASSERT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_SAVED, gate, before + 1, &saved));
    EXPECT_EQ(saved.e.p[3], -1);
    const CopiedEvent c = read(gate, 0, 93, 64);
    EXPECT_EQ(c.e.p[3], 0);
    EXPECT_EQ(c.e.p[5], 0);

    // A device that was logged out takes nothing and the save reports it.
    CRequestRouter::getInstance()->getLogicMdl()->loginDeviceMdl()->logoutDevice(gate, 0);
    const long long writes = sim.stat("Gate", "config_writes");
    block = patternBlock(64, 2);
    EXPECT_LT(write(gate, 0, 93, block), 0); // the network library refuses the handle
    EXPECT_EQ(sim.stat("Gate", "config_writes"), writes);
}

TEST_F(ConfigureTest, WifiSearchAnswersWithTheAccessPointsTheDeviceSees)
{
    const int gate = addOnline("Gate", "gate1");
    const int store = addOnline("Store", "store1", VendorOnvif);
    auto search = [&](int device) {
        const size_t before = countFor(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, device);
        std::vector<char> buffer(4484, 'u');
        EXPECT_EQ(Tamber_Client_SearchWifiDevices(device, 0, buffer.data()), 1);
        CopiedEvent c;
        EXPECT_TRUE(waitCopy(TAMBER_CAT_CONFIG, TAMBER_CFG_READ, device, before + 1, &c));
        EXPECT_EQ(std::count(buffer.begin(), buffer.end(), 'u'), 4484) << "the caller's buffer is never written";
        EXPECT_EQ(c.e.p[2], 20);
        return c;
    };
    auto ssid = [](const QByteArray& block, int i) { return QByteArray(block.constData() + 4 + 140 * i); };
    auto count = [](const QByteArray& block) {
        int32_t n = -1;
        std::memcpy(&n, block.constData(), 4);
        return n;
    };

    CopiedEvent c = search(gate);
    EXPECT_EQ(c.e.p[5], 1);
    ASSERT_EQ(c.e.p[4], 4484);
    ASSERT_EQ(c.data.size(), 4484);
    EXPECT_EQ(count(c.data), 3);
    EXPECT_EQ(ssid(c.data, 0), "Office");
    EXPECT_EQ(ssid(c.data, 1), "Lobby");
    EXPECT_EQ(ssid(c.data, 2), "Garden");
    int32_t signal = 0;
    std::memcpy(&signal, c.data.constData() + 4 + 36, 4);
    EXPECT_EQ(signal, 5);
    EXPECT_EQ(QByteArray(c.data.constData() + 4 + 108), "WPA2PSK");

    // The search answers the type's whole block whatever the caller's size,
    // and refuses a buffer that cannot hold it.
    c = read(gate, 0, 20, 8000);
    EXPECT_EQ(c.e.p[5], 1);
    EXPECT_EQ(c.e.p[4], 4484);
    EXPECT_EQ(count(c.data), 3);
    c = read(gate, 0, 20, 4483);
    EXPECT_EQ(c.e.p[5], -1);
    EXPECT_EQ(c.e.p[3], 0);
    EXPECT_EQ(Tamber_Client_SearchWifiDevices(gate, 0, nullptr), -1);

    // A search is no setting: it cannot be written.
    std::vector<char> block(4484, 1);
    EXPECT_EQ(write(gate, 0, 20, block), -25);

    // Failures come back as failures, never as an empty list that succeeded:
    // a device refusing the search, an ONVIF device (no such read), a device
    // that was logged out.
    ASSERT_EQ(sim.command("set Gate fail_read_commands 20"), "OK");
    EXPECT_EQ(search(gate).e.p[5], TAMBER_ERR_NOT_SUPPORTED);
    EXPECT_LT(search(store).e.p[5], 1);
    ASSERT_EQ(sim.command("set Gate fail_read_commands 224"), "OK");
    CRequestRouter::getInstance()->getLogicMdl()->loginDeviceMdl()->logoutDevice(gate, 0);
    EXPECT_EQ(search(gate).e.p[5], TAMBER_ERR_OFFLINE);

    EXPECT_TRUE(events.waitFor([](const std::vector<RecordedEvent>&) { return ConfigBlockTable::size() == 0; }));
}

// ------------------------------------------------------------------ tours that log the device in first

namespace {
// Answers of requests that the dispatcher saw, collected on its thread.
struct SeenAnswers {
    QMutex mutex;
    std::vector<RequestMsg> answers;

    static void observe(const RequestMsg& msg, CAppThread::Receiver, void* user)
    {
        auto* self = static_cast<SeenAnswers*>(user);
        if (msg.w[1] != MsgKindAnswer)
            return;
        QMutexLocker l(&self->mutex);
        self->answers.push_back(msg);
    }
    // The result of the n-th answer to a request number for a device.
    bool result(int number, int device, size_t n, int* out)
    {
        return waitUntil(
            [&] {
                QMutexLocker l(&mutex);
                size_t k = 0;
                for (const RequestMsg& m : answers)
                    if (m.w[0] == number && m.w[10] == device && ++k == n) {
                        *out = m.w[3];
                        return true;
                    }
                return false;
            },
            30000);
    }
};

// Watches the dispatcher for one scope.
} // namespace

TEST_F(ConfigureTest, TourCommandOfADeviceNotLoggedInLogsItInFirst)
{
    const int gate = addOnline("Gate", "gate1");
    const int nowhere = Tamber_Client_AddDeviceByIP("127.0.0.76", 34567, "admin", "x", 5, "Nowhere", 0);
    ASSERT_GT(nowhere, 0);
    CLoginDeviceMdl* login = CRequestRouter::getInstance()->getLogicMdl()->loginDeviceMdl();
    SeenAnswers seen;
    DispatchWatch watch(&SeenAnswers::observe, &seen);
    auto tour = [&](int device, int command, int number) {
        RequestMsg m;
        m.w[0] = 262;
        m.w[1] = MsgKindRequest;
        m.w[10] = device;
        m.w[4] = 1;
        m.w[5] = command;
        m.w[6] = number;
        ASSERT_EQ(CAppThread::postMessage(m), 0);
    };
    auto tourCommands = [&] {
        const std::string s = sim.command("stats Gate");
        size_t n = 0;
        for (size_t at = s.find("\"1 2"); at != std::string::npos; at = s.find("\"1 2", at + 1))
            n += s.compare(at, 6, "\"1 28 ") == 0 || s.compare(at, 6, "\"1 29 ") == 0;
        return n;
    };
    auto reached = [&](const std::string& entry) {
        return sim.command("stats Gate").find("\"" + entry + "\"") != std::string::npos;
    };
    int result = 99;

    // Online: the command goes to the device at once.
    tour(gate, 28, 7);
    ASSERT_TRUE(seen.result(262, gate, 1, &result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(reached("1 28 7 1 3 0"));

    // Never logged in (or logged out): a preset command is refused without a
    // login, a tour command logs the device in first and follows the login.
    ASSERT_EQ(login->logoutDevice(gate, 0), 1);
    ASSERT_EQ(CDataCenter::getInstance()->getDeviceState(gate), DeviceStateNone);
    RequestMsg preset;
    preset.w[0] = 255;
    preset.w[1] = MsgKindRequest;
    preset.w[10] = gate;
    preset.w[4] = 1;
    preset.w[5] = 19;
    preset.w[11] = 3;
    ASSERT_EQ(CAppThread::postMessage(preset), 0);
    ASSERT_TRUE(seen.result(255, gate, 1, &result));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(gate), DeviceStateNone);
    tour(gate, 29, 7);
    ASSERT_TRUE(seen.result(262, gate, 2, &result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(reached("1 29 7 1 3 0"));
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(gate), DeviceStateOnline);
    EXPECT_EQ(tourCommands(), 2u);

    // A login that fails sends nothing and answers -1.
    ASSERT_EQ(login->logoutDevice(gate, 0), 1);
    ASSERT_EQ(sim.command("set Gate password changed"), "OK");
    tour(gate, 28, 8);
    ASSERT_TRUE(seen.result(262, gate, 3, &result));
    EXPECT_EQ(result, -1);
    EXPECT_EQ(tourCommands(), 2u);

    // A device whose maker has no connector, and one that does not exist.
    ASSERT_EQ(CDataCenter::getInstance()->getDeviceState(nowhere), DeviceStateNone);
    tour(nowhere, 28, 1);
    ASSERT_TRUE(seen.result(262, nowhere, 1, &result));
    EXPECT_EQ(result, -1);
    tour(999, 28, 1);
    ASSERT_TRUE(seen.result(262, 999, 1, &result));
    EXPECT_EQ(result, -1);
}

// ------------------------------------------------------------------ the local-network search of every kind

namespace {
const char* kSearchIni = R"(
[device.Gate]
address = 127.0.0.81
password = gate1
serial = GATE0081
mac = 00:12:34:56:00:81

[device.Hall]
address = 127.0.0.82
password = hall1
serial = HALL0082
mac = 00:12:34:56:00:82

[device.Yard]
address = 127.0.0.83
password = yard1
serial = YARD0083
mac = 00:12:34:56:00:83

[device.Shed]
address = 127.0.0.84
password = shed1
serial = SHED0084
mac = 00:12:34:56:00:84

[device.Vault]
vendor = 3
address = 127.0.0.91
password = vault1
mask = 255.255.0.0
gateway = 127.0.0.254
mac = 00:12:34:56:00:91

[device.Porch]
vendor = 3
address = 127.0.0.92
password = porch1
mac = 00:12:34:56:00:92

[device.Store]
vendor = 1
address = 127.0.0.101
password = store1
serial = ONV0101
mac = 00:12:34:56:00:a1

[device.Lane]
vendor = 1
address = 127.0.0.102
password = lane1
serial = ONV0102
mac = 00:12:34:56:00:a2

[device.Twin]
vendor = 3
address = 127.0.0.93
password = twin1
mac = 00:12:34:56:00:81

[device.Dual]
vendor = 1
address = 127.0.0.82
password = dual1
serial = ONV0082
mac = 00:12:34:56:00:b2
)";

const Tamber_LanDeviceInfo* findByMac(const std::vector<Tamber_LanDeviceInfo>& found, const char* mac)
{
    for (const Tamber_LanDeviceInfo& d : found)
        if (fieldBytes(d.MAC) == mac)
            return &d;
    return nullptr;
}

class LocalSearchTest : public ConfigureTest {
protected:
    const char* ini() const override { return kSearchIni; }

    std::vector<Tamber_LanDeviceInfo> search(int capacity, int includeKnown = 1)
    {
        std::vector<Tamber_LanDeviceInfo> found(static_cast<size_t>(capacity) + 1);
        std::memset(found.data(), 0x5a, found.size() * sizeof(Tamber_LanDeviceInfo));
        int count = capacity;
        EXPECT_EQ(Tamber_Client_SearchDevice(found.data(), &count, includeKnown, 3000), 0);
        EXPECT_EQ(static_cast<uint8_t>(found[size_t(capacity)].IPAddress[0]), 0x5a) << "written past the capacity";
        found.resize(static_cast<size_t>(std::max(0, std::min(count, capacity))));
        return found;
    }
};
} // namespace

TEST_F(LocalSearchTest, EveryKindIsFoundWithItsAddressesAndListedOnce)
{
    const std::vector<Tamber_LanDeviceInfo> found = search(64);
    std::vector<std::string> addresses;
    for (const Tamber_LanDeviceInfo& d : found)
        addresses.push_back(d.IPAddress);
    EXPECT_TRUE(std::is_sorted(addresses.begin(), addresses.end()));

    struct Expected {
        const char* name;
        const char* mac;
        int vendor;
        const char* serial;
        const char* mask;
        const char* gateway;
    } expected[] = {
        {"Gate", "00:12:34:56:00:81", VendorMaker, "GATE0081", "255.0.0.0", "127.0.0.1"},
        {"Hall", "00:12:34:56:00:82", VendorMaker, "HALL0082", "255.0.0.0", "127.0.0.1"},
        {"Yard", "00:12:34:56:00:83", VendorMaker, "YARD0083", "255.0.0.0", "127.0.0.1"},
        {"Shed", "00:12:34:56:00:84", VendorMaker, "SHED0084", "255.0.0.0", "127.0.0.1"},
        {"Vault", "00:12:34:56:00:91", VendorDahua, "00:12:34:56:00:91", "255.255.0.0", "127.0.0.254"},
        {"Porch", "00:12:34:56:00:92", VendorDahua, "00:12:34:56:00:92", "255.0.0.0", "127.0.0.1"},
        {"Store", "00:12:34:56:00:a1", VendorOnvif, "ONV0101", "255.0.0.0", "127.0.0.1"},
        {"Lane", "00:12:34:56:00:a2", VendorOnvif, "ONV0102", "255.0.0.0", "127.0.0.1"},
    };
    // Twin (a Dahua device with Gate's MAC) and Dual (an ONVIF device at
    // Hall's address) are the maker's devices seen twice: not listed again.
    EXPECT_EQ(found.size(), sizeof expected / sizeof expected[0]);
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.name);
        const Tamber_LanDeviceInfo* d = findByMac(found, e.mac);
        ASSERT_NE(d, nullptr);
        const auto at = sim.device(e.name);
        EXPECT_EQ(fieldBytes(d->IPAddress), QByteArray::fromStdString(at.ip));
        EXPECT_EQ(d->TCPPort, at.port);
        EXPECT_EQ(d->SearchVendor, e.vendor);
        EXPECT_EQ(fieldBytes(d->SerialNo), QByteArray(e.serial));
        EXPECT_EQ(fieldBytes(d->SubMask), QByteArray(e.mask));
        EXPECT_EQ(fieldBytes(d->Gateway), QByteArray(e.gateway));
    }
    for (const Tamber_LanDeviceInfo& d : found) {
        EXPECT_STRNE(d.IPAddress, "127.0.0.93");
        EXPECT_STRNE(d.SerialNo, "ONV0082");
    }

    // Each is remembered under its kind's key, for the automatic address change.
    struct Remembered {
        const char* key;
        const char* ip;
    } remembered[] = {{"GATE0081_00:12:34:56:00:81", "127.0.0.81"},
                      {"00:12:34:56:00:91_00:12:34:56:00:91", "127.0.0.91"},
                      {"ONV0101_ONV0101", "127.0.0.101"}};
    for (const Remembered& r : remembered) {
        Tamber_LanDeviceInfo d;
        ASSERT_EQ(CDataCenter::getInstance()->getSearchedDevice(r.key, &d), 1) << r.key;
        EXPECT_EQ(fieldBytes(d.IPAddress), QByteArray(r.ip)) << r.key;
    }
}

TEST_F(LocalSearchTest, CapacityIsSharedAmongTheKinds)
{
    // Six places: three for the maker's search, one each for ONVIF and Dahua.
    struct Case {
        int capacity;
        size_t maker, onvif, dahua;
    } cases[] = {{6, 3, 1, 1}, {12, 4, 2, 2}, {1, 0, 0, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        size_t byVendor[4] = {0, 0, 0, 0};
        for (const Tamber_LanDeviceInfo& d : search(c.capacity))
            if (d.SearchVendor >= 0 && d.SearchVendor < 4)
                ++byVendor[d.SearchVendor];
        EXPECT_EQ(byVendor[VendorMaker], c.maker);
        EXPECT_EQ(byVendor[VendorOnvif], c.onvif);
        EXPECT_EQ(byVendor[VendorDahua], c.dahua);
    }
}

TEST_F(LocalSearchTest, AddressChangeMovesOnlyTheMakersDevices)
{
    const std::vector<Tamber_LanDeviceInfo> found = search(64);
    // The change goes through the maker's own address change: Dahua and ONVIF
    // devices do not take it and stay where they are.
    struct Case {
        const char* name;
        const char* mac;
        const char* password;
        const char* to;
        bool moves;
    } cases[] = {
        {"Vault", "00:12:34:56:00:91", "vault1", "127.0.0.95", false},
        {"Store", "00:12:34:56:00:a1", "store1", "127.0.0.105", false},
        {"Shed", "00:12:34:56:00:84", "shed1", "127.0.0.88", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Tamber_LanDeviceInfo* d = findByMac(found, c.mac);
        ASSERT_NE(d, nullptr);
        Tamber_LanDeviceInfo moved = *d;
        setField(moved.IPAddress, c.to);
        const int r = Tamber_Client_ModifyIPWithoutLogin(&moved, "admin", c.password);
        const std::string stats = sim.command(std::string("stats ") + c.name);
        if (c.moves) {
            EXPECT_EQ(r, 1);
            EXPECT_NE(stats.find(std::string("\"ip\":\"") + c.to + "\""), std::string::npos) << stats;
        } else {
            // No device of the maker answers to that MAC.
            EXPECT_EQ(r, TAMBER_ERR_NOT_FOUND);
            EXPECT_NE(stats.find("\"ip\":\"" + sim.device(c.name).ip + "\""), std::string::npos) << stats;
        }
    }
    // A new search finds each where it now is.
    const std::vector<Tamber_LanDeviceInfo> again = search(64);
    for (const Case& c : cases) {
        const Tamber_LanDeviceInfo* d = findByMac(again, c.mac);
        ASSERT_NE(d, nullptr) << c.name;
        EXPECT_EQ(fieldBytes(d->IPAddress), QByteArray(c.moves ? c.to : sim.device(c.name).ip.c_str())) << c.name;
    }
    // The moved device logs in at its new address.
    const int id = Tamber_Client_AddDeviceByIP("127.0.0.88", sim.device("Shed").port, "admin", "shed1", 0, "Shed", 0);
    ASSERT_GT(id, 0);
    EXPECT_TRUE(waitOnline(id, 30000));
}
