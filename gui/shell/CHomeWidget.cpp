#include "CHomeWidget.h"

#include "CButtonPanel.h"
#include "app/CFuncWidgetManager.h"
#include "app/FunctionId.h"

#include <QVBoxLayout>

CHomeWidget::CHomeWidget(QWidget* parent) : CDropWidget(parent)
{
    setObjectName(QStringLiteral("HomeWidget"));
    auto* layout = new QVBoxLayout(this);
    m_configPanel = new CButtonPanel(this);
    m_generalPanel = new CButtonPanel(this);
    m_extensionPanel = new CButtonPanel(this);
    m_generalPanel->setTitle(tr("General Functions"));
    m_configPanel->setTitle(tr("Config Manager"));
    m_extensionPanel->setTitle(tr("Extensions"));
    for (CButtonPanel* p : {m_generalPanel, m_configPanel, m_extensionPanel}) {
        p->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(p);
        connect(p, &CButtonPanel::btnClicked, this, &CHomeWidget::onFuctionSelected);
    }
}

CButtonPanel* CHomeWidget::panel(int panel) const
{
    switch (panel) {
    case 0:
        return m_generalPanel;
    case 1:
        return m_configPanel;
    case 2:
        return m_extensionPanel;
    default:
        return nullptr;
    }
}

int CHomeWidget::addFunction(int panelNumber, const QString& text, const QString& tip, QIcon icon, int id)
{
    CButtonPanel* p = panel(panelNumber);
    if (!p)
        return -1;
    return p->addButton(text, tip, icon, id, QSize(100, 100));
}

void CHomeWidget::onFuctionSelected(int id)
{
    if (id == FuncNewMonitorPage) {
        CFuncWidgetManager* manager = CFuncWidgetManager::instance();
        // A live page is taken only for a user who may open one; without the
        // right the first page is asked for, which the window refuses with
        // its tip, and no page is kept in use.
        const int page = manager->hasPower(FuncNewMonitorPage) ? manager->allocMonitorPage(FuncNewMonitorPage) : 0;
        id = page >= 0 ? FuncMonitorPage1 + page : FuncMonitorPage4;
    }
    emit selectedFuction(id);
}
