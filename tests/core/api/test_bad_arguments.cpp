// Every export called with bad arguments: null pointers, windows, channels
// and ids out of range, negative sizes. Each answers what TamberClient.h
// documents for its case; none may crash or write where it was not asked to;
// afterwards the library still answers.

#include "ApiFixture.h"

#include <QString>

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// Each Call runs once with each of these eight numbers: the two negatives -1 and INT_MIN, and six
// values from 256 up to INT_MAX.
const int kBadNumbers[] = {-1, 256, 320, 499, 500, 100000, INT_MIN, INT_MAX};

// name labels a failure, expected works out the wanted result from the bad number, and run calls
// the export with that number in place of each bad.
struct Call {
    const char* name;
    std::function<int(int bad)> expected;
    std::function<int(int bad)> run;
};

class BadArgumentsTest : public ApiTest {
protected:
    // The base SetUp starts the library, and loginAdmin then logs in and waits for the data to
    // load, so every export runs with a logged-in user.
    void SetUp() override
    {
        ApiTest::SetUp();
        loginAdmin();
    }
    // Each call meets every bad number, eight runs per call. EXPECT_EQ keeps going after a
    // mismatch, so a single run reports every export and value that answered wrongly.
    static void runAll(const std::vector<Call>& calls)
    {
        for (const Call& c : calls)
            for (int bad : kBadNumbers)
                EXPECT_EQ(c.run(bad), c.expected(bad)) << c.name << " with " << bad;
    }
};

// CALL(result, export, arguments...): the export answers result for every bad number.
#define CALL(want, fn, ...)                                                                                    \
    Call{#fn "(" #__VA_ARGS__ ")", [](int) { return int(want); },                                             \
         [](int bad) { (void)bad; return int(fn(__VA_ARGS__)); }}
// The same with the result worked out from the bad number.
#define CALL_BY(want, fn, ...)                                                                                 \
    Call{#fn "(" #__VA_ARGS__ ")", want, [](int bad) { (void)bad; return int(fn(__VA_ARGS__)); }}

// Sound: a negative window means every live window (1); a playback window
// without a playback, or a number beyond the windows, is not switched (0).
int soundResult(int bad) { return bad < 0 ? TAMBER_OK : TAMBER_FAILED; }

} // namespace

// Every argument spelled bad gets each bad number in turn. For example, OpenSound through
// soundResult must answer 1 for -1 and INT_MIN and 0 for the six others.
TEST_F(BadArgumentsTest, WindowAndIdNumbersOutOfRange)
{
    // ~bad flips every bit, so -1 becomes 0 and 256 becomes -257. Such arguments get a value
    // different from their neighbours. An export listed twice is checked with two argument shapes,
    // such as CreateViewProject with a count of 0.
    runAll({
        CALL(TAMBER_FAILED, Tamber_Client_IsWindowPlaying, bad),
        CALL(TAMBER_OK, Tamber_Client_StopPreviewByWnd, bad),
        CALL_BY(soundResult, Tamber_Client_OpenSound, bad),
        CALL_BY(soundResult, Tamber_Client_CloseSound, bad),
        CALL(TAMBER_FAILED, Tamber_Client_isSounding, bad),
        CALL(TAMBER_OK, Tamber_Client_StopPlayback, bad),
        CALL(TAMBER_ERR_NOT_PLAYING, Tamber_Client_GetPlaySpeed, bad),
        CALL(TAMBER_OK, Tamber_Client_PasuePlayback, bad),
        CALL(TAMBER_FAILED, Tamber_Client_FastPlayback, bad),
        CALL(TAMBER_FAILED, Tamber_Client_SlowPlayback, bad),
        CALL(TAMBER_OK, Tamber_Client_SeekPlayback, bad, bad),
        CALL(TAMBER_FAILED, Tamber_Client_GetPlaybackStatus, bad),
        CALL(TAMBER_OK, Tamber_Client_PlaybackNextFrame, bad),
        CALL(TAMBER_OK, Tamber_Client_PlaybackPreFrame, bad),
        CALL(TAMBER_FAILED, Tamber_Client_CreatePlayWindow, bad, 0, bad),
        CALL(TAMBER_OK, Tamber_Client_StartPreview, bad, bad, bad, bad),
        CALL(TAMBER_OK, Tamber_Client_StopPreview, bad, bad),
        CALL(TAMBER_OK, Tamber_Client_SetPlayRenderStatus, bad, ~bad, bad),
        CALL(TAMBER_FAILED, Tamber_Client_DisplayRegion, bad, bad, bad, ~bad, ~bad, bad, bad, 1),
        CALL(TAMBER_OK, Tamber_Client_StartTalk, bad),
        CALL(TAMBER_OK, Tamber_Client_StopTalk, bad),
        CALL(TAMBER_OK, Tamber_Client_RebootDevice, bad),
        CALL(TAMBER_OK, Tamber_Client_SycDeviceTime, bad),
        CALL(TAMBER_ERR_NOT_FOUND, Tamber_Client_RemoveDevice, bad),
        CALL(TAMBER_FAILED, Tamber_Client_RemoveGroup, bad),
        CALL(TAMBER_OK, Tamber_Client_RemoveTourProject, bad),
        CALL(TAMBER_FAILED, Tamber_Client_RemoveViewProject, bad),
        CALL(TAMBER_OK, Tamber_Client_StopDownloadRecordFile, bad),
        CALL(TAMBER_FAILED, Tamber_Client_GetUserPower, bad),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_RemoveDeviceFromUser, "admin", bad),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_AddDeviceToUser, "admin", bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_CreateViewProject, "v", bad, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_CreateViewProject, "v", 0, bad),
        CALL(TAMBER_FAILED, Tamber_Client_QueryDeviceRecord, bad, uint8_t(bad), -1, INT64_MIN, uint8_t(bad), bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_DevGetConfig, bad, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_DevSetConfig, bad, bad, nullptr, bad),
        CALL(TAMBER_FAILED, Tamber_Client_GetAlarmArmConfig, bad, bad, nullptr, bad),
        CALL(TAMBER_FAILED, Tamber_Client_SetAlarmArmConfig, bad, bad, nullptr, bad),
        CALL(TAMBER_FAILED, Tamber_Client_GetRecordPlanTimeByIDandChannel, bad, bad, nullptr),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_QueryCaptureInfo, bad, bad, 0, 0, nullptr, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_isRecording, bad),
        CALL(TAMBER_OK, Tamber_Client_StartManualRecord, bad, bad, nullptr),
        CALL(TAMBER_OK, Tamber_Client_StartManualRecord, bad, 0, "folder"),
        CALL(TAMBER_OK, Tamber_Client_StopManualRecord, bad),
        CALL(TAMBER_OK, Tamber_Client_StartAlarmRecord, bad, bad, bad, bad, bad),
        CALL(TAMBER_OK, Tamber_Client_StopAlarmRecord, bad, bad, bad, bad, bad),
        CALL(TAMBER_OK, Tamber_Client_SendPTZCommand, bad, bad, bad, bad),
        CALL(TAMBER_OK, Tamber_Client_StartTour, bad),
        CALL(TAMBER_OK, Tamber_Client_StartPreviewAll, bad),
        CALL(TAMBER_OK, Tamber_Client_EnableAutoModDeviceIP, bad),
    });
    // StartTour was called with each bad number and answered 1. Stopping afterwards must leave no
    // tour running.
    Tamber_Client_StopTour();
    EXPECT_EQ(Tamber_Client_IsTouring(), 0);
    // A count of zero or more shows that the device store still answers after the runs.
    EXPECT_GE(Tamber_Client_RemoveAllDevice(), 0);
    // Failed talk starts are reported, and the dispatcher still runs.
    EXPECT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_CONTROL_RESULT, 10000), 1u);
    // A non-negative count shows that the library still answers after all the calls above.
    EXPECT_GE(Tamber_Client_GetTourProjectsCount(), 0);
}

// A null pointer goes into each pointer argument, paired with the bad numbers where the export
// also takes a number. Several exports appear a second time with window 0 or 256 in place of a bad
// number.
TEST_F(BadArgumentsTest, NullPointers)
{
    runAll({
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetGroupList, nullptr, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_AddGroup, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_EditGroup, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_RemoveGroupByName, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetGroupInfo, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetLocalDeviceList, bad, nullptr, nullptr),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_GetCloudDeviceList, nullptr, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDeviceInfo, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDeviceByID, nullptr, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetFirstDevice, nullptr, bad),
        CALL(TAMBER_FAILED, Tamber_Client_GetNextDevice, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_AddDeviceByID, nullptr, nullptr, nullptr, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_AddDeviceByIP, nullptr, bad, nullptr, nullptr, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_AddDeviceByUUID, nullptr, nullptr, nullptr, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_EditDeviceByID, nullptr, nullptr, nullptr, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_EditDevice, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_RemoveDeviceByID, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_UserLogin, nullptr, nullptr, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetFirstUser, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetNextUser, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_AddUser, nullptr, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_RemoveUser, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_EditUser, nullptr, nullptr, nullptr, bad),
        CALL(TAMBER_FAILED, Tamber_Client_CheckUserExist, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetLoginedUser, nullptr),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_AddDeviceToUser, nullptr, bad),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_RemoveDeviceFromUser, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetWndChannelInfo, bad, nullptr, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetWndChannelInfo, 0, nullptr, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_CaptureByWnd, bad, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_CaptureByWnd, 0, 0, nullptr),
        CALL(TAMBER_OK, Tamber_Client_CaptureByChannel, bad, bad, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_SetColorInfo, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_SetColorInfo, 0, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetColorInfo, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetColorInfo, 0, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetVideoSize, bad, nullptr, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetVideoSize, 0, nullptr, nullptr),
        CALL(TAMBER_ERR_NOT_PLAYING, Tamber_Client_GetPlayStatus, bad, nullptr),
        CALL(TAMBER_ERR_NOT_PLAYING, Tamber_Client_GetPlayStatus, 256, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_PlaybackByFile, bad, nullptr, bad, 0, nullptr, 0),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_PlaybackByFile, 256, nullptr, 3, 0, nullptr, 0),
        CALL(TAMBER_OK, Tamber_Client_StartDownloadRecordFile, nullptr, nullptr, 0),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_DownloadByTime, nullptr, nullptr, 0),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetCapturePath, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetCapturePath, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetDownloadPath, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDownloadPath, nullptr, bad),
        CALL(TAMBER_FAILED, Tamber_Client_RecordPath, nullptr, bad),
        CALL(TAMBER_OK, Tamber_Client_RegisterAllCallback, bad, nullptr, 0),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_CheckAppUpdate, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetFirstTourProject, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetNextTourProject, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetTourProject, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_AppendTourProject, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_EditTourProject, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_CreateViewProject, nullptr, 0, 1),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetFirstViewProject, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetNextViewProject, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetViewProject, bad, nullptr),
        CALL(TAMBER_ERR_NOT_SUPPORTED, Tamber_Client_SaveCaptureInfo, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetRecordSettings, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetRecordSettings, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetRecordPlan, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetRecordPlan, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetAlarmSettings, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetAlarmSettings, 0, nullptr),
        CALL(TAMBER_ERR_NOT_FOUND, Tamber_Client_GetAlarmSettings, bad, nullptr),
        CALL(TAMBER_ERR_NOT_FOUND, Tamber_Client_GetAlarmSettings, 0, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_GetAllRecordPlanDevices, nullptr, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_AddRecordPlanTime, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_QureyLocalRecordByChannel, bad, bad, INT64_MIN, INT64_MAX, bad, nullptr, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetLocalRecordChannels, nullptr, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_QureyLocalRecordByWnd, bad, 0, 0, bad, nullptr, nullptr, nullptr, 0),
        CALL(TAMBER_FAILED, Tamber_Client_QureyDeviceRecordByWnd, bad, 0, 0, bad, nullptr, nullptr, nullptr, 0),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_QureyDeviceRecordByChannel, bad, bad, 0, 0, bad, bad, bad, nullptr, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_PlaybackByTime, bad, bad, bad, INT64_MAX, INT64_MIN, nullptr, 0),
        CALL(TAMBER_FAILED, Tamber_Client_SearchDevice, nullptr, nullptr, bad, 10),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDeviceConfig, bad, bad, bad, nullptr, bad, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetDeviceConfig, bad, bad, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDeviceConfig_V2, bad, bad, bad, nullptr, bad, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SetDeviceConfig_V2, bad, bad, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDeviceEncodeConfigBitRateValue, bad, bad, nullptr, bad, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetDeviceEncodeConfigBitRateValueByFrameChanged, bad, bad, nullptr, bad, nullptr, bad, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_GetChannelName, bad, nullptr),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_SearchWifiDevices, bad, bad, nullptr),
        CALL(TAMBER_FAILED, Tamber_Client_QueryDeviceLogInfo, nullptr, bad, bad, INT64_MIN, INT64_MAX, bad),
        CALL(TAMBER_OK, Tamber_Client_SetFishEyeMode, bad, bad, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_StartDeviceUpgrade, bad, nullptr, bad, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_StartDeviceBatchUpgrade, nullptr, bad, nullptr, bad),
        CALL(TAMBER_ERR_PARAM, Tamber_Client_ModifyIPWithoutLogin, nullptr, nullptr, nullptr),
    });
    // An empty record-plan entry is a write like any other: stored (1) or
    // not (0); what it stored is the record-plan tests' matter.
    for (int i = 0; i < 3; ++i) {
        // RecordPlanDeviceInfo() is an empty value. Writing it three times also covers duplicate
        // writes of the same empty entry.
        const int stored = Tamber_Client_AddRecordPlanDevice(RecordPlanDeviceInfo());
        EXPECT_TRUE(stored == 0 || stored == 1) << stored;
    }
    // Empty path strings give 1 for the conversion and -1 for both the database export and the
    // import.
    EXPECT_EQ(Tamber_Client_ChangedRecordFormatFromH264ToAVI(QString(), QString()), 1);
    EXPECT_EQ(Tamber_Client_ExportDevicesDB(QString()), -1);
    EXPECT_EQ(Tamber_Client_ImportDevicesDB(QString()), -1);
    EXPECT_GE(Tamber_Client_GetTourProjectsCount(), 0);
}

// Buffers that come with a size are written within it and always terminated.
TEST_F(BadArgumentsTest, PathGettersStayInsideTheirBuffers)
{
    // 200 'f' characters after the home path make the stored path longer than every buffer size
    // tried below, the largest of which is 200.
    const std::string longFolder = home.path().toStdString() + "/" + std::string(200, 'f');
    ASSERT_EQ(Tamber_Client_SetCapturePath(longFolder.c_str()), 1);
    ASSERT_EQ(Tamber_Client_SetDownloadPath(longFolder.c_str()), 1);
    // Both getters share one signature, so the same checks run through a function pointer for
    // each.
    for (auto get : {&Tamber_Client_GetCapturePath, &Tamber_Client_GetDownloadPath}) {
        for (int size : {1, 2, 16, 200}) {
            // The buffer is size + 8 bytes, all set to one fill byte. The 8 extra bytes act as a
            // guard in which any change shows a write past size.
            std::vector<char> buf(static_cast<size_t>(size) + 8, '\x5a');
            EXPECT_EQ(get(buf.data(), size), 1) << size;
            // A length of size - 1 means the path was cut to fill the buffer with its terminator
            // last. Size 1 gives an empty string and size 16 gives 15 characters.
            EXPECT_EQ(std::strlen(buf.data()), size_t(size - 1)) << size;
            for (size_t i = size_t(size); i < buf.size(); ++i)
                EXPECT_EQ(buf[i], '\x5a') << size;
        }
        // A size of 0 or below must give -1 and leave the single byte as it was.
        char one = 'x';
        EXPECT_EQ(get(&one, 0), -1);
        EXPECT_EQ(get(&one, -5), -1);
        EXPECT_EQ(one, 'x');
    }
}
