/*
 * Edits the IP filter block (type 11) through the working copy m_work. fillConfig copies the block
 * in, Add and Delete change the table and then rewrite the chosen list's 64 slots in the copy, and
 * gatherConfig copies m_work back into the block. Both lists sit side by side in the copy, 4 bytes
 * per address, with 0 marking an empty slot. Switching the combo only reloads the table from the
 * copy, so edits made in one list survive a switch to the other.
 */
#include "CNetIPFiliter.h"

#include "devconfig/frame/CFieldBinding.h"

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
#include <QNetworkInterface>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

namespace {

// Enable is one byte at offset 0, just before the black list at 4.
constexpr int kEnable = 0;

} // namespace

CNetIPFiliter::CNetIPFiliter(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CNetIPFiliter"));
    setWindowTitle(QStringLiteral("CNetIPFiliter"));
    initConfig(11);
    // A zero-filled copy of the block's size, so every slot reads as empty until fillConfig
    // replaces it.
    m_work = QByteArray(configBlock().size(), '\0');
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_enable = new QCheckBox(tr("Enable"), this);
    m_enable->setObjectName(QStringLiteral("checkBoxEnableIPFiliter"));
    grid->addWidget(m_enable, 0, 0);
    auto* typeRow = new QHBoxLayout;
    typeRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto* typeLabel = new QLabel(tr("Restrict Type"), this);
    typeLabel->setObjectName(QStringLiteral("label_2"));
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("comboBoxRestrictType"));
    m_type->setMaximumWidth(150);
    m_type->addItems({tr("Black list"), tr("White list")});
    typeRow->addWidget(typeLabel);
    typeRow->addWidget(m_type);
    grid->addLayout(typeRow, 1, 0);
    auto* addRow = new QHBoxLayout;
    addRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditIPAddress"));
    m_address->setMaximumWidth(150);
    m_address->setContextMenuPolicy(Qt::NoContextMenu);
    makeAddressField(m_address, true);
    m_add = new QToolButton(this);
    m_add->setObjectName(QStringLiteral("toolButtonAddIPAddress"));
    m_add->setText(tr("Add"));
    m_delete = new QToolButton(this);
    m_delete->setObjectName(QStringLiteral("toolButtonDeleteIPaddress"));
    m_delete->setText(tr("Delete"));
    addRow->addWidget(m_address);
    addRow->addWidget(m_add);
    addRow->addWidget(m_delete);
    grid->addLayout(addRow, 2, 0);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewIPAddressList"));
    m_table->setMaximumWidth(300);
    // Column 0 holds the tick used to choose rows for Delete, and column 1 holds the address text.
    m_model = new QStandardItemModel(0, 2, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("IP")});
    m_table->setModel(m_model);
    m_table->setColumnWidth(0, 40);
    m_table->setColumnWidth(1, 200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->setDefaultSectionSize(20);
    grid->addWidget(m_table, 4, 0, 1, 3);
    grid->setColumnStretch(2, 1);
    connect(m_add, &QToolButton::clicked, this, &CNetIPFiliter::onAddIPAddress);
    connect(m_delete, &QToolButton::clicked, this, &CNetIPFiliter::onDeleteIPAddress);
    connect(m_enable, &QCheckBox::stateChanged, this, &CNetIPFiliter::onstateChanged);
    connect(m_type, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CNetIPFiliter::onCurrentChangedIndexRestrictType);
}

quint32 CNetIPFiliter::parseAddress(const QString& text)
{
    quint32 address = 0;
    // A text that addressOfText rejects gives 0, the same value that marks an empty slot.
    return addressOfText(text, &address) ? address : 0;
}

bool CNetIPFiliter::isHostAddress(quint32 address)
{
    // The interfaces' own addresses: no name look-up, nothing leaves the host.
    const QList<QHostAddress> own = QNetworkInterface::allAddresses();
    for (const QHostAddress& a : own) {
        if (a.protocol() == QAbstractSocket::IPv4Protocol && a.toIPv4Address() == address)
            return true;
    }
    return false;
}

int CNetIPFiliter::chosenList() const
{
    // Index 0 is the black list. Any other index, -1 included, chooses the white list.
    return m_type->currentIndex() == 0 ? kBlackList : kWhiteList;
}

void CNetIPFiliter::fillConfig()
{
    m_work = configBlock();
    const CBlockView w = CBlockView::reader(m_work);
    m_enable->setChecked(w.u8(kEnable) != 0);
    CFieldBinding::markFilled(m_enable);
    // Called directly because setChecked emits stateChanged only when the state changes, and the
    // widgets must match the box even when it doesn't.
    onstateChanged(m_enable->checkState());
    // The blocker stops setCurrentIndex(0) from calling the slot. showList is then called
    // explicitly, so the table reloads even when the index was already 0.
    const QSignalBlocker quiet(m_type);
    m_type->setCurrentIndex(0);
    showList(kBlackList);
}

bool CNetIPFiliter::gatherConfig()
{
    // Otherwise the byte copied in from the block is sent unchanged.
    if (!CFieldBinding::showsFilled(m_enable))
        CBlockView(&m_work).setU8(kEnable, m_enable->isChecked() ? 1 : 0);
    // The whole copy is written back, so edits to both lists reach the block, not only the list
    // shown.
    block() = m_work;
    return true;
}

void CNetIPFiliter::showList(int listOffset)
{
    // Zero slots are skipped, so a list with gaps shows compacted. Slots 0 and 2 filled give two
    // rows.
    m_model->removeRows(0, m_model->rowCount());
    const CBlockView w = CBlockView::reader(m_work);
    for (int i = 0; i < kListSize; ++i) {
        // Slot i is at listOffset+4*i. White slot 63 is at 260+252 = 512, so the lists fill bytes
        // 4 to 516.
        const quint32 address = w.ip4(listOffset + 4 * i);
        if (address != 0)
            appendRow(address);
    }
}

void CNetIPFiliter::appendRow(quint32 address)
{
    auto* tick = new QStandardItem;
    tick->setCheckable(true);
    tick->setCheckState(Qt::Unchecked);
    tick->setTextAlignment(Qt::AlignCenter);
    // The host-order value is printed as dotted text, which storeList parses back with
    // parseAddress.
    auto* text = new QStandardItem(QHostAddress(address).toString());
    text->setTextAlignment(Qt::AlignCenter);
    m_model->appendRow({tick, text});
}

void CNetIPFiliter::storeList(int listOffset)
{
    CBlockView w(&m_work);
    for (int i = 0; i < kListSize; ++i) {
        // Rows are packed from slot 0 and each slot past the last row is zeroed. With 5 rows and
        // row index 1 deleted, slots 0 to 3 get the remaining four and slot 4 gets 0.
        const quint32 address =
            i < m_model->rowCount() ? parseAddress(m_model->item(i, 1)->text()) : 0;
        w.setIp4(listOffset + 4 * i, address);
    }
}

void CNetIPFiliter::onCurrentChangedIndexRestrictType(int index)
{
    // Any other index, such as -1 for an empty combo, only clears the table.
    if (index == 0)
        showList(kBlackList);
    else if (index == 1)
        showList(kWhiteList);
    else
        m_model->removeRows(0, m_model->rowCount());
}

void CNetIPFiliter::onAddIPAddress()
{
    const int list = chosenList();
    const QString entered = m_address->text();
    // Only the exact text "..." is refused here. Other text goes on through parseAddress to the
    // checks below.
    if (entered == QLatin1String("...")) {
        FancyMessageBox::showMessage(tr("Enter an IP address"));
        return;
    }
    const quint32 address = parseAddress(entered);
    // Only the IPv4 addresses of this computer's interfaces are compared.
    if (isHostAddress(address)) {
        FancyMessageBox::showMessage(tr("That is the device's own IP address!"));
        return;
    }
    const CBlockView w = CBlockView::reader(m_work);
    // Both lists are searched whatever the combo shows, so an address already in either list is
    // refused.
    for (int i = 0; i < kListSize; ++i) {
        if (w.ip4(kBlackList + 4 * i) == address) {
            FancyMessageBox::showMessage(tr("The IP address is in the block list!"));
            return;
        }
        if (w.ip4(kWhiteList + 4 * i) == address) {
            FancyMessageBox::showMessage(tr("The IP address is in the trusted list!"));
            return;
        }
    }
    // The shown list's row count is compared with 64, so a 65th address is refused before any row
    // is added.
    if (m_model->rowCount() >= kListSize) {
        FancyMessageBox::showMessage(tr("The list is full!"));
        return;
    }
    appendRow(address);
    storeList(list);
}

void CNetIPFiliter::onDeleteIPAddress()
{
    const int list = chosenList();
    bool any = false;
    // The walk runs backwards so that removing a row does not shift rows not yet checked.
    for (int r = m_model->rowCount() - 1; r >= 0; --r) {
        if (m_model->item(r, 0)->checkState() == Qt::Checked) {
            m_model->removeRow(r);
            any = true;
        }
    }
    if (!any) {
        FancyMessageBox::showMessage(tr("Please select one item!"));
        return;
    }
    storeList(list);
}

void CNetIPFiliter::onstateChanged(int state)
{
    // A partly checked state leaves the widgets as they are.
    if (state != Qt::Unchecked && state != Qt::Checked)
        return;
    // m_enable is not in the list, so it stays usable to turn the page back on.
    for (QWidget* w : QList<QWidget*>{m_type, m_address, m_add, m_delete, m_table})
        w->setEnabled(state == Qt::Checked);
}
