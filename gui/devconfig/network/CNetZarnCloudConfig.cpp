#include "CNetZarnCloudConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CNetZarnCloudConfig::CNetZarnCloudConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetZarnCloudConfig"));
    setWindowTitle(tr("CZarnCloudConfig"));
    initConfig(4);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 40, 20);
    m_enable = makeCheckBox(this, "checkBoxEnabe", tr("Enable"));
    grid->addWidget(m_enable, 0, 0, 1, 2);
    QLineEdit* mtu = addEditRow(grid, 1, "label", tr("MTU"), "lineEditMTU");
    mtu->setValidator(new QIntValidator(0, 65535, mtu));
    grid->addWidget(new QLabel(tr("Bytes"), this), 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);
    m_switched = {mtu};
    using B = CFieldBinding;
    m_rows = {B::row(0, B::Flag, 1, m_enable), B::row(4, B::IntEdit, 4, mtu)};
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetZarnCloudConfig::onCheckEnabledChanged);
}

void CNetZarnCloudConfig::fillConfig()
{
    qDebug() << "Update Zarn Cloud Config";
    CFieldBinding::fill(view(), m_rows);
    onCheckEnabledChanged(m_enable->checkState());
}

bool CNetZarnCloudConfig::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    return true;
}

void CNetZarnCloudConfig::onCheckEnabledChanged(int state)
{
    for (QWidget* w : m_switched)
        w->setEnabled(state != Qt::Unchecked);
}
