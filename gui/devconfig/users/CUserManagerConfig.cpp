/*
 * Builds the account page: a user table beside a column of command buttons, plus five account
 * dialogs that are created hidden once and reused. Each button slot first checks canCommand. It
 * then either opens a dialog primed with the page's account block and held device and channel, or,
 * for a user deletion, sends the command itself and queues the sent record. Results arrive through
 * the configuration window's signals, connected in showEvent, and onUpdateUserManagerResult routes
 * each one to whoever sent that command. On a positive result it asks for a re-read, whose answer
 * replaces the block and refills the table, with m_rereads counting re-reads still owed an answer.
 */
#include "CUserManagerConfig.h"

#include "CUserAccountBlock.h"
#include "CUserManagerAddGroup.h"
#include "CUserManagerAddUser.h"
#include "CUserManagerDeleteGroup.h"
#include "CUserManagerModifyPassword.h"
#include "CUserManagerModifyUser.h"
#include "app/CGlobalLogic.h"
#include "devconfig/frame/CDeviceConfigWidget.h"
#include "devconfig/frame/ConfigContext.h"
#include "shell/CMessageBox.h"
#include "shell/FancyMessageBox.h"

#include <QApplication>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>

using namespace UserAccount;

CUserManagerConfig::CUserManagerConfig(QWidget* parent)
    : CConfigPageBase(parent)
{
    setObjectName(QStringLiteral("CUserManagerConfig"));
    setWindowTitle(QStringLiteral("CUserManagerConfig"));
    // Names the read command and block size for the base page; onUpdateUserManagerInfo later
    // accepts only answers of exactly kBlockSize.
    initConfig(ReadAccounts, kBlockSize);
    resize(786, 609);
    auto* grid = new QGridLayout(this);
    grid->setSpacing(20);
    grid->setContentsMargins(40, 40, 40, 40);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("tableViewUser"));
    m_table->setFixedSize(450, 460);
    grid->addWidget(m_table, 0, 0);
    auto* buttons = new QGridLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 20, 0, 0);
    // Each button is a translatable text paired with the slot it fires, so the order of the rows
    // is the order of the buttons from top to bottom.
    struct Row {
        const char* text;
        void (CUserManagerConfig::*slot)();
    };
    const Row rows[] = {
        {QT_TR_NOOP("Edit User"), &CUserManagerConfig::onModifyUser},
        {QT_TR_NOOP("Edit Group"), &CUserManagerConfig::onModifyGroup},
        {QT_TR_NOOP("Change Password"), &CUserManagerConfig::onModifyPassword},
        {QT_TR_NOOP("Add User"), &CUserManagerConfig::onAddUser},
        {QT_TR_NOOP("Add Group"), &CUserManagerConfig::onAddGroup},
        {QT_TR_NOOP("Delete User"), &CUserManagerConfig::onDeleteUser},
        {QT_TR_NOOP("Delete Group"), &CUserManagerConfig::onDeleteGroup},
        {QT_TR_NOOP("Refresh"), &CUserManagerConfig::onRefrush},
    };
    int r = 0;
    for (const Row& row : rows) {
        auto* b = new QToolButton(this);
        b->setObjectName(QStringLiteral("CommonToolButton"));
        // QT_TR_NOOP only marks the text for extraction; the translation happens here, at run
        // time, in this class's context.
        b->setText(tr(row.text));
        // At least 90 wide, all as wide as the longest text in the skin's font.
        b->setMinimumWidth(90);
        b->setFixedHeight(30);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        buttons->addWidget(b, r++, 0);
        connect(b, &QToolButton::clicked, this, row.slot);
        addSaveButton(b);
    }
    // The stretch goes in the row after the last button (row 8 for eight buttons), which keeps the
    // buttons packed at the top.
    buttons->setRowStretch(r, 1);
    grid->addLayout(buttons, 0, 1);
    // Column 2 holds nothing and takes all spare width, so the table and the buttons stay at the
    // left.
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);

    m_model = new QStandardItemModel(0, 3, this);
    m_model->setHorizontalHeaderLabels({tr("No."), tr("User Name"), tr("Group")});
    m_table->setModel(m_model);
    // The table only displays accounts; every change goes through a dialog or a command.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setColumnWidth(0, 40);
    m_table->setColumnWidth(1, 200);
    m_table->setColumnWidth(2, 200);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    // One whole row at a time, so onDeleteUser reads exactly one user from the selection.
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);

    m_addGroup = new CUserManagerAddGroup(this);
    m_addUser = new CUserManagerAddUser(this);
    m_deleteGroup = new CUserManagerDeleteGroup(this);
    m_password = new CUserManagerModifyPassword(this);
    m_modifyUser = new CUserManagerModifyUser(this);
    // The dialogs stay hidden until a slot calls exec on them.
    for (QWidget* d : std::initializer_list<QWidget*>{m_addGroup, m_addUser, m_deleteGroup, m_password, m_modifyUser})
        d->hide();
    // Read once here and handed to the add and modify dialogs each time they open.
    m_rightNames = RightNameLists::known();

    connect(this, &CUserManagerConfig::updateDeleteGroupResult, m_deleteGroup,
            &CUserManagerDeleteGroup::onUpdateDeleteGroupResult);
    connect(this, &CUserManagerConfig::updateAddUserResult, m_addUser, &CUserManagerAddUser::onUpdateAddUserResult);
    connect(this, &CUserManagerConfig::updateAddGroupResult, m_addGroup,
            &CUserManagerAddGroup::onUpdateAddGroupResult);
    // The add-group dialog also edits groups, so both group results go to it.
    connect(this, &CUserManagerConfig::updateModifyGroupResult, m_addGroup,
            &CUserManagerAddGroup::onUpdateModifyGroupResult);
    connect(this, &CUserManagerConfig::updateModifyUserResult, m_modifyUser,
            &CUserManagerModifyUser::onUpdateModifyUserResult);
    connect(this, &CUserManagerConfig::updateModifyPasswordResult, m_password,
            &CUserManagerModifyPassword::onUpdateModifyPasswordResult);
}

CUserManagerConfig::~CUserManagerConfig()
{
    // The block holds every user's password, so it and each record still queued for deletion are
    // zeroed before the memory is freed.
    block().fill('\0');
    for (Deletion& d : m_deletions)
        wipe(d.record);
}

void CUserManagerConfig::showEvent(QShowEvent* event)
{
    CConfigPageBase::showEvent(event);
    // Without a configuration window nothing is connected; a later show tries again.
    CDeviceConfigWidget* window = CDeviceConfigWidget::windowFor(this);
    if (!window)
        return;
    // UniqueConnection keeps repeated show events from stacking connections that would handle each
    // result several times.
    connect(window, &CDeviceConfigWidget::updateUserManagerResult, this,
            &CUserManagerConfig::onUpdateUserManagerResult, Qt::UniqueConnection);
    connect(window, &CDeviceConfigWidget::updateUserManagerInfo, this, &CUserManagerConfig::onUpdateUserManagerInfo,
            Qt::UniqueConnection);
}

bool CUserManagerConfig::canCommand() const
{
    return holdsCurrentTarget() && isVisible();
}

void CUserManagerConfig::fillConfig()
{
    qDebug() << "updateSystemConfig";
    fillAccountTables();
}

void CUserManagerConfig::fillAccountTables()
{
    // Clears all rows so a refill never appends to a stale list.
    m_model->removeRows(0, m_model->rowCount());
    const CUserAccountBlock accounts(configBlock());
    for (int u = 0; u < accounts.userCount(); ++u) {
        const QString name = accounts.userName(u);
        // Hidden users are skipped, so table rows need not match block indices; onDeleteUser
        // therefore finds the user again by name.
        if (CUserAccountBlock::hiddenOnChannel(name, heldChannel()))
            continue;
        const QString group = accounts.userGroup(u);
        // Numbers come from the model, so they stay consecutive across skipped users: users A,
        // hidden B and C give rows 1 A and 2 C.
        const int row = m_model->rowCount();
        QList<QStandardItem*> items = {new QStandardItem(QString::number(row + 1)), new QStandardItem(name),
                                       new QStandardItem(group)};
        for (QStandardItem* it : items)
            it->setTextAlignment(Qt::AlignCenter);
        // The name kept in column 0 is what onDeleteUser reads back to find the user.
        items.first()->setData(name, Qt::ToolTipRole);
        items.first()->setData(group, Qt::StatusTipRole);
        m_model->appendRow(items);
    }
}

void CUserManagerConfig::onSaveConfig()
{
    // The accounts change command by command; Apply has nothing to save.
}

void CUserManagerConfig::onAddUser()
{
    if (!canCommand())
        return;
    if (CUserAccountBlock(configBlock()).userCount() >= kMaxUsers) {
        FancyMessageBox::showMessage(tr("There can be at most 60 users."));
        return;
    }
    m_addUser->setWindowTitle(tr("Add User"));
    // The dialog opens only when initDialog reports that it accepted the block.
    if (m_addUser->initDialog(heldDevice(), heldChannel(), AddUser, configBlock(), m_rightNames) > 0)
        m_addUser->exec();
}

void CUserManagerConfig::onAddGroup()
{
    if (!canCommand())
        return;
    if (CUserAccountBlock(configBlock()).groupCount() >= kMaxGroups) {
        FancyMessageBox::showMessage(tr("There can be at most 50 groups."));
        return;
    }
    if (m_addGroup->initDialog(heldDevice(), heldChannel(), AddGroup, configBlock(), m_rightNames) > 0) {
        m_addGroup->setWindowTitle(tr("Add Group"));
        m_addGroup->exec();
    }
}

void CUserManagerConfig::onModifyUser()
{
    if (!canCommand())
        return;
    m_modifyUser->setWindowTitle(tr("Edit User"));
    if (m_modifyUser->initDialog(heldDevice(), heldChannel(), ModifyUser, configBlock(), m_rightNames) > 0)
        m_modifyUser->exec();
}

void CUserManagerConfig::onModifyGroup()
{
    if (!canCommand())
        return;
    if (m_addGroup->initDialog(heldDevice(), heldChannel(), ModifyGroup, configBlock(), m_rightNames) > 0) {
        m_addGroup->setWindowTitle(tr("Edit Group"));
        m_addGroup->exec();
    }
}

void CUserManagerConfig::onModifyPassword()
{
    if (!canCommand())
        return;
    if (m_password->initDialog(heldDevice(), heldChannel(), ModifyPassword, configBlock()) > 0) {
        m_password->setWindowTitle(tr("Change Password"));
        m_password->exec();
    }
}

void CUserManagerConfig::onDeleteGroup()
{
    if (!canCommand())
        return;
    if (m_deleteGroup->initDialog(heldDevice(), heldChannel(), DeleteGroup, configBlock()) > 0) {
        m_deleteGroup->setWindowTitle(tr("Delete Group"));
        m_deleteGroup->exec();
    }
}

void CUserManagerConfig::onDeleteUser()
{
    if (!canCommand())
        return;
    // selectedIndexes holds one index per column of the selected row; only its row is used.
    const QModelIndexList selected = m_table->selectionModel()->selectedIndexes();
    if (selected.isEmpty()) {
        FancyMessageBox::showMessage(tr("Select a user."));
        return;
    }
    const QStandardItem* first = m_model->item(selected.first().row(), 0);
    // A missing item leaves the name empty, and the lookup below decides what happens.
    const QString name = first ? first->data(Qt::ToolTipRole).toString() : QString();
    const CUserAccountBlock accounts(configBlock());
    const int u = accounts.findUser(name);
    // The user shown is gone from the block: show the device's list again.
    if (u < 0) {
        FancyMessageBox::showMessage(tr("The user does not exist."));
        onRefrush();
        return;
    }
    // Only button 0, Yes, goes on; No or closing the question without a button returns.
    if (CMessageBox::question(QApplication::activeWindow(), tr("Confirm"), tr("Delete this user?"),
                              tr("Yes"), tr("No"), QString(), 0, -1) != 0)
        return;
    // The target may have changed while the question was open.
    if (!holdsCurrentTarget())
        return;
    // The target is read again after the question, and the record is copied from the current
    // block.
    Deletion deletion{heldDevice(), heldChannel(), CUserAccountBlock(configBlock()).userRecord(u)};
    // A record that is not exactly one user record is never sent.
    if (deletion.record.size() != kUserSize)
        return;
    // The queued entry lets the answer for this device and channel be matched later; the bytes
    // sent are the entry's own record.
    m_deletions.append(deletion);
    const Deletion& sent = m_deletions.last();
    CGlobalLogic::instance()->setDeviceConfig(sent.device, sent.channel, DeleteUser, sent.record.constData(),
                                              sent.record.size());
}

void CUserManagerConfig::onUpdateUserManagerResult(long device, int channel, int type, int result)
{
    bool taken = false;
    switch (type) {
    case DeleteUser:
        // The first entry for this device and channel is taken, so two deletions pending on one
        // target are matched in the order they were sent.
        for (int i = 0; i < m_deletions.size(); ++i) {
            if (m_deletions.at(i).device == device && m_deletions.at(i).channel == channel) {
                // The record is zeroed before removal, like every record the destructor clears.
                wipe(m_deletions[i].record);
                m_deletions.removeAt(i);
                taken = true;
                break;
            }
        }
        // A message appears only for a deletion this page sent.
        if (taken)
            FancyMessageBox::showMessage(resultText(DeleteUser, result));
        break;
    case AddUser:
        // Each dialog takes only a result it is waiting for on exactly this device, channel and
        // type.
        if ((taken = m_addUser->takeResult(device, channel, type)))
            emit updateAddUserResult(result);
        break;
    case AddGroup:
        if ((taken = m_addGroup->takeResult(device, channel, type)))
            emit updateAddGroupResult(result);
        break;
    case ModifyUser:
        if ((taken = m_modifyUser->takeResult(device, channel, type)))
            emit updateModifyUserResult(result);
        break;
    case ModifyGroup:
        if ((taken = m_addGroup->takeResult(device, channel, type)))
            emit updateModifyGroupResult(result);
        break;
    case ModifyPassword:
        if ((taken = m_password->takeResult(device, channel, type)))
            emit updateModifyPasswordResult(result);
        break;
    case DeleteGroup:
        if ((taken = m_deleteGroup->takeResult(device, channel, type)))
            emit updateDeleteGroupResult(result);
        break;
    default:
        break;
    }
    // A re-read follows only a success that some waiting command claimed.
    if (taken && result > 0)
        onRefrush();
}

void CUserManagerConfig::onRefrush()
{
    // A device below 1 means the page holds no device.
    if (heldDevice() < 1 || !holdsCurrentTarget())
        return;
    // One count per request; onUpdateUserManagerInfo accepts answers only while the count is
    // positive.
    ++m_rereads;
    // The core answers with a block of its own; the buffer only names the size.
    QByteArray buffer(kBlockSize, '\0');
    CGlobalLogic::instance()->getDeviceConfig(heldDevice(), heldChannel(), RereadAccounts, buffer.data(),
                                              buffer.size(), -1);
}

void CUserManagerConfig::onUpdateUserManagerInfo(long device, int channel, int type, QByteArray answer, int result)
{
    // Answers of another type, failed answers and answers nobody asked for are ignored.
    if (type != RereadAccounts || result <= 0 || m_rereads <= 0)
        return;
    if (device != heldDevice() || channel != heldChannel() || !holdsCurrentTarget())
        return;
    // The size is checked before replacing, so a short answer cannot leave a partly overwritten
    // block.
    if (answer.size() != kBlockSize)
        return;
    // Each accepted answer uses up one pending re-read.
    --m_rereads;
    block().replace(0, kBlockSize, answer);
    fillAccountTables();
}
