// Exports of projects, record settings and plans, alarm settings and the
// application update check, through a started library with a logged-in user.

#include "ApiFixture.h"

#include "DevSimProcess.h"
#include "MediaProbe.h"

#include "bus/CPlayWindowInfo.h"
#include "bus/CRequestRouter.h"
#include "store/CStorageManager.h"

#include <QFile>
#include <QSettings>

#include <cstdlib>
#include <cstring>
#include <vector>
#include <algorithm>

namespace {

// Each test starts the library through ApiTest and logs the administrator in before any call is
// made.
class ProjectExportsTest : public ApiTest {
protected:
    void SetUp() override
    {
        ApiTest::SetUp();
        loginAdmin();
    }
    // Makes live window `window` show the device channel (as a playing window).
    static void showOn(int window, int deviceId, int channel, int stream = 0)
    {
        // Writes the fields straight into the router's preview window with no device connected;
        // status and state 1 make it count as a playing window, which view creation looks for.
        CRequestRouter::getInstance()->getPreviewWindow(window)->update([&](PlayWindowFields& f) {
            f.deviceId = deviceId;
            f.channel = channel;
            f.streamType = stream;
            f.playStatus = 1;
            f.playState = 1;
        });
    }
    // A zeroed tour with the name cut to fit its field with room for the terminator, four windows,
    // and only window slot 1 set to device 5 channel 3.
    static Tamber_ProjectInfo tour(const char* name, int stay)
    {
        Tamber_ProjectInfo p;
        std::memset(&p, 0, sizeof p);
        std::strncpy(p.Tour.Name, name, sizeof p.Tour.Name - 1);
        p.Tour.StayTime = stay;
        p.Tour.WindowMode = 4;
        p.Tour.Windows[1].isValid = 1;
        p.Tour.Windows[1].DeviceID = 5;
        p.Tour.Windows[1].Channel = 3;
        return p;
    }
};

} // namespace

TEST_F(ProjectExportsTest, ToursAreAppendedEnumeratedEditedAndRemoved)
{
    // A fresh user has no tours, and asking for the first of none gives -2.
    EXPECT_EQ(Tamber_Client_GetTourProjectsCount(), 0);
    Tamber_ProjectInfo out;
    EXPECT_EQ(Tamber_Client_GetFirstTourProject(&out), -2);
    Tamber_ProjectInfo a = tour("north", 10), b = tour("south", 20);
    ASSERT_EQ(Tamber_Client_AppendTourProject(&a), 1);
    ASSERT_EQ(Tamber_Client_AppendTourProject(&b), 1);
    EXPECT_EQ(Tamber_Client_GetTourProjectsCount(), 2);

    ASSERT_EQ(Tamber_Client_GetFirstTourProject(&out), 1);
    EXPECT_STREQ(out.Tour.Name, "north");
    ASSERT_EQ(Tamber_Client_GetNextTourProject(&out), 1);
    EXPECT_STREQ(out.Tour.Name, "south");
    EXPECT_EQ(Tamber_Client_GetNextTourProject(&out), -2);

    // The index is read from b itself, so this relies on AppendTourProject having written it back
    // into the record it was given.
    ASSERT_EQ(Tamber_Client_GetTourProject(b.Tour.TourIndex, &out), 1);
    EXPECT_EQ(out.Tour.StayTime, 20);
    EXPECT_EQ(out.Tour.Windows[1].Channel, 3);
    b.Tour.StayTime = 45;
    ASSERT_EQ(Tamber_Client_EditTourProject(b.Tour.TourIndex, &b), 1);
    ASSERT_EQ(Tamber_Client_GetTourProject(b.Tour.TourIndex, &out), 1);
    EXPECT_EQ(out.Tour.StayTime, 45);

    // A removed tour is then not found, answering 0 rather than the -2 of an exhausted
    // enumeration.
    EXPECT_EQ(Tamber_Client_RemoveTourProject(a.Tour.TourIndex), 1);
    EXPECT_EQ(Tamber_Client_GetTourProject(a.Tour.TourIndex, &out), 0);
    EXPECT_EQ(Tamber_Client_GetTourProjectsCount(), 1);
}

TEST_F(ProjectExportsTest, ViewsAreMadeFromPlayingWindowsAndRemovedWithAnEvent)
{
    // A null name, a negative first or count, 250 plus 250 and 65 windows are refused with -1;
    // only a valid range with no playing window gives -23.
    struct Case {
        const char* name;
        int first, count, result;
    } refused[] = {
        {nullptr, 0, 4, -1}, {"v", -1, 4, -1}, {"v", 0, -1, -1}, {"v", 250, 250, -1}, {"v", 0, 65, -1},
        {"v", 100, 4, -23}, // nothing plays there
    };
    for (const Case& c : refused)
        EXPECT_EQ(Tamber_Client_CreateViewProject(c.name, c.first, c.count), c.result) << c.first << "+" << c.count;

    // Windows 9 and 11 lie in the four from window 8, so slot 0 is window 8 and stays invalid,
    // slot 1 is window 9 and slot 3 is window 11.
    showOn(9, 7, 2, 1);
    showOn(11, 8, 0);
    const int id = Tamber_Client_CreateViewProject("lobby", 8, 4);
    ASSERT_GT(id, 0);
    // The same request again gives -33 instead of a second view.
    EXPECT_EQ(Tamber_Client_CreateViewProject("lobby", 8, 4), -33);

    Tamber_ProjectInfo v;
    ASSERT_EQ(Tamber_Client_GetViewProject(id, &v), 1);
    EXPECT_STREQ(v.View.Name, "lobby");
    EXPECT_EQ(v.View.WindowMode, 4);
    EXPECT_EQ(v.View.Windows[0].isValid, 0);
    EXPECT_EQ(v.View.Windows[1].isValid, 1);
    EXPECT_EQ(v.View.Windows[1].DeviceID, 7);
    EXPECT_EQ(v.View.Windows[1].Channel, 2);
    EXPECT_EQ(v.View.Windows[1].Stream, 1);
    EXPECT_EQ(v.View.Windows[3].DeviceID, 8);
    ASSERT_EQ(Tamber_Client_GetFirstViewProject(&v), 1);
    EXPECT_EQ(v.View.ProjectID, id);
    EXPECT_EQ(Tamber_Client_GetNextViewProject(&v), -2);

    EXPECT_EQ(Tamber_Client_RemoveViewProject(id), 1);
    // Removal raises exactly one view-removed event; removing again gives 0, as does reading the
    // removed view.
    EXPECT_EQ(events.countOf(TAMBER_CAT_WINDOW, TAMBER_WND_VIEW_REMOVED), 1u);
    EXPECT_EQ(Tamber_Client_RemoveViewProject(id), 0);
    EXPECT_EQ(Tamber_Client_GetViewProject(id, &v), 0);
}

TEST_F(ProjectExportsTest, RecordSettingsAndPlansRoundTrip)
{
    Tamber_RecordSettings s;
    s.IsCover = 1;
    s.LeaveSpace = 1234;
    s.PackageTime = 15;
    s.Disks = {home.path().toStdString() + "/disk1", home.path().toStdString() + "/disk2"};
    // The settings are checked both ways: read back through the API and found in the settings file
    // under the Record group.
    ASSERT_EQ(Tamber_Client_SetRecordSettings(&s), 1);
    Tamber_RecordSettings got;
    ASSERT_EQ(Tamber_Client_GetRecordSettings(&got), 1);
    EXPECT_EQ(got.IsCover, 1);
    EXPECT_EQ(got.LeaveSpace, 1234);
    EXPECT_EQ(got.PackageTime, 15);
    EXPECT_EQ(got.Disks, s.Disks);
    QSettings ini(CDataCenter::getInstance()->settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(ini.value("Record/LeaveSpace").toInt(), 1234);
    EXPECT_EQ(ini.value("Record/PackageTime").toInt(), 15);
    EXPECT_TRUE(ini.value("Record/IsCover").toBool());
    EXPECT_EQ(ini.value("Record/Disks").toStringList().size(), 2);
    // The two null cases answer differently: -1 from the setter, 0 from the getter.
    EXPECT_EQ(Tamber_Client_SetRecordSettings(nullptr), -1);
    EXPECT_EQ(Tamber_Client_GetRecordSettings(nullptr), 0);

    RecordPlanInfo plan;
    // Before any plan is set for window 12, reading it gives -1.
    EXPECT_EQ(Tamber_Client_GetRecordPlan(12, &plan), -1);
    plan.Wnd = 12;
    plan.Enable = 1;
    plan.Begin = 3600;
    plan.End = 7200;
    plan.bTue = 1;
    ASSERT_EQ(Tamber_Client_SetRecordPlan(&plan), 1);
    RecordPlanInfo back;
    ASSERT_EQ(Tamber_Client_GetRecordPlan(12, &back), 1);
    EXPECT_EQ(back.Enable, 1);
    EXPECT_EQ(back.Begin, 3600);
    EXPECT_EQ(back.End, 7200);
    EXPECT_EQ(back.bTue, 1);
    // The same plan accepted for window 12 is refused with -1 for window 256.
    plan.Wnd = 256;
    EXPECT_EQ(Tamber_Client_SetRecordPlan(&plan), -1);
}

TEST_F(ProjectExportsTest, AlarmSettingsOfAWindowsChannelSurviveARestart)
{
    // Window 3 shows device 7 channel 150 and window 4 device 8 channel 50; 7 x 100 + 150 and 8 x
    // 100 + 50 are both 850, so the test tells whether the two channels' settings are kept apart.
    showOn(3, 7, 150); // a channel number that device id x 100 + channel would mix up
    showOn(4, 8, 50);
    AlarmSettings s;
    s.Entries[2].Enable = 1;
    s.Entries[2].SoundFile = "/tmp/bell.wav";
    s.Entries[5].MaxWnd = 1;
    ASSERT_EQ(Tamber_Client_SetAlarmSettings(3, &s), 1);
    AlarmSettings other;
    other.Entries[0].Enable = 1;
    ASSERT_EQ(Tamber_Client_SetAlarmSettings(4, &other), 1);
    // The setter refuses a null record or window 300 with -1, while the getter answers -2 for a
    // null record or a negative window.
    EXPECT_EQ(Tamber_Client_SetAlarmSettings(3, nullptr), -1);
    EXPECT_EQ(Tamber_Client_SetAlarmSettings(300, &s), -1);
    EXPECT_EQ(Tamber_Client_GetAlarmSettings(3, nullptr), -2);
    EXPECT_EQ(Tamber_Client_GetAlarmSettings(-1, &s), -2);
    AlarmSettings none;
    EXPECT_EQ(Tamber_Client_GetAlarmSettings(5, &none), -1); // nothing set for that channel

    // After the restart the same channels are put back on windows 3 and 4, since each window's
    // settings come back for the device and channel it shows.
    restart();
    loginAdmin();
    showOn(3, 7, 150);
    showOn(4, 8, 50);
    AlarmSettings back;
    ASSERT_EQ(Tamber_Client_GetAlarmSettings(3, &back), 1);
    EXPECT_EQ(back.DevID, 7);
    EXPECT_EQ(back.Channel, 150);
    EXPECT_EQ(back.Entries[2].Enable, 1);
    EXPECT_EQ(back.Entries[2].SoundFile, "/tmp/bell.wav");
    EXPECT_EQ(back.Entries[5].MaxWnd, 1);
    // Entry 0 is off for window 3 and on for window 4, and entry 2 the reverse, so neither
    // channel's settings leak into the other's.
    EXPECT_EQ(back.Entries[0].Enable, 0);
    ASSERT_EQ(Tamber_Client_GetAlarmSettings(4, &back), 1);
    EXPECT_EQ(back.Entries[0].Enable, 1);
    EXPECT_EQ(back.Entries[2].Enable, 0);
}

// Uses the plain ApiTest fixture, so no user is logged in; the simulator's cloud service answers
// with its update section, and OSTREL_UPDATE_SERVER points the library at that service's address
// and port.
TEST_F(ApiTest, UpdateCheckAnswersFromTheServiceAndLeavesTheRecordOnFailure)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[update]\nversion = V2.0.0.0.0\ndownload = http://127.0.0.1/u/new.tar\n"
                          "description = Newer.\n",
                          &error))
        << error;
    const std::string server = sim.cloud().ip + ":" + std::to_string(sim.cloud().port);
    ::setenv("OSTREL_UPDATE_SERVER", server.c_str(), 1);

    EXPECT_EQ(Tamber_Client_CheckAppUpdate(nullptr), -1);
    Tamber_AppUpdateInfo info;
    std::memset(&info, 0, sizeof info);
    std::strcpy(info.Version, "V1.0.0.0.0");
    // The caller passes its own version in Version; V2 from the service is newer than V1, so the
    // call answers above 0 and fills Version, Download and Description from the service.
    EXPECT_GT(Tamber_Client_CheckAppUpdate(&info), 0);
    EXPECT_STREQ(info.Version, "V2.0.0.0.0");
    EXPECT_STREQ(info.Download, "http://127.0.0.1/u/new.tar");
    EXPECT_STREQ(info.Description, "Newer.");

    std::strcpy(info.Version, "V3.0.0.0.0");
    // With V3 already held, nothing newer is offered and the call answers 0.
    EXPECT_EQ(Tamber_Client_CheckAppUpdate(&info), 0);

    // No service: a failure, and the caller's record stays as it was.
    sim.stop();
    // Every byte is set to 0x5a first, so the byte comparison shows the failed call wrote nothing
    // at all.
    std::memset(&info, 0x5a, sizeof info);
    std::strcpy(info.Version, "V1.0.0.0.0");
    Tamber_AppUpdateInfo before = info;
    EXPECT_EQ(Tamber_Client_CheckAppUpdate(&info), -1);
    EXPECT_EQ(std::memcmp(&before, &info, sizeof info), 0);
    ::unsetenv("OSTREL_UPDATE_SERVER");
}

TEST_F(ProjectExportsTest, LocalRecordSearchCopiesWhatFitsAndCountsAll)
{
    // Five records of device 6 channel 1 start at 1000, 1100, up to 1400, each lasting 50 seconds,
    // with file sizes 10 to 14.
    for (int i = 0; i < 5; ++i) {
        LocalRecordInfo r;
        r.DevID = 6;
        r.Channel = 1;
        r.Wnd = 4;
        r.Type = 2; // the file need not be present
        r.StartTime = 1000 + 100 * i;
        r.EndTime = 1050 + 100 * i;
        r.FilePath = home.file("rec" + QString::number(i) + ".h264").toUtf8();
        r.FileSize = 10 + i;
        r.Provider = 0;
        ASSERT_TRUE(CStorageManager::getInstance()->addRecord(r, home.path()));
    }
    Tamber_RecordInfo out[4];
    std::memset(out, 0x5a, sizeof out);
    int count = 3;
    // The whole range finds all five and returns 5, while count is lowered to the 3 copied; out[2]
    // is the third record, starting at 1200 with size 12, and out[3] keeps its 0x5a fill.
    EXPECT_EQ(Tamber_Client_QureyLocalRecordByChannel(6, 1, 0, 5000, 0, out, &count), 5);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(out[0].DeviceID, 6);
    EXPECT_EQ(out[0].Channel, 1);
    EXPECT_EQ(out[0].Window, 4);
    EXPECT_EQ(out[0].Location, 0);
    EXPECT_EQ(out[2].FileSize, 12);
    EXPECT_EQ(out[2].StartTime, 1200);
    EXPECT_EQ(out[2].EndTime, 1250);
    EXPECT_EQ(QString::fromUtf8(out[1].FileName), home.file("rec1.h264"));
    const uint8_t* untouched = reinterpret_cast<const uint8_t*>(&out[3]);
    for (size_t i = 0; i < sizeof out[3]; ++i)
        ASSERT_EQ(untouched[i], 0x5a) << i;

    count = 10;
    // From 1190 to 1210 only the record from 1200 to 1250 falls in; the one ending at 1150 does
    // not, so one is found and one copied.
    EXPECT_EQ(Tamber_Client_QureyLocalRecordByChannel(6, 1, 1190, 1210, 0, out, &count), 1);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(Tamber_Client_QureyLocalRecordByChannel(6, 1, 0, 5000, 0, nullptr, &count), -1);
    EXPECT_EQ(Tamber_Client_QureyLocalRecordByChannel(6, 1, 0, 5000, 0, out, nullptr), -1);
    // A capacity of 0 still counts all five but copies none.
    count = 0;
    EXPECT_EQ(Tamber_Client_QureyLocalRecordByChannel(6, 1, 0, 5000, 0, out, &count), 5);
    EXPECT_EQ(count, 0);
}

TEST_F(ProjectExportsTest, RecordedChannelsKeepTheNameOfADeviceSinceRemoved)
{
    // The sixth argument is the name the channel list reports for each device.
    const int gate = Tamber_Client_AddDeviceByIP("127.0.0.2", 34567, "admin", "x", 0, "GATE0001", 0);
    const int hall = Tamber_Client_AddDeviceByIP("127.0.0.3", 34567, "admin", "x", 0, "HALL0002", 0);
    ASSERT_GT(gate, 0);
    ASSERT_GT(hall, 0);
    // Recordings of two Gate channels and one of Hall, and one of a device
    // the index never learnt a name of (its rows came from an older version).
    const int rows[][2] = {{gate, 1}, {gate, 0}, {gate, 1}, {hall, 2}};
    int n = 0;
    for (const auto& row : rows) {
        LocalRecordInfo r;
        r.DevID = row[0];
        r.Channel = row[1];
        r.Type = 2; // the file need not be present
        r.StartTime = 1000 + 100 * n;
        r.EndTime = r.StartTime + 50;
        r.FilePath = home.file("rec" + QString::number(n++) + ".avi").toUtf8();
        ASSERT_TRUE(CStorageManager::getInstance()->addRecord(r, home.path()));
    }
    // A row for device 77, never added to this library, goes straight into the user's storage
    // database; the count of 5 confirms it lies beside the four records added above.
    ASSERT_EQ(sqliteAnswer(home.file("data/users/admin/storage.db"),
                           "INSERT INTO ManualRecord (Wnd,DevID,Channel,Date,StartTime,EndTime,Type,FileSize,FileDriver,"
                           "FilePath,Provider) VALUES (0,77,3,20200101,5,6,2,1,'/','/old.avi',0); SELECT count(*) FROM "
                           "ManualRecord"),
              "5");
    // Gate is removed while its recordings stay in the index.
    ASSERT_EQ(Tamber_Client_RemoveDevice(gate), 0);

    Tamber_LocalRecordChannel list[8];
    std::memset(list, 0x5a, sizeof list);
    int count = 8;
    // The five rows give four channels, as Gate's two channel 1 rows become one entry.
    ASSERT_EQ(Tamber_Client_GetLocalRecordChannels(list, &count), 4);
    ASSERT_EQ(count, 4);
    struct Want {
        int device, channel, removed;
        const char* name;
    };
    // Gate's channels come in channel order though channel 1 was recorded first; Gate and device
    // 77 are marked removed, and 77, whose name the index never learnt, has an empty name.
    const Want want[] = {{gate, 0, 1, "GATE0001"}, {gate, 1, 1, "GATE0001"}, {hall, 2, 0, "HALL0002"}, {77, 3, 1, ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].DeviceID, want[i].device);
        EXPECT_EQ(list[i].Channel, want[i].channel);
        EXPECT_EQ(list[i].Removed, want[i].removed);
        EXPECT_STREQ(list[i].DeviceName, want[i].name);
    }

    // Only what fits is copied; the number found is told all the same.
    std::memset(list, 0x5a, sizeof list);
    count = 1;
    EXPECT_EQ(Tamber_Client_GetLocalRecordChannels(list, &count), 4);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(static_cast<unsigned char>(reinterpret_cast<const char*>(&list[1])[0]), 0x5a);
}

namespace {

// A plan entry with fixed connection fields; its password holds a single quote, which must come
// back unchanged after the restart.
RecordPlanDeviceInfo planEntry(int id, int device, int channel, const char* name)
{
    RecordPlanDeviceInfo d;
    std::memset(&d, 0, sizeof d);
    d.ID = id;
    d.DeviceID = device;
    d.RecordChannel = channel;
    std::strcpy(d.Name, name);
    std::strcpy(d.Address, "127.0.0.9");
    std::strcpy(d.UserName, "admin");
    std::strcpy(d.Password, "pl4n'pw");
    std::strcpy(d.ChannelName, "CAM02");
    d.Port = 34567;
    d.RecordLen = 10;
    d.AlarmRecordLen = 60;
    return d;
}

// A week whose values differ per day and period: day d has 1 + d periods, and with seed 100 day 2
// period 1 holds {1, 162, 86398}, so the byte comparison after the restart catches any field
// stored in the wrong place.
RecordPlanTimeInfo weekOf(int device, int channel, int seed)
{
    RecordPlanTimeInfo t;
    std::memset(&t, 0, sizeof t);
    t.DeviceID = device;
    t.Channel = channel;
    for (int d = 0; d < 7; ++d) {
        t.Days[d].PeriodNum = 1 + d;
        for (int n = 0; n < 6; ++n)
            t.Days[d].Periods[n] = {n == 0 ? 4 : 1, seed + 60 * n + d, 86399 - n};
    }
    return t;
}

} // namespace

TEST_F(ProjectExportsTest, SharedRecordPlanIsStoredPerUserAndReadBackAfterARestart)
{
    // Logs in and waits both for the user-data-loaded event and for the loader to go idle, so the
    // plan calls made next see that user's stored data.
    auto login = [&](const char* name, const char* password) {
        events.clear();
        ASSERT_EQ(Tamber_Client_UserLogin(name, password, 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    };
    // Asks for up to 36 entries, checks that the answer equals the count written back, and keeps
    // only that many, none on a negative answer.
    auto entries = [] {
        std::vector<RecordPlanDeviceInfo> all(36);
        int count = 36;
        const int n = Tamber_Client_GetAllRecordPlanDevices(all.data(), &count);
        EXPECT_EQ(n, count);
        all.resize(size_t(std::max(n, 0)));
        return all;
    };

    EXPECT_TRUE(entries().empty());
    // The page sends every entry, those without a channel too; only entries
    // that name a device are read back.
    const RecordPlanDeviceInfo north = planEntry(1, 3, 1, "north"), south = planEntry(2, 4, 0, "south");
    ASSERT_EQ(Tamber_Client_AddRecordPlanDevice(north), 1);
    ASSERT_EQ(Tamber_Client_AddRecordPlanDevice(south), 1);
    ASSERT_EQ(Tamber_Client_AddRecordPlanDevice(planEntry(3, -1, -1, "")), 1);
    const RecordPlanTimeInfo week = weekOf(3, 1, 100);
    ASSERT_EQ(Tamber_Client_AddRecordPlanTime(&week), 1);
    // A null time record is refused with 0.
    EXPECT_EQ(Tamber_Client_AddRecordPlanTime(nullptr), 0);
    EXPECT_TRUE(QFile::exists(home.file("data/users/admin/recordplan.db")));

    // Stopped, the library answers nothing; after the next login it reads the file.
    restart();
    RecordPlanDeviceInfo one[1];
    int capacity = 1;
    EXPECT_EQ(Tamber_Client_GetAllRecordPlanDevices(one, &capacity), 0);
    EXPECT_EQ(Tamber_Client_AddRecordPlanDevice(north), 0) << "no user: nothing is stored";
    login("admin", "tuvek");
    auto back = entries();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].ID, 1);
    EXPECT_EQ(back[0].DeviceID, 3);
    EXPECT_EQ(back[0].RecordChannel, 1);
    EXPECT_STREQ(back[0].Name, "north");
    EXPECT_STREQ(back[0].Password, "pl4n'pw");
    EXPECT_EQ(back[0].AlarmRecordLen, 60);
    EXPECT_EQ(back[1].ID, 2);
    EXPECT_STREQ(back[1].Name, "south");
    capacity = 1;
    // Unlike the local record calls, this one answers the number copied, 1 here, not the 2 stored.
    EXPECT_EQ(Tamber_Client_GetAllRecordPlanDevices(one, &capacity), 1);
    EXPECT_EQ(capacity, 1);
    EXPECT_EQ(one[0].ID, 1);
    RecordPlanTimeInfo got;
    std::memset(&got, 0x5a, sizeof got);
    // The time record read from the file equals the stored week byte for byte, though got was
    // prefilled with 0x5a.
    ASSERT_EQ(Tamber_Client_GetRecordPlanTimeByIDandChannel(3, 1, &got), 1);
    EXPECT_EQ(std::memcmp(&got, &week, sizeof week), 0);
    std::memset(&got, 0x5a, sizeof got);
    // Device 4 channel 0 has an entry but no week, so the call answers 0 without writing.
    EXPECT_EQ(Tamber_Client_GetRecordPlanTimeByIDandChannel(4, 0, &got), 0);
    EXPECT_EQ(reinterpret_cast<const unsigned char*>(&got)[0], 0x5a) << "left as it was";

    // Another user has a plan of their own; the administrator's stays.
    ASSERT_GT(Tamber_Client_AddUser("clerk", "clerk1", 65535), 0);
    restart();
    login("clerk", "clerk1");
    // The clerk starts with no entries and cannot read the administrator's week.
    EXPECT_TRUE(entries().empty());
    EXPECT_EQ(Tamber_Client_GetRecordPlanTimeByIDandChannel(3, 1, &got), 0);
    // The clerk's entry takes ID 1, the ID of the administrator's north, yet does not replace it.
    ASSERT_EQ(Tamber_Client_AddRecordPlanDevice(planEntry(1, 7, 2, "clerk's")), 1);
    ASSERT_EQ(entries().size(), 1u);
    // Logging in again switches the plan to the administrator's without a restart, and after the
    // next restart the clerk's single entry comes back.
    login("admin", "tuvek"); // without a restart
    back = entries();
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].DeviceID, 3);
    restart();
    login("clerk", "clerk1");
    back = entries();
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].DeviceID, 7);
    EXPECT_STREQ(back[0].Name, "clerk's");
}
