/*
 * Builds the TCP/IP form and binds it, through one row table, to the network record of type 2. A
 * fill rebuilds both combo boxes, fills the table, lets the DHCP box set which address fields are
 * editable and shows the MAC as text. A save checks the five addresses, gathers the table and ends
 * with checkPortConflict, which the RTSP page also calls on its own copy. The DHCP box's
 * stateChanged and the explicit call after a fill both go through onEnableDHCP.
 */
#include "CNetTCPIPConfig.h"

#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// Ability bytes of the record: a non-zero byte 2 offers ONVIF, a non-zero byte 0 offers DHCP.
bool onvifSupported(const CBlockView& b)
{
    return b.u8(CNetTCPIPConfig::OnvifSupported) != 0;
}

bool dhcpSupported(const CBlockView& b)
{
    return b.u8(CNetTCPIPConfig::DhcpSupported) != 0;
}

// Ports that the device keeps for itself.
constexpr int kReservedPorts[] = {34568, 34569, 34570};

} // namespace

CNetTCPIPConfig::CNetTCPIPConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetTCPIPConfig"));
    initConfig(2);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 40, 20);
    grid->setVerticalSpacing(10);
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    int row = 0;
    // Each row is a label in column 0 and a widget across columns 1 to 5; the port row below
    // places three label and edit pairs in columns 0 to 5 instead.
    auto addRow = [&](const char* text, QWidget* w) {
        grid->addWidget(new QLabel(tr(text), this), row, 0);
        grid->addWidget(w, row, 1, 1, 5);
        ++row;
    };
    // The interface box stays disabled: it only ever holds the one wired entry added by a fill.
    m_interfaces = new QComboBox(this);
    m_interfaces->setObjectName(QStringLiteral("comboBoxInterfaces"));
    m_interfaces->setEnabled(false);
    addRow(QT_TR_NOOP("Interface"), m_interfaces);
    m_dhcp = new QCheckBox(tr("Enable DHCP"), this);
    m_dhcp->setObjectName(QStringLiteral("checkBoxEnableDHCP"));
    grid->addWidget(m_dhcp, row++, 1, 1, 5);
    m_ip = edit("lineEditIP");
    m_mask = edit("lineEditSubmask");
    m_gateway = edit("lineEditGateway");
    m_dns1 = edit("lineEditPrimaryDNS");
    m_dns2 = edit("lineEditSecDNS");
    for (QLineEdit* e : {m_ip, m_mask, m_gateway, m_dns1, m_dns2})
        makeAddressField(e);
    addRow(QT_TR_NOOP("IP"), m_ip);
    addRow(QT_TR_NOOP("Subnet Mask"), m_mask);
    addRow(QT_TR_NOOP("Gateway"), m_gateway);
    addRow(QT_TR_NOOP("Primary DNS"), m_dns1);
    addRow(QT_TR_NOOP("Secondary DNS"), m_dns2);

    auto* tcp = edit("lineEditTCPPort");
    auto* http = edit("lineEditHttpPort");
    auto* onvif = edit("lineEditOnvifPort");
    for (QLineEdit* e : {tcp, http, onvif})
        makePortField(e);
    tcp->setContextMenuPolicy(Qt::NoContextMenu);
    http->setContextMenuPolicy(Qt::NoContextMenu);
    auto* onvifLabel = new QLabel(tr("ONVIF Port"), this);
    onvifLabel->setObjectName(QStringLiteral("labelOnvifPort"));
    grid->addWidget(new QLabel(tr("TCP Port"), this), row, 0);
    grid->addWidget(tcp, row, 1);
    grid->addWidget(new QLabel(tr("HTTP Port"), this), row, 2);
    grid->addWidget(http, row, 3);
    grid->addWidget(onvifLabel, row, 4);
    grid->addWidget(onvif, row, 5);
    ++row;
    m_mac = edit("lineEditMAC");
    m_mac->setReadOnly(true);
    m_mac->setContextMenuPolicy(Qt::NoContextMenu);
    addRow(QT_TR_NOOP("MAC Address"), m_mac);
    auto* hsd = new QCheckBox(tr("Enable High Speed Download"), this);
    hsd->setObjectName(QStringLiteral("checkBoxEnableHSD"));
    grid->addWidget(hsd, row++, 1, 1, 5);
    m_policy = new QComboBox(this);
    m_policy->setObjectName(QStringLiteral("comboBoxTransPolicy"));
    addRow(QT_TR_NOOP("Network Transmission Policy"), m_policy);
    grid->setRowStretch(row, 1);

    // Addresses are bound too, but the save checks them first (with a tip
    // for each) so that a bad one stops it.
    using B = CFieldBinding;
    // The DHCP and ONVIF rows also carry their ability tests, the ONVIF one with its label as
    // well. The MAC is not in the table: a fill shows it and a save never writes it.
    m_rows = {
        B::row(DhcpOn, B::Flag, 1, m_dhcp, dhcpSupported),
        B::row(IP, B::IPv4, 4, m_ip),
        B::row(Submask, B::IPv4, 4, m_mask),
        B::row(Gateway, B::IPv4, 4, m_gateway),
        B::row(PrimaryDns, B::IPv4, 4, m_dns1),
        B::row(SecondaryDns, B::IPv4, 4, m_dns2),
        B::row(TcpPort, B::IntEdit, 4, tcp),
        B::row(HttpPort, B::IntEdit, 4, http),
        B::row(OnvifPort, B::IntEdit, 4, onvif, onvifSupported, onvifLabel),
        B::row(HighSpeedDownload, B::Flag, 1, hsd),
        B::row(TransPolicy, B::ComboIndex, 4, m_policy),
    };
    connect(m_dhcp, &QCheckBox::stateChanged, this, &CNetTCPIPConfig::onEnableDHCP);
}

void CNetTCPIPConfig::fillConfig()
{
    qDebug() << "updateTCPConfig";
    // Both boxes are cleared before being filled so that repeated fills do not pile up items, and
    // they are filled before the table so the ComboIndex row has items to select.
    m_interfaces->clear();
    m_interfaces->addItem(tr("Wired Interface"));
    m_interfaces->setEnabled(false);
    m_policy->clear();
    m_policy->addItems({tr("Adaptive"), tr("Quality First"), tr("Fluency First")});
    // Only device type 2 gets a fourth policy, so index 3 can be selected only there.
    if (g_nCurrentDeviceType == 2)
        m_policy->addItem(tr("Transmission"));
    CFieldBinding::fill(view(), m_rows);
    // Called directly since stateChanged fires only on a change, and the fill may leave the box as
    // it was.
    onEnableDHCP(m_dhcp->checkState());
    // kMacWidth is DhcpOn minus Mac, 148 - 113 = 35 bytes read as text.
    m_mac->setText(view().text(Mac, kMacWidth));
}

bool CNetTCPIPConfig::gatherConfig()
{
    const struct {
        QLineEdit* edit;
        const char* tip;
    } addresses[] = {
        {m_ip, QT_TR_NOOP("IP address error")},
        {m_mask, QT_TR_NOOP("Invalid subnet mask")},
        {m_gateway, QT_TR_NOOP("Gateway address error")},
        {m_dns1, QT_TR_NOOP("DNS address error")},
        {m_dns2, QT_TR_NOOP("DNS address error")},
    };
    // Addresses are checked in table order, and the first one rejected shows its tip and stops the
    // save before anything is gathered; both DNS fields share one tip.
    for (const auto& a : addresses) {
        if (!addressOfField(a.edit, nullptr)) {
            FancyMessageBox::showMessage(tr(a.tip));
            return false;
        }
    }
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    // The check runs on the gathered view, so the ports just typed are the ones compared.
    return checkPortConflict(b);
}

bool CNetTCPIPConfig::checkPortConflict(const CBlockView& block)
{
    // An unsupported ONVIF port is read as 0, which matches no reserved port, and the pair loop
    // below skips it, so a leftover value in the record cannot block the save.
    const bool onvif = onvifSupported(block);
    const struct {
        int value;
        const char* name;
        bool onvif;
    } ports[] = {
        {block.i32(TcpPort), QT_TR_NOOP("TCP Port"), false},
        {block.i32(HttpPort), QT_TR_NOOP("HTTP Port"), false},
        {block.i32(RtspPort), QT_TR_NOOP("RTSP Port"), false},
        {onvif ? block.i32(OnvifPort) : 0, QT_TR_NOOP("ONVIF Port"), true},
    };
    // Every port is compared with the reserved ones first: a TCP port of 34568 stops with "Port
    // Conflict" before any pair is looked at.
    for (const auto& p : ports) {
        for (int reserved : kReservedPorts) {
            if (p.value == reserved) {
                FancyMessageBox::showMessage(tr("Port Conflict"));
                return false;
            }
        }
    }
    const int count = int(sizeof ports / sizeof ports[0]);
    // The six pairs are tried in the order TCP/HTTP, TCP/RTSP, TCP/ONVIF, HTTP/RTSP, HTTP/ONVIF,
    // RTSP/ONVIF. With HTTP 80, ONVIF 80 and no earlier match, the tip reads "HTTP Port and ONVIF
    // Port are the same".
    for (int i = 0; i < count; ++i) {
        for (int j = i + 1; j < count; ++j) {
            if (!onvif && (ports[i].onvif || ports[j].onvif))
                continue;
            if (ports[i].value == ports[j].value) {
                FancyMessageBox::showMessage(tr("%1 and %2 are the same").arg(tr(ports[i].name), tr(ports[j].name)));
                return false;
            }
        }
    }
    return true;
}

void CNetTCPIPConfig::onEnableDHCP(int state)
{
    // Only a fully checked box counts as DHCP on; while it is on, address, mask and gateway are
    // locked but both DNS fields stay editable.
    const bool manual = state != Qt::Checked;
    for (QLineEdit* e : {m_ip, m_mask, m_gateway})
        e->setEnabled(manual);
}
