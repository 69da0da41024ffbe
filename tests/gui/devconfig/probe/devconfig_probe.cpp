// The configuration window on an X display, for screenshots: logs the
// administrator in, adds one simulated device, shows function window 13,
// selects the device in the tree and grabs the screen with the start panel,
// then binds channel 1, opens "Video Detect" and grabs the filled motion
// page. Arguments: device address, port, folder of the pictures. The data
// root comes from OSTREL_HOME. Ends with 0 when both pictures are written.
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devices/CDeviceTreeWidget.h"

#include <QTabWidget>

#include "ConfigWindowProbe.h"

using screenprobe::fail;
using screenprobe::filled;
using screenprobe::grab;
using screenprobe::waitFor;

int main(int argc, char** argv)
{
    return screenprobe::runConfigProbe(argc, argv, -1, [](CDeviceConfigWidget& window, int id, const QString& folder) {
        int result = 0;
        if (!grab(folder + QStringLiteral("/devconfig_start_panel.png")))
            result = fail("start panel not saved");

        auto* tree = qobject_cast<CDeviceTreeWidget*>(window.tree());
        emit tree->channelClicked(id, 0);
        waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
        window.onFunctionSelected(23);
        auto* tabs = window.page(23)->findChild<QTabWidget*>();
        if (!tabs || !filled(tabs->currentWidget()))
            return fail("motion page not filled");
        if (!grab(folder + QStringLiteral("/devconfig_motion_page.png")))
            result = fail("motion page not saved");
        return result;
    });
}
