/*
 * Builds the channel tab window from three page entries, each holding a caption, a test for
 * whether the tab is offered, a factory and a hook run on the created page. Only the digital page
 * has a hook. It connects the container's three relay signals to the page's slots of the same
 * names, so answers raised on the container reach that page. OK and Cancel also clear the digital
 * page's filled state through clearDigitalFilled.
 */
#include "CChannelManagerConfig.h"

#include "CChannelModeConfig.h"
#include "CDigitalChannelConfig.h"
#include "CDigitalChannelStatusConfig.h"
#include "devconfig/frame/ConfigContext.h"

#include <QToolButton>

CChannelManagerConfig::CChannelManagerConfig(QWidget* parent)
    : CConfigTabWindow("CChannelManagerConfig",
                       {
                           {QT_TRANSLATE_NOOP("CChannelManagerConfig", "Digital Channel"),
                            [] { return g_nCurrentDeviceType == 3 && g_nDigitalChannelNum > 0; },
                            [](QWidget* p) -> QWidget* { return new CDigitalChannelConfig(p); },
                            [this](QWidget* page) {
                                auto* digital = static_cast<CDigitalChannelConfig*>(page);
                                connect(this, &CChannelManagerConfig::updateDigRemoteChannelConfig, digital,
                                        &CDigitalChannelConfig::updateDigRemoteChannelConfig);
                                connect(this, &CChannelManagerConfig::updateDigRemoteChannelSearchDevice, digital,
                                        &CDigitalChannelConfig::updateDigRemoteChannelSearchDevice);
                                connect(this, &CChannelManagerConfig::updateDigitalChannelModifyDeviceIP, digital,
                                        &CDigitalChannelConfig::updateDigitalChannelModifyDeviceIP);
                            }},
                           {QT_TRANSLATE_NOOP("CChannelManagerConfig", "Channel Status"),
                            [] { return g_nDigitalChannelNum > 0; },
                            [](QWidget* p) -> QWidget* { return new CDigitalChannelStatusConfig(p); }, nullptr},
                           {QT_TRANSLATE_NOOP("CChannelManagerConfig", "Channel Mode"), {},
                            [](QWidget* p) -> QWidget* { return new CChannelModeConfig(p); }, nullptr},
                       },
                       PageLife::Kept, parent)
{
    setObjectName(QStringLiteral("CChannelManagerConfig"));
    // After the base's own handling: OK has saved the current tab.
    connect(okButton(), &QToolButton::clicked, this, &CChannelManagerConfig::clearDigitalFilled);
    connect(cancelButton(), &QToolButton::clicked, this, &CChannelManagerConfig::clearDigitalFilled);
}

CDigitalChannelConfig* CChannelManagerConfig::digitalPage() const
{
    return static_cast<CDigitalChannelConfig*>(page(0));
}

void CChannelManagerConfig::clearDigitalFilled()
{
    if (CDigitalChannelConfig* digital = digitalPage())
        digital->clearFilled();
}
