#pragma once
// The SPVMN registration page (type 30): its form lays out a registration,
// but no field is bound to the block; a save sends the block as the last
// answer left it. Not placed by any window.

#include "CNetServiceForm.h"

class CNetSPVMNConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetSPVMNConfig(QWidget* parent = nullptr);
};
