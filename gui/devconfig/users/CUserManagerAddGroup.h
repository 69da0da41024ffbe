#pragma once
// The group dialog: adds a group (command 52) or changes one (command 54):
// its name, memo and the device rights it grants. GUI thread only.

#include "CAccountDialog.h"
#include "UserAccountTexts.h"

class CRightsTableModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

class CUserManagerAddGroup : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerAddGroup(QWidget* parent = nullptr);

    int initDialog(long device, int channel, int commandType, const QByteArray& accountBlock,
                   const RightNameLists& names);

    CRightsTableModel* rightsModel() const { return m_rights; }

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onIsSelectAll(int state);
    void onGroupNameChanged(int index);
    void onUpdateAddGroupResult(int result);
    void onUpdateModifyGroupResult(int result);

private:
    RightNameLists m_names;
    CRightsTableModel* m_rights = nullptr;
    QLabel* m_groupLabel = nullptr;
    QComboBox* m_groups = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_memo = nullptr;
    QCheckBox* m_selectAll = nullptr;
    QTableView* m_table = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};
