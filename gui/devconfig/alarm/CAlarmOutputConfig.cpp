/*
 * Edits the modes of up to eight alarm outputs in a type-47 block. Each output is a column of
 * Auto, Manual and Off radio buttons in an exclusive group, plus a read-only state box, and a row
 * of All buttons sets one mode on every shown output. onUpdateConfig drops blocks with an
 * out-of-range count before the base class sees them. fillConfig shows one column per counted
 * output and marks what it filled, and gatherConfig rewrites only the outputs whose buttons
 * changed.
 */
#include "CAlarmOutputConfig.h"

#include "devconfig/frame/CFieldBinding.h"

#include "devconfig/frame/ConfigContext.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>

CAlarmOutputConfig::CAlarmOutputConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CAlarmOutputConfig"));
    initConfig(47);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 40, 40, 40);
    grid->setHorizontalSpacing(20);
    grid->setVerticalSpacing(15);
    grid->addWidget(new QLabel(tr("Alarm Mode"), this), 0, 0);
    m_allLabel = new QLabel(tr("All"), this);
    grid->addWidget(m_allLabel, 0, 1);
    const char* titles[] = {QT_TR_NOOP("Auto"), QT_TR_NOOP("Manual"), QT_TR_NOOP("Off")};
    for (int row = 0; row < 3; ++row) {
        grid->addWidget(new QLabel(tr(titles[row]), this), row + 1, 0);
        m_all[row] = new QRadioButton(this);
        // Not auto-exclusive: a checked auto-exclusive radio button ignores setChecked(false), and
        // allToggled and rowToggled must be able to uncheck these.
        m_all[row]->setAutoExclusive(false);
        m_all[row]->setObjectName(QStringLiteral("radioButton0_%1").arg(row + 1));
        grid->addWidget(m_all[row], row + 1, 1);
    }
    grid->addWidget(new QLabel(tr("Status"), this), 4, 0);
    for (int i = 0; i < kOutputs; ++i) {
        auto* number = new QLabel(QString::number(i + 1), this);
        m_numbers << number;
        grid->addWidget(number, 0, i + 2);
        auto* group = new QButtonGroup(this);
        group->setExclusive(true);
        for (int row = 0; row < 3; ++row) {
            auto* button = new QRadioButton(this);
            button->setObjectName(QStringLiteral("radioButton%1_%2").arg(i + 1).arg(row + 1));
            group->addButton(button);
            m_rows[row] << button;
            grid->addWidget(button, row + 1, i + 2);
        }
        // last() is the button just added, so each output's three buttons report to the handler of
        // their own row.
        connect(m_rows[0].last(), &QRadioButton::toggled, this, &CAlarmOutputConfig::onAutoBtnToggled);
        connect(m_rows[1].last(), &QRadioButton::toggled, this, &CAlarmOutputConfig::onManualBtnToggled);
        connect(m_rows[2].last(), &QRadioButton::toggled, this, &CAlarmOutputConfig::onCloseBtnToggled);
        auto* status = new QCheckBox(this);
        status->setObjectName(QStringLiteral("checkBox%1").arg(i + 1));
        status->setEnabled(false);
        m_status << status;
        grid->addWidget(status, 4, i + 2);
    }
    // The outputs fill columns 2 to 9; column 11 takes the spare width.
    grid->setColumnStretch(11, 1);
    grid->setRowStretch(5, 1);
    PageButtons buttons;
    grid->addLayout(makePageButtons(this, &buttons), 6, 0, 1, 12);
    QToolButton* apply = buttons.apply;
    QToolButton* ok = buttons.ok;
    QToolButton* cancel = buttons.cancel;
    connect(ok, &QToolButton::clicked, this, &CAlarmOutputConfig::onOK);
    connect(cancel, &QToolButton::clicked, this, &CAlarmOutputConfig::returnToMainPanel);
    connect(apply, &QToolButton::clicked, this, &CAlarmOutputConfig::onApply);
    connect(m_all[0], &QRadioButton::toggled, this, &CAlarmOutputConfig::onAutoAllToggled);
    connect(m_all[1], &QRadioButton::toggled, this, &CAlarmOutputConfig::onManualAllToggled);
    connect(m_all[2], &QRadioButton::toggled, this, &CAlarmOutputConfig::onCloseAllToggled);
}

QRadioButton* CAlarmOutputConfig::modeButton(int row, int output) const
{
    // Out-of-range rows give null here, and out-of-range outputs give null through QList::value.
    return row >= 0 && row < 3 ? m_rows[row].value(output) : nullptr;
}

int CAlarmOutputConfig::count() const
{
    // The block's count is clamped to 0-8, so loops over outputs stay within the eight columns.
    return qBound(0, CBlockView::reader(configBlock()).i32(kCount), kOutputs);
}

void CAlarmOutputConfig::onUpdateConfig(int nType, long lDeviceID, int nChannel, QByteArray config)
{
    // A count outside 1-8 is not taken: the page stays disabled.
    const int n = config.size() >= 16 ? CBlockView::reader(config).i32(kCount) : 0;
    if (nType == configType() && (n < 1 || n > kOutputs))
        return;
    CConfigPageBase::onUpdateConfig(nType, lDeviceID, nChannel, config);
}

void CAlarmOutputConfig::fillConfig()
{
    const CBlockView b = CBlockView::reader(configBlock());
    const int n = count();
    const bool all = g_nAlarmOutNum > 1;
    m_allLabel->setVisible(all);
    for (QRadioButton* button : m_all)
        button->setVisible(all);
    for (int i = 0; i < kOutputs; ++i) {
        const bool shown = i < n;
        for (int row = 0; row < 3; ++row)
            m_rows[row].at(i)->setVisible(shown);
        m_status.at(i)->setVisible(shown);
        m_numbers.at(i)->setVisible(shown);
        if (!shown)
            continue;
        const int mode = b.i32(modeOffset(i));
        // A mode outside 0-2 checks no button, leaving the column as it was.
        if (mode >= 0 && mode <= 2)
            m_rows[mode].at(i)->setChecked(true);
        m_status.at(i)->setChecked(b.i32(stateOffset(i)) != 0);
        for (int row = 0; row < 3; ++row)
            CFieldBinding::markFilled(m_rows[row].at(i));
    }
}

bool CAlarmOutputConfig::gatherConfig()
{
    CBlockView b = view();
    const int n = count();
    for (int i = 0; i < n; ++i) {
        // An output whose mode the person left as shown goes back as read
        // (its state and a mode the buttons cannot show included).
        bool edited = false;
        // Any one of the three buttons no longer showing its filled state marks the output as
        // edited.
        for (int row = 0; row < 3; ++row)
            edited = edited || !CFieldBinding::showsFilled(m_rows[row].at(i));
        if (!edited)
            continue;
        // With no button checked, the mode written is 0 (Auto).
        int mode = 0;
        if (m_rows[1].at(i)->isChecked())
            mode = 1;
        else if (m_rows[2].at(i)->isChecked())
            mode = 2;
        b.setI32(modeOffset(i), mode);
        // The state is written as 0 whenever the mode is rewritten.
        b.setI32(stateOffset(i), 0);
    }
    return true;
}

void CAlarmOutputConfig::onApply()
{
    onSaveConfig();
}

void CAlarmOutputConfig::onOK()
{
    onApply();
    emit returnToMainPanel();
}

void CAlarmOutputConfig::allToggled(int row, bool checked)
{
    const int n = count();
    for (int i = 0; i < n; ++i) {
        // Each setChecked also fires that button's toggled signal. So rowToggled runs for this
        // row, and also for the row whose button the group unchecked.
        if (checked)
            m_rows[row].at(i)->setChecked(true);
    }
    // Checking one All button clears the other two; unchecking one leaves the outputs unchanged.
    if (checked) {
        for (int other = 0; other < 3; ++other) {
            if (other != row)
                m_all[other]->setChecked(false);
        }
    }
}

void CAlarmOutputConfig::rowToggled(int row)
{
    int checked = 0;
    for (QRadioButton* button : qAsConst(m_rows[row]))
        checked += button->isChecked() ? 1 : 0;
    // Example: with a count of 3 and all three Auto buttons checked, All Auto becomes checked;
    // unchecking any one of them clears it.
    const bool all = checked == CBlockView::reader(configBlock()).i32(kCount);
    if (m_all[row]->isChecked() != all) {
        // Signals are blocked so that setting the All button does not run allToggled and push the
        // mode onto every output.
        m_all[row]->blockSignals(true);
        m_all[row]->setChecked(all);
        m_all[row]->blockSignals(false);
    }
}

void CAlarmOutputConfig::onAutoAllToggled(bool checked)
{
    allToggled(0, checked);
}

void CAlarmOutputConfig::onManualAllToggled(bool checked)
{
    allToggled(1, checked);
}

void CAlarmOutputConfig::onCloseAllToggled(bool checked)
{
    allToggled(2, checked);
}

void CAlarmOutputConfig::onAutoBtnToggled(bool)
{
    rowToggled(0);
}

void CAlarmOutputConfig::onManualBtnToggled(bool)
{
    rowToggled(1);
}

void CAlarmOutputConfig::onCloseBtnToggled(bool)
{
    rowToggled(2);
}
