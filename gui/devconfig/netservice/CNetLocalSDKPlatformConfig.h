#pragma once
// The platform access page (type 29): Enable (a 32-bit flag), network
// operator (a value without an item is left as read), net service, ID, user
// name, password and the server's address and port. Not placed by any
// window.

#include "CNetServiceForm.h"

class QCheckBox;

class CNetLocalSDKPlatformConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetLocalSDKPlatformConfig(QWidget* parent = nullptr);

protected:
    void fillMore() override;
    bool gatherMore() override;

private:
    QCheckBox* m_enable = nullptr;
};
