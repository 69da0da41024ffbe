// The login dialog: what a first start shows, refused logins, the remembered
// password (the store's cipher, a file only its owner reads), the silent
// login of the start-up and Escape.
#include "ShellMainFixture.h"

#include "app/AppSession.h"
#include "shell/CLoginDlg.h"

#include <store/PasswordCipher.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <sys/stat.h>

namespace {

// Fixture for the login dialog tests, adding helpers that read the logged-in user and read or
// write the client's config.ini in the test home directory.
class LoginDlgTest : public ShellMainTest {
protected:
    // Tests here start with nobody logged in, so the empty-name checks below hold and the remember
    // test logs admin in itself.
    LoginDlgTest() { loginOnStart = false; }

    // The struct is zeroed first, so if getLoginedUser fills nothing, Name starts with '\0' and
    // reads as an empty name.
    Tamber_UserInfo loggedIn()
    {
        Tamber_UserInfo user;
        std::memset(&user, 0, sizeof user);
        logic->getLoginedUser(&user);
        return user;
    }
    // Writes the key to config.ini in INI format, syncs it to disk, then reloads CLocalSettings,
    // so a dialog built afterwards sees the new value.
    void setClient(const QString& key, const QVariant& value)
    {
        QSettings s(home.file(QStringLiteral("config.ini")), QSettings::IniFormat);
        s.setValue(key, value);
        s.sync();
        CLocalSettings::load();
    }
    // Returns only the permission bits of config.ini, so 0600 compares directly; if stat fails, st
    // stays zeroed and the result is 0.
    mode_t configMode() const
    {
        struct stat st {};
        ::stat(home.file(QStringLiteral("config.ini")).toLocal8Bit().constData(), &st);
        return st.st_mode & 0777;
    }
};

} // namespace

// A dialog built with no saved settings must show admin, an empty masked password, no remember
// tick and the fixed 500x300 size.
TEST_F(LoginDlgTest, FirstStartShowsAdminAndNothingElse)
{
    CLoginDlg dlg;
    EXPECT_EQ(dlg.objectName(), QStringLiteral("LoginDlg"));
    EXPECT_EQ(dlg.UserName->text(), QStringLiteral("admin"));
    EXPECT_TRUE(dlg.Password->text().isEmpty());
    EXPECT_EQ(dlg.Password->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(dlg.isSaveBtn->isChecked());
    dlg.show();
    // Visibility is checked after show(), because isVisible is false for every child of a hidden
    // dialog.
    EXPECT_FALSE(dlg.comboBoxAccountType->isVisible()) << "no account type to choose";
    EXPECT_FALSE(dlg.labelAccountType->isVisible());
    EXPECT_FALSE(dlg.labelRegister->isVisible()) << "no Register for a local login";
    EXPECT_FALSE(dlg.labelNoAccount->isVisible());
    EXPECT_EQ(dlg.comboBoxAccountType->currentData().toInt(), 0);
    EXPECT_EQ(dlg.size(), QSize(500, 300));
}

TEST_F(LoginDlgTest, TheLicenceLabelShowsTheLoginLicenceSetting)
{
    {
        CLoginDlg dlg;
        EXPECT_EQ(dlg.labelLoginLicence->text(), QString()) << "empty unless set";
    }
    setClient(QStringLiteral("GUI/loginlicence"), QStringLiteral("Licensed to the harbour office"));
    CLoginDlg dlg;
    EXPECT_EQ(dlg.labelLoginLicence->objectName(), QStringLiteral("Licence"));
    EXPECT_EQ(dlg.labelLoginLicence->text(), QStringLiteral("Licensed to the harbour office"));
}

// Each refused login must return false, show its tip, keep the dialog open, leave nobody logged in
// and save no password.
TEST_F(LoginDlgTest, RefusedLoginsTipAndChangeNothing)
{
    struct Case {
        const char* user;
        const char* password;
        const char* tip;
    };
    const Case cases[] = {
        {"", "tuvek", "Login failed: enter a user name."},
        {"admin", "wrong", "Invalid Password"},
        {"nobody", "tuvek", "The user does not exist."},
    };
    // A fresh dialog per case keeps text and state from one refused attempt out of the next.
    for (const Case& c : cases) {
        CLoginDlg dlg;
        dlg.show();
        dlg.UserName->setText(QString::fromLatin1(c.user));
        dlg.Password->setText(QString::fromLatin1(c.password));
        // The message box is cleared first, so tipText reports only this attempt's tip.
        FancyMessageBox::instance()->clear();
        EXPECT_FALSE(dlg.onAccept()) << c.user;
        EXPECT_EQ(tipText(), QString::fromLatin1(c.tip)) << c.user;
        EXPECT_TRUE(dlg.isVisible()) << "the dialog stays";
        EXPECT_EQ(loggedIn().Name[0], '\0') << "nobody is logged in after " << c.user;
        // Passes when config.ini was never written or when it holds no true savepassword flag.
        EXPECT_FALSE(QFileInfo::exists(home.file("config.ini")) && clientSetting("Login/savepassword").toBool());
    }
}

TEST_F(LoginDlgTest, RememberedPasswordIsTheStoresCipherInAnOwnerOnlyFile)
{
    // An operator with an 8-byte password.
    ASSERT_EQ(logic->userLogin("admin", "tuvek", 0, QString()), 1);
    // Adds the op user while admin is logged in; the dialog below then logs op in.
    ASSERT_GT(logic->addUser("op", "pw345678", 0xffff), 0);
    {
        CLoginDlg dlg;
        dlg.show();
        dlg.UserName->setText("op");
        dlg.Password->setText("pw345678");
        dlg.isSaveBtn->setChecked(true);
        ASSERT_TRUE(dlg.onAccept());
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_FALSE(dlg.isVisible());
    }
    EXPECT_EQ(QString::fromLatin1(loggedIn().Name), QStringLiteral("op"));
    EXPECT_EQ(clientSetting("Login/username").toString(), QStringLiteral("op"));
    EXPECT_EQ(clientSetting("Login/type").toInt(), 0);
    EXPECT_TRUE(clientSetting("Login/savepassword").toBool());
    const QString stored = clientSetting("Login/password").toString();
    // The stored text must be exactly 32 uppercase hex digits, and it must decrypt back to the
    // 8-byte password.
    EXPECT_TRUE(QRegExp(QStringLiteral("[0-9A-F]{32}")).exactMatch(stored)) << stored.toStdString();
    QByteArray clear;
    ASSERT_TRUE(decryptUserPassword(stored.toLatin1(), &clear));
    EXPECT_EQ(clear, QByteArray("pw345678"));
    // 0600 means the owner may read and write the file, and group and others get nothing.
    EXPECT_EQ(configMode(), mode_t(0600));

    // The next start shows it again; a later write of the settings keeps the mode.
    {
        CLoginDlg again;
        EXPECT_EQ(again.UserName->text(), QStringLiteral("op"));
        EXPECT_EQ(again.Password->text(), QStringLiteral("pw345678"));
        EXPECT_TRUE(again.isSaveBtn->isChecked());
        // Unchecked: an empty password and false.
        again.show();
        // Accepting with the box unticked must rewrite the settings, clearing the saved password
        // and the flag while keeping the file mode.
        again.isSaveBtn->setChecked(false);
        ASSERT_TRUE(again.onAccept());
    }
    EXPECT_TRUE(clientSetting("Login/password").toString().isEmpty());
    EXPECT_FALSE(clientSetting("Login/savepassword").toBool());
    EXPECT_EQ(configMode(), mode_t(0600));
    CLoginDlg third;
    EXPECT_TRUE(third.Password->text().isEmpty());
}

TEST_F(LoginDlgTest, StoredTextsThatDoNotDecipherLeaveTheFieldEmpty)
{
    // Long multi-byte passwords go through whole or not at all.
    const QString longPassword = QString(32, QChar(0x20AC));
    // The round trip must give back the whole password or nothing, never a cut-off one.
    const QString stored = CLoginDlg::encipherRememberedPassword(longPassword);
    const QString back = CLoginDlg::decipherRememberedPassword(stored);
    EXPECT_TRUE(back.isEmpty() || back == longPassword);

    // Too long, lowercase, non-hex and odd-length texts; each must leave the field empty while the
    // remember box stays ticked.
    const QString bad[] = {QString(300, QLatin1Char('A')), QStringLiteral("0123456789abcdef"),
                           QStringLiteral("XYZ"), QStringLiteral("ABC")};
    for (const QString& text : bad) {
        setClient("Login/savepassword", true);
        setClient("Login/password", text);
        CLoginDlg dlg;
        EXPECT_TRUE(dlg.Password->text().isEmpty()) << text.toStdString();
        EXPECT_TRUE(dlg.isSaveBtn->isChecked());
    }
}

TEST_F(LoginDlgTest, SilentLoginNeverShowsTheDialogAndWritesNothing)
{
    setClient("Login/username", "admin");
    setClient("Login/password", CLoginDlg::encipherRememberedPassword("tuvek"));
    setClient("Login/savepassword", true);
    setClient("Login/autologin", true);
    setClient("Login/type", 0);
    // Snapshots config.ini before the login, so any write by the silent login shows up as a byte
    // difference.
    const QByteArray before = [&] {
        QFile f(home.file("config.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    CLoginDlg dlg;
    bool shown = false;
    // The zero-delay timer fires once logIn runs the event loop; it records whether the dialog was
    // visible then.
    QTimer::singleShot(0, [&] { shown = dlg.isVisible(); });
    EXPECT_TRUE(AppSession::logIn(dlg));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(QString::fromLatin1(loggedIn().Name), QStringLiteral("admin"));
    QFile f(home.file("config.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "the Login keys stay";
}

TEST_F(LoginDlgTest, FailingSilentLoginTipsThenShowsTheDialogAndEscapeExits)
{
    setClient("Login/password", CLoginDlg::encipherRememberedPassword("wrong"));
    setClient("Login/savepassword", true);
    setClient("Login/autologin", true);
    CLoginDlg dlg;
    bool shownAfterTip = false;
    QString tip;
    // The callback runs when the next modal appears; it records whether that modal is this dialog,
    // shown, and the tip present at that moment.
    answerNextModal(-1, nullptr, 10000, [&](QWidget* modal) {
        shownAfterTip = modal == &dlg && dlg.isVisible();
        tip = tipText();
    });
    EXPECT_FALSE(AppSession::logIn(dlg)) << "Escape exits";
    EXPECT_TRUE(shownAfterTip);
    EXPECT_EQ(tip, QStringLiteral("Invalid Password"));
    // Rejected is the result Escape gives, so logIn returns false and nobody is logged in.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(loggedIn().Name[0], '\0');
}
