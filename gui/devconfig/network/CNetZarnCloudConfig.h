#pragma once
// The "Cloud" tab (type 4, 84 bytes): the cloud connection switch and its
// MTU. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CNetZarnCloudConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetZarnCloudConfig(QWidget* parent = nullptr);

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    QList<CFieldBinding> m_rows;
    QCheckBox* m_enable = nullptr;
    // The widgets that follow the enable box.
    QList<QWidget*> m_switched;
};
