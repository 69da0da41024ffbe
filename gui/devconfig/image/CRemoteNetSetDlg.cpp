/*
 * Edits the IPv4 address, subnet mask and gateway of one remote device and turns them into an
 * address-change request. Setters load the device's network record, the dialog record's mask and
 * gateway, and the recorder's address, mask and gateway. Showing the dialog fills the edits and
 * remembers the texts shown. OK checks the three texts, works out which of them changed, writes
 * them into the network record and builds the request in m_request before accepting; Auto proposes
 * values from the recorder's subnet.
 */
#include "CRemoteNetSetDlg.h"

#include "CChannelNameSet.h"
#include "RemoteDeviceRecords.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace RemoteDevice;

namespace {

// Gives exactly four bytes: a longer input is cut to its first four and a shorter one is padded
// with zeros, so an empty input yields four zero bytes.
QByteArray fourBytes(const QByteArray& bytes)
{
    QByteArray out(4, '\0');
    out.replace(0, qMin(4, bytes.size()), bytes.left(4));
    return out;
}

quint32 hostOrder(const QByteArray& four)
{
    return CBlockView::reader(four).ip4(0);
}

QString dotted(quint32 host)
{
    return QHostAddress(host).toString();
}

// The address after base inside base's subnet that is neither base nor the
// subnet's network or broadcast address; 0 when the subnet has none.
quint32 nextFreeAddress(quint32 base, quint32 mask)
{
    const quint32 hosts = ~mask;
    if (hosts < 2) // a /31 or /32 has no host besides the recorder's
        return 0;
    const quint32 network = base & mask;
    quint32 host = base & hosts;
    for (quint32 tries = 0; tries < 4; ++tries) {
        host = (host + 1) & hosts;
        const quint32 candidate = network | host;
        if (host != 0 && host != hosts && candidate != base)
            return candidate;
    }
    return 0;
}

} // namespace

CRemoteNetSetDlg::CRemoteNetSetDlg(QWidget* parent)
    : CFramelessDialog(parent),
      m_net(kNetSize, '\0'),
      m_recordMask(4, '\0'),
      m_recordGateway(4, '\0'),
      m_recorder(4, '\0'),
      m_recorderMask(4, '\0'),
      m_recorderGateway(4, '\0'),
      m_request(kIPSetSize, '\0')
{
    setObjectName(QStringLiteral("CRemoteNetSetDlg"));
    setTitleBand(CChannelNameSet::dialogBand());
    setWindowTitle(tr("Network Settings"));
    setCentred(true);
    resize(415, 267);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 60, 40, 40);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(20);
    auto row = [&](int r, const char* labelName, const QString& text, const char* editName) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        label->setMinimumWidth(90);
        label->setFixedHeight(25);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(editName));
        edit->setFixedSize(150, 25);
        grid->addWidget(label, r, 0);
        grid->addWidget(edit, r, 1);
        return edit;
    };
    m_address = row(0, "labelIPAddress", tr("IP Address"), "lineEditIPAddress");
    m_mask = row(1, "labelNetMask", tr("Subnet Mask"), "lineEditNetMask");
    m_gateway = row(2, "labelDefaultGateWay", tr("Default Gateway"), "lineEditDefaultGateWay");
    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* name, const QString& text) {
        auto* b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setText(text);
        b->setMinimumSize(75, 30);
        return b;
    };
    auto* autoButton = button("toolButtonAuto", tr("Auto"));
    auto* ok = button("toolButtonOK", tr("OK"));
    auto* cancel = button("toolButtonCancel", tr("Cancel"));
    buttons->addStretch(1);
    buttons->addWidget(autoButton);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    grid->addLayout(buttons, 3, 0, 1, 2);
    connect(autoButton, &QToolButton::clicked, this, &CRemoteNetSetDlg::onBtnAuto);
    connect(ok, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnOK);
    connect(cancel, &QToolButton::clicked, this, &CRemoteNetSetDlg::onbtnCancel);
    // Refills on every show, so m_shown always holds the texts the user saw before editing, and OK
    // compares against them.
    setShowHook([this] { fillEdits(); });
}

void CRemoteNetSetDlg::setUser(const QString& user, const QString& password)
{
    m_user = user;
    m_password = password;
}

void CRemoteNetSetDlg::setNetworkRecord(const QByteArray& record)
{
    // Starts from zeros so a record shorter than kNetSize leaves the tail zeroed, and a longer one
    // is cut to kNetSize bytes.
    m_net = QByteArray(kNetSize, '\0');
    m_net.replace(0, qMin(kNetSize, record.size()), record.left(kNetSize));
}

void CRemoteNetSetDlg::setRecordMaskGateway(const QByteArray& mask, const QByteArray& gateway)
{
    m_recordMask = fourBytes(mask);
    m_recordGateway = fourBytes(gateway);
}

void CRemoteNetSetDlg::setRecorder(const QByteArray& address, const QByteArray& mask, const QByteArray& gateway)
{
    m_recorder = fourBytes(address);
    m_recorderMask = fourBytes(mask);
    m_recorderGateway = fourBytes(gateway);
}

void CRemoteNetSetDlg::fillEdits()
{
    // A device found by the search shows its own network record; otherwise the edits show
    // m_currentAddress together with the mask and gateway of the dialog's record.
    if (m_found) {
        m_address->setText(dottedQuad(m_net, kNetAddress));
        m_mask->setText(dottedQuad(m_net, kNetMask));
        m_gateway->setText(dottedQuad(m_net, kNetGateway));
    } else {
        m_address->setText(m_currentAddress);
        m_mask->setText(dotted(hostOrder(m_recordMask)));
        m_gateway->setText(dotted(hostOrder(m_recordGateway)));
    }
    // These three texts are the baseline for the change flags computed in onbtnOK.
    m_shown[0] = m_address->text();
    m_shown[1] = m_mask->text();
    m_shown[2] = m_gateway->text();
}

void CRemoteNetSetDlg::onBtnAuto()
{
    const quint32 base = hostOrder(m_recorder);
    const quint32 mask = hostOrder(m_recorderMask);
    // With no free address in the recorder's subnet (for example a /31 or /32 mask), the address
    // edit keeps its text while the mask and gateway are still replaced.
    if (const quint32 next = nextFreeAddress(base, mask))
        m_address->setText(dotted(next));
    m_mask->setText(dotted(mask));
    m_gateway->setText(dotted(hostOrder(m_recorderGateway)));
}

void CRemoteNetSetDlg::onbtnOK()
{
    quint32 address = 0, mask = 0, gateway = 0;
    if (!parseDottedQuad(m_address->text(), &address)) {
        FancyMessageBox::showMessage(tr("IP address error"));
        return;
    }
    // The mask must both parse and pass isSubnetMask; a text that parses but fails that check gets
    // the same message.
    if (!parseDottedQuad(m_mask->text(), &mask) || !isSubnetMask(mask)) {
        FancyMessageBox::showMessage(tr("Invalid subnet mask"));
        return;
    }
    if (!parseDottedQuad(m_gateway->text(), &gateway)) {
        FancyMessageBox::showMessage(tr("Gateway address error"));
        return;
    }
    // A value differs from the one shown unless both are the same address.
    const auto differs = [](const QString& shown, quint32 value) {
        quint32 before = 0;
        return !parseDottedQuad(shown, &before) || before != value;
    };
    // Each edited field adds its own flag; for example, editing only the gateway gives
    // GatewayChanged alone.
    int changes = 0;
    if (differs(m_shown[0], address))
        changes |= AddressChanged;
    if (differs(m_shown[1], mask))
        changes |= MaskChanged;
    if (differs(m_shown[2], gateway))
        changes |= GatewayChanged;
    // When nothing differs, the dialog rejects, so no request is built and m_changes and m_request
    // keep their earlier values.
    if (!changes) {
        FancyMessageBox::showMessage(tr("The network settings are unchanged."));
        reject();
        return;
    }
    m_changes = changes;
    // The view writes through to m_net, so the member keeps the edited values after the dialog
    // closes.
    CBlockView net(&m_net);
    net.setIp4(kNetAddress, address);
    net.setIp4(kNetMask, mask);
    net.setIp4(kNetGateway, gateway);

    // Layout: channel at 0, device type at 4, the network record at kIPSetNet, then user and
    // password, and the value 1 at kIPSetOne.
    QByteArray request(kIPSetSize, '\0');
    CBlockView r(&request);
    r.setI32(0, m_channel);
    r.setI32(4, m_deviceType);
    r.setBytes(kIPSetNet, m_net);
    // 32-byte fields: at most 31 bytes, cut on a character boundary.
    r.setText(kIPSetUser, kIPSetPassword - kIPSetUser, m_user);
    r.setText(kIPSetPassword, kIPSetOne - kIPSetPassword, m_password);
    r.setI32(kIPSetOne, 1);
    // These eight values overwrite 32 bytes inside the network record just copied, starting at
    // kIPSetNet + 76; for example, 80 goes to kIPSetNet + 76 and 34567 to kIPSetNet + 80.
    if (!m_found) {
        // The ports and counts of a device that the search did not find.
        const int values[] = {80, 34567, 8443, 34562, 10, 0, 0, 0};
        for (int i = 0; i < 8; ++i)
            r.setI32(kIPSetNet + 76 + 4 * i, values[i]);
    }
    // The request is stored before accept so that the caller can read it once exec returns.
    m_request = request;
    accept();
}

void CRemoteNetSetDlg::onbtnCancel()
{
    reject();
}
