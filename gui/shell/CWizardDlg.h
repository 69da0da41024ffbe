#pragma once
// The start-up wizard: add the devices found on the local network
// automatically (after a question and a countdown; the automatic address
// change of devices is switched on for this user at once) or by hand. Either
// way it ends by asking for the device manager (sig_action(6)).
// GUI thread only.

#include <QDialog>

class CWaitingWidget;
class QCheckBox;
class QLabel;
class QRadioButton;
class QToolButton;

class CWizardDlg : public QDialog {
    Q_OBJECT

public:
    explicit CWizardDlg(QWidget* parent = nullptr);
    ~CWizardDlg() override;

    void setDontShowVisible(bool visible);
    CWaitingWidget* countdown() const { return m_waiting; }

    QLabel* labelTip = nullptr;
    QRadioButton* radioButtonAutoAdd = nullptr;
    QRadioButton* radioButtonManualAdd = nullptr;
    QCheckBox* checkBoxDontShow = nullptr;
    QToolButton* toolButtonCancel = nullptr;
    QToolButton* toolButtonNext = nullptr;

signals:
    void sig_action(int id);

public slots:
    void onNext();
    void onAddAllNearbyDevice();
    void onNextDontShowStateChanged(int state);

private:
    CWaitingWidget* m_waiting = nullptr;
};
