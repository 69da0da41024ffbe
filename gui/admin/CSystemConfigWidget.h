#pragma once
// The system configuration page (function 11): one tab, "Basic Config".

#include "shell/CDropWidget.h"

class CSysBaseConfig;
class QTabWidget;

class CSystemConfigWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CSystemConfigWidget(QWidget* parent = nullptr);
    ~CSystemConfigWidget() override;

    CSysBaseConfig* baseConfig() const { return m_base; }

private:
    QTabWidget* m_tabs = nullptr;
    CSysBaseConfig* m_base = nullptr;
};
