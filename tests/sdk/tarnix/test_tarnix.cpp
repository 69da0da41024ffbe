// The maker's network library stand-in against a running devsim.
#include "Deadline.h"
#include "DevSimProcess.h"
#include "PollUntil.h"

#include "SimMedia.h"
#include "Tarnix.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <atomic>
#include <csignal>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Two devices on their own loopback addresses. Tests below depend on Gate's numbers: ten-minute
// recordings over two days, 300 log entries, two-second downloads at 25 fps, command 37 among the
// reboot commands, and 176x144 video. Hall has two digital channels and ptz = 0.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.61
password = gate1
serial = GATE0001
mac = 02:00:00:00:00:61
analog = 4
alarm_in = 3
alarm_out = 2
dev_type = 7
width = 176
height = 144
fps = 25
record_days = 2
record_minutes = 10
log_count = 300
reboot_commands = 37
reboot_seconds = 1
upgrade_step_ms = 5
download_seconds = 2

[device.Hall]
address = 127.0.0.62
password = hall1
serial = HALL0002
analog = 1
digital = 2
ptz = 0
width = 176
height = 144
)";

// Waits for a condition set by library threads; bounded in time.
struct Waiter {
    // Guards every field the callbacks fill; callbacks lock it before writing, and the test locks
    // it before reading.
    std::mutex mu;
    std::condition_variable cv;
    // The predicate runs with mu held, so done may read fields the callbacks guard. Returns false
    // if the deadline from generousDeadline(ms) passes while done is still false.
    bool waitFor(const std::function<bool()>& done, int ms = 10000)
    {
        std::unique_lock<std::mutex> lk(mu);
        return cv.wait_for(lk, std::chrono::milliseconds(generousDeadline(ms)), done);
    }
    void notify()
    {
        std::lock_guard<std::mutex> lk(mu);
        cv.notify_all();
    }
};

// Filled by the library's disconnect and message callbacks. alarms and alarmLengths are pushed
// together, so one index refers to the same message in both.
struct Events : Waiter {
    std::vector<int32_t> disconnects;
    std::vector<Tarnix_AlarmInfo> alarms;
    std::vector<uint32_t> alarmLengths;
};
// Given to Tarnix_Init with &events as user data; it runs on a library thread, so it locks before
// recording the login id.
void onDisconnect(int32_t id, void* user)
{
    auto* e = static_cast<Events*>(user);
    std::lock_guard<std::mutex> lk(e->mu);
    e->disconnects.push_back(id);
    e->cv.notify_all();
}

// Copies at most sizeof a bytes, so a longer message is cut and a shorter one leaves the rest
// zero. The raw length is kept for the size check in the alarm test, and the callback returns 1 to
// the library.
int onMessage(int32_t, char* data, uint32_t length, void* user)
{
    auto* e = static_cast<Events*>(user);
    std::lock_guard<std::mutex> lk(e->mu);
    Tarnix_AlarmInfo a{};
    std::memcpy(&a, data, std::min<size_t>(length, sizeof a));
    e->alarms.push_back(a);
    e->alarmLengths.push_back(length);
    e->cv.notify_all();
    return 1;
}

// Collects a media handle's data and positions.
struct Media : Waiter {
    std::vector<uint8_t> bytes;
    int blocks = 0;
    std::vector<std::pair<uint32_t, uint32_t>> positions;
    std::atomic<int> afterStop{0};
    std::atomic<bool> stopped{false};
};

// Counts every call that arrives after the test has set stopped; tests expect afterStop to stay 0.
void onData(int32_t, int32_t, const uint8_t* data, int32_t size, void* user)
{
    auto* m = static_cast<Media*>(user);
    if (m->stopped) ++m->afterStop;
    std::lock_guard<std::mutex> lk(m->mu);
    m->bytes.insert(m->bytes.end(), data, data + size);
    ++m->blocks;
    m->cv.notify_all();
}

// Each position is stored as the (total, done) pair the library passes.
void onPos(int32_t, uint32_t total, uint32_t done, void* user)
{
    auto* m = static_cast<Media*>(user);
    if (m->stopped) ++m->afterStop;
    std::lock_guard<std::mutex> lk(m->mu);
    m->positions.emplace_back(total, done);
    m->cv.notify_all();
}

// A live stream that goes on: its blocks are the clock of a check that
// something else stays still. Stopped when it goes.
struct TickingStream {
    // ClientInfo's first field is the channel. If RealPlay fails, handle stays 0 and no callback
    // is set, so tests check handle before relying on the stream.
    TickingStream(int32_t login, int channel)
    {
        Tarnix_ClientInfo ci{channel, 0, 0, 0, 0};
        handle = Tarnix_RealPlay(login, &ci);
        if (handle) Tarnix_SetRealDataCallback(handle, onData, &media);
    }
    ~TickingStream() { stop(); }
    // Setting handle to 0 makes any later stop a no-op, including the one in the destructor.
    void stop()
    {
        if (handle) Tarnix_StopRealPlay(handle, nullptr);
        handle = 0;
    }
    // Waits until the stream has brought n more blocks.
    bool moved(int n = 10)
    {
        int from;
        {
            std::lock_guard<std::mutex> lk(media.mu);
            from = media.blocks;
        }
        return media.waitFor([&] { return media.blocks >= from + n; });
    }
    Media media;
    int32_t handle = 0;
};

// The splitter is passed in so the caller can inspect it afterwards, for example skippedBytes.
// Every complete frame is drained; bytes of an unfinished frame stay in the splitter.
std::vector<simmedia::Frame> framesOf(const std::vector<uint8_t>& bytes, simmedia::FrameSplitter& split)
{
    std::vector<simmedia::Frame> out;
    split.put(bytes.data(), bytes.size());
    simmedia::Frame f;
    while (split.next(f)) out.push_back(f);
    return out;
}

// Converts to local calendar fields, adding 1900 to the year and 1 to the month; toSeconds below
// undoes this.
Tarnix_Time6 time6(std::time_t t)
{
    std::tm tm{};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

class TarnixTest : public ::testing::Test {
protected:
    // Starts devsim with kIni and exports its control address before Tarnix_Init. Init registers
    // onDisconnect and the message callback gets the same Events, so both feed events.
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        const std::string control = sim.control().ip + ":" + std::to_string(sim.control().port);
        ::setenv("OSTREL_DEVSIM_CONTROL", control.c_str(), 1);
        ASSERT_EQ(Tarnix_Init(onDisconnect, &events), 1);
        Tarnix_SetMessageCallback(onMessage, &events);
        Tarnix_SetConnectTime(2000, 1);
    }
    // Tarnix_Cleanup runs after every test, before the fixture's members are destroyed.
    void TearDown() override { Tarnix_Cleanup(); }

    // Logs in as admin at the address and port devsim gives the named device. info and error fall
    // back to locals when the caller does not need them; the result is the login id or an error
    // code.
    int32_t login(const std::string& name, const char* password, Tarnix_DeviceInfo* info = nullptr, int* error = nullptr)
    {
        Tarnix_DeviceInfo local{};
        int err = 0;
        const auto a = sim.device(name);
        return Tarnix_Login(a.ip.c_str(), a.port, "admin", password, info ? info : &local, error ? error : &err, 0);
    }

    // The upgrade's own second login.
    int32_t upgradeLogin(const std::string& name, const char* password)
    {
        const auto a = sim.device(name);
        Tarnix_DeviceInfo info{};
        int err = 0;
        return Tarnix_LoginUpgrade(a.ip.c_str(), a.port, "admin", password, &info, 1, &err);
    }

    // sim is declared before events, so events is destroyed first; TearDown's Tarnix_Cleanup runs
    // before both are destroyed.
    DevSimProcess sim;
    Events events;
};

}  // namespace

TEST_F(TarnixTest, LoginAnswersDeviceInfoOrTheMakersErrorCodes)
{
    Tarnix_DeviceInfo info{};
    int error = 1;
    const int32_t id = login("Gate", "gate1", &info, &error);
    ASSERT_GT(id, 0);
    EXPECT_EQ(error, 0);
    // Reads DeviceInfo as raw bytes at fixed offsets. The expected values are Gate's serial,
    // analog 4, alarm_in 3, alarm_out 2 and dev_type 7 from kIni; offset 324 reads 0 because Gate
    // sets no digital channels.
    const auto* raw = reinterpret_cast<const char*>(&info);
    EXPECT_STREQ(raw + 224, "GATE0001");
    auto at = [&](size_t off) {
        int32_t v;
        std::memcpy(&v, raw + off, 4);
        return v;
    };
    EXPECT_EQ(at(288), 4);
    EXPECT_EQ(at(296), 3);
    EXPECT_EQ(at(300), 2);
    EXPECT_EQ(at(324), 0);
    EXPECT_EQ(at(332), 7);

    struct Case {
        const char* what;
        const char* rejectCommand;
        const char* password;
        int32_t expect;
    } cases[] = {
        {"wrong password", nullptr, "nope", TARNIX_ERR_BAD_PASSWORD},
        {"locked", "reject Gate 3", "gate1", TARNIX_ERR_LOCKED},
        {"blacklisted", "reject Gate 4", "gate1", TARNIX_ERR_BLACKLISTED},
    };
    // Reject commands are not undone between cases: each one replaces the one before, and reject
    // Gate 0 afterwards clears it for the logins that follow.
    for (const auto& c : cases) {
        if (c.rejectCommand) {
            EXPECT_EQ(sim.command(c.rejectCommand), "OK");
        }
        // The return value, the error out-parameter and Tarnix_GetLastError must all give the same
        // code.
        EXPECT_EQ(login("Gate", c.password, nullptr, &error), c.expect) << c.what;
        EXPECT_EQ(error, c.expect) << c.what;
        EXPECT_EQ(Tarnix_GetLastError(), c.expect) << c.what;
    }
    EXPECT_EQ(sim.command("reject Gate 0"), "OK");
    const auto a = sim.device("Gate");
    // The right password with an unknown user gives the no-user code.
    EXPECT_EQ(Tarnix_Login(a.ip.c_str(), a.port, "root", "gate1", &info, &error, 0), TARNIX_ERR_NO_USER);

    // Logins by serial and by UUID go through the directory.
    EXPECT_GT(Tarnix_Login("HALL0002", 0, "admin", "hall1", &info, &error, TARNIX_CONNECT_SERIAL), 0);
    // Offset 324 now reads 2, Hall's digital count, in the info filled by the serial login.
    EXPECT_EQ(at(324), 2);
    EXPECT_GT(Tarnix_Login("uuid-GATE0001", 0, "admin", "gate1", &info, &error, TARNIX_CONNECT_UUID), 0);
    // A serial the directory does not know counts as offline.
    EXPECT_EQ(Tarnix_Login("NOSUCH", 0, "admin", "x", &info, &error, TARNIX_CONNECT_SERIAL), TARNIX_ERR_OFFLINE);

    // A device that is down: the login times out instead of hanging.
    EXPECT_EQ(sim.command("offline Gate 30"), "OK");
    EXPECT_EQ(login("Gate", "gate1", nullptr, &error), TARNIX_ERR_TIMEOUT);
}

TEST_F(TarnixTest, DroppedLoginIsReportedOnceAndLogsOutCleanly)
{
    const int32_t id = login("Gate", "gate1");
    const int32_t other = login("Hall", "hall1");
    ASSERT_GT(id, 0);
    ASSERT_GT(other, 0);
    // A live stream of the device reports its own end through the third callback.
    Tarnix_SetSubDisconnectCallback(
        [](int32_t login, int32_t handle, void* user) {
            auto* e = static_cast<Events*>(user);
            std::lock_guard<std::mutex> lk(e->mu);
            e->disconnects.push_back(-handle);  // kept apart from logins by sign
            (void)login;
            e->cv.notify_all();
        },
        &events);
    Tarnix_ClientInfo ci{0, 0, 0, 0, 0};
    // A live stream on Gate; after the drop, its end should come through the sub-disconnect
    // callback as -live.
    const int32_t live = Tarnix_RealPlay(id, &ci);
    ASSERT_NE(live, 0);
    // Hall's stream keeps running through the drop and acts as the clock for the check that
    // nothing more is reported.
    TickingStream hall(other, 0);
    ASSERT_NE(hall.handle, 0);
    EXPECT_EQ(sim.command("drop Gate"), "OK");
    // Two reports are awaited after the drop: the login id and -live.
    ASSERT_TRUE(events.waitFor([&] { return events.disconnects.size() >= 2; }));
    // Stopping a stream whose login has dropped still succeeds.
    EXPECT_EQ(Tarnix_StopRealPlay(live, nullptr), 1);
    {
        std::lock_guard<std::mutex> lk(events.mu);
        EXPECT_NE(std::find(events.disconnects.begin(), events.disconnects.end(), -live), events.disconnects.end());
        // Removing -live leaves only login reports, so the checks below compare against {id}
        // alone.
        events.disconnects.erase(std::remove(events.disconnects.begin(), events.disconnects.end(), -live),
                                 events.disconnects.end());
    }
    // Nothing more is reported while the other device's stream goes on.
    ASSERT_TRUE(hall.moved());
    {
        std::lock_guard<std::mutex> lk(events.mu);
        EXPECT_EQ(events.disconnects, std::vector<int32_t>{id});
    }
    hall.stop();
    // Calls on the dropped login fail as offline; its logout succeeds.
    Tarnix_Time t{2020, 1, 2, 0, 3, 4, 5, 0};
    EXPECT_EQ(Tarnix_SetSystemTime(id, &t), TARNIX_ERR_OFFLINE);
    EXPECT_EQ(Tarnix_Logout(id), 1);
    // A second logout of the same id finds nothing and returns 0.
    EXPECT_EQ(Tarnix_Logout(id), 0);
    // A logout is no drop. A drop is reported by the login's receiving
    // thread, and the logout returns once that thread has ended.
    EXPECT_EQ(Tarnix_Logout(other), 1);
    std::lock_guard<std::mutex> lk(events.mu);
    EXPECT_EQ(events.disconnects, std::vector<int32_t>{id});
}

TEST_F(TarnixTest, ASilentDeviceIsReportedDroppedAfterItsPingsGoUnanswered)
{
    const int32_t id = login("Hall", "hall1");
    ASSERT_GT(id, 0);
    ::kill(sim.pid(), SIGSTOP);  // the device hangs without closing anything
    // Only unanswered pings can reveal a device that is stopped but still connected, so the wait
    // is 30 s rather than the default 10.
    const bool dropped = events.waitFor([&] { return !events.disconnects.empty(); }, 30000);
    ::kill(sim.pid(), SIGCONT);
    ASSERT_TRUE(dropped);
    std::lock_guard<std::mutex> lk(events.mu);
    EXPECT_EQ(events.disconnects, std::vector<int32_t>{id});
}

TEST_F(TarnixTest, FindFilesReturnsAtMost64AndPagesByEndTime)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    Tarnix_FindInfo q{};
    q.channel = 1;
    const std::time_t now = std::time(nullptr);
    q.start = time6(now - 2 * 86400);
    q.end = time6(now + 60);
    // The buffer holds 512 records, yet each call must return at most 64.
    std::vector<Tarnix_FileRecord> buf(512);
    int count = -1;
    std::vector<Tarnix_FileRecord> all;
    for (int page = 0; page < 10; ++page) {
        ASSERT_EQ(Tarnix_FindFiles(id, &q, buf.data(), int(buf.size() * sizeof buf[0]), &count, 5000), 1);
        ASSERT_LE(count, 64);
        all.insert(all.end(), buf.begin(), buf.begin() + count);
        // A short page is the last one.
        if (count < 64) break;
        // The next page starts at the 64th record's end time, so paging moves forward by end time.
        Tarnix_Time6 next{buf[63].end.year, buf[63].end.month, buf[63].end.day,
                          buf[63].end.hour, buf[63].end.minute, buf[63].end.second};
        q.start = next;
    }
    // Ten-minute files from yesterday's midnight until now, none twice.
    ASSERT_GE(all.size(), 144u);
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].channel, 1);
        // Channel 1 is named ch02_, one above the zero-based channel.
        EXPECT_EQ(std::string(all[i].name).rfind("ch02_", 0), 0u) << all[i].name;
        // ids run 1, 2, 3 and so on across all pages, so no record is repeated at a page boundary.
        EXPECT_EQ(all[i].id, int32_t(i + 1));
        if (i) {
            // Each file starts exactly where the previous one ended, with no gap and no overlap.
            EXPECT_EQ(std::memcmp(&all[i].start, &all[i - 1].end, sizeof(Tarnix_Time)), 0) << i;
        }
    }
    // A buffer of ten records gets ten; a bad login id fails.
    ASSERT_EQ(Tarnix_FindFiles(id, &q, buf.data(), int(10 * sizeof buf[0]), &count, 5000), 1);
    EXPECT_LE(count, 10);
    // 999 is no login id in this test, so the call returns below 1.
    EXPECT_LT(Tarnix_FindFiles(999, &q, buf.data(), int(buf.size() * sizeof buf[0]), &count, 5000), 1);
}

namespace {
// Returns the first file found on the channel over the last two days, or a zeroed record. The
// FindFiles result is not checked, so callers test rec.size or the handle they get back.
Tarnix_FileRecord firstRecording(int32_t id, int channel)
{
    Tarnix_FindInfo q{};
    q.channel = channel;
    const std::time_t now = std::time(nullptr);
    q.start = time6(now - 2 * 86400);
    q.end = time6(now);
    std::vector<Tarnix_FileRecord> buf(64);
    int count = 0;
    Tarnix_FindFiles(id, &q, buf.data(), int(buf.size() * sizeof buf[0]), &count, 5000);
    return count > 0 ? buf[0] : Tarnix_FileRecord{};
}

// tm_isdst = -1 lets mktime decide whether daylight saving applies, which makes this the inverse
// of time6 for local times.
std::time_t toSeconds(const Tarnix_Time& t)
{
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    tm.tm_isdst = -1;
    return std::mktime(&tm);
}
}  // namespace

TEST_F(TarnixTest, FilePlaybackStreamsTheRecordingWithPositionsAndSeeks)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    const Tarnix_FileRecord rec = firstRecording(id, 0);
    ASSERT_GT(rec.size, 0);
    Tarnix_FileRecord asked{};  // as a caller builds it: no id
    asked.channel = rec.channel;
    asked.size = rec.size;
    std::memcpy(asked.name, rec.name, sizeof asked.name);
    asked.start = rec.start;
    asked.end = rec.end;
    Media m;
    const int32_t h = Tarnix_PlayFile(id, &asked, onPos, onData, &m);
    ASSERT_NE(h, 0);
    // Two positions show that playback is running before the seek.
    ASSERT_TRUE(m.waitFor([&] { return m.positions.size() >= 2; }));
    ASSERT_EQ(Tarnix_PlayControl(h, TARNIX_PLAY_SEEK, 300), 1);
    // A recording's size is in KiB; the positions count the stream's bytes.
    const uint32_t bytes = uint32_t(rec.size) * 1024u;
    // The wait ends once a position reaches bytes / 2 - 1 after the seek; for 500 KiB that is
    // 255999.
    ASSERT_TRUE(m.waitFor([&] { return !m.positions.empty() && m.positions.back().second >= bytes / 2 - 1; }))
        << "no position after the seek";
    // Nothing comes after the stop while a live stream of the device goes on.
    TickingStream ticking(id, 1);
    ASSERT_NE(ticking.handle, 0);
    EXPECT_EQ(Tarnix_StopPlay(h), 1);
    // stopped is set only after StopPlay returns, so any call counted in afterStop came after the
    // stop had finished.
    m.stopped = true;
    // Ten more live blocks give any late playback callback time to show up.
    ASSERT_TRUE(ticking.moved());
    EXPECT_EQ(m.afterStop, 0);
    ticking.stop();

    std::lock_guard<std::mutex> lk(m.mu);
    simmedia::FrameSplitter split;
    const auto frames = framesOf(m.bytes, split);
    ASSERT_FALSE(frames.empty());
    ASSERT_EQ(frames[0].kind, simmedia::FrameKind::KeyFrame);
    // Key frames carry the recording's own time.
    EXPECT_EQ(simmedia::timeFromDateWord(frames[0].dateWord), toSeconds(rec.start));
    // Every position reports the same total, the recording's size in bytes.
    for (const auto& p : m.positions) EXPECT_EQ(p.first, bytes);
    EXPECT_EQ(Tarnix_StopPlay(h), 0);  // already stopped

    // An unknown file is refused.
    std::strcpy(asked.name, "ch01_nosuchfile[R].h264");
    EXPECT_EQ(Tarnix_PlayFile(id, &asked, onPos, onData, &m), 0);
    EXPECT_EQ(Tarnix_GetLastError(), TARNIX_ERR_NOT_FOUND);
}

TEST_F(TarnixTest, RangePlaybackRunsToItsEnd)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    Tarnix_FindInfo q{};
    q.channel = 2;
    // One second of channel 2, starting an hour ago.
    const std::time_t start = std::time(nullptr) - 3600;
    q.start = time6(start);
    q.end = time6(start + 1);
    Media m;
    const int32_t h = Tarnix_PlayRange(id, &q, onData, &m, onPos, &m);
    ASSERT_NE(h, 0);
    // TARNIX_POSITION_END in the done field marks the end of the range.
    ASSERT_TRUE(m.waitFor([&] { return !m.positions.empty() && m.positions.back().second == TARNIX_POSITION_END; }));
    std::lock_guard<std::mutex> lk(m.mu);
    simmedia::FrameSplitter split;
    const auto frames = framesOf(m.bytes, split);
    EXPECT_EQ(frames.size(), 25u);  // one second at 25 fps
    EXPECT_EQ(simmedia::timeFromDateWord(frames.at(0).dateWord), start);
    // 176 is Gate's width in kIni.
    EXPECT_EQ(frames.at(0).width, 176);
}

TEST_F(TarnixTest, DownloadsWritePrivateFramedFiles)
{
    QTemporaryDir dir;
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    const Tarnix_FileRecord rec = firstRecording(id, 0);
    const std::string path = dir.filePath("Gate_1_file.h264").toStdString();
    Media m;
    const int32_t h = Tarnix_DownloadFile(id, &rec, path.c_str(), onPos, &m, nullptr);
    ASSERT_NE(h, 0);
    ASSERT_TRUE(m.waitFor([&] { return !m.positions.empty() && m.positions.back().second == TARNIX_POSITION_END; }));
    uint32_t total;
    {
        std::lock_guard<std::mutex> lk(m.mu);
        // The first position's total is the byte count of the whole download.
        total = m.positions.front().first;
        // Skips the last entry, the end marker, and checks that done never goes back.
        for (size_t i = 1; i + 1 < m.positions.size(); ++i) EXPECT_GE(m.positions[i].second, m.positions[i - 1].second);
        // The entry just before the marker reports every byte done.
        EXPECT_EQ(m.positions[m.positions.size() - 2].second, total);
    }
    EXPECT_EQ(Tarnix_StopDownload(h), 1);
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> content((std::istreambuf_iterator<char>(f)), {});
    // The file holds exactly the bytes that were reported.
    EXPECT_EQ(content.size(), total);
    simmedia::FrameSplitter split(8 << 20);
    const auto frames = framesOf(content, split);
    EXPECT_EQ(frames.size(), 50u);  // download_seconds = 2 at 25 fps
    // No skipped bytes means the file contains nothing but whole frames.
    EXPECT_EQ(split.skippedBytes(), 0u);

    // By time: the library names the file and reports its path.
    Tarnix_FindInfo q{};
    q.channel = 1;
    const std::time_t start = toSeconds(rec.start);
    q.start = time6(start);
    q.end = time6(start + 60);
    Media r;
    const std::string folder = dir.path().toStdString();
    const int32_t h2 = Tarnix_DownloadRange(id, &q, folder.c_str(), 1, onPos, &r, nullptr);
    ASSERT_NE(h2, 0);
    char name[32];
    std::tm tm{};
    localtime_r(&start, &tm);
    // The expected name starts with the folder, then ch2_ for channel index 1, then the range
    // start as YYYYMMDDhhmmss in local time.
    std::strftime(name, sizeof name, "%Y%m%d%H%M%S", &tm);
    EXPECT_EQ(std::string(q.fileName).rfind(folder + "/ch2_" + name + "_", 0), 0u) << q.fileName;
    ASSERT_TRUE(r.waitFor([&] { return !r.positions.empty() && r.positions.back().second == TARNIX_POSITION_END; }));
    EXPECT_EQ(Tarnix_StopDownload(h2), 1);
    std::ifstream f2(q.fileName, std::ios::binary);
    std::vector<uint8_t> c2((std::istreambuf_iterator<char>(f2)), {});
    simmedia::FrameSplitter split2(8 << 20);
    EXPECT_EQ(framesOf(c2, split2).size(), 50u);

    // The same range again gets a name of its own instead of the first file's.
    Tarnix_FindInfo q2 = q;
    // fileName is cleared so the library picks the name; the result must differ from the first
    // file's name and end in _1.h264.
    std::memset(q2.fileName, 0, sizeof q2.fileName);
    Media r2;
    const int32_t h3 = Tarnix_DownloadRange(id, &q2, folder.c_str(), 1, onPos, &r2, nullptr);
    ASSERT_NE(h3, 0);
    EXPECT_NE(std::string(q2.fileName), std::string(q.fileName));
    EXPECT_EQ(std::string(q2.fileName).substr(std::string(q2.fileName).size() - 7), "_1.h264") << q2.fileName;
    ASSERT_TRUE(r2.waitFor([&] { return !r2.positions.empty() && r2.positions.back().second == TARNIX_POSITION_END; }));
    EXPECT_EQ(Tarnix_StopDownload(h3), 1);
    // Reads the first download again; an equal size shows the second download did not write over
    // it.
    std::ifstream f3(q.fileName, std::ios::binary);
    std::vector<uint8_t> c3((std::istreambuf_iterator<char>(f3)), {});
    EXPECT_EQ(c3.size(), c2.size()); // the first download is untouched

    // A file the caller names is the one written.
    Tarnix_FindInfo q4 = q;
    const std::string named = folder + "/Gate_2_range.h264";
    std::memset(q4.fileName, 0, sizeof q4.fileName);
    // A fileName that is already set is kept as given, and that file is written.
    std::memcpy(q4.fileName, named.data(), named.size());
    Media r4;
    const int32_t h4 = Tarnix_DownloadRange(id, &q4, folder.c_str(), 1, onPos, &r4, nullptr);
    ASSERT_NE(h4, 0);
    EXPECT_EQ(std::string(q4.fileName), named);
    ASSERT_TRUE(r4.waitFor([&] { return !r4.positions.empty() && r4.positions.back().second == TARNIX_POSITION_END; }));
    EXPECT_EQ(Tarnix_StopDownload(h4), 1);
    std::ifstream f4(named, std::ios::binary);
    std::vector<uint8_t> c4((std::istreambuf_iterator<char>(f4)), {});
    simmedia::FrameSplitter split4(8 << 20);
    EXPECT_EQ(framesOf(c4, split4).size(), 50u);
}

TEST_F(TarnixTest, ConfigurationBlocksAreStoredAndSomeNeedAReboot)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    // 1372 bytes with the pattern i * 7, so a partial or shifted readback fails the memcmp.
    std::vector<char> block(1372);
    for (size_t i = 0; i < block.size(); ++i) block[i] = char(i * 7);
    EXPECT_EQ(Tarnix_SetDevConfig(id, 33, 1, block.data(), uint32_t(block.size()), 5000), 1);
    // Command 37 is in Gate's reboot_commands, so this write reports TARNIX_ERR_REBOOT_NEEDED.
    EXPECT_EQ(Tarnix_SetDevConfig(id, 37, -1, block.data(), 100, 5000), TARNIX_ERR_REBOOT_NEEDED);
    std::vector<char> back(2000, 'x');
    uint32_t n = 0;
    // The buffer is 2000 bytes, but n reports the 1372 that were stored.
    EXPECT_EQ(Tarnix_GetDevConfig(id, 33, 1, back.data(), uint32_t(back.size()), &n, 3000), 1);
    ASSERT_EQ(n, block.size());
    EXPECT_EQ(std::memcmp(back.data(), block.data(), n), 0);
    // A block never written, of a command the device has no default for,
    // comes back zero-filled at the asked size; a smaller buffer than the
    // stored block gets only what fits.
    EXPECT_EQ(Tarnix_GetDevConfig(id, 63, 0, back.data(), 1356, &n, 3000), 1);
    EXPECT_EQ(n, 1356u);
    EXPECT_EQ(std::count(back.begin(), back.begin() + 1356, 0), 1356);
    EXPECT_EQ(Tarnix_GetDevConfig(id, 33, 1, back.data(), 10, &n, 3000), 1);
    EXPECT_EQ(n, 10u);
    // Both writes count, including the one that needs a reboot.
    EXPECT_EQ(sim.stat("Gate", "config_writes"), 2);
}

TEST_F(TarnixTest, PtzCommandsReachTheDevice)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    // The device's log records the arguments (1, 2, 0, 5) as 1 2 5 5 0 0: the speed is applied to
    // both axes.
    EXPECT_EQ(Tarnix_PtzControl(id, 1, 2, 0, 5), 1);   // pan: speed on both axes
    EXPECT_EQ(Tarnix_PtzControl(id, 1, 8, 1, 4), 1);   // zoom, stop
    EXPECT_EQ(Tarnix_PtzControlEx(id, 1, 17, 3, 2, 3, 0), 1);  // set preset 3
    EXPECT_EQ(Tarnix_PtzControlEx(id, 1, 19, 3, 0, 0, 0), 1);  // go to it
    Tarnix_PtzTour tour{1, 2, 3, 0};
    // The tour is recorded as command 31, with its three values after the channel.
    EXPECT_EQ(Tarnix_PtzTourControl(id, 1, &tour), 1);
    const std::string stats = sim.command("stats Gate");
    EXPECT_NE(stats.find("\"ptz\":[\"1 2 5 5 0 0\",\"1 8 0 4 0 1\",\"1 17 3 2 3 0\",\"1 19 3 0 0 0\",\"1 31 1 2 3 0\"]"),
              std::string::npos)
        << stats;
    // Setting preset 3 leaves it in channel 1's preset list.
    EXPECT_NE(stats.find("\"presets\":{\"1\":[3]}"), std::string::npos) << stats;

    const int32_t hall = login("Hall", "hall1");
    // Hall has ptz = 0, so a PTZ call fails with not-supported.
    EXPECT_EQ(Tarnix_PtzControl(hall, 0, 0, 0, 5), 0);
    EXPECT_EQ(Tarnix_GetLastError(), TARNIX_ERR_NOT_SUPPORTED);
}

TEST_F(TarnixTest, TalkCarriesFramesBothWays)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    struct Talk : Waiter {
        std::vector<uint8_t> bytes;
    } talk;
    const int32_t h = Tarnix_StartTalk(
        id,
        [](int32_t, const char* data, int32_t len, int8_t, void* user) {
            auto* t = static_cast<Talk*>(user);
            std::lock_guard<std::mutex> lk(t->mu);
            t->bytes.insert(t->bytes.end(), data, data + len);
            t->cv.notify_all();
        },
        &talk);
    ASSERT_NE(h, 0);
    // Five 40 ms blocks as the client sends them: 8-byte header + 320 A-law codes.
    simmedia::ToneSource tone;
    for (int i = 0; i < 5; ++i) {
        uint8_t alaw[320];
        tone.fillAlaw(alaw, sizeof alaw);
        std::vector<uint8_t> frame;
        ASSERT_TRUE(simmedia::appendAudioFrame(frame, alaw, sizeof alaw));
        // 8 + 320 = 328, the frame size checked here.
        ASSERT_EQ(frame.size(), 328u);
        EXPECT_EQ(Tarnix_SendTalk(h, reinterpret_cast<const char*>(frame.data()), int32_t(frame.size())), 1);
    }
    // Ten zero bytes are not a valid frame; SendTalk still returns 1, and the device counts it in
    // talk_bad.
    const char junk[10] = {};
    EXPECT_EQ(Tarnix_SendTalk(h, junk, sizeof junk), 1);
    // Waits until three frames' worth of bytes have come back from the device.
    ASSERT_TRUE(talk.waitFor([&] { return talk.bytes.size() >= 3 * 328; }));
    // Waiting for talk_bad ensures the junk has been handled, so both counts are final when they
    // are checked.
    pollUntil([&] { return sim.stat("Gate", "talk_bad") >= 1; }, 10000);
    EXPECT_EQ(sim.stat("Gate", "talk_in"), 5);
    EXPECT_EQ(sim.stat("Gate", "talk_bad"), 1);
    EXPECT_EQ(Tarnix_StopTalk(h), 1);
    std::lock_guard<std::mutex> lk(talk.mu);
    simmedia::FrameSplitter split;
    const auto frames = framesOf(talk.bytes, split);
    ASSERT_GE(frames.size(), 3u);
    EXPECT_EQ(frames[0].kind, simmedia::FrameKind::Audio);
    // Returned frames carry 320-byte audio payloads, like the ones that were sent.
    EXPECT_EQ(frames[0].payloadLen, 320u);
}

TEST_F(TarnixTest, AlarmFromTheControlPortReachesTheMessageCallback)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    EXPECT_EQ(sim.command("alarm Gate 2 4 0"), "OK");  // not subscribed yet: nothing comes
    ASSERT_EQ(Tarnix_AlarmOpen(id), 1);
    EXPECT_EQ(sim.command("alarm Gate 2 4 0 2016-12-01 10:00:05"), "OK");
    ASSERT_TRUE(events.waitFor([&] { return !events.alarms.empty(); }));
    std::lock_guard<std::mutex> lk(events.mu);
    // Only one alarm arrived, so the alarm sent before AlarmOpen was never delivered.
    ASSERT_EQ(events.alarms.size(), 1u);
    // The callback receives 172 bytes for one alarm.
    EXPECT_EQ(events.alarmLengths[0], 172u);
    const auto& a = events.alarms[0];
    EXPECT_EQ(a.channel, 2);
    EXPECT_EQ(a.event, 4);
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.time.year, 2016);
    EXPECT_EQ(a.time.month, 12);
    EXPECT_EQ(a.time.day, 1);
    EXPECT_EQ(a.time.hour, 10);
    EXPECT_EQ(a.time.second, 5);
    EXPECT_EQ(a.time.wday, 4);  // a Thursday
}

TEST_F(TarnixTest, DeviceLogComesInPagesOf128)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    // The buffer is exactly one Tarnix_LogAnswer.
    std::vector<char> buf(sizeof(Tarnix_LogAnswer));
    Tarnix_LogQuery q{};
    std::vector<std::string> types;
    int pages[3] = {};
    for (int page = 0; page < 3; ++page) {
        ASSERT_EQ(Tarnix_FindDeviceLog(id, &q, buf.data(), int(buf.size()), 4000), 1);
        Tarnix_LogAnswer ans;
        std::memcpy(&ans, buf.data(), sizeof ans);
        pages[page] = ans.count;
        for (int i = 0; i < ans.count; ++i) {
            EXPECT_EQ(ans.items[i].position, q.position + i);
            types.push_back(ans.items[i].type);
        }
        // The next page starts one past the last position returned.
        if (ans.count) q.position = ans.items[ans.count - 1].position + 1;
    }
    EXPECT_EQ(pages[0], 128);
    EXPECT_EQ(pages[1], 128);
    // Gate's 300 entries come as 128 + 128 + 44.
    EXPECT_EQ(pages[2], 44);
    for (const char* word : {"ShutDown", "EventStart", "LogIn", "FileSearch", "SaveConfig", "Record"})
        EXPECT_NE(std::find(types.begin(), types.end(), word), types.end()) << word;
    // A short buffer holds fewer items, never more.
    std::vector<char> small(4 + 3 * 160);
    ASSERT_EQ(Tarnix_FindDeviceLog(id, &q, small.data(), int(small.size()), 4000), 1);
    int32_t count;
    std::memcpy(&count, small.data(), 4);
    EXPECT_EQ(count, 0);  // past the end
    // From position 0, the short buffer gets three items even though 128 are available.
    q.position = 0;
    ASSERT_EQ(Tarnix_FindDeviceLog(id, &q, small.data(), int(small.size()), 4000), 1);
    std::memcpy(&count, small.data(), 4);
    EXPECT_EQ(count, 3);
}

TEST_F(TarnixTest, RebootDropsTheDeviceWhichThenReturns)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    EXPECT_EQ(Tarnix_Reboot(id, 0, 4000), 1);
    // The reboot is reported as a drop of the login.
    ASSERT_TRUE(events.waitFor([&] { return !events.disconnects.empty(); }));
    // Logging out the dropped id still succeeds.
    EXPECT_EQ(Tarnix_Logout(id), 1);
    int32_t again = 0;
    // Logins fail while Gate restarts (reboot_seconds = 1), so polling retries until one succeeds.
    pollUntil([&] { return (again = login("Gate", "gate1")) > 0; }, 10000);
    EXPECT_GT(again, 0);
    EXPECT_EQ(sim.stat("Gate", "reboots"), 1);
}

TEST_F(TarnixTest, TimeSetMovesTheDeviceClock)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    Tarnix_Time t{2020, 1, 2, 0, 3, 4, 5, 0};
    EXPECT_EQ(Tarnix_SetSystemTime(id, &t), 1);
    const std::time_t wanted = toSeconds(t);
    // The device's clock_offset should match the requested time minus now, within 3 s.
    EXPECT_NEAR(double(sim.stat("Gate", "clock_offset")), double(wanted - std::time(nullptr)), 3.0);
    Tarnix_Time bad{2020, 13, 2, 0, 3, 4, 5, 0};
    // Month 13 is refused here rather than carried over, and time_sets staying 1 shows it never
    // reached the device.
    EXPECT_EQ(Tarnix_SetSystemTime(id, &bad), TARNIX_ERR_BAD_PARAMETER);
    EXPECT_EQ(sim.stat("Gate", "time_sets"), 1);
}

namespace {
// Records every upgrade callback as a state, total and sent step.
struct UpgradeLog : Waiter {
    struct Step {
        int state;
        int32_t total, sent;
    };
    std::vector<Step> steps;
};

// Reads the state inside the callback and closes the handle once DONE is reported, as callers do;
// the step is recorded afterwards.
void onUpgrade(int32_t, int32_t handle, int32_t total, int32_t sent, void* user)
{
    auto* u = static_cast<UpgradeLog*>(user);
    const int state = Tarnix_UpgradeState(handle);  // as callers ask, inside the callback
    if (state == TARNIX_UPGRADE_DONE) Tarnix_UpgradeClose(handle);
    std::lock_guard<std::mutex> lk(u->mu);
    u->steps.push_back({state, total, sent});
    u->cv.notify_all();
}

// True once the latest step is any state other than running.
bool ended(UpgradeLog& u) { return !u.steps.empty() && u.steps.back().state != TARNIX_UPGRADE_RUNNING; }
}  // namespace

TEST_F(TarnixTest, FileUpgradeReportsSendingUpgradingAndDone)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("fw.bin").toStdString();
    {
        std::ofstream f(path, std::ios::binary);
        // The file starts with SIMFW and is 5 + 200000 = 200005 bytes long.
        f << "SIMFW" << std::string(200000, 'z');
    }
    const int32_t up = upgradeLogin("Gate", "gate1");
    ASSERT_GT(up, 0);
    UpgradeLog log;
    const int32_t h = Tarnix_UpgradeFile(up, path.c_str(), 0, onUpgrade, &log);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(log.waitFor([&] { return ended(log); }));
    std::lock_guard<std::mutex> lk(log.mu);
    const auto& s = log.steps;
    EXPECT_EQ(s.back().state, TARNIX_UPGRADE_DONE);
    // Sending: total = file size, sent rising to it; then device percents.
    ASSERT_GE(s.size(), 5u);
    EXPECT_EQ(s[0].total, 200005);
    size_t i = 0;
    // The sending phase is every leading step with a positive total, and sent must rise strictly
    // through it.
    for (; i < s.size() && s[i].total > 0; ++i) {
        if (i) {
            EXPECT_GT(s[i].sent, s[i - 1].sent);
        }
    }
    ASSERT_GT(i, 0u);
    // The last sending step has sent the whole file.
    EXPECT_EQ(s[i - 1].sent, 200005);
    ASSERT_LT(i, s.size());
    // After sending, total becomes -1 and sent carries the device's percent, reaching 100 in the
    // step just before DONE.
    EXPECT_EQ(s[i].total, -1);
    EXPECT_EQ(s[s.size() - 2].total, -1);
    EXPECT_EQ(s[s.size() - 2].sent, 100);
    // The upgrade login ends with the reboot but is no reported drop.
    EXPECT_TRUE(events.disconnects.empty());
}

TEST_F(TarnixTest, BadFirmwareFailsAndOnlineUpgradeDownloadsFirst)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("bad.bin").toStdString();
    std::ofstream(path, std::ios::binary) << "NOTFIRMWARE";
    const int32_t up = upgradeLogin("Gate", "gate1");
    ASSERT_GT(up, 0);
    UpgradeLog bad;
    ASSERT_GT(Tarnix_UpgradeFile(up, path.c_str(), 0, onUpgrade, &bad), 0);
    ASSERT_TRUE(bad.waitFor([&] { return ended(bad); }));
    {
        std::lock_guard<std::mutex> lk(bad.mu);
        // A failed upgrade reports total 0, with the error code in sent.
        EXPECT_EQ(bad.steps.back().state, TARNIX_UPGRADE_FAILED);
        EXPECT_EQ(bad.steps.back().total, 0);
        EXPECT_EQ(bad.steps.back().sent, TARNIX_ERR_FIRMWARE_FORMAT);
    }
    // A missing file fails at once: no handle is returned, and the last error is the open-file
    // code.
    EXPECT_EQ(Tarnix_UpgradeFile(up, dir.filePath("missing.bin").toStdString().c_str(), 0, onUpgrade, &bad), 0);
    EXPECT_EQ(Tarnix_GetLastError(), TARNIX_ERR_OPEN_FILE);

    char block[TARNIX_ONLINE_UPGRADE_BLOCK] = {};
    UpgradeLog online;
    ASSERT_GT(Tarnix_UpgradeOnline(up, block, 0, onUpgrade, &online), 0);
    ASSERT_TRUE(online.waitFor([&] { return ended(online); }));
    std::lock_guard<std::mutex> lk(online.mu);
    // An online upgrade starts with total -2, before any -1 upgrading step.
    EXPECT_EQ(online.steps.front().total, -2);
    EXPECT_EQ(online.steps.back().state, TARNIX_UPGRADE_DONE);
    const auto upgrading = std::find_if(online.steps.begin(), online.steps.end(), [](auto& s) { return s.total == -1; });
    EXPECT_NE(upgrading, online.steps.end());
}

TEST_F(TarnixTest, LanSearchAndAddressChangeWithoutLogin)
{
    std::vector<char> buf(200000);
    int bytes = 0;
    ASSERT_EQ(Tarnix_SearchDevices(buf.data(), int(buf.size()), &bytes, 3000), 1);
    // Two devices at 400 bytes a record give 800.
    ASSERT_EQ(bytes, 800);
    Tarnix_SearchRecord rec;
    // Gate comes first; its address and MAC match kIni.
    std::memcpy(&rec, buf.data(), sizeof rec);
    EXPECT_STREQ(rec.name, "Gate");
    EXPECT_EQ(rec.ip[0], 127);
    EXPECT_EQ(rec.ip[3], 61);
    EXPECT_EQ(rec.tcpPort, sim.device("Gate").port);
    EXPECT_STREQ(rec.mac, "02:00:00:00:00:61");
    EXPECT_STREQ(rec.serial, "GATE0001");
    EXPECT_EQ(rec.channels, 4);
    // Room for one record only: one comes back.
    ASSERT_EQ(Tarnix_SearchDevices(buf.data(), 500, &bytes, 3000), 1);
    EXPECT_EQ(bytes, 400);

    std::vector<Tarnix_SearchRecord> found;
    ASSERT_EQ(Tarnix_SearchDevicesCb(
                  [](Tarnix_SearchRecord* r, void* user) {
                      static_cast<std::vector<Tarnix_SearchRecord>*>(user)->push_back(*r);
                  },
                  &found, 3000),
              1);
    // The callback form gets both devices, with Hall second.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_STREQ(found[1].serial, "HALL0002");

    Tarnix_NetSetRecord set{};
    std::strcpy(set.name, "Gate");
    const uint8_t ip[4] = {127, 0, 0, 71}, mask[4] = {255, 0, 0, 0}, gw[4] = {127, 0, 0, 1};
    std::memcpy(set.ip, ip, 4);
    std::memcpy(set.mask, mask, 4);
    std::memcpy(set.gateway, gw, 4);
    // The TCP port stays the same while the address moves to 127.0.0.71.
    set.values[TARNIX_NETSET_TCP_PORT] = sim.device("Gate").port;
    std::strcpy(set.mac, "02:00:00:00:00:61");
    std::strcpy(set.user, "admin");
    std::strcpy(set.password, "wrong");
    EXPECT_EQ(Tarnix_SetNetNoLogin(20, -1, reinterpret_cast<const char*>(&set), sizeof set, 7000),
              TARNIX_ERR_NETSET_PASSWORD);
    std::strcpy(set.password, "gate1");
    EXPECT_EQ(Tarnix_SetNetNoLogin(20, -1, reinterpret_cast<const char*>(&set), sizeof set, 7000), 1);
    Tarnix_DeviceInfo info{};
    int err = 0;
    int32_t id = 0;
    // The new address may take a while to answer, so the login is retried for up to 5 s.
    pollUntil([&] {
        return (id = Tarnix_Login("127.0.0.71", uint16_t(sim.device("Gate").port), "admin", "gate1", &info, &err, 0)) > 0;
    }, 5000);
    EXPECT_GT(id, 0);
    // The same record sent with 21 in place of 20 is refused as a bad parameter.
    EXPECT_EQ(Tarnix_SetNetNoLogin(21, -1, reinterpret_cast<const char*>(&set), sizeof set, 7000),
              TARNIX_ERR_BAD_PARAMETER);
}

TEST_F(TarnixTest, LiveStreamAndStopsFromInsideAndOutsideItsCallback)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    // Channel 3, the last of Gate's four analog channels.
    Tarnix_ClientInfo ci{3, 0, 0, 0, 0};
    Media m;
    const int32_t h = Tarnix_RealPlay(id, &ci);
    ASSERT_NE(h, 0);
    ASSERT_EQ(Tarnix_SetRealDataCallback(h, onData, &m), 1);
    ASSERT_TRUE(m.waitFor([&] { return m.blocks >= 60; }));
    // The callback is cleared before the stop, and clearing returns 1.
    EXPECT_EQ(Tarnix_SetRealDataCallback(h, nullptr, nullptr), 1);
    EXPECT_EQ(Tarnix_StopRealPlay(h, nullptr), 1);
    m.stopped = true;
    {
        std::lock_guard<std::mutex> lk(m.mu);
        simmedia::FrameSplitter split;
        const auto frames = framesOf(m.bytes, split);
        // Blocks that came before the callback was set are handed over
        // first: the stream starts at its first key frame.
        ASSERT_FALSE(frames.empty());
        const auto key = frames.begin();
        EXPECT_EQ(key->kind, simmedia::FrameKind::KeyFrame);
        EXPECT_EQ(key->width, 176);
        // The key frame's date word must be within 3 s of now, as expected for a live stream.
        EXPECT_LE(std::llabs(simmedia::timeFromDateWord(key->dateWord) - std::time(nullptr)), 3);
    }

    // A callback that stops its own stream returns, and nothing follows.
    struct Self : Waiter {
        int32_t handle = 0;
        int calls = 0;
        int stopResult = -1;
    } self;
    TickingStream ticking(id, 1);
    ASSERT_NE(ticking.handle, 0);
    // A second stream on channel 3, whose callback stops its own handle.
    self.handle = Tarnix_RealPlay(id, &ci);
    ASSERT_NE(self.handle, 0);
    Tarnix_SetRealDataCallback(
        self.handle,
        [](int32_t handle, int32_t, const uint8_t*, int32_t, void* user) {
            auto* s = static_cast<Self*>(user);
            // StopRealPlay is called from inside the stream's own callback; it must return 1, and
            // no further call may follow.
            const int r = Tarnix_StopRealPlay(handle, nullptr);
            std::lock_guard<std::mutex> lk(s->mu);
            ++s->calls;
            s->stopResult = r;
            s->cv.notify_all();
        },
        &self);
    // Waits for the first call; the ticking stream then gives any second call time to show up.
    ASSERT_TRUE(self.waitFor([&] { return self.calls > 0; }));
    // Nothing follows while the other stream goes on.
    ASSERT_TRUE(ticking.moved());
    ticking.stop();
    std::lock_guard<std::mutex> lk(self.mu);
    EXPECT_EQ(self.calls, 1);
    EXPECT_EQ(self.stopResult, 1);
    // A channel the device does not have is refused.
    Tarnix_ClientInfo bad{9, 0, 0, 0, 0};
    // Gate has four analog channels and no digital ones, so channel 9 is refused.
    EXPECT_EQ(Tarnix_RealPlay(id, &bad), 0);
    EXPECT_EQ(Tarnix_GetLastError(), TARNIX_ERR_BAD_PARAMETER);
}

// An alarm whose time no calendar holds (a device clock at year 0x80000000)
// is refused; the next good alarm still comes.
TEST_F(TarnixTest, AlarmWithAnOutOfRangeTimeIsRefused)
{
    const int32_t id = login("Gate", "gate1");
    ASSERT_GT(id, 0);
    ASSERT_EQ(Tarnix_AlarmOpen(id), 1);
    // Three alarms whose year or month no calendar holds, then one good alarm on channel 3.
    EXPECT_EQ(sim.command("alarm Gate 1 4 1 2147483648-01-01 00:00:00"), "OK");
    EXPECT_EQ(sim.command("alarm Gate 1 4 1 -2147483648-01-01 00:00:00"), "OK");
    EXPECT_EQ(sim.command("alarm Gate 1 4 1 2016-2147483647-01 00:00:00"), "OK");
    EXPECT_EQ(sim.command("alarm Gate 3 4 1 2016-12-01 10:00:05"), "OK");
    ASSERT_TRUE(events.waitFor([&] { return !events.alarms.empty(); }));
    std::lock_guard<std::mutex> lk(events.mu);
    // A single alarm, from channel 3: none of the three bad alarms reached the callback, and the
    // good one sent after them still did.
    ASSERT_EQ(events.alarms.size(), 1u);
    EXPECT_EQ(events.alarms[0].channel, 3);
    EXPECT_EQ(events.alarms[0].time.year, 2016);
}
