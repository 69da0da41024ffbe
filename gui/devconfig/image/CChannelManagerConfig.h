#pragma once
// The channel container (function 32): "Digital Channel" for a recorder of
// type 3 with digital channels, "Channel Status" when it has digital
// channels, and "Channel Mode" always, rebuilt on every show. The window's
// answers for the remote channel dialog pass through its relay signals to
// the digital channel page. OK and Cancel make that page wait for its next
// answer.

#include "devconfig/frame/CConfigTabWindow.h"

#include <QByteArray>

class CDigitalChannelConfig;

class CChannelManagerConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CChannelManagerConfig(QWidget* parent = nullptr);

    // The digital channel page, null until the tab was first offered.
    CDigitalChannelConfig* digitalPage() const;

signals:
    void updateDigRemoteChannelConfig(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult);
    void updateDigRemoteChannelSearchDevice(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult,
                                            int nSize);
    void updateDigitalChannelModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult);

private:
    void clearDigitalFilled();
};
