#include "CAlarmDefinedPanel.h"

#include "AlarmArmConfig.h"
#include "CAlarmChnlDefinedUint.h"
#include "CAlarmDefineDrawer.h"
#include "CAlarmLinkPanel.h"
#include "app/CGlobalLogic.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

CAlarmDefinedPanel::CAlarmDefinedPanel(QWidget* parent) : QScrollArea(parent)
{
    auto* content = new QFrame(this);
    content->setObjectName(QStringLiteral("AlarmDefine"));
    content->setStyleSheet(QStringLiteral("#AlarmDefine{background:rgba(0,0,0,0);}"));
    auto* column = new QVBoxLayout(content);
    column->setAlignment(Qt::AlignTop);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* header = new QWidget(content);
    header->setFixedHeight(30);
    header->setObjectName(QStringLiteral("AlarmHeader"));
    header->setStyleSheet(QStringLiteral(
        "#AlarmHeader{background:rgb(38,108,211);}QLabel{color:white;font-size:14px;font-weight:bold}"));
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(65, 0, 9, 0);
    auto* channel = new QLabel(tr("Channel"), header);
    channel->setFixedWidth(175);
    headerRow->addWidget(channel);
    headerRow->addWidget(new QLabel(tr("Arm Settings"), header));
    column->addWidget(header);
    // The linkage panel belongs to this panel (the drawer only shows it).
    m_link = new CAlarmLinkPanel;
    m_drawer = new CAlarmDefineDrawer(m_link, content);
    column->addWidget(m_drawer);
    setWidget(content);
    setWidgetResizable(true);
}

CAlarmDefinedPanel::~CAlarmDefinedPanel()
{
    // The drawer may have made the linkage panel its child; either way it
    // goes once, before the units it could point into.
    m_link->releaseUnit();
    delete m_link;
}

void CAlarmDefinedPanel::clearUnits()
{
    // The linkage panel stores its rows and lets go of the record before the
    // unit holding it goes.
    m_link->releaseUnit();
    m_link->hide();
    // The drawer deletes each unit it lets go.
    for (CAlarmChnlDefinedUint* unit : m_units)
        m_drawer->removeItem(unit);
    m_units.clear();
}

void CAlarmDefinedPanel::setDevice(int device)
{
    if (device == m_device)
        return;
    m_device = device;
    clearUnits();
    Tamber_DeviceInfo info;
    Tamber_DeviceInfo_SetDefault(&info);
    if (CGlobalLogic::instance()->getDeviceInfo(device, &info) <= 0)
        return;
    for (int c = 0; c < info.AnalogChan + info.DigitalChan; ++c)
        addUnit(AlarmUnitVideo, c);
    for (int c = 0; c < info.AlarmChan; ++c)
        addUnit(AlarmUnitIO, c);
}

void CAlarmDefinedPanel::addUnit(int kind, int channel)
{
    auto* unit = new CAlarmChnlDefinedUint(m_device, kind, channel);
    m_drawer->addItem(unit);
    m_units.insert(QStringLiteral("%1-%2").arg(kind).arg(channel), unit);
}

bool CAlarmDefinedPanel::save()
{
    m_link->savePolicies();
    bool all = true;
    for (CAlarmChnlDefinedUint* unit : m_units)
        all = unit->saveArmConfig() && all;
    return all;
}

void CAlarmDefinedPanel::resizeEvent(QResizeEvent*)
{
    if (QWidget* content = widget())
        content->resize(maximumViewportSize().width(), content->height());
}
