#pragma once
// The add-user dialog (command 51): name, password twice, memo, group, the
// rights of that group to grant, and "Sharable". GUI thread only.

#include "CAccountDialog.h"
#include "UserAccountTexts.h"

class CRightsTableModel;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTableView;
class QToolButton;

class CUserManagerAddUser : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerAddUser(QWidget* parent = nullptr);

    // Prepares an opening; 0 for a block that is not an account block.
    int initDialog(long device, int channel, int commandType, const QByteArray& accountBlock,
                   const RightNameLists& names);

    CRightsTableModel* rightsModel() const { return m_rights; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onIsSelectAll(int state);
    void onUpdateAddUserResult(int result);
    void onGroupNameChanged(int index);

protected:
    void clearSecrets() override;

private:
    RightNameLists m_names;
    CRightsTableModel* m_rights = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_confirm = nullptr;
    QLineEdit* m_memo = nullptr;
    QComboBox* m_group = nullptr;
    QCheckBox* m_sharable = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QTableView* m_table = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};
