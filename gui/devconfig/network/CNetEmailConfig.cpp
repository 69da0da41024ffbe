/*
 * Builds the Email tab on CNetServicePage and adds a recipient kept outside the bindings, plus a
 * mail test. fillConfig remembers the device and channel the block belongs to and the recipient as
 * shown, and gatherConfig writes the recipient only when it was edited. onbtnTest gathers the form
 * and sends the whole block as type 6 to the remembered device. onUpdateNetEmailTestResult
 * re-enables the button and reports the answer.
 */
#include "CNetEmailConfig.h"

#include "app/CGlobalLogic.h"
#include "devconfig/frame/ConfigPageHelpers.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Layout: server 4..67, port 72..75, user 76..139, password 140..203, secure byte 208, sender
// 209..272, recipient area 273..592 (320 bytes) and subject from 593.
enum Offset {
    On = 0,
    Server = 4,
    Port = 72,
    UserName = 76,
    Password = 140,
    Secure = 208,
    Sender = 209,
    Recipients = 273,
    Subject = 593,
};
constexpr int kTextWidth = 64;
constexpr int kRecipientArea = 320;
constexpr int kMailTest = 6;

} // namespace

CNetEmailConfig::CNetEmailConfig(QWidget* parent)
    : CNetServicePage(5, "Update Email Config", parent)
{
    setObjectName(QStringLiteral("CNetEmailConfig"));
    setWindowTitle(QStringLiteral("CNetEmailConfig"));
    QGridLayout* grid = formGrid();
    QCheckBox* enable = makeCheckBox(this, "checkBoxEnable", tr("Enable"));
    m_test = new QPushButton(tr("Test"), this);
    m_test->setObjectName(QStringLiteral("pushButtonTest"));
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("labelStatus"));
    grid->addWidget(enable, 0, 0);
    grid->addWidget(m_test, 0, 1);
    grid->addWidget(m_status, 0, 2);
    QLineEdit* server = addEditRow(grid, 1, "label", tr("SMTP Server"), "lineEditSMTPServerAddr");
    QLineEdit* port = addEditRow(grid, 2, "label_2", tr("Port"), "lineEditSMTPPort");
    port->setValidator(new QIntValidator(0, 65535, this));
    QCheckBox* secure = makeCheckBox(this, "checkBoxSafeConnection", tr("This server requires a secure connection"));
    grid->addWidget(secure, 3, 0, 1, 2);
    QLineEdit* user = addEditRow(grid, 4, "label_3", tr("User Name"), "lineEditUserName");
    QLineEdit* password = addEditRow(grid, 5, "label_4", tr("Password"), "lineEditPassword");
    password->setEchoMode(QLineEdit::Password);
    QLineEdit* sender = addEditRow(grid, 6, "label_5", tr("Sender"), "lineEditSender");
    m_recipient = addEditRow(grid, 7, "label_6", tr("Recipient"), "lineEditRecipient");
    // The recipient edit is capped at kRecipientWidth, leaving room for the NUL that is written
    // with it.
    limitTextBytes(m_recipient, kRecipientWidth);
    QLineEdit* subject = addEditRow(grid, 8, "label_7", tr("Subject"), "lineEditSubject");
    grid->setRowStretch(9, 1);
    grid->setColumnStretch(3, 1);
    using B = CFieldBinding;
    setFields({B::row(On, B::Flag, 1, enable), B::row(Port, B::IntEdit, 4, port),
               B::row(Server, B::Text, kTextWidth, server), B::row(Sender, B::Text, kTextWidth, sender),
               B::row(Subject, B::Text, kTextWidth, subject), B::row(UserName, B::Text, kTextWidth, user),
               B::row(Password, B::Text, kTextWidth, password), B::row(Secure, B::Flag, 1, secure)},
              enable, {secure, password, m_recipient, sender, port, server, subject, user, m_test});
    connect(m_test, &QPushButton::clicked, this, &CNetEmailConfig::onbtnTest);
}

void CNetEmailConfig::fillConfig()
{
    m_testDevice = heldDevice();
    m_testChannel = heldChannel();
    const QString recipients = view().text(Recipients, kRecipientArea);
    // A stored "none" is shown as empty. Because gatherConfig compares against the shown text, an
    // untouched empty edit leaves "none" in the block.
    m_recipientShown = recipients == QLatin1String("none") ? QString() : recipients;
    m_recipient->setText(m_recipientShown);
    // The base fill runs after the recipient and device are taken, and the status is cleared
    // afterwards.
    CNetServicePage::fillConfig();
    m_status->clear();
}

bool CNetEmailConfig::gatherConfig()
{
    CNetServicePage::gatherConfig();
    // One recipient at the start of the area, with its NUL, so nothing of
    // an older list follows it; a recipient left as shown stays as read.
    if (m_recipient->text() != m_recipientShown)
        view().setText(Recipients, kRecipientWidth, m_recipient->text());
    return true;
}

void CNetEmailConfig::onbtnTest()
{
    // The test is sent only while the page is Ready.
    if (state() != State::Ready)
        return;
    // The test uses the form as currently edited, not the block as last read.
    gatherConfig();
    m_test->setEnabled(false);
    m_status->setText(tr("Checking..."));
    const QByteArray& block = configBlock();
    // The whole block goes out under type 6, addressed to the device and channel remembered at the
    // last fill.
    CGlobalLogic::instance()->setDeviceConfig(m_testDevice, m_testChannel, kMailTest, block.constData(),
                                              block.size());
}

void CNetEmailConfig::onUpdateNetEmailTestResult(long device, int channel, int result)
{
    m_test->setEnabled(true);
    // An answer for another device or channel shows "Check failed." A result of 1 passes, and any
    // other value reports a connection failure.
    if (device == m_testDevice && channel == m_testChannel)
        m_status->setText(result == 1 ? tr("Test passed.") : tr("Could not connect to the server."));
    else
        m_status->setText(tr("Check failed."));
}
