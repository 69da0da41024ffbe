#pragma once
// The network window (function 17): a tab window whose tabs follow the
// ability block of the target. "TCP/IP" is always there; the others come
// from one table of {title, ability byte, page}. Pages are made on the
// first show that wants them and kept; tab 0 is current on every show;
// Apply and OK act on the current tab's page.
//
// The window relays between the configuration window and its pages:
//  - the e-mail test result (to the e-mail page, connected once);
//  - the Wi-Fi search: a page emits emitSearchWifiDevices(), the window asks
//    the device for its access points (type 20) and the answer comes back as
//    getSeviceWifiDevices(block);
//  - the push-message clear: a page emits emitclearPhoneInfoNum(type, block),
//    the window saves the block, and the result comes back as
//    updateNetPMSClearPhoneInfoNum(result).
// GUI thread only.

#include "devconfig/frame/CConfigTabWindow.h"

#include <QByteArray>

class CNetworkConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CNetworkConfig(QWidget* parent = nullptr);

signals:
    // From the configuration window, for the e-mail page.
    void updateNetEmailTestResult(long device, int channel, int result);
    // From the configuration window: the access points the device sees.
    void getSeviceWifiDevices(QByteArray block);
    // From the configuration window: the result of a push-message clear.
    void updateNetPMSClearPhoneInfoNum(int result);
    // To the configuration window: search the access points of the target.
    void emitSearchWifiDevices();
    // To the configuration window: save the block of a push-message clear.
    void emitclearPhoneInfoNum(int type, QByteArray block);
};
