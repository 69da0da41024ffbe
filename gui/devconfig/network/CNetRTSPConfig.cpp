#include "CNetRTSPConfig.h"

#include "CNetTCPIPConfig.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>
#include <QLineEdit>

CNetRTSPConfig::CNetRTSPConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetRTSPConfig"));
    initConfig(10);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 30, 40, 20);
    m_enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(m_enable, 0, 0, 1, 2);
    QLineEdit* port = addEditRow(grid, 1, "label", tr("Port"), "lineEditPort");
    port->setMinimumWidth(100);
    makePortField(port);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    m_switched = {port};
    using B = CFieldBinding;
    m_rows = {B::row(CNetTCPIPConfig::RtspOn, B::Flag, 1, m_enable),
              B::row(CNetTCPIPConfig::RtspPort, B::IntEdit, 4, port)};
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetRTSPConfig::onCheckEnabledChanged);
}

void CNetRTSPConfig::fillConfig()
{
    qDebug() << "Update RTSP Config";
    CFieldBinding::fill(view(), m_rows);
    onCheckEnabledChanged(m_enable->checkState());
}

bool CNetRTSPConfig::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    // The TCP, HTTP and ONVIF ports compared are those of this page's copy.
    return CNetTCPIPConfig::checkPortConflict(b);
}

void CNetRTSPConfig::onCheckEnabledChanged(int state)
{
    for (QWidget* w : m_switched)
        w->setEnabled(state != Qt::Unchecked);
}
