#pragma once
// Playback and download tasks that the playback handle and the playback worker
// share under a task id in the query result store.

#include "api/TamberClient.h"
#include "store/TextField.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <vector>

// One recording file of a playback or download task.
struct PlaybackFileItem {
    int32_t deviceId = 0;
    int32_t local = 0;      // 1 for a file on the local disk
    int32_t recordType = 0;
    int32_t channel = 0;
    int64_t startTime = 0;  // seconds since 1970
    int64_t endTime = 0;
    QByteArray path;        // file name on the device, or full local path (local 8-bit)
    int32_t fileSize = 0;
    uint8_t picture = 0;    // 1 for a picture record
};

struct PlaybackFileTask {
    int32_t taskId = 0;     // playback: the window number; download: a new sequence number
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t window = -1;
    intptr_t windowHandle = 0;
    int64_t startPosition = 0;
    int32_t currentFile = 0;
    int32_t vendor = 0;
    std::vector<PlaybackFileItem> files;
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    PlaybackPosCallback callback = nullptr;
    intptr_t user = 0;
};

struct PlaybackTimeTask {
    int32_t taskId = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t deviceId = 0;
    int32_t channel = 0;
    int32_t window = -1;
    intptr_t windowHandle = 0;
    PlaybackPosCallback callback = nullptr;
    intptr_t user = 0;
};

// The client's record of a download task's current file, for the events of
// downloads that end early.
inline Tamber_RecordInfo recordInfoOfTask(const PlaybackFileTask& task)
{
    Tamber_RecordInfo r;
    std::memset(&r, 0, sizeof r);
    r.DeviceID = task.deviceId;
    r.Channel = task.channel;
    r.Location = 1;
    if (task.currentFile >= 0 && task.currentFile < static_cast<int>(task.files.size())) {
        const PlaybackFileItem& f = task.files[static_cast<size_t>(task.currentFile)];
        r.Channel = f.channel;
        r.RecordType = f.recordType;
        r.FileSize = f.fileSize;
        setFieldBytes(r.FileName, sizeof r.FileName, f.path);
        r.StartTime = f.startTime;
        r.EndTime = f.endTime;
    }
    return r;
}
