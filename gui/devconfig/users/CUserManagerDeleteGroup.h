#pragma once
// The delete-group dialog (command 57): picks a group and, once the person
// confirmed the question, sends its record as the block holds it. After a success the group leaves the dialog's copy
// (the later groups move down, the count drops) and its list, so item k of
// the list stays group k of the copy. GUI thread only.

#include "CAccountDialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

class CUserManagerDeleteGroup : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerDeleteGroup(QWidget* parent = nullptr);

    int initDialog(long device, int channel, int commandType, const QByteArray& accountBlock);

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onGroupNameChanged(int index);
    void onUpdateDeleteGroupResult(int result);

private:
    QComboBox* m_groups = nullptr;
    QLineEdit* m_name = nullptr;
    QLineEdit* m_memo = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
    int m_sentIndex = -1;
};
