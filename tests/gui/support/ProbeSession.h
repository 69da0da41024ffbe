#pragma once
// The start of a screen probe's session, as the program starts one: client
// settings, the skin of the data root (OSTREL_HOME) with its style sheet,
// the fading tip, the bridge and the administrator's login; then a simulated
// device added and online.

#include "ScreenProbe.h"

#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QString>

namespace screenprobe {

// True when the administrator is logged in.
inline bool startSession(QApplication& app)
{
    CLocalSettings::load();
    loadSkinFrom(QString::fromLocal8Bit(qgetenv("OSTREL_HOME")), QStringLiteral("default"));
    app.setStyleSheet(skinStyleSheet());
    FancyMessageBox::instance();
    return CGlobalLogic::instance()->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()) == 1;
}

// Adds the maker's device at address:port (user "admin", the password) and
// waits for it to come online; its id, or 0.
inline int addOnlineDevice(const QString& address, int port, const QString& name,
                           const QString& password = QStringLiteral("pw"))
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    bool online = false;
    QObject context;
    QObject::connect(logic, &CGlobalLogic::deviceConnected, &context, [&online](long) { online = true; });
    const int id = logic->addDevice(0, 0, address, port, QString(), QStringLiteral("admin"), password, name,
                                    0);
    return id > 0 && waitFor([&] { return online; }, 20000) ? id : 0;
}

} // namespace screenprobe
