#pragma once
// The row of user cards with the add button (hidden from five cards on, and
// while a new user's card is open).

#include <TamberClient.h>

#include <QWidget>

class CUserInfoWidget;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QToolButton;

class CUserListWidget : public QWidget {
    Q_OBJECT

public:
    static constexpr int kMaxCards = 5;

    explicit CUserListWidget(QWidget* parent = nullptr);
    ~CUserListWidget() override;

    QToolButton* addButton() const { return m_addButton; }
    int cardCount() const { return m_count; }
    // The cards of the users in row order (not a new user's card).
    QList<CUserInfoWidget*> cards() const;
    // The card of a user being added, or null.
    CUserInfoWidget* newUserCard() const { return m_newCard; }
    // The name offered to a new user: "operator", else the first free of
    // "operator2" to "operator254" (empty when all are taken).
    static QString proposedName();

public slots:
    void onUserAdded(Tamber_UserInfo user);
    void onAddUser();
    void onUserRemoved(long id);
    void onNewUserDone();

private:
    QGroupBox* m_group = nullptr;
    QHBoxLayout* m_row = nullptr;
    QToolButton* m_addButton = nullptr;
    QFrame* m_filler = nullptr;
    int m_count = 0;
    CUserInfoWidget* m_newCard = nullptr;
};
