// The client log page on a "logs.db" of 1,000,000 operation rows, on the GUI
// thread: the first page (Search), the next page, and the first page of one
// operation kind (a filtered page). Each iteration is a click on the tab's
// button; the table holds the page when the click returns.
// Runs in a temporary data root with the administrator logged in:
//   build/bin/bench_admin_log

#include "admin/CLogInfoClient.h"
#include "ClientLogSession.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>

namespace {

constexpr int kRows = 1000000;
CLogInfoClient* g_tab = nullptr;

void fill()
{
    CSqlLogManager* log = CSqlLogManager::instance();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("bench_fill"));
        db.setDatabaseName(log->databasePath());
        db.open();
        db.transaction();
        QSqlQuery q(db);
        q.prepare(QStringLiteral("INSERT INTO operateLogInfo(time,DeviceID,ChannelID,LogType,SubLogType,DeviceName,"
                                 "Info,Status) VALUES (:time,0,0,0,:s,'','Stream Type:Main Stream',0)"));
        const QDateTime base = QDateTime::currentDateTime().addDays(-2);
        for (int i = 0; i < kRows; ++i) {
            q.bindValue(QStringLiteral(":time"), base.addSecs(i / 10).toString(QStringLiteral("yyyy-MM-ddThh:mm:ss")));
            q.bindValue(QStringLiteral(":s"), 1 + i % 18);
            q.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("bench_fill"));
}

void setRange(int subType)
{
    g_tab->beginEdit()->setDateTime(QDateTime::currentDateTime().addDays(-3));
    g_tab->endEdit()->setDateTime(QDateTime::currentDateTime().addDays(1));
    g_tab->subTypeCombo()->setCurrentIndex(subType);
}

void BM_FirstPage(benchmark::State& state)
{
    setRange(0);
    for (auto _ : state) {
        g_tab->searchButton()->click();
        if (g_tab->model()->rowCount() != 128)
            state.SkipWithError("the page is not full");
    }
}
BENCHMARK(BM_FirstPage)->Unit(benchmark::kMillisecond);

void BM_NextPage(benchmark::State& state)
{
    setRange(0);
    g_tab->searchButton()->click();
    for (auto _ : state) {
        g_tab->nextButton()->click();
        if (g_tab->model()->rowCount() != 128)
            state.SkipWithError("the page is not full");
    }
}
BENCHMARK(BM_NextPage)->Unit(benchmark::kMillisecond);

void BM_FilteredFirstPage(benchmark::State& state)
{
    setRange(5); // "Start Record": one row in 18
    for (auto _ : state) {
        g_tab->searchButton()->click();
        if (g_tab->model()->rowCount() != 128)
            state.SkipWithError("the page is not full");
    }
}
BENCHMARK(BM_FilteredFirstPage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("OSTREL_HOME", home.path().toUtf8());
    QApplication app(argc, argv);
    if (!guibench::startSessionWithClientLog())
        return 1;
    fill();
    {
        CLogInfoClient tab;
        g_tab = &tab;
        ::benchmark::Initialize(&argc, argv);
        ::benchmark::RunSpecifiedBenchmarks();
        g_tab = nullptr;
    }
    CGlobalLogic::destroy();
    return 0;
}
