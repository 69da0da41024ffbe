#include "bus/CAppThread.h"
#include "bus/CRequestRouter.h"

#include "EventRecorder.h"

#include <gtest/gtest.h>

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

TEST_F(DispatchTest, HandleNoticesReachTheirHandles)
{
    struct Case {
        int number;
        CAppThread::Receiver receiver;
    } cases[] = {{1, CAppThread::MonitorHandle},  {3, CAppThread::MonitorHandle},    {12, CAppThread::MonitorHandle},
                 {2, CAppThread::AlarmHandle},    {7, CAppThread::PlaybackHandle},   {16, CAppThread::ConfigureHandle},
                 {21, CAppThread::ConfigureHandle}, {22, CAppThread::DevCtrlHandle}, {24, CAppThread::DevCtrlHandle}};
    for (const Case& c : cases)
        EXPECT_EQ(CAppThread::dispatch(notice(c.number)), c.receiver) << c.number;
}
