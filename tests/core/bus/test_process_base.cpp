/*
 * Tests for the module base that queues messages and hands each one to a handler, using a sink
 * parent that collects what a child sends upward and a test module that counts the requests,
 * notices and answers it receives. Messages are pushed onto a module's queue. They are then
 * processed one at a time through processOne, via the step and take helpers, or drained by the
 * thread that start runs until StopThread. The tests cover the first sequence and context ids,
 * turning a handler's result into an answer, duplicate answers and unknown kinds, queue order, the
 * stop time limit and detaching.
 */
#include "bus/CProcessBase.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QSemaphore>

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

// A parent that only collects what reaches its queue (never started; with the
// router flag every message it takes goes to route()).
class SinkModule : public CProcessBase {
public:
    // With no parent of its own this module is the top of the chain, so anything it takes stays
    // here for the test to inspect.
    SinkModule() : CProcessBase(nullptr, true) {}
    void route(const ModuleMsg& m) override
    {
        last = m;
        got = true;
    }
    int HandleRequest(ModuleMsg&) override { return 0; }
    int HandleNotice(ModuleMsg&) override { return 0; }
    bool take(ModuleMsg& out)
    {
        // Clearing got first makes a pass that consumed nothing, or did not reach route(), report
        // false instead of returning the previous message again.
        got = false;
        if (!processOne() || !got)
            return false;
        out = last;
        return true;
    }

    ModuleMsg last;
    bool got = false;
};

class TestModule : public CProcessBase {
public:
    explicit TestModule(CProcessBase* parent) : CProcessBase(parent, false) {}
    void route(const ModuleMsg&) override {}
    int HandleRequest(ModuleMsg& m) override
    {
        ++requests;
        // Number 999 parks the handler on the semaphore, which lets the stop test hold the worker
        // thread inside a handler.
        if (m.w[0] == 999) // blocks until released
            release.acquire();
        // Word 5 is returned as the handler result, so msg() decides through resultWord whether an
        // answer is produced.
        return m.w[5];
    }
    int HandleNotice(ModuleMsg&) override
    {
        ++notices;
        return 0;
    }
    int HandleAnswer(ModuleMsg&, ModuleMsg& request) override
    {
        ++answers;
        // Keeps word 0 of the request the answer was paired with, so a test can check that the
        // match found the right request.
        lastAnsweredRequest = request.w[0];
        return 0;
    }
    bool step() { return processOne(); }

    // Atomic because the handlers may run on the module's own thread while the test reads these
    // counters.
    std::atomic<int> requests{0}, notices{0}, answers{0}, lastAnsweredRequest{0};
    QSemaphore release;
};

// Puts the number in word 0, the kind in word 1 and the handler result in word 5, addressed from
// the application to the monitor; answers come back with the two modules swapped.
ModuleMsg msg(int number, int kind, int resultWord = 0)
{
    ModuleMsg m;
    m.w[0] = number;
    m.w[1] = kind;
    m.w[5] = resultWord;
    m.source = ModuleApplication;
    m.destination = ModuleMonitor;
    return m;
}

} // namespace

TEST(ProcessBase, FirstSequenceAndContextIdsAreOne)
{
    SinkModule parent;
    TestModule mod(&parent);
    ModuleMsg r = msg(170, MsgKindRequest);
    EXPECT_EQ(mod.postRequest(r), 0);
    // postRequest stamps the sequence number into word 2.
    EXPECT_EQ(r.w[2], 1);
    EXPECT_EQ(mod.saveContext(r), 1);
    EXPECT_EQ(mod.saveContext(r), 2);
    ModuleMsg out;
    // The first take removes context 1, so the second finds nothing and returns -1.
    EXPECT_EQ(mod.takeContext(1, out), 0);
    EXPECT_EQ(mod.takeContext(1, out), -1);
}

TEST(ProcessBase, PostWithoutTargetOrParentFails)
{
    TestModule orphan(nullptr);
    ModuleMsg r = msg(170, MsgKindRequest);
    // With no explicit target and no parent there is nowhere to post, so the call fails with -1.
    EXPECT_EQ(orphan.postRequest(r), -1);
}

TEST(ProcessBase, ImmediateResultIsAnsweredToTheParentWithSwappedModules)
{
    SinkModule parent;
    TestModule mod(&parent);
    mod.pushMessage(msg(170, MsgKindRequest, -25));
    ASSERT_TRUE(mod.step());
    ModuleMsg a;
    ASSERT_TRUE(parent.take(a));
    EXPECT_EQ(a.w[0], 170);
    EXPECT_EQ(a.w[1], MsgKindAnswer);
    // The result -25 arrives in word 3, and the number 170 is kept so the answer can be matched.
    EXPECT_EQ(a.w[3], -25);
    EXPECT_EQ(a.source, ModuleMonitor);
    EXPECT_EQ(a.destination, ModuleApplication);
}

TEST(ProcessBase, ZeroResultMeansNoAnswerYet)
{
    SinkModule parent;
    TestModule mod(&parent);
    mod.pushMessage(msg(170, MsgKindRequest, 0));
    ASSERT_TRUE(mod.step());
    EXPECT_EQ(mod.requests.load(), 1);
    // A result of 0 sends nothing, so the parent's queue stays empty.
    EXPECT_EQ(parent.queueLength(), 0u);
}

TEST(ProcessBase, AnswerTwiceIsHandledOnceAndUnknownKindsAreDropped)
{
    SinkModule parent;
    TestModule mod(&parent);
    ModuleMsg r = msg(202, MsgKindRequest);
    ASSERT_EQ(mod.postRequest(r, &parent), 0);
    // Posting with the parent as target saves the request's context, which makeAnswer's answer
    // then matches; the second copy does not reach HandleAnswer.
    ModuleMsg answer = CProcessBase::makeAnswer(r, 1);
    mod.pushMessage(answer);
    mod.pushMessage(answer);
    // Kinds 3 and 7 reach none of the handlers.
    mod.pushMessage(msg(5, 3));
    mod.pushMessage(msg(5, 7));
    mod.pushMessage(msg(12, MsgKindNotice));
    // processOne returns false once the queue is empty.
    while (mod.step()) {
    }
    EXPECT_EQ(mod.answers.load(), 1);
    EXPECT_EQ(mod.lastAnsweredRequest.load(), 202);
    EXPECT_EQ(mod.requests.load(), 0);
    EXPECT_EQ(mod.notices.load(), 1);
}

TEST(ProcessBase, RunningLoopDrainsTheQueueInOrder)
{
    SinkModule parent;
    TestModule mod(&parent);
    QMutex m;
    std::vector<int> seen;
    // The tap runs on the module's thread, so the vector is guarded by the mutex.
    mod.setTap([&](const ModuleMsg& x) {
        QMutexLocker l(&m);
        seen.push_back(x.w[0]);
    });
    mod.start(7);
    for (int i = 0; i < 500; ++i)
        mod.pushMessage(msg(1000 + i, MsgKindNotice));
    QElapsedTimer t;
    t.start();
    // Polls for up to 5000 ms rather than sleeping a fixed time.
    while (mod.notices.load() < 500 && t.elapsed() < 5000)
        QThread::msleep(1);
    EXPECT_TRUE(mod.StopThread(-1));
    ASSERT_EQ(seen.size(), 500u);
    for (int i = 0; i < 500; ++i)
        ASSERT_EQ(seen[i], 1000 + i);
}

TEST(ProcessBase, StopReturnsAtItsLimitWhileAHandlerBlocks)
{
    SinkModule parent;
    TestModule mod(&parent);
    mod.start(7);
    mod.pushMessage(msg(999, MsgKindRequest, 1));
    QElapsedTimer t;
    t.start();
    while (mod.requests.load() == 0 && t.elapsed() < 5000)
        QThread::msleep(1);
    ASSERT_EQ(mod.requests.load(), 1);
    // A 50 ms limit expires while the handler is still waiting on the semaphore.
    EXPECT_FALSE(mod.StopThread(50)); // the handler still blocks
    EXPECT_TRUE(mod.isRunning());
    mod.pushMessage(msg(170, MsgKindRequest, 1));
    mod.release.release();
    EXPECT_TRUE(mod.wait(5000)); // the loop leaves at its next pass
    // Message 170 was queued before the release, yet the count stays at 1, so the loop stopped
    // before handling it.
    EXPECT_EQ(mod.requests.load(), 1);
}

TEST(ProcessBase, DetachedModuleNoLongerAnswersItsParent)
{
    SinkModule parent;
    TestModule mod(&parent);
    mod.detachParent();
    mod.pushMessage(msg(170, MsgKindRequest, -25));
    ASSERT_TRUE(mod.step());
    // The -25 result would otherwise have been answered to the parent, as in the immediate-result
    // test.
    EXPECT_EQ(parent.queueLength(), 0u);
}

TEST(MyThread, RunsItsCallbackOnce)
{
    std::atomic<int> calls{0};
    {
        CMyThread t;
        t.setCallback([](void* u) { ++*static_cast<std::atomic<int>*>(u); }, &calls);
        t.start();
        // The thread is waited for inside the scope, so the callback has run before t is
        // destroyed.
        EXPECT_TRUE(t.wait(5000));
    }
    EXPECT_EQ(calls.load(), 1);
}
