/*
 * Common fill, save and switch handling for the network service pages. A subclass builds its
 * widgets in formGrid(), then hands the row table, the switch and its followers to setFields.
 * After that the inherited fill and gather work through that table, and the switch keeps the
 * followers' enabled state in step.
 */
#include "CNetServicePage.h"

#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QDebug>
#include <QGridLayout>

CNetServicePage::CNetServicePage(int type, const char* debugLine, QWidget* parent)
    : CConfigPageBase(parent), m_debugLine(debugLine)
{
    initConfig(type);
    m_grid = new QGridLayout(this);
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setContentsMargins(40, 30, 40, 20);
}

void CNetServicePage::setFields(QList<CFieldBinding> rows, QCheckBox* enable, QList<QWidget*> switched)
{
    m_rows = std::move(rows);
    m_enable = enable;
    m_switched = std::move(switched);
    // Typed texts always fit their fields with the NUL.
    limitTextBytes(m_rows);
    if (m_enable)
        connect(m_enable, &QCheckBox::stateChanged, this, &CNetServicePage::onCheckEnabledChanged);
}

void CNetServicePage::fillConfig()
{
    qDebug() << m_debugLine;
    CFieldBinding::fill(view(), m_rows);
    // Called directly because stateChanged fires only on a change of state, so a fill that leaves
    // the switch as it was would not update the followers.
    if (m_enable)
        onCheckEnabledChanged(m_enable->checkState());
}

bool CNetServicePage::gatherConfig()
{
    CBlockView b = view();
    CFieldBinding::gather(b, m_rows);
    return true;
}

void CNetServicePage::onCheckEnabledChanged(int state)
{
    // A partly checked switch counts as on.
    for (QWidget* w : m_switched)
        w->setEnabled(state != Qt::Unchecked);
}
