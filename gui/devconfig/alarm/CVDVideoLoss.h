#pragma once
// The video loss page (type 45, 2576 bytes): enable byte 20 and the event
// linkage from byte 24 (its interval is kept as read). Saved by its tab
// container. GUI thread only.

#include "CVDDetectPage.h"

class CVDVideoLoss : public CVDDetectPage {
    Q_OBJECT

public:
    explicit CVDVideoLoss(QWidget* parent = nullptr);
};
