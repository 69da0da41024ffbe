#pragma once
// The time step of the new alarm plan wizard (no content yet).

#include <QWidget>

class CNewPlanSetTime : public QWidget {
    Q_OBJECT
public:
    explicit CNewPlanSetTime(QWidget* parent = nullptr);
};
