#include "CChannelManagerConfig.h"

#include "CChannelModeConfig.h"
#include "CDigitalChannelStatusConfig.h"
#include "devconfig/frame/ConfigContext.h"

CChannelManagerConfig::CChannelManagerConfig(QWidget* parent)
    : CConfigTabWindow("CChannelManagerConfig",
                       {
                           {QT_TRANSLATE_NOOP("CChannelManagerConfig", "Channel Status"),
                            [] { return g_nDigitalChannelNum > 0; },
                            [](QWidget* p) -> QWidget* { return new CDigitalChannelStatusConfig(p); }, nullptr},
                           {QT_TRANSLATE_NOOP("CChannelManagerConfig", "Channel Mode"), {},
                            [](QWidget* p) -> QWidget* { return new CChannelModeConfig(p); }, nullptr},
                       },
                       PageLife::Kept, parent)
{
    setObjectName(QStringLiteral("CChannelManagerConfig"));
}
