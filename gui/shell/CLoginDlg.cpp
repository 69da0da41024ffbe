/*
 * Builds the login dialog's form in code, fills it from the client settings, and logs in through
 * the core when the operator accepts. The constructor lays out the widgets and restores the saved
 * user name. It also restores the remembered password, deciphered, and the saved account type if
 * the platform capability allows it, then starts a fade-in. onAccept checks the name and calls the
 * core's userLogin. Only while the dialog is shown does it write the login back to the settings
 * and accept. The account-type names are translated into a shared list the first time
 * accountTypeName runs.
 */
#include "CLoginDlg.h"

#include "FancyMessageBox.h"
#include "ResourceIcon.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/SkinLoader.h"

#include <store/PasswordCipher.h>

#include <QBitmap>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QSpacerItem>
#include <QToolButton>

namespace {

// Only marked for translation here; the texts are translated at first use, and their order is the
// account type number: 0 Local, 1 Cloud, 2 Platform, 3 ARSP.
const char* const kAccountTypes[] = {QT_TRANSLATE_NOOP("CLoginDlg", "Local"), QT_TRANSLATE_NOOP("CLoginDlg", "Cloud"),
                                     QT_TRANSLATE_NOOP("CLoginDlg", "Platform"),
                                     QT_TRANSLATE_NOOP("CLoginDlg", "ARSP")};

// Holds the translated names for the life of the program; it is filled once and never refreshed,
// so a translator installed later does not change it.
QStringList& accountTypeNames()
{
    static QStringList names;
    return names;
}

QSpacerItem* hSpacer(int w = 40)
{
    return new QSpacerItem(w, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

QSpacerItem* vSpacer(int h)
{
    return new QSpacerItem(20, h, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

// The first call fills the list from kAccountTypes and later calls answer from it; a type outside
// 0 to 3, such as -1 or 4, gives an empty text.
QString CLoginDlg::accountTypeName(int type)
{
    if (accountTypeNames().isEmpty()) {
        for (const char* name : kAccountTypes)
            accountTypeNames() << QCoreApplication::translate("CLoginDlg", name);
    }
    return type >= 0 && type < accountTypeNames().size() ? accountTypeNames().at(type) : QString();
}

// The password reaches the cipher in the local 8-bit encoding and its hexadecimal result is kept
// as Latin-1 text; a failing cipher gives an empty text, so nothing is remembered.
QString CLoginDlg::encipherRememberedPassword(const QString& password)
{
    QByteArray hex;
    if (!encryptUserPassword(password.toLocal8Bit(), &hex))
        return QString();
    return QString::fromLatin1(hex);
}

// An empty stored text gives an empty password at once, without calling the cipher; a text that
// fails to decipher also gives an empty password.
QString CLoginDlg::decipherRememberedPassword(const QString& stored)
{
    QByteArray clear;
    if (stored.isEmpty() || !decryptUserPassword(stored.toLatin1(), &clear))
        return QString();
    return QString::fromLocal8Bit(clear);
}

CLoginDlg::CLoginDlg(QWidget* parent) : CFramelessDialog(parent)
{
    setUpForm();

    // The register link is shown only for the cloud type, which onAccountTypeChanged decides once
    // the combo box is filled below.
    labelNoAccount->hide();
    labelRegister->hide();
    labelRegister->setOpenExternalLinks(true);
    labelRegister->setTextFormat(Qt::RichText);
    labelRegister->setText(QStringLiteral("<a href=\"%1\">%2").arg(CLocalSettings::getCloudRegisterUrl().toHtmlEscaped(),
                                                                   tr("Register")));
    // Fills the translated name list now, with whatever translator is installed while the dialog
    // is built.
    accountTypeName(0);

    m_logo = skinLogoFrame(this, QStringLiteral("/logos/logo_top_login.png"));
    m_logo->move(0, 0);
    // The logo lies in the title band: the dialog is dragged by it too.
    m_logo->setAttribute(Qt::WA_TransparentForMouseEvents);

    setObjectName(QStringLiteral("LoginDlg"));
    setMinimumSize(500, 300);
    resize(500, 300);
    AcceptBtn->setObjectName(QStringLiteral("CommonToolButton"));
    CancelBtn->setObjectName(QStringLiteral("CommonToolButton"));
    isSaveBtn->setObjectName(QStringLiteral("CommonCheckButton"));
    labelLoginLicence->setObjectName(QStringLiteral("Licence"));
    // The licence text is the client setting's (empty unless set).
    labelLoginLicence->setText(CLocalSettings::getLoginLicence());

    connect(AcceptBtn, &QToolButton::clicked, this, &CLoginDlg::onAccept);
    connect(CancelBtn, &QToolButton::clicked, this, &CLoginDlg::onCancel);
    // Connected before any item is added, so the first addItem below, which makes index 0 current,
    // already runs onAccountTypeChanged and sets the register link's visibility.
    connect(comboBoxAccountType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CLoginDlg::onAccountTypeChanged);
    connect(Password, &QLineEdit::returnPressed, this, &CLoginDlg::onAccept);
    AcceptBtn->setShortcut(QKeySequence(Qt::Key_Enter));

    const LoginInfo saved = CLocalSettings::getLoginInfo();
    UserName->setText(saved.userName);
    isSaveBtn->setChecked(CLocalSettings::getSavePassword());
    // The password field is filled only when "Remember Password" was saved as checked.
    if (isSaveBtn->isChecked())
        Password->setText(decipherRememberedPassword(saved.password));

    // Each set bit n of the platform capability adds account type n with n as its item data; cap 5
    // (bits 0 and 2) gives Local and Platform, and cap 0 leaves the box empty with current index
    // -1.
    const int cap = CGlobalLogic::instance()->getPlatformCap();
    for (int n = 0; n < 4; ++n) {
        if (cap & (1 << n))
            comboBoxAccountType->addItem(accountTypeName(n), n);
    }
    // With two or more types the saved type is chosen when offered, else the first; a saved type 1
    // with cap 5 is not found and Local is used.
    if (comboBoxAccountType->count() > 1) {
        const int index = comboBoxAccountType->findData(saved.type);
        comboBoxAccountType->setCurrentIndex(index >= 0 ? index : 0);
    } else {
        comboBoxAccountType->setCurrentIndex(0);
    }
    // The type used is the saved one: the operator never chooses it here.
    comboBoxAccountType->hide();
    labelAccountType->hide();

    // Raises the window opacity from 0.7 to 1.0 over 500 ms; the dialog owns the animation and
    // fadeIn() exposes it.
    m_fadeIn = new QPropertyAnimation(this, "windowOpacity", this);
    m_fadeIn->setDuration(500);
    m_fadeIn->setStartValue(0.7);
    m_fadeIn->setEndValue(1.0);
    m_fadeIn->start();
}

void CLoginDlg::setUpForm()
{
    setWindowModality(Qt::WindowModal);
    setMaximumSize(500, 310);
    setWindowTitle(QString());
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    // The top margin of 75 leaves the title band free for the logo frame placed at the dialog's
    // corner.
    grid->setContentsMargins(10, 75, 10, 30);

    auto* typeRow = new QHBoxLayout;
    typeRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    typeRow->addItem(hSpacer());
    labelAccountType = new QLabel(tr("Account Type:"), this);
    labelAccountType->setObjectName(QStringLiteral("labelAccountType"));
    typeRow->addWidget(labelAccountType);
    comboBoxAccountType = new QComboBox(this);
    comboBoxAccountType->setObjectName(QStringLiteral("comboBoxAccountType"));
    comboBoxAccountType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    comboBoxAccountType->setMinimumWidth(80);
    comboBoxAccountType->setMaximumWidth(100);
    typeRow->addWidget(comboBoxAccountType);
    // Grid rows from the top: 0 account type, 1 spacer, 2 user name, 3 password, 4 remember box, 5
    // spacer, 6 register link, 7 buttons and licence text.
    grid->addLayout(typeRow, 0, 0, 1, 6);
    grid->addItem(vSpacer(11), 1, 2);
    grid->addItem(hSpacer(), 2, 0);

    QFont editFont = font();
    editFont.setPointSize(10);
    label = new QLabel(tr("User Name:"), this);
    label->setObjectName(QStringLiteral("label"));
    grid->addWidget(label, 2, 1);
    UserName = new QLineEdit(this);
    UserName->setObjectName(QStringLiteral("UserName"));
    UserName->setMinimumSize(160, 30);
    UserName->setFont(editFont);
    UserName->setContextMenuPolicy(Qt::NoContextMenu);
    // The user name and, below, the password are each limited to 32 characters.
    UserName->setMaxLength(32);
    grid->addWidget(UserName, 2, 2, 1, 3);
    grid->addItem(new QSpacerItem(114, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5, 2, 1);
    label_2 = new QLabel(tr("Password:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    grid->addWidget(label_2, 3, 1);
    Password = new QLineEdit(this);
    Password->setObjectName(QStringLiteral("Password"));
    Password->setMinimumHeight(30);
    Password->setFont(editFont);
    Password->setContextMenuPolicy(Qt::NoContextMenu);
    Password->setMaxLength(32);
    Password->setEchoMode(QLineEdit::Password);
    grid->addWidget(Password, 3, 2, 1, 3);

    auto* saveGrid = new QGridLayout;
    saveGrid->setObjectName(QStringLiteral("gridLayout"));
    isSaveBtn = new QCheckBox(tr("Remember Password"), this);
    isSaveBtn->setObjectName(QStringLiteral("isSaveBtn"));
    isSaveBtn->setLayoutDirection(Qt::LeftToRight);
    saveGrid->addWidget(isSaveBtn, 0, 0);
    saveGrid->addItem(hSpacer(), 0, 1);
    grid->addLayout(saveGrid, 4, 1, 1, 5);
    grid->addItem(vSpacer(40), 5, 1);

    auto* registerRow = new QHBoxLayout;
    registerRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    registerRow->addItem(hSpacer());
    labelNoAccount = new QLabel(tr("Don't have an account?"), this);
    labelNoAccount->setObjectName(QStringLiteral("labelNoAccount"));
    labelNoAccount->setEnabled(false);
    labelNoAccount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    registerRow->addWidget(labelNoAccount);
    labelRegister = new QLabel(tr("Register"), this);
    labelRegister->setObjectName(QStringLiteral("labelRegister"));
    labelRegister->setCursor(Qt::PointingHandCursor);
    labelRegister->setMouseTracking(true);
    labelRegister->setStyleSheet(QStringLiteral("color:blue; text-decoration: underline; "));
    registerRow->addWidget(labelRegister);
    grid->addLayout(registerRow, 6, 1, 1, 5);

    auto* buttons = new QGridLayout;
    buttons->setObjectName(QStringLiteral("gridLayout_2"));
    buttons->setHorizontalSpacing(20);
    buttons->setVerticalSpacing(15);
    buttons->setContentsMargins(20, 0, 0, 0);
    AcceptBtn = new QToolButton(this);
    AcceptBtn->setObjectName(QStringLiteral("AcceptBtn"));
    AcceptBtn->setText(tr("Login"));
    AcceptBtn->setMinimumSize(85, 33);
    buttons->addWidget(AcceptBtn, 0, 0);
    CancelBtn = new QToolButton(this);
    CancelBtn->setObjectName(QStringLiteral("CancelBtn"));
    CancelBtn->setText(tr("Exit"));
    CancelBtn->setMinimumSize(85, 33);
    buttons->addWidget(CancelBtn, 0, 1);
    buttons->addItem(hSpacer(), 0, 2);
    labelLoginLicence = new QLabel(tr("LICENSE"), this);
    labelLoginLicence->setObjectName(QStringLiteral("labelLoginLicence"));
    labelLoginLicence->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    buttons->addWidget(labelLoginLicence, 0, 3);
    grid->addLayout(buttons, 7, 1, 1, 5);
}

void CLoginDlg::setLoginButtonText(const QString& text)
{
    AcceptBtn->setText(text);
}

void CLoginDlg::setTitle(const QString& title)
{
    setWindowTitle(title);
}

void CLoginDlg::onAccountTypeChanged(int index)
{
    // Only item data 1, the cloud type, shows the "no account" text and the register link; every
    // other type hides both.
    const bool cloud = comboBoxAccountType->itemData(index).toInt() == 1 && index >= 0;
    labelNoAccount->setVisible(cloud);
    labelRegister->setVisible(cloud);
}

bool CLoginDlg::onAccept()
{
    const QString user = UserName->text();
    const QString password = Password->text();
    // An empty user name stops the login before the core is called; an empty password is passed on
    // as it is.
    if (user.isEmpty()) {
        FancyMessageBox::showMessage(tr("Login failed: enter a user name."));
        return false;
    }
    // With no current item, as in an empty box, type 0 is used; only the cloud type sends the
    // cloud URL as server, the others send an empty text.
    const int type = comboBoxAccountType->currentIndex() >= 0 ? comboBoxAccountType->currentData().toInt() : 0;
    const QString server = type == 1 ? CLocalSettings::getCloudUrl() : QString();
    const int result = CGlobalLogic::instance()->userLogin(user, password, type, server);
    // The core answers 1 on success; any other code is shown through its error text and the dialog
    // stays open.
    if (result != 1) {
        FancyMessageBox::showMessage(CGlobalLogic::errorText(result));
        return false;
    }
    // A silent login on the hidden dialog returns true without touching the settings or accepting;
    // only a shown dialog saves the login and closes.
    if (isVisible()) {
        const bool remember = isSaveBtn->isChecked();
        // The settings file is made private before the password goes in.
        CLocalSettings::keepPrivate();
        // With the box unchecked an empty password is stored, so a password remembered from an
        // earlier login is dropped.
        CLocalSettings::setLoginInfo(user, remember ? encipherRememberedPassword(password) : QString(), type);
        CLocalSettings::setSavePassword(remember);
        // Called once more after the writes, as well as before them.
        CLocalSettings::keepPrivate();
        hide();
        accept();
    }
    return true;
}

void CLoginDlg::onCancel()
{
    // Hidden before reject, just as onAccept hides the dialog before accept.
    hide();
    reject();
}
