#pragma once
// The alarm-output linkage page of the new alarm plan wizard: the same page
// as the channel linkage.

#include "CNewPlanLinkageChannel.h"

class CNewPlanLinkageAlarmOutput : public CNewPlanLinkageChannel {
    Q_OBJECT
public:
    explicit CNewPlanLinkageAlarmOutput(QWidget* parent = nullptr);
};
