// The configuration window on an X display, for screenshots: logs the
// administrator in, adds one simulated device, shows function window 13,
// selects the device in the tree and grabs the screen with the start panel,
// then binds channel 1, opens "Video Detect" and grabs the filled motion
// page. Arguments: device address, port, folder of the pictures. The data
// root comes from OSTREL_HOME. Ends with 0 when both pictures are written.
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include "ProbeSession.h"
#include "ScreenProbe.h"

#include <cstdio>
#include <functional>

namespace {

using screenprobe::grab;
using screenprobe::waitFor;

int fail(const char* why)
{
    return screenprobe::fail("devconfig_probe", why);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return fail("usage: devconfig_probe ADDRESS PORT FOLDER");
    const QString address = QString::fromLocal8Bit(argv[1]);
    const int port = QString::fromLocal8Bit(argv[2]).toInt();
    const QString folder = QString::fromLocal8Bit(argv[3]);

    const char* why = nullptr;
    const int id = probesession::loginWithDevice(address, port, &why);
    if (id <= 0)
        return fail(why);

    int result = 0;
    {
        CDeviceConfigWidget window;
        if (!probesession::showWindowOn(window, id))
            return fail("no ability block");
        if (!grab(folder + QStringLiteral("/devconfig_start_panel.png")))
            result = fail("start panel not saved");

        auto* tree = qobject_cast<CDeviceTreeWidget*>(window.tree());
        emit tree->channelClicked(id, 0);
        waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
        window.onFunctionSelected(23);
        auto* tabs = window.page(23)->findChild<QTabWidget*>();
        auto* motion = tabs ? qobject_cast<CConfigPageBase*>(tabs->currentWidget()) : nullptr;
        if (!motion || !waitFor([&] { return motion->holdsCurrentTarget() && motion->isEnabled(); }, 15000))
            return fail("motion page not filled");
        if (!grab(folder + QStringLiteral("/devconfig_motion_page.png")))
            result = fail("motion page not saved");
    }
    probesession::end();
    return result;
}
