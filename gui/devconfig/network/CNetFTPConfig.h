#pragma once
// The "FTP" tab (type 7, 472 bytes): switch, server address and port
// (corrected into 1 to 65535), anonymous login or user name and password,
// largest file length and remote path. After a fill the account follows the
// switch alone; a later change of "Anonymous" disables it. GUI thread only.

#include "CNetServicePage.h"

class QLineEdit;

class CNetFTPConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetFTPConfig(QWidget* parent = nullptr);

public slots:
    void oncheckBoxAnonymousChanged(int state);

private:
    QLineEdit* m_user = nullptr;
    QLineEdit* m_password = nullptr;
};
