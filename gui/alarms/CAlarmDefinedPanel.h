#pragma once
// The alarm units of one device (one per video channel, one per alarm
// input) with their arm rows, and the linkage panel of the unit pressed.

#include <QMap>
#include <QScrollArea>

class CAlarmChnlDefinedUint;
class CAlarmDefineDrawer;
class CAlarmLinkPanel;

class CAlarmDefinedPanel : public QScrollArea {
    Q_OBJECT
public:
    explicit CAlarmDefinedPanel(QWidget* parent = nullptr);
    ~CAlarmDefinedPanel() override;

    void setDevice(int device);
    // Stores the linkage rows and every unit's record; true only when every
    // unit's record was stored.
    bool save();

    int device() const { return m_device; }
    CAlarmDefineDrawer* drawer() const { return m_drawer; }
    CAlarmLinkPanel* linkPanel() const { return m_link; }
    // Units keyed "kind-channel" ("0-3", "1-0").
    const QMap<QString, CAlarmChnlDefinedUint*>& units() const { return m_units; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void clearUnits();
    void addUnit(int kind, int channel);

    CAlarmDefineDrawer* m_drawer = nullptr;
    CAlarmLinkPanel* m_link = nullptr;
    QMap<QString, CAlarmChnlDefinedUint*> m_units;
    int m_device = -1;
};
