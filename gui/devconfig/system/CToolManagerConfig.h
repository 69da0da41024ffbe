#pragma once
// "Tool Manager" (function 31): the maintenance window, a tab window whose
// tabs come from one table in this order: "Restore Defaults", "User Manager",
// "Other Function", each present when its page is built. Apply and OK act
// on the current tab's page; tab 0 is current on every show. The window
// relays the configuration window's answers to its pages and the
// other-tools page's upgrade request back. GUI thread only.

#include "devconfig/frame/CConfigTabWindow.h"

#include <QByteArray>

class CToolManagerConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CToolManagerConfig(QWidget* parent = nullptr);

signals:
    void getCurrentDeviceID(long& device);
    void updateUserManagerResult(long device, int channel, int type, int result);
    void updateUserManagerInfo(long device, int channel, int type, QByteArray block, int result);
    void updateDeviceExportConfig(long device, int channel, int type, QByteArray block, int result);
    void updateDeviceImportConfigResult(long device, int channel, int type, int result);
    // A firmware upgrade of the window's device: a local file's path (8-bit,
    // online 0) or the 144-byte online-upgrade record (online 1).
    void startUpgrade(QByteArray data, int online);
};
