// The device's accounts against a simulated device: the user page as the
// "User Manager" tab of the configuration window's maintenance window, its dialogs, the
// commands the device receives and the results fed back through the
// window.

#include "AccountBlocks.h"
#include "DevConfigFixture.h"

#include "QueuedSpy.h"
#include "devconfig/restore/CResumeDefaultConfig.h"
#include "devconfig/system/CToolManagerConfig.h"
#include "devconfig/users/CRightsTableModel.h"
#include "devconfig/users/CUserAccountBlock.h"
#include "devconfig/users/CUserManagerAddGroup.h"
#include "devconfig/users/CUserManagerAddUser.h"
#include "devconfig/users/CUserManagerConfig.h"
#include "devconfig/users/CUserManagerDeleteGroup.h"
#include "devconfig/users/CUserManagerModifyPassword.h"
#include "devconfig/users/CUserManagerModifyUser.h"
#include "shell/CButtonPanel.h"
#include "shell/CMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolButton>

using namespace account_test;
using namespace UserAccount;

namespace {

// Two simulated devices with the same shape. Box answers normally. Mute lists 50 under
// fail_read_commands, and 50 is the number under which seed() and replaceAccounts() store the
// accounts block. FailedReadLeavesTheCommandsDisabled relies on this to get a user page whose read
// fails.
const char* const kIni = "[device.Box]\n"
                         "address = 127.0.0.151\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "dev_type = 0\n"
                         "[device.Mute]\n"
                         "address = 127.0.0.152\n"
                         "password = pw\n"
                         "analog = 4\n"
                         "dev_type = 0\n"
                         "fail_read_commands = 50\n";

// Types the text one character at a time, as the keyboard would.
void type(QWidget* w, const QString& text)
{
    // Each character goes to the widget as a single KeyPress with Qt::Key_unknown and the
    // character as the event's text, so the widget handles it as typed input rather than as a
    // programmatic setText. sendEvent delivers synchronously, so the text is in place when type()
    // returns.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(w, &press);
    }
}

// Turns each row into its first three columns joined by spaces, for example "2 guest user". It
// expects every row to hold items in columns 0 to 2. Column 0 shows a number, while the user's
// name and group sit in its tooltip and status tip.
QStringList rows(const QStandardItemModel* m)
{
    QStringList out;
    // The rows are read in model order, so the comparisons below also check the order in which the
    // page lists the users.
    for (int r = 0; r < m->rowCount(); ++r)
        out << m->item(r, 0)->text() + " " + m->item(r, 1)->text() + " " + m->item(r, 2)->text();
    return out;
}

} // namespace

// Each test starts with Box holding threeUsers() as its accounts block, through seed(). openPage()
// reaches the user tab the way a person would, through the main panel and the maintenance window.
class UsersTest : public DevConfigFixture {
protected:
    const char* ini() const override { return kIni; }
    // The block is stored under 50. replaceAccounts() overwrites the same file, and
    // deviceAccounts() reads the same command back.
    void seed() override { seedBlock(50, threeUsers()); }

    // The "User Manager" tab of the maintenance window, bound and filled.
    CUserManagerConfig* openPage(long device, int channel, bool waitReady = true)
    {
        // The window first goes back to its main panel, so every call opens the maintenance window
        // from the same starting point. This also holds when one test calls openPage() twice with
        // different channels.
        click(device, channel);
        window->onReturnMainPanel();
        // When the maintenance window cannot be opened, tabs stays null and the caller gets null
        // as well.
        tabs = open<CToolManagerConfig>(31);
        if (!tabs)
            return nullptr;
        // Tab 1 is the user page. Tab 0 is the restore page, which is what
        // ARestoreChoiceIsClearedByADrop finds current right after opening.
        tabs->tabWidget()->setCurrentIndex(1);
        // qobject_cast gives null if tab 1 is some other page. EXPECT_TRUE records the failure but
        // lets the test go on to its own checks.
        auto* page = qobject_cast<CUserManagerConfig*>(tabs->tabWidget()->currentWidget());
        EXPECT_TRUE(page);
        // With waitReady false the caller gets the page before its read has finished. The
        // failed-read test needs this so it can wait for the Failed state itself.
        if (page && waitReady) {
            EXPECT_TRUE(ready(page));
        }
        return page;
    }
    // The simulator answers later reads from this file. Tests therefore call this before
    // openPage() or before Refresh to decide what the page will read.
    void replaceAccounts(const QByteArray& block)
    {
        QFile f(QString::fromStdString(sim.folder()) + "/blocks/50.bin");
        // ASSERT_TRUE in a void helper only returns from the helper. The calling test goes on, but
        // it is already marked failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // QFile closes, and so flushes, when f goes out of scope at the end of the helper. This
        // happens before any later read can reach the simulator.
        f.write(block);
    }
    // The device's accounts as the device holds them now.
    QByteArray deviceAccounts()
    {
        // This is the simulator's current answer to the accounts command for the whole device
        // (channel -1), kBlockSize bytes long and hex-encoded. Comparing it before and after a
        // refused command shows that the device changed nothing.
        return QByteArray::fromHex(
            QByteArray::fromStdString(sim.command("answer Box 50 -1 " + std::to_string(kBlockSize))));
    }
    // The last block the device received for a command.
    QByteArray received(int command, int channel = -1)
    {
        // The simulator returns the last block it received for this command and channel as hex.
        const std::string hex =
            sim.command("block Box " + std::to_string(command) + " " + std::to_string(channel));
        // A reply that starts with "ERR" (rfind from position 0 is a starts-with test) becomes an
        // empty array. The waitFor loops use isEmpty() to mean that nothing has arrived yet.
        if (hex.rfind("ERR", 0) == 0)
            return QByteArray();
        return QByteArray::fromHex(QByteArray::fromStdString(hex));
    }
    // Counts the spied deviceConfigUpdated emissions whose third argument is RereadAccounts. That
    // is the number of account re-reads that were answered while the spy was listening.
    static int count58(const QList<QVariantList>& spy)
    {
        int n = 0;
        for (const auto& a : spy)
            n += a.at(2).toInt() == RereadAccounts ? 1 : 0;
        return n;
    }
    // Returns null when the dialog has no line edit with that object name, so a wrong name shows
    // up as a crash in the caller.
    static QLineEdit* edit(QWidget* d, const char* name) { return d->findChild<QLineEdit*>(name); }

    // The maintenance window opened most recently. The tests use it to reach the Apply and OK
    // buttons, the tab widget and the sibling pages.
    CToolManagerConfig* tabs = nullptr;
};

TEST_F(UsersTest, UsersListedForTheDeviceAndForAChannel)
{
    // The device-wide page and the channel 0 page both read the same seeded block. The device-wide
    // page lists three users and channel 0 lists only admin and guest.
    CUserManagerConfig* page = openPage(box, -1);
    EXPECT_EQ(rows(page->userModel()), QStringList({"1 admin admin", "2 guest user", "3 default user"}));
    // The tooltip holds the user's name and the status tip holds the group. The delete test later
    // changes this tooltip to send a name that the block lacks.
    EXPECT_EQ(page->userModel()->item(1, 0)->data(Qt::ToolTipRole).toString(), "guest");
    EXPECT_EQ(page->userModel()->item(1, 0)->data(Qt::StatusTipRole).toString(), "user");
    page = openPage(box, 0);
    EXPECT_EQ(rows(page->userModel()), QStringList({"1 admin admin", "2 guest user"}));
    // Apply on this tab sends nothing.
    const long long before = writes();
    // Apply on the user tab writes nothing. Account changes reach the device only through the
    // dialogs' own commands.
    tabs->applyButton()->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), before);
}

TEST_F(UsersTest, DeleteUserSendsTheShownUserAndReadsOnce)
{
    CUserManagerConfig* page = openPage(box, -1);
    clearTip();
    // With no row selected, the page gives a tip and opens no question box.
    press(page, "Delete User");
    EXPECT_EQ(tip(), "Select a user.");

    page->userTable()->selectRow(1);
    // whenShown answers the next message box while it is open. Clicking No must leave the device
    // with no write at all.
    auto no = whenShown<CMessageBox>([](CMessageBox* b) { buttonWithText(b, "No")->click(); });
    press(page, "Delete User");
    EXPECT_TRUE(no->seen);
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), 0);

    // The spy starts here, so count58() counts only the re-reads caused by this deletion and by
    // the "ghost" case below.
    QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
    QString question;
    auto yes = whenShown<CMessageBox>([&question](CMessageBox* b) {
        question = b->text();
        buttonWithText(b, "Yes")->click();
    });
    clearTip();
    press(page, "Delete User");
    EXPECT_EQ(question, "Delete this user?");
    // The tip comes only after the device's result has come back through the window. The 15 s
    // bound allows for the simulator's round trip.
    ASSERT_TRUE(waitFor([] { return tip() == "User deleted."; }, 15000)) << tip().toStdString();
    const QByteArray sent = received(DeleteUser);
    ASSERT_FALSE(sent.isEmpty());
    // The DeleteUser block carries the name as NUL-terminated text. constData() stops at the first
    // NUL, so only "guest" is compared.
    EXPECT_EQ(QString::fromUtf8(sent.constData()), "guest");
    // The table is rebuilt from the one re-read: nothing selected.
    ASSERT_TRUE(waitFor([&] { return page->userTable()->selectionModel()->selectedIndexes().isEmpty(); }, 15000));
    // The count is taken only after settleConfiguration(box), and then exactly one re-read must
    // have followed the deletion.
    settleConfiguration(box);
    EXPECT_EQ(count58(answers), 1);
    EXPECT_EQ(page->pendingDeletions(), 0);

    // The name shown is not in the block: a tip and a fresh read, no command.
    page->userModel()->item(0, 0)->setData("ghost", Qt::ToolTipRole);
    // Row 0's tooltip now says "ghost", a name the block lacks. The page must catch this before
    // sending, give a tip and re-read. The re-read rebuilds row 0 with "admin" again, the count
    // goes to 2, and nothing is written.
    page->userTable()->selectRow(0);
    const long long before = writes();
    clearTip();
    press(page, "Delete User");
    EXPECT_EQ(tip(), "The user does not exist.");
    ASSERT_TRUE(waitFor(
        [&] { return page->userModel()->item(0, 0)->data(Qt::ToolTipRole).toString() == "admin"; }, 15000));
    EXPECT_EQ(count58(answers), 2);
    EXPECT_EQ(writes(), before);
}

TEST_F(UsersTest, AddUserChecksAndResults)
{
    CUserManagerConfig* page = openPage(box, -1);
    // A pointer to the dialog is kept so that, after the dialog closes, the test can check that it
    // dropped its copy of the accounts.
    CUserManagerAddUser* dialog = page->addUserDialog();
    const long long before = writes();
    QStringList tips;
    QString title;
    bool okDisabledWhilePending = false;
    bool openAfterFailure = false;
    bool otherDeviceIgnored = false;
    QByteArray record;
    // All the steps run while the dialog is open. First the confirmation differs ("abc" against
    // "abd"). Then the name is "a.b", which breaks the name rule. Then "op1" is given with group
    // index 1 and rights row 0 unchecked, and only this third OK is sent.
    auto shown = whenShown<CUserManagerAddUser>([&](CUserManagerAddUser* d) {
        title = d->windowTitle();
        auto* ok = d->findChild<QToolButton*>("CommonToolButton");
        // The group's rights start checked, "Sharable" too.
        EXPECT_EQ(d->rightsModel()->checkedNames(), QStringList({"Account", "Monitor_01", "Replay_16", "NewRight"}));
        EXPECT_TRUE(d->findChild<QCheckBox*>("checkBoxSharable")->isChecked());
        edit(d, "lineEditUserName")->setText("op1");
        edit(d, "lineEditUserPassword")->setText("abc");
        edit(d, "lineEditConfirmPassword")->setText("abd");
        clearTip();
        ok->click();
        tips << tip();
        edit(d, "lineEditConfirmPassword")->setText("abc");
        edit(d, "lineEditUserName")->setText("a.b");
        clearTip();
        ok->click();
        tips << tip();
        edit(d, "lineEditUserName")->setText("op1");
        d->findChild<QComboBox*>("comboBoxGroup")->setCurrentIndex(1);
        d->rightsModel()->setChecked(0, false);
        ok->click();
        // While the command is pending, OK is disabled, so a second click cannot send a second
        // AddUser.
        okDisabledWhilePending = !ok->isEnabled();
        // Another device's answer is not this command's.
        clearTip();
        // A result for box+100 belongs to another device. It leaves no tip and OK stays disabled.
        // The same code for box then gives "The user already exists." and the dialog stays open
        // with OK enabled again.
        window->onDeviceConfigSaved(box + 100, -1, AddUser, -1006);
        otherDeviceIgnored = tip().isEmpty() && !ok->isEnabled();
        window->onDeviceConfigSaved(box, -1, AddUser, -1006);
        tips << tip();
        openAfterFailure = d->isVisible() && ok->isEnabled();
        d->reject();
    });
    press(page, "Add User");
    EXPECT_TRUE(shown->seen);
    EXPECT_EQ(title, "Add User");
    EXPECT_EQ(tips, QStringList({"The password and its confirmation do not match.",
                                 "A user name cannot be empty, contain . [ ] % \" or \\, or begin with &",
                                 "The user already exists."}));
    EXPECT_TRUE(okDisabledWhilePending);
    EXPECT_TRUE(otherDeviceIgnored);
    EXPECT_TRUE(openAfterFailure);
    // Only the valid entry was sent, as typed.
    ASSERT_TRUE(waitFor([&] { return writes() == before + 1; }, 15000));
    record = received(AddUser);
    ASSERT_EQ(record.size(), kUserSize);
    // The record is read through the UserAt offsets, with names and rights in 32-byte slots. After
    // the group was switched and row 0 unchecked, one right is left, NewRight. Sharable stays at
    // the 1 it started with.
    const CBlockView r = CBlockView::reader(record);
    EXPECT_EQ(r.text(UserAt::Name, 32), "op1");
    EXPECT_EQ(r.text(UserAt::Group, 32), "user");
    EXPECT_EQ(r.i32(UserAt::RightCount), 1);
    EXPECT_EQ(r.text(UserAt::Rights, 32), "NewRight");
    EXPECT_EQ(r.u8(UserAt::Sharable), 1);
    EXPECT_EQ(r.u8(UserAt::DeviceFlag), 0);
    // The copies went with the dialog's close.
    EXPECT_TRUE(dialog->accounts().isEmpty());
}

TEST_F(UsersTest, PasswordDialogResults)
{
    // The page is opened on channel 0, so the dialog offers only that channel's users, admin and
    // guest.
    CUserManagerConfig* page = openPage(box, 0);
    QStringList names;
    QStringList tips;
    auto shown = whenShown<CUserManagerModifyPassword>([&](CUserManagerModifyPassword* d) {
        auto* combo = d->findChild<QComboBox*>("comboBoxUserName");
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
        combo->setCurrentIndex(1);
        edit(d, "lineEditOldPassword")->setText("wrong");
        edit(d, "lineEditNewPassword")->setText("new1");
        // "New1" against "new1" must give the mismatch tip, so the comparison is case-sensitive.
        edit(d, "lineEditConfirmPassword")->setText("New1");
        auto* ok = d->findChild<QToolButton*>("CommonToolButton");
        clearTip();
        ok->click();
        tips << tip();
        edit(d, "lineEditConfirmPassword")->setText("new1");
        ok->click();
        // A result for the whole device is not this channel command's.
        clearTip();
        // A result for channel -1 does not answer a command sent from channel 0, so the tip stays
        // empty. The same code for channel 0 gives "Wrong password.".
        window->onDeviceConfigSaved(box, -1, ModifyPassword, -1009);
        tips << tip();
        window->onDeviceConfigSaved(box, 0, ModifyPassword, -1009);
        tips << tip();
        d->reject();
        // The typed passwords go with the close.
        EXPECT_TRUE(edit(d, "lineEditOldPassword")->text().isEmpty());
        EXPECT_TRUE(edit(d, "lineEditNewPassword")->text().isEmpty());
        EXPECT_TRUE(d->accounts().isEmpty());
    });
    press(page, "Change Password");
    EXPECT_TRUE(shown->seen);
    EXPECT_EQ(names, QStringList({"admin", "guest"}));
    EXPECT_EQ(tips, QStringList({"The new password and its confirmation do not match.", "",
                                 "Wrong password."}));
    // The device keeps account commands for the whole device.
    ASSERT_TRUE(waitFor([&] { return !received(ModifyPassword).isEmpty(); }, 15000));
    const QByteArray record = received(ModifyPassword);
    // The record holds the user name at offset 0, then the old and new passwords at their own
    // offsets, each in a 32-byte slot.
    ASSERT_EQ(record.size(), kModifyPasswordSize);
    const CBlockView r = CBlockView::reader(record);
    EXPECT_EQ(r.text(0, 32), "guest");
    EXPECT_EQ(r.text(kPasswordOldAt, 32), "wrong");
    EXPECT_EQ(r.text(kPasswordNewAt, 32), "new1");
}

TEST_F(UsersTest, ModifyUserCarriesTheUsersOwnFlags)
{
    CUserManagerConfig* page = openPage(box, -1);
    bool adminSharable = false;
    bool guestSharable = true;
    QStringList guestRights;
    auto shown = whenShown<CUserManagerModifyUser>([&](CUserManagerModifyUser* d) {
        auto* sharable = d->findChild<QCheckBox*>("checkBoxSharable");
        // The Sharable box follows whichever user is selected. It is checked for admin and
        // unchecked once guest is chosen, and guest's rights replace admin's.
        adminSharable = sharable->isChecked();
        d->findChild<QComboBox*>("comboBoxUserName")->setCurrentIndex(1);
        guestSharable = sharable->isChecked();
        guestRights = d->rightsModel()->checkedNames();
        // The spaces are kept and sent as typed. nameAllowed accepts " op " as well.
        edit(d, "lineEditUser")->setText(" visitor ");
        d->findChild<QToolButton*>("CommonToolButton")->click();
        d->reject();
    });
    press(page, "Edit User");
    EXPECT_TRUE(shown->seen);
    EXPECT_TRUE(adminSharable);
    EXPECT_FALSE(guestSharable);
    EXPECT_EQ(guestRights, QStringList({"Monitor_01"}));
    ASSERT_TRUE(waitFor([&] { return !received(ModifyUser).isEmpty(); }, 15000));
    const QByteArray record = received(ModifyUser);
    ASSERT_EQ(record.size(), kModifyUserSize);
    // The record holds the old name in the first 32 bytes and then a full user record. That is why
    // every field after it is read at 32 plus its UserAt offset.
    const CBlockView r = CBlockView::reader(record);
    EXPECT_EQ(r.text(0, 32), "guest");
    EXPECT_EQ(r.text(32 + UserAt::Name, 32), " visitor ");
    EXPECT_EQ(r.text(32 + UserAt::Group, 32), "user");
    EXPECT_EQ(r.u8(32 + UserAt::Sharable), 0);
    // The device flag is guest's own value from the block, not something the dialog shows. The
    // password slot goes out empty.
    EXPECT_EQ(r.u8(32 + UserAt::DeviceFlag), 7);
    EXPECT_EQ(r.text(32 + UserAt::Password, 32), "");
}

TEST_F(UsersTest, GroupDialogAddsAndChanges)
{
    CUserManagerConfig* page = openPage(box, -1);
    QString refused;
    QString addTitle;
    auto add = whenShown<CUserManagerAddGroup>([&](CUserManagerAddGroup* d) {
        addTitle = d->windowTitle();
        // In add mode the group list is hidden and every right starts checked.
        EXPECT_TRUE(d->findChild<QComboBox*>("comboBoxGroupName")->isHidden());
        EXPECT_EQ(d->rightsModel()->checkedNames(), QStringList({"Account", "Monitor_01", "Replay_16", "NewRight"}));
        // A name that begins with & is refused before anything is sent.
        edit(d, "lineEditGroup")->setText("&ops");
        clearTip();
        d->findChild<QToolButton*>("CommonToolButton")->click();
        refused = tip();
        edit(d, "lineEditGroup")->setText("ops");
        edit(d, "lineEditDescribe")->setText("night shift");
        // Unchecking row 1 (Monitor_01 in the order checkedNames reports) leaves three rights:
        // Account, Replay_16 and NewRight. That puts Replay_16 in the second 32-byte slot, Rights
        // + 32.
        d->rightsModel()->setChecked(1, false);
        d->findChild<QToolButton*>("CommonToolButton")->click();
        // The wait happens inside the handler so the device's answer has arrived before the dialog
        // is left.
        waitFor([] { return tip() == "Group added."; }, 15000);
    });
    press(page, "Add Group");
    EXPECT_TRUE(add->seen);
    EXPECT_EQ(addTitle, "Add Group");
    EXPECT_EQ(refused, "A group name cannot be empty, contain . [ ] % \" or \\, or begin with &");
    EXPECT_EQ(tip(), "Group added.");
    const QByteArray added = received(AddGroup);
    ASSERT_EQ(added.size(), kGroupSize);
    const CBlockView a = CBlockView::reader(added);
    EXPECT_EQ(a.text(GroupAt::Name, 32), "ops");
    EXPECT_EQ(a.text(GroupAt::Memo, 32), "night shift");
    EXPECT_EQ(a.i32(GroupAt::RightCount), 3);
    EXPECT_EQ(a.text(GroupAt::Rights + 32, 32), "Replay_16");

    // Changing group "user": its own rights checked, renamed.
    auto modify = whenShown<CUserManagerAddGroup>([&](CUserManagerAddGroup* d) {
        auto* groups = d->findChild<QComboBox*>("comboBoxGroupName");
        EXPECT_FALSE(groups->isHidden());
        // In change mode the list is shown. Choosing index 1 loads group "user": its name goes
        // into the edit and only its own two rights are checked.
        groups->setCurrentIndex(1);
        EXPECT_EQ(edit(d, "lineEditGroup")->text(), "user");
        EXPECT_EQ(d->rightsModel()->checkedNames(), QStringList({"Monitor_01", "NewRight"}));
        edit(d, "lineEditGroup")->setText("viewers");
        d->findChild<QToolButton*>("CommonToolButton")->click();
        waitFor([] { return tip() == "Group changed."; }, 15000);
    });
    press(page, "Edit Group");
    EXPECT_TRUE(modify->seen);
    const QByteArray changed = received(ModifyGroup);
    ASSERT_EQ(changed.size(), kModifyGroupSize);
    const CBlockView c = CBlockView::reader(changed);
    EXPECT_EQ(c.text(0, 32), "user");
    // The old name sits in the first 32 bytes and the new group record starts at
    // kModifyGroupRecordAt, so the renamed record keeps the group's two rights.
    EXPECT_EQ(c.text(kModifyGroupRecordAt + GroupAt::Name, 32), "viewers");
    EXPECT_EQ(c.i32(kModifyGroupRecordAt + GroupAt::RightCount), 2);
    EXPECT_EQ(c.text(kModifyGroupRecordAt + GroupAt::Rights, 32), "Monitor_01");
}

TEST_F(UsersTest, DeleteGroupAsksFirstAndTheDeviceKeepsAGroupThatHasUsers)
{
    const QStringList all = {"Account", "Monitor_01"};
    // There are three groups. "admin" holds the only user and "empty" holds none, so one deletion
    // must be refused and one must succeed.
    replaceAccounts(accountBlock(all, {{"admin", all, ""}, {"empty", {}, ""}, {"ops", {"Account"}, ""}},
                                 {{"admin", "admin", all, 1, 0}}));
    CUserManagerConfig* page = openPage(box, -1);
    QStringList before, afterRefusal, afterDelete;
    QStringList questions, tips;
    bool sentAfterNo = true;
    auto shown = whenShown<CUserManagerDeleteGroup>([&](CUserManagerDeleteGroup* d) {
        auto* combo = d->findChild<QComboBox*>("comboBoxGroup");
        auto* ok = d->findChild<QToolButton*>("CommonToolButton");
        const auto answer = [&](const char* button) {
            return whenShown<CMessageBox>([&questions, button](CMessageBox* b) {
                questions << b->text();
                buttonWithText(b, button)->click();
            });
        };
        // Each call sets up the answer to the question box, presses OK and records the tip.
        const auto deleteShown = [&](const char* button) {
            auto question = answer(button);
            clearTip();
            ok->click();
            EXPECT_TRUE(question->seen) << button;
            // Only a Yes sends something, so only then does the test wait for the device's tip.
            // After a No the tip stays empty, as the expected list shows.
            if (QLatin1String(button) == QLatin1String("Yes"))
                waitFor([] { return !tip().isEmpty(); }, 15000);
            tips << tip();
        };
        for (int i = 0; i < combo->count(); ++i)
            before << combo->itemText(i);
        // "admin" holds the device's admin account: the device keeps it.
        deleteShown("Yes");
        for (int i = 0; i < combo->count(); ++i)
            afterRefusal << combo->itemText(i);
        combo->setCurrentIndex(1);
        // This is the last DeleteGroup block, the refused "admin". If it is still the last one
        // after the No, and nothing is pending, then No sent nothing.
        const QByteArray refusedRecord = received(DeleteGroup);
        deleteShown("No");
        sentAfterNo = d->isPending() || received(DeleteGroup) != refusedRecord;
        deleteShown("Yes");
        for (int i = 0; i < combo->count(); ++i)
            afterDelete << combo->itemText(i);
        d->reject();
    });
    press(page, "Delete Group");
    EXPECT_TRUE(shown->seen);
    EXPECT_EQ(before, QStringList({"admin", "empty", "ops"}));
    EXPECT_EQ(questions, QStringList({"Delete the group \"admin\"?", "Delete the group \"empty\"?",
                                      "Delete the group \"empty\"?"}));
    // The refusal leaves the list as it was. The deletion removes "empty" from the dialog's list,
    // and the device's own block confirms the same.
    EXPECT_EQ(tips, QStringList({"This group still has users.", "", "Group deleted."}));
    EXPECT_EQ(afterRefusal, before);
    EXPECT_FALSE(sentAfterNo) << "No sends nothing";
    EXPECT_EQ(afterDelete, QStringList({"admin", "ops"}));
    // The device holds what it said: "admin" with its user, "empty" gone.
    const QByteArray held = deviceAccounts();
    // The device's block is parsed the same way the page parses it, to see the groups and users
    // the device really keeps.
    const CUserAccountBlock device(held);
    QStringList groups;
    for (int g = 0; g < device.groupCount(); ++g)
        groups << device.groupName(g);
    EXPECT_EQ(groups, QStringList({"admin", "ops"}));
    ASSERT_EQ(device.userCount(), 1);
    EXPECT_EQ(device.userGroup(0), "admin");
}

// A name the device has, or a wrong old password: the device refuses, the
// dialog says why and stays open, and the device's accounts stay as they were.
TEST_F(UsersTest, RefusalsOfTheDeviceAreSaidAndChangeNothing)
{
    CUserManagerConfig* page = openPage(box, -1);
    const QByteArray start = deviceAccounts();
    ASSERT_EQ(start.size(), kBlockSize);
    struct Outcome {
        QString tip;
        bool open = false;
    };
    // Presses OK, waits up to 15 s for any tip, and records that tip and whether the dialog is
    // still open.
    const auto pressOk = [](QDialog* d, Outcome* out) {
        clearTip();
        d->findChild<QToolButton*>("CommonToolButton")->click();
        waitFor([] { return !tip().isEmpty(); }, 15000);
        out->tip = tip();
        out->open = d->isVisible();
    };

    // "guest" and "user" already exist in the seeded block. CAccountDialog is the base that both
    // dialogs share, so one handler serves both buttons.
    const struct {
        const char* button;
        const char* field;
        const char* name;
        const char* tip;
    } taken[] = {
        {"Add User", "lineEditUserName", "guest", "The user already exists."},
        {"Add Group", "lineEditGroup", "user", "The group already exists."},
    };
    for (const auto& t : taken) {
        Outcome out;
        auto shown = whenShown<CAccountDialog>([&](CAccountDialog* d) {
            edit(d, t.field)->setText(t.name);
            pressOk(d, &out);
            d->reject();
        });
        press(page, t.button);
        EXPECT_TRUE(shown->seen) << t.button;
        EXPECT_EQ(out.tip, t.tip);
        EXPECT_TRUE(out.open) << t.button;
        // After each refusal the device's block must be byte for byte the block read at the start.
        EXPECT_EQ(deviceAccounts(), start) << t.button;
    }

    Outcome wrong, right;
    auto password = whenShown<CUserManagerModifyPassword>([&](CUserManagerModifyPassword* d) {
        d->findChild<QComboBox*>("comboBoxUserName")->setCurrentIndex(1); // guest
        edit(d, "lineEditOldPassword")->setText("wrong");
        edit(d, "lineEditNewPassword")->setText("new1");
        edit(d, "lineEditConfirmPassword")->setText("new1");
        pressOk(d, &wrong);
        // "secret" must be guest's password in the seeded block, because the second attempt is
        // expected to succeed and close the dialog.
        edit(d, "lineEditOldPassword")->setText("secret");
        pressOk(d, &right);
    });
    press(page, "Change Password");
    EXPECT_TRUE(password->seen);
    EXPECT_EQ(wrong.tip, "Wrong password.");
    EXPECT_TRUE(wrong.open);
    EXPECT_EQ(right.tip, "Password changed.");
    EXPECT_FALSE(right.open);
    const QByteArray held = deviceAccounts();
    const CUserAccountBlock device(held);
    ASSERT_EQ(device.findUser("guest"), 1);
    // guest is the second user, so its record is index 1, and the new password now sits in that
    // record.
    EXPECT_EQ(CBlockView::reader(device.userRecord(1)).text(UserAt::Password, kNameSize), "new1");
}

TEST_F(UsersTest, CountsAreClampedAndLimitsRefuseTheDialogs)
{
    QList<User> many;
    for (int u = 0; u < 60; ++u)
        many.append({QStringLiteral("u%1").arg(u), "admin", {}, 1, 0});
    QList<Group> groups;
    for (int g = 0; g < 50; ++g)
        groups.append({QStringLiteral("g%1").arg(g), {}, ""});
    // A device that reports far more than the block holds.
    QByteArray block = accountBlock({"Account"}, groups, many, 1000);
    CBlockView(&block).setI32(kRightCountAt, 5000);
    CBlockView(&block).setI32(CUserAccountBlock::groupAt(3) + GroupAt::RightCount, 900);
    replaceAccounts(block);
    CUserManagerConfig* page = openPage(box, -1);
    EXPECT_EQ(page->userModel()->rowCount(), 60);
    clearTip();
    press(page, "Add User");
    // The page refuses at its limits: 60 users and 50 groups, which this block already reaches. It
    // only gives a tip.
    EXPECT_EQ(tip(), "There can be at most 60 users.");
    clearTip();
    press(page, "Add Group");
    EXPECT_EQ(tip(), "There can be at most 50 groups.");
    // The group dialog lists 200 rights at most, whatever the count says.
    auto shown = whenShown<CUserManagerAddGroup>([](CUserManagerAddGroup* d) {
        // The rights list holds kMaxRights rows despite the count of 5000. Choosing group 3, with
        // its count of 900, opens the dialog and writes nothing.
        EXPECT_EQ(d->rightsModel()->rowCount(), kMaxRights);
        d->findChild<QComboBox*>("comboBoxGroupName")->setCurrentIndex(3);
        d->reject();
    });
    press(page, "Edit Group");
    EXPECT_TRUE(shown->seen);
    QCoreApplication::processEvents();
    EXPECT_EQ(writes(), 0);
}

TEST_F(UsersTest, RefreshRereadsAndOnlyItsOwnAnswerIsTaken)
{
    CUserManagerConfig* page = openPage(box, -1);
    // The block is replaced after the page has read it, so the rows change only when the page
    // itself asks again.
    replaceAccounts(accountBlock({}, {{"admin", {}, ""}}, {{"solo", "admin", {}, 1, 0}}));
    // An answer nobody asked for changes nothing.
    window->onDeviceConfigUpdate(box, -1, RereadAccounts, accountBlock({}, {}, {}), kBlockSize, 1);
    EXPECT_EQ(page->userModel()->rowCount(), 3);
    press(page, "Refresh");
    ASSERT_TRUE(waitFor([&] { return page->userModel()->rowCount() == 1; }, 15000));
    EXPECT_EQ(rows(page->userModel()), QStringList({"1 solo admin"}));
    // Results for a command nobody sent change nothing and read nothing.
    QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
    // Results with code 1 arrive for every command type from AddUser through DeleteGroup, and none
    // of them was sent. None may start a re-read.
    for (int type = AddUser; type <= DeleteGroup; ++type)
        window->onDeviceConfigSaved(box, -1, type, 1);
    settleConfiguration(box);
    EXPECT_EQ(count58(answers), 0);
}

TEST_F(UsersTest, FailedReadLeavesTheCommandsDisabled)
{
    const long mute = addOnline("Mute");
    click(mute, -1);
    clearTip();
    // Mute fails to read the accounts, so the page reaches Failed instead of Ready. openPage is
    // told not to wait for Ready.
    CUserManagerConfig* page = openPage(mute, -1, false);
    ASSERT_TRUE(waitFor([&] { return page->state() == CConfigPageBase::State::Failed; }, 15000));
    EXPECT_TRUE(tip().startsWith("Could not read the User Manager settings: ")) << tip().toStdString();
    // The page itself stays enabled, so its tip can be read, but all seven account buttons stay
    // disabled.
    EXPECT_TRUE(page->isEnabled());
    for (const char* text : {"Add User", "Add Group", "Edit User", "Edit Group", "Change Password", "Delete User", "Delete Group"})
        EXPECT_FALSE(buttonWithText(page, text)->isEnabled()) << text;
    // Calling the slots directly opens no dialog and writes nothing, so the check does not depend
    // only on the disabled buttons.
    page->onAddUser();
    page->onDeleteGroup();
    EXPECT_FALSE(page->addUserDialog()->isVisible());
    EXPECT_EQ(writes("Mute"), 0);
}

// The device drops while its user page is shown: the window shows the
// maintenance window again, and each page that asks then hears at once that
// the device is offline and says so, rather than waiting under its busy
// overlay for an answer that cannot come.
TEST_F(UsersTest, ADroppedDeviceEndsThePagesWait)
{
    CUserManagerConfig* page = openPage(box, -1);
    clearTip();
    sim.command("offline Box 60");
    sim.command("drop Box");
    // The window shows it has let go of the device by reporting device 0.
    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == 0; }, 20000));
    const QList<CConfigPageBase*> pages = tabs->findChildren<CConfigPageBase*>();
    ASSERT_EQ(pages.size(), 3);
    // Lists each page of the maintenance window that is still waiting for a read or is still
    // disabled. The class names make the failure message show which page is stuck.
    const auto waiting = [&pages] {
        QStringList out;
        for (const CConfigPageBase* p : pages) {
            if (p->readPending() || !p->isEnabled())
                out << p->metaObject()->className();
        }
        return out;
    };
    EXPECT_TRUE(waitFor([&] { return waiting().isEmpty(); }, 15000)) << waiting().join(' ').toStdString();
    EXPECT_EQ(page->state(), CConfigPageBase::State::Failed);
    EXPECT_TRUE(tip().endsWith(": Offline")) << tip().toStdString();
    for (const char* text : {"Add User", "Add Group", "Edit User", "Edit Group", "Change Password", "Delete User",
                             "Delete Group"})
        EXPECT_FALSE(buttonWithText(page, text)->isEnabled()) << text;
    // The page shown again says so too.
    tabs->tabWidget()->setCurrentIndex(1);
    clearTip();
    // Hiding and showing the page again makes it ask once more. The device is gone, so it fails at
    // once with the same offline reason.
    page->hide();
    page->show();
    EXPECT_TRUE(waitFor([&] { return page->state() == CConfigPageBase::State::Failed && page->isEnabled(); }, 15000));
    EXPECT_EQ(tip(), "Could not read the User Manager settings: Offline");
}

// The device drops and logs in again at once: the window binds it again
// where it stood (the "User Manager" tab, not the first), the page reads
// again and its commands, the container's Apply and the start panel's
// buttons come back without another click.
TEST_F(UsersTest, ADeviceBackOnlineIsReadAgainWhereTheWindowStood)
{
    CUserManagerConfig* page = openPage(box, -1);
    // The spy sees each disconnect-status report. The number of logins taken before the drop shows
    // later that a new login really happened.
    QueuedSpy status(logic, &CGlobalLogic::updateDeviceDisconnectStatus);
    const long long logins = sim.stat("Box", "logins");
    sim.command("drop Box");
    // Scans the reports for box. A status other than 1 marks the drop, and a 1 after that marks
    // the return. A 1 that comes before any drop is ignored.
    const auto sawDropAndReturn = [&] {
        bool dropped = false;
        for (const auto& a : status) {
            if (a.at(0).toLongLong() != box)
                continue;
            if (a.at(1).toInt() != 1)
                dropped = true;
            else if (dropped)
                return true;
        }
        return false;
    };
    ASSERT_TRUE(waitFor(sawDropAndReturn, 30000)) << "the drop and the new login were not reported";
    EXPECT_GT(sim.stat("Box", "logins"), logins);
    // Rebinding takes effect only once the window is back on box, the page holds that target again
    // and the page is enabled.
    EXPECT_TRUE(waitFor([&] { return window->currentDevice() == box && page->holdsCurrentTarget() && page->isEnabled(); },
                        20000));
    EXPECT_EQ(window->currentChannel(), -1);
    // The window returns to the same maintenance window and the same user tab, and the buttons
    // come back without another click.
    EXPECT_EQ(window->currentPage(), tabs);
    EXPECT_EQ(tabs->tabWidget()->currentWidget(), page);
    EXPECT_EQ(rows(page->userModel()).size(), 3);
    for (const char* text : {"Add User", "Edit User", "Delete User"})
        EXPECT_TRUE(buttonWithText(page, text)->isEnabled()) << text;
    EXPECT_TRUE(tabs->applyButton()->isEnabled());
    EXPECT_TRUE(window->panel()->group(CDeviceConfigPanel::GeneralGroup)->isEnabled());
}

// A choice on the restore page never outlives a drop: the page that cannot
// read says so with no box checked and nothing to apply; once the device is
// back it reads again, on the same tab, still with nothing checked.
TEST_F(UsersTest, ARestoreChoiceIsClearedByADrop)
{
    click(box, -1);
    tabs = open<CToolManagerConfig>(31);
    ASSERT_TRUE(tabs);
    auto* restore = qobject_cast<CResumeDefaultConfig*>(tabs->tabWidget()->currentWidget());
    ASSERT_TRUE(restore && ready(restore));
    // Checking one restore box enables Apply. The drop must clear both.
    restore->box(3)->setChecked(true);
    EXPECT_TRUE(tabs->applyButton()->isEnabled());
    clearTip();
    sim.command("offline Box 3");
    sim.command("drop Box");
    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == 0; }, 20000));
    ASSERT_TRUE(waitFor([&] { return restore->state() == CConfigPageBase::State::Failed && restore->isEnabled(); },
                        15000));
    // The restore page gives the offline reason with its own wording.
    EXPECT_EQ(tip(), "Could not read the settings: Offline");
    EXPECT_EQ(tabs->tabWidget()->currentWidget(), restore);
    EXPECT_FALSE(restore->box(3)->isChecked());
    EXPECT_FALSE(restore->box(3)->isEnabled());
    EXPECT_FALSE(tabs->applyButton()->isEnabled());
    // OK stays enabled so the user can leave the page, while Apply is disabled.
    EXPECT_TRUE(tabs->okButton()->isEnabled()); // a way back; it applies nothing

    ASSERT_TRUE(waitFor([&] { return window->currentDevice() == box; }, 30000)) << "the device was not bound again";
    // After the rebind the page reads again. The box is enabled, still unchecked, and no write was
    // made.
    EXPECT_TRUE(ready(restore));
    EXPECT_EQ(window->currentPage(), tabs);
    EXPECT_EQ(tabs->tabWidget()->currentWidget(), restore);
    EXPECT_FALSE(restore->box(3)->isChecked());
    EXPECT_TRUE(restore->box(3)->isEnabled());
    EXPECT_TRUE(tabs->applyButton()->isEnabled());
    EXPECT_EQ(writes(), 0);
}

// The device refuses to delete the account this program logs in with, and
// the page says the device's reason.
TEST_F(UsersTest, DeletingTheLoginsOwnAccountSaysWhyTheDeviceRefused)
{
    CUserManagerConfig* page = openPage(box, -1);
    const QByteArray start = deviceAccounts();
    page->userTable()->selectRow(0);
    // Row 0 is admin, the account this program logs in with.
    ASSERT_EQ(page->userModel()->item(0, 1)->text(), "admin");
    auto yes = whenShown<CMessageBox>([](CMessageBox* b) { buttonWithText(b, "Yes")->click(); });
    clearTip();
    press(page, "Delete User");
    EXPECT_TRUE(yes->seen);
    ASSERT_TRUE(waitFor([] { return !tip().isEmpty(); }, 15000));
    // The device answers with its code for a reserved user. The command was sent with "admin", the
    // block is unchanged and no deletion stays pending.
    EXPECT_EQ(tip(), "This user is reserved.");
    EXPECT_EQ(QString::fromUtf8(received(DeleteUser).constData()), "admin");
    EXPECT_EQ(deviceAccounts(), start);
    EXPECT_EQ(page->pendingDeletions(), 0);
}

TEST_F(UsersTest, TextFieldsTakeAtMostThirtyOneBytes)
{
    CUserManagerConfig* page = openPage(box, -1);
    int nameBytes = -1;
    int memoBytes = -1;
    auto shown = whenShown<CUserManagerModifyUser>([&](CUserManagerModifyUser* d) {
        QLineEdit* name = edit(d, "lineEditUser");
        name->clear();
        // In UTF-8, é takes 2 bytes and € takes 3. Sixteen é would be 32 bytes, so the edit stops
        // at 15 (30 bytes). Twenty € would be 60 bytes, and an eleventh would make 33, so it stops
        // at 10 (30 bytes).
        type(name, QString(16, QChar(0x00E9))); // 2 bytes each
        nameBytes = name->text().toUtf8().size();
        QLineEdit* memo = edit(d, "lineEditDescribe");
        memo->clear();
        type(memo, QString(20, QChar(0x20AC)));  // 3 bytes each
        memoBytes = memo->text().toUtf8().size();
        d->reject();
    });
    press(page, "Edit User");
    EXPECT_TRUE(shown->seen);
    EXPECT_EQ(nameBytes, 30);
    EXPECT_EQ(memoBytes, 30);
}

TEST(UserAccountDialogs, FramedAndCentredOnTheDesktop)
{
    TempHome home;
    // Dialogs with no parent are centred on the primary screen's virtual desktop. On a 1920 by
    // 1080 desktop, the 549 by 679 Add User dialog sits at ((1920 - 549) / 2, (1080 - 679) / 2),
    // which is (685, 200) in integer division.
    const QSize desktop = QGuiApplication::primaryScreen()->virtualSize();
    CUserManagerAddUser addUser;
    CUserManagerModifyUser modifyUser;
    CUserManagerAddGroup addGroup;
    CUserManagerDeleteGroup deleteGroup;
    CUserManagerModifyPassword password;
    for (CAccountDialog* d : std::initializer_list<CAccountDialog*>{&addUser, &modifyUser, &addGroup, &deleteGroup,
                                                                     &password}) {
        SCOPED_TRACE(d->objectName().toStdString());
        EXPECT_EQ(d->pos(), QPoint((desktop.width() - d->width()) / 2, (desktop.height() - d->height()) / 2));
        EXPECT_EQ(d->titleBand().gradientEnd, QColor(151, 151, 151));
        EXPECT_TRUE(d->windowFlags() & Qt::FramelessWindowHint);
        EXPECT_TRUE(d->isDraggable());
    }
    EXPECT_EQ(addUser.size(), QSize(549, 679));
    EXPECT_EQ(password.size(), QSize(448, 314));
    // Not an account block: not prepared.
    EXPECT_EQ(addUser.initDialog(1, -1, AddUser, QByteArray(100, '\0'), RightNameLists::known()), 0);
    EXPECT_EQ(password.initDialog(1, -1, ModifyPassword, QByteArray()), -1);
}

TEST(UserAccountTexts, ResultTextsAndNames)
{
    TempHome home;
    struct Case {
        int type;
        int result;
        const char* text;
    };
    // The same code means different things for different commands. -1006 is "already exists" for
    // AddUser but a plain failure for DeleteGroup and DeleteUser. -1010 is "group does not exist"
    // only for DeleteGroup. A positive result is a success, and -1 is "Unknown Error!" only for
    // AddUser.
    const Case cases[] = {
        {AddUser, 1, "User added."},           {AddUser, -1, "Unknown Error!"},
        {AddUser, -1006, "The user already exists."},   {AddGroup, -1007, "The group already exists."},
        {ModifyUser, -1008, "The user does not exist."}, {ModifyPassword, -1009, "Wrong password."},
        {ModifyGroup, -1011, "This user is reserved."}, {AddGroup, -1010, "Add Group Failed!"},
        {ModifyUser, 0, "Modify User Failed!"},       {ModifyPassword, -40, "Modify Password Failed!"},
        {DeleteGroup, -1013, "This group still has users."}, {DeleteGroup, -1010, "The group does not exist."},
        {DeleteGroup, -1006, "Delete Group Failed!"}, {DeleteGroup, 2, "Group deleted."},
        {DeleteUser, -1006, "Delete User Failed!"},   {DeleteUser, 1, "User deleted."},
        {DeleteUser, -1011, "This user is reserved."}, {DeleteUser, -1008, "The user does not exist."},
        {DeleteUser, -1, "Delete User Failed!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resultText(c.type, c.result), QString::fromLatin1(c.text))
            << c.type << " " << c.result;

    for (const char* good : {" op ", "a&b", "a:b", "x"})
        EXPECT_TRUE(nameAllowed(QString::fromLatin1(good))) << good;
    for (const char* bad : {"", "   ", "&a", "a.b", "a[b", "a]b", "a%b", "a\"b", "a\\b"})
        EXPECT_FALSE(nameAllowed(QString::fromLatin1(bad))) << bad;

    const RightNameLists known = RightNameLists::known();
    EXPECT_EQ(known.keys.size(), 100);
    // The keys keep the order the device gives them, not numeric order: Replay_16 comes right
    // after Replay_20.
    EXPECT_EQ(known.keys.indexOf("Replay_16"), known.keys.indexOf("Replay_20") + 1);
    // The device's names stay the keys; each is shown by its display text,
    // and a name the program does not know stands as the device spells it.
    EXPECT_EQ(known.textFor("Monitor_01"), "Live View, Channel 1");
    EXPECT_EQ(known.textFor("Replay_16"), "Playback, Channel 16");
    EXPECT_EQ(known.textFor("SysUpgrade"), "System Upgrade");
    EXPECT_EQ(known.textFor("Talk_01"), "Two-Way Talk");
    EXPECT_EQ(known.textFor("TVadjustConfig"), "TV Output Adjustment");
    // The lookup is case-sensitive. "monitor_01" and unknown names such as "NewRight" come back
    // exactly as the device spells them.
    EXPECT_EQ(known.textFor("monitor_01"), "monitor_01");
    EXPECT_EQ(known.textFor("NewRight"), "NewRight");
}
