#pragma once
// Function window 14 "Alarm Config": a tab widget whose one tab, "Global
// Config", is the global alarm settings page.

#include "shell/CDropWidget.h"

class CAlarmGlobalConfigWidget;
class QTabWidget;

class CAlarmConfigWidget : public CDropWidget {
    Q_OBJECT
public:
    explicit CAlarmConfigWidget(QWidget* parent = nullptr);

    QTabWidget* tabWidget() const { return m_tabs; }
    CAlarmGlobalConfigWidget* globalPage() const { return m_global; }

private:
    QTabWidget* m_tabs = nullptr;
    CAlarmGlobalConfigWidget* m_global = nullptr;
};
