#pragma once
// The start shared by the configuration window's probes: the arguments
// ADDRESS PORT FOLDER, the session with the device tree's rows and the
// simulated "Recorder" online, and the window shown at the screen's top-left
// with the device (or one of its channels) bound.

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

namespace screenprobe {

// Reads ADDRESS PORT FOLDER, starts the session and adds the recorder
// online; its id, or 0 after the reason was printed under the program's name.
inline int startWithRecorder(QApplication& app, int argc, char** argv, const char* program, QString* folder)
{
    if (argc < 4) {
        fail(program, "usage: ADDRESS PORT FOLDER");
        return 0;
    }
    *folder = QString::fromLocal8Bit(argv[3]);
    CModelManager::instance(); // the device tree's rows
    if (!startSession(app)) {
        fail(program, "login refused");
        return 0;
    }
    CGlobalLogic::instance()->getLocalDeviceList(); // the tree's group rows, as the session does after login
    const int id = addOnlineDevice(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]).toInt(),
                                   QStringLiteral("Recorder"));
    if (!id)
        fail(program, "device not online");
    return id;
}

// Shows the window (1280 x 820 at the top-left) and binds the device, or its
// channel when channel is not -1; true when the panel holds the target's
// ability block.
inline bool showConfigWindow(CDeviceConfigWidget& window, int id, int channel = -1)
{
    window.setWindowTitle(QStringLiteral("Device Config"));
    window.resize(1280, 820);
    window.move(0, 0);
    window.show();
    window.selectDevice(id);
    auto* tree = qobject_cast<CDeviceTreeWidget*>(window.tree());
    if (channel >= 0)
        emit tree->channelClicked(id, channel);
    else if (!waitFor([&] { return window.currentDevice() == id; }, 3000))
        emit tree->channelClicked(id, -1);
    return waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
}

// True when the widget is a configuration page that holds its target and is
// enabled within 15 s.
inline bool filled(QWidget* w)
{
    auto* page = qobject_cast<CConfigPageBase*>(w);
    return page && waitFor([page] { return page->holdsCurrentTarget() && page->isEnabled(); }, 15000);
}

// Ends the session the probe started.
inline void endRecorderSession()
{
    CModelManager::destroy();
    CGlobalLogic::destroy();
}

} // namespace screenprobe
