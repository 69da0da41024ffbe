/*
 * Builds the system configuration page: a tab widget, stretched to fill a margined grid, holding
 * one basic-config tab.
 */
#include "CSystemConfigWidget.h"

#include "CSysBaseConfig.h"

#include <QGridLayout>
#include <QTabWidget>

CSystemConfigWidget::CSystemConfigWidget(QWidget* parent)
    : CDropWidget(parent)
{
    setObjectName(QStringLiteral("SystemConfigWidget"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(35, 30, 35, 30);
    m_tabs = new QTabWidget(this);
    m_tabs->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_base = new CSysBaseConfig(this);
    m_base->setObjectName(QStringLiteral("BasicConfig"));
    // The ID selector limits the transparent background to the tab page itself, leaving its child
    // controls' styles alone.
    m_base->setStyleSheet(QStringLiteral("#BasicConfig{background:transparent;}"));
    m_base->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_tabs->addTab(m_base, tr("Basic Config"));
    grid->addWidget(m_tabs, 0, 0);
}

CSystemConfigWidget::~CSystemConfigWidget() = default;
