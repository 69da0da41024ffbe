#pragma once
// "Device Set": which device channel each of the 36 plan channels records.
// A double-click on a channel in the device tree puts it into the current
// row; "Remove" takes ticked rows out, a row's menu clears it, and "Save"
// hands every row to the core's record plan. The stored plan is read on the
// first show only.

#include "RecordPlanCalls.h"

#include <QModelIndex>
#include <QWidget>

class CDeviceTreeWidget;
class CRecordPlanDeviceSetTableView;
class QAction;
class QStandardItemModel;
class QToolButton;

class CRecordPlanDeviceSetWidget : public QWidget {
    Q_OBJECT

public:
    // Item data of column 0: the row tag "<device>_<channel>".
    static constexpr int TagRole = Qt::UserRole + 1;
    // Item data of column 3: the channel's own name, whole.
    static constexpr int ChannelNameRole = Qt::UserRole + 2;

    explicit CRecordPlanDeviceSetWidget(QWidget* parent = nullptr);
    CRecordPlanDeviceSetWidget(QWidget* parent, RecordPlanCalls calls);
    ~CRecordPlanDeviceSetWidget() override;

    QStandardItemModel* model() const { return m_model; }
    CRecordPlanDeviceSetTableView* view() const { return m_view; }
    CDeviceTreeWidget* deviceTree() const { return m_tree; }
    int currentRow() const { return m_currentRow; }

public slots:
    void onAddDeviceToRecordPlan(long deviceId, int channel, QString channelName);
    void onBtnRemove();
    void onBtnSave();
    void onClickedDeviceSetTable(const QModelIndex& index);
    void onRightClickedDeviceSetTable(int row);
    void onRightClickedCommand(QAction* action);
    void onSetCurrentTableRow(int row);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillPlanDevices(const RecordPlanDeviceInfo* records, int count);
    int checkPlanDevice(long deviceId, int channel) const;
    void setUnconfiguredRow(int row);
    void setConfiguredRow(int row, long deviceId, int channel, const QString& deviceName, const QString& channelText,
                          const QString& channelName, const QString& mac, const QString& cloudId);
    static bool splitTag(const QString& tag, long* deviceId, int* channel);

    RecordPlanCalls m_calls;
    CDeviceTreeWidget* m_tree = nullptr;
    CRecordPlanDeviceSetTableView* m_view = nullptr;
    QStandardItemModel* m_model = nullptr;
    int m_currentRow = -1;
    bool m_firstShow = true;
};
