#include "CNetPPOEConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

namespace {

// UserName 76 plus 64 bytes ends at Password 140; Address 208 plus its 4 bytes ends at 212, the
// block's length.
enum Offset { On = 0, UserName = 76, Password = 140, Address = 208 };
constexpr int kTextWidth = 64;

} // namespace

CNetPPOEConfig::CNetPPOEConfig(QWidget* parent)
    : CNetServicePage(9, "Update PPOE Config", parent)
{
    setObjectName(QStringLiteral("CNetPPOEConfig"));
    QGridLayout* grid = formGrid();
    QCheckBox* enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(enable, 0, 0, 1, 3);
    QLineEdit* user = addEditRow(grid, 1, "label", tr("User Name"), "lineEditUserName");
    QLineEdit* password = addEditRow(grid, 2, "label_2", tr("Password"), "lineEditPassword");
    password->setEchoMode(QLineEdit::Password);
    m_ip = addEditRow(grid, 3, "label_3", tr("IP"), "lineEditIP");
    makeAddressField(m_ip);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    using B = CFieldBinding;
    setFields({B::row(On, B::Flag, 1, enable), B::row(UserName, B::Text, kTextWidth, user),
               B::row(Password, B::Text, kTextWidth, password), B::row(Address, B::IPv4, 4, m_ip)},
              enable, {user, password});
}

void CNetPPOEConfig::fillConfig()
{
    // The base fill calls the override below, which disables the address; enabling it afterwards
    // from the switch is what leaves it editable.
    CNetServicePage::fillConfig();
    m_ip->setEnabled(enableBox()->isChecked());
}

bool CNetPPOEConfig::gatherConfig()
{
    CNetServicePage::gatherConfig();
    // The base gather has already run over the Address row; an address that addressOfField rejects
    // is then overwritten with 0.
    if (!addressOfField(m_ip, nullptr))
        view().setIp4(Address, 0);
    return true;
}

void CNetPPOEConfig::onCheckEnabledChanged(int state)
{
    CNetServicePage::onCheckEnabledChanged(state);
    m_ip->setEnabled(false);
}
