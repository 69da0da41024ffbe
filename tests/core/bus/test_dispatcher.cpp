#include "bus/CAppThread.h"
#include "bus/CPlayWindowInfo.h"
#include "bus/CQueryResultStore.h"
#include "bus/CRequestRouter.h"
#include "bus/PlaybackTasks.h"

#include "EventRecorder.h"
#include "PollUntil.h"

#include <QThread>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {
class DispatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CRequestRouter::destroyInstance();
        router = CRequestRouter::getInstance();
        router->setCallback(&EventRecorder::callback, rec.user());
    }
    void TearDown() override { CRequestRouter::destroyInstance(); }

    // A registered request and the answer to it.
    RequestMsg answerTo(int number, int result)
    {
        RequestMsg r;
        r.w[0] = number;
        r.w[1] = MsgKindRequest;
        r.w[10] = 31;
        router->registerRequest(r);
        RequestMsg a(r);
        a.w[1] = MsgKindAnswer;
        a.w[3] = result;
        return a;
    }
    RequestMsg notice(int number)
    {
        RequestMsg n;
        n.w[0] = number;
        n.w[1] = MsgKindNotice;
        return n;
    }

    EventRecorder rec;
    CRequestRouter* router = nullptr;
};
} // namespace

TEST_F(DispatchTest, AnswersGoToTheirHandleOnce)
{
    struct Case {
        int number;
        CAppThread::Receiver receiver;
    } cases[] = {
        {152, CAppThread::MonitorHandle},   {153, CAppThread::MonitorHandle},   {168, CAppThread::MonitorHandle},
        {202, CAppThread::MonitorHandle},   {280, CAppThread::MonitorHandle},   {353, CAppThread::MonitorHandle},
        {273, CAppThread::ConfigureHandle}, {279, CAppThread::ConfigureHandle}, {402, CAppThread::PlaybackHandle},
        {415, CAppThread::PlaybackHandle},  {160, CAppThread::Dropped},         {281, CAppThread::Dropped},
    };
    for (const Case& c : cases) {
        const RequestMsg a = answerTo(c.number, 1);
        EXPECT_EQ(CAppThread::dispatch(a), c.receiver) << c.number;
        // The request is consumed either way: a second answer is dropped.
        EXPECT_EQ(CAppThread::dispatch(a), CAppThread::Dropped) << c.number;
    }
    EXPECT_EQ(router->pendingCount(), 0u);
    // The live-view handle reports what its answers mean: a stopped window of
    // a channel that no longer plays (2, 1) and (3, 1), a snapshot (3, 2) and
    // a login result (1, 3); the other handles raise nothing here.
    EXPECT_EQ(rec.countOf(TAMBER_CAT_LIVE, TAMBER_LIVE_CLOSED), 1u);
    EXPECT_EQ(rec.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_CLOSED), 1u);
    EXPECT_EQ(rec.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_SNAPSHOT), 1u);
    EXPECT_EQ(rec.countOf(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT), 1u);
    EXPECT_EQ(rec.count(), 4u);
}

// The answer to a preset command tells the client what the device made of
// it, with the request's device, channel, command and preset; every other
// answer of the configuration range stays unsaid.
TEST_F(DispatchTest, PresetAnswersBecomeEventsWithTheDevicesOutcome)
{
    struct Case {
        int number, command, preset, result;
        bool event;
        intptr_t done;
    } cases[] = {
        {253, AddPoint, 4, 0, true, 1},   {254, DelPoint, 4, 0, true, 1},  {255, GotoPoint, 9, 0, true, 1},
        {255, GotoPoint, 9, -1, true, 0}, {253, AddPoint, 2, -1, true, 0}, {254, DelPoint, 7, -25, true, 0},
        {257, AddPointToLoop, 1, 0, false, 0}, {260, Up, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        rec.clear();
        RequestMsg a = answerTo(c.number, c.result);
        a.w[4] = 2;
        a.w[5] = c.command;
        a.w[11] = c.preset;
        EXPECT_EQ(CAppThread::dispatch(a), c.event ? CAppThread::ClientEvent : CAppThread::Dropped);
        const auto ev = rec.events();
        ASSERT_EQ(ev.size(), c.event ? 1u : 0u);
        if (!c.event)
            continue;
        EXPECT_EQ(ev[0].category, TAMBER_CAT_WINDOW);
        EXPECT_EQ(ev[0].code, TAMBER_WND_PTZ_PRESET);
        const intptr_t want[6] = {31, 2, c.command, c.preset, c.done, 0};
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(ev[0].p[i], want[i]) << i;
    }
}

TEST_F(DispatchTest, NoticesBecomeEventsWithTheirWords)
{
    RequestMsg n = notice(5);
    n.w[5] = 3;
    n.w[10] = 8;
    n.w[4] = 1;
    n.w[11] = 1700000000;
    n.w[12] = 6;
    EXPECT_EQ(CAppThread::dispatch(n), CAppThread::ClientEvent);

    RequestMsg log = notice(272);
    log.w[10] = 8;
    log.w[4] = 2;
    log.w[5] = 9;
    log.setText("end");
    EXPECT_EQ(CAppThread::dispatch(log), CAppThread::ClientEvent);

    auto ev = rec.events();
    ASSERT_EQ(ev.size(), 2u);
    EXPECT_EQ(ev[0].category, 8);
    EXPECT_EQ(ev[0].code, 3);
    EXPECT_EQ(ev[0].p[0], 8);
    EXPECT_EQ(ev[0].p[1], 1);
    EXPECT_EQ(ev[0].p[2], 1700000000);
    EXPECT_EQ(ev[0].p[3], 6);
    EXPECT_EQ(ev[1].category, 1);
    EXPECT_EQ(ev[1].code, 11);
    EXPECT_EQ(ev[1].p[1], 2);
    EXPECT_EQ(ev[1].p[2], 9);
    EXPECT_NE(ev[1].p[3], 0);
}

TEST_F(DispatchTest, FailedRecordQueryGivesOneEventWithoutText)
{
    RequestMsg n = notice(402);
    n.w[3] = -4;
    n.w[10] = 12;
    n.w[11] = 77;
    n.w[4] = 3;
    EXPECT_EQ(CAppThread::dispatch(n), CAppThread::ClientEvent);
    auto ev = rec.events();
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0].category, 1);
    EXPECT_EQ(ev[0].code, 12);
    const intptr_t want[6] = {12, 77, -4, 0, 0, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ev[0].p[i], want[i]) << i;
}

TEST_F(DispatchTest, UpgradeEndAndUnknownNotices)
{
    RequestMsg n = notice(28);
    n.w[10] = 3;
    n.w[4] = 2;
    n.w[6] = 1;
    EXPECT_EQ(CAppThread::dispatch(n), CAppThread::ClientEvent);
    EXPECT_EQ(rec.countOf(4, 6), 1u);

    for (int number : {9, 13, 14, 15, 600})
        EXPECT_EQ(CAppThread::dispatch(notice(number)), CAppThread::Dropped) << number;
    EXPECT_EQ(rec.count(), 1u);

    RequestMsg other = notice(13);
    other.w[1] = 5; // neither answer nor notice
    EXPECT_EQ(CAppThread::dispatch(other), CAppThread::Dropped);
}

// The handle notices arrive at their handles, which make of them what the
// client sees: the events with the notice's words in their places.
TEST_F(DispatchTest, HandleNoticesReachTheirHandles)
{
    struct Event {
        int category, code;
        intptr_t p[6];
    };
    struct Case {
        int number;
        CAppThread::Receiver receiver;
        std::vector<std::pair<int, int>> words;
        std::vector<Event> events;
    };
    const int window = 5;
    ASSERT_NE(router->createPreviewWindow(0x1234, window), nullptr);
    // A download task that notice 7 reports progress of.
    PlaybackFileTask task;
    task.taskId = 77;
    task.deviceId = 8;
    ASSERT_EQ(CQueryResultStore::getInstance()->putFileTask(77, task), 0);

    const Case cases[] = {
        // Live video opened (result 0) on device 8, channel 2, stream 1, in window 5.
        {3, CAppThread::MonitorHandle, {{4, 0}, {5, 1}, {6, window}, {7, 2}, {13, 8}},
         {{2, 0, {8, 2, 1, 0, 0, 0}}, {3, 0, {8, 2, window, 0, 0, 0}}}},
        // A connection lost of a device the library does not know, and a
        // notice the live-view handle takes without a reaction.
        {1, CAppThread::MonitorHandle, {{10, 8}, {11, 3}}, {}},
        // The record disks ran out of room: every window is told once.
        {12, CAppThread::MonitorHandle, {{10, 8}}, {{3, 4, {-1, -1, -1, 1, -2, 0}}}},
        // Download progress: 500 per mille of task 77.
        {7, CAppThread::PlaybackHandle, {{4, 3}, {5, 2}, {10, 77}, {11, 500}, {12, 8}, {6, 1}},
         {{3, 10, {8, 1, 77, -1, -1, 500}}}},
        // A configuration read without a block (device 8, channel 2, type 37, -25).
        {16, CAppThread::ConfigureHandle, {{10, 8}, {4, 2}, {5, 37}, {7, -25}},
         {{4, 0, {8, 2, 37, 0, 0, -25}}}},
        {21, CAppThread::ConfigureHandle, {{10, 8}, {4, 1}, {5, 2}, {6, 1500}},
         {{4, 3, {8, 1, 2, 0, 0, 1500}}}},
        {22, CAppThread::DevCtrlHandle, {{10, 8}, {3, 1}}, {{1, 7, {8, 0, 1, 0, 0, 0}}}},
        {24, CAppThread::DevCtrlHandle, {{10, 8}, {3, -3}}, {{1, 8, {8, 0, -3, 0, 0, 0}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        RequestMsg n = notice(c.number);
        for (const auto& w : c.words)
            n.w[w.first] = w.second;
        const size_t before = rec.count();
        EXPECT_EQ(CAppThread::dispatch(n), c.receiver);
        const auto ev = rec.events();
        ASSERT_EQ(ev.size() - before, c.events.size());
        for (size_t i = 0; i < c.events.size(); ++i) {
            const RecordedEvent& got = ev[before + i];
            const Event& want = c.events[i];
            EXPECT_EQ(got.category, want.category) << i;
            EXPECT_EQ(got.code, want.code) << i;
            for (int k = 0; k < 6; ++k) {
                if (want.p[k] != -1) { // -1: an address of the library's own
                    EXPECT_EQ(got.p[k], want.p[k]) << "event " << i << " p" << k + 1;
                }
            }
        }
    }
    // The opened window now shows device 8, channel 2.
    const PlayWindowFields f = router->getPreviewWindow(window)->snapshot();
    EXPECT_EQ(f.deviceId, 8);
    EXPECT_EQ(f.channel, 2);
    EXPECT_EQ(f.playState, 1);
    CQueryResultStore::getInstance()->removeFileTask(77);

    // An alarm notice goes to the alarm handle's thread, which hands it back
    // as notice 5 for the dispatcher: event (8, type) with device, channel,
    // time and state.
    RequestMsg alarm = notice(2);
    alarm.w[4] = 3;  // channel
    alarm.w[5] = 6;  // alarm type
    alarm.w[6] = 1;  // state
    alarm.w[10] = 8; // device
    alarm.w[11] = 1700000000;
    EXPECT_EQ(CAppThread::dispatch(alarm), CAppThread::AlarmHandle);
    pollUntil([&] { return router->responseCount() > 0; }, 5000);
    RequestMsg back;
    ASSERT_EQ(router->popResponse(back), 0);
    const size_t before = rec.count();
    EXPECT_EQ(CAppThread::dispatch(back), CAppThread::ClientEvent);
    const auto ev = rec.events();
    ASSERT_EQ(ev.size(), before + 1);
    EXPECT_EQ(ev.back().category, TAMBER_CAT_ALARM);
    EXPECT_EQ(ev.back().code, 6);
    const intptr_t want[4] = {8, 3, 1700000000, 1};
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(ev.back().p[k], want[k]) << "p" << k + 1;
}
