#pragma once
// The volume drop-down of the cell tool bar: an empty 30 x 70 panel.

#include <QMenu>

class CVoiceControl : public QMenu {
    Q_OBJECT
public:
    explicit CVoiceControl(QWidget* parent = nullptr);
};
