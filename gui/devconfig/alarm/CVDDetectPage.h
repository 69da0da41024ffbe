#pragma once
// What the camera masking, motion detection and video loss pages share: the
// 20-byte detection header (which linkage rows the device supports, two
// channel counts and the alarm-output count), an enable byte, the event
// linkage at a fixed offset with its period dialog run modally, and the
// master check box that enables every other control. Each page adds its own
// rows (addRowWidget) and fields. GUI thread only.

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/frame/CFieldBinding.h"

#include <QList>

class CAlarmPeriod;
class CEventLinkageWidget;
class QCheckBox;
class QGridLayout;

class CVDDetectPage : public CConfigPageBase {
    Q_OBJECT

public:
    struct Layout {
        int type;
        int enableOffset;
        int linkageOffset;
        const char* context;
        const char* periodButtonName;
        bool interval;
    };

    CVDDetectPage(const Layout& layout, QWidget* parent);

    CEventLinkageWidget* linkage() const { return m_linkage; }
    CAlarmPeriod* alarmPeriod() const { return m_period; }
    QCheckBox* enableBox() const { return m_enable; }

public slots:
    void onBtnPeriodSetting();
    void onGetAlarmPeriod();
    virtual void onEnableCheckStatusChanged(int state);

protected:
    void fillConfig() override;
    bool gatherConfig() override;
    // Places a page's own widget in the rows above the linkage (row 0 holds
    // "Enable"; rows 1 to kOwnRows - 1 are the page's), in the linkage's columns.
    void addRowWidget(QWidget* widget, int row, int column, int columnSpan = 1);
    static constexpr int kOwnRows = 2;
    // The page's own fields beside the enable byte and the linkage.
    void setFields(const QList<CFieldBinding>& fields) { m_fields = fields; }
    // Widgets that the master check box leaves alone.
    void keepEnabledState(QWidget* w) { m_excluded.append(w); }
    // Runs after the common fill (the page's own steps).
    virtual void fillOwn() {}
    // Runs after the common gather has passed.
    virtual void gatherOwn() {}

private:
    Layout m_layout;
    QGridLayout* m_grid = nullptr;
    QCheckBox* m_enable = nullptr;
    CEventLinkageWidget* m_linkage = nullptr;
    CAlarmPeriod* m_period = nullptr;
    QList<CFieldBinding> m_fields;
    QList<QWidget*> m_excluded;
};
