#pragma once
// The row of user cards with the add button (hidden from five cards on).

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
    // The visible cards in row order.
    QList<CUserInfoWidget*> cards() const;

public slots:
    void onUserAdded(Tamber_UserInfo user);
    void onAddUser();
    void onUserRemoved(long id);

private:
    QGroupBox* m_group = nullptr;
    QHBoxLayout* m_row = nullptr;
    QToolButton* m_addButton = nullptr;
    QFrame* m_filler = nullptr;
    int m_count = 0;
};
