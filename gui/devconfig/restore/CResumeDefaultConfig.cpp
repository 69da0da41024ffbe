/*
 * Turns the device's restore-defaults block into a set of check boxes and back. The constructor
 * lays out All Default and ten group boxes from one table; each entry holds its flag byte, the
 * byte that says whether the device offers it, and whether restoring it can cut the device off. A
 * fill hides what is not offered and clears every box. A save asks first, checks the choice and
 * the target again, then writes every flag. All Default and the group boxes keep each other in
 * step through onStateChangedAllDefault and categoryChanged.
 */
#include "CResumeDefaultConfig.h"

#include "app/CGlobalLogic.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

CResumeDefaultConfig::CResumeDefaultConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CResumeDefaultConfig"));
    initConfig(36);
    auto* label = new QLabel(tr("Select the items to restore to their defaults."), this);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(50, 40, 351, 21);
    auto* area = new QWidget(this);
    m_area = area;
    // The boxes are children of this area, so disabling it after a failed read disables All
    // Default and every group box together.
    area->setGeometry(50, 90, 351, 251);
    auto* grid = new QGridLayout(area);
    grid->setSpacing(6);
    grid->setContentsMargins(0, 0, 0, 0);
    auto make = [this, area](const char* text, const char* name) {
        auto* b = new QCheckBox(tr(text), area);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    m_all = make(QT_TR_NOOP("All Default"), "checkBoxAllDefault");
    grid->addWidget(m_all, 0, 0);
    struct Row {
        const char* text;
        const char* name;
        int offset;
        void (CResumeDefaultConfig::*slot)(int);
        int offeredAt;
        bool cutsOff;
    };
    // Left and right column, row by row. A restored network or account can
    // leave the device at an address or with a login this program does not
    // know.
    const Row rows[] = {
        {QT_TR_NOOP("General Config"), "checkBoxGeneralConfig", 3, &CResumeDefaultConfig::onStateChangedGeneralConfig,
         -1, false},
        {QT_TR_NOOP("Encode Config"), "checkBoxEncodeConfig", 4, &CResumeDefaultConfig::onStateChangedEncodeConfig, 2,
         false},
        {QT_TR_NOOP("Record Config"), "checkBoxRecordConfig", 5, &CResumeDefaultConfig::onStateChangedRecordConfig, -1,
         false},
        {QT_TR_NOOP("Alarm Config"), "checkBoxAlarmConfig", 8, &CResumeDefaultConfig::onStateChangedAlarmConfig, -1,
         false},
        {QT_TR_NOOP("Network Config"), "checkBoxNetCommonConfig", 7,
         &CResumeDefaultConfig::onStateChangedNetCommonConfig, -1, true},
        {QT_TR_NOOP("Network Service"), "checkBoxNetService", 6, &CResumeDefaultConfig::onStateChangedNetService, -1,
         false},
        {QT_TR_NOOP("Display Config"), "checkBoxDisplayConfig", 11, &CResumeDefaultConfig::onStateChangedDisplayConfig,
         -1, false},
        {QT_TR_NOOP("User Manager"), "checkBoxUserManager", 10, &CResumeDefaultConfig::onStateChangedUserManager, -1,
         true},
        {QT_TR_NOOP("Common Config"), "checkBoxCommConfig", 9, &CResumeDefaultConfig::onStateChangedCommConfig, 0,
         false},
        {QT_TR_NOOP("Camera Parameter"), "checkBoxCameraPara", 12, &CResumeDefaultConfig::onStateChangedCameraPara, 1,
         false},
    };
    // Boxes fill two columns below All Default: entry i goes to row 1 + i / 2, column i % 2, so
    // Network Config (i = 4) sits at row 3, column 0.
    int i = 0;
    for (const Row& row : rows) {
        QCheckBox* b = make(row.text, row.name);
        grid->addWidget(b, 1 + i / 2, i % 2);
        connect(b, &QCheckBox::stateChanged, this, row.slot);
        m_entries.append({row.offset, b, row.offeredAt, row.cutsOff});
        ++i;
    }
    // All Default reacts to clicked, not stateChanged, so the setChecked calls in categoryChanged
    // and onStateChangedAllDefault do not call back into onStateChangedAllDefault.
    connect(m_all, &QCheckBox::clicked, this, &CResumeDefaultConfig::onStateChangedAllDefault);
}

QCheckBox* CResumeDefaultConfig::box(int offset) const
{
    for (const Entry& e : m_entries) {
        if (e.offset == offset)
            return e.box;
    }
    // An offset that is not in the table gives null.
    return nullptr;
}

bool CResumeDefaultConfig::chosen(const Entry& e) const
{
    // A hidden box counts as not chosen even when it is checked.
    return e.offered && e.box->isChecked();
}

QStringList CResumeDefaultConfig::chosenGroups() const
{
    QStringList groups;
    for (const Entry& e : m_entries) {
        if (chosen(e))
            groups << e.box->text();
    }
    return groups;
}

QString CResumeDefaultConfig::question(const QStringList& groups, bool cutsOff)
{
    QString text = tr("Restore these settings of the device to their defaults?") + QLatin1String("\n\n") +
                   groups.join(QLatin1Char('\n'));
    if (cutsOff)
        text += QLatin1String("\n\n") +
                tr("A restored network or user account can cut the device off from this program: it may answer at "
                   "another address or port, or no longer take this program's login.");
    return text;
}

void CResumeDefaultConfig::fillConfig()
{
    const CBlockView b = CBlockView::reader(configBlock());
    for (Entry& e : m_entries) {
        // Offer bytes 0 to 2 are read from the device's block; an entry at -1 is always offered.
        e.offered = e.offeredAt < 0 || b.u8(e.offeredAt) != 0;
        e.box->setVisible(e.offered);
    }
    // Clearing every box after each fill means a choice never survives a fresh read.
    onStateChangedAllDefault(false);
    // Undoes the disabling left by an earlier failed read.
    m_area->setEnabled(true);
}

void CResumeDefaultConfig::readFailed(int)
{
    // Without the device's answer nothing can be sent: no choice is kept.
    onStateChangedAllDefault(false);
    m_area->setEnabled(false);
}

bool CResumeDefaultConfig::gatherConfig()
{
    // The block is a request: only the groups shown checked go out, each
    // as 1, every other as 0; with none chosen nothing is sent (the
    // device's own bytes would otherwise ask it to restore what it sent).
    const QStringList groups = chosenGroups();
    if (groups.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select the items to restore to their defaults."));
        return false;
    }
    bool cutsOff = false;
    // Only Network Config and User Manager carry cutsOff, so the extra warning appears only when
    // one of them is chosen.
    for (const Entry& e : qAsConst(m_entries))
        cutsOff = cutsOff || (chosen(e) && e.cutsOff);
    // Closing the question without a button answers "No".
    if (CMessageBox::question(QApplication::activeWindow(), tr("Restore Defaults"), question(groups, cutsOff),
                              tr("Yes"), tr("No"), QString(), 0, -1) != 0)
        return false;
    // The device may have dropped, or another been chosen, meanwhile.
    if (!holdsCurrentTarget() || chosenGroups() != groups)
        return false;
    // Every flag byte 3 to 12 is written and bytes 0 to 2 are left as read; with only Record
    // Config chosen, byte 5 becomes 1 and the other nine flags become 0.
    CBlockView b = view();
    for (const Entry& e : qAsConst(m_entries))
        b.setU8(e.offset, chosen(e) ? 1 : 0);
    return true;
}

QString CResumeDefaultConfig::savedTip(int result) const
{
    // The device's result code is turned into text by CGlobalLogic::errorText.
    return tr("Restoring the defaults: %1").arg(CGlobalLogic::errorText(result));
}

// Each setChecked that changes a box fires categoryChanged, which may already set or clear All
// Default; the final setChecked makes it equal to checked either way. With checked true, the last
// offered box to be checked already sets All Default through categoryChanged.
void CResumeDefaultConfig::onStateChangedAllDefault(bool checked)
{
    // A group the device does not offer is hidden and never checked.
    for (const Entry& e : qAsConst(m_entries))
        e.box->setChecked(checked && e.offered);
    m_all->setChecked(checked);
}

void CResumeDefaultConfig::categoryChanged(int state)
{
    // Any box leaving the checked state clears All Default.
    if (state != Qt::Checked) {
        m_all->setChecked(false);
        return;
    }
    // All Default is set only once every offered box is checked; hidden boxes are ignored.
    for (const Entry& e : qAsConst(m_entries)) {
        if (e.offered && !e.box->isChecked())
            return;
    }
    m_all->setChecked(true);
}

// Every group slot forwards to categoryChanged; they differ only in which box is connected to
// them.
void CResumeDefaultConfig::onStateChangedGeneralConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedRecordConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedNetCommonConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedDisplayConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedCommConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedEncodeConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedAlarmConfig(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedNetService(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedUserManager(int state)
{
    categoryChanged(state);
}

void CResumeDefaultConfig::onStateChangedCameraPara(int state)
{
    categoryChanged(state);
}
