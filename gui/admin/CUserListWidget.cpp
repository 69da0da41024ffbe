#include "CUserListWidget.h"

#include "CUserInfoWidget.h"
#include "app/CGlobalLogic.h"
#include "app/FixedText.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>

namespace {

// New operators: no password, every right; the name "operator", then
// "operator2" to "operator254".
constexpr int kNewUserRights = 65535;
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
        auto* card = qobject_cast<CUserInfoWidget*>(m_row->itemAt(i)->widget());
        if (card)
            out.append(card);
    }
    return out;
}

void CUserListWidget::onUserAdded(Tamber_UserInfo user)
{
    auto* card = new CUserInfoWidget(m_group);
    card->setUser(user);
    ++m_count;
    m_row->removeWidget(m_addButton);
    m_row->removeWidget(m_filler);
    m_row->addWidget(card);
    m_row->addWidget(m_addButton);
    m_row->addWidget(m_filler);
    connect(card, &CUserInfoWidget::removeUser, this, &CUserListWidget::onUserRemoved);
    if (m_count >= kMaxCards)
        m_addButton->hide();
}

void CUserListWidget::onAddUser()
{
    if (!CUserInfoWidget::loginedIsAdministrator())
        return;
    CGlobalLogic* logic = CGlobalLogic::instance();
    if (logic->addUser(QStringLiteral("operator"), QString(), kNewUserRights) > 0)
        return;
    for (int n = 2; n <= kLastOperatorNumber; ++n)
        if (logic->addUser(QStringLiteral("operator%1").arg(n), QString(), kNewUserRights) > 0)
            return;
}

void CUserListWidget::onUserRemoved(long id)
{
    if (!CUserInfoWidget::loginedIsAdministrator())
        return;
    for (CUserInfoWidget* card : cards()) {
        if (card->userInfo().ID != id)
            continue;
        if (!CGlobalLogic::instance()->removeUser(FixedText::read(card->userInfo().Name)))
            return;
        --m_count;
        m_row->removeWidget(card);
        card->hide();
        if (m_count < kMaxCards)
            m_addButton->show();
        return;
    }
}
