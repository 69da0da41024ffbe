// The alarm list fed through the bridge: 90000 motion alarms (let in, not
// sounded, not logged) into the shared alarm model with the alarm list page
// open at a limit of 90000.
//
//   build/asan/bin/bench_alarm_list --benchmark_min_time=1
//
// Fill: the 90000 alarms; counters: time per alarm (us) and the resident
// memory the filled list added (KiB). ClearAtLimit: the 90001st alarm, which
// empties the list and stays as its only row.
#include "ProcStatus.h"
#include "TempHome.h"

#include "alarms/CAlarmInfoWidget.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "devices/CModelManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QStandardItemModel>

#include <algorithm>

namespace {

constexpr int kAlarms = 90000;

void raise(int channel)
{
    // A motion alarm as the core reports it: code 2, device, channel, time, begins.
    CGlobalLogic::clientEventCallback(8, 2, 0, channel, 1773000000, 0, 0, 0,
                                      reinterpret_cast<intptr_t>(CGlobalLogic::instance()));
}

QStandardItemModel* alarms()
{
    return CModelManager::instance()->getModel(ModelAlarmInfo);
}

void BM_Fill(benchmark::State& state)
{
    CAlarmInfoWidget page;
    page.setMaxAlarmInfoNum(kAlarms);
    double perAlarmUs = 0;
    long addedKiB = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CModelManager::instance()->onClearList();
        const long before = procStatusValue("VmRSS:");
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < kAlarms; ++i)
            raise(i % 64);
        perAlarmUs = double(t.nsecsElapsed()) / 1000.0 / kAlarms;
        state.PauseTiming();
        // The first pass starts from a list that never held rows: the largest
        // growth is the list's own memory (later passes reuse freed blocks).
        addedKiB = std::max(addedKiB, procStatusValue("VmRSS:") - before);
        if (alarms()->rowCount() != kAlarms)
            state.SkipWithError("the list does not hold every alarm");
        state.ResumeTiming();
    }
    state.counters["us_per_alarm"] = perAlarmUs;
    state.counters["rss_KiB_at_90000"] = double(addedKiB);
}
BENCHMARK(BM_Fill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClearAtLimit(benchmark::State& state)
{
    CAlarmInfoWidget page;
    page.setMaxAlarmInfoNum(kAlarms);
    for (auto _ : state) {
        state.PauseTiming();
        CModelManager::instance()->onClearList();
        for (int i = 0; i < kAlarms; ++i)
            raise(i % 64);
        state.ResumeTiming();
        raise(1);
        state.PauseTiming();
        if (alarms()->rowCount() != 1)
            state.SkipWithError("the list was not emptied down to the new alarm");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ClearAtLimit)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TempHome home;
    QApplication app(argc, argv);
    CLocalSettings::load();
    CLocalSettings::setMotionDetect(true);
    CGlobalLogic::instance();
    CModelManager::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CModelManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}
