#pragma once
// The sensitivity list of the detection pages: "Lowest" to "Highest", the
// index plus 1 being the level, and its binding to a 32-bit level field.

#include "devconfig/frame/CFieldBinding.h"

class QComboBox;
class QWidget;

namespace DetectionPage {

QComboBox* makeSensitivityCombo(QWidget* parent);
CFieldBinding sensitivityBinding(int offset, QComboBox* combo);

} // namespace DetectionPage
