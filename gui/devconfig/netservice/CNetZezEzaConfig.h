#pragma once
// The main and extra server page (type 27): Enable, the addresses and ports
// of the main and the extra server. Not placed by any window.

#include "CNetServiceForm.h"

class CNetZezEzaConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetZezEzaConfig(QWidget* parent = nullptr);
};
