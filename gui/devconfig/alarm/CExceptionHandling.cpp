/*
 * Edits the exception events of a type 42 block, one event at a time. fillConfig lists only the
 * events whose present byte is set and keeps the event code as item data. Choosing an event runs
 * onEventSelected, which shows the rows that event uses and loads its boxes, limit or record
 * channels from the block. gatherConfig writes back only the event shown, and Apply and OK save
 * through the base page.
 */
#include "CExceptionHandling.h"

#include "devconfig/frame/CEventLinkageWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace {

// Offset of the 32-bit lower limit; it is read and written only for StorageLow.
constexpr int kLowerLimit = 5144;

// Present flag of each event code.
constexpr int kPresentByte[] = {9, 8, 7, 5, 6};

QCheckBox* check(const QString& text, const char* name, QWidget* parent)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QLatin1String(name));
    return box;
}

} // namespace

CExceptionHandling::CExceptionHandling(QWidget* parent)
    : CConfigPageBase(parent)
{
    initConfig(42);
    setWindowTitle(tr("Exception Handling"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setVerticalSpacing(15);
    grid->setHorizontalSpacing(6);

    m_eventLabel = new QLabel(tr("Event"), this);
    m_events = new QComboBox(this);
    m_events->setObjectName(QStringLiteral("comboBoxExceptionHandlingEvent"));
    // As wide as its longest event name (the list is filled from the device).
    m_events->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_enable = check(tr("Enable"), "checkBoxEnable", this);
    grid->addWidget(m_eventLabel, 0, 0);
    grid->addWidget(m_events, 0, 1, 1, 2);
    grid->addWidget(m_enable, 0, 4);
    grid->setColumnStretch(5, 1);

    m_lowerLabel = new QLabel(tr("Lower Limit"), this);
    m_lowerLabel->setObjectName(QStringLiteral("labelLowerLimit"));
    m_lowerLimit = new QLineEdit(this);
    m_lowerLimit->setObjectName(QStringLiteral("lineEditLowerLimit"));
    m_lowerLimit->setFixedWidth(100);
    // A percentage: 0 to 100 only.
    m_lowerLimit->setValidator(new QIntValidator(0, 100, m_lowerLimit));
    m_percent = new QLabel(QStringLiteral("%"), this);
    m_percent->setObjectName(QStringLiteral("labelPercent"));
    grid->addWidget(m_lowerLabel, 1, 0);
    grid->addWidget(m_lowerLimit, 1, 1);
    grid->addWidget(m_percent, 1, 2);

    m_screenTip = check(tr("Screen Tip"), "checkBoxScreenTip", this);
    m_buzzer = check(tr("Buzzer"), "checkBoxBusser", this);
    m_writeLog = check(tr("Write Log"), "checkBoxWriteLog", this);
    m_email = check(tr("Send Email"), "checkBoxSendEmail", this);
    m_phone = check(tr("Phone Report"), "checkBoxPMS", this);
    grid->addWidget(m_screenTip, 2, 0);
    grid->addWidget(m_buzzer, 3, 0);
    grid->addWidget(m_writeLog, 4, 0);
    grid->addWidget(m_email, 5, 0);
    grid->addWidget(m_phone, 6, 0);
    // Write Log is never shown; onEventSelected hides it again on every switch.
    m_writeLog->hide();

    m_recordLabel = new QLabel(tr("Record"), this);
    m_recordLabel->setObjectName(QStringLiteral("labelRecord"));
    m_recordChannels = new QComboBox(this);
    m_recordChannels->setObjectName(QStringLiteral("comboBoxRecordChannel"));
    m_recordEnable = check(tr("Enable"), "checkBoxEnableRecord", this);
    grid->addWidget(m_recordLabel, 7, 0);
    grid->addWidget(m_recordChannels, 7, 1);
    grid->addWidget(m_recordEnable, 7, 2);
    grid->setRowStretch(8, 1);

    m_apply = makeCommonToolButton(tr("Apply"), this);
    m_ok = makeCommonToolButton(tr("OK"), this);
    m_cancel = makeCommonToolButton(tr("Cancel"), this);
    setPageFoot(grid);
    grid->addWidget(m_apply, 9, 6);
    grid->addWidget(m_ok, 9, 7);
    grid->addWidget(m_cancel, 9, 8);

    connect(m_ok, &QToolButton::clicked, this, &CExceptionHandling::onOK);
    connect(m_cancel, &QToolButton::clicked, this, &CExceptionHandling::returnToMainPanel);
    connect(m_apply, &QToolButton::clicked, this, &CExceptionHandling::onApply);
    connect(m_events, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CExceptionHandling::onEventSelected);
    connect(m_recordChannels, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CExceptionHandling::onSelectRecordChannel);
    connect(m_recordEnable, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableChannelRecord);
    connect(m_enable, &QCheckBox::stateChanged, this, &CExceptionHandling::onEnableFunction);
}

// Gives each event's enable byte and the start of its linkage fields. Any code other than the
// first four, NetworkAbort among them, gets the last pair.
CExceptionHandling::EventRecord CExceptionHandling::recordOf(int event)
{
    switch (event) {
    case NoStorage:
        return {16, 20};
    case StorageLow:
        return {5140, 5148};
    case StorageFailure:
        return {2572, 2576};
    case IpConflict:
        return {10272, 10276};
    default:
        return {7716, 7720};
    }
}

QList<CFieldBinding> CExceptionHandling::bindingsOf(int event) const
{
    const EventRecord r = recordOf(event);
    auto flag = [](int offset, QWidget* w) {
        CFieldBinding b;
        b.offset = offset;
        b.kind = CFieldBinding::Flag;
        b.width = 1;
        b.widget = w;
        return b;
    };
    // The enable flag comes first. The five linkage flags are offsets from the event's linkage
    // start: StorageFailure's buzzer sits at 2576 plus CEventLinkageWidget::Buzzer.
    return {flag(r.enabled, m_enable),
            flag(r.linkage + CEventLinkageWidget::Buzzer, m_buzzer),
            flag(r.linkage + CEventLinkageWidget::ShowMessage, m_screenTip),
            flag(r.linkage + CEventLinkageWidget::SendEmail, m_email),
            flag(r.linkage + CEventLinkageWidget::WriteLog, m_writeLog),
            flag(r.linkage + CEventLinkageWidget::PhoneReport, m_phone)};
}

QString CExceptionHandling::channelText(int index, bool enabled) const
{
    // Index 0 shows as Channel 1.
    return enabled ? tr("Channel %1 (on)").arg(index + 1) : tr("Channel %1").arg(index + 1);
}

void CExceptionHandling::fillConfig()
{
    qDebug() << "Update ExceptionHandling";
    const CBlockView b = view();
    const char* texts[] = {QT_TR_NOOP("No Storage Device"), QT_TR_NOOP("Low Storage Space"),
                           QT_TR_NOOP("Storage Failure"), QT_TR_NOOP("IP Conflict"), QT_TR_NOOP("Network Disconnected")};
    // Events keep their code as item data, so an absent event shifts the list: with byte 9 zero,
    // index 0 holds StorageLow.
    m_events->clear();
    for (int code = 0; code < 5; ++code) {
        if (b.u8(kPresentByte[code]) != 0)
            m_events->addItem(tr(texts[code]), code);
    }
    // With no event present the list stays empty, and gatherConfig then writes nothing.
    if (m_events->count() > 0)
        m_events->setCurrentIndex(0);
}

void CExceptionHandling::onEventSelected(int index)
{
    const CBlockView b = view();
    // Bytes 0 to 3 of the block decide which optional rows can show for any event; the switch
    // below hides more per event.
    m_recordLabel->setVisible(b.u8(3) != 0);
    m_buzzer->setVisible(b.u8(2) != 0);
    m_phone->setVisible(b.u8(0) != 0);
    m_email->setVisible(b.u8(1) != 0);
    m_writeLog->hide();
    // Index -1, as when the list is cleared, only resets these rows.
    if (index < 0)
        return;
    const int event = m_events->itemData(index).toInt();
    // The boxes are set even when hidden: a save writes only what shows.
    for (const CFieldBinding& row : bindingsOf(event)) {
        if (auto* box = qobject_cast<QCheckBox*>(row.widget.data())) {
            // markFilled marks the box so that gatherConfig skips it while showsFilled still
            // reports it.
            box->setChecked(b.u8(row.offset) != 0);
            CFieldBinding::markFilled(box);
        }
    }
    auto setRecordRow = [this](bool visible) {
        m_recordLabel->setVisible(visible);
        m_recordChannels->setVisible(visible);
        m_recordEnable->setVisible(visible);
    };
    auto setLowerRow = [this](bool visible) {
        m_lowerLabel->setVisible(visible);
        m_lowerLimit->setVisible(visible);
        m_percent->setVisible(visible);
    };
    switch (event) {
    case NoStorage:
    case StorageFailure:
        setRecordRow(false);
        setLowerRow(false);
        break;
    case StorageLow:
        setRecordRow(false);
        setLowerRow(true);
        // The stored number is shown as it is; gatherConfig clamps it only on save.
        m_lowerLimit->setText(QString::number(b.i32(kLowerLimit)));
        CFieldBinding::markFilled(m_lowerLimit);
        break;
    case IpConflict:
        setRecordRow(false);
        setLowerRow(false);
        m_email->hide();
        m_writeLog->hide();
        m_phone->hide();
        break;
    case NetworkAbort: {
        setLowerRow(false);
        m_email->hide();
        m_writeLog->hide();
        m_phone->hide();
        // The record row needs bytes 3, 10 and 11 all set; if any is zero the row hides and the
        // channel list keeps its old items.
        if (b.u8(3) == 0 || b.u8(10) == 0 || b.u8(11) == 0) {
            setRecordRow(false);
            break;
        }
        setRecordRow(true);
        m_recordChannels->clear();
        const int mask = recordOf(NetworkAbort).linkage + CEventLinkageWidget::RecordMask;
        // At most kChannelMaskSize channels are listed, none when the global count is negative.
        // Item i holds channel i's byte as a bool.
        const int channels = qBound(0, g_nAnalogChannelNum, kChannelMaskSize);
        for (int i = 0; i < channels; ++i) {
            const bool enabled = b.u8(mask + i) != 0;
            m_recordChannels->addItem(channelText(i, enabled), enabled);
        }
        CFieldBinding::markFilledItems(m_recordChannels);
        break;
    }
    default:
        break;
    }
}

void CExceptionHandling::onSelectRecordChannel(int index)
{
    // Setting the box runs onEnableChannelRecord, which rewrites the same item with the same
    // state.
    if (index >= 0)
        m_recordEnable->setChecked(m_recordChannels->itemData(index).toBool());
}

void CExceptionHandling::onEnableChannelRecord(int state)
{
    const int index = m_recordChannels->currentIndex();
    if (index < 0)
        return;
    const bool enabled = state == Qt::Checked;
    // Text and data change together, so the label stays in step with the state that
    // onSelectRecordChannel reads back.
    m_recordChannels->setItemText(index, channelText(index, enabled));
    m_recordChannels->setItemData(index, enabled);
}

void CExceptionHandling::onEnableFunction(int state)
{
    const bool enabled = state == Qt::Checked;
    // Every direct child widget follows the box, hidden ones included, except the event chooser,
    // its label, the enable box and the buttons. The enable box must stay enabled so it can be
    // ticked again.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (w == m_enable || w == m_events || w == m_eventLabel || w == m_apply || w == m_ok || w == m_cancel)
            continue;
        w->setEnabled(enabled);
    }
}

bool CExceptionHandling::gatherConfig()
{
    const int index = m_events->currentIndex();
    if (index < 0)
        return true; // nothing to write; the block goes as read
    const int event = m_events->itemData(index).toInt();
    CBlockView b = view();
    // The event's enable byte is the one flag written even when its box is hidden.
    for (const CFieldBinding& row : bindingsOf(event)) {
        auto* box = qobject_cast<QCheckBox*>(row.widget.data());
        // Hidden boxes keep what was loaded; so do boxes the person left
        // as filled (a byte of 5 stays 5).
        if (box && (row.offset == recordOf(event).enabled || !box->isHidden()) && !CFieldBinding::showsFilled(box))
            b.setU8(row.offset, box->isChecked() ? 1 : 0);
    }
    // The limit is written only for StorageLow and only when the field is not empty. Text 250 is
    // stored as 100, and text that is not a number is stored as 0.
    if (event == StorageLow && !m_lowerLimit->text().isEmpty() && !CFieldBinding::showsFilled(m_lowerLimit))
        b.setI32(kLowerLimit, qBound(0, m_lowerLimit->text().toInt(), 100));
    // The channel mask is written only when the record row shows, which onEventSelected allows
    // only with bytes 3, 10 and 11 set.
    if (event == NetworkAbort && !m_recordChannels->isHidden()) {
        const int mask = recordOf(NetworkAbort).linkage + CEventLinkageWidget::RecordMask;
        gatherEditedChannelMask(b.sub(mask, kChannelMaskSize), m_recordChannels, nullptr);
    }
    return true;
}

void CExceptionHandling::onApply()
{
    onSaveConfig();
}

void CExceptionHandling::onOK()
{
    onApply();
    // The page returns to the main panel whatever the save did.
    emit returnToMainPanel();
}
