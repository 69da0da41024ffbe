/*
 * Builds the 3G page over configuration type 16. It has an enable flag at offset 0, the radio
 * standard as a combo index at 4, four 64-byte texts starting at 8, and an IPv4 address at 264.
 * CNetServiceForm supplies the grid, the widget makers, the bindings and finish(). The constructor
 * ends by handing finish() the enable box and the six data fields.
 */
#include "CNet3GConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

CNet3GConfig::CNet3GConfig(QWidget* parent)
    : CNetServiceForm("CNet3GConfig", 16, "update3GConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnableWireless", QT_TRANSLATE_NOOP("CNet3GConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    const char* const standards[] = {
        QT_TRANSLATE_NOOP("CNet3GConfig", "AUTO"), QT_TRANSLATE_NOOP("CNet3GConfig", "TD-SCDMA"),
        QT_TRANSLATE_NOOP("CNet3GConfig", "WCDMA"), QT_TRANSLATE_NOOP("CNet3GConfig", "CDMA1X"),
        QT_TRANSLATE_NOOP("CNet3GConfig", "GPRS"), QT_TRANSLATE_NOOP("CNet3GConfig", "EVDO")};
    QStringList items;
    for (const char* standard : standards)
        items << text(standard);
    QComboBox* type = makeComboBox("comboBoxWirelessType", items, 180);
    addRow(1, makeLabel("labelWirelessType", QT_TRANSLATE_NOOP("CNet3GConfig", "Type")), type);
    bind(4, CFieldBinding::ComboIndex, 4, type);
    QLineEdit* ap = makeLineEdit("lineEditWirelessAP", 180);
    QLineEdit* dial = makeLineEdit("lineEditWirelessDialNum", 180);
    QLineEdit* user = makeLineEdit("lineEditUserName", 180);
    QLineEdit* password = makePassword("lineEditPassWord", 180);
    addRow(2, makeLabel("labelWirelessAP", QT_TRANSLATE_NOOP("CNet3GConfig", "AP")), ap);
    addRow(3, makeLabel("labelWirelessDialNum", QT_TRANSLATE_NOOP("CNet3GConfig", "Dial Num")), dial);
    addRow(4, makeLabel("labelUserName", QT_TRANSLATE_NOOP("CNet3GConfig", "User Name")), user);
    addRow(5, makeLabel("labelPassWord", QT_TRANSLATE_NOOP("CNet3GConfig", "Password")), password);
    // The texts sit back to back: access point at 8, dial number at 72, user at 136 and password
    // at 200, ending at 264, where the address starts.
    int offset = 8;
    for (QLineEdit* e : {ap, dial, user, password}) {
        bind(offset, CFieldBinding::Text, 64, e);
        offset += 64;
    }
    auto* line = new QLabel(QStringLiteral("---------------------------------------------------"), this);
    line->setObjectName(QStringLiteral("label_8"));
    grid()->addWidget(line, 6, 0, 1, 2);
    QLineEdit* ip = makeAddress("lineEditIPAddress", 180);
    addRow(7, makeLabel("labelIPAddress", QT_TRANSLATE_NOOP("CNet3GConfig", "IP")), ip);
    bind(264, CFieldBinding::IPv4, 4, ip);
    // Caps the width of every label except the dashed separator, which spans two columns.
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l != line)
            l->setMaximumWidth(120);
    }
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(8, 1);
    finish(enable, {type, ap, dial, user, password, ip}, SwitchFill::AfterFill);
}
