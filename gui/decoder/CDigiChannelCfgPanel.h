#pragma once
// The digital-channel form of the decoder page: channel, enable switch, link
// mode, tour stay time and the list of remote configurations. It is a form
// only: it loads, saves and sends nothing; "Close", the title bar and Escape
// hide it.

#include <QDialog>

class CDialogTitle;
class QCheckBox;
class QComboBox;
class QDropEvent;
class QLabel;
class QSpinBox;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

class CDigiChannelCfgPanel : public QDialog {
    Q_OBJECT
public:
    explicit CDigiChannelCfgPanel(QWidget* parent = nullptr);

    void setDecoderId(const long& decId);

    QComboBox* channelCombo() const { return m_cmbChannel; }
    QComboBox* linkModeCombo() const { return m_cmbLinkMode; }
    QSpinBox* tourTime() const { return m_sbTourTime; }
    QCheckBox* enableBox() const { return m_ckbEnable; }
    QCheckBox* timeSynBox() const { return m_ckbTimeSyn; }
    QTreeWidget* channelList() const { return m_channelList; }
    QToolButton* button(const char* objectName) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onCurrentChannelChanged(int) {}
    void onLinkModeChanged(int) {}
    void onEnableChanged(bool) {}
    void onTimeCheckChanged(bool) {}
    void onStayTimeChanged(QString) {}
    void onStayTimeChanged() {}
    void onSingleCfgNumChanged(QString) {}
    void onUpdateConfig() {}
    void onTreeItemClicked(QTreeWidgetItem*, int) {}
    void onTreeItemDoubleClicked(QTreeWidgetItem*, int) {}
    void onDropEvent(QDropEvent* event);
    void onBtnInsert() {}
    void onBtnDelete() {}
    void onBtnUpdate() {}
    void onBtnSave() { onStayTimeChanged(); }
    void onBtnCancel() { reject(); }

private:
    CDialogTitle* m_titlebar = nullptr;
    QLabel* m_lbChannel = nullptr;
    QComboBox* m_cmbChannel = nullptr;
    QCheckBox* m_ckbEnable = nullptr;
    QCheckBox* m_ckbTimeSyn = nullptr;
    QLabel* m_lbLinkMode = nullptr;
    QComboBox* m_cmbLinkMode = nullptr;
    QLabel* m_lbStayTime = nullptr;
    QSpinBox* m_sbTourTime = nullptr;
    QLabel* m_lbSecond = nullptr;
    QLabel* m_lbCfgList = nullptr;
    QTreeWidget* m_channelList = nullptr;
};
