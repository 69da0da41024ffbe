#pragma once
// The alarm output page (type 47, 528 bytes): the mode of each of up to
// eight alarm outputs (Auto, Manual, Closed) and its present state. A block
// whose count is not 1 to 8 is not taken and the page stays disabled.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

#include <QList>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QRadioButton;

class CAlarmOutputConfig : public CConfigPageBase {
    Q_OBJECT

public:
    static constexpr int kOutputs = 8;
    static constexpr int kCount = 12;
    static int modeOffset(int i) { return 16 + 8 * i; }
    static int stateOffset(int i) { return 20 + 8 * i; }

    explicit CAlarmOutputConfig(QWidget* parent = nullptr);

    QRadioButton* modeButton(int row, int output) const;   // row 0 Auto, 1 Manual, 2 Closed
    QRadioButton* allButton(int row) const { return m_all[row]; }
    QCheckBox* statusBox(int output) const { return m_status.value(output); }
    QLabel* numberLabel(int output) const { return m_numbers.value(output); }

signals:
    void returnToMainPanel();

public slots:
    void onUpdateConfig(int nType, long lDeviceID, int nChannel, QByteArray config) override;
    void onOK();
    void onApply();
    void onAutoAllToggled(bool checked);
    void onManualAllToggled(bool checked);
    void onCloseAllToggled(bool checked);
    void onAutoBtnToggled(bool checked);
    void onManualBtnToggled(bool checked);
    void onCloseBtnToggled(bool checked);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int count() const;
    void allToggled(int row, bool checked);
    void rowToggled(int row);

    QList<QRadioButton*> m_rows[3];
    QRadioButton* m_all[3] = {};
    QList<QCheckBox*> m_status;
    QList<QLabel*> m_numbers;
    QLabel* m_allLabel = nullptr;
};
