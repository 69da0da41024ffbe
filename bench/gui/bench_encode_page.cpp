// The encode page in the configuration window over a simulated recorder
// whose encode block (type 37) is 3915212 bytes: the time from showing the
// page to the page enabled with the answer filled in, and how many bytes the
// GUI copies per answer. The bridge copies the answer once in the event
// callback (the core's block is valid only during the callback); every
// further deep copy of the block on its way into the page counts on top:
// the counter is the number of block copies times the block's size.
//
//   build/asan/bin/bench_encode_page --benchmark_min_time=1
#include "DevSimProcess.h"
#include "TempHome.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/ConfigTypes.h"
#include "devconfig/image/CEncodeConfig.h"
#include "devconfig/image/CEncodeMediaConfig.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"

#include "GuiBenchLoop.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <functional>

namespace {

using guibench::waitFor;

constexpr int kEncodeType = 37;

struct Bench {
    DevSimProcess sim;
    long device = 0;
    CDeviceConfigWidget* window = nullptr;
    CEncodeMediaConfig* media = nullptr;
    QByteArray lastAnswer; // the bridge's copy of the latest type-37 answer
    int answers = 0;
    QString error;
    QObject gui; // receives the bridge's signals on the GUI thread

    bool start()
    {
        std::string why;
        if (!sim.start("[device.Recorder]\naddress = 127.0.0.60\npassword = pw\nanalog = 16\n", &why)) {
            error = QString::fromStdString(why);
            return false;
        }
        CGlobalLogic* logic = CGlobalLogic::instance();
        if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1) {
            error = QStringLiteral("login refused");
            return false;
        }
        logic->getLocalDeviceList();
        bool online = false;
        QObject::connect(logic, &CGlobalLogic::deviceConnected, &gui, [&online](long) { online = true; });
        const auto address = sim.device("Recorder");
        device = logic->addDevice(0, 0, QString::fromStdString(address.ip), address.port, QString(),
                                  QStringLiteral("admin"), QStringLiteral("pw"), QStringLiteral("Recorder"), 0);
        if (device <= 0 || !waitFor([&] { return online; }, 20000)) {
            error = QStringLiteral("device not online");
            return false;
        }
        QObject::connect(logic, &CGlobalLogic::deviceConfigUpdated, &gui,
                         [this](long, int, int type, QByteArray block, int, int) {
                             if (type == kEncodeType) {
                                 lastAnswer = block;
                                 ++answers;
                             }
                         });
        window = new CDeviceConfigWidget;
        window->resize(1100, 760);
        window->show();
        emit qobject_cast<CDeviceTreeWidget*>(window->tree())->channelClicked(device, 1);
        if (!waitFor([&] { return window->panel()->holdsCurrentTarget(); }, 15000)) {
            error = QStringLiteral("no ability block");
            return false;
        }
        window->onFunctionSelected(18);
        auto* encode = qobject_cast<CEncodeConfig*>(window->page(18));
        media = encode ? encode->mediaPage() : nullptr;
        if (!media || !waitFor([&] { return media->holdsCurrentTarget() && media->isEnabled(); }, 15000)) {
            error = QStringLiteral("encode page not filled");
            return false;
        }
        return true;
    }
    ~Bench() { delete window; }
};

Bench* g_bench = nullptr;

void BM_EncodePageShowToEnabled(benchmark::State& state)
{
    Bench& b = *g_bench;
    if (!b.error.isEmpty()) {
        state.SkipWithError(b.error.toUtf8().constData());
        return;
    }
    const int size = DeviceConfig::configTypeInfo(kEncodeType).size;
    double copies = 0;
    int passes = 0;
    for (auto _ : state) {
        b.window->onReturnMainPanel();
        QCoreApplication::processEvents();
        const int before = b.answers;
        QElapsedTimer t;
        t.start();
        b.window->onFunctionSelected(18);
        if (!waitFor([&] { return b.answers > before && b.media->isEnabled(); }, 15000)) {
            state.SkipWithError("no answer");
            return;
        }
        state.SetIterationTime(double(t.nsecsElapsed()) / 1e9);
        // The bridge's copy, and one more when the page's block is not that copy.
        const bool shared = b.media->configBlock().constData() == b.lastAnswer.constData();
        copies += shared ? 1 : 2;
        ++passes;
    }
    state.counters["block_bytes"] = size;
    state.counters["gui_bytes_copied_per_answer"] = passes ? copies / passes * size : 0;
}
BENCHMARK(BM_EncodePageShowToEnabled)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TempHome home;
    QApplication app(argc, argv);
    CLocalSettings::load();
    CGlobalLogic::instance();
    CModelManager::instance();
    {
        Bench bench;
        bench.start();
        g_bench = &bench;
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        g_bench = nullptr;
    }
    CModelManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}
