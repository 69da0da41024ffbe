#pragma once
// The "PPPOE" tab (type 9, 212 bytes): dial-up switch, account, password
// and the address field. Texts are limited to their fields; an address that
// is not complete is saved as 0.0.0.0. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetPPOEConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetPPOEConfig(QWidget* parent = nullptr);

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QList<CFieldBinding> m_rows;
    QCheckBox* m_enable = nullptr;
    // The widgets that follow the enable box.
    QList<QWidget*> m_switched;
    QLineEdit* m_ip = nullptr;
};
