// Exports of tour and view projects, local record settings and plans, and
// the alarm reaction settings of live channels. They run on the caller's
// thread and copy records in and out; the stores keep their own locks.

#include "TamberClient.h"

#include "bus/CPlayWindowInfo.h"
#include "bus/CRequestRouter.h"
#include "store/CAlarmManager.h"
#include "store/CDataCenter.h"
#include "store/CDeviceInfoManager.h"
#include "store/CRecordPlanManager.h"
#include "store/CRecordSettingCache.h"
#include "store/CStorageManager.h"
#include "store/TextField.h"

#include <cstring>

namespace {

// Project and settings exports running on the caller's thread. Tour and view projects are copied
// whole between the caller's Tamber_ProjectInfo and the data center. Record settings and plans go
// to CRecordSettingCache, the shared record plan is reached through the data center's
// withRecordPlan, and alarm settings use CAlarmSettingCache keyed by a live window's device and
// channel. Local record queries fill caller arrays up to the capacity passed in *count and return
// the total found.
CDataCenter* dc() { return CDataCenter::getInstance(); }

// A view covers at most this many windows.
constexpr int kProjectWindows = 64;
constexpr int kLiveWindows = 500; // first + count of a view stays below this

int copyOut(const Tamber_ProjectInfo* found, Tamber_ProjectInfo* out, int none)
{
    if (!found)
        return none;
    // The whole project record is copied, and `none` is returned when the store found nothing.
    std::memcpy(out, found, sizeof(Tamber_ProjectInfo));
    return TAMBER_OK;
}

// The live window's device and channel; false when it has no record.
bool liveWindow(int window, int* deviceId, int* channel, int* playStatus = nullptr, int* stream = nullptr)
{
    // instanceIfAny keeps a query here from creating the router. Without one, every window reads
    // as unknown.
    CRequestRouter* r = CRequestRouter::instanceIfAny();
    if (window < 0 || window >= CRequestRouter::kPreviewWindows || !r)
        return false;
    CPlayWindowInfo* w = r->getPreviewWindow(window);
    if (!w)
        return false;
    const PlayWindowFields f = w->snapshot();
    *deviceId = f.deviceId;
    *channel = f.channel;
    if (playStatus)
        *playStatus = f.playStatus;
    if (stream)
        *stream = f.streamType;
    return true;
}

} // namespace

// ---------------------------------------------------------------- tours

int Tamber_Client_GetTourProjectsCount(void) { return dc()->getTourProjectsCount(); }

int Tamber_Client_GetFirstTourProject(Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    // The order of the walk is the data center's. Running out gives NOT_FOUND.
    return copyOut(dc()->getFirstTourProject(), project, TAMBER_ERR_NOT_FOUND);
}

int Tamber_Client_GetNextTourProject(Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    return copyOut(dc()->getNextTourProject(), project, TAMBER_ERR_NOT_FOUND);
}

int Tamber_Client_GetTourProject(int tourIndex, Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    // A lookup by index reports FAILED instead of NOT_FOUND.
    return copyOut(dc()->getTourProject(tourIndex), project, TAMBER_FAILED);
}

int Tamber_Client_AppendTourProject(Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    return dc()->appendTourProject(project) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_EditTourProject(int tourIndex, const Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    return dc()->editTourProject(tourIndex, project) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_RemoveTourProject(int tourIndex)
{
    return dc()->removeTourProject(tourIndex) ? TAMBER_OK : TAMBER_FAILED;
}

// ---------------------------------------------------------------- views

int Tamber_Client_CreateViewProject(const char* name, int first, int count)
{
    // first + count is summed in 64 bits so it cannot overflow. first 490 with count 10 reaches
    // 500 and is rejected.
    if (!name || first < 0 || count < 0 || int64_t(first) + count >= kLiveWindows || count > kProjectWindows)
        return TAMBER_ERR_PARAM;
    if (dc()->getViewProjectByName(name))
        return TAMBER_ERR_VIEW_EXISTS;
    Tamber_ProjectInfo p;
    std::memset(&p, 0, sizeof(p));
    setField(p.View.Name, name);
    // WindowMode is the full count, even when some slots stay empty.
    p.View.WindowMode = count;
    bool any = false;
    for (int i = 0; i < count; ++i) {
        int deviceId = 0, channel = 0, status = 0, stream = 0;
        // Slot i takes window first + i when it plays with status 1. Skipped slots stay zeroed
        // with isValid 0.
        if (!liveWindow(first + i, &deviceId, &channel, &status, &stream) || status != 1)
            continue;
        Tamber_ProjectWindow& w = p.View.Windows[i];
        w.isValid = 1;
        w.DeviceID = deviceId;
        w.Channel = channel;
        w.Stream = stream;
        any = true;
    }
    // Nothing is stored when no window in the range is playing.
    if (!any)
        return TAMBER_ERR_NOT_PLAYING;
    // The store's own result is returned as it stands.
    return dc()->createViewProject(&p);
}

int Tamber_Client_GetFirstViewProject(Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    return copyOut(dc()->getFirstViewProject(), project, TAMBER_ERR_NOT_FOUND);
}

int Tamber_Client_GetNextViewProject(Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    return copyOut(dc()->getNextViewProject(), project, TAMBER_ERR_NOT_FOUND);
}

int Tamber_Client_GetViewProject(int projectId, Tamber_ProjectInfo* project)
{
    if (!project)
        return TAMBER_ERR_PARAM;
    return copyOut(dc()->getViewProject(projectId), project, TAMBER_FAILED);
}

int Tamber_Client_RemoveViewProject(int projectId)
{
    // An unknown id removes nothing; the store reports a removed view as
    // event (3, 22).
    if (!dc()->getViewProject(projectId))
        return TAMBER_FAILED;
    return dc()->removeViewProject(projectId) ? TAMBER_OK : TAMBER_FAILED;
}

// ---------------------------------------------------------------- capture records

int Tamber_Client_SaveCaptureInfo(const void*) { return TAMBER_ERR_NOT_SUPPORTED; }

int Tamber_Client_QueryCaptureInfo(int, int, int64_t, int64_t, void*, int*) { return TAMBER_ERR_NOT_SUPPORTED; }

// ---------------------------------------------------------------- record settings and plans

int Tamber_Client_SetRecordSettings(const Tamber_RecordSettings* settings)
{
    if (!settings)
        return TAMBER_ERR_PARAM;
    CRecordSettingCache* cache = CRecordSettingCache::getInstance();
    // The cache is changed first and then written to the settings file.
    cache->setSettings(*settings);
    cache->saveSettings(dc()->settingsFile());
    return TAMBER_OK;
}

int Tamber_Client_GetRecordSettings(Tamber_RecordSettings* settings)
{
    // A null pointer gives FAILED here, unlike the PARAM given by the other setters.
    if (!settings)
        return TAMBER_FAILED;
    CRecordSettingCache::getInstance()->getSettings(settings);
    return TAMBER_OK;
}

int Tamber_Client_SetRecordPlan(const RecordPlanInfo* plan)
{
    // A plan must name a preview window.
    if (!plan || plan->Wnd < 0 || plan->Wnd >= CRequestRouter::kPreviewWindows)
        return TAMBER_ERR_PARAM;
    return CRecordSettingCache::getInstance()->setPlan(*plan) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_GetRecordPlan(int window, RecordPlanInfo* plan)
{
    if (!plan)
        return TAMBER_ERR_PARAM;
    // Any answer other than 1 from the cache is reported as PARAM.
    return CRecordSettingCache::getInstance()->getPlan(window, plan) == 1 ? TAMBER_OK : TAMBER_ERR_PARAM;
}

// The shared record plan of the logged-in user ("recordplan.db"): writes
// answer 1 when stored and 0 when not, reads the number of records copied.
int Tamber_Client_AddRecordPlanDevice(RecordPlanDeviceInfo device)
{
    return dc()->withRecordPlan([&](CRecordPlanManager& m) { return m.addDevice(device) ? 1 : 0; });
}

int Tamber_Client_GetAllRecordPlanDevices(RecordPlanDeviceInfo* devices, int* count)
{
    // *count carries the capacity in and the number copied out. A capacity of zero or less returns
    // 0 and leaves it unchanged.
    if (!devices || !count || *count <= 0)
        return 0;
    const int capacity = *count;
    const int n = dc()->withRecordPlan([&](CRecordPlanManager& m) { return m.getAllDevices(devices, capacity); });
    *count = n;
    return n;
}

int Tamber_Client_AddRecordPlanTime(const RecordPlanTimeInfo* time)
{
    if (!time)
        return 0;
    return dc()->withRecordPlan([&](CRecordPlanManager& m) { return m.addTime(*time) ? 1 : 0; });
}

int Tamber_Client_GetRecordPlanTimeByIDandChannel(int deviceId, int channel, RecordPlanTimeInfo* time)
{
    if (!time)
        return 0;
    return dc()->withRecordPlan([&](CRecordPlanManager& m) {
        RecordPlanTimeInfo found;
        // The result goes to a zeroed copy first, so `time` changes only when the lookup succeeds.
        std::memset(&found, 0, sizeof found);
        if (!m.getTime(&found, deviceId, channel, 0))
            return 0;
        *time = found;
        return 1;
    });
}

// ---------------------------------------------------------------- alarm settings

int Tamber_Client_SetAlarmSettings(int window, const AlarmSettings* settings)
{
    int deviceId = 0, channel = 0;
    // The window must have a record. Its device and channel choose the alarm entries.
    if (!settings || !liveWindow(window, &deviceId, &channel))
        return TAMBER_ERR_PARAM;
    // The cache changes only once the database rows are written.
    return CAlarmSettingCache::getInstance()->setEntries(deviceId, channel, *settings) ? TAMBER_OK : TAMBER_FAILED;
}

int Tamber_Client_GetAlarmSettings(int window, AlarmSettings* settings)
{
    int deviceId = 0, channel = 0;
    if (!settings || !liveWindow(window, &deviceId, &channel))
        return TAMBER_ERR_NOT_FOUND;
    // Device and channel are written before the lookup, so the caller sees them even when the
    // lookup fails.
    settings->DevID = deviceId;
    settings->Channel = channel;
    if (!CAlarmSettingCache::getInstance()->getSettings(deviceId, channel, settings))
        return TAMBER_ERR_PARAM;
    return TAMBER_OK;
}

int Tamber_Client_GetAlarmArmConfig(int, int, void*, int) { return TAMBER_FAILED; }
int Tamber_Client_SetAlarmArmConfig(int, int, const void*, int) { return TAMBER_FAILED; }

// ---------------------------------------------------------------- local and device record queries

int Tamber_Client_QureyLocalRecordByChannel(int deviceId, int channel, int64_t from, int64_t to, int kind,
                                            Tamber_RecordInfo* records, int* count)
{
    if (!records || !count)
        return TAMBER_ERR_PARAM;
    // With 12 records found and a capacity of 10, ten are written, *count becomes 10 and the call
    // returns 12.
    const int capacity = *count;
    QList<LocalRecordInfo> found;
    CStorageManager::getInstance()->queryRecords(deviceId, channel, from, to, found, kind);
    int written = 0;
    for (const LocalRecordInfo& r : found) {
        if (written >= capacity)
            break;
        Tamber_RecordInfo& out = records[written++];
        out.DeviceID = r.DevID;
        out.Channel = r.Channel;
        out.Window = r.Wnd;
        // Location 0 marks the record local, the same value itemOf reads when the record is played
        // back.
        out.Location = 0;
        out.RecordType = r.Type;
        out.FileSize = r.FileSize;
        out.Vendor = r.Provider;
        setField(out.FileName, r.FilePath);
        out.StartTime = r.StartTime;
        out.EndTime = r.EndTime;
    }
    *count = written;
    return found.size();
}

int Tamber_Client_GetLocalRecordChannels(Tamber_LocalRecordChannel* list, int* count)
{
    if (!list || !count)
        return TAMBER_ERR_PARAM;
    const int capacity = *count;
    const QList<RecordedChannel> found = CStorageManager::getInstance()->recordedChannels();
    CDeviceInfoManager* devices = CDeviceInfoManager::getInstance();
    int written = 0;
    for (const RecordedChannel& c : found) {
        if (written >= capacity)
            break;
        Tamber_LocalRecordChannel& out = list[written++];
        // Each entry is zeroed first, so Removed stays 0 unless the device is unknown.
        std::memset(&out, 0, sizeof out);
        out.DeviceID = c.DevID;
        out.Channel = c.Channel;
        Tamber_DeviceInfo d;
        // A known device supplies its current name. An unknown one is marked removed and keeps the
        // name kept with its recordings.
        if (devices->copyDevice(c.DevID, &d)) {
            setField(out.DeviceName, fieldBytes(d.Name));
        } else {
            out.Removed = 1;
            setField(out.DeviceName, c.DeviceName.toLocal8Bit());
        }
    }
    *count = written;
    // As with record queries, the return is the total found, which may exceed *count.
    return found.size();
}

int Tamber_Client_QureyLocalRecordByWnd(int, int64_t, int64_t, int, Tamber_RecordInfo*, int*, void*, intptr_t)
{
    return TAMBER_FAILED;
}

int Tamber_Client_QureyDeviceRecordByWnd(int, int64_t, int64_t, int, Tamber_RecordInfo*, int*, void*, intptr_t)
{
    return TAMBER_FAILED;
}

int Tamber_Client_QureyDeviceRecordByChannel(int, int, int64_t, int64_t, int, int, int, Tamber_RecordInfo* records,
                                             int* count)
{
    // Returns PARAM for null outputs and FAILED otherwise.
    return records && count ? TAMBER_FAILED : TAMBER_ERR_PARAM;
}
