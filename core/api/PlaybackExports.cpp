// Exports of recordings: record search on devices, playback by file and by
// time in the playback windows with their controls, downloads and the AVI
// conversion. They build tasks and hand them to the playback handle; results
// arrive as events.

#include "TamberClient.h"

#include "bus/CNetManager.h"
#include "bus/CPlayWindowInfo.h"
#include "bus/CPlaybackHandle.h"
#include "bus/CRequestRouter.h"
#include "store/CDataCenter.h"
#include "store/TextField.h"

#include <cstring>

namespace {

// Record exports that copy caller records into PlaybackFileTask or PlaybackTimeTask values and
// hand them to CPlaybackHandle for play, download or conversion. Play calls require a playback
// window record from the router and take its native handle from it. Downloads run without a window
// and go to the data center's download folder. Status reads come from the window record's snapshot
// rather than from the playback handle.
CPlaybackHandle* handle() { return CPlaybackHandle::getInstance(); }

PlaybackFileItem itemOf(const Tamber_RecordInfo& r)
{
    PlaybackFileItem item;
    item.deviceId = r.DeviceID;
    // Location 0 marks a local file. The times are narrowed to 32 bits.
    item.local = r.Location == 0 ? 1 : 0;
    item.recordType = r.RecordType;
    item.channel = r.Channel;
    item.startTime = static_cast<int32_t>(r.StartTime);
    item.endTime = static_cast<int32_t>(r.EndTime);
    item.path = fieldBytes(r.FileName);
    item.fileSize = r.FileSize;
    return item;
}

// The folder is taken in local 8-bit encoding and capped at 169 bytes.
QByteArray downloadFolder() { return CDataCenter::getInstance()->downloadPath().toLocal8Bit().left(169); }

} // namespace

int Tamber_Client_QueryDeviceRecord(int deviceId, uint8_t channel, int64_t start, int64_t end, uint8_t recordType,
                                    int searchId)
{
    // The search range is narrowed to 32 bits, and the call returns 0 whatever the query does.
    CNetManager::getInstance()->queryDeviceRecord(deviceId, channel, recordType, static_cast<int32_t>(start),
                                                  static_cast<int32_t>(end), searchId);
    return 0;
}

int Tamber_Client_PlaybackByFile(int window, const Tamber_RecordInfo* records, int count, int64_t start,
                                 PlaybackPosCallback callback, intptr_t user)
{
    if (!records || count <= 0)
        return TAMBER_ERR_PARAM;
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPlaybackWindow(window);
    if (!rec)
        return TAMBER_ERR_NO_WINDOW;
    PlaybackFileTask task;
    // A file task is identified by its window, so a new play in the same window reuses that id.
    task.taskId = window;
    task.window = window;
    task.windowHandle = rec->getHandle();
    task.callback = callback;
    task.user = user;
    task.startPosition = start;
    // Device and channel come from the first record. Because the loop overwrites vendor, the last
    // record's vendor wins.
    task.deviceId = records[0].DeviceID;
    task.channel = records[0].Channel;
    for (int i = 0; i < count; ++i) {
        task.files.push_back(itemOf(records[i]));
        task.vendor = records[i].Vendor;
    }
    // The first record's Location alone chooses local or device play for the whole list.
    if (records[0].Location == 0)
        handle()->playLocalFile(task, true);
    else
        handle()->playDeviceFile(task);
    return TAMBER_OK;
}

int Tamber_Client_PlaybackByTime(int window, int deviceId, int channel, int64_t start, int64_t end,
                                 PlaybackPosCallback callback, intptr_t user)
{
    // A zero or negative start is rejected, and so is an empty range such as start 100 with end
    // 100.
    if (end <= start || start <= 0)
        return TAMBER_ERR_PARAM;
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPlaybackWindow(window);
    if (!rec)
        return TAMBER_ERR_NO_WINDOW;
    PlaybackTimeTask task;
    // A time task gets a fresh router sequence number rather than the window index.
    task.taskId = CRequestRouter::getInstance()->nextSequence();
    task.startTime = start;
    task.endTime = end;
    task.deviceId = deviceId;
    task.channel = channel;
    task.window = window;
    task.windowHandle = rec->getHandle();
    task.callback = callback;
    task.user = user;
    handle()->playDeviceTime(task);
    return TAMBER_OK;
}

int Tamber_Client_StopPlayback(int window)
{
    // A negative window stops every playback window.
    if (window < 0)
        handle()->stopAllPlayback();
    else
        handle()->stopPlayback(window);
    return TAMBER_OK;
}

int Tamber_Client_GetPlayStatus(int window, int* state)
{
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPlaybackWindow(window);
    const PlayWindowFields f = rec ? rec->snapshot() : PlayWindowFields();
    // The result is playStatus, and playState goes to `state`. A missing record or state 0 reports
    // not playing.
    if (!rec || f.playState == 0)
        return TAMBER_ERR_NOT_PLAYING;
    if (state)
        *state = f.playState;
    return f.playStatus;
}

int Tamber_Client_GetPlaySpeed(int window)
{
    CPlayWindowInfo* rec = CRequestRouter::getInstance()->getPlaybackWindow(window);
    const PlayWindowFields f = rec ? rec->snapshot() : PlayWindowFields();
    // A missing window is read as default fields. Speed is returned only in play state 3.
    return f.playState == 3 ? f.speed : TAMBER_ERR_NOT_PLAYING;
}

int Tamber_Client_PasuePlayback(int window) { return handle()->pausePlayback(window) ? 1 : 0; }
int Tamber_Client_FastPlayback(int window) { return handle()->fastPlayback(window) ? 1 : 0; }
int Tamber_Client_SlowPlayback(int window) { return handle()->slowPlayback(window) ? 1 : 0; }
int Tamber_Client_SeekPlayback(int window, int position) { return handle()->seekPlayback(window, position) ? 1 : 0; }
int Tamber_Client_GetPlaybackStatus(int window) { return handle()->getPlaybackStatus(window); }
int Tamber_Client_PlaybackNextFrame(int window) { return handle()->nextFrame(window) ? 1 : 0; }
int Tamber_Client_PlaybackPreFrame(int window) { return handle()->prevFrame(window) ? 1 : 0; }

int Tamber_Client_StartDownloadRecordFile(const Tamber_RecordInfo* record, DownloadPosCallback callback, intptr_t user)
{
    // A null record returns OK without starting a download.
    if (!record)
        return TAMBER_OK;
    PlaybackFileTask task;
    task.deviceId = record->DeviceID;
    task.channel = record->Channel;
    task.callback = callback;
    task.user = user;
    task.vendor = record->Vendor;
    task.files.push_back(itemOf(*record));
    handle()->startDownloadByFile(task, downloadFolder());
    return TAMBER_OK;
}

int Tamber_Client_DownloadByTime(const Tamber_RecordInfo* record, DownloadPosCallback callback, intptr_t user)
{
    if (!record)
        return TAMBER_ERR_PARAM;
    // Offsets 16 and 24 carry the range as two 64-bit values.
    int64_t start = 0, end = 0;
    // memcpy reads the values without requiring the record bytes to be aligned for int64_t.
    std::memcpy(&start, reinterpret_cast<const char*>(record) + 16, sizeof start);
    std::memcpy(&end, reinterpret_cast<const char*>(record) + 24, sizeof end);
    PlaybackTimeTask task;
    task.startTime = start;
    task.endTime = end;
    task.deviceId = record->DeviceID;
    task.channel = record->Channel;
    // Window -1 marks a time task that belongs to no playback window.
    task.window = -1;
    task.callback = callback;
    task.user = user;
    handle()->startDownloadByTime(task, downloadFolder(), fieldBytes(record->FileName));
    return TAMBER_OK;
}

int Tamber_Client_StopDownloadRecordFile(int taskId)
{
    handle()->stopDownloadByFile(taskId);
    return TAMBER_OK;
}

int Tamber_Client_ChangedRecordFormatFromH264ToAVI(QString source, QString target)
{
    // Returns OK whatever the conversion does.
    handle()->convertToAvi(source, target);
    return TAMBER_OK;
}
