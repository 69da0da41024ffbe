#include "bus/CLogicMdl.h"
#include "Deadline.h"

#include "devices/CDevControlMdl.h"
#include "devices/CMonitorMdl.h"

#include <QMutex>
#include <QWaitCondition>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

struct Collected {
    QMutex mutex;
    QWaitCondition cond;
    std::vector<ModuleMsg> msgs;

    void add(const ModuleMsg& m)
    {
        QMutexLocker l(&mutex);
        msgs.push_back(m);
        cond.wakeAll();
    }
    // Waits until `n` messages are there (bounded).
    bool waitCount(size_t n, int ms = 5000)
    {
        return waitFor([n](const std::vector<ModuleMsg>& got) { return got.size() >= n; }, ms);
    }
    // Waits until the messages collected so far satisfy `done` (bounded).
    bool waitFor(const std::function<bool(const std::vector<ModuleMsg>&)>& done, int ms = 5000)
    {
        ms = generousDeadline(ms);
        QMutexLocker l(&mutex);
        while (!done(msgs))
            if (!cond.wait(&mutex, static_cast<unsigned long>(ms)))
                return false;
        return true;
    }
    // Messages of that number and kind collected so far.
    static size_t countOf(const std::vector<ModuleMsg>& got, int number, int kind)
    {
        size_t n = 0;
        for (const ModuleMsg& m : got)
            n += m.w[0] == number && m.w[1] == kind;
        return n;
    }
};

int collectSink(const ModuleMsg& m, void* user)
{
    static_cast<Collected*>(user)->add(m);
    return 0;
}

RequestMsg request(int number)
{
    RequestMsg r;
    r.w[0] = number;
    r.w[1] = MsgKindRequest;
    r.w[10] = 42;
    return r;
}

} // namespace

TEST(LogicRouting, NumberRanges)
{
    struct Case {
        int number;
        int destination;
    } cases[] = {
        {151, ModuleLogic},        {152, ModuleMonitor},    {199, ModuleMonitor},   {200, ModuleLogic},
        {201, ModuleLogic},        {202, ModuleLoginDevice}, {249, ModuleLoginDevice}, {250, ModuleLogic},
        {251, ModuleLogic},        {252, ModuleConfigure},  {349, ModuleConfigure}, {350, ModuleLogic},
        {351, ModuleLogic},        {352, ModuleDevControl}, {399, ModuleDevControl}, {400, ModuleLogic},
        {401, ModuleLogic},        {402, ModulePlayback},   {499, ModulePlayback},  {500, ModuleLogic},
        {101, ModuleLogic},        {-1, ModuleLogic},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CLogicMdl::destinationFor(c.number), c.destination) << "number " << c.number;
}

// Every worker answers the requests it does not handle yet with -25 (the
// live-view, device-control and playback workers answer -1: no such device or
// number), through CLogicMdl back to the application sink; numbers of no range
// get no answer.
TEST(LogicRouting, RequestsReachTheirWorkerAndComeBackToTheSink)
{
    Collected got;
    CLogicMdl logic;
    logic.setSink(&collectSink, &got);

    struct Case {
        int number;
        int worker;
        int result;
    } answered[] = {{152, ModuleMonitor, -1},    {199, ModuleMonitor, -1},    {249, ModuleLoginDevice, -25},
                    {252, ModuleConfigure, -25}, {349, ModuleConfigure, -25}, {399, ModuleDevControl, -1},
                    {402, ModulePlayback, -1},   {499, ModulePlayback, -1}};
    const int unanswered[] = {151, 200, 250, 251, 350, 401, 500};

    for (int n : unanswered)
        logic.post(request(n));
    for (const Case& c : answered)
        logic.post(request(c.number));

    const size_t expected = sizeof(answered) / sizeof(answered[0]);
    ASSERT_TRUE(got.waitCount(expected));
    // The numbers without a worker were routed before the others by the one
    // thread that also hands the answers to the sink, so an answer for them
    // would have reached the sink before any of these: nothing more can come.
    QMutexLocker l(&got.mutex);
    ASSERT_EQ(got.msgs.size(), expected);
    for (const Case& c : answered) {
        bool found = false;
        for (const ModuleMsg& m : got.msgs) {
            if (m.w[0] != c.number)
                continue;
            found = true;
            EXPECT_EQ(m.w[1], MsgKindAnswer);
            EXPECT_EQ(m.w[3], c.result) << c.number;
            EXPECT_EQ(m.w[10], 42);
            EXPECT_EQ(m.source, c.worker);
            EXPECT_EQ(m.destination, ModuleApplication);
        }
        EXPECT_TRUE(found) << "no answer for " << c.number;
    }
}

TEST(LogicRouting, Notice101FansOutToLiveViewAndDeviceControl)
{
    Collected monitor, control;
    CLogicMdl logic;
    logic.monitorMdl()->setTap([&](const ModuleMsg& m) { monitor.add(m); });
    logic.devControlMdl()->setTap([&](const ModuleMsg& m) { control.add(m); });

    RequestMsg n;
    n.w[0] = 101;
    n.w[1] = MsgKindNotice;
    n.w[10] = 5;
    n.w[4] = 9;
    n.w[20] = 123; // nothing of the notice but the device id is passed on
    logic.post(n);
    // A second notice for another device after it: each worker takes its
    // queue in order, so a repeat of the first would come before this one.
    RequestMsg after = n;
    after.w[10] = 6;
    logic.post(after);

    for (Collected* c : {&monitor, &control}) {
        ASSERT_TRUE(c->waitFor([](const std::vector<ModuleMsg>& got) {
            for (const ModuleMsg& m : got)
                if (m.w[10] == 6)
                    return true;
            return false;
        }));
        QMutexLocker l(&c->mutex);
        ASSERT_EQ(c->msgs.size(), 2u);
        EXPECT_EQ(c->msgs[1].w[10], 6);
        const ModuleMsg& m = c->msgs[0];
        EXPECT_EQ(m.w[0], c == &monitor ? 177 : 354);
        EXPECT_EQ(m.w[1], MsgKindNotice);
        EXPECT_EQ(m.w[10], 5);
        for (int i = 2; i < RequestMsg::kWords; ++i) {
            if (i != 10) {
                ASSERT_EQ(m.w[i], 0) << "word " << i;
            }
        }
        EXPECT_EQ(m.source, ModuleLogic);
        EXPECT_EQ(m.destination, c == &monitor ? ModuleMonitor : ModuleDevControl);
    }
}

// An answer for the application while no sink is set reaches the logic
// module and goes nowhere: it is not kept for a sink set later.
TEST(LogicRouting, MessagesForTheApplicationWithoutSinkAreDropped)
{
    Collected routed, monitor, sunk;
    CLogicMdl logic;
    logic.setTap([&](const ModuleMsg& m) { routed.add(m); });
    logic.monitorMdl()->setTap([&](const ModuleMsg& m) { monitor.add(m); });
    // The logic module routes one message after the other: once it has taken
    // the n-th request 151 (its own number, never answered), everything
    // before it has been routed.
    const auto routedUpTo = [&](size_t n) {
        return routed.waitFor([n](const std::vector<ModuleMsg>& got) {
            return Collected::countOf(got, 151, MsgKindRequest) >= n;
        });
    };

    logic.post(request(170));
    // The monitor worker took the request and its answer came back to the
    // logic module, addressed to the application, which has no sink.
    ASSERT_TRUE(monitor.waitCount(1));
    ASSERT_TRUE(routed.waitFor([](const std::vector<ModuleMsg>& got) {
        return Collected::countOf(got, 170, MsgKindAnswer) == 1;
    }));
    {
        QMutexLocker l(&routed.mutex);
        for (const ModuleMsg& m : routed.msgs)
            if (m.w[0] == 170 && m.w[1] == MsgKindAnswer) {
                EXPECT_EQ(m.source, ModuleMonitor);
                EXPECT_EQ(m.destination, ModuleApplication);
                EXPECT_EQ(m.w[3], -1);
            }
    }
    logic.post(request(151));
    ASSERT_TRUE(routedUpTo(1));

    // A sink set now gets the answers from now on, never the dropped one.
    logic.setSink(&collectSink, &sunk);
    logic.post(request(171));
    ASSERT_TRUE(sunk.waitCount(1));
    logic.post(request(151));
    ASSERT_TRUE(routedUpTo(2));
    QMutexLocker l(&sunk.mutex);
    ASSERT_EQ(sunk.msgs.size(), 1u);
    EXPECT_EQ(sunk.msgs[0].w[0], 171);
    EXPECT_EQ(sunk.msgs[0].w[1], MsgKindAnswer);
    EXPECT_EQ(sunk.msgs[0].w[3], -1);
    EXPECT_EQ(sunk.msgs[0].w[10], 42);
}
