// Request bus: round trip of one request, throughput with four posting
// threads, and wake-ups of an idle library.
//
// The round trip runs export side -> CAppThread::post -> CLogicMdl -> worker ->
// answer -> CLogicMdl -> response queue -> dispatcher. A worker that does not
// handle the request answers at once, so this is the bus's own cost.

#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "bus/CProcessBase.h"
#include "bus/CRequestRouter.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTemporaryDir>
#include <QThread>
#include <QWaitCondition>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

struct Done {
    QMutex mutex;
    QWaitCondition cond;
    std::atomic<long> answers{0};
};
Done g_done;

void observe(const RequestMsg& msg, CAppThread::Receiver, void*)
{
    if (msg.w[1] != MsgKindAnswer)
        return;
    QMutexLocker l(&g_done.mutex);
    ++g_done.answers;
    g_done.cond.wakeAll();
}

void waitAnswers(long target)
{
    QMutexLocker l(&g_done.mutex);
    while (g_done.answers.load() < target)
        g_done.cond.wait(&g_done.mutex, 1000);
}

int noEvents(int, int, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

struct Library {
    QTemporaryDir home;
    explicit Library(int pollingMs)
    {
        qputenv("OSTREL_HOME", home.path().toLocal8Bit());
        BusWait::setPollingMs(pollingMs);
        Tamber_Client_Init(0, &noEvents, 0, 0);
        CAppThread::setDispatchObserver(&observe, nullptr);
    }
    ~Library()
    {
        CAppThread::setDispatchObserver(nullptr, nullptr);
        Tamber_Client_UnInit();
        BusWait::setPollingMs(0);
    }
};

RequestMsg liveRequest()
{
    RequestMsg r;
    r.w[0] = 170; // live-view range, answered at once
    r.w[1] = MsgKindRequest;
    return r;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * (v.size() - 1))];
}

// Round trip in microseconds, waiting (0) or polling every 10 ms (10).
void BM_RoundTrip(benchmark::State& state)
{
    Library lib(static_cast<int>(state.range(0)));
    std::vector<double> us;
    for (auto _ : state) {
        const long target = g_done.answers.load() + 1;
        const auto t0 = std::chrono::steady_clock::now();
        RequestMsg r = liveRequest();
        CAppThread::postMessage(r);
        waitAnswers(target);
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["median_us"] = percentile(us, 0.5);
    state.counters["p99_us"] = percentile(us, 0.99);
}
BENCHMARK(BM_RoundTrip)->Arg(0)->Arg(10)->Iterations(300)->UseRealTime();

// Both loops in one run: the ratio of the polling median to the waiting one.
void BM_RoundTripRatio(benchmark::State& state)
{
    auto median = [](int polling) {
        Library lib(polling);
        std::vector<double> us;
        for (int i = 0; i < 200; ++i) {
            const long target = g_done.answers.load() + 1;
            const auto t0 = std::chrono::steady_clock::now();
            RequestMsg r = liveRequest();
            CAppThread::postMessage(r);
            waitAnswers(target);
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
        }
        return percentile(us, 0.5);
    };
    double waiting = 0, polling = 0;
    for (auto _ : state) {
        waiting = median(0);
        polling = median(10);
    }
    state.counters["waiting_median_us"] = waiting;
    state.counters["polling_median_us"] = polling;
    state.counters["ratio"] = waiting > 0 ? polling / waiting : 0;
}
BENCHMARK(BM_RoundTripRatio)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Messages per second through the bus with four threads posting.
void BM_Throughput4Threads(benchmark::State& state)
{
    Library lib(0);
    const int perThread = 20000;
    for (auto _ : state) {
        const long target = g_done.answers.load() + 4L * perThread;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([] {
                for (int i = 0; i < perThread; ++i) {
                    RequestMsg r = liveRequest();
                    CAppThread::postMessage(r);
                }
            });
        for (auto& th : threads)
            th.join();
        waitAnswers(target);
    }
    state.SetItemsProcessed(state.iterations() * 4L * perThread);
}
BENCHMARK(BM_Throughput4Threads)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

// Context switches of all the process's threads while an initialised library
// sits idle for `range(0)` seconds.
long contextSwitches()
{
    long total = 0;
    QDir tasks("/proc/self/task");
    for (const QString& tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(tasks.filePath(tid + "/status"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:") || line.startsWith("nonvoluntary_ctxt_switches:"))
                total += line.split(':').last().trimmed().toLong();
    }
    return total;
}

void BM_IdleWakeups(benchmark::State& state)
{
    Library lib(static_cast<int>(state.range(1)));
    QThread::msleep(200); // let start-up settle
    long wakeups = 0;
    for (auto _ : state) {
        const long before = contextSwitches();
        std::this_thread::sleep_for(std::chrono::seconds(state.range(0)));
        // The sleeping bench thread itself wakes once.
        wakeups = contextSwitches() - before - 1;
    }
    state.counters["wakeups"] = static_cast<double>(wakeups);
}
BENCHMARK(BM_IdleWakeups)->Args({10, 0})->Args({10, 10})->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
