#pragma once
// The alarm linkage of one alarm unit: for each of its alarm types, up to 9
// channels brought up when the alarm fires (window, preset point, stay time).
// The panel edits the unit's record in place and never talks to the core;
// rows reach the record when they are stored (alarm type changed, another
// unit set, savePolicies before the owner saves).

#include "AlarmArmConfig.h"

#include <QModelIndex>
#include <QWidget>

class QComboBox;
class QTableWidget;
class QTreeView;

class CAlarmLinkPanel : public QWidget {
    Q_OBJECT
public:
    enum Column { ColDevice = 0, ColChannel, ColWindow, ColPreset, ColStayTime, ColDelete, ColCount };
    // Data of a row's column-0 item.
    static constexpr int RoleRowTag = Qt::UserRole + 2;
    static constexpr int RoleDevice = Qt::UserRole + 22;
    static constexpr int RoleChannel = Qt::UserRole + 23;
    static constexpr int kNewStayTime = 20;

    explicit CAlarmLinkPanel(QWidget* parent = nullptr);
    ~CAlarmLinkPanel() override;

    // Edits another unit: the rows shown are stored into the previous unit's
    // record first.
    void setUnit(long device, int kind, int channel, AlarmArmConfig* record);
    // Stores the rows shown and forgets the record (its unit is going), so
    // no later store writes into it.
    void releaseUnit();
    void savePolicies();
    void loadPolicies();
    void addPolicyRow(AlarmLinkPolicy policy);

    const AlarmArmConfig* record() const { return m_record; }
    int currentPolicyIndex() const { return m_policyIndex; }
    QComboBox* alarmTypeCombo() const { return m_cmbAlarmType; }
    QTableWidget* linkList() const { return m_linkList; }
    QTreeView* deviceTree() const { return m_deviceTree; }

signals:
    void configureChanged(int value);

public slots:
    void changeAlarmTypeCmb(int kind);
    void onDeletePolicy();
    void onPolicyAlarmType(int index);
    void onTreeDoubleClicked(QModelIndex index);

private:
    QComboBox* m_cmbAlarmType = nullptr;
    QTableWidget* m_linkList = nullptr;
    QTreeView* m_deviceTree = nullptr;
    long m_device = 0;
    int m_channel = 0;
    int m_policyIndex = -1;
    AlarmArmConfig* m_record = nullptr;
    // Set while the combo is refilled for a new unit: no store then.
    bool m_switching = false;
};
