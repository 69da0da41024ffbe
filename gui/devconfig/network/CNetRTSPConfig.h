#pragma once
// The "RTSP" tab (type 10, its own copy of the network record): the RTSP
// service switch and port. The save runs the TCP/IP page's port check on
// this page's copy (its TCP, HTTP and ONVIF ports as read). GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetRTSPConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetRTSPConfig(QWidget* parent = nullptr);

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QList<CFieldBinding> m_rows;
    QCheckBox* m_enable = nullptr;
    // The widgets that follow the enable box.
    QList<QWidget*> m_switched;
};
