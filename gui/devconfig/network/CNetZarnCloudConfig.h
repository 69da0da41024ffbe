#pragma once
// The "Cloud" tab (type 4, 84 bytes): the cloud connection switch and its
// MTU. GUI thread only.

#include "CNetServicePage.h"

class CNetZarnCloudConfig : public CNetServicePage {
    Q_OBJECT

public:
    explicit CNetZarnCloudConfig(QWidget* parent = nullptr);
};
