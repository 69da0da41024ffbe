/*
 * Dialog that deletes one device group. initDialog copies the account block through prepare, fills
 * the combo with group names in block order, and shows the chosen group's name and memo; the memo
 * field is laid out but hidden. onbtnOK asks for confirmation, sends the group's record and
 * remembers its index in m_sentIndex. onUpdateDeleteGroupResult, reached through the page's
 * signal, shows the result and on success removes that group from both the copy and the combo.
 */
#include "CUserManagerDeleteGroup.h"

#include "AccountDialogForm.h"
#include "CUserAccountBlock.h"
#include "UserAccountTexts.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace UserAccount;

namespace {
// Translation context for the form's labels and buttons.
const char* const kContext = "CUserManagerDeleteGroup";
}

CUserManagerDeleteGroup::CUserManagerDeleteGroup(QWidget* parent)
    : CAccountDialog(parent)
{
    setObjectName(QStringLiteral("CUserManagerDeleteGroup"));
    setWindowTitle(QStringLiteral("CUserManagerDeleteGroup"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(40, 60, 40, 40);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(20);
    m_groups = new QComboBox(this);
    m_groups->setObjectName(QStringLiteral("comboBoxGroup"));
    m_groups->setMinimumSize(110, 25);
    m_name = AccountForm::textEdit("lineEditGroupName", 16, this);
    m_memo = AccountForm::textEdit("lineEditDescribe", 25, this);
    m_memo->setMinimumWidth(200);
    QLabel* memoLabel =
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerDeleteGroup", "Memo"), "labelDescribe", this);
    grid->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerDeleteGroup", "Group"), "labelGroup", this), 0, 0);
    grid->addWidget(m_groups, 0, 1);
    grid->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerDeleteGroup", "Group Name"), "labelGroupName", this),
        1, 0);
    grid->addWidget(m_name, 1, 1);
    grid->addWidget(memoLabel, 2, 0);
    grid->addWidget(m_memo, 2, 1);
    memoLabel->hide();
    m_memo->hide();
    grid->addLayout(
        AccountForm::buttonRow(kContext, QT_TRANSLATE_NOOP("CUserManagerDeleteGroup", "OK"), this, &m_ok, &m_cancel), 3,
        0, 1, 3);
    finishForm(484, 267);

    setOkButton(m_ok);
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CUserManagerDeleteGroup::onbtnCancel);
    connect(m_groups, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerDeleteGroup::onGroupNameChanged);
}

int CUserManagerDeleteGroup::initDialog(long device, int channel, int commandType, const QByteArray& accountBlock)
{
    // 0 tells the page not to open the dialog.
    if (!prepare(device, channel, commandType, accountBlock))
        return 0;
    const CUserAccountBlock block(accounts());
    // Blocking signals stops the clear and each addItem from calling onGroupNameChanged; it is
    // called once at the end instead.
    m_groups->blockSignals(true);
    m_groups->clear();
    for (int g = 0; g < block.groupCount(); ++g)
        m_groups->addItem(block.groupName(g), block.groupName(g));
    m_groups->blockSignals(false);
    m_name->clear();
    m_memo->clear();
    // The index is 0 when there are groups and -1 when there are none, and -1 leaves the fields
    // empty.
    onGroupNameChanged(m_groups->currentIndex());
    return 1;
}

void CUserManagerDeleteGroup::onGroupNameChanged(int index)
{
    if (index < 0)
        return;
    const CUserAccountBlock block(accounts());
    // Combo index equals group index in the copy because the combo is filled in block order.
    m_name->setText(block.groupName(index));
    m_memo->setText(block.groupMemo(index));
}

void CUserManagerDeleteGroup::onbtnOK()
{
    const int d = m_groups->currentIndex();
    const CUserAccountBlock block(accounts());
    const QByteArray record = block.groupRecord(d);
    // No group: nothing to send.
    if (d < 0 || record.size() != kGroupSize || isPending())
        return;
    // Closing the question without a button keeps the group.
    if (CMessageBox::question(this, tr("Confirm"), tr("Delete the group \"%1\"?").arg(block.groupName(d)), tr("Yes"),
                              tr("No"), QString(), 0, -1) != 0)
        return;
    // Whether a group that still has users may go is the device's answer.
    if (send(record))
        m_sentIndex = d;
}

void CUserManagerDeleteGroup::onbtnCancel()
{
    reject();
}

void CUserManagerDeleteGroup::onUpdateDeleteGroupResult(int result)
{
    FancyMessageBox::showMessage(resultText(DeleteGroup, result));
    const int d = m_sentIndex;
    // Reset before anything else, so a second result cannot remove a group again.
    m_sentIndex = -1;
    if (result <= 0 || d < 0)
        return;
    // The deleted group leaves the copy and the list in step.
    if (!CUserAccountBlock::removeGroup(accountsForEdit(), d))
        return;
    // The combo is changed quietly; with 4 groups, deleting group 2 leaves 3 and selects group 0.
    m_groups->blockSignals(true);
    m_groups->removeItem(d);
    m_groups->setCurrentIndex(m_groups->count() > 0 ? 0 : -1);
    m_groups->blockSignals(false);
    m_name->clear();
    m_memo->clear();
    // Fills the name and memo for the newly selected group, or leaves them empty when no group is
    // left.
    onGroupNameChanged(m_groups->currentIndex());
}
