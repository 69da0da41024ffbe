#pragma once
// The first window of the program: user name and password, logged in through
// the core with the account type used last; the login is remembered in the
// client settings ("Remember Password" keeps the password enciphered with the
// store's user-password cipher, in a file only its owner can read). The
// start-up may call onAccept() on the hidden dialog for a silent login.
// GUI thread only; the login call blocks until the core answers.

#include "CFramelessDialog.h"

class QCheckBox;
class QFrame;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPropertyAnimation;
class QToolButton;

class CLoginDlg : public CFramelessDialog {
    Q_OBJECT

public:
    explicit CLoginDlg(QWidget* parent = nullptr);

    // The names of the account types 0 to 3, translated once.
    static QString accountTypeName(int type);

    // The stored form of a remembered password (upper-case hexadecimal text of
    // the user-password cipher), and back; an empty text when the password
    // cannot be enciphered or the text cannot be deciphered.
    static QString encipherRememberedPassword(const QString& password);
    static QString decipherRememberedPassword(const QString& stored);

    void setLoginButtonText(const QString& text);
    void setTitle(const QString& title);
    QPropertyAnimation* fadeIn() const { return m_fadeIn; }

    // The form.
    QLabel* labelAccountType = nullptr;
    QComboBox* comboBoxAccountType = nullptr;
    QLabel* label = nullptr;
    QLineEdit* UserName = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* Password = nullptr;
    QCheckBox* isSaveBtn = nullptr;
    QLabel* labelNoAccount = nullptr;
    QLabel* labelRegister = nullptr;
    QToolButton* AcceptBtn = nullptr;
    QToolButton* CancelBtn = nullptr;
    QLabel* labelLoginLicence = nullptr;

public slots:
    bool onAccept();
    void onCancel();
    void onAccountTypeChanged(int index);

private:
    void setUpForm();

    QFrame* m_logo = nullptr;
    QPropertyAnimation* m_fadeIn = nullptr;
};
