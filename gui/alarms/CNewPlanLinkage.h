#pragma once
// The linkage step of the new alarm plan wizard: channel and alarm-output
// pages in tabs.

#include <QWidget>

class QTabWidget;

class CNewPlanLinkage : public QWidget {
    Q_OBJECT
public:
    explicit CNewPlanLinkage(QWidget* parent = nullptr);

    QTabWidget* tabs() const { return m_tabs; }

private:
    QTabWidget* m_tabs = nullptr;
};
