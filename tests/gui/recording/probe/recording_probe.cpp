// The record windows on an X display, for screenshots: logs the
// administrator in, grabs "Record Settings" (function 8), then stores one
// plan channel, opens the record plan (function 38) on "Time Set", edits
// Monday's periods for the whole week and grabs it. Argument: the folder of
// the pictures. The data root comes from OSTREL_HOME. Ends with 0 when both
// pictures are written.
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "devices/CModelManager.h"
#include "recording/plan/CRecordPlanPeriodWidget.h"
#include "recording/plan/CRecordPlanTimeSetWidget.h"
#include "recording/plan/CRecordPlanWidget.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTimeEdit>
#include <QTimer>
#include <QToolButton>

#include "ProbeSession.h"

#include <cstdio>
#include <cstring>
#include <functional>

using screenprobe::fail;
using screenprobe::grab;
using screenprobe::waitFor;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
