/*
 * Builds a tab widget with a channel linkage page and an alarm-output linkage page. Both pages are
 * parented to the tab widget and start empty.
 */
#include "CNewPlanLinkage.h"

#include "CNewPlanLinkageAlarmOutput.h"

#include <QHBoxLayout>
#include <QTabWidget>

CNewPlanLinkage::CNewPlanLinkage(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    m_tabs = new QTabWidget(this);
    // Makes the tab widget's background transparent.
    m_tabs->setStyleSheet(QStringLiteral("QTabWidget{background:transparent;}"));
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(new CNewPlanLinkageChannel(m_tabs), tr("Channel"));
    m_tabs->addTab(new CNewPlanLinkageAlarmOutput(m_tabs), tr("Alarm Output"));
    row->addWidget(m_tabs);
}
