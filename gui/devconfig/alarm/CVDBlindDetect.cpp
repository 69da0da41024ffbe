/*
 * Sets up the detection page for block type 44, with the enable byte at 20 and linkage at 28, and
 * binds a sensitivity combo to byte 24.
 */
#include "CVDBlindDetect.h"

#include "SensitivityCombo.h"

#include <QComboBox>
#include <QLabel>

CVDBlindDetect::CVDBlindDetect(QWidget* parent)
    : CVDDetectPage({44, 20, 28, "CVDBlindDetect", "toolButtonPeriodSetting", false}, parent)
{
    setWindowTitle(tr("Camera Masking"));
    m_sensitivity = DetectionPage::makeSensitivityCombo(this);
    addRowWidget(new QLabel(tr("Sensitivity"), this), 1, 0);
    addRowWidget(m_sensitivity, 1, 1);
    setFields({DetectionPage::sensitivityBinding(24, m_sensitivity)});
}
