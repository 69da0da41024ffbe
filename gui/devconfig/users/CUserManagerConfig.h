#pragma once
// The device's accounts (type 50, the "User Manager" tab of the
// maintenance container): the table of users, and the hub of the account
// commands. It opens the user, group and password dialogs, deletes users
// itself, hands each command's result to the dialog whose command it
// answers, and reads the block again (type 58) once after every success.
//
// No command and no dialog without a good answer for the current target.
// A result is taken only by the command waiting for exactly that device,
// channel and type; a type-58 answer only while a re-read of this page is
// pending for its own target. The page connects itself to the
// configuration window's account signals when it is shown.
//
// The block holds every device user's password: it is never logged and is
// zeroed when the page goes. GUI thread only.

#include "UserAccountTexts.h"
#include "devconfig/frame/CConfigPageBase.h"

#include <QByteArray>
#include <QList>

class CUserManagerAddGroup;
class CUserManagerAddUser;
class CUserManagerDeleteGroup;
class CUserManagerModifyPassword;
class CUserManagerModifyUser;
class QStandardItemModel;
class QTableView;
class QToolButton;

class CUserManagerConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CUserManagerConfig(QWidget* parent = nullptr);
    ~CUserManagerConfig() override;

    QTableView* userTable() const { return m_table; }
    QStandardItemModel* userModel() const { return m_model; }
    const RightNameLists& rightNames() const { return m_rightNames; }
    CUserManagerAddUser* addUserDialog() const { return m_addUser; }
    CUserManagerModifyUser* modifyUserDialog() const { return m_modifyUser; }
    CUserManagerAddGroup* groupDialog() const { return m_addGroup; }
    CUserManagerDeleteGroup* deleteGroupDialog() const { return m_deleteGroup; }
    CUserManagerModifyPassword* passwordDialog() const { return m_password; }
    int pendingDeletions() const { return m_deletions.size(); }

signals:
    void returnToMainPanel();
    void updateDeleteGroupResult(int result);
    void updateAddUserResult(int result);
    void updateAddGroupResult(int result);
    void updateModifyGroupResult(int result);
    void updateModifyUserResult(int result);
    void updateModifyPasswordResult(int result);

public slots:
    void onSaveConfig() override;
    void onUpdateUserManagerResult(long device, int channel, int type, int result);
    void onAddUser();
    void onAddGroup();
    void onModifyUser();
    void onModifyGroup();
    void onModifyPassword();
    void onDeleteUser();
    void onDeleteGroup();
    void onRefrush();
    void onUpdateUserManagerInfo(long device, int channel, int type, QByteArray block, int result);

protected:
    void showEvent(QShowEvent* event) override;
    void fillConfig() override;

private:
    struct Deletion {
        long device;
        int channel;
        QByteArray record;
    };

    void fillAccountTables();
    // Commands go only to the target the page holds a good answer for.
    bool canCommand() const;

    RightNameLists m_rightNames;
    QStandardItemModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    CUserManagerAddGroup* m_addGroup = nullptr;
    CUserManagerAddUser* m_addUser = nullptr;
    CUserManagerDeleteGroup* m_deleteGroup = nullptr;
    CUserManagerModifyPassword* m_password = nullptr;
    CUserManagerModifyUser* m_modifyUser = nullptr;
    QList<Deletion> m_deletions;
    int m_rereads = 0;
};
