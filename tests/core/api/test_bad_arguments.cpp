// Every export called with bad arguments: null pointers, windows, channels
// and ids out of range, negative sizes. None may crash or write where it was
// not asked to; afterwards the library still answers.

#include "ApiFixture.h"

#include <QString>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

const int kBadNumbers[] = {-1, 256, 320, 499, 500, 100000, INT_MIN, INT_MAX};

struct Call {
    const char* name;
    std::function<void(int bad)> run;
};

class BadArgumentsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        loginAdmin();
    }
    static void runAll(const std::vector<Call>& calls)
    {
        for (const Call& c : calls)
            for (int bad : kBadNumbers) {
                SCOPED_TRACE(std::string(c.name) + " " + std::to_string(bad));
                c.run(bad);
            }
    }
};

#define CALL(fn, ...) Call{#fn, [](int bad) { (void)bad; (void)fn(__VA_ARGS__); }}

} // namespace

TEST_F(BadArgumentsTest, WindowAndIdNumbersOutOfRange)
{
    runAll({
        CALL(Tamber_Client_IsWindowPlaying, bad),
        CALL(Tamber_Client_StopPreviewByWnd, bad),
        CALL(Tamber_Client_OpenSound, bad),
        CALL(Tamber_Client_CloseSound, bad),
        CALL(Tamber_Client_isSounding, bad),
        CALL(Tamber_Client_StopPlayback, bad),
        CALL(Tamber_Client_GetPlaySpeed, bad),
        CALL(Tamber_Client_PasuePlayback, bad),
        CALL(Tamber_Client_FastPlayback, bad),
        CALL(Tamber_Client_SlowPlayback, bad),
        CALL(Tamber_Client_SeekPlayback, bad, bad),
        CALL(Tamber_Client_GetPlaybackStatus, bad),
        CALL(Tamber_Client_PlaybackNextFrame, bad),
        CALL(Tamber_Client_PlaybackPreFrame, bad),
        CALL(Tamber_Client_CreatePlayWindow, bad, 0, bad),
        CALL(Tamber_Client_StartPreview, bad, bad, bad, bad),
        CALL(Tamber_Client_StopPreview, bad, bad),
        CALL(Tamber_Client_SetPlayRenderStatus, bad, ~bad, bad),
        CALL(Tamber_Client_DisplayRegion, bad, bad, bad, ~bad, ~bad, bad, bad, 1),
        CALL(Tamber_Client_StartTalk, bad),
        CALL(Tamber_Client_StopTalk, bad),
        CALL(Tamber_Client_RebootDevice, bad),
        CALL(Tamber_Client_SycDeviceTime, bad),
        CALL(Tamber_Client_RemoveDevice, bad),
        CALL(Tamber_Client_RemoveGroup, bad),
        CALL(Tamber_Client_RemoveTourProject, bad),
        CALL(Tamber_Client_RemoveViewProject, bad),
        CALL(Tamber_Client_StopDownloadRecordFile, bad),
        CALL(Tamber_Client_GetUserPower, bad),
        CALL(Tamber_Client_RemoveDeviceFromUser, "admin", bad),
        CALL(Tamber_Client_AddDeviceToUser, "admin", bad),
        CALL(Tamber_Client_CreateViewProject, "v", bad, bad),
        CALL(Tamber_Client_CreateViewProject, "v", 0, bad),
        CALL(Tamber_Client_QueryDeviceRecord, bad, uint8_t(bad), -1, INT64_MIN, uint8_t(bad), bad),
        CALL(Tamber_Client_DevGetConfig, bad, bad, nullptr, bad),
        CALL(Tamber_Client_DevSetConfig, bad, bad, nullptr, bad),
        CALL(Tamber_Client_GetAlarmArmConfig, bad, bad, nullptr, bad),
        CALL(Tamber_Client_SetAlarmArmConfig, bad, bad, nullptr, bad),
        CALL(Tamber_Client_GetRecordPlanTimeByIDandChannel, bad, bad, nullptr),
        CALL(Tamber_Client_QueryCaptureInfo, bad, bad, 0, 0, nullptr, nullptr),
    });
    // Failed talk starts are reported, and the dispatcher still runs.
    EXPECT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_CONTROL_RESULT, 10000), 1u);
    EXPECT_GE(Tamber_Client_GetTourProjectsCount(), 0);
}

TEST_F(BadArgumentsTest, NullPointers)
{
    runAll({
        CALL(Tamber_Client_GetGroupList, nullptr, nullptr),
        CALL(Tamber_Client_AddGroup, nullptr),
        CALL(Tamber_Client_EditGroup, bad, nullptr),
        CALL(Tamber_Client_RemoveGroupByName, nullptr),
        CALL(Tamber_Client_GetGroupInfo, bad, nullptr),
        CALL(Tamber_Client_GetLocalDeviceList, bad, nullptr, nullptr),
        CALL(Tamber_Client_GetCloudDeviceList, nullptr, nullptr),
        CALL(Tamber_Client_GetDeviceInfo, bad, nullptr),
        CALL(Tamber_Client_GetDeviceByID, nullptr, nullptr),
        CALL(Tamber_Client_GetFirstDevice, nullptr, bad),
        CALL(Tamber_Client_GetNextDevice, nullptr, bad),
        CALL(Tamber_Client_AddDeviceByID, nullptr, nullptr, nullptr, bad, nullptr, bad),
        CALL(Tamber_Client_AddDeviceByIP, nullptr, bad, nullptr, nullptr, bad, nullptr, bad),
        CALL(Tamber_Client_AddDeviceByUUID, nullptr, nullptr, nullptr, bad, nullptr, bad),
        CALL(Tamber_Client_EditDeviceByID, nullptr, nullptr, nullptr, nullptr, bad),
        CALL(Tamber_Client_EditDevice, bad, nullptr),
        CALL(Tamber_Client_RemoveDeviceByID, nullptr),
        CALL(Tamber_Client_UserLogin, nullptr, nullptr, bad, nullptr),
        CALL(Tamber_Client_GetFirstUser, nullptr),
        CALL(Tamber_Client_GetNextUser, nullptr),
        CALL(Tamber_Client_AddUser, nullptr, nullptr, bad),
        CALL(Tamber_Client_RemoveUser, nullptr),
        CALL(Tamber_Client_EditUser, nullptr, nullptr, nullptr, bad),
        CALL(Tamber_Client_CheckUserExist, nullptr),
        CALL(Tamber_Client_GetLoginedUser, nullptr),
        CALL(Tamber_Client_AddDeviceToUser, nullptr, bad),
        CALL(Tamber_Client_RemoveDeviceFromUser, nullptr, bad),
        CALL(Tamber_Client_GetWndChannelInfo, bad, nullptr, nullptr),
        CALL(Tamber_Client_GetWndChannelInfo, 0, nullptr, nullptr),
        CALL(Tamber_Client_CaptureByWnd, bad, bad, nullptr),
        CALL(Tamber_Client_CaptureByWnd, 0, 0, nullptr),
        CALL(Tamber_Client_CaptureByChannel, bad, bad, bad, nullptr),
        CALL(Tamber_Client_SetColorInfo, bad, nullptr),
        CALL(Tamber_Client_SetColorInfo, 0, nullptr),
        CALL(Tamber_Client_GetColorInfo, bad, nullptr),
        CALL(Tamber_Client_GetColorInfo, 0, nullptr),
        CALL(Tamber_Client_GetVideoSize, bad, nullptr, nullptr),
        CALL(Tamber_Client_GetVideoSize, 0, nullptr, nullptr),
        CALL(Tamber_Client_GetPlayStatus, bad, nullptr),
        CALL(Tamber_Client_GetPlayStatus, 256, nullptr),
        CALL(Tamber_Client_PlaybackByFile, bad, nullptr, bad, 0, nullptr, 0),
        CALL(Tamber_Client_PlaybackByFile, 256, nullptr, 3, 0, nullptr, 0),
        CALL(Tamber_Client_StartDownloadRecordFile, nullptr, nullptr, 0),
        CALL(Tamber_Client_DownloadByTime, nullptr, nullptr, 0),
        CALL(Tamber_Client_SetCapturePath, nullptr),
        CALL(Tamber_Client_GetCapturePath, nullptr, bad),
        CALL(Tamber_Client_SetDownloadPath, nullptr),
        CALL(Tamber_Client_GetDownloadPath, nullptr, bad),
        CALL(Tamber_Client_RecordPath, nullptr, bad),
        CALL(Tamber_Client_RegisterAllCallback, bad, nullptr, 0),
        CALL(Tamber_Client_CheckAppUpdate, nullptr),
        CALL(Tamber_Client_GetFirstTourProject, nullptr),
        CALL(Tamber_Client_GetNextTourProject, nullptr),
        CALL(Tamber_Client_GetTourProject, bad, nullptr),
        CALL(Tamber_Client_AppendTourProject, nullptr),
        CALL(Tamber_Client_EditTourProject, bad, nullptr),
        CALL(Tamber_Client_CreateViewProject, nullptr, 0, 1),
        CALL(Tamber_Client_GetFirstViewProject, nullptr),
        CALL(Tamber_Client_GetNextViewProject, nullptr),
        CALL(Tamber_Client_GetViewProject, bad, nullptr),
        CALL(Tamber_Client_SaveCaptureInfo, nullptr),
        CALL(Tamber_Client_SetRecordSettings, nullptr),
        CALL(Tamber_Client_GetRecordSettings, nullptr),
        CALL(Tamber_Client_SetRecordPlan, nullptr),
        CALL(Tamber_Client_GetRecordPlan, bad, nullptr),
        CALL(Tamber_Client_SetAlarmSettings, bad, nullptr),
        CALL(Tamber_Client_SetAlarmSettings, 0, nullptr),
        CALL(Tamber_Client_GetAlarmSettings, bad, nullptr),
        CALL(Tamber_Client_GetAlarmSettings, 0, nullptr),
        CALL(Tamber_Client_GetAllRecordPlanDevices, nullptr, nullptr),
        CALL(Tamber_Client_AddRecordPlanTime, nullptr),
        CALL(Tamber_Client_AddRecordPlanDevice, RecordPlanDeviceInfo()),
        CALL(Tamber_Client_QureyLocalRecordByChannel, bad, bad, INT64_MIN, INT64_MAX, bad, nullptr, nullptr),
        CALL(Tamber_Client_QureyLocalRecordByWnd, bad, 0, 0, bad, nullptr, nullptr, nullptr, 0),
        CALL(Tamber_Client_QureyDeviceRecordByWnd, bad, 0, 0, bad, nullptr, nullptr, nullptr, 0),
        CALL(Tamber_Client_QureyDeviceRecordByChannel, bad, bad, 0, 0, bad, bad, bad, nullptr, nullptr),
        CALL(Tamber_Client_PlaybackByTime, bad, bad, bad, INT64_MAX, INT64_MIN, nullptr, 0),
        CALL(Tamber_Client_SearchDevice, nullptr, nullptr, bad, 10),
        CALL(Tamber_Client_GetDeviceConfig, bad, bad, bad, nullptr, bad, bad),
        CALL(Tamber_Client_SetDeviceConfig, bad, bad, bad, nullptr, bad),
        CALL(Tamber_Client_GetDeviceConfig_V2, bad, bad, bad, nullptr, bad, bad),
        CALL(Tamber_Client_SetDeviceConfig_V2, bad, bad, bad, nullptr, bad),
        CALL(Tamber_Client_GetDeviceEncodeConfigBitRateValue, bad, bad, nullptr, bad, bad, nullptr),
        CALL(Tamber_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged, bad, bad, nullptr, bad, nullptr, bad, bad),
        CALL(Tamber_Client_GetChannelName, bad, nullptr),
        CALL(Tamber_Client_SearchWifiDevices, bad, bad, nullptr),
        CALL(Tamber_Client_QueryDeviceLogInfo, nullptr, bad, bad, INT64_MIN, INT64_MAX, bad),
        CALL(Tamber_Client_SetFishEyeMode, bad, bad, bad),
        CALL(Tamber_Client_StartDeviceUpgrade, bad, nullptr, bad, bad),
        CALL(Tamber_Client_StartDeviceBatchUpgrade, nullptr, bad, nullptr, bad),
        CALL(Tamber_Client_ModifyIPWithoutLogin, nullptr, nullptr, nullptr),
    });
    EXPECT_EQ(Tamber_Client_ChangedRecordFormatFromH264ToAVI(QString(), QString()), 1);
    EXPECT_EQ(Tamber_Client_ExportDevicesDB(QString()), -1);
    EXPECT_EQ(Tamber_Client_ImportDevicesDB(QString()), -1);
    EXPECT_GE(Tamber_Client_GetTourProjectsCount(), 0);
}

// Buffers that come with a size are written within it and always terminated.
TEST_F(BadArgumentsTest, PathGettersStayInsideTheirBuffers)
{
    const std::string longFolder = home.path().toStdString() + "/" + std::string(200, 'f');
    ASSERT_EQ(Tamber_Client_SetCapturePath(longFolder.c_str()), 1);
    ASSERT_EQ(Tamber_Client_SetDownloadPath(longFolder.c_str()), 1);
    for (auto get : {&Tamber_Client_GetCapturePath, &Tamber_Client_GetDownloadPath}) {
        for (int size : {1, 2, 16, 200}) {
            std::vector<char> buf(static_cast<size_t>(size) + 8, '\x5a');
            EXPECT_EQ(get(buf.data(), size), 1) << size;
            EXPECT_EQ(std::strlen(buf.data()), size_t(size - 1)) << size;
            for (size_t i = size_t(size); i < buf.size(); ++i)
                EXPECT_EQ(buf[i], '\x5a') << size;
        }
        char one = 'x';
        EXPECT_EQ(get(&one, 0), -1);
        EXPECT_EQ(get(&one, -5), -1);
        EXPECT_EQ(one, 'x');
    }
}
