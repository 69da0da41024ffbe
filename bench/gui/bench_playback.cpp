// The playback page's GUI work under a private Xvfb, against the simulator
// (one-minute files, so that a channel has 512 of them in 512 minutes):
//  - BM_DeviceSearch/1 and /32: a search of 512 files on 1 channel and of
//    32 x 512 files on 32 channels: the longest lateness of a 1 ms probe
//    timer on the GUI thread, the time from "Search" until both result views
//    are full (the file list has every row, the time view its rows), and the
//    GUI process's memory growth with the rows (VmRSS);
//  - BM_LocalSearch: a local search of one channel with 1,024 recordings in
//    the index: GUI-thread time of the search and the rows it leaves;
//  - BM_IdleProbe: the probe timer on an idle GUI thread (what a busy machine
//    adds to every lateness above);
//  - BM_SixteenPlaybacks: GUI-thread CPU over 5 s while 16 playback windows
//    play device files, and the longest lateness of the probe timer.
// Run by hand: build/bin/bench_gui_playback (needs Xvfb and devsim).
#include "DevSimProcess.h"
#include "ProcStatus.h"
#include "QueuedSpy.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "devices/CModelManager.h"
#include "devices/ItemRole.h"
#include "liveview/CDisplayWidget.h"
#include "playback/CPlaybackRecordList.h"
#include "playback/CPlaybackRecordTime.h"
#include "playback/CPlaybackSearchDevice.h"
#include "playback/CPlaybackSearchLocal.h"
#include "playback/CPlaybackWidget.h"
#include "shell/FancyMessageBox.h"

#include "Velnix.h"

#include "GuiBenchLoop.h"
#include "XvfbBenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDateTimeEdit>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <ctime>
#include <functional>
#include <string>

namespace {

using namespace guibench;

constexpr int kFiles = 512;
constexpr int kLocalRecords = 1024;

struct Rig {
    DevSimProcess sim;
    long device = 0;
    QWidget* top = nullptr;
    CPlaybackWidget* page = nullptr;
};
Rig* g_rig = nullptr;

QDateTime dayStart()
{
    return QDateTime(QDate::currentDate().addDays(-1), QTime(0, 0));
}

void checkChannels(int n)
{
    QStandardItem* row = CModelManager::instance()->findDeviceItem(ModelCheckableTree, int(g_rig->device));
    for (int c = 0; c < row->rowCount(); ++c)
        row->child(c)->setCheckState(c < n ? Qt::Checked : Qt::Unchecked);
}

// Puts 1,024 recordings of device 1 channel 0 into the recording index.
bool fillLocalIndex()
{
    QString path;
    QDirIterator it(QString::fromLocal8Bit(qgetenv("OSTREL_HOME")), {QStringLiteral("storage.db")}, QDir::Files,
                    QDirIterator::Subdirectories);
    if (it.hasNext())
        path = it.next();
    if (path.isEmpty())
        return false;
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench"));
        db.setDatabaseName(path);
        if (!db.open())
            return false;
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,"
                                 "FileDriver,FilePath,Provider)VALUES(?,?,?,?,?,?,?,?,?,?,?)"));
        const qint64 start = dayStart().toSecsSinceEpoch();
        for (int i = 0; i < kLocalRecords && ok; ++i) {
            const QVariantList v{0, 1, 0, 20231114, start + i * 60, start + i * 60 + 60, 2, 1024, "/srv/disk",
                                 QStringLiteral("/srv/disk/Records/1/%1.avi").arg(i), 0};
            for (int k = 0; k < v.size(); ++k)
                q.bindValue(k, v[k]);
            ok = q.exec();
        }
        ok = db.commit() && ok;
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench"));
    return ok;
}

bool setUp()
{
    g_rig = new Rig;
    // One-minute files since yesterday 00:00 (two days reach past midnight).
    const std::string ini = "[device.Big]\naddress = 127.0.0.241\npassword = p\nanalog = 32\nrecord_days = 2\n"
                            "record_minutes = 1\nwidth = 352\nheight = 288\n";
    std::string error;
    if (!g_rig->sim.start(ini, &error))
        return false;
    CLocalSettings::load();
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1)
        return false;
    // The models first: they follow the device coming online.
    CModelManager::instance();
    logic->getLocalDeviceList();
    QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
    const auto a = g_rig->sim.device("Big");
    g_rig->device = logic->addDevice(0, 0, QString::fromStdString(a.ip), a.port, QString(), QStringLiteral("admin"),
                                     QStringLiteral("p"), QStringLiteral("Big"), 0);
    if (!waitFor([&] { return !connected.isEmpty(); }, 30000))
        return false;
    if (!waitFor([] {
            QStandardItem* row =
                CModelManager::instance()->findDeviceItem(ModelCheckableTree, int(g_rig->device));
            return row && row->rowCount() == 32 && row->data(RoleOnline).toInt() > 0;
        }, 30000))
        return false;
    g_rig->top = new QWidget;
    g_rig->top->resize(1400, 1000);
    g_rig->page = new CPlaybackWidget(g_rig->top);
    g_rig->page->setGeometry(0, 0, 1400, 1000);
    g_rig->top->show();
    g_rig->page->searchTabs()->setCurrentIndex(1);
    return fillLocalIndex();
}

void BM_DeviceSearch(benchmark::State& state)
{
    const int channels = int(state.range(0));
    CPlaybackWidget* page = g_rig->page;
    CPlaybackRecordList* list = page->fileList();
    CPlaybackRecordTime* view = page->timeView();
    CPlaybackSearchDevice* panel = page->devicePanel();
    checkChannels(channels);
    panel->beginEdit()->setDateTime(dayStart());
    panel->endEdit()->setDateTime(dayStart().addSecs(kFiles * 60 - 1));
    const int rows = channels * kFiles;
    const int timeRows = std::min(channels, CPlaybackRecordTime::kRows);
    double worst = 0, full = 0, memoryMb = 0;
    bool complete = true;
    for (auto _ : state) {
        emit panel->preSearchRecord();
        runLoopFor(300);
        const long before = procStatusValue("VmRSS:");
        Probe probe;
        QElapsedTimer t;
        t.start();
        panel->searchButton()->click();
        complete = waitFor([&] {
            if (list->model()->rowCount() < rows || list->pendingRows() > 0 || view->lastRow() != timeRows - 1)
                return false;
            for (int r = 0; r < timeRows; ++r)
                if (view->rowRecords(r).size() < kFiles)
                    return false;
            return true;
        }, 60000) && complete;
        if (!complete)
            std::fprintf(stderr, "tip %s rows %d pending %d time rows %d first %d\n",
                         qPrintable(FancyMessageBox::instance()->text()), list->model()->rowCount(),
                         list->pendingRows(), view->lastRow() + 1, int(view->rowRecords(0).size()));
        full += t.nsecsElapsed() / 1e6;
        runLoopFor(200);
        worst = std::max(worst, probe.worst);
        memoryMb += double(procStatusValue("VmRSS:") - before) / 1024.0;
    }
    if (!complete)
        state.SkipWithError("the views never filled");
    const double n = double(state.iterations());
    state.counters["rows"] = double(list->model()->rowCount());
    state.counters["worst_gui_block_ms"] = worst;
    state.counters["ms_until_both_views_full"] = full / n;
    state.counters["rss_growth_mb"] = memoryMb / n;
}
BENCHMARK(BM_DeviceSearch)->Arg(1)->Arg(32)->Iterations(3)->Unit(benchmark::kMillisecond);

// The probe on an idle GUI thread: what the machine itself adds.
void BM_IdleProbe(benchmark::State& state)
{
    for (auto _ : state) {
        Probe probe;
        runLoopFor(3000);
        state.counters["worst_probe_late_ms"] = probe.worst;
    }
}
BENCHMARK(BM_IdleProbe)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LocalSearch(benchmark::State& state)
{
    CPlaybackWidget* page = g_rig->page;
    CPlaybackRecordList* list = page->fileList();
    page->searchTabs()->setCurrentIndex(0);
    double gui = 0, call = 0;
    for (auto _ : state) {
        emit page->localPanel()->preSearchRecord();
        runLoopFor(200);
        QElapsedTimer t;
        t.start();
        page->onQueryLocalRecord(g_rig->device, 0, dayStart(), dayStart().addDays(1), 0);
        call += t.nsecsElapsed() / 1e6;
        waitFor([&] { return list->model()->rowCount() >= kLocalRecords && list->pendingRows() == 0; }, 60000);
        gui += t.nsecsElapsed() / 1e6;
    }
    if (list->model()->rowCount() != kLocalRecords)
        state.SkipWithError("not every recording was found");
    const double n = double(state.iterations());
    state.counters["rows"] = double(list->model()->rowCount());
    state.counters["search_call_ms"] = call / n;
    state.counters["gui_ms_until_listed"] = gui / n;
    page->searchTabs()->setCurrentIndex(1);
}
BENCHMARK(BM_LocalSearch)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SixteenPlaybacks(benchmark::State& state)
{
    CPlaybackWidget* page = g_rig->page;
    CGlobalLogic* logic = CGlobalLogic::instance();
    // One file of each of 16 channels, each in its own cell.
    page->displayArea()->setWindowMode(16);
    page->searchTabs()->setCurrentIndex(1);
    checkChannels(16);
    CPlaybackSearchDevice* panel = page->devicePanel();
    CPlaybackRecordList* list = page->fileList();
    panel->beginEdit()->setDateTime(dayStart().addSecs(3600));
    panel->endEdit()->setDateTime(dayStart().addSecs(3600 + 59));
    panel->searchButton()->click();
    waitFor([&] { return list->model()->rowCount() >= 16 && list->pendingRows() == 0; }, 30000);
    for (int c = 0; c < 16 && c < list->model()->rowCount(); ++c) {
        page->onActiveWnd(c);
        page->onPlaybackRecordsByFile({list->recordOfRow(c, true)});
    }
    if (!waitFor([&] {
            for (int w = 256; w < 272; ++w) {
                int kind = 0;
                if (logic->getPlayStatus(w, &kind) != 1)
                    return false;
            }
            return true;
        }, 30000))
        state.SkipWithError("16 playbacks did not start");
    for (auto _ : state) {
        Probe probe;
        const double cpu0 = threadCpuMs();
        QElapsedTimer wall;
        wall.start();
        runLoopFor(5000);
        state.counters["gui_cpu_pct"] = (threadCpuMs() - cpu0) / double(wall.elapsed()) * 100.0;
        state.counters["worst_probe_late_ms"] = probe.worst;
    }
    for (int w = 256; w < 272; ++w)
        logic->stopPlayback(w);
}
BENCHMARK(BM_SixteenPlaybacks)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    const char* notReady = "the simulated recorder or the recording index was not ready";
    return guibench::runUnderXvfb(argc, argv, setUp, notReady, [] {
        delete g_rig->top;
        CModelManager::destroy();
        CGlobalLogic::destroy();
        delete g_rig;
    });
}
