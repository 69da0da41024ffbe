#pragma once
// The small dialog that gives a device found by the recorder's search a new
// IPv4 address, net mask and default gateway. The remote channel dialog
// hands it its values before each run and, when the dialog is accepted,
// takes the address change request (SDK_IPSetCfg, 220 bytes) and saves it
// as configuration type 62. The dialog itself talks to no device.
//
// Every edit must hold four numbers 0-255 and the mask must be a subnet
// mask (ones, then zeros); otherwise OK names the field in a tip and builds
// nothing. OK also tells which of the three values differ from those the
// dialog showed when it opened; when none does, nothing is to be sent and
// the dialog closes as cancelled with a tip. "Auto" proposes a free address
// inside the recorder's subnet. User name and password go into the request cut to 31
// bytes. GUI thread only.

#include "shell/CFramelessDialog.h"

#include <QByteArray>
#include <QString>

class QLineEdit;
class QToolButton;

class CRemoteNetSetDlg : public CFramelessDialog {
    Q_OBJECT

public:
    explicit CRemoteNetSetDlg(QWidget* parent = nullptr);

    // Values for the next run; each keeps its value between runs.
    void setUser(const QString& user, const QString& password);
    void setCurrentAddress(const QString& address) { m_currentAddress = address; }
    QString currentAddress() const { return m_currentAddress; }
    void setFoundDevice(bool found) { m_found = found; }
    bool foundDevice() const { return m_found; }
    void setDeviceType(int type) { m_deviceType = type; }
    void setChannel(int channel) { m_channel = channel; }
    // The found device's SDK_CONFIG_NET_COMMON (144 bytes; shorter is padded).
    void setNetworkRecord(const QByteArray& record);
    QByteArray networkRecord() const { return m_net; }
    // Net mask and gateway shown for a device that was not found (4 bytes each, network order).
    void setRecordMaskGateway(const QByteArray& mask, const QByteArray& gateway);
    // The recorder's address, mask and gateway: the base of "Auto".
    void setRecorder(const QByteArray& address, const QByteArray& mask, const QByteArray& gateway);

    // The request built by the last OK (220 bytes; zeros before the first).
    QByteArray request() const { return m_request; }
    // What the last accepted OK changed: a combination of these flags.
    enum Change { AddressChanged = 1, MaskChanged = 2, GatewayChanged = 4 };
    int changes() const { return m_changes; }

    QLineEdit* addressEdit() const { return m_address; }
    QLineEdit* maskEdit() const { return m_mask; }
    QLineEdit* gatewayEdit() const { return m_gateway; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onBtnAuto();

private:
    void fillEdits();

    QLineEdit* m_address = nullptr;
    QLineEdit* m_mask = nullptr;
    QLineEdit* m_gateway = nullptr;
    QString m_user;
    QString m_password;
    QString m_currentAddress;
    bool m_found = false;
    int m_deviceType = 0;
    int m_channel = 0;
    QByteArray m_net;
    QByteArray m_recordMask;
    QByteArray m_recordGateway;
    QByteArray m_recorder;
    QByteArray m_recorderMask;
    QByteArray m_recorderGateway;
    QByteArray m_request;
    // The texts the edits showed when the dialog opened.
    QString m_shown[3];
    int m_changes = 0;
};
