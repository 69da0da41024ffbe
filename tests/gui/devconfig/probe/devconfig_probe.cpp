// The configuration window on an X display, for screenshots: logs the
// administrator in, adds one simulated device, shows function window 13,
// selects the device in the tree and grabs the screen with the start panel,
// then binds channel 1, opens "Video Detect" and grabs the filled motion
// page; with a fourth argument "walk" it grabs every page of channel 1 of a
// device as reset instead. Arguments: device address, port, folder of the
// pictures (, walk). The data
// root comes from OSTREL_HOME. Ends with 0 when both pictures are written.
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devices/CDeviceTreeWidget.h"

#include <QTabWidget>

#include "ConfigWindowProbe.h"

using screenprobe::fail;
using screenprobe::filled;
using screenprobe::grab;
using screenprobe::waitFor;

namespace {

// The pages of a device as reset, channel 1 bound: every page of the start
// panel filled and grabbed as "devconfig_walk_<function>.png".
int walk(CDeviceConfigWidget& window, int id, const QString& folder)
{
    auto* tree = qobject_cast<CDeviceTreeWidget*>(window.tree());
    emit tree->channelClicked(id, 0);
    waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
    int result = 0;
    for (int function : {29, 17, 18, 19, 33, 22, 23, 24, 25, 26, 27, 28, 31}) {
        window.onReturnMainPanel();
        window.onFunctionSelected(function);
        QWidget* page = window.page(function);
        auto* tabs = page ? page->findChild<QTabWidget*>() : nullptr;
        QWidget* shown = tabs ? tabs->currentWidget() : page;
        if (!filled(shown))
            result = fail(QStringLiteral("page %1 not filled").arg(function).toLocal8Bit().constData());
        QApplication::processEvents();
        if (!grab(folder + QStringLiteral("/devconfig_walk_%1.png").arg(function)))
            result = fail("page not saved");
    }
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 4 && QByteArray(argv[4]) == "walk")
        return screenprobe::runConfigProbe(argc, argv, -1, walk);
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
