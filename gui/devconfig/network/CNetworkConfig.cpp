#include "CNetworkConfig.h"

#include "CNetTCPIPConfig.h"
#include "devconfig/frame/ConfigContext.h"

#include <functional>

namespace {

// An ability byte's offer test; a negative byte is always offered.
std::function<bool()> offeredBy(int abilityByte)
{
    if (abilityByte < 0)
        return {};
    return [abilityByte] { return DeviceConfig::systemFunctionByte(abilityByte) != 0; };
}

template <class Page>
QWidget* make(QWidget* parent)
{
    return new Page(parent);
}

} // namespace

CNetworkConfig::CNetworkConfig(QWidget* parent)
    : CConfigTabWindow("CNetworkConfig",
                       {
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "TCP/IP"), offeredBy(-1), make<CNetTCPIPConfig>,
                            nullptr},
                       },
                       PageLife::Kept, parent)
{
    setObjectName(QStringLiteral("CNetworkConfig"));
}
