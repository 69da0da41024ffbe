// The shared item models at the size of a full device list: 1000 devices of
// 16 channels in 10 groups.
//
//   build/asan/bin/bench_models --benchmark_min_time=1
//
// FillAfterLogin: the groups and devices the bridge announces after a login,
// into fresh models. StatusEvent: one device status (the status columns of
// the two tables; the device is the last one, the worst case of the walk).
// CheckGroup: checking, then unchecking, one group of 100 devices in the
// checkable tree. Search: a search of 1024 found devices against the 1000
// added ones.
#include "TempHome.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FixedText.h"
#include "devices/CModelManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QStandardItem>
#include <QStandardItemModel>

#include <memory>

namespace {

constexpr int kGroups = 10;
constexpr int kDevices = 1000;
constexpr int kChannels = 16;

class Models : public CModelManager {
public:
    Models() : CModelManager(nullptr, 143) {}
};

Tamber_DeviceInfo device(int id)
{
    Tamber_DeviceInfo d;
    Tamber_DeviceInfo_SetDefault(&d);
    d.ID = id;
    d.GroupID = (id - 1) % kGroups;
    d.DeviceType = 0;
    d.AnalogChan = kChannels;
    FixedText::write(d.Name, QStringLiteral("Recorder %1").arg(id));
    FixedText::write(d.Address, QStringLiteral("127.0.%1.%2").arg(id / 250).arg(id % 250 + 1));
    FixedText::write(d.CloudID, QStringLiteral("SERIAL%1").arg(id, 6, 10, QLatin1Char('0')));
    FixedText::write(d.MAC, QStringLiteral("02:00:00:00:%1").arg(id, 4, 16, QLatin1Char('0')));
    return d;
}

void fill(CModelManager& m)
{
    for (int g = 0; g < kGroups; ++g) {
        Tamber_DeviceGroupInfo group{};
        group.ID = g;
        FixedText::write(group.Name, QStringLiteral("Group %1").arg(g));
        m.onGroupAdded(group);
    }
    for (int id = 1; id <= kDevices; ++id)
        m.onDeviceAdded(device(id));
}

void BM_FillAfterLogin(benchmark::State& state)
{
    for (auto _ : state) {
        auto m = std::make_unique<Models>();
        fill(*m);
        benchmark::DoNotOptimize(m->getModel(ModelCheckableTree)->rowCount());
        state.PauseTiming();
        m.reset();
        state.ResumeTiming();
    }
    state.counters["devices"] = kDevices;
}
BENCHMARK(BM_FillAfterLogin)->Unit(benchmark::kMillisecond);

void BM_StatusEvent(benchmark::State& state)
{
    Models m;
    fill(m);
    int status = 1;
    for (auto _ : state) {
        m.onDeviceStatusChanged(kDevices, status);
        status = status == 1 ? 0 : 1;
    }
}
BENCHMARK(BM_StatusEvent)->Unit(benchmark::kMicrosecond);

void BM_CheckGroup(benchmark::State& state)
{
    Models m;
    fill(m);
    QStandardItem* group = m.findGroupItem(ModelCheckableTree, 3);
    bool on = true;
    for (auto _ : state) {
        group->setCheckState(on ? Qt::Checked : Qt::Unchecked);
        on = !on;
    }
    state.counters["rows"] = 1 + group->rowCount() * (1 + kChannels);
}
BENCHMARK(BM_CheckGroup)->Unit(benchmark::kMillisecond);

void BM_Search(benchmark::State& state)
{
    Models m;
    fill(m);
    std::vector<Tamber_LanDeviceInfo> found(1024);
    for (int i = 0; i < 1024; ++i) {
        Tamber_LanDeviceInfo& d = found[size_t(i)];
        Tamber_LanDeviceInfo_SetDefault(&d);
        FixedText::write(d.IPAddress, QStringLiteral("127.1.%1.%2").arg(i / 250).arg(i % 250 + 1));
        FixedText::write(d.SerialNo, QStringLiteral("FOUND%1").arg(i, 6, 10, QLatin1Char('0')));
        FixedText::write(d.MAC, QStringLiteral("02:00:00:01:%1").arg(i, 4, 16, QLatin1Char('0')));
        d.SearchVendor = i % 2 == 0 ? 0 : 1;
    }
    for (auto _ : state) {
        m.onStartSearchDevice();
        for (const auto& d : found)
            m.onDeviceSearched(d);
    }
    state.counters["rows"] = m.getModel(ModelSearchedDevices)->rowCount();
}
BENCHMARK(BM_Search)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TempHome home;
    QApplication app(argc, argv);
    CLocalSettings::load();
    CGlobalLogic::instance();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    CGlobalLogic::destroy();
    return 0;
}
