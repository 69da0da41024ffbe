/*
 * Builds the network tab window from a table of title, offer test, page factory and an optional
 * hook run on a newly made page, and hands it to the tab window base with pages kept once made.
 * Each offer test reads the device's ability byte when the test is called, not when the table is
 * built.
 */
#include "CNetworkConfig.h"

#include "CNetDASConfig.h"
#include "CNetDDNSConfig.h"
#include "CNetEmailConfig.h"
#include "CNetFTPConfig.h"
#include "CNetPPOEConfig.h"
#include "CNetRTSPConfig.h"
#include "CNetTCPIPConfig.h"
#include "CNetZarnCloudConfig.h"
#include "devconfig/frame/ConfigContext.h"

#include <functional>

namespace {

// An ability byte's offer test; a negative byte is always offered.
std::function<bool()> offeredBy(int abilityByte)
{
    // An empty function is the always-offered case, used for TCP/IP with -1.
    if (abilityByte < 0)
        return {};
    // The byte is captured by value and read through DeviceConfig::systemFunctionByte each time
    // the test runs, so the result follows the current device.
    return [abilityByte] { return DeviceConfig::systemFunctionByte(abilityByte) != 0; };
}

template <class Page>
QWidget* make(QWidget* parent)
{
    // One factory per page type, so the table can name the page class alone.
    return new Page(parent);
}

} // namespace

CNetworkConfig::CNetworkConfig(QWidget* parent)
    : CConfigTabWindow("CNetworkConfig",
                       {
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "TCP/IP"), offeredBy(-1), make<CNetTCPIPConfig>,
                            nullptr},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "DAS"), offeredBy(44), make<CNetDASConfig>, nullptr},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "Cloud"), offeredBy(47), make<CNetZarnCloudConfig>,
                            nullptr},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "Email"), offeredBy(25), make<CNetEmailConfig>,
                            // Made once, so the test result is connected once.
                            [this](QWidget* page) {
                                // The cast relies on the factory beside it, which makes a
                                // CNetEmailConfig.
                                connect(this, &CNetworkConfig::updateNetEmailTestResult,
                                        static_cast<CNetEmailConfig*>(page),
                                        &CNetEmailConfig::onUpdateNetEmailTestResult);
                            }},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "FTP"), offeredBy(34), make<CNetFTPConfig>, nullptr},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "DDNS"), offeredBy(24), make<CNetDDNSConfig>,
                            nullptr},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "PPPoE"), offeredBy(28), make<CNetPPOEConfig>,
                            nullptr},
                           {QT_TRANSLATE_NOOP("CNetworkConfig", "RTSP"), offeredBy(41), make<CNetRTSPConfig>,
                            nullptr},
                       },
                       PageLife::Kept, parent)
{
    setObjectName(QStringLiteral("CNetworkConfig"));
}
