/*
 * Builds the VPN page of type 31, where byte 0 of the block chooses between a server given by name
 * and port and one given by address. The bindings cover Enable, user name and password, plus the
 * name and port, whose shownIf is tied to nameForm. fillMore shows or hides the IP field and
 * rewrites both address fields. gatherMore writes the address at offset 140 only in the address
 * form.
 */
#include "CNetVPNConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>

namespace {

// Byte that selects the server form.
constexpr int kNameForm = 0;
// Offset of the IPv4 address shown in the IP field.
constexpr int kHostAddress = 8;
// Offset of the IPv4 server address that the address field shows and writes.
constexpr int kServerAddress = 140;

// Any nonzero byte 0 means the name form.
bool nameForm(const CBlockView& b)
{
    return b.u8(kNameForm) != 0;
}

} // namespace

CNetVPNConfig::CNetVPNConfig(QWidget* parent)
    : CNetServiceForm("CNetVPNConfig", 31, "updateVPNConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetVPNConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    QLineEdit* user = makeLineEdit("lineEditUserName");
    QLineEdit* password = makePassword("lineEditPassword");
    m_serverName = makeLineEdit("lineEditServerName");
    m_host = makeLineEdit("lineEditHostIP");
    m_address = makeLineEdit("lineEditIPAddress");
    m_port = makeLineEdit("lineEditPort");
    // The 64-character limit matches the 64-byte text slots these edits are bound to.
    for (QLineEdit* e : {password, m_serverName, user})
        e->setMaxLength(64);
    QLabel* nameLabel = makeLabel("labelServerName", QT_TRANSLATE_NOOP("CNetVPNConfig", "Server Name"));
    QLabel* portLabel = makeLabel("labelPort", QT_TRANSLATE_NOOP("CNetVPNConfig", "Port"));
    m_hostLabel = makeLabel("labelHostIP", QT_TRANSLATE_NOOP("CNetVPNConfig", "IP"));
    addRow(1, makeLabel("labelUserName", QT_TRANSLATE_NOOP("CNetVPNConfig", "User Name")), user);
    addRow(2, makeLabel("labelPassword", QT_TRANSLATE_NOOP("CNetVPNConfig", "Password")), password);
    addRow(3, nameLabel, m_serverName);
    // The IP label and field sit in columns 2 and 3 of row 3, beside the server name.
    addRow(3, m_hostLabel, m_host, 2);
    addRow(4, makeLabel("labelIPAddress", QT_TRANSLATE_NOOP("CNetVPNConfig", "Address")), m_address);
    addRow(5, portLabel, m_port);
    grid()->setColumnStretch(4, 1);
    grid()->setRowStretch(6, 1);
    bind(4, CFieldBinding::Flag, 1, enable);
    bind(12, CFieldBinding::Text, 64, user);
    bind(76, CFieldBinding::Text, 64, password);
    // The name form writes the name and the port; the address form the address.
    bind(144, CFieldBinding::Text, 64, m_serverName, nameLabel).shownIf = nameForm;
    // The port is read-only and is shown only in the name form.
    bind(208, CFieldBinding::IntEdit, 4, m_port, portLabel).shownIf = nameForm;
    m_port->setReadOnly(true);
    // Only the password, user name and IP field follow Enable; the server name, address and port
    // stay as they are.
    finish(enable, {password, user, m_host}, SwitchFill::AfterFill);
}

void CNetVPNConfig::fillMore()
{
    const CBlockView b = view();
    const bool byName = nameForm(b);
    // The IP field appears only in the address form.
    m_hostLabel->setVisible(!byName);
    m_host->setVisible(!byName);
    // Both addresses are refreshed on every fill, whatever the form.
    m_host->setText(QHostAddress(b.ip4(kHostAddress)).toString());
    m_address->setText(QHostAddress(b.ip4(kServerAddress)).toString());
    // In the address form, the name and port edits are cleared so no text from an earlier fill
    // remains in them.
    if (!byName) {
        m_serverName->clear();
        m_port->clear();
    }
}

bool CNetVPNConfig::gatherMore()
{
    // Only the address form writes the server address; a text that is no
    // address leaves it as read.
    CBlockView b = view();
    // The name form returns before touching offset 140.
    if (nameForm(b))
        return true;
    QHostAddress address;
    if (address.setAddress(m_address->text().trimmed()) && address.protocol() == QAbstractSocket::IPv4Protocol)
        b.setIp4(kServerAddress, address.toIPv4Address());
    return true;
}
