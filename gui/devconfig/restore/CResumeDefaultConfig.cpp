#include "CResumeDefaultConfig.h"

#include "shell/FancyMessageBox.h"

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
    };
    // Left and right column, row by row.
    const Row rows[] = {
        {QT_TR_NOOP("General Config"), "checkBoxGeneralConfig", 3, &CResumeDefaultConfig::onStateChangedGeneralConfig},
        {QT_TR_NOOP("Encode Config"), "checkBoxEncodeConfig", 4, &CResumeDefaultConfig::onStateChangedEncodeConfig},
        {QT_TR_NOOP("Record Config"), "checkBoxRecordConfig", 5, &CResumeDefaultConfig::onStateChangedRecordConfig},
        {QT_TR_NOOP("Alarm Config"), "checkBoxAlarmConfig", 8, &CResumeDefaultConfig::onStateChangedAlarmConfig},
        {QT_TR_NOOP("Network Config"), "checkBoxNetCommonConfig", 7,
         &CResumeDefaultConfig::onStateChangedNetCommonConfig},
        {QT_TR_NOOP("Network Service"), "checkBoxNetService", 6, &CResumeDefaultConfig::onStateChangedNetService},
        {QT_TR_NOOP("Display Config"), "checkBoxDisplayConfig", 11, &CResumeDefaultConfig::onStateChangedDisplayConfig},
        {QT_TR_NOOP("User Manager"), "checkBoxUserManager", 10, &CResumeDefaultConfig::onStateChangedUserManager},
        {QT_TR_NOOP("Common Config"), "checkBoxCommConfig", 9, &CResumeDefaultConfig::onStateChangedCommConfig},
        {QT_TR_NOOP("Camera Parameter"), "checkBoxCameraPara", 12, &CResumeDefaultConfig::onStateChangedCameraPara},
    };
    int i = 0;
    for (const Row& row : rows) {
        QCheckBox* b = make(row.text, row.name);
        grid->addWidget(b, 1 + i / 2, i % 2);
        connect(b, &QCheckBox::stateChanged, this, row.slot);
        m_entries.append({row.offset, b});
        ++i;
    }
    connect(m_all, &QCheckBox::clicked, this, &CResumeDefaultConfig::onStateChangedAllDefault);
}

QCheckBox* CResumeDefaultConfig::box(int offset) const
{
    for (const Entry& e : m_entries) {
        if (e.offset == offset)
            return e.box;
    }
    return nullptr;
}

void CResumeDefaultConfig::fillConfig()
{
    const CBlockView b = CBlockView::reader(configBlock());
    box(4)->setVisible(b.u8(2) != 0);
    box(12)->setVisible(b.u8(1) != 0);
    box(9)->setVisible(b.u8(0) != 0);
    onStateChangedAllDefault(false);
}

bool CResumeDefaultConfig::gatherConfig()
{
    // The block is a request: with no item chosen nothing is sent (the
    // device's own bytes would otherwise ask it to restore what it sent);
    // with a choice every item goes as chosen, 1 or 0.
    bool any = false;
    for (const Entry& e : qAsConst(m_entries))
        any = any || e.box->isChecked();
    if (!any) {
        FancyMessageBox::showMessage(tr("Select the items to restore to their defaults."));
        return false;
    }
    CBlockView b = view();
    for (const Entry& e : qAsConst(m_entries))
        b.setU8(e.offset, e.box->isChecked() ? 1 : 0);
    return true;
}

void CResumeDefaultConfig::onStateChangedAllDefault(bool checked)
{
    for (const Entry& e : qAsConst(m_entries))
        e.box->setChecked(checked);
    m_all->setChecked(checked);
}

void CResumeDefaultConfig::categoryChanged(int state)
{
    if (state != Qt::Checked) {
        m_all->setChecked(false);
        return;
    }
    for (const Entry& e : qAsConst(m_entries)) {
        if (!e.box->isChecked())
            return;
    }
    m_all->setChecked(true);
}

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
