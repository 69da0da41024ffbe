/*
 * Builds the type-27 page on CNetServiceForm: an Enable box plus the address and port of a main
 * server and an extra server, each with a tip label beside it. The bindings place the fields at
 * fixed offsets of the block. finish receives the enable box, the four edits and
 * SwitchFill::OnChangeOnly.
 */
#include "CNetZezEzaConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetZezEzaConfig::CNetZezEzaConfig(QWidget* parent)
    : CNetServiceForm("CNetZezEzaConfig", 27, "updateZezEzaConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    // The switch is one byte at offset 0, so the main address starts at 1.
    bind(0, CFieldBinding::Flag, 1, enable);
    QLineEdit* mainAddress = makeLineEdit("lineEditMainAddress", QWIDGETSIZE_MAX);
    QLineEdit* mainPort = makeLineEdit("lineEditMainPort", QWIDGETSIZE_MAX);
    QLineEdit* extraAddress = makeLineEdit("lineEditExtraAddress", QWIDGETSIZE_MAX);
    QLineEdit* extraPort = makeLineEdit("lineEditExtraPort", QWIDGETSIZE_MAX);
    mainAddress->setMaxLength(64);
    extraAddress->setMaxLength(64);
    addRow(1, makeLabel("labelMainAddress", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "Main Address")), mainAddress);
    addRow(2, makeLabel("labelMainPort", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "Main Port")), mainPort);
    addRow(3, makeLabel("labelExtraAddress", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "Extra Address")), extraAddress);
    addRow(4, makeLabel("labelExtraPort", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "Extra Port")), extraPort);
    // The tip labels sit in column 2, beside the row they describe.
    grid()->addWidget(makeLabel("labelMainAddressTips", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "AddressTips")), 1, 2);
    grid()->addWidget(makeLabel("labelMainPortTips", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "PortTips")), 2, 2);
    grid()->addWidget(makeLabel("labelExtraAddressTips", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "AddressTips")), 3,
                      2);
    grid()->addWidget(makeLabel("labelExtraPortTips", QT_TRANSLATE_NOOP("CNetZezEzaConfig", "PortTips")), 4, 2);
    // The main address runs up to the main port (67 bytes with its NUL).
    bind(1, CFieldBinding::Text, 67, mainAddress);
    // Each port is a 4-byte integer (68..71 and 136..139). The extra address covers 72 + 64 = 136,
    // ending where the extra port begins.
    bind(68, CFieldBinding::IntEdit, 4, mainPort);
    bind(72, CFieldBinding::Text, 64, extraAddress);
    bind(136, CFieldBinding::IntEdit, 4, extraPort);
    grid()->setColumnStretch(3, 1);
    grid()->setRowStretch(5, 1);
    finish(enable, {mainAddress, mainPort, extraAddress, extraPort}, SwitchFill::OnChangeOnly);
}
