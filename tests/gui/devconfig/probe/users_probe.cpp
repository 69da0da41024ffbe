// The account and reboot pages on an X display.
//   users_probe drag [PICTURE]    an add-user dialog ("Add User"), grabbed
//                                 into PICTURE when given; prints
//                                 "ready FX FY" (the name field's centre in
//                                 dialog coordinates), "pos X Y" on every
//                                 move; ends on a line on its input or after
//                                 60 s
//   users_probe reboot            the reboot page shown twice; prints
//                                 "modal CHILDREN ENABLED" for each dialog it
//                                 opens, then "done"
//   users_probe screen ADDRESS PORT FOLDER
//                                 logs in, adds the device, opens the
//                                 configuration window on it and grabs the
//                                 "User Manager" tab into
//                                 FOLDER/devconfig_user_manager.png, then
//                                 the disk page and channel 1's record
//                                 schedule (devconfig_disk_page.png,
//                                 devconfig_record_page.png)
#include "AccountBlocks.h"

#include "app/CGlobalLogic.h"
#include "app/SkinLoader.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/restore/CRebootDevcie.h"
#include "devconfig/users/CUserManagerAddUser.h"
#include "devconfig/users/CUserManagerConfig.h"
#include "devices/CDeviceTreeWidget.h"

#include <QApplication>
#include <QLineEdit>
#include <QSocketNotifier>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "ConfigWindowProbe.h"
#include "ScreenProbe.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

using screenprobe::fail;
using screenprobe::grab;
using screenprobe::waitFor;

void say(const QByteArray& line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}


class ProbeAddUser : public CUserManagerAddUser {
protected:
    void moveEvent(QMoveEvent* event) override
    {
        CUserManagerAddUser::moveEvent(event);
        say("pos " + QByteArray::number(x()) + " " + QByteArray::number(y()));
    }
};

int drag(QApplication& app, const char* picture)
{
    if (!qEnvironmentVariableIsEmpty("OSTREL_HOME")) {
        loadSkinFrom(QString::fromLocal8Bit(qgetenv("OSTREL_HOME")), QStringLiteral("default"));
        app.setStyleSheet(skinStyleSheet());
    }
    ProbeAddUser dialog;
    dialog.setWindowTitle(QStringLiteral("Add User"));
    dialog.initDialog(1, -1, 51, account_test::threeUsers(), RightNameLists::known());
    dialog.move(200, 150);
    dialog.show();
    if (!waitFor([&] { return dialog.isVisible(); }, 20000) || !screenprobe::waitForWindows())
        return fail("dialog not shown");
    if (picture && !grab(QString::fromLocal8Bit(picture)))
        return fail("dialog picture not saved");
    const QPoint field = dialog.findChild<QLineEdit*>("lineEditUserName")->geometry().center();
    say("ready " + QByteArray::number(field.x()) + " " + QByteArray::number(field.y()));
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &app, &QApplication::quit);
    QTimer::singleShot(60000, &app, &QApplication::quit);
    app.exec();
    return 0;
}

int reboot()
{
    QWidget holder;
    holder.resize(400, 300);
    auto* page = new CRebootDevcie(&holder);
    page->resize(400, 300);
    page->hide();
    holder.show();
    int opened = 0;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        say("modal " + QByteArray::number(modal->findChildren<QWidget*>().size()) + " " +
            QByteArray::number(page->isEnabled() ? 1 : 0));
        ++opened;
        modal->close();
    });
    poll.start(50);
    for (int round = 0; round < 2; ++round) {
        page->show();   // runs the dialog until the poll closes it
        page->hide();
    }
    say("done");
    return opened == 2 ? 0 : fail("dialog not opened twice");
}

// The maintenance window's "User Manager" tab, the disk page of the device
// and the record schedule of channel 1, in the configuration window.
int screen(CDeviceConfigWidget& window, int id, const QString& folder)
{
    window.onFunctionSelected(31);
    QTabWidget* tabs = window.page(31) ? window.page(31)->findChild<QTabWidget*>() : nullptr;
    if (!tabs)
        return fail("no maintenance window");
    CUserManagerConfig* users = nullptr;
    for (int i = 0; i < tabs->count(); ++i) {
        if (auto* page = qobject_cast<CUserManagerConfig*>(tabs->widget(i))) {
            tabs->setCurrentIndex(i);
            users = page;
        }
    }
    if (!users || !screenprobe::filled(users))
        return fail("user page not filled");
    users->userTable()->selectRow(1);
    int result = 0;
    if (!grab(folder + QStringLiteral("/devconfig_user_manager.png")))
        result = fail("user page not saved");
    for (const auto& shot : {std::make_pair(26, "/devconfig_disk_page.png"),
                             std::make_pair(27, "/devconfig_record_page.png")}) {
        if (shot.first == 27)
            emit qobject_cast<CDeviceTreeWidget*>(window.tree())->channelClicked(id, 0);
        waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
        window.onFunctionSelected(shot.first);
        if (!screenprobe::filled(window.page(shot.first)))
            return fail("storage page not filled");
        if (!grab(folder + QLatin1String(shot.second)))
            result = fail("storage page not saved");
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "screen") == 0) {
        // users_probe screen ADDRESS PORT FOLDER
        int rest = argc - 1;
        return screenprobe::runConfigProbe(rest, argv + 1, -1, screen);
    }
    QApplication app(argc, argv);
    if (argc > 1 && std::strcmp(argv[1], "drag") == 0)
        return drag(app, argc > 2 ? argv[2] : nullptr);
    if (argc > 1 && std::strcmp(argv[1], "reboot") == 0)
        return reboot();
    return fail("usage: users_probe drag|reboot|screen ...");
}
