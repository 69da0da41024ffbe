// The log page and the users page on an X display, for screenshots: logs the
// administrator in, adds one simulated device, shows the log page (function
// 9) on its "Device" tab after a search and grabs the screen, then shows the
// users page (function 15) with one added operator and grabs it. Arguments:
// device address, port, folder of the pictures. The data root comes from
// OSTREL_HOME. Ends with 0 when both pictures are written.
#include "admin/CLogInfoDevice.h"
#include "admin/CLogInfoWidget.h"
#include "admin/CUserListWidget.h"
#include "admin/CUserManageWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QScreen>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QThread>
#include <QToolButton>

#include "ProbeSession.h"

#include <cstdio>
#include <functional>

namespace {

using screenprobe::grab;
using screenprobe::waitFor;

int fail(const char* why)
{
    return screenprobe::fail("admin_probe", why);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return fail("usage: admin_probe ADDRESS PORT FOLDER");
    const QString address = QString::fromLocal8Bit(argv[1]);
    const int port = QString::fromLocal8Bit(argv[2]).toInt();
    const QString folder = QString::fromLocal8Bit(argv[3]);

    if (!screenprobe::startSession(app))
        return fail("login refused");
    if (!screenprobe::addOnlineDevice(address, port, QStringLiteral("Recorder")))
        return fail("device not online");

    int result = 0;
    CFuncWidgetManager* manager = CFuncWidgetManager::instance();
    auto* logPage = qobject_cast<CLogInfoWidget*>(manager->openFunction(FuncLog));
    if (!logPage)
        return fail("no log page");
    logPage->setWindowTitle(QStringLiteral("Log"));
    logPage->resize(1280, 820);
    logPage->move(0, 0);
    logPage->show();
    logPage->tabs()->setCurrentIndex(1);
    CLogInfoDevice* device = logPage->deviceTab();
    device->beginEdit()->setDateTime(QDateTime::currentDateTime().addDays(-1));
    device->endEdit()->setDateTime(QDateTime::currentDateTime().addSecs(3600));
    device->searchButton()->click();
    if (!waitFor([&] { return device->model()->rowCount() == 37; }, 15000))
        return fail("no device log rows");
    if (!grab(folder + QStringLiteral("/admin_device_log.png")))
        result = fail("log page not saved");
    logPage->hide();

    auto* users = qobject_cast<CUserManageWidget*>(manager->openFunction(FuncUserManage));
    if (!users)
        return fail("no users page");
    users->setWindowTitle(QStringLiteral("Users"));
    users->resize(1280, 820);
    users->move(0, 0);
    users->show();
    users->list()->addButton()->click();
    if (users->list()->cardCount() != 2)
        result = fail("operator not added");
    if (!grab(folder + QStringLiteral("/admin_users.png")))
        result = fail("users page not saved");
    users->hide();

    CFuncWidgetManager::destroy();
    CGlobalLogic::destroy();
    return result;
}
