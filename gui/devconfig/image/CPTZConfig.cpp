/*
 * Builds the PTZ page and maps it to the channel's 60-byte record in the type-40 block. The
 * address and the three serial-line fields go through the m_rows binding table, while fillConfig
 * and gatherConfig handle the protocol name and the baud rate by hand. The protocol choices are
 * the block's own list of 32-byte names.
 */
#include "CPTZConfig.h"

#include "SerialLineFields.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Records start at 3084, one per channel. Within a record the protocol name fills bytes 0 to 31,
// followed by the address, data bits, stop bits, parity and baud. 64 records end at 3084 + 64 × 60
// = 6924, where the protocol count sits, and the names follow at 6928.
constexpr int kRecords = 3084;
constexpr int kRecordSize = 60;
constexpr int kProtocolCount = 6924;
constexpr int kProtocols = 6928;
constexpr int kNameSize = 32;
constexpr int kAddress = 32;
constexpr int kDataBits = 44;
constexpr int kStopBits = 48;
constexpr int kParity = 52;
constexpr int kBaud = 56;

} // namespace

CPTZConfig::CPTZConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CPTZConfig"));
    // Binds the page to block type 40.
    initConfig(40);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(40, 40, 40, 40);
    auto combo = [this](const char* name, const QStringList& items) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        c->setFixedWidth(100);
        c->addItems(items);
        return c;
    };
    m_protocol = combo("comboBoxProtocol", {});
    m_address = new QLineEdit(this);
    m_address->setObjectName(QStringLiteral("lineEditAddress"));
    m_address->setFixedWidth(100);
    // At most four characters; onAddressChanged clamps the value.
    m_address->setMaxLength(4);
    m_baud = combo("comboBoxBaudRate", SerialLine::baudItems());
    const SerialLine::Combos line = SerialLine::makeCombos(this);
    const char* labels[] = {QT_TR_NOOP("Protocol"),  QT_TR_NOOP("Address"),   QT_TR_NOOP("Baud Rate"),
                            QT_TR_NOOP("Data Bits"), QT_TR_NOOP("Stop Bits"), QT_TR_NOOP("Parity")};
    QWidget* fields[] = {m_protocol, m_address, m_baud, line.dataBits, line.stopBits, line.parity};
    for (int r = 0; r < 6; ++r) {
        grid->addWidget(new QLabel(tr(labels[r]), this), r, 0);
        grid->addWidget(fields[r], r, 1);
    }
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(7, 1);
    PageButtons buttons;
    grid->addLayout(makePageButtons(this, &buttons), 8, 0, 1, 9);
    connect(buttons.ok, &QToolButton::clicked, this, &CPTZConfig::onOK);
    connect(buttons.apply, &QToolButton::clicked, this, &CPTZConfig::onApply);
    connect(buttons.cancel, &QToolButton::clicked, this, &CPTZConfig::returnToMainPanel);
    connect(m_address, &QLineEdit::textChanged, this, &CPTZConfig::onAddressChanged);

    CFieldBinding address;
    address.offset = kRecords + kAddress;
    address.channelStride = kRecordSize;
    address.kind = CFieldBinding::IntEdit;
    address.widget = m_address;
    // The bindings carry a 60-byte channel stride, so channel c reads its address at 3116 + 60c.
    // Prepending keeps the address first in the table.
    m_rows = SerialLine::rows(line, kRecords + kDataBits, kRecords + kStopBits, kRecords + kParity, kRecordSize);
    m_rows.prepend(address);
}

int CPTZConfig::record() const
{
    // A negative held channel reads as channel 0; channel 63 maps to 6864, and 64 or more fills
    // and saves nothing.
    const int channel = heldChannel() < 0 ? 0 : heldChannel();
    return channel < 64 ? kRecords + kRecordSize * channel : -1;
}

void CPTZConfig::fillConfig()
{
    const int rec = record();
    if (rec < 0)
        return;
    const CBlockView b = view();
    m_protocol->clear();
    const QString current = b.text(rec, kNameSize);
    // The count read from the block is bounded to 0..320, so a damaged count cannot read names
    // past the list.
    const int count = qBound(0, int(b.i32(kProtocolCount)), kMaxProtocols);
    int chosen = -1;
    for (int i = 0; i < count; ++i) {
        const QString name = b.text(kProtocols + kNameSize * i, kNameSize);
        m_protocol->addItem(name);
        if (name == current)
            chosen = i;
    }
    // A stored name missing from the list leaves index -1, and gatherConfig then leaves the name
    // slot untouched.
    m_protocol->setCurrentIndex(chosen);
    CFieldBinding::fill(b, m_rows);
    m_baud->setCurrentIndex(SerialLine::baudIndex(b.i32(rec + kBaud)));
    // A protocol name or rate left as shown goes back as read (a full-width
    // name without its NUL included).
    CFieldBinding::markFilled(m_protocol);
    CFieldBinding::markFilled(m_baud);
}

bool CPTZConfig::gatherConfig()
{
    const int rec = record();
    if (rec < 0)
        return false;
    CBlockView b = view();
    if (m_protocol->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_protocol)) {
        // The whole 32-byte slot is zeroed before the new name goes in.
        b.fill(rec, kNameSize, '\0');
        b.setText(rec, kNameSize, m_protocol->currentText());
    }
    CFieldBinding::gather(b, m_rows);
    if (m_baud->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_baud))
        b.setI32(rec + kBaud, m_baud->currentText().toInt());
    return true;
}

void CPTZConfig::onOK()
{
    // Saves first, then leaves the page, whatever the save's result.
    onApply();
    emit returnToMainPanel();
}

void CPTZConfig::onApply()
{
    onSaveConfig();
}

void CPTZConfig::onAddressChanged(const QString& text)
{
    const int value = text.toInt();
    // Typing 300 rewrites the text as 255; the rewrite emits textChanged again, and that call
    // changes nothing.
    if (value >= 256)
        m_address->setText(QStringLiteral("255"));
    else if (value < 0)
        m_address->setText(QStringLiteral("1"));
}
