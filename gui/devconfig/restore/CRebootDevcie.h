#pragma once
// A configuration page that opens an empty modal CRebootDialog each time it
// is shown. It holds no block, asks the window for nothing and sends
// nothing; no window places it. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class CRebootDevcie : public CConfigPageBase {
public:
    explicit CRebootDevcie(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
};
