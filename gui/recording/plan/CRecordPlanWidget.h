#pragma once
// The local record plan (function 38): tabs "Device Set", "Disk Set" and
// "Time Set". The tabs share only the core's record plan: channels added on
// "Device Set" appear on "Time Set" the next time that tab is shown.

#include "RecordPlanCalls.h"

#include <QWidget>

class CRecordPlanDeviceSetWidget;
class CRecordPlanDiskSetWidget;
class CRecordPlanTimeSetWidget;
class QTabWidget;

class CRecordPlanWidget : public QWidget {
    Q_OBJECT

public:
    explicit CRecordPlanWidget(QWidget* parent = nullptr);
    CRecordPlanWidget(QWidget* parent, const RecordPlanCalls& calls);
    ~CRecordPlanWidget() override;

    QTabWidget* tabs() const { return m_tabs; }
    CRecordPlanDeviceSetWidget* deviceSet() const { return m_deviceSet; }
    CRecordPlanDiskSetWidget* diskSet() const { return m_diskSet; }
    CRecordPlanTimeSetWidget* timeSet() const { return m_timeSet; }

private:
    CRecordPlanDeviceSetWidget* m_deviceSet = nullptr;
    CRecordPlanDiskSetWidget* m_diskSet = nullptr;
    CRecordPlanTimeSetWidget* m_timeSet = nullptr;
    QTabWidget* m_tabs = nullptr;
};
