/*
 * Adds nothing to the channel linkage page; its base builds everything.
 */
#include "CNewPlanLinkageAlarmOutput.h"

CNewPlanLinkageAlarmOutput::CNewPlanLinkageAlarmOutput(QWidget* parent) : CNewPlanLinkageChannel(parent)
{
}
