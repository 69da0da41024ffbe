#pragma once
// The mobile monitoring page (type 17): service on and its port. Not placed
// by any window.

#include "CNetServiceForm.h"

class CNetMobileConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetMobileConfig(QWidget* parent = nullptr);
};
