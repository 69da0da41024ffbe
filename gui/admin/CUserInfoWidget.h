#pragma once
// One user's card on the local users page: icon (opens the rights dialog),
// name, password with an Edit button, confirmation, OK and Cancel, a remove
// button (not for the administrator) and a tag on the logged-in user's card.
// Changes go to the core's user store at once, and only for a logged-in
// administrator.
//
// A card for a user still to be added (setNewUser) opens in edit mode with
// a proposed name; OK adds the user with the name and password typed (a
// password is required), Cancel gives up; either way newUserDone follows
// and the list drops the card (an added user gets a card of its own).

#include <TamberClient.h>

#include <QString>
#include <QWidget>

class CUserAuthorityWidget;
class QLabel;
class QLineEdit;
class QToolButton;

class CUserInfoWidget : public QWidget {
    Q_OBJECT

public:
    explicit CUserInfoWidget(QWidget* parent = nullptr);
    ~CUserInfoWidget() override;

    void setUser(Tamber_UserInfo user);
    void setNewUser(const QString& proposedName);
    bool isNewUser() const { return m_newUser; }
    Tamber_UserInfo userInfo() const { return m_user; }
    void setEditMode(bool on);
    bool isEditMode() const { return m_editMode; }
    // The name rule: true when the text may stand as a user name (tips the
    // reason otherwise).
    static bool checkUserName(const QString& text);
    // The logged-in user's id and whether that user is an administrator.
    static bool loginedIsAdministrator(int* id = nullptr);

    QToolButton* userButton = nullptr;
    QLineEdit* lineEditName = nullptr;
    QLineEdit* lineEditPassword = nullptr;
    QToolButton* editButton = nullptr;
    QLabel* labelConfirm = nullptr;
    QLineEdit* lineEditConfirmPsw = nullptr;
    QLabel* labelConfirmRight = nullptr;
    QToolButton* toolButtonOK = nullptr;
    QToolButton* toolButtonCancel = nullptr;
    QToolButton* removeButton = nullptr;
    QToolButton* tagButton = nullptr;
    CUserAuthorityWidget* authority = nullptr;

signals:
    void showUserAuthority(Tamber_UserInfo user);
    void removeUser(long id);
    // The new-user card's work ended: its user was added, or it was cancelled.
    void newUserDone();

public slots:
    void onEditPassword();
    void onOK();
    void onCancel();
    void onEditUserAuthority();
    void onConfirmPasswordChanged(const QString& text);
    void onPasswordChanged(const QString& text);
    void onRemove();
    void onSetUserInfo(Tamber_UserInfo user);
    void onEditUserName(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildForm();
    void matchConfirmation();
    void restoreTexts();
    void addNewUser();

    Tamber_UserInfo m_user;
    QString m_lastName;
    bool m_editMode = false;
    bool m_restoringName = false;
    bool m_newUser = false;
};
