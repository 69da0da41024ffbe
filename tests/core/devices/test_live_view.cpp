// Live video end to end: the exports open channels of simulated devices in
// real X11 windows of a private Xvfb, the windows show the channels' pictures,
// and stops, refusals, lost devices and snapshots give the events the caller
// relies on.

#include "../api/ApiFixture.h"

#include "DevSimProcess.h"
#include "HeldWorker.h"
#include "PlayerTestUtil.h"
#include "StandsStill.h"
#include "Velnix.h"
#include "X11Test.h"

#include "bus/CLogicMdl.h"
#include "bus/CMonitorHandle.h"
#include "bus/CRequestRouter.h"
#include "decode/CDecodeChannelPool.h"
#include "devices/CMonitorMdl.h"
#include "devices/CRealPlaySession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

const char* kIni = R"(
[device.Gate]
address = 127.0.0.171
password = gate1
serial = GATE0071
analog = 4
audio = 1

[device.Hall]
address = 127.0.0.172
password = hall1
serial = HALL0072
analog = 2
width = 704
height = 576
)";

using playertest::Bmp;
using playertest::eventually;
using playertest::readBmp;

// Snapshot events carry the picture's path only during the call: keep a copy.
QMutex g_pathMutex;
std::vector<std::string> g_snapshotPaths;
// The paths that pictures not written were to have (p5).
std::vector<std::string> g_unwrittenPaths;

int liveCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t p6,
                 intptr_t user)
{
    if (category == TAMBER_CAT_WINDOW && code == TAMBER_WND_SNAPSHOT) {
        QMutexLocker l(&g_pathMutex);
        g_snapshotPaths.push_back(p4 ? reinterpret_cast<const char*>(p4) : "");
        g_unwrittenPaths.push_back(p5 ? reinterpret_cast<const char*>(p5) : "");
    }
    return EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, user);
}

using playertest::nearColour;

// Position of the first event of that category and code, -1 when none.
int positionOf(const EventRecorder& r, int category, int code, intptr_t p3)
{
    const auto all = r.events();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].category == category && all[i].code == code && all[i].p[2] == p3)
            return int(i);
    return -1;
}

class LiveViewTest : public ostrel::test::X11Test {
protected:
    void SetUp() override
    {
        X11Test::SetUp();
        if (HasFatalFailure())
            return;
        {
            QMutexLocker l(&g_pathMutex);
            g_snapshotPaths.clear();
            g_unwrittenPaths.clear();
        }
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &liveCallback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
        gate = addOnline("Gate", "gate1");
        ASSERT_GT(gate, 0);
    }
    void TearDown() override
    {
        Tamber_Client_UnInit();
        for (Window w : windows_)
            XDestroyWindow(dpy_, w);
        X11Test::TearDown();
    }

    // Adds a simulated device and waits until the login worker has it online.
    int addOnline(const std::string& name, const char* password)
    {
        const auto a = sim.device(name);
        return addDeviceOnline(a.ip, a.port, name, password);
    }
    // A mapped X11 window bound to a live window number.
    Window bindWindow(int number, int w = 352, int h = 288)
    {
        Window win = makeWindow(20 + 30 * (number % 30), 20, w, h);
        windows_.push_back(win);
        Tamber_Client_CreatePlayWindow(number, static_cast<intptr_t>(win), 0);
        return win;
    }
    bool showsChannel(Window win, int channel, int w = 352, int h = 288)
    {
        int x, y;
        simmedia::backgroundProbe(w, h, &x, &y);
        return eventually([&] { return nearColour(pixel(win, x, y), simmedia::channelColour(channel)); });
    }
    bool waitOpened(int window, int ms = 20000)
    {
        return events.waitFor(
            [&](const std::vector<RecordedEvent>& all) {
                for (const RecordedEvent& e : all)
                    if (e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_OPENED && e.p[2] == window)
                        return true;
                return false;
            },
            ms);
    }
    CMonitorMdl* monitor() { return CRequestRouter::getInstance()->getLogicMdl()->monitorMdl(); }
    std::vector<std::string> snapshotPaths()
    {
        QMutexLocker l(&g_pathMutex);
        return g_snapshotPaths;
    }
    std::vector<std::string> unwrittenPaths()
    {
        QMutexLocker l(&g_pathMutex);
        return g_unwrittenPaths;
    }

    std::vector<Window> windows_;
    TempHome home;
    EventRecorder events;
    DevSimProcess sim;
    int gate = 0;
};

} // namespace

TEST_F(LiveViewTest, PreviewShowsTheChannelAndStopClosesItOnce)
{
    Window win = bindWindow(10);
    int dev = -1, ch = -1;
    EXPECT_EQ(Tamber_Client_GetWndChannelInfo(10, &dev, &ch), 0);
    EXPECT_EQ(Tamber_Client_GetWndChannelInfo(10, nullptr, &ch), -1);
    EXPECT_EQ(Tamber_Client_GetWndChannelInfo(700, &dev, &ch), -37);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(10), 0);

    ASSERT_EQ(Tamber_Client_StartPreview(gate, 10, 2, 0), 1);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(10), 1) << "playing from the moment it is asked for";
    ASSERT_TRUE(waitOpened(10));
    const auto live = events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].p[0], gate);
    EXPECT_EQ(live[0].p[1], 2);
    EXPECT_EQ(live[0].p[2], 0);
    EXPECT_EQ(live[0].p[5], 0);
    const auto opened = events.eventsOf(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].p[0], gate);
    EXPECT_EQ(opened[0].p[1], 2);
    EXPECT_EQ(opened[0].p[5], 0);
    EXPECT_LT(positionOf(events, TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT, 0),
              positionOf(events, TAMBER_CAT_WINDOW, TAMBER_WND_OPENED, 10));

    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PICTURE_SIZE, 20000), 1u);
    const auto size = events.eventsOf(TAMBER_CAT_WINDOW, TAMBER_WND_PICTURE_SIZE);
    EXPECT_EQ(size[0].p[0], 10);
    EXPECT_EQ(size[0].p[1], 352);
    EXPECT_EQ(size[0].p[2], 288);
    EXPECT_TRUE(showsChannel(win, 2)) << "the window never showed channel 2's picture";
    EXPECT_EQ(Tamber_Client_GetWndChannelInfo(10, &dev, &ch), 1);
    EXPECT_EQ(dev, gate);
    EXPECT_EQ(ch, 2);
    EXPECT_EQ(sim.stat("Gate", "open_streams"), 1);
    // The picture size is reported once while it stays the same: counted
    // after ten more pictures.
    const auto decodedIn10 = [] {
        VELNIX_PortStats s{};
        VELNIX_GetPortStats(10, &s);
        return s.framesDecoded;
    };
    const uint64_t before10 = decodedIn10();
    ASSERT_TRUE(eventually([&] { return decodedIn10() >= before10 + 10; }));
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_PICTURE_SIZE), 1u);

    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(10), 1);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(10), 0);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED), 1u);
    const int liveClosed = positionOf(events, TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED, 10);
    const int wndClosed = positionOf(events, TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, 10);
    ASSERT_GE(liveClosed, 0);
    EXPECT_LT(liveClosed, wndClosed);
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 0; }));
    EXPECT_EQ(monitor()->sessionCount(), 0u);

    // A second stop posts nothing: a refused open of another window after
    // it goes through the same worker, and once its result is there nothing
    // has come for window 10.
    const size_t before = events.count();
    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(10), 1);
    bindWindow(11);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 11, 9, 0), 1); // the device has 4 channels
    ASSERT_TRUE(events.waitFor([](const std::vector<RecordedEvent>& evs) {
        for (const RecordedEvent& e : evs)
            if (e.category == TAMBER_CAT_LIVE && e.code == TAMBER_LIVE_OPEN_RESULT && e.p[1] == 9)
                return true;
        return false;
    }, 30000));
    const auto after = events.events();
    for (size_t i = before; i < after.size(); ++i)
        EXPECT_NE(after[i].p[2], 10) << "event " << after[i].category << "," << after[i].code;
}

// Opening all pairs the live windows in ascending order (every number has
// its record from the start) with the devices in id order, channel 0 of each
// on the stream asked for, until either runs out.
TEST_F(LiveViewTest, PreviewAllOpensChannelZeroOfEachDeviceInTheWindowsInOrder)
{
    const int hall = addOnline("Hall", "hall1");
    ASSERT_GT(hall, gate);
    // Side by side, so that no window hides another's pixels.
    Window wins[3];
    for (int i = 0; i < 3; ++i) {
        wins[i] = makeWindow(20 + 200 * i, 400, 176, 144);
        windows_.push_back(wins[i]);
        Tamber_Client_CreatePlayWindow(i, static_cast<intptr_t>(wins[i]), 0);
    }
    const Window first = wins[0], second = wins[1];

    ASSERT_EQ(Tamber_Client_StartPreviewAll(1), 1);
    ASSERT_TRUE(waitOpened(0));
    ASSERT_TRUE(waitOpened(1));
    const struct {
        int window, device;
        Window win;
    } expected[] = {{0, gate, first}, {1, hall, second}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.window);
        int dev = -1, ch = -1;
        EXPECT_EQ(Tamber_Client_GetWndChannelInfo(e.window, &dev, &ch), 1);
        EXPECT_EQ(dev, e.device);
        EXPECT_EQ(ch, 0);
        EXPECT_TRUE(showsChannel(e.win, 0, 176, 144));
        // The extra stream: the devices' small picture.
        int w = 0, h = 0;
        EXPECT_TRUE(eventually([&] { return Tamber_Client_GetVideoSize(e.window, &w, &h) == 1; }));
        EXPECT_EQ(w, 176);
        EXPECT_EQ(h, 144);
    }
    const auto live = events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT);
    ASSERT_EQ(live.size(), 2u);
    for (const RecordedEvent& e : live) {
        EXPECT_EQ(e.p[1], 0);
        EXPECT_EQ(e.p[2], 1) << "stream type";
        EXPECT_EQ(e.p[5], 0);
    }
    EXPECT_EQ(sim.stat("Gate", "open_streams"), 1);
    EXPECT_EQ(sim.stat("Hall", "open_streams"), 1);
    // No device was left for the third window.
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(2), 0);

    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(0), 1);
    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(1), 1);
    EXPECT_TRUE(eventually([&] { return monitor()->sessionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Hall", "open_streams") == 0; }));
}

TEST_F(LiveViewTest, RefusedStreamFailsOnceAndFreesTheWindow)
{
    bindWindow(12);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 12, 9, 0), 1); // the device has 4 channels
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT, 20000), 1u);
    // Another refused open after it, through the same worker: once its result
    // is there, a repeat of the first would have come.
    bindWindow(13);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 13, 8, 0), 1);
    ASSERT_TRUE(events.waitFor([](const std::vector<RecordedEvent>& evs) {
        for (const RecordedEvent& e : evs)
            if (e.category == TAMBER_CAT_LIVE && e.code == TAMBER_LIVE_OPEN_RESULT && e.p[1] == 8)
                return true;
        return false;
    }, 30000));
    auto live = events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT);
    live.erase(std::remove_if(live.begin(), live.end(), [](const RecordedEvent& e) { return e.p[1] == 8; }),
               live.end());
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].p[0], gate);
    EXPECT_EQ(live[0].p[1], 9);
    EXPECT_EQ(live[0].p[5], -1);
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED), 0u);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(12), 0);
    CDecodeChannel* ch = CDecodeChannelPool::getInstance()->getChannel(12);
    ASSERT_NE(ch, nullptr);
    EXPECT_FALSE(ch->isOpened()) << "the refused open leaves the decoding channel closed";
}

// A device that cannot log in: its window closes and waits for it, as the
// windows of a lost device do ((2, 3) and (3, 1) in place of a failed open),
// and no session is left.
TEST_F(LiveViewTest, OpenForADeviceThatCannotLogInWaitsForIt)
{
    // Nothing listens there: the device never comes online.
    const int id = Tamber_Client_AddDeviceByIP("127.0.0.179", 1, "admin", "x", 0, "Nowhere", 0);
    ASSERT_GT(id, 0);
    bindWindow(14);
    ASSERT_EQ(Tamber_Client_StartPreview(id, 14, 0, 0), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST, 2, 14, 20000))
        << "the window does not wait for its device";
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, 2, 14, 20000));
    for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT))
        EXPECT_NE(e.p[0], id) << "a failed open that nothing follows";
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_OPENED), 0u);
    const PlayWindowFields f = CRequestRouter::getInstance()->getPreviewWindow(14)->snapshot();
    EXPECT_EQ(f.deviceId, id);
    EXPECT_EQ(f.reconnectFlag, 1);
    EXPECT_EQ(monitor()->sessionCount(), 0u);
}

TEST_F(LiveViewTest, LostDeviceClosesItsWindowsAndKeepsThemForReopening)
{
    bindWindow(20);
    bindWindow(21);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 20, 0, 0), 1);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 21, 1, 1), 1);
    ASSERT_TRUE(waitOpened(20));
    ASSERT_TRUE(waitOpened(21));
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PICTURE_SIZE, 20000), 1u);
    events.clear();

    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 20000), 1u);
    const int lost = positionOf(events, TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 0);
    for (int w : {20, 21}) {
        const int l = positionOf(events, TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST, w);
        const int c = positionOf(events, TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, w);
        ASSERT_GE(l, 0) << w;
        ASSERT_GE(c, 0) << w;
        EXPECT_LT(l, c);
        EXPECT_LT(c, lost);
    }
    // Window 0, which the new device reserved for itself, is closed the same way.
    std::vector<RecordedEvent> lostLive;
    for (const RecordedEvent& e : events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED_LOST))
        if (e.p[2] == 20 || e.p[2] == 21)
            lostLive.push_back(e);
    ASSERT_EQ(lostLive.size(), 2u);
    for (const RecordedEvent& e : lostLive) {
        EXPECT_EQ(e.p[0], gate);
        EXPECT_EQ(e.p[1], e.p[2] == 20 ? 0 : 1);
        EXPECT_EQ(e.p[5], e.p[2] == 20 ? 0 : 1) << "the stream type";
    }
    for (int w : {20, 21}) {
        const PlayWindowFields f = CRequestRouter::getInstance()->getPreviewWindow(w)->snapshot();
        EXPECT_EQ(f.deviceId, gate);
        EXPECT_EQ(f.channel, w - 20);
        EXPECT_EQ(f.streamType, w - 20);
        EXPECT_EQ(f.reconnectFlag, 1);
        EXPECT_EQ(f.pendingOpen, 1);
    }
    // The live-view worker lets the lost streams go.
    EXPECT_TRUE(eventually([&] { return monitor()->sessionCount() == 0; }));
}

TEST_F(LiveViewTest, SnapshotsOfWindowsAndOfChannelsNobodyWatches)
{
    bindWindow(30);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 30, 1, 0), 1);
    ASSERT_TRUE(waitOpened(30));
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PICTURE_SIZE, 20000), 1u);
    int px, py;
    simmedia::backgroundProbe(352, 288, &px, &py);

    struct Case {
        const char* what;
        int channel;      // -1: the window's
        bool ok;
        const char* path; // the picture's path, when not one in the test's folder
    } cases[] = {{"playing window", -1, true, nullptr},
                 {"channel nobody watches", 3, true, nullptr},
                 {"refused channel", 9, false, nullptr},
                 {"a folder that takes no file", -1, false, "/sys/shots/pic.bmp"}};
    int n = 0;
    for (const Case& c : cases) {
        const std::string path = c.path ? std::string(c.path) : home.file(QString("shots/%1/pic.bmp").arg(n)).toStdString();
        if (c.channel < 0)
            ASSERT_EQ(Tamber_Client_CaptureByWnd(30, 0, path.c_str()), 1);
        else
            ASSERT_EQ(Tamber_Client_CaptureByChannel(gate, c.channel, 0, path.c_str()), 1);
        ++n;
        ASSERT_TRUE(events.waitFor(
            [&](const std::vector<RecordedEvent>& all) {
                int got = 0;
                for (const RecordedEvent& e : all)
                    got += e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_SNAPSHOT;
                return got >= n;
            },
            20000))
            << c.what;
        const auto shots = events.eventsOf(TAMBER_CAT_WINDOW, TAMBER_WND_SNAPSHOT);
        const RecordedEvent& e = shots.back();
        EXPECT_EQ(e.p[0], gate) << c.what;
        EXPECT_EQ(e.p[5], c.ok ? 0 : -1) << c.what;
        // A picture that was not written is reported without a path, with
        // the path it was to have beside it.
        EXPECT_EQ(snapshotPaths().back(), c.ok ? path : std::string()) << c.what;
        EXPECT_EQ(unwrittenPaths().back(), c.ok ? std::string() : path) << c.what;
        if (!c.ok) {
            EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << c.what;
            continue;
        }
        const Bmp b = readBmp(path);
        ASSERT_TRUE(b.ok) << c.what;
        EXPECT_EQ(b.width, 352) << c.what;
        EXPECT_EQ(b.height, 288) << c.what;
        EXPECT_TRUE(nearColour(b.at(px, py), simmedia::channelColour(c.channel < 0 ? 1 : c.channel))) << c.what;
    }
    // The hidden channel's session is gone; the window's stays.
    EXPECT_EQ(monitor()->sessionCount(), 1u);
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 1; }));
    // A window that shows nothing takes no snapshot.
    EXPECT_EQ(Tamber_Client_CaptureByWnd(31, 0, nullptr), 0);
}

TEST_F(LiveViewTest, SessionVolumeReadsBackAndAnAviOfTheStreamOpensInFfprobe)
{
    // The session alone, as the live-view worker drives it, on window 40.
    CRealPlaySession s(gate, 0, 40);
    ASSERT_TRUE(s.OpenVideo(0, 40));
    ASSERT_TRUE(eventually([&] {
        int w = 0, h = 0;
        return CDecodeChannelPool::getInstance()->getChannel(40)->GetVideoSize(0, &w, &h);
    }));
    for (int level = 0; level <= 10; ++level) {
        ASSERT_TRUE(s.SetVolume(level));
        int got = -1;
        ASSERT_TRUE(s.GetVolume(&got));
        EXPECT_EQ(got, level);
    }
    // A second open while the stream runs replaces the stream.
    ASSERT_TRUE(s.OpenVideo(0, 40));
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 1; }));

    const QByteArray root = home.file("records").toLocal8Bit();
    ASSERT_TRUE(s.StartPlanRecord(root));
    EXPECT_TRUE(s.IsPlanRecording());
    EXPECT_EQ(monitor()->isRecording(gate, 0), 0) << "the worker has no session of its own for this channel";
    // Records at least 2.5 s and until the file holds 25 video chunks (the
    // stream comes in real time; a loaded machine may take longer).
    CDecodeChannel* channel = CDecodeChannelPool::getInstance()->getChannel(40);
    const auto videoChunks = [&] {
        QFile f(QString::fromLocal8Bit(channel->CurrentRecordFile().c_str()));
        return f.open(QIODevice::ReadOnly) ? f.readAll().count("00dc") : 0;
    };
    QElapsedTimer recorded;
    recorded.start();
    ASSERT_TRUE(eventually([&] { return recorded.elapsed() >= 2500 && videoChunks() >= 25; }, 30000));
    ASSERT_TRUE(s.StopPlanRecord());
    const qint64 recordedMs = recorded.elapsed();
    const std::string avi = (root + "/41/" + s.planFileName()).toStdString();
    ASSERT_TRUE(QFile::exists(QString::fromStdString(avi))) << avi;
    EXPECT_EQ(s.CloseVideo(), 0);
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 0; }));

    std::string out;
    if (FILE* p = popen(("ffprobe -v error -count_frames -show_entries stream=codec_type,codec_name,nb_read_frames,width,"
                         "height -of csv=p=0 '" + avi + "' 2>&1").c_str(),
                        "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    EXPECT_NE(out.find("h264,video,352,288"), std::string::npos) << out;
    EXPECT_NE(out.find("pcm_s16le,audio"), std::string::npos) << out;
    // 25 frames per second for as long as it recorded, from the first key
    // frame on.
    const size_t at = out.find("h264,video,352,288,");
    ASSERT_NE(at, std::string::npos) << out;
    const int frames = std::atoi(out.c_str() + at + std::strlen("h264,video,352,288,"));
    EXPECT_GE(frames, 25) << out;
    EXPECT_LE(frames, 25 * recordedMs / 1000 + 25) << out << " in " << recordedMs << " ms";
}

TEST_F(LiveViewTest, ColourSoundRegionAndRenderSwitchOfAPlayingWindow)
{
    Window win = bindWindow(50);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 50, 3, 0), 1);
    ASSERT_TRUE(waitOpened(50));
    ASSERT_TRUE(showsChannel(win, 3));
    int w = 0, h = 0;
    EXPECT_EQ(Tamber_Client_GetVideoSize(50, &w, nullptr), -1);
    ASSERT_EQ(Tamber_Client_GetVideoSize(50, &w, &h), 1);
    EXPECT_EQ(w, 352);
    EXPECT_EQ(h, 288);

    const int32_t colour[4] = {70, 60, 66, 64};
    EXPECT_EQ(Tamber_Client_SetColorInfo(50, colour), 0);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_COLOR_LOG), 1u);
    int32_t got[4] = {};
    EXPECT_EQ(Tamber_Client_GetColorInfo(50, got), 0);
    EXPECT_EQ(std::vector<int32_t>(got, got + 4), std::vector<int32_t>(colour, colour + 4));
    const int32_t plain[4] = {64, 64, 64, 64};
    EXPECT_EQ(Tamber_Client_SetColorInfo(50, plain), 0);

    EXPECT_EQ(Tamber_Client_OpenSound(50), 1);
    EXPECT_EQ(Tamber_Client_isSounding(50), 1);
    EXPECT_EQ(Tamber_Client_CloseSound(50), 1);
    EXPECT_EQ(Tamber_Client_isSounding(50), 0);
    ASSERT_TRUE(events.waitFor([](const std::vector<RecordedEvent>& all) {
        int n = 0;
        for (const RecordedEvent& e : all)
            n += e.category == TAMBER_CAT_WINDOW && e.code == TAMBER_WND_SOUND_LOG;
        return n >= 2;
    }));
    const auto sound = events.eventsOf(TAMBER_CAT_WINDOW, TAMBER_WND_SOUND_LOG);
    EXPECT_EQ(sound[0].p[2], 1);
    EXPECT_EQ(sound[1].p[2], 0);

    // Rendering off: the window keeps what it was cleared to.
    ASSERT_EQ(Tamber_Client_SetPlayRenderStatus(50, -1, 0), 1);
    // Drawing stops (a picture on its way may still land) while decoding
    // goes on; the window is cleared and stays so for further pictures.
    const auto drawn = [] {
        VELNIX_PortStats s{};
        VELNIX_GetPortStats(50, &s);
        return static_cast<long long>(s.framesDrawn);
    };
    const auto decoded = [] {
        VELNIX_PortStats s{};
        VELNIX_GetPortStats(50, &s);
        return static_cast<long long>(s.framesDecoded);
    };
    ASSERT_TRUE(standsStill(drawn, decoded)) << "window 50 draws on";
    XClearWindow(dpy_, win);
    XSync(dpy_, False);
    ASSERT_TRUE(standsStill(drawn, decoded)) << "window 50 draws on";
    int px, py;
    simmedia::backgroundProbe(352, 288, &px, &py);
    EXPECT_TRUE(nearColour(pixel(win, px, py), simmedia::Rgb{0, 0, 0}));
    ASSERT_EQ(Tamber_Client_SetPlayRenderStatus(50, 51, 1), 1);
    EXPECT_TRUE(showsChannel(win, 3));

    // A zoom region and back; the picture stays the channel's.
    EXPECT_EQ(Tamber_Client_DisplayRegion(50, 0, 0, 176, 144, 0, 0, 1), 1);
    EXPECT_EQ(Tamber_Client_DisplayRegion(50, 0, 0, 0, 0, 0, 0, 0), 1);
    EXPECT_TRUE(showsChannel(win, 3));
    EXPECT_EQ(Tamber_Client_DisplayRegion(51, 0, 0, 176, 144, 0, 0, 1), 0) << "window 51 shows nothing";
}

TEST_F(LiveViewTest, RemovingAPlayingDeviceClosesItsWindowsAndLogsItOut)
{
    bindWindow(60);
    bindWindow(61);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 60, 0, 0), 1);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 61, 1, 0), 1);
    ASSERT_TRUE(waitOpened(60));
    ASSERT_TRUE(waitOpened(61));
    events.clear();
    EXPECT_GE(Tamber_Client_RemoveDevice(gate), 0) << "0 or more: removed";
    for (int w : {60, 61}) {
        EXPECT_GE(positionOf(events, TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED, w), 0) << w;
        EXPECT_GE(positionOf(events, TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED, w), 0) << w;
        EXPECT_EQ(Tamber_Client_IsWindowPlaying(w), 0) << w;
    }
    Tamber_DeviceInfo d;
    EXPECT_EQ(Tamber_Client_GetDeviceInfo(gate, &d), -2);
    EXPECT_EQ(monitor()->sessionCount(), 0u);
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 0; }));
}

TEST_F(LiveViewTest, OpenWaitingForALoginRunsOnceTheDeviceIsOnline)
{
    // The live-view worker finds the device not logged in: it asks the login
    // worker first and opens the window after the answer.
    CDataCenter::getInstance()->setDeviceState(gate, DeviceStateNone);
    Window win = bindWindow(15);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 15, 1, 0), 1);
    ASSERT_TRUE(waitOpened(15));
    const auto live = events.eventsOf(TAMBER_CAT_LIVE, TAMBER_LIVE_OPEN_RESULT);
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0].p[5], 0);
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(gate), DeviceStateOnline);
    EXPECT_TRUE(showsChannel(win, 1));
}

TEST_F(LiveViewTest, QuickOpensAndStopsWhileBlocksArriveLeaveNothingBehind)
{
    // Sessions are closed and destroyed while the device's blocks keep
    // coming; under the sanitizers a block that reached a destroyed session
    // would end the run.
    bindWindow(16);
    bindWindow(17);
    for (int i = 0; i < 20; ++i) {
        Tamber_Client_StartPreview(gate, 16, i % 4, i % 2);
        Tamber_Client_StartPreview(gate, 17, (i + 1) % 4, 0);
        QThread::msleep(static_cast<unsigned long>((i % 4) * 15));
        Tamber_Client_StopPreviewByWnd(16);
        if (i % 3 == 0)
            Tamber_Client_StopPreview(gate, (i + 1) % 4);
    }
    Tamber_Client_StopPreviewByWnd(17);
    EXPECT_TRUE(eventually([&] { return monitor()->sessionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 0; }));
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(16), 0);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(17), 0);
}

TEST_F(LiveViewTest, AWindowGivenItsChannelAgainWhileTheChannelMovesAwayKeepsItsNewOpen)
{
    // Window 17 shows channel 1. The person puts channel 1 into window 16 and
    // at once into window 17 again, before the live-view worker has moved it
    // to window 16. The move must not clear window 17's record, which now
    // waits for its own newer open: a stop of window 17 would then find
    // nothing to stop, and the stream that the newer open starts would run
    // on with no window to show it.
    bindWindow(16);
    bindWindow(17);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 17, 1, 0), 1);
    ASSERT_TRUE(waitOpened(17));

    // The worker is held before it handles the open of window 16.
    HeldWorker worker(monitor(), [](const ModuleMsg& m) { return m.w[0] == 166 && m.w[12] == 16; });
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 16, 1, 0), 1);
    ASSERT_TRUE(eventually([&] { return worker.held(); }));
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 17, 1, 0), 1);
    worker.release();

    // Window 17 opens its channel once more; window 16, which the channel
    // left for it, shows nothing.
    ASSERT_TRUE(waitOpened(17));
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(17), 1);
    EXPECT_TRUE(eventually([&] { return Tamber_Client_IsWindowPlaying(16) == 0; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 1; }));

    // Stopping window 17 stops the stream.
    Tamber_Client_StopPreviewByWnd(17);
    EXPECT_TRUE(eventually([&] { return monitor()->sessionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 0; }));
}

TEST_F(LiveViewTest, ALateOpenResultDoesNotTakeBackAWindowGivenAnotherChannel)
{
    // The result of an open that the window gave up (another channel was
    // started there since) arrives late: the window keeps its new channel,
    // and stopping it closes the channel it really shows.
    bindWindow(18);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 18, 0, 0), 1);
    ASSERT_TRUE(waitOpened(18));
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPreviewWindow(18);
    ASSERT_NE(rec, nullptr);
    const int32_t firstOpen = rec->snapshot().playHandle;
    events.clear();
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 18, 2, 0), 1);
    ASSERT_TRUE(waitOpened(18));

    RequestMsg late;
    late.w[0] = 3;
    late.w[4] = 0; // opened
    late.w[6] = 18;
    late.w[7] = 0; // the first channel
    late.w[9] = firstOpen;
    late.w[13] = gate;
    CMonitorHandle::getInstance()->onNotice(late);
    EXPECT_EQ(rec->snapshot().channel, 2);

    Tamber_Client_StopPreviewByWnd(18);
    EXPECT_TRUE(eventually([&] { return monitor()->sessionCount() == 0; }));
    EXPECT_TRUE(eventually([&] { return sim.stat("Gate", "open_streams") == 0; }));
}
