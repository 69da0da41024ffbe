#pragma once
// The four record plan calls of the Device Set and Time Set tabs; by default
// the core's exports. Tests hand in their own to see or refuse what is sent.

#include "TamberClient.h"

#include <functional>

struct RecordPlanCalls {
    std::function<int(RecordPlanDeviceInfo)> addDevice = &Tamber_Client_AddRecordPlanDevice;
    std::function<int(RecordPlanDeviceInfo*, int*)> getAllDevices = &Tamber_Client_GetAllRecordPlanDevices;
    std::function<int(const RecordPlanTimeInfo*)> addTime = &Tamber_Client_AddRecordPlanTime;
    std::function<int(int, int, RecordPlanTimeInfo*)> getTime = &Tamber_Client_GetRecordPlanTimeByIDandChannel;

    static constexpr int kChannels = 36;
    // Reads every plan channel into records (room for kChannels): the count
    // read, 0 to kChannels, whatever the call answers.
    int readAllDevices(RecordPlanDeviceInfo* records) const
    {
        int count = kChannels;
        const int got = getAllDevices(records, &count);
        return got < 0 ? 0 : (got > kChannels ? kChannels : got);
    }
};
