#pragma once
// The "Email" tab (type 5, 716 bytes): switch, SMTP server and port,
// secure connection, account, sender, one recipient and subject. Test sends
// the form as a mail test (type 6) to the device the page holds its block
// for; the window relays the answer. Texts are limited to their fields; the
// recipient takes at most 31 bytes and is written with its NUL.
// GUI thread only.

#include "CNetServicePage.h"

class QLabel;
class QLineEdit;
class QPushButton;

class CNetEmailConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetEmailConfig(QWidget* parent = nullptr);

    // The width of the recipient that the page writes (with its NUL).
    static constexpr int kRecipientWidth = 32;

public slots:
    void onbtnTest();
    void onUpdateNetEmailTestResult(long device, int channel, int result);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QLineEdit* m_recipient = nullptr;
    QPushButton* m_test = nullptr;
    QLabel* m_status = nullptr;
    QString m_recipientShown;
    long m_testDevice = 0;
    int m_testChannel = 0;
};
