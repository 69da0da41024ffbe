#pragma once
// The NTP page (type 14): Enable, the server (a host name or an address, free
// text), port, time zone (a value without an item is left as read) and the
// update interval in minutes. Not placed by any window.

#include "CNetServiceForm.h"

class CNetNTPConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetNTPConfig(QWidget* parent = nullptr);
};
