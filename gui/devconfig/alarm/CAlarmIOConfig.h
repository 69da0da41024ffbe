#pragma once
// The alarm input and output tabs: "Alarm Input" and "Alarm Output", made
// anew on every show, with Apply, OK and Cancel under them. No window
// places it. GUI thread only.

#include "devconfig/frame/CConfigTabWindow.h"

class CAlarmIOConfig : public CConfigTabWindow {
    Q_OBJECT

public:
    explicit CAlarmIOConfig(QWidget* parent = nullptr);
};
