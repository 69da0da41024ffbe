#pragma once
// The NTP page (type 14): Enable, the server (a host name or an address, free
// text), port, time zone (a value without an item is left as read) and the
// update interval in minutes. Not placed by any window.

#include "CNetServicePage.h"

class CNetNTPConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetNTPConfig(QWidget* parent = nullptr);
};
