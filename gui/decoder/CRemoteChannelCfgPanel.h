#pragma once
// The form of one remote configuration of a digital channel: name, device
// type, remote channel (1 to 32), stream, address, port (digits), account.
// A form only: "OK" does nothing; "Cancel", the title bar and Escape hide it.

#include <QDialog>

class CDialogTitle;
class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

class CRemoteChannelCfgPanel : public QDialog {
    Q_OBJECT
public:
    explicit CRemoteChannelCfgPanel(QWidget* parent = nullptr);

    QComboBox* deviceTypeCombo() const { return m_cmbDevType; }
    QComboBox* protocolCombo() const { return m_cmbProtocol; }
    QComboBox* streamCombo() const { return m_cmbStreamType; }
    QLabel* protocolLabel() const { return m_lbProtocal; }
    QLineEdit* channelEdit() const { return m_leChannel; }
    QLineEdit* portEdit() const { return m_lePort; }
    QLineEdit* passwordEdit() const { return m_lePassword; }
    QToolButton* okButton() const { return m_btnOk; }
    QToolButton* cancelButton() const { return m_btnCancel; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void onOk() {}
    void onCancel() { reject(); }

private:
    CDialogTitle* m_titlebar = nullptr;
    QLabel* m_lbProtocal = nullptr;
    QComboBox* m_cmbDevType = nullptr;
    QComboBox* m_cmbProtocol = nullptr;
    QComboBox* m_cmbStreamType = nullptr;
    QLineEdit* m_leCfgName = nullptr;
    QLineEdit* m_leChannel = nullptr;
    QLineEdit* m_leIp = nullptr;
    QLineEdit* m_lePort = nullptr;
    QLineEdit* m_leUserName = nullptr;
    QLineEdit* m_lePassword = nullptr;
    QToolButton* m_btnOk = nullptr;
    QToolButton* m_btnCancel = nullptr;
};
