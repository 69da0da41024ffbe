/*
 * Lays out the domain server page (type 26) and binds each field to a fixed offset in its block.
 * Enable is a one-byte flag at 0, the 64-byte server name is at 8, the 4-byte port at 72, the
 * 64-byte user name at 76 and the 88-byte password at 140. Stretches on column 2 and row 6 keep
 * the rows at the top left.
 */
#include "CNetDomainServerSetConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetDomainServerSetConfig::CNetDomainServerSetConfig(QWidget* parent)
    : CNetServiceForm("CNetDomainServerSetConfig", 26, "updateDomainServerSetConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetDomainServerSetConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    QLineEdit* server = makeLineEdit("lineEditServerName", QWIDGETSIZE_MAX);
    QLineEdit* port = makeLineEdit("lineEditHostPort", QWIDGETSIZE_MAX);
    // No bind call covers this field and it is not passed to finish, so nothing fills it or saves
    // it.
    QLineEdit* heart = makeLineEdit("lineEdit_3", QWIDGETSIZE_MAX);
    QLineEdit* user = makeLineEdit("lineEditUserName", QWIDGETSIZE_MAX);
    QLineEdit* password = makePassword("lineEditPassword", QWIDGETSIZE_MAX);
    addRow(1, makeLabel("labelServerName", QT_TRANSLATE_NOOP("CNetDomainServerSetConfig", "Server Name")), server);
    addRow(2, makeLabel("labelHostPort", QT_TRANSLATE_NOOP("CNetDomainServerSetConfig", "Server Port")), port);
    addRow(3, makeLabel("labelHeart", QT_TRANSLATE_NOOP("CNetDomainServerSetConfig", "Heartbeat Interval")), heart);
    addRow(4, makeLabel("labelUserName", QT_TRANSLATE_NOOP("CNetDomainServerSetConfig", "User Name")), user);
    addRow(5, makeLabel("labelPassword", QT_TRANSLATE_NOOP("CNetDomainServerSetConfig", "Password")), password);
    bind(8, CFieldBinding::Text, 64, server);
    bind(72, CFieldBinding::IntEdit, 4, port);
    bind(76, CFieldBinding::Text, 64, user);
    // The password ends at byte 140+88 = 228, the last byte this page binds.
    bind(140, CFieldBinding::Text, 88, password);
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(6, 1);
    finish(enable, {server, port, user, password}, SwitchFill::OnChangeOnly);
}
