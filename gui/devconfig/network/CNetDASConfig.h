#pragma once
// The "DAS" tab (type 3, 264 bytes): registration with a DAS server
// (switch, serial number, server address and port, user name, password).
// Texts are limited to their fields; nothing of the account reaches the
// debug output. GUI thread only.

#include "CNetServicePage.h"

class CNetDASConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetDASConfig(QWidget* parent = nullptr);
};
