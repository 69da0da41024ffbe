#pragma once
// The drawer of a device's alarm units: the linkage panel sits right below
// the unit pressed last; pressing that unit again shows or hides it.

#include "shell/CDrawerBox.h"

class CAlarmLinkPanel;

class CAlarmDefineDrawer : public CDrawerBox {
    Q_OBJECT
public:
    CAlarmDefineDrawer(CAlarmLinkPanel* linkPanel, QWidget* parent = nullptr);

public slots:
    void setCurrentItem(CDrawerBoxItem* item) override;

private:
    CAlarmLinkPanel* m_link = nullptr;
};
