#pragma once
// The "DAS" tab (type 3, 264 bytes): registration with a DAS server
// (switch, serial number, server address and port, user name, password).
// Texts are limited to their fields; nothing of the account reaches the
// debug output. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetDASConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetDASConfig(QWidget* parent = nullptr);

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
};
