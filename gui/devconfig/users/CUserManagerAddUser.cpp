/*
 * A dialog for adding a user. initDialog copies the block, resets the fields and fills the group
 * list; choosing a group lists that group's rights in the table. OK checks the name and that both
 * passwords match. It then builds a zeroed user record with the name, password, memo, group,
 * sharable flag and checked rights, sends it and wipes the local record. The password fields are
 * cleared at each opening and, through clearSecrets, when the dialog closes.
 */
#include "CUserManagerAddUser.h"

#include "AccountDialogForm.h"
#include "CRightsTableModel.h"
#include "CUserAccountBlock.h"
#include "devconfig/frame/CBlockView.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

using namespace UserAccount;

namespace {
// The translation context for the form's texts; it matches the context given to QT_TRANSLATE_NOOP.
const char* const kContext = "CUserManagerAddUser";
}

CUserManagerAddUser::CUserManagerAddUser(QWidget* parent)
    : CAccountDialog(parent)
{
    setObjectName(QStringLiteral("CUserManagerAddUser"));
    setWindowTitle(QStringLiteral("CUserManagerAddUser"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(40, 60, 40, 40);
    outer->setSpacing(10);
    auto* fields = new QGridLayout;
    fields->setSpacing(6);
    m_name = AccountForm::textEdit("lineEditUserName", 15, this);
    m_sharable =
        AccountForm::checkBox(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "Sharable"), "checkBoxSharable", this);
    m_password = AccountForm::passwordEdit("lineEditUserPassword", this);
    m_confirm = AccountForm::passwordEdit("lineEditConfirmPassword", this);
    m_memo = AccountForm::textEdit("lineEditDescribe", 25, this);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("comboBoxGroup"));
    m_group->setMinimumSize(120, 25);
    m_selectAll = AccountForm::checkBox(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "Select All"),
                                        "checkBoxSelectAll", this);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "User Name"), "labelUserName", this), 0,
        0);
    fields->addWidget(m_name, 0, 1);
    fields->addWidget(m_sharable, 0, 2);
    fields->addWidget(AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "Password"),
                                         "labelUserPassword", this),
                      1, 0);
    fields->addWidget(m_password, 1, 1);
    fields->addWidget(AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "Confirm Password"),
                                         "labelConfirmPassword", this),
                      1, 2);
    fields->addWidget(m_confirm, 1, 3);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "Memo"), "labelDescribe", this), 2, 0);
    fields->addWidget(m_memo, 2, 1);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "Group"), "labelGroup", this), 3, 0);
    fields->addWidget(m_group, 3, 1);
    fields->addWidget(m_selectAll, 4, 0);
    fields->setColumnStretch(4, 1);
    outer->addLayout(fields, 0, 0, 1, 2);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewRight"));
    outer->addWidget(m_table, 1, 0, 1, 2);
    outer->addLayout(
        AccountForm::buttonRow(kContext, QT_TRANSLATE_NOOP("CUserManagerAddUser", "OK"), this, &m_ok, &m_cancel), 2, 0,
        1, 2);
    // Sized and centred once the layout is complete.
    finishForm(549, 679);

    m_selectAll->setChecked(false);
    // Sharable starts checked; initDialog checks it again at each opening.
    m_sharable->setChecked(true);
    m_rights = new CRightsTableModel(this);
    m_rights->setupView(m_table);
    // Registered so that send can disable OK while a command waits and takeResult can enable it
    // again.
    setOkButton(m_ok);
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerAddUser::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CUserManagerAddUser::onbtnCancel);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserManagerAddUser::onIsSelectAll);
    connect(m_group, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerAddUser::onGroupNameChanged);
}

int CUserManagerAddUser::initDialog(long device, int channel, int commandType, const QByteArray& accountBlock,
                                    const RightNameLists& names)
{
    // A block of the wrong size leaves the dialog as it was and returns 0.
    if (!prepare(device, channel, commandType, accountBlock))
        return 0;
    m_selectAll->setChecked(false);
    m_sharable->setChecked(true);
    m_names = names;
    m_name->clear();
    // The override clears both password fields, so nothing typed at an earlier opening remains.
    clearSecrets();
    m_memo->clear();
    const CUserAccountBlock block(accounts());
    // Signals are blocked while the list is filled. The first addItem already makes index 0
    // current, so setCurrentIndex(0) below emits nothing, which is why onGroupNameChanged is
    // called explicitly.
    m_group->blockSignals(true);
    m_group->clear();
    for (int g = 0; g < block.groupCount(); ++g)
        m_group->addItem(block.groupName(g), block.groupName(g));
    m_group->blockSignals(false);
    // The table is cleared first, so with no groups it stays empty and OK returns without sending.
    m_rights->clearRights();
    if (m_group->count() > 0) {
        m_group->setCurrentIndex(0);
        onGroupNameChanged(0);
    }
    return 1;
}

void CUserManagerAddUser::onGroupNameChanged(int index)
{
    if (index < 0)
        return;
    const CUserAccountBlock block(accounts());
    // The table lists only the chosen group's rights, not every right in the block.
    const QStringList rights = block.groupRights(index);
    m_rights->setRights(rights, m_names);
    // Rows whose name is among the block's right names are checked. Example: group rights {A, B}
    // and block rights {A, C} leave A checked and B unchecked.
    m_rights->checkNames(block.rightNames());
}

void CUserManagerAddUser::onIsSelectAll(int state)
{
    m_rights->setAllChecked(state == Qt::Checked);
}

void CUserManagerAddUser::onbtnOK()
{
    // A name that nameAllowed refuses gets the message, and nothing is sent.
    if (!nameAllowed(m_name->text())) {
        FancyMessageBox::showMessage(
            tr("A user name cannot be empty, contain . [ ] % \" or \\, or begin with &"));
        return;
    }
    // The two fields must match exactly; any difference stops the send.
    if (m_password->text() != m_confirm->text()) {
        FancyMessageBox::showMessage(tr("The password and its confirmation do not match."));
        return;
    }
    // Without a group there is no right or group name to send.
    if (m_group->currentIndex() < 0)
        return;
    // The record starts zeroed, so unused text bytes and right slots go out as zero.
    QByteArray record(kUserSize, '\0');
    CBlockView r(&record);
    r.setText(UserAt::Memo, kNameSize, m_memo->text());
    r.setText(UserAt::Name, kNameSize, m_name->text());
    r.setText(UserAt::Password, kNameSize, m_password->text());
    // The group is sent by the name stored as item data, spelled as the block spells it.
    r.setText(UserAt::Group, kNameSize, m_group->currentData().toString());
    // The flag byte is 1 when checked and 0 otherwise.
    r.setU8(UserAt::Sharable, m_sharable->isChecked() ? 1 : 0);
    CUserAccountBlock::writeRights(r, UserAt::RightCount, UserAt::Rights, m_rights->checkedNames());
    send(record);
    // The local record holding the password is wiped once send has been called, whether or not
    // send accepted it.
    wipe(record);
}

void CUserManagerAddUser::onbtnCancel()
{
    reject();
}

void CUserManagerAddUser::onUpdateAddUserResult(int result)
{
    // Reports the add-user result; a success closes the dialog.
    showResult(AddUser, result);
}

// Called by CAccountDialog when the dialog closes and by initDialog at each opening.
void CUserManagerAddUser::clearSecrets()
{
    m_password->clear();
    m_confirm->clear();
}
