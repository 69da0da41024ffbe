#pragma once
// The domain server page (type 26): Enable, server name and port, user name
// and password. The heart field is shown and never bound. Not placed by any
// window.

#include "CNetServiceForm.h"

class CNetDomainServerSetConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetDomainServerSetConfig(QWidget* parent = nullptr);
};
