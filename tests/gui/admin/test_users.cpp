// The local users page: cards of the core's user store, adding operators,
// renames, the name rule, passwords and rights reaching the store, and the
// rights dialog.

#include "BridgeFixture.h"
#include "ModalAnswer.h"

#include "admin/CUserAuthorityWidget.h"
#include "admin/CUserInfoWidget.h"
#include "admin/CUserListWidget.h"
#include "admin/CUserManageWidget.h"
#include "app/CFuncWidgetManager.h"
#include "app/FixedText.h"
#include "app/FunctionId.h"
#include "shell/FancyMessageBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstring>
#include <memory>

namespace {

// Returns whatever text the shared message box last took. Tests clear it with setText(QString())
// before an action, so a tip left over from an earlier step cannot satisfy a check.
QString tip()
{
    return FancyMessageBox::instance()->text();
}

// The core's record of a user, read through the store's walk.
bool storedUser(const QString& name, Tamber_UserInfo* out)
{
    Tamber_UserInfo u;
    // Zeroes the buffer so it starts from a known state before the store's walk fills it.
    std::memset(&u, 0, sizeof u);
    // The walk goes on while the store returns a positive value. Zero or a negative value ends it,
    // so an empty store or an unknown name gives false.
    for (int r = Tamber_Client_GetFirstUser(&u); r > 0; r = Tamber_Client_GetNextUser(&u)) {
        if (FixedText::read(u.Name) == name) {
            *out = u;
            return true;
        }
    }
    return false;
}

} // namespace

class UsersPageTest : public BridgeTest {
protected:
    void SetUp() override
    {
        BridgeTest::SetUp();
        // Makes sure the message box exists before the first test step, then empties its text so
        // each test starts without a tip.
        FancyMessageBox::instance();
        FancyMessageBox::instance()->setText(QString());
        page = std::make_unique<CUserManageWidget>();
        list = page->list();
        page->show();
    }
    void TearDown() override
    {
        // Tears down in reverse order of setup: the page goes before the function-widget manager
        // and the bridge fixture.
        page.reset();
        CFuncWidgetManager::destroy();
        BridgeTest::TearDown();
    }
    CUserInfoWidget* card(const QString& name)
    {
        // Matches on the name in each card's own copy of the user, not on the store. A card is
        // therefore still found after the store has lost that user, as the rights test needs.
        for (CUserInfoWidget* c : list->cards())
            if (FixedText::read(c->userInfo().Name) == name)
                return c;
        return nullptr;
    }
    // Adds a user as the administrator does: "+", the new card's name (the
    // proposed one unless given), password and confirmation, OK. The card
    // of the added user, or null.
    CUserInfoWidget* addThroughCard(const QString& password = QStringLiteral("pw0"), const QString& name = QString())
    {
        list->addButton()->click();
        CUserInfoWidget* c = list->newUserCard();
        // Null when "+" opened no draft, as it does for an operator or when the add button is
        // hidden.
        if (!c)
            return nullptr;
        if (!name.isEmpty())
            c->lineEditName->setText(name);
        // Read before OK, so the search uses the name actually submitted, whether proposed or
        // typed. A refused OK leaves the draft, which is not among cards(), so the result is null.
        const QString added = c->lineEditName->text();
        c->lineEditPassword->setText(password);
        c->lineEditConfirmPsw->setText(password);
        c->toolButtonOK->click();
        return card(added);
    }
    // Runs the card's rights dialog; act decides what to press in it.
    void runRights(CUserInfoWidget* c, const std::function<void(CUserAuthorityWidget*)>& act)
    {
        QTimer watcher;
        bool acted = false;
        // The watcher polls every 10 ms and acts once the dialog is visible. This lets a modal
        // dialog be driven while userButton->click() is still blocked inside it.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (c->authority->isVisible()) {
                // Stopped before act runs, so act is called only once even if the dialog stays
                // open across later ticks.
                watcher.stop();
                acted = true;
                act(c->authority);
            }
        });
        watcher.start(10);
        QTimer guard;
        guard.setSingleShot(true);
        // If act leaves the dialog open, it is rejected after 10 s so the test cannot hang. Both
        // timers are locals, so neither can fire after runRights returns.
        QObject::connect(&guard, &QTimer::timeout, [c] { c->authority->reject(); });
        guard.start(10000);
        c->userButton->click();
        // False when the dialog never became visible before click() returned.
        EXPECT_TRUE(acted);
    }

    std::unique_ptr<CUserManageWidget> page;
    CUserListWidget* list = nullptr;
};

TEST_F(UsersPageTest, FunctionFifteenIsThisPage)
{
    // qobject_cast yields null both for a widget of another type and for a null widget, so either
    // case fails.
    EXPECT_TRUE(qobject_cast<CUserManageWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncUserManage)));
}

TEST_F(UsersPageTest, AddingUsersUpToFiveCards)
{
    ASSERT_EQ(list->cards().size(), 1);
    CUserInfoWidget* admin = card(QStringLiteral("admin"));
    ASSERT_TRUE(admin);
    // Only the administrator exists at the start: its card shows the tag and has no remove button.
    EXPECT_FALSE(admin->removeButton->isVisibleTo(admin));
    EXPECT_TRUE(admin->tagButton->isVisibleTo(admin));

    // "+" asks for the new user's name and password on a card of its own;
    // nothing is stored before OK.
    Tamber_UserInfo stored;
    list->addButton()->click();
    CUserInfoWidget* draft = list->newUserCard();
    ASSERT_TRUE(draft);
    EXPECT_TRUE(draft->isVisibleTo(list));
    EXPECT_TRUE(draft->isEditMode());
    EXPECT_EQ(draft->lineEditName->text(), QStringLiteral("operator"));
    EXPECT_TRUE(draft->lineEditName->isEnabled());
    EXPECT_EQ(draft->lineEditPassword->text(), QString());
    EXPECT_FALSE(draft->removeButton->isVisibleTo(draft));
    EXPECT_FALSE(list->addButton()->isVisibleTo(list));
    EXPECT_EQ(list->cards().size(), 1);
    EXPECT_FALSE(storedUser(QStringLiteral("operator"), &stored));
    struct Refusal {
        const char* password;
        const char* confirmation;
        const char* tip;
    } refusals[] = {{"", "", "Enter a password."}, {"pw1", "pw2", "The passwords do not match."}};
    // Each refused OK must keep the same draft and store nothing. The tip is cleared first so the
    // check sees this attempt's text.
    for (const Refusal& r : refusals) {
        draft->lineEditPassword->setText(r.password);
        draft->lineEditConfirmPsw->setText(r.confirmation);
        FancyMessageBox::instance()->setText(QString());
        draft->onOK();
        EXPECT_EQ(tip(), r.tip);
        EXPECT_EQ(list->newUserCard(), draft);
        EXPECT_FALSE(storedUser(QStringLiteral("operator"), &stored)) << r.tip;
    }
    // Cancel gives the new user up.
    draft->toolButtonCancel->click();
    EXPECT_EQ(list->newUserCard(), nullptr);
    EXPECT_TRUE(list->addButton()->isVisibleTo(list));
    EXPECT_FALSE(storedUser(QStringLiteral("operator"), &stored));

    // A name of the administrator's choice, the password typed.
    CUserInfoWidget* guard = addThroughCard(QStringLiteral("pw1"), QStringLiteral("guard"));
    ASSERT_TRUE(guard);
    EXPECT_EQ(list->newUserCard(), nullptr);
    EXPECT_TRUE(guard->removeButton->isVisibleTo(guard));
    EXPECT_FALSE(guard->tagButton->isVisibleTo(guard));
    ASSERT_TRUE(storedUser(QStringLiteral("guard"), &stored));
    EXPECT_EQ(FixedText::read(stored.Password), QStringLiteral("pw1"));
    // A new user gets every one of the low 16 rights bits (65535).
    EXPECT_EQ(stored.Right, 65535);

    // A name that is taken keeps the card open; the proposal skips taken names.
    ASSERT_TRUE(addThroughCard());
    list->addButton()->click();
    draft = list->newUserCard();
    ASSERT_TRUE(draft);
    // With "operator" already taken, the proposal moves on to "operator2".
    EXPECT_EQ(draft->lineEditName->text(), QStringLiteral("operator2"));
    draft->lineEditName->setText(QStringLiteral("guard"));
    draft->lineEditPassword->setText(QStringLiteral("pw"));
    draft->lineEditConfirmPsw->setText(QStringLiteral("pw"));
    draft->toolButtonOK->click();
    EXPECT_EQ(tip(), QStringLiteral("The user exists already"));
    EXPECT_EQ(list->newUserCard(), draft);
    draft->toolButtonCancel->click();

    ASSERT_TRUE(addThroughCard());
    ASSERT_TRUE(addThroughCard());
    // The cards are now admin, guard, operator, operator2 and operator3. At five cards the add
    // button disappears.
    EXPECT_EQ(list->cards().size(), 5);
    EXPECT_FALSE(list->addButton()->isVisibleTo(list));

    // The card's remove button asks first, naming the user: "No" and
    // Escape keep the user and the card.
    CUserInfoWidget* third = card(QStringLiteral("operator3"));
    ASSERT_TRUE(third);
    const QString asked = QStringLiteral("Delete User|Delete the user \"operator3\"? The user can no longer log in.");
    // Both nonzero answers must leave the card count at five and operator3 in the store.
    for (int answer : {-1, 1}) {
        SCOPED_TRACE(answer);
        QString question;
        answerNextModal(list, answer, &question);
        third->removeButton->click();
        EXPECT_EQ(question, asked);
        EXPECT_EQ(list->cards().size(), 5);
        EXPECT_TRUE(storedUser(QStringLiteral("operator3"), &stored));
    }
    // "Yes" removes it, which shows the add button again.
    QString question;
    answerNextModal(list, 0, &question);
    third->removeButton->click();
    EXPECT_EQ(question, asked);
    EXPECT_EQ(list->cards().size(), 4);
    EXPECT_FALSE(storedUser(QStringLiteral("operator3"), &stored));
    // Dropping to four cards brings the add button back.
    EXPECT_TRUE(list->addButton()->isVisibleTo(list));
}

TEST_F(UsersPageTest, RenamesPasswordsAndTheNameRule)
{
    ASSERT_TRUE(addThroughCard());
    ASSERT_TRUE(addThroughCard());
    CUserInfoWidget* op = card(QStringLiteral("operator"));
    ASSERT_TRUE(op);

    // An empty password (given elsewhere) lets OK go at once.
    ASSERT_GT(logic->editUser(QStringLiteral("operator"), QStringLiteral("operator"), QString(), 65535), 0);
    Tamber_UserInfo emptied = op->userInfo();
    std::memset(emptied.Password, 0, sizeof emptied.Password);
    op->setUser(emptied);
    op->editButton->click();
    EXPECT_TRUE(op->isEditMode());
    EXPECT_TRUE(op->toolButtonOK->isEnabled());

    // A forbidden character is put back at once, with the tip.
    op->lineEditName->setText(QStringLiteral("a"));
    // Typed key by key: "/" is taken out again, so "a" plus "/b" leaves "ab".
    QTest::keyClicks(op->lineEditName, QStringLiteral("/b"));
    EXPECT_EQ(op->lineEditName->text(), QStringLiteral("ab"));
    EXPECT_TRUE(tip().startsWith(QStringLiteral("A user name cannot contain"))) << tip().toStdString();
    // A leading "&" is refused as a whole text, so the field keeps "ab" rather than taking any
    // part of "&x".
    op->lineEditName->setText(QStringLiteral("&x"));
    EXPECT_EQ(op->lineEditName->text(), QStringLiteral("ab"));
    EXPECT_EQ(tip(), QStringLiteral("A user name cannot begin with &"));

    // The name of another user: refused, texts restored, still editing.
    op->lineEditName->setText(QStringLiteral("operator2"));
    op->toolButtonOK->click();
    EXPECT_EQ(tip(), QStringLiteral("The user exists already"));
    // The refused rename puts back the stored name "operator", not the edited "ab".
    EXPECT_EQ(op->lineEditName->text(), QStringLiteral("operator"));
    EXPECT_TRUE(op->isEditMode());

    // A password with its confirmation reaches the store; the rights stay.
    op->lineEditPassword->setText(QStringLiteral("pw9"));
    // A password without its confirmation disables OK; a matching confirmation enables it again.
    EXPECT_FALSE(op->toolButtonOK->isEnabled());
    op->lineEditConfirmPsw->setText(QStringLiteral("pw9"));
    EXPECT_TRUE(op->toolButtonOK->isEnabled());
    EXPECT_TRUE(op->labelConfirmRight->isVisibleTo(op));
    op->toolButtonOK->click();
    EXPECT_FALSE(op->isEditMode());
    Tamber_UserInfo stored;
    ASSERT_TRUE(storedUser(QStringLiteral("operator"), &stored));
    EXPECT_EQ(FixedText::read(stored.Password), QStringLiteral("pw9"));
    EXPECT_EQ(stored.Right, 65535);
}

TEST_F(UsersPageTest, RightsDialogShowsTheMaskAndOkStoresTenBits)
{
    ASSERT_TRUE(addThroughCard());
    CUserInfoWidget* op = card(QStringLiteral("operator"));
    ASSERT_TRUE(op);
    EXPECT_EQ(op->authority->titleBand().gradientEnd, QColor(158, 158, 158));
    int checked = -1;
    runRights(op, [&](CUserAuthorityWidget* dlg) {
        checked = 0;
        for (int i = 0; i < dlg->model()->rowCount(); ++i)
            checked += dlg->model()->item(i, 0)->checkState() == Qt::Checked ? 1 : 0;
        EXPECT_EQ(dlg->model()->rowCount(), 10);
        EXPECT_EQ(dlg->model()->item(8, 1)->text(), QStringLiteral("Client Settings"));
        EXPECT_TRUE(dlg->okButton()->isEnabled());
        dlg->okButton()->click();
    });
    // A user holding 65535 sees all ten rows checked. OK stores only those ten bits: 65535
    // narrowed to ten bits is 1023.
    EXPECT_EQ(checked, 10);
    Tamber_UserInfo stored;
    ASSERT_TRUE(storedUser(QStringLiteral("operator"), &stored));
    EXPECT_EQ(stored.Right, 1023);
    EXPECT_EQ(op->userInfo().Right, 1023);

    // Select All off, one row on: only that bit.
    runRights(op, [](CUserAuthorityWidget* dlg) {
        // Turning Select All on and then off clears every row. Only row 5 is then checked, giving
        // 1 << 5 = 32.
        dlg->selectAll()->setChecked(true);
        dlg->selectAll()->setChecked(false);
        dlg->model()->item(5, 0)->setCheckState(Qt::Checked);
        dlg->okButton()->click();
    });
    ASSERT_TRUE(storedUser(QStringLiteral("operator"), &stored));
    EXPECT_EQ(stored.Right, 1 << 5);

    // A store that refuses the change (the user went behind the card's
    // back): the tip names the code and the card keeps its copy.
    ASSERT_TRUE(logic->removeUser(QStringLiteral("operator")));
    FancyMessageBox::instance()->setText(QString());
    runRights(op, [](CUserAuthorityWidget* dlg) {
        dlg->selectAll()->setChecked(true);
        dlg->okButton()->click();
    });
    const QString prefix = QStringLiteral("The user could not be changed (error ");
    EXPECT_TRUE(tip().startsWith(prefix) && tip().endsWith(QLatin1Char(')'))) << tip().toStdString();
    bool number = false;
    // Strips the prefix and the closing ")" and parses what remains; the error code must be a
    // negative integer.
    EXPECT_LT(tip().mid(prefix.size()).chopped(1).toInt(&number), 0) << tip().toStdString();
    EXPECT_TRUE(number) << tip().toStdString();
    EXPECT_EQ(op->userInfo().Right, 1u << 5);

    // The administrator's rights are read-only.
    CUserInfoWidget* admin = card(QStringLiteral("admin"));
    // The administrator's dialog is read-only. Cancel closes it so that runRights sees it was
    // acted on.
    runRights(admin, [](CUserAuthorityWidget* dlg) {
        EXPECT_FALSE(dlg->okButton()->isEnabled());
        EXPECT_FALSE(dlg->table()->isEnabled());
        EXPECT_FALSE(dlg->selectAll()->isEnabled());
        dlg->cancelButton()->click();
    });
}

TEST_F(UsersPageTest, AnOperatorCanNeitherAddNorEdit)
{
    ASSERT_TRUE(addThroughCard(QStringLiteral("pw")));
    // Logs in as the operator just added, with its password.
    ASSERT_EQ(logic->userLogin(QStringLiteral("operator"), QStringLiteral("pw"), 0, QString()), 1);
    // A fresh page is built after the login so it reflects the logged-in operator; the fixture's
    // page was built before it.
    auto other = std::make_unique<CUserManageWidget>();
    CUserListWidget* l = other->list();
    ASSERT_EQ(l->cards().size(), 2);
    l->addButton()->click();
    // For an operator, "+" opens no draft and adds no card.
    EXPECT_EQ(l->newUserCard(), nullptr);
    EXPECT_EQ(l->cards().size(), 2);
    for (CUserInfoWidget* c : l->cards()) {
        EXPECT_FALSE(c->editButton->isEnabled());
        EXPECT_FALSE(c->userButton->isEnabled());
    }
    CUserInfoWidget* op = nullptr;
    // Picks the card whose Type is not zero, which here is the operator's own card among the two.
    for (CUserInfoWidget* c : l->cards())
        if (c->userInfo().Type != 0)
            op = c;
    ASSERT_TRUE(op);
    EXPECT_TRUE(op->tagButton->isVisibleTo(op));
    // Pressing remove on the operator's own card must leave the user in the store.
    op->removeButton->click();
    Tamber_UserInfo stored;
    EXPECT_TRUE(storedUser(QStringLiteral("operator"), &stored));
}
