#pragma once
// The frame shared by the configuration window's probes: the arguments
// ADDRESS PORT FOLDER, the session with the device tree's rows and the
// simulated "Recorder" online, the window shown at the screen's top-left
// with the device (or one of its channels) bound, and the session's end.

#include "ProbeSession.h"

#include "app/CGlobalLogic.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"

#include <QApplication>
#include <QString>
#include <QWidget>

#include <functional>

namespace screenprobe {

// What a probe does with the shown window: the device's id and the folder
// of the pictures come with it; its exit code.
using ConfigShots = std::function<int(CDeviceConfigWidget& window, int id, const QString& folder)>;

// Runs the probe: the window bound to the device, or to its channel when
// channel is not -1, is handed to shots. Ends with shots' code, or 1 when
// the start failed (the reason printed).
inline int runConfigProbe(int& argc, char** argv, int channel, const ConfigShots& shots)
{
    QApplication app(argc, argv);
    if (argc < 4)
        return fail("usage: ADDRESS PORT FOLDER");
    const QString folder = QString::fromLocal8Bit(argv[3]);
    CModelManager::instance(); // the device tree's rows
    if (!startSession(app))
        return fail("login refused");
    CGlobalLogic::instance()->getLocalDeviceList(); // the tree's group rows, as the session does after login
    const int id = addOnlineDevice(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]).toInt(),
                                   QStringLiteral("Recorder"));
    if (!id)
        return fail("device not online");

    int result = 0;
    {
        CDeviceConfigWidget window;
        window.setWindowTitle(QStringLiteral("Device Config"));
        window.resize(1280, 820);
        window.move(0, 0);
        window.show();
        window.selectDevice(id);
        auto* tree = qobject_cast<CDeviceTreeWidget*>(window.tree());
        // The device's row may reach the tree after the login: it is asked
        // for again until the window has the device.
        if (channel >= 0)
            emit tree->channelClicked(id, channel);
        else if (!waitFor([&] {
                     if (window.currentDevice() == id)
                         return true;
                     window.selectDevice(id);
                     return window.currentDevice() == id;
                 }, 30000))
            emit tree->channelClicked(id, -1);
        if (waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000))
            result = shots(window, id, folder);
        else
            result = fail("no ability block");
    }
    CModelManager::destroy();
    CGlobalLogic::destroy();
    return result;
}

// True when the widget is a configuration page that holds its target and is
// enabled within 15 s.
inline bool filled(QWidget* w)
{
    auto* page = qobject_cast<CConfigPageBase*>(w);
    return page && waitFor([page] { return page->holdsCurrentTarget() && page->isEnabled(); }, 15000);
}

} // namespace screenprobe
