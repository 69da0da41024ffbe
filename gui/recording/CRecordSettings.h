#pragma once
// "Record Settings" (function 8): the daily record span and week days of each
// of the 64 windows of the first live-view page, and the core's record
// settings (disks, reserve space, file length, overwrite).
//
// The three plan and settings calls are constructor parameters (by default
// the exports), so a refused write can be shown without breaking the core.

#include "shell/CDropWidget.h"
#include "TamberClient.h"

#include <QMap>

#include <functional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGridLayout;
class QRadioButton;
class QSpinBox;
class QTimeEdit;
class QToolButton;
class QLabel;

class CRecordSettings : public CDropWidget {
    Q_OBJECT

public:
    struct Calls {
        std::function<int(int, RecordPlanInfo*)> getPlan = &Tamber_Client_GetRecordPlan;
        std::function<int(const RecordPlanInfo*)> setPlan = &Tamber_Client_SetRecordPlan;
        std::function<int(const Tamber_RecordSettings*)> setSettings = &Tamber_Client_SetRecordSettings;
    };

    explicit CRecordSettings(QWidget* parent = nullptr);
    CRecordSettings(QWidget* parent, Calls calls);
    ~CRecordSettings() override;

public slots:
    void onUpdateDevices();
    void onCurrentWindow(int index);
    void onApply();
    void onCopy();
    void onPaste();
    void onCopyAll();
    void onDefault();
    void onAddWeek();
    void onCheckEveryDay(int state);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    void readLimits();
    void clearDiskList();
    void initDiskList();
    QCheckBox* addDiskBox(const QString& path);
    void loadRecordSettings();
    void initWindowList();
    RecordPlanInfo* entry(int wnd);
    // "All": the plan every window holds, or false when they differ.
    bool commonPlan(RecordPlanInfo* plan) const;
    void showEntry(const RecordPlanInfo& plan);
    void takeDays(RecordPlanInfo* plan) const;
    QList<QCheckBox*> dayBoxes() const;
    // Says which of the chosen windows (all for "All") show a channel that
    // the plan cannot record, and why; hidden when none does.
    void showPlanNote();
    // Says which record disks take no recordings as they should (full, or
    // their recordings cannot make the room to overwrite); hidden when none.
    void showDiskStates();

    Calls m_calls;
    QMap<int, RecordPlanInfo*> m_planMap;
    int m_currentWnd = 0;
    QMap<QString, QCheckBox*> m_diskMap;
    RecordPlanInfo m_copyPlan;
    bool m_hasCopy = false;
    // The plan shown was changed since it was shown: only then does Apply
    // write plans (a change of the storage settings alone leaves them).
    bool m_planEdited = false;
    bool m_showingPlan = false;
    unsigned m_minLeaveSpace = 5000;
    unsigned m_maxLeaveSpace = 5000000;
    unsigned m_minPackageTime = 5;
    unsigned m_maxPackageTime = 120;

    QGridLayout* m_diskGrid = nullptr;
    QLabel* m_leftOutNote = nullptr;
    QLabel* m_diskStateNote = nullptr;
    QWidget* m_diskScroll = nullptr; // holds the disk list and the two notes above
    QLabel* m_planNote = nullptr;
    QSpinBox* m_sbLeaveSpace = nullptr;
    QSpinBox* m_sbPackageTime = nullptr;
    QLabel* labelReseveSpace = nullptr;
    QLabel* labelPacketTime = nullptr;
    QRadioButton* m_rbStopRec = nullptr;
    QRadioButton* m_rbRecover = nullptr;
    QCheckBox* m_ckbEveryDay = nullptr;
    QFrame* m_weekFrame = nullptr;
    QCheckBox* m_ckbMonday = nullptr;
    QCheckBox* m_ckbTuesday = nullptr;
    QCheckBox* m_ckbWednesday = nullptr;
    QCheckBox* m_ckbThursday = nullptr;
    QCheckBox* m_ckbFriday = nullptr;
    QCheckBox* m_ckbSaturday = nullptr;
    QCheckBox* m_ckbSunday = nullptr;
    QComboBox* comboBoxWindow = nullptr;
    QLabel* m_plansDiffer = nullptr;
    QCheckBox* m_ckbEnable = nullptr;
    QTimeEdit* m_teStart = nullptr;
    QTimeEdit* m_teEnd = nullptr;
    QToolButton* m_btnCopy = nullptr;
    QToolButton* m_btnPaste = nullptr;
    QToolButton* m_btnCopyALL = nullptr;
    QToolButton* m_btnApply = nullptr;
    QToolButton* m_btnDefault = nullptr;
    QWidget* m_pathRow[4] = {};
};
