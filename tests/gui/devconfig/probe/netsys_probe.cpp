// The network window and the system page on an X display, for screenshots:
// logs the administrator in, adds one simulated device, shows function
// window 13 for the device, opens "Network" (its tabs, TCP/IP filled) and
// grabs the screen, then opens "System Config" and "Tool Manager" filled
// and grabs each.
// Arguments: device address, port, folder of the pictures. The data root
// comes from OSTREL_HOME. Ends with 0 when the pictures are written.
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/network/CNetworkConfig.h"

#include <QTabWidget>

#include "ConfigWindowProbe.h"

using screenprobe::fail;
using screenprobe::filled;
using screenprobe::grab;

int main(int argc, char** argv)
{
    return screenprobe::runConfigProbe(argc, argv, -1, [](CDeviceConfigWidget& window, int, const QString& folder) {
        int result = 0;
        window.onFunctionSelected(17);
        auto* network = qobject_cast<CNetworkConfig*>(window.page(17));
        if (!network || network->tabWidget()->count() < 2 || !filled(network->tabWidget()->currentWidget()))
            return fail("network tabs not filled");
        if (!grab(folder + QStringLiteral("/netsys_network_tcpip.png")))
            result = fail("network window not saved");

        window.onReturnMainPanel();
        window.onFunctionSelected(29);
        if (!filled(window.page(29)))
            return fail("system page not filled");
        if (!grab(folder + QStringLiteral("/netsys_system_page.png")))
            result = fail("system page not saved");

        window.onReturnMainPanel();
        window.onFunctionSelected(31);
        auto* tools = window.page(31)->findChild<QTabWidget*>();
        if (!tools || !filled(tools->currentWidget()))
            return fail("maintenance page not filled");
        if (!grab(folder + QStringLiteral("/netsys_maintenance_page.png")))
            result = fail("maintenance page not saved");
        return result;
    });
}
