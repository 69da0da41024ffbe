/*
 * Keeps a row of user cards in step with the core. Each userAdded signal from the global logic
 * adds a card, and a confirmed removal takes one out of the layout. The row always ends with the
 * add button and an expanding filler, so every insertion goes before them. A new user's card is
 * held in m_newCard between the user cards and the add button, and it is left out of cards() and
 * of m_count.
 */
#include "CUserListWidget.h"

#include "CUserInfoWidget.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"
#include "shell/CMessageBox.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

namespace {

// The name a new user is offered: "operator", else the first free of
// "operator2" to "operator254".
constexpr int kLastOperatorNumber = 254;

} // namespace

CUserListWidget::CUserListWidget(QWidget* parent)
    : QWidget(parent)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(38, 18, 38, 18);
    m_group = new QGroupBox(tr("User List"), this);
    m_group->setObjectName(QStringLiteral("ButtonPanelGroup"));
    grid->addWidget(m_group, 0, 0);
    m_row = new QHBoxLayout(m_group);
    m_addButton = new QToolButton(m_group);
    m_addButton->setObjectName(QStringLiteral("AddUserButton"));
    m_addButton->setFixedSize(150, 115);
    m_addButton->setToolTip(tr("Add"));
    m_filler = new QFrame(m_group);
    m_filler->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_row->addWidget(m_addButton);
    m_row->addWidget(m_filler);

    // The connection is made before getUsers(), so a userAdded emitted during that call already
    // reaches onUserAdded.
    CGlobalLogic* logic = CGlobalLogic::instance();
    connect(m_addButton, &QToolButton::clicked, this, &CUserListWidget::onAddUser);
    connect(logic, &CGlobalLogic::userAdded, this, &CUserListWidget::onUserAdded);
    logic->getUsers();
}

CUserListWidget::~CUserListWidget() = default;

QList<CUserInfoWidget*> CUserListWidget::cards() const
{
    QList<CUserInfoWidget*> out;
    for (int i = 0; i < m_row->count(); ++i) {
        // Only CUserInfoWidget items pass the cast, which drops the add button and the filler.
        // Cards taken out by onUserRemoved are no longer in the layout, so they are not listed.
        auto* card = qobject_cast<CUserInfoWidget*>(m_row->itemAt(i)->widget());
        if (card && card != m_newCard)
            out.append(card);
    }
    return out;
}

void CUserListWidget::onUserAdded(Tamber_UserInfo user)
{
    auto* card = new CUserInfoWidget(m_group);
    card->setUser(user);
    ++m_count;
    // The add button and the filler are taken out and appended again so they stay last. For [A, B,
    // new card, add, filler], card C goes in at the new card's index 2, giving [A, B, C, new card,
    // add, filler].
    m_row->removeWidget(m_addButton);
    m_row->removeWidget(m_filler);
    // The cards of users come before a new user's card and the add button.
    m_row->insertWidget(m_newCard ? m_row->indexOf(m_newCard) : m_row->count(), card);
    m_row->addWidget(m_addButton);
    m_row->addWidget(m_filler);
    connect(card, &CUserInfoWidget::removeUser, this, &CUserListWidget::onUserRemoved);
    if (m_count >= kMaxCards || m_newCard)
        m_addButton->hide();
}

QString CUserListWidget::proposedName()
{
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (!logic->checkUserExist(QStringLiteral("operator")))
        return QStringLiteral("operator");
    for (int n = 2; n <= kLastOperatorNumber; ++n) {
        const QString name = QStringLiteral("operator%1").arg(n);
        if (!logic->checkUserExist(name))
            return name;
    }
    return QString();
}

void CUserListWidget::onAddUser()
{
    if (!CUserInfoWidget::loginedIsAdministrator())
        return;
    // The user is added once the administrator has given a name and a
    // password on a card of its own (OK), not before.
    if (m_newCard) {
        m_newCard->lineEditName->setFocus();
        return;
    }
    m_newCard = new CUserInfoWidget(m_group);
    m_newCard->setObjectName(QStringLiteral("NewUserCard"));
    m_row->insertWidget(m_row->indexOf(m_addButton), m_newCard);
    m_newCard->show();
    m_newCard->setNewUser(proposedName());
    m_addButton->hide();
    connect(m_newCard, &CUserInfoWidget::newUserDone, this, &CUserListWidget::onNewUserDone);
}

void CUserListWidget::onNewUserDone()
{
    if (!m_newCard)
        return;
    // The card emitted the signal that led here, so it is deleted later rather than at once, while
    // its own emission may still be running.
    m_row->removeWidget(m_newCard);
    m_newCard->hide();
    m_newCard->deleteLater();
    m_newCard = nullptr;
    if (m_count < kMaxCards)
        m_addButton->show();
}

void CUserListWidget::onUserRemoved(long id)
{
    if (!CUserInfoWidget::loginedIsAdministrator())
        return;
    for (CUserInfoWidget* card : cards()) {
        if (card->userInfo().ID != id)
            continue;
        const QString name = FixedText::read(card->userInfo().Name);
        // An account goes for good: asked first, "No" and Escape keep it.
        const QPointer<CUserInfoWidget> asked(card);
        if (CMessageBox::question(window(), tr("Delete User"),
                                  tr("Delete the user \"%1\"? The user can no longer log in.").arg(name), tr("Yes"),
                                  tr("No"), QString(), 0, 1)
                != 0
            || !asked)
            return;
        // The card stays when the core refuses. Because every path returns, only the first card
        // with a matching id is handled.
        if (!CGlobalLogic::instance()->removeUser(name))
            return;
        --m_count;
        m_row->removeWidget(card);
        card->hide();
        if (m_count < kMaxCards && !m_newCard)
            m_addButton->show();
        return;
    }
}
