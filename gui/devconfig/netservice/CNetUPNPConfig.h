#pragma once
// The UPnP page (type 18): the switch, and the HTTP, TCP and mobile ports of
// the mapping, shown while UPnP is on and mapped. Only the switch is saved.
// Not placed by any window.

#include "CNetServiceForm.h"

class QLineEdit;

class CNetUPNPConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetUPNPConfig(QWidget* parent = nullptr);

protected:
    void fillMore() override;

private:
    QLineEdit* m_ports[3] = {};
};
