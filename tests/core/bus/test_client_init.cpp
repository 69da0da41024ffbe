#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "bus/CNetManager.h"
#include "bus/CRequestRouter.h"
#include "store/CDataCenter.h"

#include "EventRecorder.h"
#include "TempHome.h"

#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {
// An alarm notice put straight into the response queue: the dispatcher thread
// turns it into event (8, 1).
void pushAlarmNotice(int device)
{
    RequestMsg n;
    n.w[0] = 5;
    n.w[1] = MsgKindNotice;
    n.w[5] = 1;
    n.w[10] = device;
    CRequestRouter::getInstance()->pushResponse(n);
}
} // namespace

TEST(ClientInit, CapabilitiesNeedNoInit)
{
    ASSERT_EQ(CAppThread::current(), nullptr);
    EXPECT_EQ(Tamber_Client_GetVendorCap(), 143);
    EXPECT_EQ(Tamber_Client_GetPlatformCap(), 3);
    EXPECT_EQ(Tamber_Client_UnInit(), 0);
    EXPECT_EQ(CAppThread::current(), nullptr);
}

TEST(ClientInit, SecondInitKeepsTheDispatcherAndReplacesTheCallback)
{
    TempHome home;
    EventRecorder first, second;
    ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, first.user(), 0), 0);
    CAppThread* dispatcher = CAppThread::current();
    ASSERT_NE(dispatcher, nullptr);
    ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, second.user(), 1), 0);
    EXPECT_EQ(CAppThread::current(), dispatcher);
    EXPECT_EQ(CDataCenter::getInstance()->clientMode(), 1);

    // Only the alarm is looked at: the library may send other events of its
    // own (the data center's start, for one) at any time.
    pushAlarmNotice(4);
    EXPECT_EQ(second.waitForEvent(8, 1), 1u);
    EXPECT_EQ(first.countOf(8, 1), 0u);
    RecordedEvent e;
    for (const RecordedEvent& x : second.events())
        if (x.category == 8 && x.code == 1)
            e = x;
    EXPECT_EQ(e.p[0], 4);
    EXPECT_EQ(e.user, second.user());

    EXPECT_EQ(Tamber_Client_UnInit(), 0);
    EXPECT_EQ(CAppThread::current(), nullptr);
    EXPECT_EQ(CRequestRouter::instanceIfAny(), nullptr);
}

TEST(ClientInit, NullCallbackSendsNothingAndKeepsTheNetManagersCallback)
{
    TempHome home;
    EventRecorder rec;
    Tamber_Client_Init(0, &EventRecorder::callback, rec.user(), 0);
    Tamber_Client_Init(0, nullptr, 0, 0);
    EXPECT_FALSE(CRequestRouter::getInstance()->hasCallback());
    EXPECT_EQ(CNetManager::getInstance()->callback(), &EventRecorder::callback);
    EXPECT_EQ(CNetManager::getInstance()->user(), rec.user());
    pushAlarmNotice(1);
    // The notice is drained by the dispatcher; no callback is called.
    for (int i = 0; i < 500 && CRequestRouter::getInstance()->responseCount() > 0; ++i)
        QThread::msleep(2);
    EXPECT_EQ(rec.count(), 0u);
    Tamber_Client_UnInit();
}

TEST(ClientInit, RegisterAllCallbackStoresTypesZeroAndOneOnly)
{
    TempHome home; // the data center writes its files under the data root
    int f1 = 0, f2 = 0;
    EXPECT_EQ(Tamber_Client_RegisterAllCallback(2, &f1, 9), 1);
    EXPECT_EQ(CDataCenter::getInstance()->registeredCallback(0), nullptr);
    EXPECT_EQ(CDataCenter::getInstance()->registeredUser(), 0);
    EXPECT_EQ(Tamber_Client_RegisterAllCallback(0, &f1, 5), 1);
    EXPECT_EQ(Tamber_Client_RegisterAllCallback(1, &f2, 6), 1);
    EXPECT_EQ(CDataCenter::getInstance()->registeredCallback(0), &f1);
    EXPECT_EQ(CDataCenter::getInstance()->registeredCallback(1), &f2);
    EXPECT_EQ(CDataCenter::getInstance()->registeredUser(), 6);
    CDataCenter::destroyInstance();
}

// A request for a worker that does not handle it yet is answered -25 and the
// answer consumes the pending request.
TEST(ClientInit, UnhandledRequestsAreAnsweredAndLeaveNothingPending)
{
    TempHome home;
    EventRecorder rec;
    Tamber_Client_Init(0, &EventRecorder::callback, rec.user(), 0);
    CRequestRouter* router = CRequestRouter::getInstance();
    std::atomic<int> answers{0};
    router->getLogicMdl(); // exists already
    for (int number : {166, 202, 263, 355, 403}) {
        RequestMsg r;
        r.w[0] = number;
        r.w[1] = MsgKindRequest;
        CAppThread::postMessage(r);
        EXPECT_GT(r.w[2], 0);
    }
    for (int i = 0; i < 2500 && router->pendingCount() > 0; ++i)
        QThread::msleep(2);
    EXPECT_EQ(router->pendingCount(), 0u);
    Tamber_Client_UnInit();
}

// Several threads post and push while the library starts and stops again and
// again; after UnInit has returned no callback comes.
TEST(ClientInit, StressInitPostUnInit)
{
    TempHome home;
    for (int round = 0; round < 5; ++round) {
        EventRecorder rec;
        std::atomic<bool> uninitDone{false};
        std::atomic<int> lateCalls{0};
        static std::atomic<bool>* s_done = nullptr;
        static std::atomic<int>* s_late = nullptr;
        s_done = &uninitDone;
        s_late = &lateCalls;
        auto cb = [](int c, int n, intptr_t a, intptr_t b, intptr_t d, intptr_t e, intptr_t f, intptr_t g,
                     intptr_t u) -> int {
            if (s_done->load())
                ++*s_late;
            return EventRecorder::callback(c, n, a, b, d, e, f, g, u);
        };
        Tamber_Client_Init(0, cb, rec.user(), 0);

        std::vector<std::thread> threads;
        std::atomic<bool> go{true};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([t, &go] {
                for (int i = 0; i < 400 && go.load(); ++i) {
                    RequestMsg r;
                    r.w[0] = (i % 2) ? 166 + t : 402;
                    r.w[1] = MsgKindRequest;
                    CAppThread::postMessage(r);
                    if (i % 4 == 0)
                        pushAlarmNotice(t);
                }
            });
        }
        for (auto& th : threads)
            th.join();
        EXPECT_GT(rec.waitForEvent(8, 1), 0u);
        Tamber_Client_UnInit();
        uninitDone.store(true);
        QThread::msleep(5);
        EXPECT_EQ(lateCalls.load(), 0);
        EXPECT_EQ(CAppThread::current(), nullptr);
    }
}
