#pragma once
// The "RTSP" tab (type 10, its own copy of the network record): the RTSP
// service switch and port. The save runs the TCP/IP page's port check on
// this page's copy (its TCP, HTTP and ONVIF ports as read). GUI thread only.

#include "CNetServicePage.h"

class CNetRTSPConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetRTSPConfig(QWidget* parent = nullptr);

protected:
    bool gatherConfig() override;
};
