#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "bus/CNetManager.h"
#include "bus/CRequestRouter.h"
#include "store/CDataCenter.h"

#include "EventRecorder.h"
#include "PollUntil.h"
#include "TempHome.h"

#include <QMutex>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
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

// A request for a worker that does not handle its number is answered (-25 by
// the login and configuration workers, -1 "no such number" by the live-view,
// device-control and playback workers), and so are requests about a device
// that does not exist; each answer reaches the dispatcher once and consumes
// its pending request.
TEST(ClientInit, UnhandledRequestsAreAnsweredAndLeaveNothingPending)
{
    struct Answers {
        QMutex mutex;
        std::vector<RequestMsg> got;
        static void observe(const RequestMsg& m, CAppThread::Receiver, void* user)
        {
            if (m.w[1] != MsgKindAnswer)
                return;
            Answers* a = static_cast<Answers*>(user);
            QMutexLocker l(&a->mutex);
            a->got.push_back(m);
        }
        size_t size()
        {
            QMutexLocker l(&mutex);
            return got.size();
        }
    } answers;

    TempHome home;
    EventRecorder rec;
    Tamber_Client_Init(0, &EventRecorder::callback, rec.user(), 0);
    CRequestRouter* router = CRequestRouter::getInstance();
    CAppThread::setDispatchObserver(&Answers::observe, &answers);

    const int kFailed = INT_MIN; // any negative result
    struct Case {
        int number;
        int result; // what the answer carries in word 3
    } cases[] = {
        // Numbers no worker handles.
        {199, -1}, {249, -25}, {349, -25}, {399, -1}, {499, -1},
        // Known numbers about device 0, which does not exist (the login
        // worker answers -1 while the data center is still being made).
        {166, -1}, {202, kFailed}, {403, -1},
    };
    std::vector<int> sequences;
    for (const Case& c : cases) {
        RequestMsg r;
        r.w[0] = c.number;
        r.w[1] = MsgKindRequest;
        CAppThread::postMessage(r);
        EXPECT_GT(r.w[2], 0);
        sequences.push_back(r.w[2]);
    }
    const size_t n = sizeof(cases) / sizeof(cases[0]);
    pollUntil([&] { return answers.size() >= n && router->pendingCount() == 0; }, 10000);
    EXPECT_EQ(router->pendingCount(), 0u);
    CAppThread::setDispatchObserver(nullptr, nullptr);
    {
        QMutexLocker l(&answers.mutex);
        ASSERT_EQ(answers.got.size(), n);
        for (size_t i = 0; i < n; ++i) {
            int seen = 0;
            for (const RequestMsg& a : answers.got) {
                if (a.w[2] != sequences[i])
                    continue;
                ++seen;
                EXPECT_EQ(a.w[0], cases[i].number);
                if (cases[i].result == kFailed) {
                    EXPECT_LT(a.w[3], 0) << "answer to " << cases[i].number;
                } else {
                    EXPECT_EQ(a.w[3], cases[i].result) << "answer to " << cases[i].number;
                }
            }
            EXPECT_EQ(seen, 1) << "answers to " << cases[i].number;
        }
    }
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
