#pragma once
// The user rights dialog: the ten client rights of one local user as check
// boxes. The card that owns it fills it (onShowUserAuthority), runs it
// modally and takes the new mask from setUserInfo, emitted on OK. For an
// administrator the rights are shown read-only.

#include "shell/CFramelessDialog.h"

#include <TamberClient.h>

#include <QString>

class QCheckBox;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CUserAuthorityWidget : public CFramelessDialog {
    Q_OBJECT

public:
    static constexpr int kRights = 10;

    explicit CUserAuthorityWidget(QWidget* parent = nullptr);
    ~CUserAuthorityWidget() override;

    QTableView* table() const { return m_table; }
    QStandardItemModel* model() const { return m_model; }
    QCheckBox* selectAll() const { return m_selectAll; }
    QToolButton* okButton() const { return m_ok; }
    QToolButton* cancelButton() const { return m_cancel; }

signals:
    void setUserInfo(Tamber_UserInfo user);

public slots:
    void onBtnOk();
    void onBtnCancel();
    void onStateChangded(int state);
    void onShowUserAuthority(Tamber_UserInfo user);

private:
    QTableView* m_table = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
    QStandardItemModel* m_model = nullptr;
    Tamber_UserInfo m_user;
    QString m_rightNames[kRights];
};
