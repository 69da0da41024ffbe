#pragma once
// An empty modal dialog that the reboot page opens; it carries out nothing.

#include <QDialog>

class CRebootDialog : public QDialog {
public:
    explicit CRebootDialog(QWidget* parent = nullptr);
};
