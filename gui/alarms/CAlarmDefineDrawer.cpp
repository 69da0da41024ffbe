/*
 * Places the single linkage panel under the alarm unit pressed last and loads it with that unit's
 * record; pressing the same unit again shows or hides the panel.
 */
#include "CAlarmDefineDrawer.h"

#include "CAlarmChnlDefinedUint.h"
#include "CAlarmLinkPanel.h"

#include <QBoxLayout>

CAlarmDefineDrawer::CAlarmDefineDrawer(CAlarmLinkPanel* linkPanel, QWidget* parent)
    : CDrawerBox(parent), m_link(linkPanel)
{
    if (m_link)
        m_link->hide();
    setAlignment(Qt::AlignTop);
    setItemAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSizeConstraint(QLayout::SetMinAndMaxSize);
}

void CAlarmDefineDrawer::setCurrentItem(CDrawerBoxItem* item)
{
    // Without a panel or an item nothing happens, not even the base call.
    if (!m_link || !item)
        return;
    if (item == currentItem()) {
        // Toggling returns before the base call, so the current item stays as it is.
        m_link->setVisible(m_link->isHidden());
        return;
    }
    if (auto* unit = qobject_cast<CAlarmChnlDefinedUint*>(item)) {
        m_link->setUnit(unit->deviceId(), unit->kind(), unit->channel(), unit->record());
        auto* box = qobject_cast<QBoxLayout*>(layout());
        if (box) {
            box->removeWidget(m_link);
            m_link->hide();
            const int at = box->indexOf(item);
            // If the item is not in this layout, the panel stays hidden.
            if (at >= 0) {
                box->insertWidget(at + 1, m_link);
                m_link->show();
            }
        }
    }
    CDrawerBox::setCurrentItem(item);
}
