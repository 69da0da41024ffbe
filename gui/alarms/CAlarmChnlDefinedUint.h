#pragma once
// One alarm unit of a device: a video channel (kind 0) or an alarm input
// (kind 1), holding its arm and linkage record, read when built and written
// by saveArmConfig.

#include "AlarmArmConfig.h"
#include "shell/CDrawerBoxItem.h"

#include <QMap>

class CAlarmDefinedUnit;

class CAlarmChnlDefinedUint : public CDrawerBoxItem {
    Q_OBJECT
public:
    CAlarmChnlDefinedUint(int device, int kind, int channel);

    bool saveArmConfig();
    int deviceId() const { return m_device; }
    int kind() const { return m_kind; }
    int channel() const { return m_channel; }
    AlarmArmConfig* record() { return &m_record; }
    const QMap<int, CAlarmDefinedUnit*>& rows() const { return m_rows; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_device = 0;
    int m_kind = 0;
    int m_channel = 0;
    AlarmArmConfig m_record;
    QMap<int, CAlarmDefinedUnit*> m_rows;
};
