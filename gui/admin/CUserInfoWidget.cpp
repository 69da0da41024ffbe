/*
 * Shows one client user as a card: an icon button that opens the rights dialog, name and password
 * fields, and an edit mode that adds a confirmation row with OK and Cancel. setUser fills the card
 * for an existing user and setNewUser for one not yet created; OK then sends the edit or the
 * addition to CGlobalLogic, while Cancel restores the stored texts or, for a new card, emits
 * newUserDone. OK sends changes only when the logged-in user is an administrator. m_user and every
 * by-value copy hold a clear password and are wiped with zeros when done.
 */
#include "CUserInfoWidget.h"

#include "CUserAuthorityWidget.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "app/SkinLoader.h"
#include "shell/FancyMessageBox.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QToolButton>

#include <algorithm>
#include <cstring>

namespace {

constexpr int kFieldChars = 32;
// The form's card width and its labels' width.
constexpr int kCardWidth = 210;
constexpr int kLabelWidth = 60;

QLineEdit* field(QWidget* parent, const char* name, bool password)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(kFieldChars);
    e->setFixedWidth(85);
    if (password)
        e->setEchoMode(QLineEdit::Password);
    return e;
}

QLabel* label(QWidget* parent, const QString& text, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setMinimumWidth(kLabelWidth);
    return l;
}

// Icons come from the current skin folder, so each file argument starts with a slash.
QIcon skinIcon(const char* file)
{
    return QIcon(skinPath() + QString::fromLatin1(file));
}

} // namespace

CUserInfoWidget::CUserInfoWidget(QWidget* parent)
    : QWidget(parent)
{
    std::memset(&m_user, 0, sizeof m_user);
    buildForm();
    // 210 wide, or wider where a translation's labels need more than the
    // form's 60 pixels (the confirmation row's label among them, hidden
    // until the password is edited).
    const QList<QLabel*> labels = {findChild<QLabel*>(QStringLiteral("labelName")),
                                   findChild<QLabel*>(QStringLiteral("labelPassword")), labelConfirm};
    // Widens the card by whatever the widest label needs beyond 60 pixels: a label whose hint is
    // 75 gives a card 225 wide. ensurePolished applies the style sheet first, so the hidden
    // confirmation label still reports a true hint.
    int labelWidth = kLabelWidth;
    for (QLabel* l : labels) {
        l->ensurePolished();
        labelWidth = std::max(labelWidth, l->sizeHint().width());
    }
    for (QLabel* l : labels)
        l->setMinimumWidth(labelWidth);
    setFixedSize(kCardWidth + labelWidth - kLabelWidth, 220);
    // The remove and tag buttons sit outside the grid; resizeEvent places them.
    removeButton = new QToolButton(this);
    removeButton->setObjectName(QStringLiteral("UserRemoveButton"));
    removeButton->setFixedSize(20, 20);
    removeButton->setAutoRaise(true);
    removeButton->setIcon(skinIcon("/buttons/removeUser.png"));
    tagButton = new QToolButton(this);
    tagButton->setObjectName(QStringLiteral("ButtonUserTag"));
    tagButton->setFixedSize(30, 25);
    tagButton->setIconSize(QSize(30, 25));
    tagButton->setIcon(skinIcon("/buttons/checked.png"));
    // The rights dialog is made once per card and reused; it stays hidden until
    // onEditUserAuthority runs it.
    authority = new CUserAuthorityWidget(this);
    authority->hide();
    // Starts in view mode: fields read-only and disabled, the confirmation row, OK and Cancel
    // hidden.
    setEditMode(false);

    connect(editButton, &QToolButton::clicked, this, &CUserInfoWidget::onEditPassword);
    connect(toolButtonOK, &QToolButton::clicked, this, &CUserInfoWidget::onOK);
    connect(userButton, &QToolButton::clicked, this, &CUserInfoWidget::onEditUserAuthority);
    connect(lineEditName, &QLineEdit::textChanged, this, &CUserInfoWidget::onEditUserName);
    connect(lineEditConfirmPsw, &QLineEdit::textChanged, this, &CUserInfoWidget::onConfirmPasswordChanged);
    connect(lineEditPassword, &QLineEdit::textChanged, this, &CUserInfoWidget::onPasswordChanged);
    connect(toolButtonCancel, &QToolButton::clicked, this, &CUserInfoWidget::onCancel);
    connect(removeButton, &QToolButton::clicked, this, &CUserInfoWidget::onRemove);
    // The dialog is filled through this signal, and its OK comes back to onSetUserInfo.
    connect(this, &CUserInfoWidget::showUserAuthority, authority, &CUserAuthorityWidget::onShowUserAuthority);
    connect(authority, &CUserAuthorityWidget::setUserInfo, this, &CUserInfoWidget::onSetUserInfo);
}

CUserInfoWidget::~CUserInfoWidget()
{
    std::memset(&m_user, 0, sizeof m_user);
}

void CUserInfoWidget::buildForm()
{
    auto* grid = new QGridLayout(this);
    grid->setSpacing(6);
    grid->setContentsMargins(11, 11, 11, 11);
    userButton = new QToolButton(this);
    userButton->setObjectName(QStringLiteral("UserButton"));
    userButton->setFixedSize(80, 80);
    userButton->setIconSize(QSize(80, 80));
    grid->addWidget(userButton, 0, 0, 1, 4, Qt::AlignHCenter);

    lineEditName = field(this, "lineEditName", false);
    grid->addWidget(label(this, tr("Name:"), "labelName"), 1, 0);
    grid->addWidget(lineEditName, 1, 1);
    lineEditPassword = field(this, "lineEditPassword", true);
    editButton = new QToolButton(this);
    editButton->setObjectName(QStringLiteral("EditDeviceButton"));
    editButton->setIcon(skinIcon("/icons/edit.png"));
    editButton->setToolTip(tr("Edit"));
    grid->addWidget(label(this, tr("Password:"), "labelPassword"), 2, 0);
    grid->addWidget(lineEditPassword, 2, 1);
    grid->addWidget(editButton, 2, 2);
    lineEditConfirmPsw = field(this, "lineEditConfirmPsw", true);
    labelConfirm = label(this, tr("Confirm:"), "labelConfirm");
    // The mark shown beside the confirmation field only while both passwords match.
    labelConfirmRight = new QLabel(QString(QChar(0x221A)), this);
    labelConfirmRight->setObjectName(QStringLiteral("labelConfirmRight"));
    labelConfirmRight->setMaximumSize(23, 23);
    grid->addWidget(labelConfirm, 3, 0);
    grid->addWidget(lineEditConfirmPsw, 3, 1);
    grid->addWidget(labelConfirmRight, 3, 2);
    // A stretching spacer in column 3 takes the spare width so the labels and fields keep their
    // sizes.
    for (int row = 1; row <= 3; ++row)
        grid->addItem(new QSpacerItem(0, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), row, 3);
    toolButtonOK = new QToolButton(this);
    toolButtonOK->setObjectName(QStringLiteral("toolButtonOK"));
    toolButtonOK->setText(tr("OK"));
    toolButtonOK->setMinimumSize(60, 25);
    toolButtonCancel = new QToolButton(this);
    toolButtonCancel->setObjectName(QStringLiteral("toolButtonCancel"));
    toolButtonCancel->setText(tr("Cancel"));
    toolButtonCancel->setMinimumSize(60, 25);
    grid->addWidget(toolButtonOK, 4, 0);
    grid->addWidget(toolButtonCancel, 4, 1);
}

// True only when a user is logged in, is of type 0 and has a non-empty name; id, when given, gets
// that user's ID, or 0 with no login. The local copy is wiped before returning.
bool CUserInfoWidget::loginedIsAdministrator(int* id)
{
    Tamber_UserInfo me;
    std::memset(&me, 0, sizeof me);
    const bool logged = CGlobalLogic::instance()->getLoginedUser(&me) > 0;
    const bool admin = logged && me.Type == 0 && me.Name[0] != '\0';
    if (id)
        *id = logged ? me.ID : 0;
    std::memset(&me, 0, sizeof me);
    return admin;
}

void CUserInfoWidget::setUser(Tamber_UserInfo user)
{
    m_user = user;
    // m_user has the user now, so the parameter's copy of the password is wiped.
    std::memset(&user, 0, sizeof user);
    m_lastName = FixedText::read(m_user.Name);
    lineEditName->setText(m_lastName);
    lineEditPassword->setText(FixedText::read(m_user.Password));
    // Type 0 gets the administrator icon and no remove button; any other type shows as an operator
    // that can be removed.
    userButton->setIcon(skinIcon(m_user.Type == 0 ? "/buttons/user_admin.png" : "/buttons/user_operator.png"));
    removeButton->setVisible(m_user.Type != 0);
    int me = 0;
    const bool admin = loginedIsAdministrator(&me);
    // The tag marks the card whose ID equals the logged-in user's (0 when nobody is logged in).
    tagButton->setVisible(me == m_user.ID);
    // Only an administrator may open the rights dialog or start an edit.
    userButton->setEnabled(admin);
    editButton->setEnabled(admin);
}

void CUserInfoWidget::setNewUser(const QString& proposedName)
{
    m_newUser = true;
    // Starts from a zeroed record with type 1, so the card shows an operator with no ID and no
    // rights.
    std::memset(&m_user, 0, sizeof m_user);
    m_user.Type = 1;
    m_lastName = proposedName;
    lineEditName->setText(proposedName);
    lineEditPassword->clear();
    userButton->setIcon(skinIcon("/buttons/user_operator.png"));
    // The rights are set once the user exists; Cancel gives the card up.
    userButton->setEnabled(false);
    removeButton->hide();
    tagButton->hide();
    // Opens straight in edit mode with the proposed name selected, so typing replaces it.
    setEditMode(true);
    lineEditName->setFocus();
    lineEditName->selectAll();
}

void CUserInfoWidget::setEditMode(bool on)
{
    m_editMode = on;
    editButton->setVisible(!on);
    for (QLineEdit* e : {lineEditName, lineEditPassword}) {
        e->setReadOnly(!on);
        e->setEnabled(on);
    }
    // The confirmation is emptied on entry, so OK stays disabled until it matches the password
    // again (at once when the password is empty too).
    if (on)
        lineEditConfirmPsw->clear();
    for (QWidget* w : {static_cast<QWidget*>(lineEditConfirmPsw), static_cast<QWidget*>(labelConfirm),
                       static_cast<QWidget*>(toolButtonOK), static_cast<QWidget*>(toolButtonCancel)})
        w->setVisible(on);
    matchConfirmation();
}

void CUserInfoWidget::matchConfirmation()
{
    // Two empty fields count as a match; outside edit mode the mark is hidden and OK disabled.
    const bool match = m_editMode && lineEditPassword->text() == lineEditConfirmPsw->text();
    labelConfirmRight->setVisible(match);
    toolButtonOK->setEnabled(match);
}

void CUserInfoWidget::onEditPassword()
{
    setEditMode(true);
}

void CUserInfoWidget::onPasswordChanged(const QString&)
{
    matchConfirmation();
}

void CUserInfoWidget::onConfirmPasswordChanged(const QString&)
{
    matchConfirmation();
}

bool CUserInfoWidget::checkUserName(const QString& text)
{
    // The trimmed name is checked as local 8-bit bytes; an empty name passes here and onOK refuses
    // an empty field instead.
    const QByteArray bytes = text.trimmed().toLocal8Bit();
    if (bytes.isEmpty())
        return true;
    if (bytes.at(0) == '&') {
        FancyMessageBox::showMessage(tr("A user name cannot begin with &"));
        return false;
    }
    static const char kForbidden[] = "<>.[]%\"\\/|:*'?";
    for (char c : bytes) {
        // strchr also finds the string's terminating zero byte, so without the second test a zero
        // byte would count as forbidden.
        if (std::strchr(kForbidden, c) && c != '\0') {
            FancyMessageBox::showMessage(tr("A user name cannot contain <>.[ ] %\"\\ /|:*'?"));
            return false;
        }
    }
    return true;
}

void CUserInfoWidget::onEditUserName(const QString& text)
{
    // setText below emits textChanged again, which lands here; the flag stops the restored name
    // being checked a second time.
    if (m_restoringName)
        return;
    if (checkUserName(text)) {
        // The last accepted name is what a refused edit falls back to: typing a slash after "ann"
        // shows the tip and puts "ann" back.
        m_lastName = text;
        return;
    }
    m_restoringName = true;
    lineEditName->setText(m_lastName);
    m_restoringName = false;
}

void CUserInfoWidget::restoreTexts()
{
    // Falls back to the stored name and password, dropping any edit.
    lineEditName->setText(FixedText::read(m_user.Name));
    lineEditPassword->setText(FixedText::read(m_user.Password));
    lineEditConfirmPsw->clear();
}

void CUserInfoWidget::onOK()
{
    // New and existing users alike need a name and matching passwords before anything is sent.
    if (lineEditName->text().isEmpty()) {
        FancyMessageBox::showMessage(tr("Enter a user name."));
        return;
    }
    if (lineEditConfirmPsw->text() != lineEditPassword->text()) {
        FancyMessageBox::showMessage(tr("The passwords do not match."));
        return;
    }
    if (m_newUser) {
        addNewUser();
        return;
    }
    // Without an administrator logged in, the edit is dropped instead of sent.
    if (!loginedIsAdministrator()) {
        restoreTexts();
        setEditMode(false);
        return;
    }
    // The stored name finds the user; the new name and password go with the rights as stored.
    const int result = CGlobalLogic::instance()->editUser(FixedText::read(m_user.Name), lineEditName->text(),
                                                          lineEditPassword->text(), m_user.Right);
    // On success the card's copy takes the new texts, so a later Cancel restores them.
    if (result > 0) {
        FixedText::write(m_user.Name, lineEditName->text());
        FixedText::write(m_user.Password, lineEditPassword->text());
        setEditMode(false);
        return;
    }
    restoreTexts();
    // A clash with another user's name keeps edit mode open, with the stored texts back, so a
    // different name can be typed.
    if (result == -2) {
        FancyMessageBox::showMessage(tr("The user exists already"));
        return;
    }
    FancyMessageBox::showMessage(tr("The user could not be changed (error %1)").arg(result));
    // Any other failure shows its error code and ends edit mode.
    setEditMode(false);
}

void CUserInfoWidget::addNewUser()
{
    // Unlike an edit, adding a user refuses an empty password.
    if (lineEditPassword->text().isEmpty()) {
        FancyMessageBox::showMessage(tr("Enter a password."));
        return;
    }
    // Without an administrator, the new card is given up just as Cancel does.
    if (!loginedIsAdministrator()) {
        emit newUserDone();
        return;
    }
    // A new user may do everything until the rights dialog says otherwise.
    constexpr int kNewUserRights = 65535;
    const int result =
        CGlobalLogic::instance()->addUser(lineEditName->text(), lineEditPassword->text(), kNewUserRights);
    if (result > 0) {
        emit newUserDone();
        return;
    }
    // On failure the card stays in edit mode with its texts, so the name can be changed and OK
    // pressed again.
    FancyMessageBox::showMessage(result == TAMBER_ERR_USER_EXISTS ? tr("The user exists already")
                                                                  : tr("The user could not be changed (error %1)").arg(result));
}

void CUserInfoWidget::onCancel()
{
    // A card never added is handed back through newUserDone.
    if (m_newUser) {
        emit newUserDone();
        return;
    }
    restoreTexts();
    setEditMode(false);
}

void CUserInfoWidget::onEditUserAuthority()
{
    // Ends any edit first; the dialog is filled from m_user, not from the fields.
    setEditMode(false);
    // Emitted before exec so the dialog's rows are built from this user by the time it shows.
    emit showUserAuthority(m_user);
    authority->exec();
}

void CUserInfoWidget::onSetUserInfo(Tamber_UserInfo user)
{
    // The card's copy changes only when the store took the new rights.
    const int result =
        CGlobalLogic::instance()->editUser(FixedText::read(user.Name), FixedText::read(user.Name),
                                           FixedText::read(user.Password), user.Right);
    if (result > 0)
        m_user.Right = user.Right;
    else
        FancyMessageBox::showMessage(tr("The user could not be changed (error %1)").arg(result));
    // The parameter is another copy of the clear password and is wiped here.
    std::memset(&user, 0, sizeof user);
}

void CUserInfoWidget::onRemove()
{
    // The card removes nothing itself; it only emits the user's ID.
    emit removeUser(m_user.ID);
}

void CUserInfoWidget::resizeEvent(QResizeEvent* event)
{
    // Keeps the remove button 30 pixels in from the top-right corner and the tag centred on the
    // top edge: at width 210 they sit at x 180 and 90.
    removeButton->move(width() - 30, 0);
    tagButton->move((width() - tagButton->width()) / 2, 0);
    QWidget::resizeEvent(event);
}
