/*
 * Password-change dialog. initDialog copies the account block, clears all three password fields
 * and lists the users not hidden on the channel, keeping each name as its item data. onbtnOK
 * checks the new password against its confirmation. It then packs the user name, old password and
 * new password into a zeroed record at fixed offsets, sends it and zeroes its own copy. The answer
 * comes back through onUpdateModifyPasswordResult from the page.
 */
#include "CUserManagerModifyPassword.h"

#include "AccountDialogForm.h"
#include "CUserAccountBlock.h"
#include "UserAccountTexts.h"
#include "devconfig/frame/CBlockView.h"
#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace UserAccount;

namespace {
// Translation context for the form's labels and buttons.
const char* const kContext = "CUserManagerModifyPassword";
}

CUserManagerModifyPassword::CUserManagerModifyPassword(QWidget* parent)
    : CAccountDialog(parent)
{
    setObjectName(QStringLiteral("CUserManagerModifyPassword"));
    setWindowTitle(QStringLiteral("CUserManagerModifyPassword"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(40, 60, 40, 40);
    outer->setHorizontalSpacing(10);
    outer->setVerticalSpacing(20);
    auto* fields = new QGridLayout;
    // No gap between labels and fields; rows are 20 apart.
    fields->setHorizontalSpacing(0);
    fields->setVerticalSpacing(20);
    // Made in this order, which is the focus order.
    m_new = AccountForm::passwordEdit("lineEditNewPassword", this);
    m_old = AccountForm::passwordEdit("lineEditOldPassword", this);
    m_confirm = AccountForm::passwordEdit("lineEditConfirmPassword", this);
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("comboBoxUserName"));
    m_user->setMinimumSize(120, 25);
    for (QLineEdit* e : {m_new, m_old, m_confirm})
        e->setMinimumWidth(150);
    fields->addWidget(AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "User Name"),
                                         "labelUserName", this),
                      0, 0);
    fields->addWidget(m_user, 0, 1);
    fields->addWidget(AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "Old Password"),
                                         "labelOldPassword", this),
                      1, 0);
    fields->addWidget(m_old, 1, 1);
    fields->addWidget(AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "New Password"),
                                         "labelNewPassword", this),
                      2, 0);
    fields->addWidget(m_new, 2, 1);
    fields->addWidget(AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "Confirm Password"),
                                         "labelConfirmPassword", this),
                      3, 0);
    fields->addWidget(m_confirm, 3, 1);
    outer->addLayout(fields, 0, 0);
    outer->addLayout(
        AccountForm::buttonRow(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyPassword", "OK"), this, &m_ok, &m_cancel),
        1, 0);
    finishForm(448, 314);

    setOkButton(m_ok);
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CUserManagerModifyPassword::onbtnCancel);
}

int CUserManagerModifyPassword::initDialog(long device, int channel, int commandType,
                                           const QByteArray& accountBlock)
{
    // -1 tells the page not to open the dialog.
    if (!prepare(device, channel, commandType, accountBlock))
        return -1;
    // Passwords typed on an earlier open are not shown again.
    clearSecrets();
    m_user->clear();
    const CUserAccountBlock block(accounts());
    for (int u = 0; u < block.userCount(); ++u) {
        const QString name = block.userName(u);
        // The same hiding rule as the page's table, so the listed users match the table.
        if (!CUserAccountBlock::hiddenOnChannel(name, channel))
            m_user->addItem(name, name);
    }
    return 1;
}

void CUserManagerModifyPassword::onbtnOK()
{
    // A mismatch sends nothing and keeps what was typed.
    if (m_confirm->text() != m_new->text()) {
        FancyMessageBox::showMessage(tr("The new password and its confirmation do not match."));
        return;
    }
    // The record starts as zeros, so each field holds zeros after its text.
    QByteArray record(kModifyPasswordSize, '\0');
    CBlockView r(&record);
    // Name at 0, old password at kPasswordOldAt and new at kPasswordNewAt, each field kNameSize
    // wide.
    r.setText(0, kNameSize, m_user->currentData().toString());
    r.setText(kPasswordOldAt, kNameSize, m_old->text());
    r.setText(kPasswordNewAt, kNameSize, m_new->text());
    send(record);
    // Zeroes this copy of the passwords once it has been handed to send.
    wipe(record);
}

void CUserManagerModifyPassword::onbtnCancel()
{
    reject();
}

void CUserManagerModifyPassword::onUpdateModifyPasswordResult(int result)
{
    showResult(ModifyPassword, result);
}

void CUserManagerModifyPassword::clearSecrets()
{
    // Empties the three password fields; initDialog calls this on every open.
    m_old->clear();
    m_new->clear();
    m_confirm->clear();
}
