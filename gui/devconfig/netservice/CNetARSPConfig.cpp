/*
 * Lays out the ARSP page over configuration type 15 on CNetEntryPage with entries of kEntrySize
 * bytes. setEntryForm receives the type combo, six field rows at offsets within an entry, the text
 * "None" and one name pair. finish then receives the enable box and the five data fields.
 */
#include "CNetARSPConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNetARSPConfig::CNetARSPConfig(QWidget* parent)
    : CNetEntryPage("CNetARSPConfig", 15, "updateARSPConfig", kEntrySize, parent)
{
    QComboBox* type = makeComboBox("comboBoxDDNSType");
    QCheckBox* enable = makeCheckBox("checkBoxEnableDDNS", QT_TRANSLATE_NOOP("CNetARSPConfig", "Enable"));
    addRow(0, makeLabel("labelDDNSType", QT_TRANSLATE_NOOP("CNetARSPConfig", "DDNS Type")), type);
    grid()->addWidget(enable, 0, 2);
    QLineEdit* host = makeAddress("lineEditHostIP");
    QLineEdit* port = makePort("lineEditHostPort");
    QLineEdit* interval = makeLineEdit("lineEditUpdateInterval");
    QLineEdit* user = makeLineEdit("lineEditFtpUser");
    QLineEdit* password = makePassword("lineEditPassWord");
    QLineEdit* domain = makeLineEdit("lineEditDomainName");
    QLabel* domainLabel = makeLabel("labelDomainName", QT_TRANSLATE_NOOP("CNetARSPConfig", "Domain"));
    QLabel* tip = makeLabel("labelArspTip", QT_TRANSLATE_NOOP("CNetARSPConfig", "Tip"));
    addRow(3, makeLabel("labelHostIP", QT_TRANSLATE_NOOP("CNetARSPConfig", "Server Address")), host);
    addRow(4, makeLabel("labelHostPort", QT_TRANSLATE_NOOP("CNetARSPConfig", "Server Port")), port);
    addRow(5, makeLabel("labelUpdateInterval", QT_TRANSLATE_NOOP("CNetARSPConfig", "Update Interval")), interval);
    addRow(6, makeLabel("labelFtpUser", QT_TRANSLATE_NOOP("CNetARSPConfig", "User Name")), user);
    addRow(7, makeLabel("labelPassWord", QT_TRANSLATE_NOOP("CNetARSPConfig", "Password")), password);
    addRow(8, domainLabel, domain);
    grid()->addWidget(tip, 9, 0);
    // The domain row and the tip are created but hidden, and no field row refers to them.
    for (QWidget* w : QList<QWidget*>{domainLabel, domain, tip})
        w->hide();
    grid()->setColumnStretch(3, 1);
    grid()->setRowStretch(10, 1);
    // The server text ends where the port starts (136 + 68 = 204), and the user text ends where
    // the password starts (208 + 64 = 272). The update interval lies before them, at 68.
    setEntryForm(type,
                 {CFieldBinding::row(0, CFieldBinding::Flag, 1, enable),
                  CFieldBinding::row(136, CFieldBinding::Text, 68, host),
                  CFieldBinding::row(204, CFieldBinding::IntEdit, 4, port),
                  CFieldBinding::row(68, CFieldBinding::IntEdit, 4, interval),
                  CFieldBinding::row(208, CFieldBinding::Text, 64, user),
                  CFieldBinding::row(272, CFieldBinding::Text, 72, password)},
                 QStringLiteral("None"), {{QStringLiteral("NanRui"), QStringLiteral("IPServer")}});
    // The type combo is not among the fields handed on with the enable box.
    finish(enable, {host, port, interval, user, password}, SwitchFill::AfterFill);
}
