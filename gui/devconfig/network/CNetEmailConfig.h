#pragma once
// The "Email" tab (type 5, 716 bytes): switch, SMTP server and port,
// secure connection, account, sender, one recipient and subject. Test sends
// the form as a mail test (type 6) to the device the page holds its block
// for; the window relays the answer. Texts are limited to their fields; the
// recipient takes at most 31 bytes and is written with its NUL.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetEmailConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetEmailConfig(QWidget* parent = nullptr);

    // The width of the recipient that the page writes (with its NUL).
    static constexpr int kRecipientWidth = 32;

public slots:
    void onCheckEnabledChanged(int state);
    void onbtnTest();
    void onUpdateNetEmailTestResult(long device, int channel, int result);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QList<CFieldBinding> m_rows;
    QCheckBox* m_enable = nullptr;
    // The widgets that follow the enable box.
    QList<QWidget*> m_switched;
    QLineEdit* m_recipient = nullptr;
    QPushButton* m_test = nullptr;
    QLabel* m_status = nullptr;
    QString m_recipientShown;
    long m_testDevice = 0;
    int m_testChannel = 0;
};
