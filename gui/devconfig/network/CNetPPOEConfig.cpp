#include "CNetPPOEConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLineEdit>

namespace {

enum Offset { On = 0, UserName = 76, Password = 140, Address = 208 };
constexpr int kTextWidth = 64;

} // namespace

CNetPPOEConfig::CNetPPOEConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetPPOEConfig"));
    initConfig(9);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 40, 20);
    m_enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(m_enable, 0, 0, 1, 3);
    QLineEdit* user = addEditRow(grid, 1, "label", tr("UserName"), "lineEditUserName");
    QLineEdit* password = addEditRow(grid, 2, "label_2", tr("Password"), "lineEditPassword");
    password->setEchoMode(QLineEdit::Password);
    m_ip = addEditRow(grid, 3, "label_3", tr("IP"), "lineEditIP");
    makeAddressField(m_ip);
    grid->setRowStretch(4, 1);
    grid->setColumnStretch(2, 1);
    m_switched = {user, password};
    using B = CFieldBinding;
    m_rows = {B::row(On, B::Flag, 1, m_enable), B::row(UserName, B::Text, kTextWidth, user),
              B::row(Password, B::Text, kTextWidth, password), B::row(Address, B::IPv4, 4, m_ip)};
    limitTextBytes(m_rows);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetPPOEConfig::onCheckEnabledChanged);
}

void CNetPPOEConfig::fillConfig()
{
    qDebug() << "Update PPOE Config";
    CFieldBinding::fill(view(), m_rows);
    const bool on = m_enable->isChecked();
    for (QWidget* w : m_switched)
        w->setEnabled(on);
    m_ip->setEnabled(on);
}

bool CNetPPOEConfig::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    if (!addressOfField(m_ip, nullptr))
        b.setIp4(Address, 0);
    return true;
}

void CNetPPOEConfig::onCheckEnabledChanged(int state)
{
    for (QWidget* w : m_switched)
        w->setEnabled(state != Qt::Unchecked);
    m_ip->setEnabled(false);
}
