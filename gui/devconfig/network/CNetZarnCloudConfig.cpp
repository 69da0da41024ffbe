/*
 * A cloud page on the shared service base: byte 0 is the switch and the 4 bytes at offset 4 are
 * the MTU, whose field follows the switch; the fill and save are the base's.
 */
#include "CNetZarnCloudConfig.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

CNetZarnCloudConfig::CNetZarnCloudConfig(QWidget* parent)
    : CNetServicePage(4, "Update Zarn Cloud Config", parent)
{
    setObjectName(QStringLiteral("CNetZarnCloudConfig"));
    setWindowTitle(tr("Cloud Settings"));
    QGridLayout* grid = formGrid();
    QCheckBox* enable = makeCheckBox(this, "checkBoxEnabe", tr("Enable"));
    grid->addWidget(enable, 0, 0, 1, 2);
    QLineEdit* mtu = addEditRow(grid, 1, "label", tr("MTU"), "lineEditMTU");
    // The validator keeps typed MTU values within 0 to 65535.
    mtu->setValidator(new QIntValidator(0, 65535, mtu));
    grid->addWidget(new QLabel(tr("Bytes"), this), 1, 2);
    grid->setRowStretch(2, 1);
    grid->setColumnStretch(3, 1);
    using B = CFieldBinding;
    setFields({B::row(0, B::Flag, 1, enable), B::row(4, B::IntEdit, 4, mtu)}, enable, {mtu});
}
