// The record windows on an X display, for screenshots: logs the
// administrator in, grabs "Record Settings" (function 8), then stores one
// plan channel, opens the record plan (function 38) on "Time Set", edits
// Monday's periods for the whole week and grabs it. Argument: the folder of
// the pictures. The data root comes from OSTREL_HOME. Ends with 0 when both
// pictures are written.
// With the first argument "boxes" it opens the record plan window on "Device
// Set" instead and stays for a test that clicks it with the X pointer: it
// prints "ready" with the screen points of row 5's check box and of
// "Remove", and answers each line "state" on its input with the row count
// and the ticked rows; "quit" (or the end of its input) ends it.
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "recording/plan/CRecordPlanDeviceSetTableView.h"
#include "recording/plan/CRecordPlanDeviceSetWidget.h"
#include "recording/plan/CRecordPlanPeriodWidget.h"
#include "recording/plan/CRecordPlanTimeSetWidget.h"
#include "recording/plan/CRecordPlanWidget.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QSocketNotifier>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "ProbeSession.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <unistd.h>

using screenprobe::fail;
using screenprobe::grab;
using screenprobe::waitFor;

namespace {

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QByteArray point(const QPoint& p) { return QByteArray::number(p.x()) + ' ' + QByteArray::number(p.y()); }

int boxes(QApplication& app)
{
    auto* plan = qobject_cast<CRecordPlanWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncRecordPlan));
    if (!plan)
        return fail("no record plan window");
    plan->setGeometry(0, 0, 1280, 820);
    plan->show();
    auto* tab = plan->findChild<CRecordPlanDeviceSetWidget*>();
    if (!tab || plan->tabs()->currentWidget() != tab)
        return fail("the window does not open on Device Set");
    if (!waitFor([&] { return tab->isVisible(); }, 20000) || !screenprobe::waitForWindows())
        return fail("record plan not shown");
    CRecordPlanDeviceSetTableView* view = tab->view();
    // Where the style draws the box of row 5's column-0 cell.
    const QModelIndex index = tab->model()->index(4, 0);
    QStyleOptionViewItem option;
    option.initFrom(view);
    option.rect = view->visualRect(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    option.state |= QStyle::State_Enabled;
    const QRect box = view->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, view);
    auto* remove = tab->findChild<QToolButton*>(QStringLiteral("toolButtonRemove"));
    if (!remove)
        return fail("no Remove button");
    say("ready " + point(view->viewport()->mapToGlobal(box.center())) + ' '
        + point(remove->mapToGlobal(remove->rect().center())));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[64] = {};
        const ssize_t n = ::read(STDIN_FILENO, line, sizeof line - 1);
        if (n <= 0 || QByteArray(line).startsWith("quit")) {
            app.quit();
            return;
        }
        QByteArray state = "state " + QByteArray::number(tab->model()->rowCount());
        for (int row = 0; row < tab->model()->rowCount(); ++row) {
            const QStandardItem* item = tab->model()->item(row, 1);
            if (tab->model()->item(row, 0)->checkState() == Qt::Checked)
                state += " ticked:" + item->text().toUtf8().replace(' ', '_');
            else if (row == 4)
                state += " fifth:" + item->text().toUtf8().replace(' ', '_');
        }
        say(state);
    });
    QTimer::singleShot(120000, &app, &QApplication::quit);
    app.exec();
    CFuncWidgetManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc >= 2 && QByteArray(argv[1]) == "boxes") {
        CModelManager::instance();
        if (!screenprobe::startSession(app))
            return fail("login refused");
        return boxes(app);
    }
    if (argc < 2)
        return fail("usage: recording_probe FOLDER");
    const QString folder = QString::fromLocal8Bit(argv[1]);

    CModelManager::instance();
    if (!screenprobe::startSession(app))
        return fail("login refused");

    QWidget* settings = CFuncWidgetManager::instance()->getFunctionWidget(FuncRecordSettings);
    if (!settings)
        return fail("no record settings window");
    settings->setGeometry(0, 0, 1280, 820);
    settings->show();
    if (!grab(folder + "/recording_settings.png"))
        return fail("record settings not written");
    settings->hide();

    RecordPlanDeviceInfo channel;
    std::memset(&channel, 0, sizeof channel);
    channel.ID = 1;
    channel.DeviceID = 7;
    channel.RecordChannel = 0;
    std::strcpy(channel.Name, "Gate");
    if (!waitFor([&] { return Tamber_Client_AddRecordPlanDevice(channel) == 1; }, 10000))
        return fail("plan channel not stored");

    auto* plan = qobject_cast<CRecordPlanWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncRecordPlan));
    if (!plan)
        return fail("no record plan window");
    plan->setGeometry(0, 0, 1280, 820);
    plan->show();
    plan->tabs()->setCurrentIndex(2);
    bool edited = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* editor = qobject_cast<CRecordPlanPeriodWidget*>(w);
            if (editor && editor->isVisible()) {
                poll.stop();
                editor->findChild<QTimeEdit*>("timeEditStartTime_1")->setTime(QTime(8, 0, 0));
                editor->findChild<QTimeEdit*>("timeEditEndTime_1")->setTime(QTime(18, 0, 0));
                editor->findChild<QCheckBox*>("checkBoxNormal_1")->setChecked(true);
                editor->findChild<QCheckBox*>("checkBoxMontion_1")->setChecked(true);
                editor->findChild<QTimeEdit*>("timeEditStartTime_2")->setTime(QTime(20, 0, 0));
                editor->findChild<QTimeEdit*>("timeEditEndTime_2")->setTime(QTime(23, 0, 0));
                editor->findChild<QCheckBox*>("checkBoxAlarm_2")->setChecked(true);
                editor->findChild<QCheckBox*>("checkBoxFriday")->setChecked(true);
                grab(folder + "/recording_period_editor.png");
                editor->findChild<QToolButton*>("toolButtonOK")->click();
                edited = true;
                return;
            }
        }
    });
    poll.start(20);
    if (plan->timeSet()->periodButtons().isEmpty() || !plan->timeSet()->periodButtons().at(1)->isEnabled())
        return fail("no plan channel loaded");
    plan->timeSet()->periodButtons().at(1)->click();
    if (!edited)
        return fail("period editor not answered");
    if (!grab(folder + "/recording_time_set.png"))
        return fail("time set not written");
    CFuncWidgetManager::destroy();
    CGlobalLogic::destroy();
    return 0;
}
