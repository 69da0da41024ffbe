#pragma once
// The configuration context: the target of the configuration window and the
// counts of its device. Written only by the start panel's binding step, read
// by every configuration page (GUI thread only).

#include <QByteArray>

struct Tamber_DeviceInfo;

extern long g_lCurrentDeviceID;
extern int g_nCurrentChannel;
extern char g_szCurrentCloudID[64];
extern int g_nCurrentDeviceType;
extern int g_nAnalogChannelNum;
extern int g_nDigitalChannelNum;
extern int g_nAlarmInNum;
extern int g_nAlarmOutNum;
// The start panel's ability block (148 bytes once a panel exists), null
// without a panel.
extern const QByteArray* g_pSystemFunction;

namespace DeviceConfig {

// Byte n of the ability block; 0 without a panel or outside the block.
int systemFunctionByte(int n);

// Puts every value of the context back to its start value (0, no block).
void resetContext();

// The extra argument of an alarm-input read (type 46) for a device record
// and a channel: 0 when the device has alarm inputs, 1 for a digital channel
// of a device that has digital channels, else -1.
int alarmInReadExtra(const Tamber_DeviceInfo& record, int channel);

} // namespace DeviceConfig
