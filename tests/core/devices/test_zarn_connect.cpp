// The maker's connector against devsim: login and its failures, live streams
// through the registry, record searches with their own callbacks, failures
// that stay failures, local search and address change; plus its pure tables.

#include "DeviceTestUtil.h"
#include "TempHome.h"

#include "devices/CZarnConnect.h"
#include "store/PasswordCipher.h"
#include "store/TextField.h"

#include "Sablix.h"

#include <gtest/gtest.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <vector>

namespace {

// Runs the maker's connector from ISocketInterFace::createConnector(0, 0) against two devsim
// devices. The tests cover login results and refusal codes, live stream callbacks that stop on
// disconnect, record searches whose pages reach the caller's own user value, calls that must not
// report success when they fail, LAN search, and an address change without login. A last test
// checks CZarnConnect's static helpers without a device. Gate has four channels, alarms,
// recordings, a device log and a reboot-only command 37; Hall has one channel and is used for
// refusals and the address change.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.71
password = gate1
serial = GATE0001
mac = 02:00:00:00:00:71
analog = 4
alarm_in = 3
alarm_out = 2
dev_type = 7
width = 176
height = 144
record_days = 2
record_minutes = 10
log_count = 300
reboot_commands = 37

[device.Hall]
address = 127.0.0.72
password = hall1
serial = HALL0002
mac = 02:00:00:00:00:72
analog = 1
width = 176
height = 144
)";

class ZarnConnectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        connector = ISocketInterFace::createConnector(0, 0);
        ASSERT_NE(connector, nullptr);
    }
    // Each SetUp creates a connector; TearDown releases the SDK with the same arguments that
    // created it.
    void TearDown() override { ISocketInterFace::cleanupSdk(0, 0); }

    // Takes the defaults, then devsim's address and port and the given password. login() passes
    // this record both as input and as the output record.
    Tamber_DeviceInfo deviceRecord(const std::string& name, const char* password)
    {
        Tamber_DeviceInfo d;
        Tamber_DeviceInfo_SetDefault(&d);
        const auto a = sim.device(name);
        setField(d.Address, a.ip.c_str());
        d.Port = a.port;
        setField(d.Password, password);
        return d;
    }
    int login(const std::string& name, const char* password)
    {
        Tamber_DeviceInfo d = deviceRecord(name, password);
        return connector->ConnectDevice(d, &d);
    }

    TempHome home;
    DevSimProcess sim;
    ISocketInterFace* connector = nullptr;
};

struct Blocks {
    std::atomic<int> count{0};
};
// Counts blocks only. The count is atomic because the callback runs on the connector's threads
// while the test reads it.
void countBlock(int32_t, int32_t, const uint8_t*, int32_t, void* user) { ++static_cast<Blocks*>(user)->count; }

// Pages of one search, kept per user value.
struct Search {
    QMutex mutex;
    std::vector<RecordFileEntry> entries;
    std::vector<int> counts;
    int channelSeen = -1;
    bool done() const { return !counts.empty() && counts.back() != 64; }
};
void collectPage(int32_t, RecordFileEntry* entries, int32_t count, void* user)
{
    auto* s = static_cast<Search*>(user);
    QMutexLocker l(&s->mutex);
    s->counts.push_back(count);
    for (int i = 0; i < count; ++i)
        s->entries.push_back(entries[i]);
    // A page with no entries can still carry an entry; its channel is kept so the failure check
    // can see which channel was reported.
    if (count <= 0 && entries)
        s->channelSeen = entries[0].channel;
}

// The query is zeroed first, so fields that are not set stay 0. The times are cut to 32 bits. The
// tests still expect pages of 64 entries, not the 512 asked for here.
RecordSearchQuery searchQuery(int handle, int channel, time_t from, time_t to)
{
    RecordSearchQuery q;
    std::memset(&q, 0, sizeof q);
    q.loginHandle = handle;
    q.channel = channel;
    q.startTime = static_cast<int32_t>(from);
    q.endTime = static_cast<int32_t>(to);
    q.pageSize = 512;
    return q;
}

} // namespace

TEST_F(ZarnConnectTest, LoginFillsTheRecordOrReportsTheTranslatedError)
{
    Tamber_DeviceInfo d = deviceRecord("Gate", "gate1");
    // A name set before login must survive, because ConnectDevice writes back into the same
    // record.
    setField(d.Name, "kept");
    const int handle = connector->ConnectDevice(d, &d);
    ASSERT_GT(handle, 0);
    EXPECT_EQ(d.LoginResult, 1);
    EXPECT_EQ(d.AnalogChan, 4);
    EXPECT_EQ(d.AlarmInputChan, 3);
    EXPECT_EQ(d.AlarmChan, 2);
    EXPECT_EQ(d.DeviceType, 7);
    EXPECT_STREQ(d.CloudID, "GATE0001");
    EXPECT_STREQ(d.Name, "kept");
    // A clock set counted on Gate shows that login also set its clock.
    EXPECT_GE(sim.stat("Gate", "time_sets"), 1);
    EXPECT_TRUE(connector->DisconnectDevice(handle));

    // Each reject code makes Hall refuse the next login, and the connector must return the
    // translated code shown beside it.
    const struct {
        int reject; // devsim's neutral refusal code
        int result;
    } refusals[] = {{1, -7}, {2, -8}, {3, -27}, {4, -28}, {11, -3}};
    for (const auto& r : refusals) {
        ASSERT_EQ(sim.command("reject Hall " + std::to_string(r.reject)), "OK");
        Tamber_DeviceInfo h = deviceRecord("Hall", "hall1");
        EXPECT_EQ(connector->ConnectDevice(h, &h), r.result) << r.reject;
        EXPECT_EQ(h.LoginResult, r.result);
        EXPECT_EQ(h.AnalogChan, 0) << "nothing learned from a refusal";
    }

    // A name that does not resolve: 0, and the caller's record stays as it was.
    Tamber_DeviceInfo n = deviceRecord("Gate", "gate1");
    setField(n.Address, "no-such-host.invalid");
    // The value 55 is not a login result; it shows that the failed resolve left the record
    // untouched.
    n.LoginResult = 55;
    EXPECT_EQ(connector->ConnectDevice(n, &n), 0);
    EXPECT_EQ(n.LoginResult, 55);
}

TEST_F(ZarnConnectTest, LiveStreamReachesItsRegistrationUntilStopped)
{
    const int handle = login("Gate", "gate1");
    ASSERT_GT(handle, 0);
    Blocks blocks;
    const int32_t real = connector->ConnectChanel(handle, 1, 0, 0, &countBlock, &blocks);
    ASSERT_GT(real, 0);
    // Another channel's stream goes on: its blocks are the clock of the check
    // that the stopped one gets none (as slow as the machine is).
    Blocks clock;
    const int32_t other = connector->ConnectChanel(handle, 2, 0, 0, &countBlock, &clock);
    ASSERT_GT(other, 0);
    ASSERT_TRUE(waitUntil([&] { return blocks.count.load() >= 5 && clock.count.load() >= 1; }));
    EXPECT_TRUE(connector->DisconnectChanel(real, handle, 1));
    // After the disconnect, the stream's registration is gone and the lookup answers -1.
    EXPECT_EQ(connector->findRealPlayCallback(real, nullptr), -1);
    const int after = blocks.count.load();
    const int clockAtStop = clock.count.load();
    // Ten more blocks on the other channel give the stopped stream time to show any block that
    // comes late.
    ASSERT_TRUE(waitUntil([&] { return clock.count.load() >= clockAtStop + 10; }));
    EXPECT_EQ(blocks.count.load(), after) << "no block after the stop returned";
    EXPECT_TRUE(connector->DisconnectChanel(other, handle, 2));
    // 9999 is no login handle, so opening a stream fails with 0.
    EXPECT_EQ(connector->ConnectChanel(9999, 0, 0, 0, &countBlock, &blocks), 0);
}

TEST_F(ZarnConnectTest, RecordSearchesKeepTheirOwnCallbacksAndAreNeverDropped)
{
    const int handle = login("Gate", "gate1");
    ASSERT_GT(handle, 0);
    const time_t now = std::time(nullptr);
    // Two long searches at once, each with its own user value: every page
    // reaches the search that asked for it.
    Search ch0, ch2;
    ASSERT_EQ(connector->FindRecordFile(searchQuery(handle, 0, now - 2 * 86400, now + 60), &collectPage, &ch0), 0);
    ASSERT_EQ(connector->FindRecordFile(searchQuery(handle, 2, now - 2 * 86400, now + 60), &collectPage, &ch2), 0);
    ASSERT_TRUE(waitUntil([&] {
        QMutexLocker a(&ch0.mutex), b(&ch2.mutex);
        return ch0.done() && ch2.done();
    }, 30000));
    for (Search* s : {&ch0, &ch2}) {
        QMutexLocker l(&s->mutex);
        // The test expects at least 144 entries in 3 or more pages, for example 64 + 64 + 16.
        ASSERT_GE(s->entries.size(), 144u);
        EXPECT_GE(s->counts.size(), 3u) << "pages of 64, then the rest";
        for (size_t i = 0; i + 1 < s->counts.size(); ++i)
            EXPECT_EQ(s->counts[i], 64);
        const int channel = s == &ch0 ? 0 : 2;
        for (const RecordFileEntry& e : s->entries) {
            EXPECT_EQ(e.channel, channel);
            EXPECT_GE(e.recordType, 1);
            EXPECT_LE(e.recordType, 4);
        }
    }

    // More searches than search threads: every one reports.
    std::vector<Search> many(CZarnConnect::kSearchThreads + 10);
    for (Search& s : many)
        ASSERT_EQ(connector->FindRecordFile(searchQuery(handle, 1, now - 1800, now), &collectPage, &s), 0);
    ASSERT_TRUE(waitUntil([&] {
        for (Search& s : many) {
            QMutexLocker l(&s.mutex);
            if (!s.done())
                return false;
        }
        return true;
    }, 60000));

    // A failed request reports -1 with the query's channel.
    Search failed;
    connector->FindRecordFile(searchQuery(9999, 3, now - 600, now), &collectPage, &failed);
    ASSERT_TRUE(waitUntil([&] {
        QMutexLocker l(&failed.mutex);
        return failed.done();
    }));
    // The failed search sends exactly one page with count -1.
    EXPECT_EQ(failed.counts, std::vector<int>{-1});
    EXPECT_EQ(failed.channelSeen, 3);
}

TEST_F(ZarnConnectTest, FailedCallsAreFailures)
{
    const int handle = login("Gate", "gate1");
    ASSERT_GT(handle, 0);
    char buf[256];
    // got starts at 7, so the checks below show that the failed call writes 0 into it.
    uint32_t got = 7;
    // A channel search that fails is no success, translated or raw; its
    // buffer holds the SDK's whole answer list.
    std::vector<char> found(SABLIX_LOCAL_SEARCH_SIZE);
    EXPECT_LT(connector->GetDevConfig(9999, 1, 65534, 0, found.data(), found.size(), &got, false), 1);
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(connector->GetDevConfig(9999, 1, 65534, 0, found.data(), found.size(), &got, true), 0);
    EXPECT_EQ(connector->GetDevConfig(handle, 1, 65534, 0, found.data(), found.size(), &got, false), 1);
    // The full answer list does not fit in 256 bytes, so the call returns a parameter error.
    EXPECT_EQ(connector->GetDevConfig(handle, 1, 65534, 0, buf, sizeof buf, &got, false), TAMBER_ERR_PARAM);
    EXPECT_LT(connector->GetDevConfig(9999, 1, 10, 0, buf, sizeof buf, &got, false), 1);
    // A write that needs a reboot.
    EXPECT_EQ(connector->SetDevConfig(handle, 1, 37, 0, buf, 64, false), TAMBER_ERR_REBOOT_OR_LIMIT);
    EXPECT_EQ(connector->SetDevConfig(handle, 1, 38, 0, buf, 64, false), 1);
    EXPECT_EQ(connector->GetDevConfig(handle, 1, 38, 0, buf, 64, &got, false), 1);
    EXPECT_EQ(got, 64u);

    // The device log never writes past the caller's buffer.
    DeviceLogQuery q;
    std::memset(&q, 0, sizeof q);
    // The 16 bytes after the 4-byte count and ten 160-byte entries are guard bytes; they must keep
    // 0x5a, though Gate holds 300 log entries.
    std::vector<char> small(4 + 10 * 160 + 16, '\x5a');
    EXPECT_EQ(connector->FindDeviceLog(handle, &q, small.data(), 4 + 10 * 160, 0), 1);
    int32_t count = 0;
    std::memcpy(&count, small.data(), 4);
    EXPECT_EQ(count, 10);
    for (size_t i = 4 + 10 * 160; i < small.size(); ++i)
        EXPECT_EQ(small[i], '\x5a');
    EXPECT_LT(connector->FindDeviceLog(9999, &q, small.data(), int(small.size()), 0), 1)
        << "a failed query without an error code is no success";

    EXPECT_TRUE(connector->SyncDeviceTime(handle));
    EXPECT_FALSE(connector->SyncDeviceTime(9999));
    EXPECT_TRUE(connector->SetAlarmChannel(handle, true));
    // Stopping a playback or download that was never started must not report success.
    EXPECT_FALSE(connector->StopPlayBack(0, 0, 0));
    EXPECT_FALSE(connector->StopDownLoad(0, 0, 0));
}

TEST_F(ZarnConnectTest, LocalSearchAndAddressChangeWithoutLogin)
{
    std::vector<Tamber_LanDeviceInfo> found(4);
    int n = 0;
    // Two devices answer, but a maximum of 1 must cap the count at 1.
    ASSERT_TRUE(connector->SearchDevice(found.data(), 1, &n, 1000));
    EXPECT_EQ(n, 1) << "no more than the caller's maximum";
    ASSERT_TRUE(connector->SearchDevice_V2(found.data(), 4, &n, 1000));
    ASSERT_EQ(n, 2);
    Tamber_LanDeviceInfo hall;
    bool seen = false;
    for (int i = 0; i < n; ++i) {
        if (fieldBytes(found[i].SerialNo) == "HALL0002") {
            hall = found[i];
            seen = true;
        }
    }
    ASSERT_TRUE(seen);
    EXPECT_STREQ(hall.IPAddress, "127.0.0.72");
    EXPECT_STREQ(hall.MAC, "02:00:00:00:00:72");
    EXPECT_EQ(hall.TCPPort, sim.device("Hall").port);

    AddressChangeRequest req;
    // The request is zeroed, then filled with Hall's search entry and its new address; the wrong
    // password must be refused before the correct one is sent.
    std::memset(&req, 0, sizeof req);
    req.device = hall;
    setField(req.device.IPAddress, "127.0.0.73");
    setField(req.userName, "admin");
    setField(req.password, "wrong");
    req.flag = 1;
    EXPECT_EQ(connector->ModifyIPWithoutLogin(&req), TAMBER_ERR_PASSWORD);
    setField(req.password, "hall1");
    EXPECT_EQ(connector->ModifyIPWithoutLogin(&req), 1);
    // The change is confirmed only by a later search that finds Hall's serial at the new address.
    ASSERT_TRUE(waitUntil([&] {
        int m = 0;
        connector->SearchDevice(found.data(), 4, &m, 1000);
        for (int i = 0; i < m; ++i)
            if (fieldBytes(found[i].SerialNo) == "HALL0002")
                return fieldBytes(found[i].IPAddress) == "127.0.0.73";
        return false;
    }));
}

TEST(ZarnConnectTables, AlarmKindsRecordTypesAndSerialFromMac)
{
    // Maps event codes to alarm kinds; codes with no kind here (5, 7, -1) map to 0.
    const std::map<int, int> kinds = {{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 0}, {6, 4},
                                      {25, 3}, {11, 6}, {12, 5}, {7, 0}, {-1, 0}};
    for (const auto& k : kinds)
        EXPECT_EQ(CZarnConnect::alarmKindOfEvent(k.first), k.second) << k.first;

    const struct {
        const char* name;
        int type;
    } names[] = {{"a[R].h264", 3}, {"a[M][A].h264", 2}, {"a[H].h264", 4}, {"a[A].h264", 1}, {"plain", 3}};
    for (const auto& n : names)
        EXPECT_EQ(CZarnConnect::recordTypeOfName(n.name, std::strlen(n.name) + 1), n.type) << n.name;
    // A name that fills its field without a terminator is read within it.
    char full[8];
    std::memcpy(full, "xx[H]yyy", 8);
    EXPECT_EQ(CZarnConnect::recordTypeOfName(full, sizeof full), 4);

    // 16 characters plus the terminator; the result must equal md5Text of the fixed text below.
    char serial[17];
    CZarnConnect::serialFromMac("00:11:22:33:44:55", 32, serial);
    char expected[17];
    md5Text(expected, "00112233445a", 0);
    EXPECT_STREQ(serial, expected);
    EXPECT_EQ(std::strlen(serial), 16u);
}
