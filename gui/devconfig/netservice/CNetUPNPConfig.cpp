/*
 * Builds the UPnP page of type 18: Enable bound at byte 0, three port edits and a tip in a
 * read-only text browser. The ports are not bound. fillMore writes them from the block after each
 * fill, and nothing gathers them, so a save writes only the Enable byte.
 */
#include "CNetUPNPConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>

CNetUPNPConfig::CNetUPNPConfig(QWidget* parent)
    : CNetServiceForm("CNetUPNPConfig", 18, "updateUPNPConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnableUPNP", QT_TRANSLATE_NOOP("CNetUPNPConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    bind(0, CFieldBinding::Flag, 1, enable);
    const char* labels[][2] = {{"labelHttpPort", QT_TRANSLATE_NOOP("CNetUPNPConfig", "HTTP Port")},
                               {"labelTcpPort", QT_TRANSLATE_NOOP("CNetUPNPConfig", "Tcp Port")},
                               {"labelMobilePort", QT_TRANSLATE_NOOP("CNetUPNPConfig", "Mobile Port")}};
    const char* edits[] = {"lineEditHttpPort", "lineEditTcpPort", "lineEditMobilePort"};
    for (int i = 0; i < 3; ++i) {
        // Each port edit gets the 1 to 65535 validator and the default width of 150.
        m_ports[i] = makePort(edits[i]);
        addRow(i + 1, makeLabel(labels[i][0], labels[i][1]), m_ports[i]);
    }
    auto* tip = new QTextBrowser(this);
    tip->setObjectName(QStringLiteral("textBrowser"));
    tip->setText(
        text(QT_TRANSLATE_NOOP("CNetUPNPConfig", "Make sure UPNP is running on rounter,before using this.")));
    grid()->addWidget(makeLabel("labelUPNPTip", QT_TRANSLATE_NOOP("CNetUPNPConfig", "UPNP Tip")), 4, 0);
    // The tip spans grid rows 4 and 5 in column 1.
    grid()->addWidget(tip, 4, 1, 2, 1);
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(6, 1);
    finish();
}

void CNetUPNPConfig::fillMore()
{
    // The ports mean something only while UPnP is on and the mapping holds.
    const CBlockView b = view();
    // Byte 0 is the Enable flag and byte 1 must also be nonzero; if either is zero, every port
    // shows "0".
    const bool mapped = b.u8(0) != 0 && b.u8(1) != 0;
    for (int i = 0; i < 3; ++i)
        m_ports[i]->setText(mapped ? QString::number(b.i32(4 + 4 * i)) : QStringLiteral("0"));
}
