// Another user's login replaces the device list while streams of the last
// user's devices run: the playing device is no longer in the list, yet a stop
// of its window and the end of the library stop its streams; its recordings
// are closed and entered in the last user's index. Under the
// sanitizers a stream left running would write into its destroyed session.
// No X window: the players render nowhere, so the suite can run repeatedly.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"
#include "MediaProbe.h"

#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "devices/CMonitorMdl.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

const char* kIni = R"(
[device.Gate]
address = 127.0.0.91
password = gate1
analog = 2
record_days = 2
record_minutes = 1
)";

class UserSwitchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
        login("admin", "tuvek");
        if (HasFatalFailure())
            return;
        const auto a = sim.device("Gate");
        gate = addDeviceOnline(a.ip, a.port, "Gate", "gate1");
        ASSERT_GT(gate, 0);
    }
    void TearDown() override { Tamber_Client_UnInit(); }

    void login(const char* name, const char* password)
    {
        events.clear();
        ASSERT_EQ(Tamber_Client_UserLogin(name, password, 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    // Another user logs in; the device the streams come from is not in the
    // new user's list.
    void switchUser()
    {
        // Bob may manage devices (right 4): he keeps a device list of his own.
        ASSERT_GT(Tamber_Client_AddUser("bob", "b", 1 | 1 << 4), 0);
        login("bob", "b");
        if (HasFatalFailure())
            return;
        Tamber_DeviceInfo d;
        ASSERT_EQ(Tamber_Client_GetDeviceInfo(gate, &d), -2) << "the new user's list holds the device";
    }
    bool streamsAre(int n) { return waitUntil([&] { return sim.stat("Gate", "open_streams") == n; }, 20000); }
    bool windowEvent(int code, int window)
    {
        return events.waitForEventWith(TAMBER_CAT_WINDOW, code, 2, window, 20000);
    }
    CMonitorMdl* monitor() { return CRequestRouter::getInstance()->getLogicMdl()->monitorMdl(); }

    TempHome home;
    EventRecorder events;
    DevSimProcess sim;
    int gate = 0;
};

} // namespace

TEST_F(UserSwitchTest, LiveStreamsOfTheLastUsersDeviceStopOnTheirWindowsStopAndAtTheEnd)
{
    Tamber_Client_CreatePlayWindow(10, 0, 0);
    Tamber_Client_CreatePlayWindow(11, 0, 0);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 10, 0, 0), 1);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 11, 1, 0), 1);
    ASSERT_TRUE(windowEvent(TAMBER_WND_OPENED, 10));
    ASSERT_TRUE(windowEvent(TAMBER_WND_OPENED, 11));
    ASSERT_TRUE(streamsAre(2));

    switchUser();
    if (HasFatalFailure())
        return;

    ASSERT_EQ(Tamber_Client_StopPreviewByWnd(11), 1);
    EXPECT_TRUE(streamsAre(1)) << "the stopped window's stream still runs";
    EXPECT_TRUE(waitUntil([&] { return monitor()->sessionCount() == 1; })) << "the stopped session stayed";

    Tamber_Client_UnInit();
    EXPECT_TRUE(streamsAre(0)) << "a live stream outlived the library";
}

TEST_F(UserSwitchTest, PlaybacksOfTheLastUsersDeviceStopOnTheirWindowsStopAndAtTheEnd)
{
    for (int w : {256, 257})
        Tamber_Client_CreatePlayWindow(w, 0, 1);
    // Ranges of several minutes: they play for the whole test.
    const int64_t now = QDateTime::currentSecsSinceEpoch();
    ASSERT_EQ(Tamber_Client_PlaybackByTime(256, gate, 0, now - 900, now - 120, nullptr, 0), 1);
    ASSERT_EQ(Tamber_Client_PlaybackByTime(257, gate, 1, now - 900, now - 120, nullptr, 0), 1);
    ASSERT_TRUE(windowEvent(TAMBER_WND_PLAY_OPENED, 256));
    ASSERT_TRUE(windowEvent(TAMBER_WND_PLAY_OPENED, 257));
    ASSERT_TRUE(streamsAre(2));

    switchUser();
    if (HasFatalFailure())
        return;

    ASSERT_EQ(Tamber_Client_StopPlayback(257), TAMBER_OK);
    EXPECT_TRUE(streamsAre(1)) << "the stopped window's playback still runs";

    Tamber_Client_UnInit();
    EXPECT_TRUE(streamsAre(0)) << "a playback outlived the library";
}

TEST_F(UserSwitchTest, ATalkWithTheLastUsersDeviceStops)
{
    ASSERT_EQ(Tamber_Client_StartTalk(gate), 1);
    ASSERT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_TALK_STARTED, 0, gate, 20000));
    ASSERT_TRUE(streamsAre(1));

    switchUser();
    if (HasFatalFailure())
        return;

    ASSERT_EQ(Tamber_Client_StopTalk(gate), 1);
    EXPECT_TRUE(events.waitForEventWith(TAMBER_CAT_DEVICE, TAMBER_DEV_TALK_STOPPED, 0, gate, 20000));
    EXPECT_TRUE(streamsAre(0)) << "the talk still runs";
}

TEST_F(UserSwitchTest, RecordingsOfTheLastUserCloseIntoThatUsersIndex)
{
    // A window recording by plan and one by hand, onto the first user's disk.
    const QString disk = home.file("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    Tamber_RecordSettings s;
    s.LeaveSpace = 0;
    s.PackageTime = 30;
    s.Disks.push_back(disk.toStdString());
    ASSERT_EQ(Tamber_Client_SetRecordSettings(&s), 1);
    Tamber_Client_CreatePlayWindow(10, 0, 0);
    Tamber_Client_CreatePlayWindow(11, 0, 0);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 10, 0, 0), 1);
    ASSERT_EQ(Tamber_Client_StartPreview(gate, 11, 1, 0), 1);
    ASSERT_TRUE(windowEvent(TAMBER_WND_OPENED, 10));
    ASSERT_TRUE(windowEvent(TAMBER_WND_OPENED, 11));
    RecordPlanInfo plan;
    plan.Wnd = 10;
    plan.Enable = 1;
    plan.bDaysWeek = 1;
    plan.Begin = plan.End = 0;
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    ASSERT_EQ(Tamber_Client_StartManualRecord(11, 0, nullptr), 1);
    auto grown = [&](int window) {
        const QDir folder(disk + "/Records/" + QString::number(window + 1));
        const QStringList f = folder.entryList({"*.avi"}, QDir::Files);
        return f.size() == 1 && QFileInfo(folder.filePath(f.at(0))).size() > 20000;
    };
    ASSERT_TRUE(waitUntil([&] { return grown(10) && grown(11); }, 30000));
    EXPECT_EQ(Tamber_Client_isRecording(10), 1);
    EXPECT_EQ(Tamber_Client_isRecording(11), 2);

    switchUser();
    if (HasFatalFailure())
        return;

    // Nothing records on: both files are whole and in the first user's index.
    EXPECT_EQ(Tamber_Client_isRecording(10), 0);
    EXPECT_EQ(Tamber_Client_isRecording(11), 0);
    const QString adminIndex = home.file("data/users/admin/storage.db");
    for (int window : {10, 11}) {
        const QDir folder(disk + "/Records/" + QString::number(window + 1));
        const QStringList files = folder.entryList({"*.avi"}, QDir::Files);
        ASSERT_EQ(files.size(), 1) << window;
        const QString path = folder.filePath(files.at(0));
        EXPECT_TRUE(isWholeAviRecording(path));
        EXPECT_EQ(sqliteAnswer(adminIndex, QString("SELECT count(*) FROM ManualRecord WHERE FilePath='%1'").arg(path)),
                  "1");
    }
    EXPECT_TRUE(streamsAre(2)) << "the windows go on showing";
}
