/*
 * Builds the mobile monitoring page (type 17). Enable is a one-byte flag at offset 0 and the port
 * a 4-byte integer at offset 72; the bytes between are not bound.
 */
#include "CNetMobileConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetMobileConfig::CNetMobileConfig(QWidget* parent)
    : CNetServiceForm("CNetMobileConfig", 17, "updateMobileConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnableMobile", QT_TRANSLATE_NOOP("CNetMobileConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    QLineEdit* port = makePort("lineEditHostPort");
    addRow(1, makeLabel("label_2", QT_TRANSLATE_NOOP("CNetMobileConfig", "Port")), port);
    bind(72, CFieldBinding::IntEdit, 4, port);
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(2, 1);
    finish(enable, {port}, SwitchFill::AfterFill);
}
