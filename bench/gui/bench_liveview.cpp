// The live view's GUI work with 64 live CIF streams under a private Xvfb:
//  - BM_Split_1_64_1: GUI-thread time of split 1 -> 64 and 64 -> 1 (the call
//    and the events it leaves), and the time until every newly shown cell has
//    drawn a picture (player counters, port = window);
//  - BM_TabSwitch: two pages of 64 streams; GUI time of hiding one and
//    showing the other, and the frames drawn into the hidden page after it;
//  - BM_Idle: GUI-thread CPU over 5 s while 64 streams play, and the longest
//    lateness of a 1 ms probe timer;
//  - BM_Resize: GUI time per step of a 20-step resize of the window.
// Run by hand: build/bin/bench_gui_liveview (needs Xvfb and devsim).
#include "DevSimProcess.h"
#include "QueuedSpy.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "liveview/CDisplayWidget.h"
#include "liveview/CRealPlayWidget.h"

#include "Velnix.h"

#include "GuiBenchLoop.h"
#include "XvfbBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace {

using namespace guibench;

// Shared by every benchmark: created in setUp, and deleted in main's tear-down after top has been
// deleted.
struct Rig {
    DevSimProcess sim;
    std::vector<long> devices;
    QWidget* top = nullptr;
    CRealPlayWidget* pages[2] = {};
};
Rig* g_rig = nullptr;

// Frames drawn so far on the player port whose number equals the window index; a rise over an
// earlier reading means a new picture.
unsigned long long drawn(int window)
{
    VELNIX_PortStats s{};
    VELNIX_GetPortStats(window, &s);
    return s.framesDrawn;
}

bool setUp()
{
    g_rig = new Rig;
    std::string ini;
    for (int d = 0; d < 4; ++d)
        ini += "[device.D" + std::to_string(d) + "]\naddress = 127.0.0." + std::to_string(231 + d) +
               "\npassword = p\nanalog = 16\nwidth = 352\nheight = 288\nsub_width = 352\nsub_height = 288\n";
    std::string error;
    if (!g_rig->sim.start(ini, &error))
        return false;
    CLocalSettings::load();
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1)
        return false;
    // The spy exists before any addDevice so no connection signal is missed.
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    for (int d = 0; d < 4; ++d) {
        const auto a = g_rig->sim.device("D" + std::to_string(d));
        g_rig->devices.push_back(logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(),
                                                  QStringLiteral("admin"), QStringLiteral("p"),
                                                  QStringLiteral("D%1").arg(d), 0));
    }
    if (!waitFor([&] { return connected.size() >= 4; }, 30000))
        return false;
    g_rig->top = new QWidget;
    g_rig->top->resize(1280, 960);
    for (int p = 0; p < 2; ++p) {
        g_rig->pages[p] = static_cast<CRealPlayWidget*>(CRealPlayWidget::create(2 + p));
        g_rig->pages[p]->setParent(g_rig->top);
        g_rig->pages[p]->setGeometry(0, 0, 1280, 960);
    }
    // Only page 0 is visible at first; page 1 stays hidden until BM_TabSwitch.
    g_rig->pages[1]->hide();
    g_rig->top->show();
    CRealPlayWidget* page = g_rig->pages[0];
    // The 64-way split comes first so the windows exist; each device is played with the current
    // window at d * 16, e.g. D2 at 32, and the wait then requires every one of windows 0 to 63 to
    // draw.
    emit page->emitChangeWindowMode(64);
    for (int d = 0; d < 4; ++d) {
        page->setCurrentWindow(d * 16);
        page->onPlayDevice(g_rig->devices[size_t(d)], 1);
    }
    // setUp fails if any of the 64 windows has not drawn within 60 s, and main then prints
    // notReady.
    return waitFor([] {
        for (int w = 0; w < 64; ++w)
            if (drawn(w) == 0)
                return false;
        return true;
    }, 60000);
}

void BM_Split_1_64_1(benchmark::State& state)
{
    CRealPlayWidget* page = g_rig->pages[0];
    double toAll = 0, up = 0, down = 0;
    for (auto _ : state) {
        // After the 64-to-1 switch the loop sleeps and drains events so the single-window state
        // settles before the counters are read.
        down += guiMs([&] { emit page->emitChangeWindowMode(1); });
        QThread::msleep(300);
        QCoreApplication::processEvents();
        std::vector<unsigned long long> before(64);
        for (int w = 0; w < 64; ++w)
            before[size_t(w)] = drawn(w);
        QElapsedTimer t;
        t.start();
        up += guiMs([&] { emit page->emitChangeWindowMode(64); });
        // Window 0 stays shown in the single split, so only windows 1 to 63 must draw anew; a 20 s
        // timeout is not reported, it only lengthens the measured time.
        waitFor([&] {
            for (int w = 1; w < 64; ++w)
                if (drawn(w) <= before[size_t(w)])
                    return false;
            return true;
        }, 20000);
        // This span starts before the 1-to-64 call, so it includes that call's GUI time.
        toAll += t.nsecsElapsed() / 1e6;
    }
    const double n = double(state.iterations());
    state.counters["gui_ms_1_to_64"] = up / n;
    state.counters["gui_ms_64_to_1"] = down / n;
    state.counters["ms_until_all_drawn"] = toAll / n;
}
BENCHMARK(BM_Split_1_64_1)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_TabSwitch(benchmark::State& state)
{
    CRealPlayWidget* a = g_rig->pages[0];
    CRealPlayWidget* b = g_rig->pages[1];
    // The second page plays the same 64 channels' other stream.
    a->hide();
    b->show();
    emit b->emitChangeWindowMode(64);
    for (int d = 0; d < 4; ++d) {
        // Page 1 uses ports 64 to 127, after page 0's 0 to 63, so the counters of the two pages
        // never overlap.
        b->setCurrentWindow(64 + d * 16);
        CGlobalLogic::instance()->startPreviewByDevice(g_rig->devices[size_t(d)], 64 + d * 16, 64, 0, 64);
    }
    waitFor([] {
        for (int w = 64; w < 128; ++w)
            if (drawn(w) == 0)
                return false;
        return true;
    }, 60000);
    double gui = 0;
    unsigned long long hiddenFrames = 0;
    bool showA = true;
    for (auto _ : state) {
        // Page 1 is visible when the loop starts, so the first pass hides it and shows page 0; the
        // pages then swap each pass.
        CRealPlayWidget* show = showA ? a : b;
        CRealPlayWidget* hide = showA ? b : a;
        gui += guiMs([&] {
            hide->hide();
            show->show();
        });
        QThread::msleep(200);
        QCoreApplication::processEvents();
        // firstWindow of the page just hidden is 0 or 64; frames it draws over the next 1000 ms
        // are counted, so the per-pass average reads roughly as frames per second.
        const int first = hide->firstWindow();
        unsigned long long before = 0;
        for (int w = first; w < first + 64; ++w)
            before += drawn(w);
        QThread::msleep(1000);
        QCoreApplication::processEvents();
        unsigned long long after = 0;
        for (int w = first; w < first + 64; ++w)
            after += drawn(w);
        hiddenFrames += after - before;
        showA = !showA;
    }
    state.counters["gui_ms"] = gui / double(state.iterations());
    state.counters["hidden_frames_per_s"] = double(hiddenFrames) / double(state.iterations());
    // Page 0 is left visible and page 1 hidden for the benchmarks that follow.
    a->show();
    b->hide();
}
BENCHMARK(BM_TabSwitch)->Iterations(4)->Unit(benchmark::kMillisecond);

void BM_Idle(benchmark::State& state)
{
    for (auto _ : state) {
        // Without the probe first: what the GUI thread does on its own.
        const double quiet0 = threadCpuMs();
        QElapsedTimer quiet;
        quiet.start();
        runLoopFor(3000);
        // CPU milliseconds over wall milliseconds; e.g. 150 ms of CPU in 3000 ms gives 5 %.
        state.counters["gui_cpu_pct_no_probe"] = (threadCpuMs() - quiet0) / double(quiet.elapsed()) * 100.0;

        // The probe is made after the quiet measurement, so its own timeouts count only in
        // gui_cpu_pct.
        Probe probe;
        const double cpu0 = threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        runLoopFor(5000);
        const double cpu = threadCpuMs() - cpu0;
        // The timer is stopped before worst is read, so no timeout changes it in between.
        probe.timer.stop();
        state.counters["gui_cpu_pct"] = cpu / double(wall.elapsed()) * 100.0;
        state.counters["worst_probe_late_ms"] = probe.worst;
    }
}
BENCHMARK(BM_Idle)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Resize(benchmark::State& state)
{
    QWidget* top = g_rig->top;
    double total = 0;
    int steps = 0;
    for (auto _ : state) {
        for (int i = 0; i < 20; ++i) {
            // Sizes shrink by 30 x 20 per step down to 1010 x 780 at i = 9, then i = 10 jumps back
            // to 1280 x 960 and the sequence repeats.
            const int w = 1280 - (i % 10) * 30;
            const int h = 960 - (i % 10) * 20;
            total += guiMs([&] {
                top->resize(w, h);
                // The page has a fixed geometry inside top rather than a layout, so it is resized
                // by hand along with top.
                g_rig->pages[0]->setGeometry(0, 0, w, h);
            });
            ++steps;
        }
    }
    // One iteration of 20 steps, so this is the mean GUI time of one step.
    state.counters["gui_ms_per_step"] = total / steps;
}
BENCHMARK(BM_Resize)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const char* notReady = "the 64 streams did not start";
    return guibench::runUnderXvfb(argc, argv, setUp, notReady, [] {
        // Deleting top also deletes both pages, its children, before the logic is destroyed; the
        // rig goes last.
        delete g_rig->top;
        CGlobalLogic::destroy();
        delete g_rig;
    });
}
