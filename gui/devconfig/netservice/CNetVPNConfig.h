#pragma once
// The VPN page (type 31): Enable, user name, password and the server, given
// by name and port or by address as byte 0 of the block says. The address
// field shows and writes the server address (offset 140); the IP field of
// the address form shows the address at offset 8 and writes nothing. Not
// placed by any window.

#include "CNetServiceForm.h"

class QLabel;
class QLineEdit;

class CNetVPNConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetVPNConfig(QWidget* parent = nullptr);

protected:
    void fillMore() override;
    bool gatherMore() override;

private:
    QLabel* m_hostLabel = nullptr;
    QLineEdit* m_host = nullptr;
    QLineEdit* m_serverName = nullptr;
    QLineEdit* m_port = nullptr;
    QLineEdit* m_address = nullptr;
};
