// The connectors of Dahua, Hikvision and ONVIF devices against devsim: login
// with the counts each learns, the failures of a wrong password in each
// maker's codes, and what each connector carries out; the operations a
// connector lacks answer their constants.

#include "DeviceTestUtil.h"

#include "devices/CDHConnect.h"
#include "devices/CHKConnect.h"
#include "devices/COnvifConnect.h"
#include "devices/ISocketInterFace.h"

#include "store/TextField.h"

#include "HCNetSDK.h"
#include "Quenix.h"

#include <QByteArray>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <thread>
#include <vector>

namespace {

const char* kIni = R"(
[device.Vault]
vendor = 3
address = 127.0.0.201
password = vault1
analog = 4
alarm_out = 3
record_days = 2
record_minutes = 30

[device.Porch]
vendor = 3
address = 127.0.0.202
password = porch1
analog = 1
mac = 00:12:34:56:78:82

[device.Yard]
vendor = 2
address = 127.0.0.203
password = yard1
analog = 1
alarm_out = 2

[device.Store]
vendor = 1
address = 127.0.0.204
password = store1
serial = ONV0084
analog = 4
digital = 2
alarm_out = 5

[device.Lane]
vendor = 1
address = 127.0.0.205
password = lane1
serial = ONV0085
analog = 1
alarm_out = 1
)";

// Zeroes the record, then seeds AnalogChan 77, DigitalChan 66 and LoginResult 5 so a test can tell
// which fields a login overwrote: a login that leaves the counts alone keeps 77 and 66.
Tamber_DeviceInfo deviceOf(const DevSimProcess::Address& a, const char* password, int vendor)
{
    Tamber_DeviceInfo d;
    std::memset(&d, 0, sizeof d);
    setField(d.Address, QByteArray::fromStdString(a.ip));
    setField(d.UserName, "admin");
    setField(d.Password, password);
    d.Port = a.port;
    d.Vendor = vendor;
    d.AnalogChan = 77;
    d.DigitalChan = 66;
    d.LoginResult = 5;
    return d;
}

// Filled by callbacks on the connectors' threads while the test thread polls: the mutex guards the
// vectors, and the counters are atomics so waitUntil can read them without the lock.
struct Collected {
    QMutex mutex;
    std::vector<RecordFileEntry> entries;
    std::vector<int> counts;
    std::atomic<int> blocks{0};
    std::atomic<uint32_t> lastDone{0};
    std::atomic<int> disconnects{0};
    std::atomic<int> disconnectHandle{0};
};

// Each call's count is kept even when no entries come, so a code reported through the callback
// shows as one count; a negative or zero count copies no entry.
void onRecords(int32_t, RecordFileEntry* entries, int32_t count, void* user)
{
    auto* c = static_cast<Collected*>(user);
    QMutexLocker l(&c->mutex);
    c->counts.push_back(count);
    for (int i = 0; entries && i < count; ++i)
        c->entries.push_back(entries[i]);
}

void onData(int32_t, int32_t, const uint8_t*, int32_t, void* user) { ++static_cast<Collected*>(user)->blocks; }

void onPos(int32_t, uint32_t, uint32_t done, void* user) { static_cast<Collected*>(user)->lastDone = done; }

// Only a call whose first argument is 0 stores the login handle; every call is counted, which lets
// a test check that a drop arrives exactly once.
void onDisconnect(int32_t zero, int32_t login, void* user)
{
    auto* c = static_cast<Collected*>(user);
    if (zero == 0)
        c->disconnectHandle = login;
    ++c->disconnects;
}

// Registers a disconnect callback with a connector for one scope.
struct DisconnectRegistration {
    // The destructor registers nulls, so a drop after the scope no longer reaches a Collected that
    // lives on the test's stack.
    DisconnectRegistration(ISocketInterFace* c, Collected* col) : connector(c)
    {
        connector->registerDisconnectCallback(&onDisconnect, col);
    }
    ~DisconnectRegistration() { connector->registerDisconnectCallback(nullptr, nullptr); }
    ISocketInterFace* connector;
};

// Waits until a stream that goes on has brought `ticks` more blocks: the
// clock of a check that another stream, stopped, brings none.
bool clockMoved(const Collected& clock, int ticks = 10)
{
    // Snapshot of the running stream's count; with the stopped stream's count taken right after
    // its stop, a wait of `ticks` more blocks here gives it time to deliver a late block.
    const int from = clock.blocks.load();
    return waitUntil([&] { return clock.blocks.load() >= from + ticks; }, 20000);
}

class VendorConnectorTest : public ::testing::Test {
protected:
    // One simulator serves the whole suite; if its start fails, SetUp fails each test on the
    // running() check instead of letting it talk to no device.
    static void SetUpTestSuite()
    {
        sim_ = new DevSimProcess;
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(*sim_, kIni, &error)) << error;
    }
    static void TearDownTestSuite()
    {
        delete sim_;
        sim_ = nullptr;
    }
    void SetUp() override { ASSERT_TRUE(sim_ && sim_->running()); }

    // The factory test shows each vendor number always gets the same object, so all tests share
    // one connector per vendor and its registered callbacks.
    static ISocketInterFace* connector(int vendor) { return ISocketInterFace::createConnector(0, vendor); }
    // Logs a simulated device in; the handle (> 0) and the filled record.
    static int login(const char* name, const char* password, int vendor, Tamber_DeviceInfo* filled)
    {
        // The seeded record is copied into *filled before the call, so fields the connector does
        // not set keep their seed values; the result is a handle above 0 or the connector's code.
        const Tamber_DeviceInfo d = deviceOf(sim_->device(name), password, vendor);
        *filled = d;
        return connector(vendor)->ConnectDevice(d, filled);
    }

    static DevSimProcess* sim_;
};

DevSimProcess* VendorConnectorTest::sim_ = nullptr;

} // namespace

TEST_F(VendorConnectorTest, FactoryGivesOneConnectorPerVendorAlsoUnderConcurrentFirstUse)
{
    // Eight threads race the first use with vendors 1, 2, 3, 1, 2, 3, 1, 2; every slot must equal
    // a later call's result, so concurrent first calls still yield one object per vendor.
    std::vector<ISocketInterFace*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[size_t(i)] = ISocketInterFace::createConnector(0, 1 + i % 3); });
    for (auto& t : threads)
        t.join();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(seen[size_t(i)], connector(1 + i % 3)) << i;
    EXPECT_NE(dynamic_cast<COnvifConnect*>(connector(VendorOnvif)), nullptr);
    EXPECT_NE(dynamic_cast<CHKConnect*>(connector(VendorHik)), nullptr);
    EXPECT_NE(dynamic_cast<CDHConnect*>(connector(VendorDahua)), nullptr);
}

TEST_F(VendorConnectorTest, LoginFillsTheCountsEachVendorLearns)
{
    struct Case {
        const char* name;
        const char* password;
        int vendor;
        int analog, digital, alarm, deviceType;
        const char* cloudId;
    };
    // A deviceType of -1 and an empty cloudId skip those checks, for the ONVIF devices and the
    // others respectively. Porch has no alarm_out in the ini yet reports 1.
    const Case cases[] = {
        {"Vault", "vault1", VendorDahua, 4, 0, 3, 0, ""},
        {"Porch", "porch1", VendorDahua, 1, 0, 1, 2, ""},
        {"Yard", "yard1", VendorHik, 1, 0, 2, 2, ""},
        {"Store", "store1", VendorOnvif, 4, 2, 5, -1, "ONV0084"},
        {"Lane", "lane1", VendorOnvif, 1, 0, 1, -1, "ONV0085"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tamber_DeviceInfo filled;
        const int handle = login(c.name, c.password, c.vendor, &filled);
        ASSERT_GT(handle, 0);
        EXPECT_EQ(filled.LoginResult, 1);
        EXPECT_EQ(filled.AnalogChan, c.analog);
        EXPECT_EQ(filled.DigitalChan, c.digital);
        EXPECT_EQ(filled.AlarmChan, c.alarm);
        if (c.deviceType >= 0) {
            EXPECT_EQ(filled.DeviceType, c.deviceType);
        }
        if (*c.cloudId) {
            EXPECT_EQ(fieldBytes(filled.CloudID), QByteArray(c.cloudId));
        }
        if (c.vendor == VendorDahua) {
            // The login sets the device's clock to ours.
            EXPECT_GE(sim_->stat(c.name, "time_sets"), 1);
            EXPECT_GT(handle, 1);
        }
        EXPECT_TRUE(connector(c.vendor)->DisconnectDevice(handle));
    }
}

TEST_F(VendorConnectorTest, WrongPasswordGivesEachVendorsCode)
{
    Tamber_DeviceInfo filled;
    // Dahua: the library's code, translated.
    EXPECT_EQ(login("Vault", "nope", VendorDahua, &filled), -7);
    EXPECT_EQ(filled.LoginResult, -7);
    // Hikvision: no translation exists; the last result is 0 and the
    // library keeps its own code.
    EXPECT_EQ(login("Yard", "nope", VendorHik, &filled), 0);
    EXPECT_EQ(filled.LoginResult, 0);
    EXPECT_EQ(NET_DVR_GetLastError(), uint32_t(NET_DVR_PASSWORD_ERROR));
    // ONVIF: the library's code, translated (a refused account is a wrong
    // password), and the counts are left alone.
    EXPECT_EQ(login("Store", "nope", VendorOnvif, &filled), 0);
    EXPECT_EQ(filled.LoginResult, -7);
    EXPECT_EQ(filled.AnalogChan, 77);
    EXPECT_EQ(filled.DigitalChan, 66);
    // Dahua refuses a login by cloud serial without asking its library.
    Tamber_DeviceInfo d = deviceOf(sim_->device("Vault"), "vault1", VendorDahua);
    // With LoginType 2 the connector answers -25, and the simulator's sum of logins and failures
    // must not move, so the device never saw an attempt.
    d.LoginType = 2;
    const long long before = sim_->stat("Vault", "login_failures") + sim_->stat("Vault", "logins");
    EXPECT_EQ(connector(VendorDahua)->ConnectDevice(d, &filled), -25);
    EXPECT_EQ(sim_->stat("Vault", "login_failures") + sim_->stat("Vault", "logins"), before);
}

TEST_F(VendorConnectorTest, OperationsAConnectorLacksAnswerTheirConstants)
{
    RecordSearchQuery q;
    std::memset(&q, 0, sizeof q);
    q.loginHandle = 5;
    PlaybackFileRecord file;
    std::memset(&file, 0, sizeof file);
    PtzParams ptz{1, 2, 3, 0};
    char buffer[64];
    uint32_t got = 9;
    char name[256] = {};
    Tamber_LanDeviceInfo lan[2];
    DeviceLogQuery logQuery{};
    AddressChangeRequest change;
    std::memset(&change, 0, sizeof change);
    for (int vendor : {VendorOnvif, VendorHik, VendorDahua}) {
        SCOPED_TRACE(vendor);
        ISocketInterFace* c = connector(vendor);
        // Handles 5 and 3 belong to no login; the Vault's login counter, compared at the end of
        // each round, shows that no call reached a device.
        const long long logins = sim_->stat("Vault", "logins");
        EXPECT_EQ(c->GetDevConfig(5, 1, 2, 0, buffer, sizeof buffer, &got, false), -25);
        EXPECT_EQ(c->SetDevConfig(5, 1, 2, 0, buffer, sizeof buffer, false), -25);
        EXPECT_EQ(c->StartTalk(5, buffer, nullptr, nullptr), -25);
        EXPECT_FALSE(c->StopTalk(3, 0));
        EXPECT_EQ(c->PlayBackByTime(5, 0, 100, 200, nullptr, nullptr, nullptr, 0), -25);
        EXPECT_EQ(c->FindDeviceLog(5, &logQuery, buffer, sizeof buffer, 0), -25);
        // All three connectors answer -1 here, not -25 as the other missing operations do.
        EXPECT_EQ(c->DownLoadByTime(5, 0, 100, 200, name, "/tmp", nullptr, 0, nullptr), -1);
        EXPECT_FALSE(c->PlayBackFast(3, 0, 1));
        EXPECT_FALSE(c->PlayBackSlow(3, 0, 1));
        int found = 0;
        EXPECT_FALSE(c->SearchDevice_V2(lan, 2, &found, 100));
        // ONVIF answers 0 and the others -25; type 2 of RegisterCallback echoes 2 back for every
        // connector.
        EXPECT_EQ(c->ModifyIPWithoutLogin(&change), vendor == VendorOnvif ? 0 : -25);
        EXPECT_EQ(c->RegisterCallback(2, nullptr, nullptr), 2);
        // The Dahua connector carries out these record-file operations; they are exercised in the
        // search, playback and download test.
        if (vendor != VendorDahua) {
            EXPECT_EQ(c->PlayBackByRecordFile(5, 0, &file, nullptr, nullptr, nullptr), -25);
            EXPECT_EQ(c->DownLoadByRecordFile(5, 0, &file, "/tmp/x", nullptr, nullptr), -25);
            EXPECT_FALSE(c->PausePlayBack(3, 0, 0, true));
            EXPECT_FALSE(c->StopPlayBack(3, 0, 0));
            EXPECT_FALSE(c->StopDownLoad(3, 0, 0));
            EXPECT_FALSE(c->PlayBackControl(3, 1, 1, 0, 0));
            Collected col;
            EXPECT_EQ(c->FindRecordFile(q, &onRecords, &col), -25);
            // The ONVIF connector reports it once through the callback too;
            // the Hikvision connector never calls it.
            if (vendor == VendorOnvif) {
                EXPECT_EQ(col.counts, std::vector<int>{-25});
            } else {
                EXPECT_TRUE(col.counts.empty());
            }
        }
        // Hikvision additionally lacks PTZ, the local search, time sync and the alarm channel,
        // which the other two connectors carry out.
        if (vendor == VendorHik) {
            EXPECT_FALSE(c->PtzControl(5, 0, 0, &ptz, nullptr, 0, 0));
            EXPECT_FALSE(c->SearchDevice(lan, 2, &found, 100));
            EXPECT_FALSE(c->SyncDeviceTime(5));
            EXPECT_FALSE(c->SetAlarmChannel(5, true));
        }
        EXPECT_EQ(sim_->stat("Vault", "logins"), logins);
    }
    // Alarm messages: every connector keeps its callback.
    EXPECT_EQ(connector(VendorOnvif)->RegisterCallback(0, nullptr, nullptr), 1);
    EXPECT_EQ(connector(VendorHik)->RegisterCallback(0, nullptr, nullptr), 1);
    // Dahua: a playback or download handle 0 is refused without a call.
    EXPECT_FALSE(connector(VendorDahua)->StopPlayBack(0, 0, 0));
    EXPECT_FALSE(connector(VendorDahua)->StopDownLoad(0, 0, 0));
}

// The name holds every field of the record, so parsing it back must give the same bytes; rec is
// zeroed first because memcmp compares the whole struct.
TEST_F(VendorConnectorTest, DahuaRecordNamesCarryTheRecordingAndParseBack)
{
    DH_RecordFile rec;
    std::memset(&rec, 0, sizeof rec);
    rec.channel = 5;
    rec.start = DH_Time{2024, 3, 7, 8, 15, 0};
    rec.end = DH_Time{2024, 3, 7, 8, 45, 30};
    rec.cluster = 0x1a2b;
    rec.partition = 0xff;
    rec.driveNo = 0xc;
    rec.fileType = 0;
    rec.fileFlag = 0xab;
    const QByteArray name = CDHConnect::recordFileName(rec);
    // Channel 5 prints as 005, the times as HH.MM.SS, the cluster and partition in hex (1a2b ff),
    // then drive and type (c 0) and the flag (ab).
    EXPECT_EQ(name, QByteArray("/idea0/2024-03-07/005/08.15.00-08.45.30[1a2b ff][c 0][ab].h264"));
    DH_RecordFile back;
    // The length passed is the field size, which here includes the terminator.
    ASSERT_TRUE(CDHConnect::parseRecordFileName(name.constData(), size_t(name.size()) + 1, &back));
    EXPECT_EQ(std::memcmp(&back, &rec, sizeof rec), 0);

    // Refused: an empty name, a name in another scheme, text after .h264, a drive field of 1c0,
    // and a name lacking the flag bracket.
    const char* refused[] = {
        "",
        "ch01_20240307081500_084530[R].h264",
        "/idea0/2024-03-07/005/08.15.00-08.45.30[1a2b ff][c 0][ab].h264x",
        "/idea0/2024-03-07/005/08.15.00-08.45.30[1a2b ff][1c0 0][ab].h264",
        "/idea0/2024-03-07/005/08.15.00-08.45.30[1a2b ff][c 0].h264",
    };
    for (const char* n : refused)
        EXPECT_FALSE(CDHConnect::parseRecordFileName(n, std::strlen(n) + 1, &back)) << n;
    // A name that fills its field without a terminator is read within it.
    char full[108];
    std::memset(full, 'x', sizeof full);
    EXPECT_FALSE(CDHConnect::parseRecordFileName(full, sizeof full, &back));
}

TEST_F(VendorConnectorTest, DahuaSearchPlaysBackAndDownloadsRecordings)
{
    Tamber_DeviceInfo filled;
    const int handle = login("Vault", "vault1", VendorDahua, &filled);
    ASSERT_GT(handle, 1);
    ISocketInterFace* c = connector(VendorDahua);

    RecordSearchQuery q;
    std::memset(&q, 0, sizeof q);
    q.loginHandle = handle;
    q.channel = 2;
    const std::time_t now = std::time(nullptr);
    // The window runs two days back to an hour ahead, covering the simulator's record_days = 2; a
    // page size of 3 must bring exactly one callback with three entries.
    q.startTime = int32_t(now - 86400 * 2);
    q.endTime = int32_t(now + 3600);
    q.pageSize = 3;
    Collected found;
    EXPECT_EQ(c->FindRecordFile(q, &onRecords, &found), 1);
    ASSERT_EQ(found.counts, std::vector<int>{3}) << "one page of at most the page size";
    for (const RecordFileEntry& e : found.entries) {
        EXPECT_EQ(e.channel, 2);
        EXPECT_GT(e.fileSize, 0);
        EXPECT_EQ(e.recordType, 0);
        EXPECT_EQ(e.fileId, 0);
        const QByteArray n = fieldBytes(e.fileName);
        EXPECT_TRUE(n.startsWith("/idea0/")) << n.constData();
        EXPECT_TRUE(n.contains("/002/")) << n.constData();
        EXPECT_TRUE(n.endsWith(".h264")) << n.constData();
        char expectDate[16];
        // Each name must carry its entry's start date as YYYY-MM-DD, e.g. 2024-03-07.
        std::snprintf(expectDate, sizeof expectDate, "%04d-%02d-%02d", e.start.year, e.start.month, e.start.day);
        EXPECT_TRUE(n.contains(expectDate));
    }
    // A channel the device lacks finds nothing; a search with no callback
    // still answers 1.
    q.channel = 9;
    Collected none;
    // The Vault has 4 channels, so channel 9 brings one callback with count 0; without a callback
    // the search still answers 1.
    EXPECT_EQ(c->FindRecordFile(q, &onRecords, &none), 1);
    EXPECT_EQ(none.counts, std::vector<int>{0});
    EXPECT_EQ(c->FindRecordFile(q, nullptr, nullptr), 1);

    // Playback of the first file delivers its stream.
    const RecordFileEntry& first = found.entries.at(0);
    PlaybackFileRecord file;
    std::memset(&file, 0, sizeof file);
    file.channel = 2;
    // The entry's start fields are read as local time, with tm_isdst -1 letting mktime choose; the
    // end is 1800 s later, the length of the 30-minute recordings.
    std::tm tm{};
    tm.tm_year = first.start.year - 1900;
    tm.tm_mon = first.start.month - 1;
    tm.tm_mday = first.start.day;
    tm.tm_hour = first.start.hour;
    tm.tm_min = first.start.minute;
    tm.tm_sec = first.start.second;
    tm.tm_isdst = -1;
    file.beginTime = int32_t(std::mktime(&tm));
    file.endTime = file.beginTime + 1800;
    std::memcpy(file.fileName, first.fileName, sizeof file.fileName);
    file.fileSize = first.fileSize;
    Collected play;
    const int32_t ph = c->PlayBackByRecordFile(handle, 2, &file, &onPos, &onData, &play);
    ASSERT_GT(ph, 0);
    EXPECT_TRUE(waitUntil([&] { return play.blocks.load() > 10; }));
    EXPECT_TRUE(c->PausePlayBack(ph, 0, 0, true));
    EXPECT_TRUE(c->PausePlayBack(ph, 0, 0, false));
    EXPECT_TRUE(c->PlayBackControl(ph, 60, 0, 0, 0));
    // A live stream of the device goes on while the playback stops.
    Collected ticking;
    // A live stream on channel 1 serves as the clock for the check that the stopped playback
    // delivers no more blocks.
    const int32_t clock = c->ConnectChanel(handle, 1, 0, 0, &onData, &ticking);
    ASSERT_GT(clock, 0);
    ASSERT_TRUE(clockMoved(ticking, 1));
    EXPECT_TRUE(c->StopPlayBack(ph, 0, 0));
    const int after = play.blocks.load();
    ASSERT_TRUE(clockMoved(ticking));
    EXPECT_EQ(play.blocks.load(), after) << "no block after the stop returned";
    EXPECT_TRUE(c->DisconnectChanel(clock, handle, 0));
    // A second stop of the same playback handle fails.
    EXPECT_FALSE(c->StopPlayBack(ph, 0, 0));

    // Download by the synthetic name writes the recording's stream.
    QTemporaryDir dir;
    const QByteArray path = (dir.path() + "/vault.h264").toLocal8Bit();
    Collected dl;
    const int32_t dh = c->DownLoadByRecordFile(handle, 2, &file, path.constData(), &onPos, &dl);
    ASSERT_GT(dh, 0);
    // The download counts as finished once the position callback reports 0xFFFFFFFF as done,
    // within 30 s.
    ASSERT_TRUE(waitUntil([&] { return dl.lastDone.load() == 0xFFFFFFFFu; }, 30000));
    QFile f(QString::fromLocal8Bit(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(4);
    EXPECT_GT(f.size(), 10000);
    EXPECT_EQ(head, QByteArray("\x00\x00\x01\xFC", 4)) << "the private stream, from a key frame";
    EXPECT_TRUE(c->StopDownLoad(dh, 0, 0));
    // A name that is not the connector's own is refused without a download.
    setField(file.fileName, "ch03_20240307081500_084530[R].h264");
    // The download answers 0 for a name in another scheme.
    EXPECT_EQ(c->DownLoadByRecordFile(handle, 2, &file, path.constData(), &onPos, &dl), 0);
    EXPECT_TRUE(c->DisconnectDevice(handle));
}

TEST_F(VendorConnectorTest, DahuaPtzTimeAlarmRebootAndDisconnectReachTheDevice)
{
    Collected drops;
    ISocketInterFace* c = connector(VendorDahua);
    DisconnectRegistration registration(c, &drops);
    Tamber_DeviceInfo filled;
    const int handle = login("Vault", "vault1", VendorDahua, &filled);
    ASSERT_GT(handle, 1);
    // The stats line "1 3 4 0 0 1" is channel 1, command 3 and the four PtzParams values; commands
    // 14 and -1 are refused before reaching the device, so " 14 " never appears.
    PtzParams p{4, 0, 0, 1};
    EXPECT_TRUE(c->PtzControl(handle, 3, 1, &p, nullptr, 0, 0));
    EXPECT_FALSE(c->PtzControl(handle, 14, 1, &p, nullptr, 0, 0)) << "commands 0-13 only";
    EXPECT_FALSE(c->PtzControl(handle, -1, 1, &p, nullptr, 0, 0));
    const std::string stats = sim_->command("stats Vault");
    EXPECT_NE(stats.find("\"1 3 4 0 0 1\""), std::string::npos) << stats;
    EXPECT_EQ(stats.find(" 14 "), std::string::npos) << stats;

    const long long sets = sim_->stat("Vault", "time_sets");
    EXPECT_TRUE(c->SyncDeviceTime(handle));
    EXPECT_EQ(sim_->stat("Vault", "time_sets"), sets + 1);
    // After the sync the device's clock is within 2 s of ours.
    EXPECT_LE(std::llabs(sim_->stat("Vault", "clock_offset")), 2);
    EXPECT_TRUE(c->SetAlarmChannel(handle, true));
    EXPECT_TRUE(c->SetAlarmChannel(handle, false));

    // A reboot answers, then the device drops: the login module hears of it.
    EXPECT_TRUE(c->RebootDevice(handle));
    ASSERT_TRUE(waitUntil([&] { return drops.disconnects.load() == 1; }));
    EXPECT_EQ(sim_->stat("Vault", "reboots"), 1);
    EXPECT_EQ(drops.disconnectHandle.load(), handle);
    EXPECT_TRUE(c->DisconnectDevice(handle)) << "logout of a dropped login succeeds";
}

TEST_F(VendorConnectorTest, DahuaLocalSearchListsDahuaDevicesWithinTheCapacity)
{
    ISocketInterFace* c = connector(VendorDahua);
    Tamber_LanDeviceInfo lan[4];
    int found = 0;
    // Capacity 4 but only the two Dahua devices (Vault and Porch) answer; each reports its MAC as
    // its serial. With capacity 1 one device is listed, and a null array fails.
    ASSERT_TRUE(c->SearchDevice(lan, 4, &found, 500));
    ASSERT_EQ(found, 2);
    std::set<QByteArray> ips;
    for (int i = 0; i < found; ++i) {
        ips.insert(fieldBytes(lan[i].IPAddress));
        EXPECT_EQ(lan[i].SearchVendor, VendorDahua);
        EXPECT_EQ(lan[i].OnvifValue, 0);
        EXPECT_GT(lan[i].TCPPort, 0);
        EXPECT_EQ(fieldBytes(lan[i].MAC), fieldBytes(lan[i].SerialNo));
    }
    EXPECT_EQ(ips, (std::set<QByteArray>{"127.0.0.201", "127.0.0.202"}));
    Tamber_LanDeviceInfo one[1];
    ASSERT_TRUE(c->SearchDevice(one, 1, &found, 500));
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(c->SearchDevice(nullptr, 4, &found, 500));
}

TEST_F(VendorConnectorTest, OnvifChannelTableEntryIsTakenOnlyInsideTheTable)
{
    struct Case {
        int index;
        int analog, digital;  // 77 and 66: the record's counts are kept
    } cases[] = {{31, 4, 2}, {32, 77, 66}, {-1, 77, 66}, {100000, 77, 66}, {0, 4, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        ASSERT_EQ(sim_->command("set Store channel_index " + std::to_string(c.index)), "OK");
        Tamber_DeviceInfo filled;
        const int handle = login("Store", "store1", VendorOnvif, &filled);
        ASSERT_GT(handle, 0);
        EXPECT_EQ(filled.AnalogChan, c.analog);
        EXPECT_EQ(filled.DigitalChan, c.digital);
        EXPECT_EQ(filled.LoginResult, 1);
        EXPECT_TRUE(connector(VendorOnvif)->DisconnectDevice(handle));
    }
}

// The connector hands the ONVIF library its own codes, and the library says
// them to the device in the device's numbering: every command arrives as the
// one asked for (the library's one auxiliary switch stands for the alarm
// switch and the lamp), and the presets the device holds follow; a go-to of
// a preset it does not hold is refused.
TEST_F(VendorConnectorTest, OnvifPtzCommandsReachTheDeviceAsTheCommandsAsked)
{
    Tamber_DeviceInfo filled;
    const int handle = login("Store", "store1", VendorOnvif, &filled);
    ASSERT_GT(handle, 0);
    ISocketInterFace* c = connector(VendorOnvif);
    struct Case {
        int command, p1;
        bool done;
        const char* logged; // channel, command, p1, p2 as the device got them
        std::vector<int> held;
    };
    // Each log prefix is channel, the device's command number, p1 and p2 (204). Alarm and LampOn
    // both arrive as 15; a go-to of a preset not held is logged but answers false.
    const Case cases[] = {
        {Narrow, 4, true, "1 8 4 204", {}},      {Zoom, 4, true, "1 9 4 204", {}},
        {FocusFar, 4, true, "1 10 4 204", {}},   {Alarm, 4, true, "1 15 4 204", {}},
        {LampOn, 4, true, "1 15 4 204", {}},     {LampOff, 4, true, "1 16 4 204", {}},
        {GotoPoint, 4, false, "1 19 4 204", {}}, {AddPoint, 4, true, "1 17 4 204", {4}},
        {AddPoint, 6, true, "1 17 6 204", {4, 6}}, {GotoPoint, 4, true, "1 19 4 204", {4, 6}},
        {DelPoint, 4, true, "1 18 4 204", {6}},  {GotoPoint, 4, false, "1 19 4 204", {6}},
        {Right, 4, true, "1 3 4 204", {6}},
    };
    // Every case, refused go-tos included, must add exactly one log entry; rfind(prefix, 0) == 0
    // checks that the entry starts with the expected text.
    size_t n = sim_->statList("Store", "ptz").size();
    ASSERT_TRUE(sim_->presets("Store", 1).empty());
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.command) + " " + std::to_string(k.p1));
        PtzParams p{k.p1, 204, 0, 0};
        EXPECT_EQ(c->PtzControl(handle, k.command, 1, &p, nullptr, 0, 0), k.done);
        const std::vector<std::string> log = sim_->statList("Store", "ptz");
        ASSERT_EQ(log.size(), ++n);
        EXPECT_EQ(log.back().rfind(k.logged, 0), 0u) << log.back();
        EXPECT_EQ(sim_->presets("Store", 1), k.held);
    }
    EXPECT_TRUE(c->DisconnectDevice(handle));
}

TEST_F(VendorConnectorTest, OnvifClockCarriesUtcAndTheZone)
{
    Tamber_DeviceInfo filled;
    const int handle = login("Lane", "lane1", VendorOnvif, &filled);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(connector(VendorOnvif)->SyncDeviceTime(handle));
    EXPECT_EQ(sim_->stat("Lane", "time_sets"), 1);
    // The zone sent equals zoneMinutes for now, and the offset within 2 s shows the device read
    // the time as UTC.
    EXPECT_EQ(sim_->stat("Lane", "time_zone"), COnvifConnect::zoneMinutes(std::time(nullptr)));
    EXPECT_LE(std::llabs(sim_->stat("Lane", "clock_offset")), 2) << "the device took the time as UTC";
    EXPECT_TRUE(connector(VendorOnvif)->SetAlarmChannel(handle, true));
    EXPECT_TRUE(connector(VendorOnvif)->DisconnectDevice(handle));
}

TEST_F(VendorConnectorTest, OnvifDropReachesTheDisconnectCallbackOnce)
{
    Collected drops;
    ISocketInterFace* c = connector(VendorOnvif);
    DisconnectRegistration registration(c, &drops);
    Tamber_DeviceInfo filled;
    const int handle = login("Lane", "lane1", VendorOnvif, &filled);
    ASSERT_GT(handle, 0);
    ASSERT_EQ(sim_->command("drop Lane"), "OK");
    ASSERT_TRUE(waitUntil([&] { return drops.disconnects.load() >= 1; }));
    EXPECT_EQ(drops.disconnectHandle.load(), handle);
    EXPECT_TRUE(c->DisconnectDevice(handle));
    // Once the callback is taken back nothing more reaches it.
    const int again = login("Lane", "lane1", VendorOnvif, &filled);
    ASSERT_GT(again, 0);
    // Unregistering answers 1; after it the second drop must leave the count at the first drop's
    // 1.
    ASSERT_EQ(c->registerDisconnectCallback(nullptr, nullptr), 1);
    ASSERT_TRUE(c->SetAlarmChannel(again, false)) << "calls on the login succeed until the drop";
    ASSERT_EQ(sim_->command("drop Lane"), "OK");
    // The drop is seen once a call on the login fails; the logout then waits
    // for the login's receiving thread, which hands a drop on, to end.
    ASSERT_TRUE(waitUntil([&] { return !c->SetAlarmChannel(again, false); })) << "the drop was never seen";
    EXPECT_TRUE(c->DisconnectDevice(again));
    EXPECT_EQ(drops.disconnects.load(), 1);
}

TEST(OnvifZone, ZoneIsTheDifferenceOfWholeLocalAndUtcTimes)
{
    // 2024-03-07 12:00:00 UTC and 23:30 UTC: far east and west the local date
    // differs from UTC's.
    const std::time_t noon = 1709812800;
    // noon + 11.5 h is 23:30 UTC. The zone is UTC minus local in minutes: at IST-5:30 local is
    // 05:00 the next day, 29:00 − 23:30 = 5:30, so −330. Hours of day alone would give 05:00 −
    // 23:30.
    const std::time_t lateEvening = noon + 11 * 3600 + 1800;
    struct Case {
        const char* tz;
        std::time_t when;
        int32_t zone;
    };
    const Case cases[] = {
        {"UTC0", noon, 0},
        {"XST-14", noon, -840},           // UTC+14: 02:00 on the next day
        {"YST12", noon, 720},             // UTC-12: 00:00 on the same day
        {"YST12", noon - 3600, 720},      // UTC-12: 23:00 the day before
        {"IST-5:30", lateEvening, -330},  // 05:00 the next day
        {"NST3:30", noon, 210},
    };
    // TZ is saved and afterwards restored or unset, and tzset is called again, so later tests see
    // the original zone.
    const char* saved = std::getenv("TZ");
    const std::string old = saved ? saved : "";
    for (const Case& c : cases) {
        ::setenv("TZ", c.tz, 1);
        ::tzset();
        EXPECT_EQ(COnvifConnect::zoneMinutes(c.when), c.zone) << c.tz;
    }
    if (saved)
        ::setenv("TZ", old.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST_F(VendorConnectorTest, OnvifSearchFillsAtMostTheCapacity)
{
    ISocketInterFace* c = connector(VendorOnvif);
    Tamber_LanDeviceInfo lan[3];
    // Filling with 0x5a shows any write past the capacity in lan[1]; found starts at 1 and 3 so
    // the result must be written.
    std::memset(lan, 0x5a, sizeof lan);
    int found = 1;
    ASSERT_TRUE(c->SearchDevice(lan, 1, &found, 500));
    EXPECT_EQ(found, 1);
    EXPECT_EQ(static_cast<uint8_t>(lan[1].HostName[0]), 0x5a) << "nothing written past the capacity";
    found = 3;
    ASSERT_TRUE(c->SearchDevice(lan, 3, &found, 500));
    // Capacity 3 but only the two ONVIF devices answer; a null array or a null count fails.
    ASSERT_EQ(found, 2);
    std::set<QByteArray> serials;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(lan[i].SearchVendor, VendorOnvif);
        serials.insert(fieldBytes(lan[i].SerialNo));
    }
    EXPECT_EQ(serials, (std::set<QByteArray>{"ONV0084", "ONV0085"}));
    EXPECT_FALSE(c->SearchDevice(nullptr, 3, &found, 500));
    EXPECT_FALSE(c->SearchDevice(lan, 3, nullptr, 500));
}

TEST_F(VendorConnectorTest, StoppedStreamsLeaveNoRegistrationBehind)
{
    struct Case {
        const char* name;
        const char* password;
        int vendor;
    };
    const Case cases[] = {{"Store", "store1", VendorOnvif}, {"Yard", "yard1", VendorHik}, {"Porch", "porch1", VendorDahua}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Tamber_DeviceInfo filled;
        const int handle = login(k.name, k.password, k.vendor, &filled);
        ASSERT_GT(handle, 0);
        ISocketInterFace* c = connector(k.vendor);
        Collected live, ticking;
        // Two streams of channel 0: the first is stopped, the second keeps running as the clock
        // for the check that the stopped one delivers no more blocks.
        const int32_t rh = c->ConnectChanel(handle, 0, 0, 0, &onData, &live);
        ASSERT_GT(rh, 0);
        // A second stream of the channel goes on after the first stops.
        const int32_t clock = c->ConnectChanel(handle, 0, 0, 0, &onData, &ticking);
        ASSERT_GT(clock, 0);
        EXPECT_TRUE(waitUntil([&] { return live.blocks.load() > 5; }));
        ASSERT_TRUE(clockMoved(ticking, 1));
        ISocketInterFace::RealPlayRegistration reg;
        // The lookup answers 0 while the stream is registered and -1 after DisconnectChanel.
        EXPECT_EQ(c->findRealPlayCallback(rh, &reg), 0);
        EXPECT_TRUE(c->DisconnectChanel(rh, handle, 0));
        EXPECT_EQ(c->findRealPlayCallback(rh, &reg), -1);
        const int after = live.blocks.load();
        ASSERT_TRUE(clockMoved(ticking));
        EXPECT_EQ(live.blocks.load(), after);
        EXPECT_TRUE(c->DisconnectChanel(clock, handle, 0));
        // A channel the device lacks is refused and registers nothing.
        EXPECT_EQ(c->ConnectChanel(handle, 7, 0, 0, &onData, &live), 0);
        EXPECT_TRUE(c->DisconnectDevice(handle));
    }
}
