#pragma once
// The "FTP" tab (type 7, 472 bytes): switch, server address and port
// (corrected into 1 to 65535), anonymous login or user name and password,
// largest file length and remote path. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetFTPConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetFTPConfig(QWidget* parent = nullptr);

public slots:
    void onCheckEnabledChanged(int state);
    void oncheckBoxAnonymousChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QList<CFieldBinding> m_rows;
    QCheckBox* m_enable = nullptr;
    // The widgets that follow the enable box.
    QList<QWidget*> m_switched;
    QCheckBox* m_anonymous = nullptr;
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};
