/*
 * Builds an empty page; the constructor only passes on the parent.
 */
#include "CNewPlanSetTime.h"

CNewPlanSetTime::CNewPlanSetTime(QWidget* parent) : QWidget(parent)
{
}
