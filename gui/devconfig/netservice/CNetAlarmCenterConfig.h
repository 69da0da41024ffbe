#pragma once
// The alarm centre page (type 21): five entries of 276 bytes, one per
// protocol the device offers ("NONE" entries are not listed): Enable,
// server address and port, alarm report and log report of the entry chosen
// in the list. Not placed by any window.

#include "CNetEntryPage.h"

class CNetAlarmCenterConfig : public CNetEntryPage {
    Q_OBJECT

public:
    explicit CNetAlarmCenterConfig(QWidget* parent = nullptr);

    static constexpr int kEntrySize = 276;
};
