#pragma once
// The function windows of the program by number, and the user rights (bit
// numbers of the logged-in user's rights word) that they need.

enum FunctionId {
    FuncHome = 0,
    FuncNewMonitorPage = 1, // a request for a new live-view page (see allocMonitorPage)
    FuncMonitorPage1 = 2,
    FuncMonitorPage2 = 3,
    FuncMonitorPage3 = 4,
    FuncMonitorPage4 = 5,
    FuncDeviceManager = 6,
    FuncPlayback = 7,
    FuncRecordSettings = 8,
    FuncLog = 9,
    FuncTourConfig = 10,
    FuncSystemConfig = 11,
    FuncAlarmInfo = 12,
    FuncDeviceConfig = 13,
    FuncAlarmConfig = 14,
    FuncUserManage = 15,
    FuncCloud = 16,
    FuncDesktopAlarmTip = 34,
    FuncBackup = 35,
    FuncDecoder = 36,
    FuncBatchUpgrade = 37,
    FuncRecordPlan = 38,
    FuncEMap = 39,
    FuncLast = FuncEMap,
};

enum UserRight {
    RightMonitorProj = 0,
    RightPlayback = 1,
    RightPTZ = 2,
    RightDeviceConfig = 3,
    RightDeviceManger = 4,
    RightClientLog = 5,
    RightAlarmConfig = 6,
    RightEmap = 7,
    RightClientConfig = 8,
    RightRecord = 9,
};
