/*
 * Builds the push message page of type 22 on the form base. Only the Enable check box is bound, at
 * byte 4 of the block. The server, port, box ID, phone count label and Clear button are created
 * and placed in the grid, then hidden. Clear emits emitclearPhoneInfoNum with command type 23 and
 * a 4-byte zero block. Once plugInto has connected the page to a network window's relays, a
 * positive result arriving at onUpdateNetPMSClearPhoneInfoNum zeroes the phone count at offset 228
 * and rewrites the MaxSub label.
 */
#include "CNetPMSConfig.h"

#include "devconfig/network/CNetworkConfig.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Offset of the one-byte Enable flag in the type 22 block.
constexpr int kEnable = 4;
// Offset of the 32-bit phone count that a successful clear resets to 0.
constexpr int kPhoneCount = 228;

} // namespace

CNetPMSConfig::CNetPMSConfig(QWidget* parent)
    : CNetServiceForm("CNetPMSConfig", 22, "updatePMSConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBoxEnable", QT_TRANSLATE_NOOP("CNetPMSConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    QLabel* serverLabel = makeLabel("labelServerName", QT_TRANSLATE_NOOP("CNetPMSConfig", "Server Address"));
    QLineEdit* server = makeLineEdit("lineEditServerName", QWIDGETSIZE_MAX);
    QLabel* portLabel = makeLabel("labelHostPort", QT_TRANSLATE_NOOP("CNetPMSConfig", "Server Port"));
    QLineEdit* port = makePort("lineEditHostPort", QWIDGETSIZE_MAX);
    QLabel* boxId = makeLabel("labelBoxID", QT_TRANSLATE_NOOP("CNetPMSConfig", "Box ID"));
    m_maxSub = makeLabel("labelMaxSub", QT_TRANSLATE_NOOP("CNetPMSConfig", "MaxSub"));
    auto* clear = new QToolButton(this);
    clear->setObjectName(QStringLiteral("toolButtonClear"));
    clear->setText(text(QT_TRANSLATE_NOOP("CNetPMSConfig", "Clear")));
    grid()->addWidget(serverLabel, 1, 0);
    grid()->addWidget(server, 1, 1, 1, 2);
    grid()->addWidget(portLabel, 2, 0);
    grid()->addWidget(port, 2, 1, 1, 2);
    grid()->addWidget(boxId, 3, 0);
    grid()->addWidget(m_maxSub, 4, 0, 1, 2);
    grid()->addWidget(clear, 4, 2);
    grid()->setColumnStretch(3, 1);
    grid()->setRowStretch(5, 1);
    // Every widget except Enable is hidden, and none of them is bound, so hiding them does not
    // change what a save writes.
    for (QWidget* w : QList<QWidget*>{boxId, serverLabel, portLabel, m_maxSub, port, server, clear})
        w->hide();
    // The server address (5), port (72) and box ID (76) are never shown and
    // go back to the device as read.
    bind(kEnable, CFieldBinding::Flag, 1, enable);
    connect(clear, &QToolButton::clicked, this, &CNetPMSConfig::onbtnClear);
    // No switch box is given, so toggling Enable does not enable or disable anything on the page.
    finish();
}

void CNetPMSConfig::plugInto(CNetworkConfig* relays)
{
    // Both directions are needed for the clear to complete: without the second connect, the result
    // never reaches the page and the count is never reset.
    connect(this, &CNetPMSConfig::emitclearPhoneInfoNum, relays, &CNetworkConfig::emitclearPhoneInfoNum);
    connect(relays, &CNetworkConfig::updateNetPMSClearPhoneInfoNum, this,
            &CNetPMSConfig::onUpdateNetPMSClearPhoneInfoNum);
}

void CNetPMSConfig::onbtnClear()
{
    // The command's value is four zero bytes.
    emit emitclearPhoneInfoNum(kClearType, QByteArray(4, '\0'));
}

void CNetPMSConfig::onUpdateNetPMSClearPhoneInfoNum(int nResult)
{
    // A result of zero or below counts as a failure and leaves both the block and the label as
    // they were.
    if (nResult <= 0)
        return;
    // Writes 0 into the block at offset 228 so the block agrees with the label shown below.
    view().setI32(kPhoneCount, 0);
    const QString caption = text(QT_TRANSLATE_NOOP("CNetPMSConfig", "MaxSub"));
    // The label reads as the translated caption followed by the count, for example "MaxSub 0".
    m_maxSub->setText(QStringLiteral("%1 %2").arg(caption, QString::number(0)));
}
