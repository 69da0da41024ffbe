#pragma once
// The alarm input page (type 46, 166432 bytes): for the chosen channel the
// device's local alarm input and/or the alarm input of the IP camera on a
// digital channel ("Local Alarm", "IPC Alarm"), each with its enable flag,
// sensor type and event linkage. Saves and the period dialog write into the
// entry that was shown (at the fill, or when the dialog opened); with no
// entry offered nothing is written or sent. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class CAlarmPeriod;
class CEventLinkageWidget;
class QCheckBox;
class QComboBox;
class QLabel;

class CAlarmInputConfig : public CConfigPageBase {
    Q_OBJECT

public:
    static constexpr int kIpcEntries = 28;
    static constexpr int kEntrySize = 2560;
    static constexpr int kIpcEntryCount = 64;
    static constexpr int kLocalEntry = 163868;
    static constexpr int kEntryLinkage = 8;

    explicit CAlarmInputConfig(QWidget* parent = nullptr);

    CEventLinkageWidget* linkage() const { return m_linkage; }
    CAlarmPeriod* alarmPeriod() const { return _alarmPeriod; }
    QComboBox* alarmType() const { return m_alarmType; }
    QCheckBox* enableBox() const { return m_enable; }
    QComboBox* sensorType() const { return m_type; }
    // The block offset of the entry shown, -1 when none.
    int shownEntry() const { return m_entryShown; }

    bool saveAlarmInInfo(int index);

signals:
    void returnToMainPanel();

public slots:
    void onAlarmTypeSelected(int index);
    void onBtnPeriodSetting();
    void onGetAlarmPeriod();
    void onEnableCheckStatusChanged(int state);
    void onApply();
    void onOK();

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    int entryOf(int index) const;
    void showEntry(int entry, bool byUpdate);

    CAlarmPeriod* _alarmPeriod = nullptr;
    CEventLinkageWidget* m_linkage = nullptr;
    QLabel* m_alarmTypeLabel = nullptr;
    QComboBox* m_alarmType = nullptr;
    QCheckBox* m_enable = nullptr;
    QComboBox* m_type = nullptr;
    bool m_localOffered = false;
    bool m_ipcOffered = false;
    int m_ipcIndex = 0;
    int m_kindShown = 0;
    int m_entryShown = -1;
    int m_periodEntry = -1;
};
