/*
 * Video loss page: the shared detection layout only, no fields.
 */
#include "CVDVideoLoss.h"

CVDVideoLoss::CVDVideoLoss(QWidget* parent)
    : CVDDetectPage({45, 20, 24, "CVDVideoLoss", "toolButtoPeriodSetting", false}, parent)
{
    setWindowTitle(tr("Video Loss"));
}
