/*
 * Edit-user dialog. The user combo stores each user's block index as its item data, beside fields
 * for the new name, memo, sharable flag and group, and a table of rights. Choosing a user fills
 * the fields and rebuilds the group combo. That rebuilds the rights table from the chosen group's
 * rights and checks the rights the user holds, and Select All checks or unchecks every right.
 * onbtnOK writes the user's current name, then a user record at kModifyUserRecordAt, into a zeroed
 * kModifyUserSize buffer and sends it.
 */
#include "CUserManagerModifyUser.h"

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
// Translation context for the form's labels, check boxes and buttons.
const char* const kContext = "CUserManagerModifyUser";
}

CUserManagerModifyUser::CUserManagerModifyUser(QWidget* parent)
    : CAccountDialog(parent)
{
    setObjectName(QStringLiteral("CUserManagerModifyUser"));
    setWindowTitle(QStringLiteral("CUserManagerModifyUser"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(60, 60, 60, 40);
    outer->setSpacing(6);
    auto* fields = new QGridLayout;
    fields->setSpacing(6);
    m_user = new QComboBox(this);
    m_user->setObjectName(QStringLiteral("comboBoxUserName"));
    m_newName = AccountForm::textEdit("lineEditUser", 16, this);
    m_sharable = AccountForm::checkBox(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Sharable"),
                                       "checkBoxSharable", this);
    m_memo = AccountForm::textEdit("lineEditDescribe", 25, this);
    m_group = new QComboBox(this);
    m_group->setObjectName(QStringLiteral("comboBoxGroup"));
    m_selectAll = AccountForm::checkBox(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Select All"),
                                        "checkBoxSelectAll", this);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "User Name"), "labelUserName", this), 0,
        0);
    fields->addWidget(m_user, 0, 1, 1, 2);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "User"), "labelUser", this), 1, 0);
    fields->addWidget(m_newName, 1, 1, 1, 3);
    fields->addWidget(m_sharable, 1, 4);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Memo"), "labelDescribe", this), 2, 0);
    fields->addWidget(m_memo, 2, 1, 1, 4);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Group"), "labelGroup", this), 3, 0);
    fields->addWidget(m_group, 3, 1, 2, 2);
    fields->addWidget(m_selectAll, 5, 0);
    // The empty column 5 takes the spare width, so the fields keep their size at the left.
    fields->setColumnStretch(5, 1);
    outer->addLayout(fields, 0, 0);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewRight"));
    outer->addWidget(m_table, 1, 0);
    outer->addLayout(
        AccountForm::buttonRow(kContext, QT_TRANSLATE_NOOP("CUserManagerModifyUser", "Modify"), this, &m_ok, &m_cancel),
        2, 0);
    finishForm(590, 677);

    // Defaults until initDialog fills the form from a user.
    m_selectAll->setChecked(false);
    m_sharable->setChecked(true);
    m_rights = new CRightsTableModel(this);
    // The model sets up and fills the rights table shown in m_table.
    m_rights->setupView(m_table);
    setOkButton(m_ok);
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CUserManagerModifyUser::onbtnCancel);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserManagerModifyUser::onIsSelectAll);
    connect(m_group, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerModifyUser::onGroupNameChanged);
    connect(m_user, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerModifyUser::onUserNameChanged);
}

int CUserManagerModifyUser::initDialog(long device, int channel, int commandType, const QByteArray& accountBlock,
                                       const RightNameLists& names)
{
    // 0 tells the page not to open the dialog.
    if (!prepare(device, channel, commandType, accountBlock))
        return 0;
    m_selectAll->setChecked(false);
    // Kept so that each group change can label the rights table.
    m_names = names;
    const CUserAccountBlock block(accounts());
    m_user->blockSignals(true);
    m_user->clear();
    for (int u = 0; u < block.userCount(); ++u) {
        const QString name = block.userName(u);
        if (!CUserAccountBlock::hiddenOnChannel(name, channel))
            m_user->addItem(name, u);
    }
    m_user->blockSignals(false);
    m_newName->clear();
    m_memo->clear();
    // The group list is emptied quietly and refilled only when a user is chosen.
    m_group->blockSignals(true);
    m_group->clear();
    m_group->blockSignals(false);
    m_rights->clearRights();
    // The first added item is already current, so setCurrentIndex(0) emits nothing, and the fields
    // are filled by calling the slot directly.
    if (m_user->count() > 0) {
        m_user->setCurrentIndex(0);
        onUserNameChanged(0);
    }
    return 1;
}

// Gives the block index of the chosen user, or -1 when nothing is chosen, the data is not a
// number, or the index is beyond the copy's user count.
int CUserManagerModifyUser::chosenUser() const
{
    if (m_user->currentIndex() < 0)
        return -1;
    bool ok = false;
    const int u = m_user->currentData().toInt(&ok);
    return ok && u < CUserAccountBlock(accounts()).userCount() ? u : -1;
}

void CUserManagerModifyUser::onUserNameChanged(int index)
{
    if (index < 0)
        return;
    // Item data is the block index, not the combo position.
    const int u = m_user->itemData(index).toInt();
    const CUserAccountBlock block(accounts());
    if (u < 0 || u >= block.userCount())
        return;
    m_newName->setText(block.userName(u));
    m_memo->setText(block.userMemo(u));
    // "Sharable" as the device holds it for this user.
    m_sharable->setChecked(block.userSharable(u) != 0);
    const QString group = block.userGroup(u);
    m_group->blockSignals(true);
    m_group->clear();
    int chosen = 0;
    // The group whose name matches the user's is selected; with no match the first group stays
    // chosen.
    for (int g = 0; g < block.groupCount(); ++g) {
        m_group->addItem(block.groupName(g), block.groupName(g));
        if (block.groupName(g) == group)
            chosen = g;
    }
    // With no groups the combo shows nothing and the rights table stays empty.
    m_group->setCurrentIndex(m_group->count() > 0 ? chosen : -1);
    m_group->blockSignals(false);
    // Signals were blocked, so the rights table is rebuilt by a direct call.
    onGroupNameChanged(m_group->currentIndex());
}

void CUserManagerModifyUser::onGroupNameChanged(int index)
{
    // Cleared first, so every early return leaves an empty table.
    m_rights->clearRights();
    const int u = chosenUser();
    if (index < 0 || u < 0)
        return;
    const CUserAccountBlock block(accounts());
    // The rights offered are the group's, and the ones checked are those the user holds; the index
    // is the group's block index because the combo is filled in block order.
    m_rights->setRights(block.groupRights(index), m_names);
    m_rights->checkNames(block.userRights(u));
}

void CUserManagerModifyUser::onIsSelectAll(int state)
{
    // Only a fully checked box selects every right; unchecking clears them all.
    m_rights->setAllChecked(state == Qt::Checked);
}

void CUserManagerModifyUser::onbtnOK()
{
    if (!nameAllowed(m_newName->text())) {
        FancyMessageBox::showMessage(
            tr("A user name cannot be empty, contain . [ ] % \" or \\, or begin with &"));
        return;
    }
    const int u = chosenUser();
    // Nothing is sent without both a user and a group.
    if (u < 0 || m_group->currentIndex() < 0)
        return;
    const CUserAccountBlock block(accounts());
    QByteArray record(kModifyUserSize, '\0');
    CBlockView whole(&record);
    // The leading name is the user's name as the block holds it, so the command names the user
    // even when the name is being changed.
    whole.setText(0, kNameSize, block.userName(u));
    CBlockView r = whole.sub(kModifyUserRecordAt, kUserSize);
    r.setText(UserAt::Name, kNameSize, m_newName->text());
    r.setText(UserAt::Memo, kNameSize, m_memo->text());
    r.setText(UserAt::Group, kNameSize, m_group->currentData().toString());
    // The device flag is copied unchanged from the block; the form does not edit it.
    r.setU8(UserAt::DeviceFlag, block.userDeviceFlag(u));
    r.setU8(UserAt::Sharable, m_sharable->isChecked() ? 1 : 0);
    // Writes the count of checked rights at RightCount and their names from Rights onward.
    CUserAccountBlock::writeRights(r, UserAt::RightCount, UserAt::Rights, m_rights->checkedNames());
    send(record);
}

void CUserManagerModifyUser::onbtnCancel()
{
    reject();
}

void CUserManagerModifyUser::onUpdateModifyUserResult(int result)
{
    showResult(ModifyUser, result);
}
