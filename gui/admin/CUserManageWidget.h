#pragma once
// The local users page (function 15): one page holding the user list.

#include <QWidget>

class CUserListWidget;

class CUserManageWidget : public QWidget {
    Q_OBJECT

public:
    explicit CUserManageWidget(QWidget* parent = nullptr);
    ~CUserManageWidget() override;

    CUserListWidget* list() const { return m_list; }

private:
    CUserListWidget* m_list = nullptr;
};
