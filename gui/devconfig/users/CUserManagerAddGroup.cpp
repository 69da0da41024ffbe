/*
 * A dialog for adding a group or changing one. initDialog copies the block through prepare, shows
 * the group picker only for ModifyGroup, and fills the rights table with every right the block
 * lists. Picking a group loads its name, memo and checked rights. OK checks the name, builds a
 * zeroed record (for a change, led by the group's current name) and hands it to send. The result
 * slots show the outcome and close the dialog on success.
 */
#include "CUserManagerAddGroup.h"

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
const char* const kContext = "CUserManagerAddGroup";
}

CUserManagerAddGroup::CUserManagerAddGroup(QWidget* parent)
    : CAccountDialog(parent)
{
    setObjectName(QStringLiteral("CUserManagerAddGroup"));
    setWindowTitle(QStringLiteral("CUserManagerAddGroup"));
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(40, 60, 40, 40);
    outer->setSpacing(10);
    auto* fields = new QGridLayout;
    fields->setSpacing(6);
    m_groupLabel =
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Group Name"), "labelGroupName", this);
    m_groups = new QComboBox(this);
    m_groups->setObjectName(QStringLiteral("comboBoxGroupName"));
    m_groups->setMinimumSize(110, 25);
    m_name = AccountForm::textEdit("lineEditGroup", 15, this);
    m_memo = AccountForm::textEdit("lineEditDescribe", 25, this);
    m_memo->setMinimumWidth(170);
    m_selectAll = AccountForm::checkBox(kContext, QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Select All"),
                                        "checkBoxSelectAll", this);
    fields->addWidget(m_groupLabel, 0, 0);
    fields->addWidget(m_groups, 0, 1);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Group"), "labelGroup", this), 1, 0);
    fields->addWidget(m_name, 1, 1);
    fields->addWidget(
        AccountForm::label(kContext, QT_TRANSLATE_NOOP("CUserManagerAddGroup", "Memo"), "labelDescribe", this), 2, 0);
    fields->addWidget(m_memo, 2, 1);
    fields->addWidget(m_selectAll, 3, 0);
    fields->setColumnStretch(2, 1);
    outer->addLayout(fields, 0, 0);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewRight"));
    outer->addWidget(m_table, 1, 0);
    outer->addLayout(
        AccountForm::buttonRow(kContext, QT_TRANSLATE_NOOP("CUserManagerAddGroup", "OK"), this, &m_ok, &m_cancel), 2,
        0);
    // Sized and centred once the layout is complete.
    finishForm(522, 647);

    m_rights = new CRightsTableModel(this);
    m_rights->setupView(m_table);
    // Registered so that send can disable OK while a command waits and takeResult can enable it
    // again.
    setOkButton(m_ok);
    connect(m_ok, &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnOK);
    connect(m_cancel, &QToolButton::clicked, this, &CUserManagerAddGroup::onbtnCancel);
    connect(m_selectAll, &QCheckBox::stateChanged, this, &CUserManagerAddGroup::onIsSelectAll);
    connect(m_groups, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CUserManagerAddGroup::onGroupNameChanged);
}

int CUserManagerAddGroup::initDialog(long device, int channel, int commandType, const QByteArray& accountBlock,
                                     const RightNameLists& names)
{
    // A block of the wrong size leaves the dialog as it was and returns 0.
    if (!prepare(device, channel, commandType, accountBlock))
        return 0;
    m_names = names;
    m_selectAll->setChecked(false);
    const CUserAccountBlock block(accounts());
    const bool modify = commandType == ModifyGroup;
    m_groupLabel->setVisible(modify);
    m_groups->setVisible(modify);
    // Signals are blocked so that filling the list does not call onGroupNameChanged for each item.
    // The first addItem already makes index 0 current, so setCurrentIndex(0) emits nothing; the
    // explicit call below loads the group.
    m_groups->blockSignals(true);
    m_groups->clear();
    if (modify) {
        for (int g = 0; g < block.groupCount(); ++g)
            m_groups->addItem(block.groupName(g), block.groupName(g));
        m_groups->setCurrentIndex(m_groups->count() > 0 ? 0 : -1);
    }
    m_groups->blockSignals(false);
    // Every right in the block is listed, whichever group is shown.
    m_rights->setRights(block.rightNames(), m_names);
    // For an add, this clears the fields and checks every right. For a change, it loads group 0,
    // or does nothing when the block has no groups.
    onGroupNameChanged(0);
    return 1;
}

void CUserManagerAddGroup::onGroupNameChanged(int index)
{
    if (index < 0)
        return;
    if (commandType() == ModifyGroup) {
        const CUserAccountBlock block(accounts());
        // Guards against an index beyond the clamped group count.
        if (index >= block.groupCount())
            return;
        m_name->setText(block.groupName(index));
        m_memo->setText(block.groupMemo(index));
        // Rights the group holds are checked and all other rows are unchecked.
        m_rights->checkNames(block.groupRights(index));
    } else {
        m_name->clear();
        m_memo->clear();
        // A new group starts with every listed right granted.
        m_rights->setAllChecked(true);
    }
}

void CUserManagerAddGroup::onIsSelectAll(int state)
{
    m_rights->setAllChecked(state == Qt::Checked);
}

void CUserManagerAddGroup::onbtnOK()
{
    // A name that nameAllowed refuses gets the message, and nothing is sent.
    if (!nameAllowed(m_name->text())) {
        FancyMessageBox::showMessage(
            tr("A group name cannot be empty, contain . [ ] % \" or \\, or begin with &"));
        return;
    }
    const bool modify = commandType() == ModifyGroup;
    // A change needs a picked group, whose name leads the record.
    if (modify && m_groups->currentIndex() < 0)
        return;
    // The record starts zeroed, so unused name bytes and right slots go out as zero.
    QByteArray record(modify ? kModifyGroupSize : kGroupSize, '\0');
    CBlockView whole(&record);
    if (modify)
        whole.setText(0, kNameSize, m_groups->currentData().toString());
    // For a change, the group fields go into the sub-view at kModifyGroupRecordAt, after the old
    // name at offset 0; for an add, the whole record is the group record.
    CBlockView r = modify ? whole.sub(kModifyGroupRecordAt, kGroupSize) : whole;
    r.setText(GroupAt::Memo, kNameSize, m_memo->text());
    r.setText(GroupAt::Name, kNameSize, m_name->text());
    CUserAccountBlock::writeRights(r, GroupAt::RightCount, GroupAt::Rights, m_rights->checkedNames());
    // send refuses while an earlier command waits; its return value is not checked, so the click
    // then has no effect.
    send(record);
}

void CUserManagerAddGroup::onbtnCancel()
{
    reject();
}

void CUserManagerAddGroup::onUpdateAddGroupResult(int result)
{
    // Each result slot passes its own command type so that resultText can word the tip for that
    // command.
    showResult(AddGroup, result);
}

void CUserManagerAddGroup::onUpdateModifyGroupResult(int result)
{
    showResult(ModifyGroup, result);
}
