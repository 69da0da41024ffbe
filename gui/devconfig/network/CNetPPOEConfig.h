#pragma once
// The "PPPOE" tab (type 9, 212 bytes): dial-up switch, account, password
// and the address field (enabled only by a fill with the switch on). Texts
// are limited to their fields; an address that is not complete is saved as
// 0.0.0.0. GUI thread only.

#include "CNetServicePage.h"

class QLineEdit;

class CNetPPOEConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetPPOEConfig(QWidget* parent = nullptr);

public slots:
    void onCheckEnabledChanged(int state) override;

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QLineEdit* m_ip = nullptr;
};
