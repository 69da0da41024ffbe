#pragma once
// The push message page (type 22): only Enable is shown; server address,
// port, box ID, the phone count ("MaxSub") and Clear are built hidden. A
// save writes the Enable byte alone and leaves the rest as read. Clear saves
// the 4-byte command of type 23 (value 0) through emitclearPhoneInfoNum,
// and a good result of it sets the count to 0. Not placed by any window: a
// window connects emitclearPhoneInfoNum and onUpdateNetPMSClearPhoneInfoNum
// to its relays.

#include "CNetServiceForm.h"

class CNetworkConfig;
class QLabel;

class CNetPMSConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetPMSConfig(QWidget* parent = nullptr);

    static constexpr int kClearType = 23;

    // Connects the clear to the network window's relays (both ways).
    void plugInto(CNetworkConfig* relays);

signals:
    void emitclearPhoneInfoNum(int type, QByteArray block);

public slots:
    void onbtnClear();
    void onUpdateNetPMSClearPhoneInfoNum(int nResult);

private:
    QLabel* m_maxSub = nullptr;
};
