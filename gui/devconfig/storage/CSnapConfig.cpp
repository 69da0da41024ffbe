/*
 * Ties the snapshot page's block (config type 34) to a pre-snap field and a CScheduleEditor that
 * edits the same block. fillConfig reads the pre-snap count at offset 0 and lets the editor fill
 * its widgets. gatherConfig writes both back, but the pre-snap value only once the field no longer
 * shows what fill put there. Apply and OK both run checkInput first, so a schedule that fails the
 * editor's time check is never saved. OK then also returns to the main panel.
 */
#include "CSnapConfig.h"

#include "CScheduleEditor.h"
#include "devconfig/frame/CFieldBinding.h"
#include "devconfig/frame/ConfigPageHelpers.h"
#include "shell/FancyMessageBox.h"

#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kPreSnapAt = 0;
} // namespace

CSnapConfig::CSnapConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CSnapConfig"));
    initConfig(34);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(40, 30, 40, 20);
    column->setSpacing(15);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(tr("Pre Snap"), this);
    label->setObjectName(QStringLiteral("labelPreRecord"));
    m_preSnap = new QLineEdit(this);
    m_preSnap->setObjectName(QStringLiteral("lineEditPreRecord"));
    m_preSnap->setMaximumWidth(80);
    // The validator still lets the field be emptied; onPrePictureChanged turns that into 1.
    m_preSnap->setValidator(new QIntValidator(1, 3, m_preSnap));
    m_preSnap->setContextMenuPolicy(Qt::NoContextMenu);
    auto* unit = new QLabel(tr("Pictures"), this);
    unit->setObjectName(QStringLiteral("labelSeconds"));
    row->addWidget(label);
    row->addWidget(m_preSnap);
    row->addWidget(unit);
    row->addStretch(1);
    column->addLayout(row);
    // Mode at 8 and sections at 12; 12 + 7 × 6 × 28 = 1188, so the kind words follow the section
    // records directly, and 1188 + 7 × 6 × 4 = 1356 ends the block.
    m_schedule = new CScheduleEditor({8, 12, 1188}, &block(), this);
    column->addWidget(m_schedule);
    column->addStretch(1);
    PageButtons buttons;
    column->addLayout(makePageButtons(this, &buttons));
    connect(buttons.apply, &QToolButton::clicked, this, &CSnapConfig::onApply);
    connect(buttons.ok, &QToolButton::clicked, this, &CSnapConfig::onOK);
    connect(buttons.cancel, &QToolButton::clicked, this, &CSnapConfig::returnToMainPanel);
    addSaveButton(buttons.apply);
    addSaveButton(buttons.ok);
    connect(m_preSnap, &QLineEdit::textChanged, this, &CSnapConfig::onPrePictureChanged);
}

void CSnapConfig::onPrePictureChanged(const QString& text)
{
    // Empty or non-numeric text converts to 0 and becomes "1". The setText call re-enters this
    // slot once with an in-range value.
    const int n = text.toInt();
    if (n > 3)
        m_preSnap->setText(QStringLiteral("3"));
    else if (n < 1)
        m_preSnap->setText(QStringLiteral("1"));
}

void CSnapConfig::fillConfig()
{
    m_preSnap->setText(QString::number(CBlockView::reader(configBlock()).i32(kPreSnapAt)));
    CFieldBinding::markFilled(m_preSnap);
    m_schedule->fill();
}

bool CSnapConfig::gatherConfig()
{
    CBlockView b = view();
    if (!CFieldBinding::showsFilled(m_preSnap))
        b.setI32(kPreSnapAt, m_preSnap->text().toInt());
    m_schedule->gather();
    return true;
}

bool CSnapConfig::checkInput()
{
    // The check runs before any gather, so a refused save leaves the block untouched.
    if (!m_schedule->timesValid()) {
        FancyMessageBox::showMessage(tr("The begin time must be earlier than the end time."));
        return false;
    }
    return true;
}

void CSnapConfig::onApply()
{
    if (checkInput())
        onSaveConfig();
}

void CSnapConfig::onOK()
{
    if (!checkInput())
        return;
    onSaveConfig();
    emit returnToMainPanel();
}
