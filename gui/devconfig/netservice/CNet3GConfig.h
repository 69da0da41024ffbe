#pragma once
// The 3G page (type 16): link on, radio standard, access point name, dial
// number, dial-up user and password, address of the link. A radio standard
// without an item is left as read. Not placed by any window.

#include "CNetServiceForm.h"

class CNet3GConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNet3GConfig(QWidget* parent = nullptr);
};
