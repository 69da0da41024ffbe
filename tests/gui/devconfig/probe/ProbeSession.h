#pragma once
// What the configuration probes share: the administrator logged in with the
// skin of OSTREL_HOME, one simulated device added and online, and the
// configuration window shown on it at the start panel.

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devices/CDeviceTreeWidget.h"
#include "devices/CModelManager.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>

#include "ScreenProbe.h"

namespace probesession {

// Logs in and adds the device; its id, or 0 with the reason in *why.
inline int loginWithDevice(const QString& address, int port, const char** why)
{
    CLocalSettings::load();
    loadSkinFrom(QString::fromLocal8Bit(qgetenv("OSTREL_HOME")), QStringLiteral("default"));
    qApp->setStyleSheet(skinStyleSheet());
    FancyMessageBox::instance();
    CGlobalLogic* logic = CGlobalLogic::instance();
    CModelManager::instance(); // the device tree's rows
    if (logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) != 1) {
        *why = "login refused";
        return 0;
    }
    logic->getLocalDeviceList(); // the tree's group rows, as the session does after login
    bool online = false;
    QObject::connect(logic, &CGlobalLogic::deviceConnected, [&online](long) { online = true; });
    const int id = logic->addDevice(0, 0, address, port, QString(), QStringLiteral("admin"), QStringLiteral("pw"),
                                    QStringLiteral("Recorder"), 0);
    if (id <= 0 || !screenprobe::waitFor([&] { return online; }, 20000)) {
        *why = "device not online";
        return 0;
    }
    return id;
}

// Shows the window at (0, 0), 1280 x 820, bound to the whole device; false
// when the start panel got no ability block.
inline bool showWindowOn(CDeviceConfigWidget& window, int id)
{
    window.setWindowTitle(QStringLiteral("Device Config"));
    window.resize(1280, 820);
    window.move(0, 0);
    window.show();
    window.selectDevice(id);
    if (!screenprobe::waitFor([&] { return window.currentDevice() == id; }, 3000))
        emit qobject_cast<CDeviceTreeWidget*>(window.tree())->channelClicked(id, -1);
    return screenprobe::waitFor([&] { return window.panel()->holdsCurrentTarget(); }, 15000);
}

// Ends the session.
inline void end()
{
    CModelManager::destroy();
    CGlobalLogic::destroy();
}

} // namespace probesession
