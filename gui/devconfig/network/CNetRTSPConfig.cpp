/*
 * An RTSP page on the shared service base that binds its switch and port at the TCP/IP record's
 * RtspOn and RtspPort offsets; the port field follows the switch. Its save gathers the rows and
 * then lets the TCP/IP port check decide.
 */
#include "CNetRTSPConfig.h"

#include "CNetTCPIPConfig.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>

CNetRTSPConfig::CNetRTSPConfig(QWidget* parent)
    : CNetServicePage(10, "Update RTSP Config", parent)
{
    setObjectName(QStringLiteral("CNetRTSPConfig"));
    QGridLayout* grid = formGrid();
    QCheckBox* enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    grid->addWidget(enable, 0, 0, 1, 2);
    QLineEdit* port = addEditRow(grid, 1, "label", tr("Port"), "lineEditPort");
    port->setMinimumWidth(100);
    makePortField(port);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(2, 1);
    using B = CFieldBinding;
    setFields({B::row(CNetTCPIPConfig::RtspOn, B::Flag, 1, enable),
               B::row(CNetTCPIPConfig::RtspPort, B::IntEdit, 4, port)},
              enable, {port});
}

bool CNetRTSPConfig::gatherConfig()
{
    // The rows are gathered first so that the check sees the port just typed, not the one read.
    CNetServicePage::gatherConfig();
    // The TCP, HTTP and ONVIF ports compared are those of this page's copy.
    return CNetTCPIPConfig::checkPortConflict(view());
}
