#pragma once
// The phone message alarm page (type 24): Enable, three phone numbers and
// the send count. Not placed by any window; a window adds it as a tab.

#include "CNetServiceForm.h"

class CNetPhoneConfig : public CNetServiceForm {
    Q_OBJECT

public:
    explicit CNetPhoneConfig(QWidget* parent = nullptr);
};
