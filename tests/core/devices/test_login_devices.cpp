// The maker's devices online: logins through the exports against devsim, the
// login states and events, relogin after a drop or a refusal, cloud serial and
// UUID logins, alarms, and vendors without a connector.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"

#include "bus/CAppThread.h"
#include "bus/CLogicMdl.h"
#include "bus/CRequestRouter.h"
#include "devices/CLoginDeviceMdl.h"
#include "devices/CZarnConnect.h"
#include "store/CDeviceInfoManager.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QThread>

#include <array>
#include <atomic>
#include <cstring>
#include <vector>
#include <functional>
#include <thread>
#include <cstdlib>
#include <ctime>

namespace {

const char* kIni = R"(
[device.Gate]
address = 127.0.0.61
password = gate1
serial = GATE0001
analog = 4
alarm_in = 2
alarm_out = 1

[device.Hall]
address = 127.0.0.62
password = hall1
serial = HALL0002
analog = 8

[device.Yard]
address = 127.0.0.63
password = yard1
serial = YARD0003
uuid = uuid-YARD0003
analog = 1

[device.Lane]
vendor = standard
address = 127.0.0.64
password = lane1
analog = 1
)";

std::atomic<int> g_stateAtLoss{-1};

// Records every event and, for a lost connection, the device's state then.
int recordingCallback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                      intptr_t p6, intptr_t user)
{
    if (category == TAMBER_CAT_DEVICE && code == TAMBER_DEV_CONNECTION_LOST)
        g_stateAtLoss.store(CDataCenter::getInstance()->getDeviceState(static_cast<int>(p1)));
    return EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, user);
}

class LoginDevicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        g_stateAtLoss.store(-1);
        ASSERT_EQ(Tamber_Client_Init(0, &recordingCallback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    void TearDown() override { Tamber_Client_UnInit(); }

    int addByAddress(const std::string& name, const char* password, int vendor = 0)
    {
        const auto a = sim.device(name);
        return Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", password, vendor, name.c_str(), 0);
    }
    // Login results (event 1, 3) of a device so far.
    std::vector<intptr_t> loginResults(int id) const
    {
        std::vector<intptr_t> out;
        for (const RecordedEvent& e : events.events())
            if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_LOGIN_RESULT && e.p[0] == id)
                out.push_back(e.p[2]);
        return out;
    }
    bool waitLoginResult(int id, intptr_t result, size_t times = 1, int ms = 15000)
    {
        return events.waitFor(
            [&](const std::vector<RecordedEvent>& evs) {
                size_t n = 0;
                for (const RecordedEvent& e : evs)
                    if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_LOGIN_RESULT && e.p[0] == id
                        && e.p[2] == result)
                        ++n;
                return n >= times;
            },
            ms);
    }
    bool waitState(int id, int state, int ms = 15000)
    {
        return waitUntil([&] { return CDataCenter::getInstance()->getDeviceState(id) == state; }, ms);
    }
    Tamber_DeviceInfo record(int id)
    {
        Tamber_DeviceInfo d;
        std::memset(&d, 0, sizeof d);
        EXPECT_EQ(Tamber_Client_GetDeviceInfo(id, &d), 1);
        return d;
    }
    // Adds Hall, whose logins take 1.5 s, and edits its record while that
    // first login runs.
    ::testing::AssertionResult addHallAndEditDuringLogin(const char* password, int* id,
                                                        const std::function<void(Tamber_DeviceInfo&)>& edit)
    {
        if (sim.command("set Hall login_delay_ms 1500") != "OK")
            return ::testing::AssertionFailure() << "the login delay was not set";
        *id = addByAddress("Hall", password);
        if (*id <= 0 || !waitState(*id, DeviceStateLoggingIn))
            return ::testing::AssertionFailure() << "Hall did not start to log in";
        Tamber_DeviceInfo edited = record(*id);
        edit(edited);
        if (Tamber_Client_EditDevice(*id, &edited) != 1)
            return ::testing::AssertionFailure() << "the edit was refused";
        return ::testing::AssertionSuccess();
    }
    CLoginDeviceMdl* loginMdl() { return CRequestRouter::getInstance()->getLogicMdl()->loginDeviceMdl(); }

    TempHome home;
    DevSimProcess sim;
    EventRecorder events;
};

} // namespace

TEST_F(LoginDevicesTest, AddedByAddressComesOnlineAndIsFoundAgainAfterADrop)
{
    const int id = addByAddress("Gate", "gate1");
    ASSERT_GT(id, 0);
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    const Tamber_DeviceInfo d = record(id);
    EXPECT_EQ(d.AnalogChan, 4);
    EXPECT_EQ(d.AlarmInputChan, 2);
    EXPECT_EQ(d.AlarmChan, 1);
    EXPECT_STREQ(d.CloudID, "GATE0001");
    EXPECT_EQ(d.LoginResult, 1);
    EXPECT_GT(d.LoginHandle, 0);
    EXPECT_STREQ(d.Name, "Gate") << "the login writes only what it learned";
    EXPECT_GE(sim.stat("Gate", "time_sets"), 1);

    // The connection log beside the data, without the password.
    QFile log(home.file(CZarnConnect::kLogFileName));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray text = log.readAll();
    const QByteArray port = QByteArray::number(sim.device("Gate").port);
    EXPECT_TRUE(text.contains("-->login type = ip login \r\n"));
    EXPECT_TRUE(text.contains("before login, ip=127.0.0.61,port=" + port));
    EXPECT_TRUE(text.contains("ip=127.0.0.61,port=" + port + ", login succeed,device type = "));
    EXPECT_FALSE(text.contains("gate1"));

    // Dropped by the device: the caller hears of it, and the device comes back
    // without any call from the caller.
    const long long logins = sim.stat("Gate", "logins");
    ASSERT_EQ(sim.command("drop Gate"), "OK");
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_DEVICE, TAMBER_DEV_CONNECTION_LOST, 10000), 1u);
    EXPECT_EQ(g_stateAtLoss.load(), DeviceStateDisconnected);
    for (const RecordedEvent& e : events.events()) {
        if (e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_CONNECTION_LOST) {
            EXPECT_EQ(e.p[0], id);
        }
    }
    ASSERT_TRUE(waitLoginResult(id, 1, 2));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    EXPECT_GT(record(id).LoginHandle, 0);
    EXPECT_GT(sim.stat("Gate", "logins"), logins);
}

// A device that refuses the account is tried once and stands with the wrong
// password as its result, whichever maker's it is (real devices lock an
// account after a few failed logins).
TEST_F(LoginDevicesTest, WrongPasswordIsReportedAndNotRetried)
{
    const struct {
        const char* name;
        int vendor;
    } cases[] = {{"Gate", 0}, {"Lane", 1}};
    std::vector<int> ids;
    for (const auto& c : cases) {
        const int id = addByAddress(c.name, "wrong", c.vendor);
        ASSERT_GT(id, 0) << c.name;
        ASSERT_TRUE(waitLoginResult(id, TAMBER_ERR_PASSWORD)) << c.name;
        EXPECT_EQ(record(id).LoginResult, TAMBER_ERR_PASSWORD) << c.name;
        EXPECT_EQ(record(id).LoginHandle, 0) << c.name;
        ids.push_back(id);
    }
    // Not queued again: the devices see no further attempts. The clock is a
    // device refusing as offline, which is retried at once, after 1 s and
    // after 2 s more: by its fourth failure a retry of the others would have
    // come.
    ASSERT_EQ(sim.command("reject Hall 11"), "OK");
    ASSERT_GT(addByAddress("Hall", "hall1"), 0);
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Hall", "login_failures") >= 4; }, 60000));
    for (size_t i = 0; i < ids.size(); ++i) {
        EXPECT_EQ(sim.stat(cases[i].name, "login_failures"), 1) << cases[i].name;
        EXPECT_EQ(loginResults(ids[i]).size(), 1u) << cases[i].name;
        EXPECT_EQ(loginMdl()->listOf(ids[i]), 0) << cases[i].name;
    }
}

// An edit that changes nothing logs in again a device that is not online:
// the person's OK is what tries a refused account again once the device
// takes it. An online device keeps its session.
TEST_F(LoginDevicesTest, AnEditThatChangesNothingLogsInADeviceThatIsNotOnline)
{
    ASSERT_EQ(sim.command("reject Gate 1"), "OK");
    const int gate = addByAddress("Gate", "gate1");
    const int hall = addByAddress("Hall", "hall1");
    ASSERT_GT(gate, 0);
    ASSERT_GT(hall, 0);
    ASSERT_TRUE(waitLoginResult(gate, TAMBER_ERR_PASSWORD));
    ASSERT_TRUE(waitLoginResult(hall, 1));
    ASSERT_TRUE(waitState(hall, DeviceStateOnline));
    ASSERT_EQ(sim.command("reject Gate 0"), "OK");
    const int hallHandle = record(hall).LoginHandle;
    const long long hallLogins = sim.stat("Hall", "logins");
    for (int id : {gate, hall}) {
        Tamber_DeviceInfo unchanged = record(id);
        ASSERT_EQ(Tamber_Client_EditDevice(id, &unchanged), 1) << id;
    }
    EXPECT_EQ(record(hall).LoginHandle, hallHandle) << "the online device was logged out";
    ASSERT_TRUE(waitLoginResult(gate, 1));
    ASSERT_TRUE(waitState(gate, DeviceStateOnline));
    EXPECT_GT(record(gate).LoginHandle, 0);
    EXPECT_EQ(sim.stat("Gate", "login_failures"), 1);
    EXPECT_EQ(record(hall).LoginHandle, hallHandle);
    EXPECT_EQ(sim.stat("Hall", "logins"), hallLogins);
    EXPECT_EQ(sim.stat("Hall", "sessions"), 1);
    EXPECT_EQ(loginResults(hall).size(), 1u);
}

TEST_F(LoginDevicesTest, ARefusingDeviceIsRetriedAtAGrowingPaceUntilItAccepts)
{
    ASSERT_EQ(sim.command("reject Hall 11"), "OK"); // offline
    const int id = addByAddress("Hall", "hall1");
    ASSERT_TRUE(waitLoginResult(id, TAMBER_ERR_OFFLINE));
    EXPECT_EQ(record(id).LoginResult, TAMBER_ERR_OFFLINE);
    // Attempts at 0, at once, after 1 s and after 2 s more: the fourth failure
    // comes about 3 s after the first, never in a tight loop (a slow machine
    // only makes it later).
    QElapsedTimer pace;
    pace.start();
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Hall", "login_failures") >= 4; }, 30000));
    EXPECT_GE(pace.elapsed(), 2000);
    EXPECT_TRUE(waitUntil([&] { return loginMdl()->listOf(id) == 2; }));

    ASSERT_EQ(sim.command("reject Hall 0"), "OK");
    ASSERT_TRUE(waitLoginResult(id, 1, 1, 40000));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    EXPECT_EQ(record(id).AnalogChan, 8);
    EXPECT_EQ(loginMdl()->listOf(id), 0);
}

TEST(LoginRetry, PaceGrowsToItsBound)
{
    const struct {
        int failures;
        int ms;
    } cases[] = {{0, 0}, {1, 1000}, {2, 2000}, {3, 4000}, {5, 16000}, {6, 30000}, {40, 30000}};
    for (const auto& c : cases)
        EXPECT_EQ(CLoginDeviceMdl::retryDelayMs(c.failures), c.ms) << c.failures;
}

TEST_F(LoginDevicesTest, CloudSerialAndUuidResolveThroughTheDirectory)
{
    Tamber_DeviceInfo cloud;
    Tamber_DeviceInfo_SetDefault(&cloud);
    std::strcpy(cloud.Name, "HallCloud");
    std::strcpy(cloud.CloudID, "HALL0002");
    std::strcpy(cloud.Password, "hall1");
    cloud.LoginType = 2;
    const int serialId = CDataCenter::getInstance()->addDevice(&cloud);
    ASSERT_GT(serialId, 0);
    const int uuidId = Tamber_Client_AddDeviceByUUID("uuid-YARD0003", "admin", "yard1", 0, "YardUuid", 0);
    ASSERT_GT(uuidId, 0);

    ASSERT_TRUE(waitLoginResult(serialId, 1));
    ASSERT_TRUE(waitLoginResult(uuidId, 1));
    EXPECT_EQ(record(serialId).AnalogChan, 8);
    EXPECT_STREQ(record(serialId).CloudID, "HALL0002");
    EXPECT_EQ(record(uuidId).AnalogChan, 1);
    EXPECT_STREQ(record(uuidId).CloudID, "uuid-YARD0003") << "a UUID login keeps the UUID";

    QFile log(home.file(CZarnConnect::kLogFileName));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("-->login type = cloud sn \r\n"));
}

TEST_F(LoginDevicesTest, AlarmReachesTheCallerAsNoticeAndEvent)
{
    const int id = addByAddress("Gate", "gate1");
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    // Event 4 is the maker's "kind 2" alarm.
    ASSERT_EQ(sim.command("alarm Gate 2 4 1 2024-05-06 07:08:09"), "OK");
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_ALARM, 2, 10000), 1u);
    std::tm tm{};
    tm.tm_year = 124;
    tm.tm_mon = 4;
    tm.tm_mday = 6;
    tm.tm_hour = 7;
    tm.tm_min = 8;
    tm.tm_sec = 9;
    tm.tm_isdst = -1;
    const time_t expected = std::mktime(&tm);
    for (const RecordedEvent& e : events.events()) {
        if (e.category != TAMBER_CAT_ALARM)
            continue;
        EXPECT_EQ(e.p[0], id);
        EXPECT_EQ(e.p[1], 2);         // channel
        EXPECT_EQ(e.p[2], expected);  // device time
        EXPECT_EQ(e.p[3], 1);         // status
    }
}

// An online device that no window shows is logged out and removed at once,
// without waiting for a stream to close.
TEST_F(LoginDevicesTest, AnOnlineDeviceWithoutVideoIsLoggedOutAndRemoved)
{
    const int id = addByAddress("Gate", "gate1");
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    EXPECT_GE(Tamber_Client_RemoveDevice(id), 0); // the logout's own result
    Tamber_DeviceInfo d;
    EXPECT_EQ(Tamber_Client_GetDeviceInfo(id, &d), -2);
}

TEST_F(LoginDevicesTest, VendorWithoutConnectorTouchesNoSdk)
{
    for (int vendor : {4, 5, 7}) {
        const std::string name = "Gate";
        const auto a = sim.device(name);
        const std::string label = "v" + std::to_string(vendor);
        const int id = Tamber_Client_AddDeviceByIP(a.ip.c_str(), a.port, "admin", "gate1", vendor, label.c_str(), 0);
        ASSERT_GT(id, 0);
        bool changed = true;
        EXPECT_EQ(loginMdl()->loginDevice(id, &changed), 0) << vendor;
        EXPECT_FALSE(changed);
        EXPECT_EQ(loginMdl()->logoutDevice(id, 0), -1);
        // The next maker's device at the same address is not a duplicate.
        EXPECT_GE(Tamber_Client_RemoveDevice(id), 0);
    }
    // A device of the maker added after them logs in through the same queue:
    // once its result is there, any attempt for them would have been made.
    const int yard = addByAddress("Yard", "yard1");
    ASSERT_GT(yard, 0);
    ASSERT_TRUE(waitLoginResult(yard, 1));
    EXPECT_EQ(sim.stat("Gate", "logins"), 0);
    EXPECT_EQ(sim.stat("Gate", "login_failures"), 0);
    EXPECT_EQ(events.countOf(TAMBER_CAT_DEVICE, TAMBER_DEV_LOGIN_RESULT), 1u);
}

TEST_F(LoginDevicesTest, LogoutByHandleRequeuesAndLogoutWithoutHandleEndsTheSession)
{
    const int id = addByAddress("Gate", "gate1");
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    const int handle = record(id).LoginHandle;

    // Without a handle: logged out, state none, no new login by itself.
    EXPECT_EQ(loginMdl()->logoutDevice(id, 0), 1);
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(id), DeviceStateNone);
    EXPECT_EQ(record(id).LoginHandle, 0);
    EXPECT_EQ(loginMdl()->logoutDevice(id, 0), 0) << "nothing to do in state none";
    EXPECT_EQ(loginMdl()->listOf(id), 0);

    // A dropped session's handle is cleared and the device queued again,
    // whatever the SDK answers to the logout of a handle it no longer knows.
    CDataCenter::getInstance()->setDeviceState(id, DeviceStateDisconnected);
    CDeviceInfoManager::getInstance()->modifyDevice(id, [&](Tamber_DeviceInfo& d) { d.LoginHandle = handle; });
    EXPECT_EQ(loginMdl()->logoutDevice(id, handle), 1);
    ASSERT_TRUE(waitLoginResult(id, 1, 2));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    EXPECT_NE(record(id).LoginHandle, 0);
}

namespace {
struct Dispatched {
    QMutex mutex;
    std::vector<RequestMsg> msgs;
};
void observe(const RequestMsg& msg, CAppThread::Receiver, void* user)
{
    auto* d = static_cast<Dispatched*>(user);
    QMutexLocker l(&d->mutex);
    d->msgs.push_back(msg);
}
} // namespace

TEST_F(LoginDevicesTest, MessageTwoHundredTwoAnswersAndNotices)
{
    const int id = addByAddress("Gate", "gate1");
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    const int other = addByAddress("Hall", "hall1", 5);
    ASSERT_GT(other, 0);

    Dispatched seen;
    DispatchWatch watch(&observe, &seen);
    auto ask = [&](int device) {
        RequestMsg m;
        m.w[0] = 202;
        m.w[1] = MsgKindRequest;
        m.w[10] = device;
        CAppThread::postMessage(m);
    };
    // The observer runs on the dispatcher thread: poll what it saw.
    auto answerOf = [&](int device, int* result) {
        return waitUntil([&] {
            QMutexLocker l(&seen.mutex);
            for (const RequestMsg& m : seen.msgs) {
                if (m.w[0] == 202 && m.w[1] == MsgKindAnswer && m.w[10] == device) {
                    *result = m.w[3];
                    return true;
                }
            }
            return false;
        });
    };
    auto noticed = [&](int number, int device) {
        QMutexLocker l(&seen.mutex);
        for (const RequestMsg& m : seen.msgs) {
            if (m.w[0] == number && m.w[1] == MsgKindNotice && m.w[10] == device)
                return true;
        }
        return false;
    };

    int result = 0;
    ask(id); // already online: 1 and notice 1, no login
    ASSERT_TRUE(answerOf(id, &result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(waitUntil([&] { return noticed(1, id); }));
    ask(other); // no connector for its vendor: 0 and notice 1
    ASSERT_TRUE(answerOf(other, &result));
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(waitUntil([&] { return noticed(1, other); }));
    ask(999);
    ASSERT_TRUE(answerOf(999, &result));
    EXPECT_EQ(result, TAMBER_ERR_NOT_FOUND);

    // A login that finds other channel counts stores them and posts notice 8.
    ASSERT_EQ(sim.command("set Gate analog 8"), "OK");
    ASSERT_EQ(loginMdl()->logoutDevice(id, 0), 1);
    {
        QMutexLocker l(&seen.mutex);
        seen.msgs.clear();
    }
    ask(id);
    ASSERT_TRUE(answerOf(id, &result));
    EXPECT_EQ(result, 100);
    EXPECT_TRUE(waitUntil([&] { return noticed(8, id); }));
    EXPECT_EQ(record(id).AnalogChan, 8);
    EXPECT_EQ(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);
}

TEST_F(LoginDevicesTest, AnEditMadeDuringTheLoginSurvivesIt)
{
    int id = 0;
    ASSERT_TRUE(addHallAndEditDuringLogin("hall1", &id, [](Tamber_DeviceInfo& edited) {
        std::strcpy(edited.Name, "Renamed");
        edited.GroupID = 0;
    }));
    ASSERT_TRUE(waitLoginResult(id, 1));
    const Tamber_DeviceInfo d = record(id);
    EXPECT_STREQ(d.Name, "Renamed");
    EXPECT_EQ(d.AnalogChan, 8);
    EXPECT_STREQ(d.CloudID, "HALL0002");
    EXPECT_GT(d.LoginHandle, 0);
}

// A device queued again while the relogin thread logs it in keeps that entry,
// whatever the running login ends with: here the running login is refused for
// the old password, and the entry that the corrected password queued meanwhile
// still logs the device in.
TEST_F(LoginDevicesTest, ALoginQueuedWhileTheDeviceLogsInIsKept)
{
    int id = 0;
    ASSERT_TRUE(addHallAndEditDuringLogin("wrong", &id,
                                          [](Tamber_DeviceInfo& edited) { std::strcpy(edited.Password, "hall1"); }));
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    EXPECT_GT(record(id).LoginHandle, 0);
    EXPECT_EQ(loginMdl()->listOf(id), 0);
}

TEST_F(LoginDevicesTest, TwoLoginsOfOneDeviceAtOnceOpenOneSession)
{
    const int id = addByAddress("Gate", "gate1");
    ASSERT_TRUE(waitLoginResult(id, 1));
    ASSERT_TRUE(waitState(id, DeviceStateOnline));
    ASSERT_EQ(loginMdl()->logoutDevice(id, 0), 1);
    ASSERT_TRUE(waitUntil([&] { return sim.stat("Gate", "sessions") == 0; }));

    int results[2] = {0, 0};
    std::thread a([&] { results[0] = loginMdl()->loginDevice(id, nullptr); });
    std::thread b([&] { results[1] = loginMdl()->loginDevice(id, nullptr); });
    a.join();
    b.join();
    EXPECT_EQ(std::min(results[0], results[1]), 1);
    EXPECT_EQ(std::max(results[0], results[1]), 100);
    EXPECT_EQ(sim.stat("Gate", "sessions"), 1);
}

TEST_F(LoginDevicesTest, AutomaticAddressChangeIsOffUntilEnabled)
{
    EXPECT_FALSE(loginMdl()->autoModifyIP());
    EXPECT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    EXPECT_TRUE(loginMdl()->autoModifyIP());
    EXPECT_EQ(Tamber_Client_EnableAutoModDeviceIP(0), 1);
    EXPECT_FALSE(loginMdl()->autoModifyIP());
}

// The alarm record's time as a device sends it: a broken clock (year
// 0x80000000, fields that would carry over by years) gives no time (0)
// instead of an overflow; a good one its seconds.
TEST(LoginAlarmTime, OutOfRangeFieldsGiveNoTime)
{
    auto record = [](std::array<int32_t, 7> t) {
        std::vector<uint8_t> rec(172, 0);
        std::memcpy(rec.data() + 12, t.data(), sizeof(int32_t) * 7);
        return rec;
    };
    struct tm tm {};
    tm.tm_year = 2016 - 1900;
    tm.tm_mon = 11;
    tm.tm_mday = 1;
    tm.tm_hour = 10;
    tm.tm_sec = 5;
    tm.tm_isdst = -1;
    const auto good = record({2016, 12, 1, 4, 10, 0, 5});
    EXPECT_EQ(CLoginDeviceMdl::alarmTime(good.data(), 172), int64_t(mktime(&tm)));
    const std::array<int32_t, 7> bad[] = {
        {int32_t(0x80000000u), 1, 1, 0, 0, 0, 0}, {INT32_MAX, 1, 1, 0, 0, 0, 0}, {0, 1, 1, 0, 0, 0, 0},
        {2016, INT32_MAX, 1, 0, 0, 0, 0},         {2016, 1, INT32_MIN, 0, 0, 0, 0}, {2016, 1, 1, 0, 0, 0, INT32_MAX},
    };
    for (const auto& b : bad) {
        const auto rec = record(b);
        EXPECT_EQ(CLoginDeviceMdl::alarmTime(rec.data(), 172), 0) << b[0] << " " << b[1] << " " << b[2];
    }
    EXPECT_EQ(CLoginDeviceMdl::alarmTime(good.data(), 39), 0);
}
