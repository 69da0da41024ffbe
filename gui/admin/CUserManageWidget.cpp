/*
 * Builds the local users page as a stacked layout whose only page is a user list, created with the
 * widget.
 */
#include "CUserManageWidget.h"

#include "CUserListWidget.h"

#include <QStackedLayout>

CUserManageWidget::CUserManageWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("UserManageWidget"));
    auto* stack = new QStackedLayout(this);
    m_list = new CUserListWidget(this);
    stack->addWidget(m_list);
}

CUserManageWidget::~CUserManageWidget() = default;
