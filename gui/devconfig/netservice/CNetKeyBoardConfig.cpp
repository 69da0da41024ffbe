/*
 * Builds the network keyboard page (type 28), whose two combo boxes take their items from name
 * tables inside the block itself. Each table is a 32-bit count followed by 32-byte names.
 * fillConfig loads both tables into the combos, then lets the base form fill the bound fields.
 * finish pairs the Enable box with the two combos, port and address.
 */
#include "CNetKeyBoardConfig.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kTransfer = 1;
constexpr int kTransferWidth = 7; // up to the port
constexpr int kPort = 8;
constexpr int kProtocol = 12;
constexpr int kNameSize = 32;
constexpr int kAddress = 44;
constexpr int kTransferCount = 48;
constexpr int kTransferNames = 52;
// The transfer table starts at 52 and holds 32 names of 32 bytes, so it ends at 52+1024 = 1076.
// The protocol count starts there, and its names start 4 bytes later at 1080.
constexpr int kProtocolCount = 1076;
constexpr int kProtocolNames = 1080;

void fillNames(QComboBox* combo, const CBlockView& b, int countAt, int namesAt)
{
    // Clearing first keeps a second fill from adding the names twice.
    combo->clear();
    // The count is clamped to 0 to 32, so a count of 40 lists 32 names and a negative count lists
    // none, and reads stay inside the table.
    const int count = qBound(0, int(b.i32(countAt)), CNetKeyBoardConfig::kMaxNames);
    for (int i = 0; i < count; ++i)
        combo->addItem(b.text(namesAt + kNameSize * i, kNameSize));
}

} // namespace

CNetKeyBoardConfig::CNetKeyBoardConfig(QWidget* parent)
    : CNetServiceForm("CNetKeyBoardConfig", 28, "updateKeyBoardConfig", parent)
{
    QCheckBox* enable = makeCheckBox("checkBox", QT_TRANSLATE_NOOP("CNetKeyBoardConfig", "Enable"));
    grid()->addWidget(enable, 0, 0);
    m_transfer = makeComboBox("comboBoxTransferPro", {}, QWIDGETSIZE_MAX);
    QLineEdit* port = makeLineEdit("lineEditHostPort", QWIDGETSIZE_MAX);
    m_protocol = makeComboBox("comboBoxProtocol", {}, QWIDGETSIZE_MAX);
    QLineEdit* address = makeLineEdit("lineEditAddress", QWIDGETSIZE_MAX);
    addRow(1, makeLabel("labelTransferPro", QT_TRANSLATE_NOOP("CNetKeyBoardConfig", "Transfer Protocol")), m_transfer);
    addRow(2, makeLabel("labelHostPort", QT_TRANSLATE_NOOP("CNetKeyBoardConfig", "Port")), port);
    addRow(3, makeLabel("labelProtocol", QT_TRANSLATE_NOOP("CNetKeyBoardConfig", "Protocol")), m_protocol);
    addRow(4, makeLabel("labelAddress", QT_TRANSLATE_NOOP("CNetKeyBoardConfig", "Address")), address);
    grid()->setColumnStretch(2, 1);
    grid()->setRowStretch(5, 1);
    bind(0, CFieldBinding::Flag, 1, enable);
    bind(kTransfer, CFieldBinding::ComboText, kTransferWidth, m_transfer);
    bind(kPort, CFieldBinding::IntEdit, 4, port);
    bind(kProtocol, CFieldBinding::ComboText, kNameSize, m_protocol);
    // The address is bound as a 4-byte integer edit at 44, just before the transfer count at 48.
    bind(kAddress, CFieldBinding::IntEdit, 4, address);
    finish(enable, {m_protocol, m_transfer, address, port}, SwitchFill::OnChangeOnly);
}

void CNetKeyBoardConfig::fillConfig()
{
    // The lists first: the fields choose among their items.
    const CBlockView b = view();
    fillNames(m_transfer, b, kTransferCount, kTransferNames);
    fillNames(m_protocol, b, kProtocolCount, kProtocolNames);
    CNetServiceForm::fillConfig();
}
