/*
 * Builds the FTP tab on CNetServicePage: switch, server, port, anonymous flag, account, maximum
 * file size in MB and remote path, all bound to fixed offsets in the type-7 block. Ticking
 * Anonymous disables the user name and password.
 */
#include "CNetFTPConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

// Layout: server 4..67, port 72..75, user 76..139, password 140..203, anonymous byte 204, path
// 208..467 (260 bytes) and maximum length 468..471.
enum Offset {
    On = 0,
    ServerAddress = 4,
    ServerPort = 72,
    UserName = 76,
    Password = 140,
    Anonymous = 204,
    RemotePath = 208,
    MaxFileLength = 468,
};
constexpr int kTextWidth = 64;
constexpr int kPathWidth = 260;

} // namespace

CNetFTPConfig::CNetFTPConfig(QWidget* parent)
    : CNetServicePage(7, "Update FTP Config", parent)
{
    setObjectName(QStringLiteral("CNetFTPConfig"));
    setWindowTitle(QStringLiteral("CNetFTPConfig"));
    QGridLayout* grid = formGrid();
    QCheckBox* enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(enable, 0, 0);
    QLineEdit* address = addEditRow(grid, 1, "label", tr("Server Address"), "lineEditServerAddr");
    QLineEdit* port = addEditRow(grid, 2, "label_2", tr("Server Port"), "lineEditServerPort");
    makePortField(port);
    QCheckBox* anonymous = makeCheckBox(this, "checkBoxAnonymous", tr("Anonymous"));
    grid->addWidget(anonymous, 3, 0);
    m_user = addEditRow(grid, 4, "label_3", tr("User Name"), "lineEditUserName");
    m_password = addEditRow(grid, 5, "label_4", tr("Password"), "lineEditPassword");
    m_password->setEchoMode(QLineEdit::Password);
    QLineEdit* maxLength = addEditRow(grid, 6, "label_5", tr("Max File Size"), "lineEditMaxFileLen");
    // Five characters are enough for 65535, the top of the validator's 1..65535 range.
    maxLength->setMaxLength(5);
    maxLength->setValidator(new QIntValidator(1, 65535, maxLength));
    auto* mb = new QLabel(tr("MB"), this);
    mb->setObjectName(QStringLiteral("label_7"));
    grid->addWidget(mb, 6, 2);
    QLineEdit* path = addEditRow(grid, 7, "label_6", tr("Remote Path"), "lineEditRemotePath");
    grid->setRowStretch(8, 1);
    grid->setColumnStretch(3, 1);
    using B = CFieldBinding;
    setFields({B::row(On, B::Flag, 1, enable), B::row(Anonymous, B::Flag, 1, anonymous),
               B::row(ServerAddress, B::Text, kTextWidth, address), B::row(ServerPort, B::IntEdit, 4, port),
               B::row(UserName, B::Text, kTextWidth, m_user), B::row(Password, B::Text, kTextWidth, m_password),
               B::row(MaxFileLength, B::IntEdit, 4, maxLength), B::row(RemotePath, B::Text, kPathWidth, path)},
              enable, {anonymous, maxLength, m_password, path, address, port, m_user});
    connect(anonymous, &QCheckBox::stateChanged, this, &CNetFTPConfig::oncheckBoxAnonymousChanged);
}

void CNetFTPConfig::oncheckBoxAnonymousChanged(int state)
{
    // Any state but Unchecked, PartiallyChecked included, disables both account fields.
    m_user->setEnabled(state == Qt::Unchecked);
    m_password->setEnabled(state == Qt::Unchecked);
}
