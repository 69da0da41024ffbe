/*
 * Builds the Wi-Fi page on the type-19 configuration block. fillConfig copies the block into the
 * checkboxes, edits and combos, and gatherConfig writes edited values back; it refuses the save
 * when the gateway lies outside the subnet of the address and mask. A Search click emits
 * emitSearchWifiDevices, and the answer arrives in ongetSeviceWifiDevices as a whole list buffer
 * that replaces m_list and rebuilds the table. Clicking a row stores its index in m_chosen and
 * shows that point's encryption and SSID; a later save copies the chosen record's texts into the
 * block. m_lastKeyType follows the key-type combo so that only a real change of type clears the
 * key.
 */
#include "CNetWifiConfig.h"

#include "devconfig/frame/ConfigTypes.h"
#include "devconfig/network/CNetworkConfig.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHostAddress>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// The configuration block.
constexpr int kDhcpSupported = 0;
constexpr int kDhcpOn = 1;
constexpr int kAddressLock = 67;
constexpr int kEnable = 136;
constexpr int kSsid = 137;
constexpr int kSsidSize = 36;
constexpr int kPointMode = 176;
constexpr int kPointText = 180;
constexpr int kEncryption = 212;
constexpr int kAuthentication = 244;
// The text fields sit back to back: point text 180..211, encryption 212..243 and authentication
// 244..275, each 32 bytes, ending at kKeyType 276. The key runs 280 + 128 = 408, where kIp begins.
constexpr int kTextSize = 32;
constexpr int kKeyType = 276;
constexpr int kKey = 280;
constexpr int kKeySize = 128;
constexpr int kIp = 408;
constexpr int kMask = 412;
constexpr int kGateway = 416;

// The list buffer and its records.
constexpr int kCount = 0;
// Record i starts at kRecords + kPointSize * i. For example, record 2 starts at 4 + 140 * 2 = 284,
// and its authentication text starts at 284 + 108 = 392.
constexpr int kRecords = 4;
constexpr int kRecordSsid = 0;
constexpr int kRecordLevel = 36;
constexpr int kRecordPoint = 44;
constexpr int kRecordEncryption = 76;
constexpr int kRecordAuthentication = 108;

// Only an exact match with this text shows the key-type combo and lets the chosen key type be
// written.
const QString kWep = QStringLiteral("WEP");

quint32 addressOf(const QLineEdit* edit)
{
    // Returns 0 whenever addressOfField reports failure, so text that cannot be parsed is gathered
    // and checked as 0.0.0.0.
    quint32 address = 0;
    return addressOfField(edit, &address) ? address : 0;
}

// Copies a record's text into a field: up to its NUL, zeros behind.
void copyField(CBlockView& to, int at, const CBlockView& from, int fromAt, int size)
{
    QByteArray bytes = from.bytes(fromAt, size);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    // Zeroing the whole field before the copy means no bytes of a longer old value survive after a
    // shorter new one.
    to.fill(at, size, '\0');
    to.setBytes(at, bytes);
}

} // namespace

CNetWifiConfig::CNetWifiConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetWifiConfig"));
    setWindowTitle(QStringLiteral("CNetWifiConfig"));
    // The page works on type 19. m_list is sized to the search type's block, and
    // ongetSeviceWifiDevices accepts only answers of exactly that size.
    initConfig(19);
    m_list = QByteArray(DeviceConfig::configTypeInfo(kSearchType).size, '\0');
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewAPList"));
    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({tr("SSID"), tr("Authentication"), tr("Signal")});
    m_table->setModel(m_model);
    for (int c = 0; c < 3; ++c)
        m_table->setColumnWidth(c, 150);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    // The table is read-only with single-row selection, so a click always names one access point.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->setMinimumWidth(400);
    grid->addWidget(m_table, 0, 0, 1, 3);

    m_search = new QToolButton(this);
    m_search->setObjectName(QStringLiteral("toolButtonSearch"));
    m_search->setText(tr("Search"));
    m_search->setFixedSize(80, 30);
    grid->addWidget(m_search, 1, 0);

    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnableWifi"));
    m_dhcp = new QCheckBox(tr("DHCP"), this);
    m_dhcp->setObjectName(QStringLiteral("checkBoxEnableNetDHCP"));
    auto* boxes = new QHBoxLayout;
    boxes->addWidget(m_enable);
    boxes->addWidget(m_dhcp);
    boxes->addStretch(1);
    grid->addLayout(boxes, 2, 0, 1, 3);

    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaximumWidth(150);
        e->setContextMenuPolicy(Qt::NoContextMenu);
        return e;
    };
    auto label = [this, grid](int row, const char* name, const QString& text, QWidget* field) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        return l;
    };
    m_ssid = edit("lineEditSSID");
    m_encryption = new QComboBox(this);
    m_encryption->setObjectName(QStringLiteral("comboBoxEncrypType"));
    m_encryption->setMaximumWidth(150);
    m_keyType = new QComboBox(this);
    m_keyType->setObjectName(QStringLiteral("comboBoxKeyType"));
    m_keyType->setMaximumWidth(150);
    // Index 0 is Hex and index 1 is ASCII. The index itself is the value gatherConfig stores at
    // kKeyType.
    m_keyType->addItems({tr("Hex"), tr("ASCII")});
    m_key = edit("lineEditPPPoEPassWord");
    m_key->setEchoMode(QLineEdit::Password);
    m_ip = edit("lineEditIPAddress");
    m_mask = edit("lineEditNetMask");
    m_gateway = edit("lineEditDefaultGateWay");
    for (QLineEdit* e : {m_ip, m_mask, m_gateway})
        makeAddressField(e);
    label(3, "labelSSID", tr("SSID"), m_ssid);
    label(4, "labelEncrypType", tr("Encryption Type"), m_encryption);
    // The label is kept so that showKeyType can hide or show it together with the combo.
    m_keyTypeLabel = label(5, "labelKeyType", tr("Key Type"), m_keyType);
    label(6, "labelPPPoEPassword", tr("PPPoE Password"), m_key);
    label(7, "labelIPAddress", tr("IP"), m_ip);
    label(8, "labelNetWask", tr("Subnet Mask"), m_mask);
    label(9, "labelDefaultGateWay", tr("Default Gateway"), m_gateway);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(10, 1);

    // Only the switch, SSID and key go through the generic bindings. Key type, encryption and
    // addresses are read and written by hand in fillConfig and gatherConfig.
    m_rows = {CFieldBinding::row(kEnable, CFieldBinding::Flag, 1, m_enable),
              CFieldBinding::row(kSsid, CFieldBinding::Text, kSsidSize, m_ssid),
              CFieldBinding::row(kKey, CFieldBinding::Text, kKeySize, m_key)};
    limitTextBytes(m_rows);

    connect(m_enable, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedWifi);
    connect(m_dhcp, &QCheckBox::stateChanged, this, &CNetWifiConfig::onstateChangedDHCP);
    // QOverload picks the int overload, because currentIndexChanged is overloaded.
    connect(m_keyType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetWifiConfig::onIndexChangedKeyType);
    connect(m_search, &QToolButton::clicked, this, &CNetWifiConfig::onbtnSearch);
    connect(m_table, &QTableView::clicked, this, &CNetWifiConfig::onClickedRow);
}

void CNetWifiConfig::plugInto(CNetworkConfig* relays)
{
    // A signal-to-signal connection: Search is forwarded through the window's relay, and the
    // relay's answer comes back to ongetSeviceWifiDevices.
    connect(this, &CNetWifiConfig::emitSearchWifiDevices, relays, &CNetworkConfig::emitSearchWifiDevices);
    connect(relays, &CNetworkConfig::getSeviceWifiDevices, this, &CNetWifiConfig::ongetSeviceWifiDevices);
}

QString CNetWifiConfig::signalText(int level)
{
    // Levels 1 to 5 map to words. Zero, negative numbers and anything above 5 fall to "No Signal".
    switch (level) {
    case 1:
        return tr("Very Weak");
    case 2:
        return tr("Weak");
    case 3:
        return tr("Good");
    case 4:
        return tr("Very Good");
    case 5:
        return tr("Excellent");
    default:
        return tr("No Signal");
    }
}

int CNetWifiConfig::pointCount() const
{
    // Clamps the device's count to 0..kMaxPoints. For example, a count of 40 gives 32 and a count
    // of -1 gives 0.
    return qBound(0, int(CBlockView::reader(m_list).i32(kCount)), kMaxPoints);
}

void CNetWifiConfig::showKeyType(bool shown)
{
    m_keyType->setVisible(shown);
    m_keyTypeLabel->setVisible(shown);
}

void CNetWifiConfig::fillConfig()
{
    const CBlockView b = view();
    // Forgets any chosen point, since the table is emptied below and its rows no longer exist.
    m_chosen = -1;
    CFieldBinding::fill(b, m_rows);
    m_ip->setText(QHostAddress(b.ip4(kIp)).toString());
    m_mask->setText(QHostAddress(b.ip4(kMask)).toString());
    m_gateway->setText(QHostAddress(b.ip4(kGateway)).toString());
    m_model->removeRows(0, m_model->rowCount());
    m_encryption->clear();
    // The combo holds only the block's encryption text, or stays empty when that text is empty.
    const QString encryption = b.text(kEncryption, kTextSize);
    if (!encryption.isEmpty())
        m_encryption->addItem(encryption);
    const QString key = m_key->text();
    if (encryption == kWep) {
        const int type = b.i32(kKeyType);
        // m_lastKeyType is set before setCurrentIndex, so the index it selects counts as no
        // change. An out-of-range type leaves the combo at -1, which onIndexChangedKeyType
        // ignores.
        m_lastKeyType = type;
        m_keyType->setCurrentIndex(type >= 0 && type < m_keyType->count() ? type : -1);
        showKeyType(true);
    } else {
        m_lastKeyType = 1;
        m_keyType->setCurrentIndex(1);
        showKeyType(false);
    }
    m_encryption->setCurrentIndex(0);
    // A key-type change above cleared the key; it is the one read.
    m_key->setText(key);
    // The DHCP box is shown only when the block's supported byte is nonzero.
    m_dhcp->setVisible(b.u8(kDhcpSupported) != 0);
    m_dhcp->setChecked(b.u8(kDhcpOn) != 0);
    // What the page shows for values it cannot show (key type 1 for another
    // encryption, an address edit's text) is written only when edited.
    for (QWidget* w : {static_cast<QWidget*>(m_keyType), static_cast<QWidget*>(m_ip),
                       static_cast<QWidget*>(m_mask), static_cast<QWidget*>(m_gateway)})
        CFieldBinding::markFilled(w);
}

bool CNetWifiConfig::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    // WEP is judged from the block's encryption text, which the bindings above do not touch.
    const bool wep = b.text(kEncryption, kTextSize) == kWep;
    // showsFilled is true while the combo still shows what fillConfig put there, so this is true
    // only after an edit.
    const bool keyTypeEdited = !CFieldBinding::showsFilled(m_keyType);
    // With WEP and Wi-Fi on, an edited and selected key type is written. Otherwise type 1 is
    // written if the key type was edited or the enable box changed since the fill.
    if (wep && m_enable->isChecked()) {
        if (m_keyType->currentIndex() >= 0 && keyTypeEdited)
            b.setI32(kKeyType, m_keyType->currentIndex());
    } else if (keyTypeEdited || !CFieldBinding::showsFilled(m_enable)) {
        b.setI32(kKeyType, 1);
    }
    // All three addresses are parsed, even unedited ones, because the subnet check below needs
    // every one of them.
    const quint32 ip = addressOf(m_ip);
    const quint32 mask = addressOf(m_mask);
    const quint32 gateway = addressOf(m_gateway);
    if (!CFieldBinding::showsFilled(m_ip))
        b.setIp4(kIp, ip);
    if (!CFieldBinding::showsFilled(m_mask))
        b.setIp4(kMask, mask);
    if (!CFieldBinding::showsFilled(m_gateway))
        b.setIp4(kGateway, gateway);
    if ((ip & mask) != (gateway & mask)) {
        FancyMessageBox::showMessage(tr("Setting the gateway failed!"));
        return false;
    }
    // A chosen point overrides the block. The key type comes from the combo only for a WEP point
    // and is 1 otherwise, point mode is set to 0, and four texts are copied with zero padding.
    if (m_chosen >= 0 && m_chosen < pointCount()) {
        const CBlockView list = CBlockView::reader(m_list);
        const int rec = kRecords + kPointSize * m_chosen;
        const bool pointWep = list.text(rec + kRecordEncryption, kTextSize) == kWep;
        b.setI32(kKeyType, pointWep ? m_keyType->currentIndex() : 1);
        b.setI32(kPointMode, 0);
        copyField(b, kAuthentication, list, rec + kRecordAuthentication, kTextSize);
        copyField(b, kEncryption, list, rec + kRecordEncryption, kTextSize);
        copyField(b, kSsid, list, rec + kRecordSsid, kSsidSize);
        copyField(b, kPointText, list, rec + kRecordPoint, kTextSize);
    }
    return true;
}

void CNetWifiConfig::onstateChangedWifi(int state)
{
    // PartiallyChecked is ignored, leaving the widgets as they are.
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    for (QWidget* w : QList<QWidget*>{m_ip, m_mask, m_gateway, m_key, m_encryption, m_keyType})
        w->setEnabled(state == Qt::Checked);
}

void CNetWifiConfig::onstateChangedDHCP(int)
{
    // The argument is not used. The address edits follow the block's lock byte and are enabled
    // only while that byte is 0.
    const bool open = view().u8(kAddressLock) == 0;
    for (QWidget* w : QList<QWidget*>{m_ip, m_mask, m_gateway})
        w->setEnabled(open);
}

void CNetWifiConfig::onIndexChangedKeyType(int index)
{
    // -1 arrives when the combo is cleared or left without a selection.
    if (index == -1)
        return;
    // Switching between Hex and ASCII clears the key; selecting the type already in use keeps it.
    if (index != m_lastKeyType) {
        m_key->clear();
        m_lastKeyType = index;
    }
}

void CNetWifiConfig::onbtnSearch()
{
    emit emitSearchWifiDevices();
}

void CNetWifiConfig::ongetSeviceWifiDevices(QByteArray block)
{
    // An answer of any other size is dropped, leaving the old list and table in place.
    if (block.size() != m_list.size())
        return;
    m_list = block;
    // The rows change: a point chosen before names nothing on screen now.
    m_chosen = -1;
    m_model->removeRows(0, m_model->rowCount());
    const CBlockView list = CBlockView::reader(m_list);
    const int count = pointCount();
    for (int i = 0; i < count; ++i) {
        const int rec = kRecords + kPointSize * i;
        QList<QStandardItem*> cells{new QStandardItem(list.text(rec + kRecordSsid, kSsidSize)),
                                    new QStandardItem(list.text(rec + kRecordAuthentication, kTextSize)),
                                    new QStandardItem(signalText(list.i32(rec + kRecordLevel)))};
        for (QStandardItem* c : cells)
            c->setTextAlignment(Qt::AlignCenter);
        // Row i is built from record i, and onClickedRow relies on that to map a clicked row back
        // to its record.
        m_model->insertRow(i, cells);
        m_table->setRowHeight(i, 20);
    }
}

void CNetWifiConfig::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    const int row = index.row();
    // Rows beyond the list's count or the model clear the choice.
    if (row < 0 || row >= pointCount() || row >= m_model->rowCount()) {
        m_chosen = -1;
        return;
    }
    m_chosen = row;
    const CBlockView list = CBlockView::reader(m_list);
    const int rec = kRecords + kPointSize * row;
    const QString encryption = list.text(rec + kRecordEncryption, kTextSize);
    m_encryption->clear();
    m_encryption->addItem(encryption);
    m_encryption->setCurrentIndex(0);
    if (encryption == kWep) {
        showKeyType(true);
        // A WEP point starts with Hex selected.
        m_keyType->setCurrentIndex(0);
    } else {
        showKeyType(false);
    }
    // Only the SSID and encryption are shown; the key edit keeps whatever it held.
    m_ssid->setText(list.text(rec + kRecordSsid, kSsidSize));
}
