#pragma once
// The password dialog (command 55): an account, its present password and
// the new one twice. Whether the present password is right is the device's
// answer. GUI thread only.

#include "CAccountDialog.h"

class QComboBox;
class QLineEdit;
class QToolButton;

class CUserManagerModifyPassword : public CAccountDialog {
    Q_OBJECT

public:
    explicit CUserManagerModifyPassword(QWidget* parent = nullptr);

    // -1 for a block that is not an account block, else 1.
    int initDialog(long device, int channel, int commandType, const QByteArray& accountBlock);

public slots:
    void onbtnOK();
    void onbtnCancel();
    void onUpdateModifyPasswordResult(int result);

protected:
    void clearSecrets() override;

private:
    QComboBox* m_user = nullptr;
    QLineEdit* m_old = nullptr;
    QLineEdit* m_new = nullptr;
    QLineEdit* m_confirm = nullptr;
    QToolButton* m_ok = nullptr;
    QToolButton* m_cancel = nullptr;
};
