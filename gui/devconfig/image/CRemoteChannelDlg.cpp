/*
 * Edits one remote-channel record for a recorder. setRemoteConfig copies the record, asks the
 * recorder for its information block (type 60) and shows the form. The answer, taken in
 * onUpdateDeviceCofnig, rebuilds the choices through applyInfo. Search sends a type-61 request,
 * either local for the channel or by protocol for the whole device, and onUpdateSearchDevice fills
 * the table; clicking a row copies the found device's address and port into the form. Network
 * Settings sends a type-62 change whose result updates the found device in place. The flags
 * m_infoPending and m_savePending, and m_search, make sure each answer matches a request the
 * dialog sent; done clears them all.
 */
#include "CRemoteChannelDlg.h"

#include "CChannelNameSet.h"
#include "CRemoteNetSetDlg.h"
#include "RemoteDeviceRecords.h"
#include "app/CGlobalLogic.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "shell/CLoadingTableView.h"
#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace RemoteDevice;

namespace {

// The configuration types the dialog exchanges: recorder information, device search, and the
// address change sent to a found device.
constexpr int kInfoType = 60;
constexpr int kSearchType = 61;
constexpr int kAddressType = 62;
// Protocol values stored in the record and carried as item data by m_protocol, next to 0 for NETIP
// or TCP and 1 for ONVIF.
constexpr int kNatProtocol = 3;
constexpr int kMacProtocol = 2;
// Used both as the default port and as the port a NAT record is forced to.
constexpr int kNatPort = 34567;

// Identification texts of recorders that take remote devices over TCP only.
const char* const kTcpOnly[] = {"R07", "R08", "R09", "R10"};

// Info bytes.
constexpr int kProtocolChoice = 64;
// Like kProtocolChoice, each of these bytes is read as a flag: any nonzero value turns its feature
// on.
constexpr int kMacSupported = 65;
constexpr int kNatSupported = 66;
constexpr int kSearchByProtocolByte = 67;
constexpr int kAddressChange = 68;
constexpr int kStreamHidden = 69;

// An empty array counts as all zero.
bool allZero(const QByteArray& bytes)
{
    for (char c : bytes)
        if (c)
            return false;
    return true;
}

} // namespace

// Every buffer starts zero-filled at full size, so the applyInfo call at the end of the
// constructor reads an empty record and an empty info block within bounds.
CRemoteChannelDlg::CRemoteChannelDlg(QWidget* parent)
    : CFramelessDialog(parent),
      m_record(kRecordSize, '\0'),
      m_info(kInfoSize, '\0'),
      m_protocolList(kNetDevListSize, '\0'),
      m_request(kIPSetSize, '\0'),
      m_lastChanged(kNetSize, '\0')
{
    setObjectName(QStringLiteral("CRemoteChannelDlg"));
    setTitleBand(CChannelNameSet::dialogBand());
    setWindowTitle(tr("Remote Channel Config"));
    setCentred(true);
    resize(549, 665);

    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(40, 60, 40, 40);
    outer->setSpacing(6);
    auto* form = new QGridLayout;
    form->setSpacing(6);
    auto label = [&](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        // 80 wide, or as wide as a longer translation needs.
        l->setMinimumWidth(80);
        l->setFixedHeight(25);
        return l;
    };
    auto edit = [&](const char* name, int width) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setFixedSize(width, 25);
        return e;
    };
    auto combo = [&](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        // 100 wide, or as wide as its longest choice in the language.
        c->setFixedHeight(25);
        c->setMinimumWidth(100);
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
        c->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        return c;
    };
    form->addWidget(label("labelCfgName", tr("Configuration Name")), 0, 0);
    m_name = edit("lineEditCfgName", 100);
    form->addWidget(m_name, 0, 1);
    form->addWidget(label("labelDevType", tr("Device Type")), 1, 0);
    m_devType = combo("comboBoxDevType");
    form->addWidget(m_devType, 1, 1);
    form->addWidget(label("labelProtocol", tr("Protocol")), 1, 2);
    m_protocol = combo("comboBoxProtocol");
    form->addWidget(m_protocol, 1, 3);
    form->addWidget(label("labelRemoteChannel", tr("Remote Channel")), 2, 0);
    m_remoteChannel = edit("lineEditRemoteChannel", 100);
    form->addWidget(m_remoteChannel, 2, 1);
    m_streamLabel = label("labelStream", tr("Stream"));
    form->addWidget(m_streamLabel, 2, 2);
    m_stream = combo("comboBoxStream");
    form->addWidget(m_stream, 2, 3);
    m_addressLabel = label("labelIPAddress", tr("IP Address"));
    form->addWidget(m_addressLabel, 3, 0);
    m_address = edit("lineEditIPAddress", 120);
    form->addWidget(m_address, 3, 1);
    m_netConfig = new QToolButton(this);
    m_netConfig->setObjectName(QStringLiteral("toolButtonNetCommonConfig"));
    m_netConfig->setText(tr("Network Settings"));
    // As wide as its text needs in every language and skin.
    m_netConfig->setMinimumSize(75, 25);
    form->addWidget(m_netConfig, 3, 2, 1, 2);
    m_portLabel = label("labelPortNum", tr("Port"));
    form->addWidget(m_portLabel, 4, 0);
    m_port = edit("lineEditPortNum", 100);
    form->addWidget(m_port, 4, 1);
    form->addWidget(label("labelUserName", tr("User Name")), 5, 0);
    m_user = edit("lineEditUserName", 100);
    form->addWidget(m_user, 5, 1);
    form->addWidget(label("labelPassword", tr("Password")), 5, 2);
    m_password = edit("lineEditPassword", 100);
    m_password->setEchoMode(QLineEdit::Password);
    form->addWidget(m_password, 5, 3);
    form->setColumnStretch(4, 1);
    outer->addLayout(form, 0, 0, 1, 2);

    auto* line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line, 1, 0, 1, 2);

    auto* searchRow = new QHBoxLayout;
    m_searchLabel = label("labelProtocol1", tr("Protocol"));
    m_searchProtocol = combo("comboBoxProtocol1");
    m_searchButton = new QToolButton(this);
    m_searchButton->setObjectName(QStringLiteral("toolButtonSearch"));
    m_searchButton->setText(tr("Search"));
    m_searchButton->setFixedSize(80, 25);
    searchRow->addWidget(m_searchLabel);
    searchRow->addWidget(m_searchProtocol);
    searchRow->addWidget(m_searchButton);
    searchRow->addStretch(1);
    outer->addLayout(searchRow, 2, 0, 1, 2);

    m_table = new CLoadingTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewDevice"));
    m_model = new QStandardItemModel(0, 5, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("Device Name"), tr("MAC"), tr("IP Address"), tr("Port")});
    m_table->setModel(m_model);
    const int widths[] = {50, 100, 100, 100, 100};
    for (int c = 0; c < 5; ++c)
        m_table->setColumnWidth(c, widths[c]);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->horizontalHeader()->setSectionsClickable(true);
    m_table->horizontalHeader()->setSortIndicatorShown(true);
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    outer->addWidget(m_table, 3, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QToolButton(this);
    ok->setObjectName(QStringLiteral("toolButtonOk"));
    ok->setText(tr("OK"));
    ok->setMinimumSize(90, 30);
    auto* cancel = new QToolButton(this);
    cancel->setObjectName(QStringLiteral("toolButtonCancel"));
    cancel->setText(tr("Cancel"));
    cancel->setMinimumSize(90, 30);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch(1);
    outer->addLayout(buttons, 4, 0, 1, 2);

    // Created once and reused for every use of this dialog.
    m_netDlg = new CRemoteNetSetDlg(this);

    // The table is disabled while a search runs; endSearch re-enables it.
    connect(this, &CRemoteChannelDlg::searchStateChanged, m_table, &QWidget::setDisabled);
    connect(m_table, &QAbstractItemView::clicked, this, &CRemoteChannelDlg::onClickedRow);
    connect(cancel, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnCancel);
    connect(ok, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnOK);
    connect(m_netConfig, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSetNetConfig);
    connect(m_searchButton, &QToolButton::clicked, this, &CRemoteChannelDlg::onbtnSearch);
    // QOverload picks the int signal of the overloaded currentIndexChanged.
    connect(m_protocol, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CRemoteChannelDlg::onProtocolChanged);
    applyInfo();
}

void CRemoteChannelDlg::connectFailures()
{
    // UniqueConnection lets every request call this without adding more connections; with no
    // window found, no failure notices arrive.
    if (CDeviceConfigWidget* window = CDeviceConfigWidget::windowFor(this))
        connect(window, &CDeviceConfigWidget::notifyUpdateConfigResult, this,
                &CRemoteChannelDlg::onUpdateConfigFailed, Qt::UniqueConnection);
}

void CRemoteChannelDlg::setRemoteConfig(const QByteArray* record, int index, long device, int channel)
{
    m_device = device;
    m_channel = channel;
    // A record shorter than kRecordSize leaves zero bytes after its copy, and a longer one is cut.
    m_record = QByteArray(kRecordSize, '\0');
    if (record) {
        m_record.replace(0, qMin(kRecordSize, record->size()), record->left(kRecordSize));
        CBlockView r(&m_record);
        // A NAT record always connects on 34567; only the dialog's copy changes.
        if (r.i32(kRemoteProtocol) == kNatProtocol)
            r.setI32(kRemotePort, kNatPort);
        // Editing an existing record: -1 keeps applyInfo from giving it a "Configuration N" name.
        m_index = -1;
    } else {
        m_address->clear();
        m_index = index;
    }
    // State of an earlier use is reset before the new request goes out.
    m_searchByProtocol = false;
    m_currentRow = -1;
    m_previousRow = -1;
    m_savePending = false;
    endSearch();
    clearDevices();
    // Until the recorder answers, the form shows the record with nothing offered.
    m_info = QByteArray(kInfoSize, '\0');
    applyInfo();
    connectFailures();
    m_infoPending = true;
    QByteArray buffer(kInfoSize, '\0');
    // Channel -1 asks for the device-wide block. A send result below 1 counts as a failure at
    // once, through the same path as a failure notice.
    const int sent = CGlobalLogic::instance()->getDeviceConfig(m_device, -1, kInfoType, buffer.data(), kInfoSize, -1);
    if (sent < 1)
        infoFailed(sent);
}

// Rebuilds every choice from m_info, then fills the form from m_record when it has an address. A
// second call, when the recorder answers, replaces anything typed in between.
void CRemoteChannelDlg::applyInfo()
{
    const CBlockView info = CBlockView::reader(m_info);
    const CBlockView record = CBlockView::reader(m_record);

    m_devType->clear();
    m_devType->addItems({tr("IPC"), tr("DVR"), tr("HVR")});

    {
        // Signals stay blocked while the protocol items are rebuilt, so onProtocolChanged runs
        // only once, at the end.
        const QSignalBlocker quiet(m_protocol);
        m_protocol->clear();
        // The first 64 bytes of the info block are matched by substring against the TCP-only tags.
        const QString ident = info.text(0, 64);
        bool tcpOnly = false;
        for (const char* tag : kTcpOnly)
            tcpOnly = tcpOnly || ident.contains(QLatin1String(tag));
        if (tcpOnly) {
            m_protocol->addItem(tr("TCP"), 0);
            m_protocol->setEnabled(false);
        } else {
            m_protocol->addItem(tr("NETIP"), 0);
            m_protocol->addItem(tr("ONVIF"), 1);
            // The combo is enabled if the protocol-choice byte is set or if MAC or NAT is offered.
            m_protocol->setEnabled(info.u8(kProtocolChoice) != 0);
            if (info.u8(kMacSupported)) {
                m_protocol->addItem(tr("MAC"), kMacProtocol);
                m_protocol->setEnabled(true);
            }
            if (info.u8(kNatSupported)) {
                m_protocol->addItem(tr("NAT"), kNatProtocol);
                m_protocol->setEnabled(true);
            }
        }
        m_protocol->setCurrentIndex(0);
    }

    m_stream->clear();
    m_stream->addItems({tr("Main Stream"), tr("Extra Stream")});
    m_remoteChannel->setText(QStringLiteral("1"));
    if (m_index >= 0)
        m_name->setText(tr("Configuration %1").arg(m_index + 1));
    m_user->setText(QStringLiteral("admin"));
    m_port->setText(QString::number(kNatPort));
    m_searchByProtocol = info.u8(kSearchByProtocolByte) != 0;

    m_searchProtocol->clear();
    // The item data is passed as the extra argument of a search by protocol.
    m_searchProtocol->addItem(tr("NETIP"), 129);
    m_searchProtocol->addItem(tr("ONVIF"), 65534);
    m_searchProtocol->setEnabled(info.u8(kProtocolChoice) != 0);
    if (info.u8(kMacSupported)) {
        m_searchProtocol->addItem(tr("MAC"), 65535);
        m_searchProtocol->setEnabled(true);
    }
    m_searchProtocol->addItem(tr("All"), 65536);
    m_searchProtocol->setCurrentIndex(0);

    m_netConfig->setEnabled(false);
    m_netConfig->setVisible(info.u8(kAddressChange) != 0);
    m_address->clear();
    m_password->clear();
    for (QWidget* w : {static_cast<QWidget*>(m_searchButton), static_cast<QWidget*>(m_devType),
                       static_cast<QWidget*>(m_remoteChannel), static_cast<QWidget*>(m_address)})
        w->setEnabled(true);
    // A running search keeps the search button disabled.
    if (searchRunning())
        m_searchButton->setEnabled(false);
    m_stream->setVisible(true);
    m_streamLabel->setVisible(true);

    // A record with an empty address keeps the defaults set above.
    if (!record.text(kRemoteAddress, kAddressWidth).isEmpty()) {
        m_name->setText(record.text(kRemoteName, kTextWidth));
        m_user->setText(record.text(kRemoteUser, kTextWidth));
        m_password->setText(record.text(kRemotePassword, kTextWidth));
        m_port->setText(QString::number(record.i32(kRemotePort)));
        // Stored zero-based, shown one-based: stored 0 shows "1". Widening to 64 bits keeps the
        // largest int from overflowing when 1 is added.
        m_remoteChannel->setText(QString::number(qint64(record.i32(kRemoteChannel)) + 1));
        m_address->setText(record.text(kRemoteAddress, kAddressWidth));
        const int type = record.i32(kRemoteDeviceType);
        // An out-of-range type selects nothing, and OK then keeps the stored type.
        m_devType->setCurrentIndex(type >= 0 && type < m_devType->count() ? type : -1);
        const int stream = record.i32(kRemoteStream);
        m_stream->setCurrentIndex(stream >= 0 && stream < m_stream->count() ? stream : -1);
        {
            // A protocol the recorder does not offer selects nothing, and OK keeps it.
            const QSignalBlocker quiet(m_protocol);
            m_protocol->setCurrentIndex(m_protocol->findData(record.i32(kRemoteProtocol)));
        }
        m_netConfig->setEnabled(false);
        // Type 3 is outside the three device-type items, so the combo shows nothing and the fields
        // that identify the device are locked.
        if (type == 3) {
            for (QWidget* w : {static_cast<QWidget*>(m_searchButton), static_cast<QWidget*>(m_devType),
                               static_cast<QWidget*>(m_remoteChannel), static_cast<QWidget*>(m_address),
                               static_cast<QWidget*>(m_netConfig), static_cast<QWidget*>(m_protocol)})
                w->setEnabled(false);
        }
        const bool hideStream = info.u8(kStreamHidden) != 0;
        m_stream->setVisible(!hideStream);
        m_streamLabel->setVisible(!hideStream);
    }
    // Runs with the index chosen above, whether it came from the defaults or from the record.
    onProtocolChanged(m_protocol->currentIndex());
}

void CRemoteChannelDlg::onProtocolChanged(int index)
{
    // No selection counts as protocol 0.
    const int value = index >= 0 ? m_protocol->itemData(index).toInt() : 0;
    const QList<QWidget*> searchWidgets = {m_portLabel,      m_port,        m_searchLabel,
                                           m_searchProtocol, m_searchButton, m_table};
    // NAT addresses a device by serial number, so port, search and table are hidden.
    if (value == kNatProtocol) {
        m_addressLabel->setText(tr("Serial No."));
        for (QWidget* w : searchWidgets)
            w->hide();
        return;
    }
    m_addressLabel->setText(tr("IP Address"));
    for (QWidget* w : searchWidgets)
        w->show();
    // Only a selected local-search row of kind 2 changes the address; NETIP then shows its dotted
    // address and MAC shows its MAC text.
    if (m_tableKind != SearchLocal || m_currentRow < 0 || m_currentRow >= m_localDevices.size())
        return;
    const QByteArray& found = m_localDevices.at(m_currentRow);
    if (CBlockView::reader(found).i32(kNetKind) != 2)
        return;
    if (value == 0) {
        m_address->setText(dottedQuad(found, kNetAddress));
    } else if (value == kMacProtocol) {
        m_address->setText(CBlockView::reader(found).text(kNetMac, kNetSize - kNetMac));
        m_addressLabel->setText(tr("MAC Address"));
    }
}

void CRemoteChannelDlg::onUpdateDeviceCofnig(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult)
{
    // Only the answer to the dialog's own information read counts.
    if (!m_infoPending || nType != kInfoType || lDeviceID != m_device || nChannel != -1 || nResult < 1)
        return;
    m_infoPending = false;
    m_info = QByteArray(kInfoSize, '\0');
    // A short answer leaves zero bytes, which turn the matching features off.
    m_info.replace(0, qMin(kInfoSize, config.size()), config.left(kInfoSize));
    applyInfo();
}

void CRemoteChannelDlg::onUpdateConfigFailed(int nType, int nResult)
{
    // A failure notice counts only for the request still pending.
    if (nType == kInfoType && m_infoPending)
        infoFailed(nResult);
    else if (nType == kSearchType && searchRunning())
        searchFailed(nResult);
}

void CRemoteChannelDlg::infoFailed(int result)
{
    m_infoPending = false;
    // The form shows the record as it is, with nothing offered: never what
    // an earlier use left.
    m_info = QByteArray(kInfoSize, '\0');
    applyInfo();
    FancyMessageBox::showMessage(CConfigPageBase::readTip(kInfoType, result));
}

void CRemoteChannelDlg::searchFailed(int result)
{
    endSearch();
    FancyMessageBox::showMessage(CConfigPageBase::readTip(kSearchType, result));
}

// The table is re-enabled every time; the button and the signal change only when a search was
// running.
void CRemoteChannelDlg::endSearch()
{
    const bool was = m_search.kind != SearchNone;
    m_search = PendingSearch();
    m_table->setEnabled(true);
    if (!was)
        return;
    m_searchButton->setEnabled(true);
    emit searchStateChanged(false);
}

void CRemoteChannelDlg::clearDevices()
{
    // m_tableKind reset to SearchNone makes foundRecord return nothing, even though m_protocolList
    // keeps old bytes.
    m_localDevices.clear();
    m_model->removeRows(0, m_model->rowCount());
    m_tableKind = SearchNone;
}

void CRemoteChannelDlg::onbtnSearch()
{
    // Only one search runs at a time.
    if (searchRunning())
        return;
    emit searchStateChanged(true);
    m_searchButton->setEnabled(false);
    clearDevices();
    // Rows of an earlier answer are gone: no row is current.
    m_currentRow = -1;
    m_previousRow = -1;
    m_netConfig->setEnabled(false);
    PendingSearch search;
    int extra = -1;
    // A search by protocol asks device-wide with the chosen protocol value; a local search asks
    // for this channel with no extra value.
    if (m_searchByProtocol) {
        search.kind = SearchByProtocol;
        search.channel = -1;
        search.size = kNetDevListSize;
        extra = m_searchProtocol->currentData().toInt();
    } else {
        search.kind = SearchLocal;
        search.channel = m_channel;
        search.size = kLocalSearchSize;
    }
    // Set before sending, so an immediate failure and the answer both find the search pending.
    m_search = search;
    connectFailures();
    QByteArray buffer(search.size, '\0');
    const int sent = CGlobalLogic::instance()->getDeviceConfig(m_device, search.channel, kSearchType, buffer.data(),
                                                               search.size, extra);
    if (sent < 1)
        searchFailed(sent);
}

void CRemoteChannelDlg::appendRow(int number, const QString& name, const QString& mac, const QString& address,
                                  int port)
{
    QList<QStandardItem*> row;
    // Cells keep their QVariant types, so the number and the port stay integers.
    const QVariant cells[] = {number, name, mac, address, port};
    for (const QVariant& cell : cells) {
        auto* item = new QStandardItem;
        item->setData(cell, Qt::EditRole);
        item->setTextAlignment(Qt::AlignCenter);
        item->setEditable(false);
        row << item;
    }
    m_model->appendRow(row);
}

void CRemoteChannelDlg::onUpdateSearchDevice(long lDeviceID, int nChannel, int nType, QByteArray config, int nResult,
                                             int nSize)
{
    // The answer's size names the search it answers (72000 local, 102404 by protocol).
    if (!searchRunning() || nType != kSearchType || lDeviceID != m_device || nChannel != m_search.channel ||
        nSize != m_search.size || nResult < 1)
        return;
    // The kind is saved because endSearch resets m_search.
    const SearchKind kind = m_search.kind;
    endSearch();
    clearDevices();
    if (kind == SearchLocal) {
        // Every record up to the first all-zero one, in the order found.
        const int records = qMin(kLocalSearchRecords, config.size() / kNetSize);
        for (int i = 0; i < records; ++i) {
            const QByteArray found = config.mid(kNetSize * i, kNetSize);
            if (allZero(found))
                break;
            m_localDevices << found;
        }
        for (int i = 0; i < m_localDevices.size(); ++i) {
            const QByteArray& found = m_localDevices.at(i);
            const CBlockView v = CBlockView::reader(found);
            appendRow(i + 1, v.text(0, 64), v.text(kNetMac, kNetSize - kNetMac), dottedQuad(found, kNetAddress),
                      v.i32(kNetTcpPort));
        }
        m_tableKind = SearchLocal;
        widenMacColumn();
        return;
    }
    // Copied into a full-size buffer so every entry read below stays within bounds; entry i starts
    // at kEntriesAt + kEntrySize × i.
    m_protocolList = QByteArray(kNetDevListSize, '\0');
    m_protocolList.replace(0, qMin(kNetDevListSize, config.size()), config.left(kNetDevListSize));
    const int count = netDevCount(m_protocolList);
    const CBlockView v = CBlockView::reader(m_protocolList);
    for (int i = 0; i < count; ++i) {
        const int at = kEntriesAt + kEntrySize * i;
        appendRow(i + 1, v.text(at, 64), v.text(at + kEntryMac, kEntrySize - kEntryMac),
                  dottedQuad(m_protocolList, at + kNetAddress), v.i32(at + kEntryPort));
    }
    m_tableKind = SearchByProtocol;
    widenMacColumn();
}

void CRemoteChannelDlg::widenMacColumn()
{
    // A MAC address is wider than the column's 100 pixels: the column grows
    // to show it on one line.
    m_table->resizeColumnToContents(2);
    // The column never ends narrower than 100.
    if (m_table->columnWidth(2) < 100)
        m_table->setColumnWidth(2, 100);
}

// Gives the found device's network record, or an empty array for a negative row, a row past the
// end, or an empty table. By-protocol entries are sliced so that network-record offsets such as
// kNetAddress apply to them.
QByteArray CRemoteChannelDlg::foundRecord(int row) const
{
    if (row < 0)
        return QByteArray();
    if (m_tableKind == SearchLocal)
        return row < m_localDevices.size() ? m_localDevices.at(row) : QByteArray();
    if (m_tableKind == SearchByProtocol && row < netDevCount(m_protocolList))
        return m_protocolList.mid(kEntriesAt + kEntrySize * row, kNetSize);
    return QByteArray();
}

void CRemoteChannelDlg::onClickedRow(const QModelIndex& index)
{
    if (!index.isValid())
        return;
    // The previous row tells onbtnSetNetConfig whether the same row was clicked twice in a row.
    m_previousRow = m_currentRow;
    m_currentRow = index.row();
    const QByteArray found = foundRecord(m_currentRow);
    if (found.isEmpty())
        return;
    if (m_tableKind == SearchLocal) {
        const CBlockView v = CBlockView::reader(found);
        m_address->setText(dottedQuad(found, kNetAddress));
        m_port->setText(QString::number(v.i32(kNetTcpPort)));
        const int kind = v.i32(kNetKind);
        // Kind 1 disables Network Settings, kinds 0 and 2 enable it, and any other kind leaves it
        // as it was.
        if (kind == 1)
            m_netConfig->setEnabled(false);
        else if (kind == 0 || kind == 2)
            m_netConfig->setEnabled(true);
        return;
    }
    const int at = kEntriesAt + kEntrySize * m_currentRow;
    const CBlockView v = CBlockView::reader(m_protocolList);
    m_address->setText(dottedQuad(m_protocolList, at + kNetAddress));
    m_port->setText(QString::number(v.i32(at + kEntryPort)));
    const bool nat = CBlockView::reader(m_info).u8(kNatSupported) != 0;
    int value = -1;
    bool netConfig = m_netConfig->isEnabled();
    // The entry's kind picks a protocol, and a NAT-capable recorder always picks NAT. For example,
    // kind 2 without NAT picks MAC; if the recorder offers no MAC item, findData gives -1 and the
    // selection stays.
    switch (v.i32(at + kEntryKind)) {
    case 0:
        value = nat ? kNatProtocol : 0;
        netConfig = true;
        break;
    case 1:
        value = nat ? kNatProtocol : 1;
        netConfig = false;
        break;
    case 2:
        value = nat ? kNatProtocol : kMacProtocol;
        netConfig = true;
        break;
    case 128:
        value = nat ? kNatProtocol : 1;
        netConfig = false;
        break;
    default:
        break;
    }
    if (value >= 0) {
        const int item = m_protocol->findData(value);
        if (item >= 0)
            m_protocol->setCurrentIndex(item);
    }
    m_netConfig->setEnabled(netConfig);
    // With MAC selected, the address field shows the entry's MAC text.
    if (m_protocol->currentData().toInt() == kMacProtocol && m_protocol->currentIndex() >= 0) {
        m_address->setText(v.text(at + kEntryMac, kEntrySize - kEntryMac));
        m_addressLabel->setText(tr("MAC Address"));
    }
}

void CRemoteChannelDlg::onbtnSetNetConfig()
{
    const CBlockView record = CBlockView::reader(m_record);
    const QString recordAddress = record.text(kRemoteAddress, kAddressWidth);
    // The form's device type, or the record's when the combo shows nothing.
    const int typeChoice = m_devType->currentIndex() >= 0 ? m_devType->currentIndex() : record.i32(kRemoteDeviceType);
    m_netDlg->setUser(m_user->text(), m_password->text());
    // For a record that has an address, the dialog starts from that address as a type-3 device. It
    // switches to a found device only when the form's address differs from the record's.
    if (!recordAddress.isEmpty()) {
        m_netDlg->setCurrentAddress(recordAddress);
        m_netDlg->setRecordMaskGateway(m_info.mid(kInfoMask, 4), m_info.mid(kInfoGateway, 4));
        m_netDlg->setFoundDevice(false);
        m_netDlg->setDeviceType(3);
        if (m_address->text() != recordAddress) {
            const QByteArray from =
                m_currentRow == m_previousRow ? m_lastChanged : foundRecord(m_currentRow);
            if (!from.isEmpty()) {
                m_netDlg->setNetworkRecord(from);
                m_netDlg->setFoundDevice(true);
                m_netDlg->setDeviceType(typeChoice);
            }
        }
    } else {
        const QByteArray from = foundRecord(m_currentRow);
        if (from.isEmpty())
            return; // no found device to change
        m_netDlg->setNetworkRecord(from);
        m_netDlg->setFoundDevice(true);
        m_netDlg->setDeviceType(typeChoice);
    }
    // The recorder's own address, mask and gateway, 4 bytes each, taken from the info block.
    m_netDlg->setRecorder(m_info.mid(kInfoRecorder, 4), m_info.mid(kInfoMask, 4), m_info.mid(kInfoGateway, 4));
    m_netDlg->setChannel(m_channel);
    // Cancelling the network dialog sends nothing.
    if (m_netDlg->exec() != QDialog::Accepted)
        return;
    m_request = m_netDlg->request();
    m_pendingChanges = m_netDlg->changes();
    m_savePending = true;
    // The result arrives in onUpdateModifyDeviceIP; a send result below 1 goes there at once as
    // the result.
    const int sent =
        CGlobalLogic::instance()->setDeviceConfig(m_device, m_channel, kAddressType, m_request.constData(), kIPSetSize);
    if (sent < 1)
        onUpdateModifyDeviceIP(m_device, m_channel, kAddressType, sent);
}

void CRemoteChannelDlg::onUpdateModifyDeviceIP(long lDeviceID, int nChannel, int nType, int nResult)
{
    // Only the answer to the dialog's own pending change counts.
    if (!m_savePending || nType != kAddressType || lDeviceID != m_device || nChannel != m_channel)
        return;
    m_savePending = false;
    if (nResult > 0) {
        // The tip names only what the change asked for.
        switch (m_pendingChanges) {
        case CRemoteNetSetDlg::AddressChanged:
            FancyMessageBox::showMessage(tr("Device IP address changed."));
            break;
        case CRemoteNetSetDlg::MaskChanged:
            FancyMessageBox::showMessage(tr("Device subnet mask changed."));
            break;
        case CRemoteNetSetDlg::GatewayChanged:
            FancyMessageBox::showMessage(tr("Device default gateway changed."));
            break;
        default:
            FancyMessageBox::showMessage(tr("Device network settings changed."));
            break;
        }
        // The new address is read from the network part of the request that was sent.
        m_newAddress = dottedQuad(m_request, kIPSetNet + kNetAddress);
        m_netDlg->setCurrentAddress(m_newAddress);
        if (m_currentRow >= 0 && m_currentRow < m_model->rowCount())
            m_model->item(m_currentRow, 3)->setData(m_newAddress, Qt::EditRole);
        m_address->setText(m_newAddress);
        // The found device now has the new address, mask and gateway: the
        // next change starts from them.
        for (const int field : {kNetAddress, kNetMask, kNetGateway}) {
            const QByteArray bytes = m_request.mid(kIPSetNet + field, 4);
            if (m_tableKind == SearchLocal && m_currentRow >= 0 && m_currentRow < m_localDevices.size())
                m_localDevices[m_currentRow].replace(field, 4, bytes);
            else if (m_tableKind == SearchByProtocol && m_currentRow >= 0
                     && m_currentRow < netDevCount(m_protocolList))
                m_protocolList.replace(kEntriesAt + kEntrySize * m_currentRow + field, 4, bytes);
        }
    } else {
        FancyMessageBox::showMessage(tr("Could not change the device's IP address."));
    }
    // Taken after success and after failure alike; the next change of the same row starts from it.
    m_lastChanged = m_netDlg->networkRecord();
}

void CRemoteChannelDlg::onbtnOK()
{
    CBlockView r(&m_record);
    r.setText(kRemoteName, kTextWidth, m_name->text());
    // Shown one-based, stored zero-based: "3" stores 2, and text that is not a number stores -1.
    r.setI32(kRemoteChannel, m_remoteChannel->text().toInt() - 1);
    // A combo with no selection leaves the stored value as it was; the same holds for the protocol
    // and the device type.
    if (m_stream->currentIndex() >= 0)
        r.setI32(kRemoteStream, m_stream->currentIndex());
    if (m_protocol->currentIndex() >= 0)
        r.setI32(kRemoteProtocol, m_protocol->currentData().toInt());
    r.setText(kRemoteAddress, kAddressWidth, m_address->text());
    r.setI32(kRemotePort, m_port->text().toInt());
    r.setText(kRemoteUser, kTextWidth, m_user->text());
    r.setText(kRemotePassword, kTextWidth, m_password->text());
    if (m_devType->currentIndex() >= 0)
        r.setI32(kRemoteDeviceType, m_devType->currentIndex());
    accept();
}

void CRemoteChannelDlg::onbtnCancel()
{
    reject();
}

void CRemoteChannelDlg::done(int result)
{
    // However the dialog closes, the found devices go and no answer of this
    // use is taken any more.
    clearDevices();
    endSearch();
    // Answers that arrive after closing find nothing pending and are dropped.
    m_infoPending = false;
    m_savePending = false;
    CFramelessDialog::done(result);
}
