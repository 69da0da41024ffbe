#pragma once
// "Version Info" (function 30, type 1), read only: firmware version, cloud
// ID, build time, running time, channel and alarm counts, NAT status.
// GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class QLabel;

class CSystemVersion : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CSystemVersion(QWidget* parent = nullptr);

signals:
    void returnToMainPanel();

protected:
    void fillConfig() override;

private:
    QLabel* m_version = nullptr;
    QLabel* m_cloudId = nullptr;
    QLabel* m_buildTime = nullptr;
    QLabel* m_runStatus = nullptr;
    QLabel* m_recordChannels = nullptr;
    QLabel* m_extraChannels = nullptr;
    QLabel* m_alarmIn = nullptr;
    QLabel* m_alarmOut = nullptr;
    QLabel* m_nat = nullptr;
};
