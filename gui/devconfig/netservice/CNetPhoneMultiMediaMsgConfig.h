#pragma once
// The multimedia message alarm page (type 25): Enable, three phone numbers,
// the gateway's and the service centre's domain and port. Not placed by any
// window; a window adds it as a tab.

#include "CNetServiceForm.h"

class CNetPhoneMultiMediaMsgConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetPhoneMultiMediaMsgConfig(QWidget* parent = nullptr);
};
