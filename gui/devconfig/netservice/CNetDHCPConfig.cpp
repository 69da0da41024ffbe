/*
 * An empty 400 by 300 form titled DHCP Settings, with no configuration block and no fields.
 */
#include "CNetDHCPConfig.h"

CNetDHCPConfig::CNetDHCPConfig(QWidget* parent)
    : QWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CNetDHCPConfig"));
    resize(400, 300);
    setWindowTitle(tr("DHCP Settings"));
}
