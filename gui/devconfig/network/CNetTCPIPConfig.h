#pragma once
// The "TCP/IP" tab (type 2, the 2980-byte network record): DHCP, address,
// mask, gateway, two DNS servers, TCP/HTTP/ONVIF ports, high-speed download,
// transmission policy and the MAC address (read only). A save checks every
// address and the ports against each other and against the reserved ports.
// GUI thread only.

#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

class CNetTCPIPConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetTCPIPConfig(QWidget* parent = nullptr);

    // Offsets of the network record that the port check reads.
    enum Offset {
        DhcpSupported = 0,
        OnvifSupported = 2,
        IP = 68,
        Submask = 72,
        Gateway = 76,
        HttpPort = 80,
        TcpPort = 84,
        TransPolicy = 108,
        HighSpeedDownload = 112,
        Mac = 113,
        DhcpOn = 148,
        PrimaryDns = 280,
        SecondaryDns = 284,
        OnvifPort = 512,
        RtspOn = 2636,
        RtspPort = 2640,
    };
    static constexpr int kMacWidth = DhcpOn - Mac;

    // True when the ports of a network record may be saved; otherwise shows
    // why ("Port Conflict" for a reserved port, "<a> and <b> Conflict" for
    // the first equal pair) and gives false.
    static bool checkPortConflict(const CBlockView& block);

public slots:
    void onEnableDHCP(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QList<CFieldBinding> m_rows;
    QComboBox* m_interfaces = nullptr;
    QCheckBox* m_dhcp = nullptr;
    QLineEdit* m_ip = nullptr;
    QLineEdit* m_mask = nullptr;
    QLineEdit* m_gateway = nullptr;
    QLineEdit* m_dns1 = nullptr;
    QLineEdit* m_dns2 = nullptr;
    QLineEdit* m_mac = nullptr;
    QComboBox* m_policy = nullptr;
};
