/*
 * Defines the configuration context globals with their start values, plus helpers that read the
 * ability block and choose an alarm-input read's extra argument.
 */
#include "ConfigContext.h"

#include <TamberClient.h>

#include <cstring>

long g_lCurrentDeviceID = 0;
int g_nCurrentChannel = 0;
char g_szCurrentCloudID[64] = {};
int g_nCurrentDeviceType = 0;
int g_nAnalogChannelNum = 0;
int g_nDigitalChannelNum = 0;
int g_nAlarmInNum = 0;
int g_nAlarmOutNum = 0;
const QByteArray* g_pSystemFunction = nullptr;

namespace DeviceConfig {

int systemFunctionByte(int n)
{
    if (!g_pSystemFunction || n < 0 || n >= g_pSystemFunction->size())
        return 0;
    // The cast keeps bytes above 127 positive, for example 200 rather than -56.
    return static_cast<unsigned char>(g_pSystemFunction->at(n));
}

void resetContext()
{
    g_lCurrentDeviceID = 0;
    g_nCurrentChannel = 0;
    std::memset(g_szCurrentCloudID, 0, sizeof g_szCurrentCloudID);
    g_nCurrentDeviceType = 0;
    g_nAnalogChannelNum = 0;
    g_nDigitalChannelNum = 0;
    g_nAlarmInNum = 0;
    g_nAlarmOutNum = 0;
}

int alarmInReadExtra(const Tamber_DeviceInfo& record, int channel)
{
    if (record.AlarmInputChan != 0)
        return 0;
    // With no alarm inputs, 8 analog and 4 digital channels, channel 9 gives 1 and channel 3 gives
    // -1.
    if (record.DigitalChan > 0 && channel >= record.AnalogChan)
        return 1;
    return -1;
}

} // namespace DeviceConfig
