// Recordings end to end against simulated devices: record searches, playback
// of device files and time ranges in the playback windows with their
// controls, downloads by file and by time, the AVI conversion of a download
// and local playback of the downloaded file.

#include "../api/ApiFixture.h"

#include "Deadline.h"
#include "DevSimProcess.h"
#include "PollUntil.h"
#include "StandsStill.h"

#include "bus/CAppThread.h"
#include "bus/CQueryResultStore.h"
#include "decode/CDecodeChannelPool.h"
#include "devices/CPlaybackSession.h"
#include "devices/ISocketInterFace.h"
#include "store/TextField.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QWaitCondition>

#include <thread>

namespace {

// Devices with one-minute recordings keep two days of them: the tests search
// the last minutes, which lie in the day before just after midnight.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.81
password = gate1
analog = 2
record_days = 2
record_minutes = 20
record_types = RRRRRRA

[device.Yard]
address = 127.0.0.82
password = yard1
analog = 2
record_days = 2
record_minutes = 1
download_seconds = 4

[device.Vault]
vendor = 3
address = 127.0.0.84
password = vault1
analog = 2
record_days = 2
record_minutes = 1
download_seconds = 4

[device.Slow]
address = 127.0.0.83
password = slow1
analog = 1
record_days = 2
record_minutes = 1
download_rate = 32768
download_seconds = 30

[device.Stall]
address = 127.0.0.87
password = stall1
analog = 1
record_days = 2
record_minutes = 1
download_seconds = 4
download_stall_at = 500

[device.Porch]
vendor = 2
address = 127.0.0.85
password = porch1
analog = 1

[device.Store]
vendor = 1
address = 127.0.0.86
password = store1
serial = ONV0086
analog = 1
)";

// What the events pass by address, copied during the callback.
struct Captured {
    QMutex mutex;
    std::vector<Tamber_RecordInfo> records;        // events (1, 12) with p3 >= 0
    std::vector<std::string> downloadTargets;      // p5 of events (3, 10) and (3, 11) at 1000
    std::vector<std::pair<int, std::string>> conversions; // (3, 23): result, target
    // While set, the callback of a file download's last progress (3, 10 at
    // 1000) holds its thread a moment, and an end event (3, 12) arriving
    // meanwhile from another thread is counted: the end must never overtake
    // the progress that tells the client the file is complete.
    bool holdLastProgress = false;
    bool inLastProgress = false;
    int endsDuringLastProgress = 0;
    QWaitCondition endSeen;
};
Captured g_captured;

int playbackCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                     intptr_t p6, intptr_t user)
{
    {
        QMutexLocker l(&g_captured.mutex);
        if (category == TAMBER_CAT_DEVICE && code == TAMBER_DEV_RECORD_FOUND && p3 >= 0 && p4)
            g_captured.records.push_back(*reinterpret_cast<const Tamber_RecordInfo*>(p4));
        if (category == TAMBER_CAT_WINDOW &&
            (code == TAMBER_WND_DOWNLOAD_FILE_PROGRESS || code == TAMBER_WND_DOWNLOAD_TIME_PROGRESS) && p6 == 1000)
            g_captured.downloadTargets.push_back(p5 ? reinterpret_cast<const char*>(p5) : "");
        if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_CONVERT_ENDED)
            g_captured.conversions.emplace_back(int(p1), p5 ? reinterpret_cast<const char*>(p5) : "");
        if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_DOWNLOAD_FILE_ENDED && g_captured.inLastProgress) {
            ++g_captured.endsDuringLastProgress;
            g_captured.endSeen.wakeAll();
        }
    }
    const int result = EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, user);
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_DOWNLOAD_FILE_PROGRESS && p6 == 1000) {
        QMutexLocker l(&g_captured.mutex);
        if (g_captured.holdLastProgress) {
            // Long enough for a stop sent before this event to come back as
            // its end event; a slow machine can only miss that fault here,
            // never fail the right order.
            g_captured.inLastProgress = true;
            g_captured.endSeen.wait(&g_captured.mutex, 500);
            g_captured.inLastProgress = false;
        }
    }
    return result;
}

// Positions that the position callback reported, per window.
struct Positions {
    QMutex mutex;
    std::vector<std::pair<int, int>> seen; // (window, position)
    std::vector<int> of(int window)
    {
        QMutexLocker l(&mutex);
        std::vector<int> out;
        for (const auto& p : seen)
            if (p.first == window)
                out.push_back(p.second);
        return out;
    }
};

void positionCallback(int window, int position, int64_t, intptr_t user)
{
    auto* p = reinterpret_cast<Positions*>(user);
    QMutexLocker l(&p->mutex);
    p->seen.emplace_back(window, position);
}

// Answers of the playback worker that the dispatcher delivered: (number, result).
struct Answers {
    QMutex mutex;
    std::vector<std::pair<int, int>> seen;
    static void observe(const RequestMsg& m, CAppThread::Receiver, void* user)
    {
        auto* a = static_cast<Answers*>(user);
        if (m.w[1] == MsgKindAnswer && m.w[0] >= 402 && m.w[0] <= 499) {
            QMutexLocker l(&a->mutex);
            a->seen.emplace_back(m.w[0], m.w[3]);
        }
    }
    bool has(int number, int result) { return count(number, result) > 0; }
    size_t count(int number, int result)
    {
        QMutexLocker l(&mutex);
        return size_t(std::count(seen.begin(), seen.end(), std::make_pair(number, result)));
    }
};

struct SessionEvents : IPlaybackListener {
    QMutex mutex;
    std::vector<int> positions;
    void onPlaybackEvent(int type, CPlaybackSession*, int value) override
    {
        QMutexLocker l(&mutex);
        if (type == PlaybackEventPosition)
            positions.push_back(value);
    }
    int last()
    {
        QMutexLocker l(&mutex);
        return positions.empty() ? -1 : positions.back();
    }
};

bool eventually(const std::function<bool()>& f, int ms = 20000) { return pollUntil(f, ms); }

// The record that Tamber_Client_DownloadByTime reads: device, channel, and
// the range at offsets 16 and 24 as two 64-bit values.
Tamber_RecordInfo timeRange(int device, int channel, int64_t from, int64_t to)
{
    Tamber_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.DeviceID = device;
    r.Channel = channel;
    std::memcpy(reinterpret_cast<char*>(&r) + 16, &from, sizeof from);
    std::memcpy(reinterpret_cast<char*>(&r) + 24, &to, sizeof to);
    return r;
}

int64_t midnight(int daysAgo)
{
    return QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(0, 0)).toSecsSinceEpoch();
}

QByteArray head(const std::string& path, int n)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.read(n) : QByteArray();
}

std::string ffprobe(const std::string& path)
{
    std::string out;
    if (FILE* p = popen(("ffprobe -v error -show_entries stream=codec_name -of csv=p=0 '" + path + "' 2>&1").c_str(),
                        "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

class PlaybackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        {
            QMutexLocker l(&g_captured.mutex);
            g_captured.records.clear();
            g_captured.downloadTargets.clear();
            g_captured.conversions.clear();
            g_captured.holdLastProgress = false;
            g_captured.endsDuringLastProgress = 0;
        }
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &playbackCallback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
        downloads = home.file("downloads");
        ASSERT_EQ(Tamber_Client_SetDownloadPath(downloads.toLocal8Bit().constData()), 1);
        for (int w = 256; w < 260; ++w)
            Tamber_Client_CreatePlayWindow(w, 0, 1);
    }
    void TearDown() override
    {
        CAppThread::setDispatchObserver(nullptr, nullptr);
        Tamber_Client_UnInit();
    }

    int addOnline(const std::string& name, const char* password)
    {
        const auto a = sim.device(name);
        return addDeviceOnline(a.ip, a.port, name, password);
    }
    // A device of another maker (vendor 1 ONVIF, 2 Hikvision, 3 Dahua), online.
    int addVendorOnline(const std::string& name, const char* password, int vendor)
    {
        const auto a = sim.device(name);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", password, vendor, name.c_str(), 0);
        EXPECT_GT(id, 0) << name;
        EXPECT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; }))
            << name << " never came online";
        return id;
    }
    int loginHandleOf(int device)
    {
        Tamber_DeviceInfo d;
        return Tamber_Client_GetDeviceInfo(device, &d) == 1 ? d.LoginHandle : 0;
    }
    // Events of category 3 with that code for the device.
    std::vector<RecordedEvent> windowEvents(int code, int device)
    {
        std::vector<RecordedEvent> out;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_WINDOW && e.code == code && e.p[0] == device)
                out.push_back(e);
        return out;
    }
    // Searches and waits until `count` records (or the empty result) came.
    std::vector<Tamber_RecordInfo> search(int device, int channel, int64_t from, int64_t to, size_t count, int id)
    {
        {
            QMutexLocker l(&g_captured.mutex);
            g_captured.records.clear();
        }
        Tamber_Client_QueryDeviceRecord(device, uint8_t(channel), from, to, 0, id);
        eventually([&] {
            QMutexLocker l(&g_captured.mutex);
            return g_captured.records.size() >= count;
        });
        QMutexLocker l(&g_captured.mutex);
        return g_captured.records;
    }
    // A device's recordings of the last ten minutes on a channel that lie in
    // the past (search id: the query's last value).
    std::vector<Tamber_RecordInfo> recentFiles(int device, int channel, int searchId)
    {
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        auto all = search(device, channel, now - 600, now - 60, 8, searchId);
        std::vector<Tamber_RecordInfo> out;
        for (const auto& r : all)
            if (r.EndTime <= now - 5)
                out.push_back(r);
        return out;
    }
    // The Yard's one-minute recordings of channel 0 that lie in the past.
    std::vector<Tamber_RecordInfo> yardFiles(int yard) { return recentFiles(yard, 0, 900); }
    size_t countWith(int code, int p3, int window = -1)
    {
        size_t n = 0;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_WINDOW && e.code == code && e.p[2] == p3 &&
                (window < 0 || e.p[4] == window))
                ++n;
        return n;
    }
    bool waitWith(int code, int p3, size_t n = 1, int window = -1, int ms = 30000)
    {
        return eventually([&] { return countWith(code, p3, window) >= n; }, ms);
    }
    std::vector<std::string> targets()
    {
        QMutexLocker l(&g_captured.mutex);
        return g_captured.downloadTargets;
    }

    TempHome home;
    EventRecorder events;
    DevSimProcess sim;
    QString downloads;
};

} // namespace

TEST_F(PlaybackTest, SearchOfADayGivesEveryRecordInTwoPagesAndAnEmptyDayOneEmptyResult)
{
    const int gate = addOnline("Gate", "gate1");
    ASSERT_GT(gate, 0);
    const int64_t day = midnight(1);
    // Seventy twenty-minute recordings from the day's start.
    const auto found = search(gate, 1, day, day + 70 * 1200 - 1, 70, 1);
    ASSERT_EQ(found.size(), 70u);
    int normal = 0, alarm = 0;
    for (size_t i = 0; i < found.size(); ++i) {
        const Tamber_RecordInfo& r = found[i];
        EXPECT_EQ(r.DeviceID, gate);
        EXPECT_EQ(r.Channel, 1);
        EXPECT_EQ(r.Location, 1);
        EXPECT_EQ(r.StartTime, day + int64_t(i) * 1200) << i;
        EXPECT_EQ(r.EndTime, r.StartTime + 1200);
        EXPECT_EQ(r.Extra, int(i) + 1) << "the device's own value of the file";
        const std::string name(r.FileName);
        EXPECT_EQ(name.rfind("ch02_", 0), 0u) << name;
        const bool isAlarm = name.find("[A]") != std::string::npos;
        EXPECT_EQ(r.RecordType, isAlarm ? 1 : 3) << name;
        (isAlarm ? alarm : normal)++;
    }
    EXPECT_EQ(normal, 60);
    EXPECT_EQ(alarm, 10);
    // The connector asked the device page by page: 64 and then 6.
    RecordListEntry first, second, none;
    ASSERT_EQ(CQueryResultStore::getInstance()->getRecordList(0, first), 0);
    ASSERT_EQ(CQueryResultStore::getInstance()->getRecordList(1, second), 0);
    EXPECT_EQ(first.count, 64);
    EXPECT_EQ(second.count, 6);
    EXPECT_EQ(CQueryResultStore::getInstance()->getRecordList(2, none), -1);

    // A day without recordings: one empty result, and the new search id
    // dropped the lists of the last search.
    events.clear();
    Tamber_Client_QueryDeviceRecord(gate, 1, midnight(5), midnight(4) - 1, 0, 2);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_RECORD_FOUND, 10000), 1u);
    // No second result follows. The clock: searches of the same day on
    // channel 0 through the same worker and connector, each asked once the
    // one before has answered.
    const auto foundOn = [&](int channel) {
        long long n = 0;
        for (const RecordedEvent& e : events.events())
            n += e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_RECORD_FOUND && e.p[1] == channel;
        return n;
    };
    long long asked = 0;
    EXPECT_TRUE(standsStill([&] { return foundOn(1); },
                            [&] {
                                const long long answered = foundOn(0);
                                if (answered == asked) {
                                    Tamber_Client_QueryDeviceRecord(gate, 0, midnight(5), midnight(4) - 1, 0, 2);
                                    ++asked;
                                }
                                return answered;
                            }));
    const auto got = events.events();
    size_t results = 0;
    for (const RecordedEvent& e : got)
        if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_RECORD_FOUND && e.p[1] != 0) {
            ++results;
            EXPECT_EQ(e.p[0], gate);
            EXPECT_EQ(e.p[1], 1) << "a failed query names its channel";
            EXPECT_EQ(e.p[2], -1);
        }
    EXPECT_EQ(results, 1u);
    EXPECT_EQ(CQueryResultStore::getInstance()->getRecordList(0, none), -1);
}

TEST_F(PlaybackTest, DeviceFilesPlayWithControlsAndGoOnToTheNextFileThenClose)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_GE(files.size(), 2u);
    const Tamber_RecordInfo pair[2] = {files[files.size() - 2], files[files.size() - 1]};
    Positions positions;
    ASSERT_EQ(Tamber_Client_PlaybackByFile(256, pair, 2, 0, &positionCallback, reinterpret_cast<intptr_t>(&positions)),
              1);
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 0, 1, 256));
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 10000), 1u);
    int state = 0;
    EXPECT_EQ(Tamber_Client_GetPlayStatus(256, &state), 1);
    EXPECT_EQ(state, 2);
    EXPECT_EQ(Tamber_Client_GetPlaySpeed(256), TAMBER_ERR_NOT_PLAYING) << "the speed is asked of local playbacks only";
    EXPECT_EQ(Tamber_Client_OpenSound(256), 1) << "asked of the worker";
    EXPECT_EQ(Tamber_Client_DisplayRegion(256, 0, 0, 176, 144, 0, 0, 1), 1);
    int width = 0, height = 0;
    EXPECT_TRUE(eventually([&] { return Tamber_Client_GetVideoSize(256, &width, &height) == 1; }, 5000));
    EXPECT_EQ(width, 352);

    // Positions rise while it plays.
    ASSERT_TRUE(eventually([&] {
        const auto p = positions.of(256);
        return p.size() >= 3 && p.back() > p.front();
    })) << "positions never rose";

    // Pause and resume.
    EXPECT_EQ(Tamber_Client_PasuePlayback(256), 1);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(256), 2);
    EXPECT_EQ(Tamber_Client_FastPlayback(256), 0) << "no speed change while paused";
    EXPECT_EQ(Tamber_Client_PasuePlayback(256), 1);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(256), 1);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_PAUSED, 1), 1u);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_PAUSED, 0), 1u);

    // Faster, back, slower.
    EXPECT_EQ(Tamber_Client_FastPlayback(256), 1);
    EXPECT_EQ(Tamber_Client_SlowPlayback(256), 1);
    EXPECT_EQ(Tamber_Client_SlowPlayback(256), 1);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_SPEED, 2048), 1u);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_SPEED, 1024), 1u);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_SPEED, 512), 1u);
    EXPECT_EQ(Tamber_Client_FastPlayback(256), 1);

    // A seek near the end: the first file ends and the second one plays.
    EXPECT_EQ(Tamber_Client_SeekPlayback(256, 960), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_CLOSED, 20000), 1u);
    ASSERT_TRUE(eventually([&] { return events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED) >= 2; }));
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(256), 1);
    PlaybackFileTask task;
    ASSERT_TRUE(CQueryResultStore::getInstance()->getFileTask(256, task));
    EXPECT_EQ(task.currentFile, 1);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_STATE, 1, 256), 0u) << "the window goes on without a stop";

    // The end of the last file closes the playback.
    EXPECT_EQ(Tamber_Client_SeekPlayback(256, 960), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 256));
    EXPECT_EQ(Tamber_Client_GetPlayStatus(256, &state), TAMBER_ERR_NOT_PLAYING);
    const auto p = positions.of(256);
    EXPECT_GE(std::count(p.begin(), p.end(), -1), 2) << "one end mark per file";
    EXPECT_TRUE(eventually([&] { return sim.stat("Yard", "open_streams") == 0; }));
}

// Playback windows take snapshots of what they show, save the stream of a
// device recording as it arrives, and stop all at once.
TEST_F(PlaybackTest, PlaybackWindowsTakeSnapshotsSaveTheirStreamAndStopAllAtOnce)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_GE(files.size(), 2u);
    // A channel plays in one window at a time: the second window shows a
    // recording of another device.
    const int vault = addVendorOnline("Vault", "vault1", 3);
    ASSERT_GT(vault, 0);
    const auto vaultFiles = recentFiles(vault, 1, 902);
    ASSERT_FALSE(vaultFiles.empty());
    const Tamber_RecordInfo first[1] = {files.back()};
    const Tamber_RecordInfo second[1] = {vaultFiles.back()};
    ASSERT_EQ(Tamber_Client_PlaybackByFile(256, first, 1, 0, nullptr, 0), 1);
    ASSERT_EQ(Tamber_Client_PlaybackByFile(257, second, 1, 0, nullptr, 0), 1);
    int width = 0, height = 0;
    ASSERT_TRUE(eventually([&] {
        return Tamber_Client_GetVideoSize(256, &width, &height) == 1 && Tamber_Client_GetVideoSize(257, &width, &height) == 1;
    })) << "nothing was decoded";

    // Window events of a code for a window (p3) whose parameter `which` (0-5) has that value.
    auto windowEvents = [&](int code, int window, int which, intptr_t value) {
        size_t n = 0;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_WINDOW && e.code == code && e.p[2] == window && e.p[which] == value)
                ++n;
        return n;
    };
    auto recordStates = [&](int window, int on) { return windowEvents(TAMBER_WND_RECORD_STATE, window, 3, on); };
    auto snapshots = [&](int window, int result) { return windowEvents(TAMBER_WND_SNAPSHOT, window, 5, result); };

    // Snapshots: a named file, the capture folder, a window that plays nothing.
    const QString shot = home.file("shot256.bmp");
    ASSERT_EQ(Tamber_Client_CaptureByWnd(256, 0, shot.toLocal8Bit().constData()), 1);
    EXPECT_EQ(snapshots(256, 0), 1u);
    EXPECT_EQ(head(shot.toStdString(), 2), QByteArray("BM"));
    char captures[512] = {};
    ASSERT_EQ(Tamber_Client_GetCapturePath(captures, sizeof captures), 1);
    ASSERT_EQ(Tamber_Client_CaptureByWnd(257, 0, nullptr), 1);
    EXPECT_EQ(snapshots(257, 0), 1u);
    EXPECT_EQ(QDir(QString::fromLocal8Bit(captures)).entryList({"*.bmp"}, QDir::Files).size(), 1);
    EXPECT_EQ(Tamber_Client_CaptureByWnd(258, 0, shot.toLocal8Bit().constData()), 0);
    EXPECT_EQ(snapshots(258, 0) + snapshots(258, -1), 0u);

    // Saving the stream of window 256.
    const QString saved = home.file("saved");
    ASSERT_TRUE(QDir().mkpath(saved));
    EXPECT_EQ(Tamber_Client_isRecording(256), 0);
    ASSERT_EQ(Tamber_Client_StartManualRecord(256, 0, saved.toLocal8Bit().constData()), 1);
    EXPECT_EQ(Tamber_Client_StartManualRecord(256, 0, saved.toLocal8Bit().constData()), -1);
    EXPECT_EQ(Tamber_Client_isRecording(256), 1);
    EXPECT_EQ(Tamber_Client_isRecording(257), 0);
    EXPECT_EQ(recordStates(256, 1), 1u);
    auto savedFile = [&] {
        const QFileInfoList l = QDir(saved).entryInfoList({"*.h264"}, QDir::Files);
        return l.size() == 1 ? l[0] : QFileInfo();
    };
    ASSERT_TRUE(eventually([&] { QFileInfo f = savedFile(); f.refresh(); return f.exists() && f.size() > 4096; }))
        << "the stream never reached the file";
    EXPECT_TRUE(savedFile().fileName().startsWith(QString("%1_1_").arg(yard))) << savedFile().fileName().toStdString();
    EXPECT_EQ(Tamber_Client_StopManualRecord(256), 1);
    EXPECT_EQ(Tamber_Client_isRecording(256), 0);
    EXPECT_EQ(recordStates(256, 0), 1u);

    // The end of the file ends the saving with it.
    ASSERT_EQ(Tamber_Client_StartManualRecord(256, 0, saved.toLocal8Bit().constData()), 1);
    EXPECT_EQ(Tamber_Client_SeekPlayback(256, 960), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 256));
    EXPECT_EQ(recordStates(256, 0), 2u);
    EXPECT_EQ(Tamber_Client_isRecording(256), 0);

    // Both windows stop at once; a stream being saved ends with its window.
    ASSERT_EQ(Tamber_Client_PlaybackByFile(256, first, 1, 0, nullptr, 0), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 0, 2, 256));
    ASSERT_EQ(Tamber_Client_StartManualRecord(257, 0, saved.toLocal8Bit().constData()), 1);
    EXPECT_EQ(Tamber_Client_StopPlayback(-1), 1);
    EXPECT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 2, 256));
    EXPECT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 257));
    EXPECT_EQ(recordStates(257, 0), 1u);
    EXPECT_EQ(Tamber_Client_isRecording(257), 0);
    int state = 0;
    EXPECT_EQ(Tamber_Client_GetPlayStatus(256, &state), TAMBER_ERR_NOT_PLAYING);
    EXPECT_EQ(Tamber_Client_GetPlayStatus(257, &state), TAMBER_ERR_NOT_PLAYING);
    EXPECT_TRUE(eventually([&] { return sim.stat("Yard", "open_streams") == 0; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Vault", "open_streams") == 0; }));
    EXPECT_EQ(Tamber_Client_CaptureByWnd(256, 0, shot.toLocal8Bit().constData()), 0);
}

TEST_F(PlaybackTest, DahuaRecorderFilesAreFoundPlayedAndDownloaded)
{
    const auto a = sim.device("Vault");
    const int vault = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "vault1", 3, "Vault", 0);
    ASSERT_GT(vault, 0);
    ASSERT_TRUE(eventually([&] { return CDataCenter::getInstance()->getDeviceState(vault) == DeviceStateOnline; }));
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    std::vector<Tamber_RecordInfo> files;
    for (const auto& r : search(vault, 1, now - 600, now - 60, 8, 901))
        if (r.EndTime <= now - 5)
            files.push_back(r);
    ASSERT_GE(files.size(), 2u);
    for (const auto& r : files) {
        const QByteArray name = fieldBytes(r.FileName);
        EXPECT_TRUE(name.startsWith("/idea0/")) << name.constData();
        EXPECT_TRUE(name.contains("/001/")) << name.constData();
    }

    // A file plays in the window through Dahua's player.
    const Tamber_RecordInfo one[1] = {files.back()};
    Positions positions;
    ASSERT_EQ(Tamber_Client_PlaybackByFile(257, one, 1, 0, &positionCallback, reinterpret_cast<intptr_t>(&positions)),
              1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 10000), 1u);
    int width = 0, height = 0;
    EXPECT_TRUE(eventually([&] { return Tamber_Client_GetVideoSize(257, &width, &height) == 1; }, 10000));
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);
    EXPECT_EQ(Tamber_Client_StopPlayback(257), 1);
    EXPECT_TRUE(eventually([&] { return sim.stat("Vault", "open_streams") == 0; }));

    // The same file downloads by its name.
    ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&files.back(), nullptr, 0), 1);
    ASSERT_TRUE(eventually([&] { return targets().size() >= 1; }, 30000)) << "the download never ended";
    const std::string target = targets()[0];
    EXPECT_NE(target.find("/Vault_2_"), std::string::npos) << target;
    EXPECT_EQ(head(target, 4), QByteArray("\x00\x00\x01\xFC", 4));
}

TEST_F(PlaybackTest, TimeRangeAcrossTwoFilesPlaysToItsEnd)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_GE(files.size(), 2u);
    const Tamber_RecordInfo& a = files[files.size() - 2];
    const Tamber_RecordInfo& b = files[files.size() - 1];
    ASSERT_EQ(a.EndTime, b.StartTime);
    Positions positions;
    EXPECT_EQ(Tamber_Client_PlaybackByTime(257, yard, 0, b.StartTime, b.StartTime - 1, nullptr, 0), -1);
    EXPECT_EQ(Tamber_Client_PlaybackByTime(400, yard, 0, a.EndTime - 3, b.StartTime + 3, nullptr, 0), -37);
    ASSERT_EQ(Tamber_Client_PlaybackByTime(257, yard, 0, a.EndTime - 3, b.StartTime + 3, &positionCallback,
                                           reinterpret_cast<intptr_t>(&positions)),
              1);
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 0, 1, 257));
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 10000), 1u);
    int state = 0;
    EXPECT_EQ(Tamber_Client_GetPlayStatus(257, &state), 1);
    EXPECT_EQ(state, 2);
    // Six seconds of video across the boundary, then the range's end stops it.
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 257, 30000));
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_CLOSED, 10000), 1u);
    const auto p = positions.of(257);
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(std::any_of(p.begin(), p.end(), [](int v) { return v > 0 && v <= 1000; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Yard", "open_streams") == 0; }));
}

TEST_F(PlaybackTest, DownloadsByFileAndByTimeWriteTheStreamWithProgressAndConvertToAvi)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_GE(files.size(), 2u);
    const Tamber_RecordInfo file = files.back();

    // A download is named by the recording's start. A file of that name
    // exists already: the download takes another name and leaves it as it is.
    QDir().mkpath(downloads);
    const QString named =
        downloads + "/Yard_1_" + QDateTime::fromSecsSinceEpoch(file.StartTime).toString("yyyyMMddhhmmss");
    {
        QFile f(named + ".h264");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    EXPECT_EQ(Tamber_Client_StartDownloadRecordFile(nullptr, nullptr, 0), 1);
    {
        QMutexLocker l(&g_captured.mutex);
        g_captured.holdLastProgress = true;
    }
    ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&file, nullptr, 0), 1);
    ASSERT_TRUE(eventually([&] { return targets().size() >= 1; }, 30000)) << "the download never ended";
    const std::string byFile = targets()[0];
    EXPECT_EQ(QFileInfo(QString::fromStdString(byFile)).absolutePath(), QFileInfo(downloads).absoluteFilePath());
    EXPECT_EQ(QString::fromStdString(byFile), named + "_1.h264") << "a free name";
    {
        QFile f(named + ".h264");
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray("keep"));
    }
    EXPECT_EQ(head(byFile, 4), QByteArray("\x00\x00\x01\xFC", 4));
    // Progress rose to 1000 for one task id; the stop that followed ended it.
    std::vector<int> progress;
    intptr_t task = -1;
    for (const RecordedEvent& e : events.events())
        if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_DOWNLOAD_FILE_PROGRESS) {
            progress.push_back(int(e.p[5]));
            EXPECT_EQ(e.p[0], yard);
            EXPECT_EQ(e.p[1], 0);
            if (task < 0)
                task = e.p[2];
            EXPECT_EQ(e.p[2], task);
        }
    ASSERT_FALSE(progress.empty());
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1000);
    ASSERT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_FILE_ENDED, -2));
    // The stop's end event came after the last progress: a client that
    // took the end first would reset the row and drop the completion.
    {
        QMutexLocker l(&g_captured.mutex);
        g_captured.holdLastProgress = false;
        EXPECT_EQ(g_captured.endsDuringLastProgress, 0) << "the end overtook the last progress";
    }

    // By time, across the last two files.
    const int64_t from = files[files.size() - 2].EndTime - 2;
    Tamber_RecordInfo range = timeRange(yard, 0, from, from + 4);
    std::strcpy(range.FileName, "yard range");
    EXPECT_EQ(Tamber_Client_DownloadByTime(nullptr, nullptr, 0), -1);
    ASSERT_EQ(Tamber_Client_DownloadByTime(&range, nullptr, 0), 1);
    ASSERT_TRUE(eventually([&] { return targets().size() >= 2; }, 30000)) << "the range download never ended";
    const std::string byTime = targets()[1];
    // Named like a file download, by the range's start.
    EXPECT_EQ(QString::fromStdString(byTime),
              downloads + "/Yard_1_" + QDateTime::fromSecsSinceEpoch(from).toString("yyyyMMddhhmmss") + ".h264");
    EXPECT_EQ(head(byTime, 4), QByteArray("\x00\x00\x01\xFC", 4));
    EXPECT_GE(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_DOWNLOAD_TIME_PROGRESS), 1u);

    // The downloaded stream converts into an AVI that ffprobe reads as H.264,
    // with its own end event.
    const std::string avi = (downloads + "/converted.avi").toStdString();
    EXPECT_EQ(Tamber_Client_ChangedRecordFormatFromH264ToAVI(QString::fromStdString(byFile), QString::fromStdString(avi)),
              1);
    ASSERT_TRUE(eventually([&] {
        QMutexLocker l(&g_captured.mutex);
        return !g_captured.conversions.empty();
    }, 30000));
    {
        QMutexLocker l(&g_captured.mutex);
        EXPECT_EQ(g_captured.conversions[0].first, 1);
        EXPECT_EQ(g_captured.conversions[0].second, avi);
    }
    EXPECT_NE(ffprobe(avi).find("h264"), std::string::npos) << ffprobe(avi);
    // A source that is no stream ends as a failed conversion.
    Tamber_Client_ChangedRecordFormatFromH264ToAVI(downloads + "/missing.h264", downloads + "/missing.avi");
    ASSERT_TRUE(eventually([&] {
        QMutexLocker l(&g_captured.mutex);
        return g_captured.conversions.size() >= 2;
    }));
    QMutexLocker l(&g_captured.mutex);
    EXPECT_EQ(g_captured.conversions[1].first, 0);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_STATE, 1), 0u) << "a conversion never stops a window";
}

// A download folder that takes no file: neither download starts, and the end
// event's reason says that it is the folder.
TEST_F(PlaybackTest, ADownloadIntoAFolderThatTakesNoFileSaysWhy)
{
    const int yard = addOnline("Yard", "yard1");
    const auto files = yardFiles(yard);
    ASSERT_GE(files.size(), 2u);
    ASSERT_EQ(Tamber_Client_SetDownloadPath("/sys/downloads"), 1);
    Tamber_RecordInfo file = files.back();
    ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&file, nullptr, 0), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_FILE_ENDED, -3));
    const int64_t from = files[files.size() - 2].EndTime - 2;
    Tamber_RecordInfo range = timeRange(yard, 0, from, from + 4);
    ASSERT_EQ(Tamber_Client_DownloadByTime(&range, nullptr, 0), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_TIME_ENDED, -3));
    for (const RecordedEvent& e : events.events())
        if (e.category == TAMBER_CAT_WINDOW &&
            (e.code == TAMBER_WND_DOWNLOAD_FILE_ENDED || e.code == TAMBER_WND_DOWNLOAD_TIME_ENDED)) {
            EXPECT_EQ(e.p[5], TAMBER_ERR_FOLDER) << "event code " << e.code;
        }
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_DOWNLOAD_FILE_PROGRESS), 0u);
    EXPECT_EQ(sim.stat("Yard", "open_streams"), 0);
}

TEST_F(PlaybackTest, LocalFilesPlayInOrderWithSpeedSeekAndFrameSteps)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_FALSE(files.empty());
    ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&files.back(), nullptr, 0), 1);
    ASSERT_TRUE(eventually([&] { return targets().size() >= 1; }, 30000));
    const std::string path = targets()[0];

    // The four seconds of the download, twice, from the local disk.
    Tamber_RecordInfo local;
    std::memset(&local, 0, sizeof local);
    local.DeviceID = yard;
    local.Location = 0;
    local.RecordType = 3;
    local.StartTime = files.back().StartTime;
    local.EndTime = local.StartTime + 4;
    std::strncpy(local.FileName, path.c_str(), sizeof local.FileName - 1);
    const Tamber_RecordInfo two[2] = {local, local};

    // The window plays from the device first: the local playback replaces it
    // once the worker has stopped the device's stream.
    ASSERT_EQ(Tamber_Client_PlaybackByFile(258, &files.back(), 1, 0, nullptr, 0), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 10000), 1u);
    Positions positions;
    ASSERT_EQ(Tamber_Client_PlaybackByFile(258, two, 2, 0, &positionCallback, reinterpret_cast<intptr_t>(&positions)),
              1);
    EXPECT_GE(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_CLOSED), 1u) << "the device playback was stopped first";
    EXPECT_TRUE(eventually([&] { return sim.stat("Yard", "open_streams") == 0; }));
    int state = 0;
    ASSERT_EQ(Tamber_Client_GetPlayStatus(258, &state), 1);
    EXPECT_EQ(state, 3);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_STATE, 0, 258), 2u);
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_STATE, 1, 258), 1u);

    // The window's picture, sound and zoom.
    int width = 0, height = 0;
    EXPECT_TRUE(eventually([&] { return Tamber_Client_GetVideoSize(258, &width, &height) == 1; }, 5000));
    EXPECT_EQ(width, 352);
    EXPECT_EQ(height, 288);
    EXPECT_EQ(Tamber_Client_GetVideoSize(259, &width, &height), 0) << "a window that does not play";
    EXPECT_EQ(Tamber_Client_OpenSound(258), 1);
    EXPECT_EQ(Tamber_Client_CloseSound(258), 1);
    EXPECT_EQ(Tamber_Client_OpenSound(259), 0);
    EXPECT_EQ(Tamber_Client_DisplayRegion(258, 0, 0, 176, 144, 0, 0, 1), 1);
    EXPECT_EQ(Tamber_Client_DisplayRegion(258, 0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_EQ(Tamber_Client_DisplayRegion(300, 0, 0, 176, 144, 0, 0, 1), 0) << "no such playback window";

    // Slower down to an eighth, then back to normal.
    const int slower[] = {512, 256, 128};
    for (int speed : slower) {
        EXPECT_EQ(Tamber_Client_SlowPlayback(258), 1);
        EXPECT_EQ(Tamber_Client_GetPlaySpeed(258), speed);
    }
    EXPECT_EQ(Tamber_Client_SlowPlayback(258), 0);
    EXPECT_EQ(Tamber_Client_GetPlaySpeed(258), 128);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Tamber_Client_FastPlayback(258), 1);
    EXPECT_EQ(Tamber_Client_GetPlaySpeed(258), 1024);

    // A seek to the middle: the reported position follows.
    EXPECT_EQ(Tamber_Client_SeekPlayback(258, 500), 1);
    EXPECT_TRUE(eventually([&] {
        const auto p = positions.of(258);
        return !p.empty() && p.back() >= 450 && p.back() < 1000;
    }, 5000)) << "no position near the middle";

    // Frame steps hold the picture; pause leaves the steps and plays on.
    EXPECT_EQ(Tamber_Client_PlaybackNextFrame(258), 1);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(258), 4);
    EXPECT_EQ(Tamber_Client_PlaybackPreFrame(258), 1);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(258), 4);
    EXPECT_EQ(Tamber_Client_PasuePlayback(258), 1);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(258), 1);

    // Faster up to eight times; a pause sets the speed back to normal.
    const int faster[] = {2048, 4096, 8192};
    for (int speed : faster) {
        EXPECT_EQ(Tamber_Client_FastPlayback(258), 1);
        EXPECT_EQ(Tamber_Client_GetPlaySpeed(258), speed);
    }
    EXPECT_EQ(Tamber_Client_FastPlayback(258), 0);
    EXPECT_EQ(Tamber_Client_PasuePlayback(258), 1);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(258), 2);
    EXPECT_EQ(Tamber_Client_GetPlaySpeed(258), 1024);
    EXPECT_EQ(Tamber_Client_PasuePlayback(258), 1);

    // Both files play to their ends (after the stop of the device playback,
    // one stop is the change of files and one the end); then the window
    // stays stopped.
    ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 3, 258, 30000)) << "the local playback never ended";
    EXPECT_EQ(Tamber_Client_GetPlayStatus(258, &state), TAMBER_ERR_NOT_PLAYING);
    const auto p = positions.of(258);
    EXPECT_EQ(std::count(p.begin(), p.end(), -1), 2) << "one end mark per file";
    EXPECT_EQ(countWith(TAMBER_WND_PLAY_STATE, 0, 258), 3u);
}

TEST(PlaybackNames, DownloadNamesAreSafeZeroPaddedAndNeverReused)
{
    const QDateTime when(QDate(2026, 3, 5), QTime(9, 7, 3));
    struct Case {
        const char* device;
        int channel;
        const char* suffix;
        const char* name;
    } cases[] = {
        {"Gate", 0, ".h264", "Gate_1_20260305090703.h264"},
        {"Gate", 15, ".bmp", "Gate_16_20260305090703.bmp"},
        {"../up", 0, ".h264", "___up_1_20260305090703.h264"},
        {"a/b\\c", 1, ".h264", "a_b_c_2_20260305090703.h264"},
        {".hidden", 0, ".h264", "hidden_1_20260305090703.h264"},
        {"", 0, ".h264", "device_1_20260305090703.h264"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CPlaybackSession::downloadName(c.device, c.channel, when, c.suffix), QByteArray(c.name)) << c.device;

    QTemporaryDir dir;
    const QByteArray folder = dir.path().toLocal8Bit() + "/sub";
    const QByteArray first = CPlaybackSession::reserveDownloadPath(folder, "Gate_1_20260305090703.h264");
    const QByteArray second = CPlaybackSession::reserveDownloadPath(folder + "/", "Gate_1_20260305090703.h264");
    EXPECT_EQ(first, folder + "/Gate_1_20260305090703.h264");
    EXPECT_EQ(second, folder + "/Gate_1_20260305090703_1.h264");
    EXPECT_TRUE(QFile::exists(QString::fromLocal8Bit(first)));
    EXPECT_TRUE(CPlaybackSession::reserveDownloadPath(folder, "../escape.h264").isEmpty());
    EXPECT_TRUE(CPlaybackSession::reserveDownloadPath(QByteArray(), "x.h264").isEmpty());
}

TEST(PlaybackEnd, ATimePlaybackStandingStillNearItsEndEndsAfterThirtySeconds)
{
    SessionEvents listener;
    CPlaybackSession s(&listener);
    const std::time_t t0 = 1000000;
    EXPECT_EQ(s.checkEnd(950, t0), 950);
    EXPECT_EQ(s.checkEnd(950, t0 + 30), 950) << "30 s still runs";
    EXPECT_EQ(s.checkEnd(950, t0 + 31), 1000) << "more than 30 s ends it";
    EXPECT_EQ(s.checkEnd(950, t0 + 90), 950) << "the end is declared once";

    // A position that keeps moving, or one below 900, never ends.
    CPlaybackSession moving(&listener);
    for (int i = 0; i < 100; ++i)
        EXPECT_NE(moving.checkEnd(901 + (i % 2), t0 + i * 10), 1000);
    CPlaybackSession low(&listener);
    for (int i = 0; i < 10; ++i)
        EXPECT_NE(low.checkEnd(800, t0 + i * 40), 1000);
}

TEST_F(PlaybackTest, SessionSeeksInTheFileThatPlaysAndStopsItsSpeedStepsAtTheThirdLevel)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_FALSE(files.empty());
    PlaybackFileTask task;
    task.taskId = 259;
    task.deviceId = yard;
    task.window = 259;
    PlaybackFileItem item;
    item.deviceId = yard;
    item.startTime = files.back().StartTime;
    item.endTime = files.back().EndTime;
    item.path = files.back().FileName;
    item.fileSize = files.back().FileSize;
    // A first file ten times as long as the one that plays: a seek that took
    // the list's first file would go past the end of the playing one.
    PlaybackFileItem longer = item;
    longer.endTime = longer.startTime + 600;
    task.files = {longer, item};
    task.currentFile = 1;
    SessionEvents listener;
    CPlaybackSession s(&listener);
    ASSERT_GT(s.startByFile(false, task, 0, QByteArray()), 0);
    ASSERT_TRUE(eventually([&] { return listener.last() >= 0; }, 5000));
    ASSERT_LT(listener.last(), 200);
    EXPECT_TRUE(s.seekByFile(500, task, false));
    EXPECT_TRUE(eventually([&] { return listener.last() >= 490 && listener.last() < 700; }, 5000))
        << "the position after the seek: " << listener.last();
    for (int level = 1; level <= 3; ++level) {
        EXPECT_TRUE(s.changeSpeed(2)) << level;
        EXPECT_EQ(s.speedLevel(), level);
    }
    EXPECT_FALSE(s.changeSpeed(2)) << "a fourth step makes no call";
    EXPECT_TRUE(s.changeSpeed(1)) << "one step back is the third level faster";
    EXPECT_EQ(s.speedDirection(), 2);
    EXPECT_EQ(s.speedLevel(), 3);
    EXPECT_TRUE(s.changeSpeed(0));
    EXPECT_EQ(s.speedLevel(), 0);
    EXPECT_TRUE(s.pause());
    EXPECT_TRUE(s.pause());
    EXPECT_TRUE(s.stopPlayback());
    EXPECT_FALSE(s.busy());
    EXPECT_FALSE(s.changeSpeed(2)) << "an idle session refuses";
    EXPECT_FALSE(s.pause());
}

TEST_F(PlaybackTest, BusyChannelsRefuseAndUnknownTasksAnswerMinusOne)
{
    Answers answers;
    DispatchWatch watch(&Answers::observe, &answers);
    const int yard = addOnline("Yard", "yard1");
    const int slow = addOnline("Slow", "slow1");
    ASSERT_GT(yard, 0);
    ASSERT_GT(slow, 0);

    // A task the worker does not know.
    RequestMsg m;
    m.w[0] = 403;
    m.w[1] = MsgKindRequest;
    m.w[4] = 987654;
    m.w[5] = 0;
    CAppThread::postMessage(m);
    EXPECT_TRUE(eventually([&] { return answers.has(403, -1); }));

    // One channel plays in one window: a second window is refused and freed.
    const auto files = yardFiles(yard);
    ASSERT_FALSE(files.empty());
    ASSERT_EQ(Tamber_Client_PlaybackByFile(256, &files.back(), 1, 0, nullptr, 0), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 10000), 1u);
    ASSERT_EQ(Tamber_Client_PlaybackByFile(257, &files.back(), 1, 0, nullptr, 0), 1);
    EXPECT_TRUE(eventually([&] { return answers.has(403, 2); }));
    EXPECT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 257));
    int state = 0;
    EXPECT_EQ(Tamber_Client_GetPlayStatus(257, &state), TAMBER_ERR_NOT_PLAYING);
    EXPECT_EQ(Tamber_Client_GetPlayStatus(256, &state), 1);
    Tamber_Client_StopPlayback(256);
    EXPECT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 256));

    // A slow download by file: a time download of its channel is refused,
    // and stopping the file download ends it with -2.
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    const auto slowFiles = search(slow, 0, now - 300, now - 60, 2, 901);
    ASSERT_FALSE(slowFiles.empty());
    ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&slowFiles.back(), nullptr, 0), 1);
    intptr_t task = -1;
    ASSERT_TRUE(eventually([&] {
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_DOWNLOAD_FILE_PROGRESS)
                task = e.p[2];
        return task >= 0;
    }));
    const Tamber_RecordInfo range = timeRange(slow, 0, slowFiles.back().StartTime, slowFiles.back().StartTime + 10);
    ASSERT_EQ(Tamber_Client_DownloadByTime(&range, nullptr, 0), 1);
    EXPECT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_TIME_ENDED, -1));
    ASSERT_EQ(Tamber_Client_StopDownloadRecordFile(int(task)), 1);
    EXPECT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_FILE_ENDED, -2));
    EXPECT_TRUE(eventually([&] { return sim.stat("Slow", "open_streams") == 0; }));
    EXPECT_TRUE(targets().empty()) << "the stopped download never reached its end";
}

// What the connectors of Hikvision and ONVIF devices lack (record search,
// playback and downloads) is refused: each caller hears of it once, the
// window and its decoding channel are free again, no file or stream is left.
TEST_F(PlaybackTest, DevicesThatCannotPlayBackAnswerUnsupportedAndLeaveNothingRunning)
{
    Answers answers;
    DispatchWatch watch(&Answers::observe, &answers);
    const int porch = addVendorOnline("Porch", "porch1", 2);
    const int store = addVendorOnline("Store", "store1", 1);
    ASSERT_GT(porch, 0);
    ASSERT_GT(store, 0);
    const int64_t day = midnight(1);
    struct Case {
        const char* name;
        int device;
        int timeDownloadReason; // what the connector answers a download by time
    } cases[] = {{"Porch", porch, -1}, {"Store", store, -1}};
    int round = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++round;
        events.clear();

        // The search: one failed result (1, 12) with -25, also where the
        // connector does not call back.
        const size_t searches = answers.count(402, TAMBER_ERR_NOT_SUPPORTED);
        Tamber_Client_QueryDeviceRecord(c.device, 0, day, day + 3600, 0, round + 10);
        ASSERT_TRUE(eventually([&] { return answers.count(402, TAMBER_ERR_NOT_SUPPORTED) > searches; }));
        size_t results = 0;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_RECORD_FOUND) {
                ++results;
                EXPECT_EQ(e.p[0], c.device);
                EXPECT_EQ(e.p[2], TAMBER_ERR_NOT_SUPPORTED);
            }
        EXPECT_EQ(results, 1u) << "one result per search";

        // A file and a time range: the window starts, is stopped again with
        // the reason, and never opens a stream.
        Tamber_RecordInfo file;
        std::memset(&file, 0, sizeof file);
        file.DeviceID = c.device;
        file.Location = 1;
        file.RecordType = 3;
        file.FileSize = 1000;
        file.StartTime = day + 600;
        file.EndTime = day + 1200;
        std::strcpy(file.FileName, "ch01_0001.264");
        const size_t refused = answers.count(403, TAMBER_ERR_NOT_SUPPORTED);
        ASSERT_EQ(Tamber_Client_PlaybackByFile(256, &file, 1, 0, nullptr, 0), 1);
        ASSERT_EQ(Tamber_Client_PlaybackByTime(257, c.device, 0, day + 600, day + 900, nullptr, 0), 1);
        ASSERT_TRUE(eventually([&] { return answers.count(403, TAMBER_ERR_NOT_SUPPORTED) >= refused + 2; }));
        for (int window : {256, 257}) {
            SCOPED_TRACE(window);
            int state = 0;
            EXPECT_EQ(Tamber_Client_GetPlayStatus(window, &state), TAMBER_ERR_NOT_PLAYING);
            EXPECT_EQ(Tamber_Client_GetPlaybackStatus(window), 0);
            EXPECT_FALSE(CDecodeChannelPool::getInstance()->getChannel(window)->isOpened());
            std::vector<int> states, reasons;
            for (const RecordedEvent& e : windowEvents(TAMBER_WND_PLAY_STATE, c.device))
                if (e.p[4] == window) {
                    states.push_back(int(e.p[2]));
                    reasons.push_back(int(e.p[3]));
                }
            EXPECT_EQ(states, std::vector<int>({0, 1}));
            EXPECT_EQ(reasons, std::vector<int>({0, TAMBER_ERR_NOT_SUPPORTED}));
        }
        EXPECT_TRUE(windowEvents(TAMBER_WND_PLAY_OPENED, c.device).empty());
        EXPECT_TRUE(windowEvents(TAMBER_WND_PLAY_CLOSED, c.device).empty());

        // Downloads by file (twice: the first leaves the channel free) and by
        // time end at once with "not started" and the reason; no file stays.
        const Tamber_RecordInfo range = timeRange(c.device, 0, day + 600, day + 660);
        ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&file, nullptr, 0), 1);
        ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&file, nullptr, 0), 1);
        ASSERT_EQ(Tamber_Client_DownloadByTime(&range, nullptr, 0), 1);
        ASSERT_TRUE(eventually([&] {
            return windowEvents(TAMBER_WND_DOWNLOAD_FILE_ENDED, c.device).size() >= 2 &&
                   !windowEvents(TAMBER_WND_DOWNLOAD_TIME_ENDED, c.device).empty();
        }));
        for (const RecordedEvent& e : windowEvents(TAMBER_WND_DOWNLOAD_FILE_ENDED, c.device)) {
            EXPECT_EQ(e.p[2], -3);
            EXPECT_EQ(e.p[5], TAMBER_ERR_NOT_SUPPORTED);
        }
        for (const RecordedEvent& e : windowEvents(TAMBER_WND_DOWNLOAD_TIME_ENDED, c.device)) {
            EXPECT_EQ(e.p[2], -3);
            EXPECT_EQ(e.p[5], c.timeDownloadReason);
        }
        EXPECT_FALSE(answers.has(403, 2)) << "a refused download leaves its channel free";
        EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_DOWNLOAD_FILE_PROGRESS), 0u);
        EXPECT_TRUE(QDir(downloads).entryList(QDir::Files).isEmpty()) << "no file of a download that never started";
        EXPECT_EQ(sim.stat(c.name, "open_streams"), 0);
    }

    // The windows serve the next playback: a file of the maker's device.
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    const auto files = yardFiles(yard);
    ASSERT_FALSE(files.empty());
    ASSERT_EQ(Tamber_Client_PlaybackByFile(256, &files.back(), 1, 0, nullptr, 0), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 10000), 1u);
    int state = 0;
    EXPECT_EQ(Tamber_Client_GetPlayStatus(256, &state), 1);
    EXPECT_EQ(state, 2);
}

// Login handles of different makers' libraries count separately: a search of
// one device never reports as another device that has the same handle.
TEST_F(PlaybackTest, SearchResultsNameTheSearchedDeviceWhenLoginHandlesAreEqual)
{
    Answers answers;
    DispatchWatch watch(&Answers::observe, &answers);
    int yard = addOnline("Yard", "yard1");
    int store = addVendorOnline("Store", "store1", 1);
    ASSERT_GT(yard, 0);
    ASSERT_GT(store, 0);
    // Each new login takes the next handle of its library: log the device
    // with the lower handle in again until both are equal.
    for (int i = 0; i < 64 && loginHandleOf(yard) != loginHandleOf(store); ++i) {
        if (loginHandleOf(yard) < loginHandleOf(store)) {
            ASSERT_EQ(Tamber_Client_RemoveDevice(yard), 1);
            yard = addOnline("Yard", "yard1");
        } else {
            ASSERT_EQ(Tamber_Client_RemoveDevice(store), 1);
            store = addVendorOnline("Store", "store1", 1);
        }
        ASSERT_GT(yard, 0);
        ASSERT_GT(store, 0);
    }
    ASSERT_EQ(loginHandleOf(yard), loginHandleOf(store));
    ASSERT_GT(loginHandleOf(yard), 0);

    events.clear();
    const int64_t day = midnight(1);
    Tamber_Client_QueryDeviceRecord(store, 0, day, day + 3600, 0, 30);
    ASSERT_TRUE(eventually([&] { return answers.has(402, TAMBER_ERR_NOT_SUPPORTED); }));
    std::vector<intptr_t> devices;
    for (const RecordedEvent& e : events.events())
        if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_RECORD_FOUND)
            devices.push_back(e.p[0]);
    EXPECT_EQ(devices, std::vector<intptr_t>({store}));

    // The maker's device finds its own files under its own id.
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    const auto found = search(yard, 0, now - 600, now - 60, 4, 31);
    ASSERT_FALSE(found.empty());
    for (const Tamber_RecordInfo& r : found)
        EXPECT_EQ(r.DeviceID, yard);
}

// A recording made from a live window of the simulated device, found in the
// local recording index and played from a start position: from the record's
// own span, from the span the index keeps for the file's name (a record that
// carries no times), and from the start when the position lies past the
// recording. Positions and picture times rise and the end is reported.
TEST_F(PlaybackTest, LocalRecordingOfTheIndexPlaysFromItsStartPositionToItsEnd)
{
    const int yard = addOnline("Yard", "yard1");
    ASSERT_GT(yard, 0);
    // Live video of channel 0 in window 5, recorded by hand for six seconds.
    ASSERT_EQ(Tamber_Client_CreatePlayWindow(5, 0, 0), 0);
    ASSERT_EQ(Tamber_Client_StartPreview(yard, 5, 0, 0), 1);
    ASSERT_TRUE(eventually([&] {
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_OPENED && e.p[2] == 5)
                return true;
        return false;
    }));
    const QString root = home.file("records");
    const int64_t began = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(Tamber_Client_StartManualRecord(5, 0, root.toLocal8Bit().constData()), 1);
    ASSERT_TRUE(eventually([&] { return QDateTime::currentSecsSinceEpoch() >= began + 7; }, 30000));
    ASSERT_EQ(Tamber_Client_StopManualRecord(5), 1);
    Tamber_RecordInfo found[4];
    int count = 0;
    ASSERT_TRUE(eventually([&] {
        count = 4;
        std::memset(found, 0, sizeof found);
        return Tamber_Client_QureyLocalRecordByChannel(yard, 0, began - 5, began + 60, 0, found, &count) == 1;
    })) << "the recording never reached the index";
    Tamber_Client_StopPreview(yard, 0);
    const Tamber_RecordInfo recorded = found[0];
    ASSERT_EQ(count, 1);
    ASSERT_EQ(recorded.Location, 0);
    ASSERT_GE(recorded.EndTime - recorded.StartTime, 5);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(recorded.FileName))) << recorded.FileName;

    struct Case {
        const char* what;
        int recordType;
        bool times;         // the record carries the recording's span
        int64_t start;      // start position
        int lowest, highest; // the first position reported, per mille
    } cases[] = {
        {"span of the record", 0, true, recorded.StartTime + 3, 300, 700},
        {"span of the index", 2, false, recorded.StartTime + 3, 300, 700},
        {"start past the recording", 2, false, recorded.EndTime + 60, 0, 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        Tamber_RecordInfo r = recorded;
        r.RecordType = c.recordType;
        if (!c.times)
            r.StartTime = r.EndTime = 0;
        struct Reports {
            QMutex mutex;
            std::vector<std::pair<int, int64_t>> seen; // (position, time)
        } reports;
        auto onPosition = [](int window, int position, int64_t time, intptr_t user) {
            auto* rep = reinterpret_cast<Reports*>(user);
            QMutexLocker l(&rep->mutex);
            if (window == 258)
                rep->seen.emplace_back(position, time);
        };
        auto seen = [&] {
            QMutexLocker l(&reports.mutex);
            return reports.seen;
        };
        ASSERT_EQ(Tamber_Client_PlaybackByFile(258, &r, 1, c.start, onPosition, reinterpret_cast<intptr_t>(&reports)),
                  1);
        // Held at once, so that the first report shows where it started
        // however late the report comes.
        ASSERT_EQ(Tamber_Client_PasuePlayback(258), 1);
        int state = 0;
        ASSERT_EQ(Tamber_Client_GetPlayStatus(258, &state), 2);
        EXPECT_EQ(state, 3);
        // The first report: where the start position lies in the recording.
        ASSERT_TRUE(eventually([&] { return !seen().empty(); }));
        const int first = seen().front().first;
        EXPECT_GE(first, c.lowest);
        EXPECT_LE(first, c.highest);
        ASSERT_EQ(Tamber_Client_PasuePlayback(258), 1);
        ASSERT_EQ(Tamber_Client_GetPlayStatus(258, &state), 1);
        // Positions and picture times rise while it plays.
        ASSERT_TRUE(eventually([&] {
            const auto s = seen();
            return s.size() >= 2 && s.back().first > s.front().first && s.back().second > 0;
        })) << "no progress";
        for (const auto& s : seen())
            if (s.first >= 0 && s.second > 0) {
                EXPECT_GE(s.second, recorded.StartTime - 2);
                EXPECT_LE(s.second, recorded.EndTime + 2);
            }
        if (!c.times) {
            PlaybackFileTask task;
            ASSERT_TRUE(CQueryResultStore::getInstance()->getFileTask(258, task));
            EXPECT_EQ(task.files.at(0).startTime, recorded.StartTime) << "the span the index keeps";
            EXPECT_EQ(task.files.at(0).endTime, recorded.EndTime);
        }
        // The end: the callback's end mark and the stop of the window.
        ASSERT_TRUE(waitWith(TAMBER_WND_PLAY_STATE, 1, 1, 258, 30000)) << "the playback never ended";
        const auto s = seen();
        EXPECT_EQ(std::count_if(s.begin(), s.end(), [](const auto& p) { return p.first == -1; }), 1);
        EXPECT_EQ(Tamber_Client_GetPlayStatus(258, &state), TAMBER_ERR_NOT_PLAYING);
        EXPECT_EQ(countWith(TAMBER_WND_PLAY_STATE, 0, 258), 1u);
    }
}

// A download whose device stops sending halfway is ended once its stall limit
// (shortened here) has passed: the client hears why and keeps what arrived,
// and the device's stream is closed.
TEST_F(PlaybackTest, ADownloadWhoseDataStopsIsEndedAfterItsStallLimit)
{
    struct ShortStallLimit {
        ShortStallLimit() { CPlaybackSession::setDownloadStallSeconds(2); }
        ~ShortStallLimit() { CPlaybackSession::setDownloadStallSeconds(CPlaybackSession::kStallSeconds); }
    } limit;
    const int stall = addOnline("Stall", "stall1");
    ASSERT_GT(stall, 0);
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    std::vector<Tamber_RecordInfo> files;
    for (const auto& r : search(stall, 0, now - 300, now - 60, 2, 902))
        if (r.EndTime <= now - 5)
            files.push_back(r);
    ASSERT_FALSE(files.empty());

    // By file: progress up to the half, then the stall, then the stop.
    ASSERT_EQ(Tamber_Client_StartDownloadRecordFile(&files.back(), nullptr, 0), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_FILE_ENDED, -4)) << "the stalled download was never ended";
    ASSERT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_FILE_ENDED, -2)) << "the stop follows";
    std::vector<int> progress;
    for (const RecordedEvent& e : events.events()) {
        if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_DOWNLOAD_FILE_PROGRESS)
            progress.push_back(int(e.p[5]));
        if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_DOWNLOAD_FILE_ENDED && e.p[2] == -4) {
            EXPECT_EQ(e.p[0], stall);
            EXPECT_EQ(e.p[1], 0);
        }
    }
    ASSERT_FALSE(progress.empty());
    EXPECT_GE(*std::max_element(progress.begin(), progress.end()), 400);
    EXPECT_LT(*std::max_element(progress.begin(), progress.end()), 1000);
    EXPECT_TRUE(eventually([&] { return sim.stat("Stall", "open_streams") == 0; }));
    EXPECT_TRUE(targets().empty()) << "a stalled download never counts as done";
    const QStringList written = QDir(downloads).entryList({"Stall_1_*.h264"}, QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(head((downloads + "/" + written.at(0)).toStdString(), 4), QByteArray("\x00\x00\x01\xFC", 4))
        << "what arrived is kept";

    // By time: the same.
    const Tamber_RecordInfo range = timeRange(stall, 0, files.back().StartTime, files.back().StartTime + 10);
    ASSERT_EQ(Tamber_Client_DownloadByTime(&range, nullptr, 0), 1);
    ASSERT_TRUE(waitWith(TAMBER_WND_DOWNLOAD_TIME_ENDED, -4)) << "the stalled download was never ended";
    EXPECT_TRUE(eventually([&] { return sim.stat("Stall", "open_streams") == 0; }));
    EXPECT_EQ(countWith(TAMBER_WND_DOWNLOAD_FILE_ENDED, -4), 1u) << "each stall is reported once";
    EXPECT_EQ(countWith(TAMBER_WND_DOWNLOAD_TIME_ENDED, -4), 1u);
    EXPECT_TRUE(targets().empty());
}
