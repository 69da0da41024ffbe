/*
 * Shows and edits the serial port block (type 63). The function is stored as a name of up to 32
 * bytes and the baud rate as a number; data bits, stop bits and parity are bound through the
 * SerialLine rows. fillConfig copies the block into the combos and marks the function and baud
 * combos as filled. gatherConfig writes those two back only when they no longer show the filled
 * state, then gathers the line rows. OK saves the page and then asks to return to the main panel.
 */
#include "cuartconfig.h"

#include "SerialLineFields.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>

namespace {

// Byte offsets within the type 63 block; the function name takes the first 32 bytes.
constexpr int kFunction = 0;
constexpr int kFunctionSize = 32;
constexpr int kDataBits = 36;
constexpr int kStopBits = 40;
constexpr int kParity = 44;
constexpr int kBaud = 48;

} // namespace

cuartconfig::cuartconfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("cuartconfig"));
    initConfig(63);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    m_function = new QComboBox(this);
    m_function->setObjectName(QStringLiteral("comboBoxFunction"));
    m_function->setFixedWidth(100);
    m_function->addItems({tr("None"), tr("GPS"), tr("General"), tr("Ranging"), tr("Transparent")});
    m_baud = new QComboBox(this);
    m_baud->setObjectName(QStringLiteral("comboBoxBaudRate"));
    m_baud->setFixedWidth(100);
    m_baud->addItems(SerialLine::baudItems());
    const SerialLine::Combos line = SerialLine::makeCombos(this);
    const char* labels[] = {QT_TR_NOOP("Function"), QT_TR_NOOP("Baud Rate"), QT_TR_NOOP("Data Bits"),
                            QT_TR_NOOP("Stop Bits"), QT_TR_NOOP("Parity")};
    QWidget* fields[] = {m_function, m_baud, line.dataBits, line.stopBits, line.parity};
    for (int r = 0; r < 5; ++r) {
        grid->addWidget(new QLabel(tr(labels[r]), this), r + 1, 1);
        grid->addWidget(fields[r], r + 1, 2);
    }
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(6, 1);
    PageButtons buttons;
    grid->addLayout(makePageButtons(this, &buttons), 7, 0, 1, 4);
    connect(buttons.ok, &QToolButton::clicked, this, &cuartconfig::onOK);
    connect(buttons.apply, &QToolButton::clicked, this, &cuartconfig::onApply);
    connect(buttons.cancel, &QToolButton::clicked, this, &cuartconfig::returnToMainPanel);
    m_rows = SerialLine::rows(line, kDataBits, kStopBits, kParity);
}

void cuartconfig::fillConfig()
{
    const CBlockView b = view();
    // The function shown is the one the block names, when it is one of the list.
    const int function = m_function->findText(b.text(kFunction, kFunctionSize));
    if (function >= 0)
        m_function->setCurrentIndex(function);
    // A baud rate that is not in the list gives index -1, which leaves the combo empty, so
    // gatherConfig keeps the block's value.
    m_baud->setCurrentIndex(SerialLine::baudIndex(b.i32(kBaud)));
    CFieldBinding::fill(b, m_rows);
    // The first function shown for a name not in the list is written only
    // when the person chooses one.
    CFieldBinding::markFilled(m_function);
    CFieldBinding::markFilled(m_baud);
}

bool cuartconfig::gatherConfig()
{
    CBlockView b = view();
    // The whole 32-byte field is cleared first, so it holds only the new name within its width.
    if (m_function->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_function)) {
        b.fill(kFunction, kFunctionSize, '\0');
        b.setText(kFunction, kFunctionSize, m_function->currentText());
    }
    if (m_baud->currentIndex() >= 0 && !CFieldBinding::showsFilled(m_baud))
        b.setI32(kBaud, m_baud->currentText().toInt());
    CFieldBinding::gather(b, m_rows);
    return true;
}

void cuartconfig::onOK()
{
    // The page is saved before the request to leave it is emitted.
    onApply();
    emit returnToMainPanel();
}

void cuartconfig::onApply()
{
    onSaveConfig();
}
