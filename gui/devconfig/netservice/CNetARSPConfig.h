#pragma once
// The ARSP page (type 15): five entries of 344 bytes, one per server type
// the device offers ("None" entries are not listed; "NanRui" shows as
// "IPServer"): Enable, server address and port, update interval, user name
// and password of the entry chosen in the list. Not placed by any window.

#include "CNetEntryPage.h"

class CNetARSPConfig : public CNetEntryPage {
    Q_OBJECT

public:
    explicit CNetARSPConfig(QWidget* parent = nullptr);

    static constexpr int kEntrySize = 344;
};
