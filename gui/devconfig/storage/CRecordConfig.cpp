/*
 * Edits the record settings of config type 33. Three flags and two numbers are bound to block
 * offsets through m_fields, and the weekly schedule goes to CScheduleEditor, which works on the
 * same block. fillConfig loads both from the block, gatherConfig writes both back, and Apply and
 * OK save only after checkInput passes; OK then also returns to the main panel.
 */
#include "CRecordConfig.h"

#include "CScheduleEditor.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The record length the device takes, in minutes.
constexpr int kMinRecordLength = 1;
constexpr int kMaxRecordLength = 120;

// Accepts whole numbers from 0 to top, plus whatever QIntValidator lets through as intermediate
// text, and offers no context menu.
QLineEdit* numberEdit(const char* name, int top, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaximumWidth(80);
    edit->setValidator(new QIntValidator(0, top, edit));
    edit->setContextMenuPolicy(Qt::NoContextMenu);
    return edit;
}

} // namespace

CRecordConfig::CRecordConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CRecordConfig"));
    initConfig(33);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 30, 40, 20);
    column->setSpacing(15);

    auto* flags = new QHBoxLayout;
    m_redundancy = new QCheckBox(tr("Redundancy"), this);
    m_redundancy->setObjectName(QStringLiteral("checkBoxEnableReduce"));
    m_sd = new QCheckBox(tr("SD"), this);
    m_sd->setObjectName(QStringLiteral("checkBoxEnableSD"));
    m_usb = new QCheckBox(tr("USB"), this);
    m_usb->setObjectName(QStringLiteral("checkBoxEnableUSB"));
    for (QCheckBox* b : {m_redundancy, m_sd, m_usb})
        flags->addWidget(b);
    flags->addStretch(1);
    column->addLayout(flags);

    auto* numbers = new QGridLayout;
    numbers->setHorizontalSpacing(10);
    m_length = numberEdit("lineEditRecordLen", kMaxRecordLength, this);
    // Pre-record is limited to 0..30 seconds by its validator alone; checkInput does not look at
    // it.
    m_preRecord = numberEdit("lineEditPreRecord", 30, this);
    auto label = [this](const char* text, const char* name) {
        auto* l = new QLabel(tr(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    numbers->addWidget(label(QT_TR_NOOP("Record Length"), "labelRecordLen"), 0, 0);
    numbers->addWidget(m_length, 0, 1);
    numbers->addWidget(label(QT_TR_NOOP("minutes"), "labelMinter"), 0, 2);
    numbers->addWidget(label(QT_TR_NOOP("Pre-record"), "labelPreRecord"), 1, 0);
    numbers->addWidget(m_preRecord, 1, 1);
    numbers->addWidget(label(QT_TR_NOOP("seconds"), "labelSecond"), 1, 2);
    numbers->setColumnStretch(3, 1);
    column->addLayout(numbers);

    // The editor reads and writes this page's block through the pointer, and the three offsets
    // locate its data within that block.
    m_schedule = new CScheduleEditor({20, 24, 1200}, &block(), this);
    column->addWidget(m_schedule);
    column->addStretch(1);
    PageButtons buttons;
    column->addLayout(makePageButtons(this, &buttons));
    connect(buttons.apply, &QToolButton::clicked, this, &CRecordConfig::onApply);
    connect(buttons.ok, &QToolButton::clicked, this, &CRecordConfig::onOK);
    connect(buttons.cancel, &QToolButton::clicked, this, &CRecordConfig::returnToMainPanel);
    addSaveButton(buttons.apply);
    addSaveButton(buttons.ok);

    // Appends one binding. When offeredByte is given, the widget is shown only while that byte of
    // the block is nonzero.
    auto row = [this](int offset, CFieldBinding::Kind kind, int width, QWidget* widget, int offeredByte) {
        CFieldBinding b;
        b.offset = offset;
        b.kind = kind;
        b.width = width;
        b.widget = widget;
        if (offeredByte >= 0)
            b.shownIf = [offeredByte](const CBlockView& block) { return block.u8(offeredByte) != 0; };
        m_fields.append(b);
    };
    row(12, CFieldBinding::Flag, 1, m_redundancy, -1);
    // SD and USB appear only where bytes 1 and 2 offer them; redundancy and the two numbers are
    // always shown.
    row(1370, CFieldBinding::Flag, 1, m_sd, 1);
    row(1369, CFieldBinding::Flag, 1, m_usb, 2);
    row(16, CFieldBinding::IntEdit, 4, m_length, -1);
    row(8, CFieldBinding::IntEdit, 4, m_preRecord, -1);
}

void CRecordConfig::fillConfig()
{
    const CBlockView b = CBlockView::reader(configBlock());
    // Byte 0 decides the Alarm column before the schedule is filled.
    m_schedule->setAlarmShown(b.u8(0) != 0);
    CFieldBinding::fill(b, m_fields);
    m_schedule->fill();
}

bool CRecordConfig::gatherConfig()
{
    CBlockView b = view();
    // The fields are written first, then the schedule. The result is always true, since the checks
    // live in checkInput.
    CFieldBinding::gather(b, m_fields);
    m_schedule->gather();
    return true;
}

bool CRecordConfig::checkInput()
{
    const QString length = m_length->text();
    if (length.isEmpty()) {
        FancyMessageBox::showMessage(tr("Enter the record length"));
        return false;
    }
    // The field takes up to three digits while it is typed: a number above
    // the top comes this far.
    const int minutes = length.toInt();
    // An entry of 0, or 150 typed past the validator, is rejected here.
    if (minutes < kMinRecordLength || minutes > kMaxRecordLength) {
        FancyMessageBox::showMessage(
            tr("The record length must be from %1 to %2 minutes.").arg(kMinRecordLength).arg(kMaxRecordLength));
        return false;
    }
    // This check matters only in Auto mode; timesValid passes in every other mode.
    if (!m_schedule->timesValid()) {
        FancyMessageBox::showMessage(tr("The begin time must be earlier than the end time."));
        return false;
    }
    return true;
}

void CRecordConfig::onApply()
{
    if (checkInput())
        onSaveConfig();
}

void CRecordConfig::onOK()
{
    if (!checkInput())
        return;
    // OK leaves the page once the save has been started, while Apply stays.
    onSaveConfig();
    emit returnToMainPanel();
}
