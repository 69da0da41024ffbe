#pragma once
// The source page of the new alarm plan wizard: an alarm type and the
// checked channels of the device tree, listed with that type.

#include <QWidget>

class CDeviceTreeWidget;
class QComboBox;
class QStandardItemModel;
class QTableView;

class CNewPlanSource : public QWidget {
    Q_OBJECT
public:
    explicit CNewPlanSource(QWidget* parent = nullptr);

    // The alarm-type name of a combo index (AlarmPlanType); empty outside 1..6.
    static QString alarmTypeName(int index);

    QComboBox* alarmTypeCombo() const { return m_cmbAlarmType; }
    QStandardItemModel* sourceModel() const { return m_model; }
    QTableView* sourceTable() const { return m_table; }
    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    QString currentAlarmTypeName() const { return m_alarmTypeName; }

public slots:
    void onchangedChannelCheck(long device, int channel);
    void onchangedAlarmType(int index);
    void onclearSourcetable();

private:
    QTableView* m_table = nullptr;
    QStandardItemModel* m_model = nullptr;
    QComboBox* m_cmbAlarmType = nullptr;
    CDeviceTreeWidget* m_tree = nullptr;
    QString m_alarmTypeName;
};
