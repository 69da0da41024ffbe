#pragma once
// The channel container (function 32): "Digital Channel" for a recorder of
// type 3 with digital channels, "Channel Status" when it has digital
// channels, and "Channel Mode" always, rebuilt on every show.

#include "devconfig/frame/CConfigTabWindow.h"

class CChannelManagerConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CChannelManagerConfig(QWidget* parent = nullptr);
};
