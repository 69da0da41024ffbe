// Play windows bound again to another native window while they play (full
// screen, a tab moved to another window): the drawing follows at once and the
// device stream stays the one opened; and playback windows with rendering
// off, which go on decoding and draw nothing until it is on again.

#include "../api/ApiFixture.h"

#include "DevSimProcess.h"
#include "PlayerTestUtil.h"
#include "X11Test.h"

#include "Velnix.h"

#include <QDateTime>
#include <QMutex>

#include <cstdlib>

namespace {

// Checks that a play window number bound again to another X window keeps drawing there without
// reopening the device stream, and that a playback window with rendering off keeps decoding but
// draws nothing. SetUp starts devsim with one recording device, Gate, starts the client with
// moveCallback, logs in and adds Gate online. moveCallback copies each found record into g_found
// for playRecordings and hands every event on to the EventRecorder. The tests read one background
// pixel per window against the channel's colour, devsim's stream counters, and the player
// library's per-port frame counters.
const char* kIni = R"(
[device.Gate]
address = 127.0.0.191
password = gate1
analog = 2
record_days = 1
record_minutes = 1
)";

using playertest::eventually;

// Records taken from record-found events. The callback fills them on the client's thread while the
// test reads them, so both sides lock the mutex. It is a global, so SetUp empties it before each
// test.
struct Found {
    QMutex mutex;
    std::vector<Tamber_RecordInfo> records;
};
Found g_found;

// Copies a record only when p3 is not negative and p4 is non-null; p4 is read as a
// Tamber_RecordInfo and copied by value before the call returns. Every event is then passed on to
// EventRecorder, so waiting on events still works for these too.
int moveCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5, intptr_t p6,
                 intptr_t user)
{
    if (category == TAMBER_CAT_DEVICE && code == TAMBER_DEV_RECORD_FOUND && p3 >= 0 && p4) {
        QMutexLocker l(&g_found.mutex);
        g_found.records.push_back(*reinterpret_cast<const Tamber_RecordInfo*>(p4));
    }
    return EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, user);
}

// Playback positions reported through positionCallback. The callback runs on the player's thread,
// so count() takes the lock before it reads the size.
struct Positions {
    QMutex mutex;
    std::vector<int> seen;
    size_t count()
    {
        QMutexLocker l(&mutex);
        return seen.size();
    }
};

// user is the Positions pointer given to Tamber_Client_PlaybackByFile; the first and third
// arguments are ignored.
void positionCallback(int, int position, int64_t, intptr_t user)
{
    auto* p = reinterpret_cast<Positions*>(user);
    QMutexLocker l(&p->mutex);
    p->seen.push_back(position);
}

// Each colour component may differ by at most 23. For example, (200,10,10) is near (180,30,5), but
// (200,10,10) is not near (170,10,10).
bool near(simmedia::Rgb a, simmedia::Rgb b)
{
    return std::abs(a.r - b.r) < 24 && std::abs(a.g - b.g) < 24 && std::abs(a.b - b.b) < 24;
}

// The zero-initialised struct means all counters read 0 if the query fills nothing; the call's
// return value is not checked.
VELNIX_PortStats portStats(int port)
{
    VELNIX_PortStats s{};
    VELNIX_GetPortStats(port, &s);
    return s;
}

class WindowMoveTest : public ostrel::test::X11Test {
protected:
    // The device is added only after the user-data event has come and the loader is idle. A fatal
    // failure in X11Test's setup stops here, before devsim is started.
    void SetUp() override
    {
        X11Test::SetUp();
        if (HasFatalFailure())
            return;
        {
            QMutexLocker l(&g_found.mutex);
            g_found.records.clear();
        }
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &moveCallback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
        const auto a = sim.device("Gate");
        gate = addDeviceOnline(a.ip, a.port, "Gate", "gate1");
        ASSERT_GT(gate, 0);
    }
    // The client is shut down before the X windows it draws into are destroyed; the display is
    // torn down last, by X11Test.
    void TearDown() override
    {
        Tamber_Client_UnInit();
        for (Window w : windows_)
            XDestroyWindow(dpy_, w);
        X11Test::TearDown();
    }
    Window window(int x)
    {
        Window w = makeWindow(x, 20, 352, 288);
        windows_.push_back(w);
        return w;
    }
    // The probe point is chosen for a 352x288 picture, which is the same size as every window made
    // by window().
    simmedia::Rgb probe(Window w)
    {
        int x, y;
        simmedia::backgroundProbe(352, 288, &x, &y);
        return pixel(w, x, y);
    }
    bool showsChannel(Window w, int channel)
    {
        return eventually([&] { return near(probe(w), simmedia::channelColour(channel)); });
    }
    // XSync makes the clear reach the server before the next pixel read. From then on, the pixel
    // changes only if the player draws again.
    void clear(Window w)
    {
        XClearWindow(dpy_, w);
        XSync(dpy_, False);
    }
    // The drawing of a port goes on: more pictures drawn than now.
    bool drawsOn(int port, uint64_t more = 5)
    {
        // The baseline is read before the wait. With 100 frames drawn and the default of 5, the
        // check is true once 105 have been drawn.
        const uint64_t drawn = portStats(port).framesDrawn;
        return eventually([&] { return portStats(port).framesDrawn >= drawn + more; });
    }
    // Plays channel 0's two latest whole recordings in a playback window.
    void playRecordings(int window, Positions* positions)
    {
        // The query covers channel 0 from 600 to 60 seconds ago. Only records that end at least 5
        // seconds before now count as whole. The list is rebuilt on each poll, because g_found can
        // still be growing.
        const int64_t now = QDateTime::currentSecsSinceEpoch();
        Tamber_Client_QueryDeviceRecord(gate, 0, now - 600, now - 60, 0, 1);
        std::vector<Tamber_RecordInfo> files;
        ASSERT_TRUE(eventually([&] {
            QMutexLocker l(&g_found.mutex);
            files.clear();
            for (const Tamber_RecordInfo& r : g_found.records)
                if (r.EndTime <= now - 5)
                    files.push_back(r);
            return files.size() >= 2;
        }));
        // The last two whole records, taken in the order their events arrived.
        const Tamber_RecordInfo pair[2] = {files[files.size() - 2], files[files.size() - 1]};
        ASSERT_EQ(Tamber_Client_PlaybackByFile(window, pair, 2, 0, &positionCallback,
                                               reinterpret_cast<intptr_t>(positions)),
                  1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_PLAY_OPENED, 20000), 1u);
    }

    std::vector<Window> windows_;
    TempHome home;
    EventRecorder events;
    DevSimProcess sim;
    int gate = 0;
};

} // namespace

TEST_F(WindowMoveTest, ALiveWindowBoundToAnotherXWindowKeepsPlayingThereOnTheSameStream)
{
    const Window first = window(20);
    Tamber_Client_CreatePlayWindow(3, static_cast<intptr_t>(first), 0);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 3, 1, 0), 1);
    ASSERT_TRUE(showsChannel(first, 1));
    // Exactly one stream has been opened so far; the later checks compare against this count.
    const long long started = sim.stat("Gate", "streams_started");
    ASSERT_EQ(started, 1);

    const Window second = window(400);
    // The same window number is bound to a new X window while it plays, with no stop in between.
    Tamber_Client_CreatePlayWindow(3, static_cast<intptr_t>(second), 0);
    // The old window is cleared, so that black there afterwards shows it was not drawn again.
    clear(first);
    EXPECT_TRUE(showsChannel(second, 1)) << "the new window never showed the channel";
    EXPECT_TRUE(drawsOn(3));
    EXPECT_TRUE(near(probe(first), simmedia::Rgb{0, 0, 0})) << "the old window is drawn no more";
    EXPECT_EQ(sim.stat("Gate", "streams_started"), started) << "the stream was not opened again";
    EXPECT_EQ(sim.stat("Gate", "open_streams"), 1);
    // Rebinding must not close the window.
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED), 0u);
    EXPECT_EQ(Tamber_Client_IsWindowPlaying(3), 1);

    // Back to the first: the same again.
    Tamber_Client_CreatePlayWindow(3, static_cast<intptr_t>(first), 0);
    clear(second);
    EXPECT_TRUE(showsChannel(first, 1));
    EXPECT_TRUE(drawsOn(3));
    EXPECT_TRUE(near(probe(second), simmedia::Rgb{0, 0, 0}));
    EXPECT_EQ(sim.stat("Gate", "streams_started"), started);
}

TEST_F(WindowMoveTest, APlaybackWindowBoundToAnotherXWindowKeepsPlayingAndAPausedOneStaysPaused)
{
    const Window first = window(20);
    Tamber_Client_CreatePlayWindow(256, static_cast<intptr_t>(first), 1);
    Positions positions;
    playRecordings(256, &positions);
    ASSERT_TRUE(showsChannel(first, 0));
    const long long started = sim.stat("Gate", "streams_started");

    const Window second = window(400);
    Tamber_Client_CreatePlayWindow(256, static_cast<intptr_t>(second), 1);
    clear(first);
    EXPECT_TRUE(showsChannel(second, 0));
    EXPECT_TRUE(drawsOn(256));
    EXPECT_TRUE(near(probe(first), simmedia::Rgb{0, 0, 0}));
    const size_t seen = positions.count();
    // Two more position callbacks show that playback kept moving after the rebind.
    EXPECT_TRUE(eventually([&] { return positions.count() >= seen + 2; })) << "the playback stopped advancing";
    EXPECT_EQ(sim.stat("Gate", "streams_started"), started);
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(256), 1);

    // Paused, it is moved and stays paused, showing its picture in the new window.
    ASSERT_EQ(Tamber_Client_PasuePlayback(256), 1);
    // In these checks, status 1 is playing and status 2 is paused.
    ASSERT_EQ(Tamber_Client_GetPlaybackStatus(256), 2);
    const Window third = window(800);
    Tamber_Client_CreatePlayWindow(256, static_cast<intptr_t>(third), 1);
    EXPECT_TRUE(showsChannel(third, 0));
    EXPECT_EQ(Tamber_Client_GetPlaybackStatus(256), 2);
    EXPECT_EQ(sim.stat("Gate", "streams_started"), started);
}

TEST_F(WindowMoveTest, APlaybackWindowWithRenderingOffDecodesOnAndDrawsNothingUntilItIsOn)
{
    const Window win = window(20);
    Tamber_Client_CreatePlayWindow(257, static_cast<intptr_t>(win), 1);
    Positions positions;
    playRecordings(257, &positions);
    // At least one frame must have been drawn before rendering is switched off.
    ASSERT_TRUE(drawsOn(257, 1));

    ASSERT_EQ(Tamber_Client_SetPlayRenderStatus(257, -1, 0), 1);
    // Positions come once a second: two more and the switch has long arrived.
    size_t seen = positions.count();
    ASSERT_TRUE(eventually([&] { return positions.count() >= seen + 2; }));
    // The baseline is read only after the switch has surely taken effect.
    const VELNIX_PortStats off = portStats(257);
    // The clear comes after the baseline, so any drawing after it would turn the pixel from black.
    clear(win);
    seen = positions.count();
    ASSERT_TRUE(eventually([&] { return positions.count() >= seen + 2; })) << "the position stood still";
    const VELNIX_PortStats later = portStats(257);
    EXPECT_GT(later.framesDecoded, off.framesDecoded) << "decoding goes on";
    EXPECT_EQ(later.framesDrawn, off.framesDrawn) << "nothing is drawn";
    EXPECT_TRUE(near(probe(win), simmedia::Rgb{0, 0, 0}));

    // A range that holds the window turns it on again: the next picture is drawn.
    ASSERT_EQ(Tamber_Client_SetPlayRenderStatus(256, 260, 1), 1);
    EXPECT_TRUE(drawsOn(257, 1));
    EXPECT_TRUE(showsChannel(win, 0));
}
