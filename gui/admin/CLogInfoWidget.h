#pragma once
// The log page (function 9): the client's own operation log and the search
// of a device's log, as two tabs. On every switch of tab the page refills the
// device tab's combo with the devices logged in now or at an earlier switch
// (a listed device keeps its first name).

#include "shell/CDropWidget.h"

#include <QMap>
#include <QString>

class CLogInfoClient;
class CLogInfoDevice;
class QTabWidget;

class CLogInfoWidget : public CDropWidget {
    Q_OBJECT

public:
    explicit CLogInfoWidget(QWidget* parent = nullptr);
    ~CLogInfoWidget() override;

    QTabWidget* tabs() const { return m_tabs; }
    CLogInfoClient* clientTab() const { return m_client; }
    CLogInfoDevice* deviceTab() const { return m_device; }

public slots:
    void ontabShowChanged(int index);

private:
    QTabWidget* m_tabs = nullptr;
    CLogInfoClient* m_client = nullptr;
    CLogInfoDevice* m_device = nullptr;
    QMap<int, QString> m_deviceNames;
};
