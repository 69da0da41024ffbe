#pragma once
// The camera masking page (type 44, 2580 bytes): enable byte 20,
// sensitivity at 24 (1 lowest to 6 highest), event linkage from byte 28.
// Saved by its tab container. GUI thread only.

#include "CVDDetectPage.h"

class QComboBox;

class CVDBlindDetect : public CVDDetectPage {
    Q_OBJECT

public:
    explicit CVDBlindDetect(QWidget* parent = nullptr);
    QComboBox* sensitivity() const { return m_sensitivity; }

private:
    QComboBox* m_sensitivity = nullptr;
};
