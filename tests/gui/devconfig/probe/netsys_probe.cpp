// The network window and the system page on an X display, for screenshots:
// logs the administrator in, adds one simulated device, shows function
// window 13 for the device, opens "Network" (its tabs, TCP/IP filled) and
// grabs the screen, then opens "System Config" and "Tool Manager" filled
// and grabs each.
// Arguments: device address, port, folder of the pictures. The data root
// comes from OSTREL_HOME. Ends with 0 when the pictures are written.
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/network/CNetworkConfig.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QTabWidget>

#include "ScreenProbe.h"

namespace {

using screenprobe::grab;
using screenprobe::waitFor;

// Passes the message to screenprobe::fail with this probe's name and hands back its exit code, so
// each early return in main reports and ends the run in one step.
int fail(const char* why)
{
    return screenprobe::fail("netsys_probe", why);
}

// A widget counts as filled only if it is a CConfigPageBase that both holds the current target and
// is enabled, waiting up to 15 s; a null widget or one of another class fails at once without
// waiting.
bool filled(QWidget* w)
{
    auto* page = qobject_cast<CConfigPageBase*>(w);
    return page && waitFor([page] { return page->holdsCurrentTarget() && page->isEnabled(); }, 15000);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return fail("usage: netsys_probe ADDRESS PORT FOLDER");
    const QString address = QString::fromLocal8Bit(argv[1]);
    const int port = QString::fromLocal8Bit(argv[2]).toInt();
    const QString folder = QString::fromLocal8Bit(argv[3]);

    CLocalSettings::load();
    loadSkinFrom(QString::fromLocal8Bit(qgetenv("OSTREL_HOME")), QStringLiteral("default"));
    app.setStyleSheet(skinStyleSheet());
    FancyMessageBox::instance();
    CGlobalLogic* logic = CGlobalLogic::instance();
    CModelManager::instance();
    // Any result from userLogin other than 1 ends the probe before a device is added.
    if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1)
        return fail("login refused");
    logic->getLocalDeviceList();
    bool online = false;
    // Connected before addDevice so that a connection signalled while the add runs still sets the
    // flag; any device's deviceConnected sets it.
    QObject::connect(logic, &CGlobalLogic::deviceConnected, [&online](long) { online = true; });
    const int id = logic->addDevice(0, 0, address, port, QString(), QStringLiteral("admin"), QStringLiteral("pw"),
                                    QStringLiteral("Recorder"), 0);
    // A non-positive id counts as a refused add; otherwise events are processed for up to 20 s
    // until the flag is set.
    if (id <= 0 || !waitFor([&] { return online; }, 20000))
        return fail("device not online");

    int result = 0;
    {
        // The window lives in this block so it is destroyed before the two managers are torn down
        // at the end of main.
        CDeviceConfigWidget window;
        window.setWindowTitle(QStringLiteral("Device Config"));
        window.resize(1280, 820);
        window.move(0, 0);
        window.show();
        window.selectDevice(id);
        // If selectDevice has not made the device current within 3 s, the tree's click signal for
        // the device with channel -1 is emitted as a second way in.
        if (!waitFor([&] { return window.currentDevice() == id; }, 3000))
            emit qobject_cast<CDeviceTreeWidget*>(window.tree())->channelClicked(id, -1);
        // No function page is opened until the panel holds the selected device's block.
        if (!waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000))
            return fail("no ability block");

        window.onFunctionSelected(17);
        auto* network = qobject_cast<CNetworkConfig*>(window.page(17));
        // The network window needs at least two tabs, and its current tab must be a filled config
        // page.
        if (!network || network->tabWidget()->count() < 2 || !filled(network->tabWidget()->currentWidget()))
            return fail("network tabs not filled");
        if (!grab(folder + QStringLiteral("/netsys_network_tcpip.png")))
            result = fail("network window not saved");

        // Each next function is selected only after a return to the main panel.
        window.onReturnMainPanel();
        window.onFunctionSelected(29);
        if (!filled(window.page(29)))
            return fail("system page not filled");
        if (!grab(folder + QStringLiteral("/netsys_system_page.png")))
            result = fail("system page not saved");

        window.onReturnMainPanel();
        window.onFunctionSelected(31);
        // For this page, filling is judged by the current tab of its first QTabWidget child.
        auto* tools = window.page(31)->findChild<QTabWidget*>();
        if (!tools || !filled(tools->currentWidget()))
            return fail("maintenance page not filled");
        if (!grab(folder + QStringLiteral("/netsys_maintenance_page.png")))
            result = fail("maintenance page not saved");
    }
    // Runs after the window block has closed: the model manager goes first, then the global logic.
    CModelManager::destroy();
    CGlobalLogic::destroy();
    return result;
}
