#pragma once
// The "DDNS" tab (type 8, 2004 bytes): the device names its DDNS types (at
// most 5) and keeps one account per type (switch, domain, user name,
// password). The type combo is the frame's entry selector, so edits of
// every type are kept while switching until the next read or save; no entry
// is written without a chosen type. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"

class CEntrySelector;
class QCheckBox;
class QComboBox;
class QLineEdit;

class CNetDDNSConfig : public CConfigPageBase {
    Q_OBJECT

public:
    explicit CNetDDNSConfig(QWidget* parent = nullptr);

    static constexpr int kMaxTypes = 5;

    CEntrySelector* selector() const { return m_selector; }

public slots:
    void onCheckEnabledChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;

private:
    CEntrySelector* m_selector = nullptr;
    QCheckBox* m_enable = nullptr;
    QList<QLineEdit*> m_switched;
};
