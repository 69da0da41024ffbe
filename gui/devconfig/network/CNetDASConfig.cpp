#include "CNetDASConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>

namespace {

enum Offset { On = 0, ServerAddress = 1, ServerPort = 68, UserName = 72, Password = 136, Serial = 200 };
constexpr int kTextWidth = 64;

} // namespace

CNetDASConfig::CNetDASConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetDASConfig"));
    setWindowTitle(QStringLiteral("CNetDASConfig"));
    initConfig(3);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(40, 30, 40, 20);
    m_enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(m_enable, 0, 0);
    QLineEdit* serial = addEditRow(grid, 1, "label", tr("SerialNO"), "lineEditSerialNO");
    QLineEdit* address = addEditRow(grid, 2, "label_2", tr("Server Address"), "lineEditServerAddr");
    QLineEdit* port = addEditRow(grid, 3, "label_3", tr("Server Port"), "lineEditServerPort");
    port->setValidator(new QIntValidator(0, 65535, this));
    QLineEdit* user = addEditRow(grid, 4, "label_4", tr("UserName"), "lineEditUserName");
    QLineEdit* password = addEditRow(grid, 5, "label_5", tr("Password"), "lineEditPassword");
    password->setEchoMode(QLineEdit::Password);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(2, 1);
    m_switched = {serial, address, port, user, password};
    using B = CFieldBinding;
    m_rows = {B::row(On, B::Flag, 1, m_enable),
              B::row(Serial, B::Text, kTextWidth, serial),
              B::row(UserName, B::Text, kTextWidth, user),
              B::row(ServerAddress, B::Text, kTextWidth, address),
              B::row(ServerPort, B::IntEdit, 4, port),
              B::row(Password, B::Text, kTextWidth, password)};
    limitTextBytes(m_rows);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetDASConfig::onCheckEnabledChanged);
}

void CNetDASConfig::fillConfig()
{
    qDebug() << "Update DAS Config";
    CFieldBinding::fill(view(), m_rows);
    onCheckEnabledChanged(m_enable->checkState());
}

bool CNetDASConfig::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    return true;
}

void CNetDASConfig::onCheckEnabledChanged(int state)
{
    for (QWidget* w : m_switched)
        w->setEnabled(state != Qt::Unchecked);
}
