// Every configuration page the configuration window stacks (the digital
// channel, account and disk tables among them), in a fixed order: the pages
// fuzz target picks one by its index, and the seed writer names its seeds
// by it. Append new pages at the end, so that the seeds keep their page.
#pragma once

#include "devconfig/frame/CConfigPageBase.h"
#include "devconfig/alarm/CAlarmInputConfig.h"
#include "devconfig/alarm/CAlarmOutputConfig.h"
#include "devconfig/alarm/CExceptionHandling.h"
#include "devconfig/alarm/CVDBlindDetect.h"
#include "devconfig/alarm/CVDMotionDetect.h"
#include "devconfig/alarm/CVDVideoLoss.h"
#include "devconfig/frame/CDeviceConfigPanel.h"
#include "devconfig/image/CCameraParamConfig.h"
#include "devconfig/image/CChannelModeConfig.h"
#include "devconfig/image/CDigitalChannelConfig.h"
#include "devconfig/image/CDigitalChannelStatusConfig.h"
#include "devconfig/image/CEncodeMediaConfig.h"
#include "devconfig/image/CEncodeSnapShotConfig.h"
#include "devconfig/image/COutputModeConfig.h"
#include "devconfig/image/CPTZConfig.h"
#include "devconfig/image/cuartconfig.h"
#include "devconfig/netservice/CNet3GConfig.h"
#include "devconfig/netservice/CNetARSPConfig.h"
#include "devconfig/netservice/CNetAlarmCenterConfig.h"
#include "devconfig/netservice/CNetDomainServerSetConfig.h"
#include "devconfig/netservice/CNetIPFiliter.h"
#include "devconfig/netservice/CNetKeyBoardConfig.h"
#include "devconfig/netservice/CNetLocalSDKPlatformConfig.h"
#include "devconfig/netservice/CNetMobileConfig.h"
#include "devconfig/netservice/CNetNTPConfig.h"
#include "devconfig/netservice/CNetPMSConfig.h"
#include "devconfig/netservice/CNetPhoneConfig.h"
#include "devconfig/netservice/CNetPhoneMultiMediaMsgConfig.h"
#include "devconfig/netservice/CNetSPVMNConfig.h"
#include "devconfig/netservice/CNetUPNPConfig.h"
#include "devconfig/netservice/CNetVPNConfig.h"
#include "devconfig/netservice/CNetWifiConfig.h"
#include "devconfig/netservice/CNetZezEzaConfig.h"
#include "devconfig/network/CNetDASConfig.h"
#include "devconfig/network/CNetDDNSConfig.h"
#include "devconfig/network/CNetEmailConfig.h"
#include "devconfig/network/CNetFTPConfig.h"
#include "devconfig/network/CNetPPOEConfig.h"
#include "devconfig/network/CNetRTSPConfig.h"
#include "devconfig/network/CNetTCPIPConfig.h"
#include "devconfig/network/CNetZarnCloudConfig.h"
#include "devconfig/restore/CRebootDevcie.h"
#include "devconfig/restore/CResumeDefaultConfig.h"
#include "devconfig/storage/CDiskConfig.h"
#include "devconfig/storage/CRecordConfig.h"
#include "devconfig/storage/CSnapConfig.h"
#include "devconfig/system/COtherToolFunctionConfig.h"
#include "devconfig/system/CSystemConfig.h"
#include "devconfig/system/CSystemVersion.h"
#include "devconfig/users/CUserManagerConfig.h"

#include <functional>
#include <vector>

namespace fuzz {

using PageFactory = std::function<CConfigPageBase*()>;

// Builds a factory for page type T; T must take nullptr as its constructor argument.
template <typename T> PageFactory page()
{
    // The lambda captures nothing and allocates a fresh T on each call; nothing here keeps the
    // pointer, so whoever calls the factory owns the page and must delete it.
    return [] { return new T(nullptr); };
}

// Returns the one table shared by every caller. It holds only factories, so no page is built until
// a caller runs the one at its chosen index. The table has 50 entries, indices 0 to 49; for
// example, index 0 is CAlarmInputConfig and index 9 is CDigitalChannelConfig.
inline const std::vector<PageFactory>& pages()
{
    // Built once, on the first call, as a function-local static, and never changed after that.
    // Removing or moving an entry shifts the index of every entry after it, so a stored index
    // would then open a different page.
    static const std::vector<PageFactory> table = {
    page<CAlarmInputConfig>(),
    page<CAlarmOutputConfig>(),
    page<CExceptionHandling>(),
    page<CVDBlindDetect>(),
    page<CVDMotionDetect>(),
    page<CVDVideoLoss>(),
    page<CDeviceConfigPanel>(),
    page<CCameraParamConfig>(),
    page<CChannelModeConfig>(),
    page<CDigitalChannelConfig>(),
    page<CDigitalChannelStatusConfig>(),
    page<CEncodeMediaConfig>(),
    page<CEncodeSnapShotConfig>(),
    page<COutputModeConfig>(),
    page<CPTZConfig>(),
    page<cuartconfig>(),
    page<CNet3GConfig>(),
    page<CNetARSPConfig>(),
    page<CNetAlarmCenterConfig>(),
    page<CNetDomainServerSetConfig>(),
    page<CNetIPFiliter>(),
    page<CNetKeyBoardConfig>(),
    page<CNetLocalSDKPlatformConfig>(),
    page<CNetMobileConfig>(),
    page<CNetNTPConfig>(),
    page<CNetPMSConfig>(),
    page<CNetPhoneConfig>(),
    page<CNetPhoneMultiMediaMsgConfig>(),
    page<CNetSPVMNConfig>(),
    page<CNetUPNPConfig>(),
    page<CNetVPNConfig>(),
    page<CNetWifiConfig>(),
    page<CNetZezEzaConfig>(),
    page<CNetDASConfig>(),
    page<CNetDDNSConfig>(),
    page<CNetEmailConfig>(),
    page<CNetFTPConfig>(),
    page<CNetPPOEConfig>(),
    page<CNetRTSPConfig>(),
    page<CNetTCPIPConfig>(),
    page<CNetZarnCloudConfig>(),
    page<CRebootDevcie>(),
    page<CResumeDefaultConfig>(),
    page<CDiskConfig>(),
    page<CRecordConfig>(),
    page<CSnapConfig>(),
    page<COtherToolFunctionConfig>(),
    page<CSystemConfig>(),
    page<CSystemVersion>(),
    page<CUserManagerConfig>(),
    };
    // The reference stays valid until the program ends, because the table is static.
    return table;
}

} // namespace fuzz
