#pragma once
// The modify-user dialog (command 53): the user to change, its new name,
// memo, group, the rights of that group it holds, and "Sharable" as the
// device holds it for the user. The password is the password dialog's.
// GUI thread only.

#include "CAccountDialog.h"
#include "UserAccountTexts.h"

class CRightsTableModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;

class CUserManagerModifyUser : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerModifyUser(QWidget* parent = nullptr);

    int initDialog(long device, int channel, int commandType, const QByteArray& accountBlock,
                   const RightNameLists& names);

    CRightsTableModel* rightsModel() const { return m_rights; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onIsSelectAll(int state);
    void onUserNameChanged(int index);
    void onGroupNameChanged(int index);
    void onUpdateModifyUserResult(int result);

private:
    // The block's number of the user chosen in the combo, -1 without one.
    int chosenUser() const;

    RightNameLists m_names;
    CRightsTableModel* m_rights = nullptr;
    QComboBox* m_user = nullptr;
    QLineEdit* m_newName = nullptr;
    QLineEdit* m_memo = nullptr;
    QComboBox* m_group = nullptr;
    QCheckBox* m_sharable = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QTableView* m_table = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};
