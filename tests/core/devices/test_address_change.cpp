// The automatic address change against devsim, as an ordinary account runs
// it: no ICMP socket allowed (the system's default), so whether a device
// answers is told by a connection to its port. A device that answers keeps
// its address; one that does not is moved once, to an address that neither
// answers nor was seen by the search nor belongs to another stored device;
// where no check can be made nothing is moved and the error log says why,
// once.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"

#include "store/PingHost.h"

#include <QDir>
#include <QFile>

#include <cstring>
#include <ostream>
#include <string>

namespace {

// Yard is the device the cases add; Hall and Gate stand on the first
// addresses an automatic change would try.
const char* kIni = R"(
[device.Hall]
address = 127.0.0.11
password = hall1
serial = HALL0002
mac = 02:00:00:00:0b:11
analog = 1

[device.Gate]
address = 127.0.0.12
password = gate1
serial = GATE0001
mac = 02:00:00:00:0b:12
analog = 1

[device.Yard]
address = 127.0.0.13
password = yard1
serial = YARD0003
mac = 02:00:00:00:0b:13
analog = 1
)";

struct Case {
    const char* name;
    int probes;           // what the system lets this account check with
    bool yardSilent;      // Yard refuses every connection
    const char* expected; // Yard's address in the end
    int moves;            // address changes the error log tells of
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AddressChangeTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override
    {
        setReachProbes(GetParam().probes);
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    void TearDown() override
    {
        Tamber_Client_UnInit();
        setReachProbes(ReachProbeAll);
    }

    size_t loginResults(int id) const
    {
        size_t n = 0;
        for (const RecordedEvent& e : events.events())
            n += e.category == TAMBER_CAT_DEVICE && e.code == TAMBER_DEV_LOGIN_RESULT && e.p[0] == id;
        return n;
    }
    std::string address(int id) const
    {
        Tamber_DeviceInfo d;
        std::memset(&d, 0, sizeof d);
        return Tamber_Client_GetDeviceInfo(id, &d) == 1 ? std::string(d.Address) : std::string();
    }
    // The run's error log, once the library has written it out.
    QByteArray errorLogText() const
    {
        const QStringList logs = QDir(home.file("ErrorLog")).entryList({"Ostrel_Error_Log_*.txt"}, QDir::Files);
        QFile f(home.file("ErrorLog/" + (logs.isEmpty() ? QString() : logs.first())));
        return logs.size() == 1 && f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    TempHome home;
    DevSimProcess sim;
    EventRecorder events;
};

} // namespace

TEST_P(AddressChangeTest, ADeviceMovesOnlyWhenItDoesNotAnswerAndOnlyOnce)
{
    const Case& c = GetParam();
    ASSERT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    Tamber_LanDeviceInfo found[16];
    int count = 16;
    ASSERT_EQ(Tamber_Client_SearchDevice(found, &count, 1, 3000), 0);
    ASSERT_EQ(count, 3);
    const Tamber_LanDeviceInfo* yard = nullptr;
    for (int i = 0; i < count; ++i)
        if (std::string(found[i].SerialNo) == "YARD0003")
            yard = &found[i];
    ASSERT_NE(yard, nullptr);

    // Hall does not answer, yet the search saw it at its address: no free
    // one. Nor is the address of a device stored by hand, which does not
    // answer either.
    ASSERT_EQ(sim.command("offline Hall 3600"), "OK");
    if (c.yardSilent) {
        ASSERT_EQ(sim.command("offline Yard 3600"), "OK");
    }
    const int stored = Tamber_Client_AddDeviceByIP("127.0.0.14", yard->TCPPort, "admin", "x", 0, "ByHand", 0);
    ASSERT_GT(stored, 0);

    // Added from the search result, as the wizard and the device manager do.
    const std::string key = std::string(yard->SerialNo) + "_" + yard->MAC;
    const int id = Tamber_Client_AddDeviceByID(key.c_str(), "admin", "yard1", 0, "Yard", 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(address(id), "127.0.0.13");

    if (!c.yardSilent) {
        ASSERT_TRUE(waitUntil([&] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; },
                              20000));
        EXPECT_EQ(sim.stat("Yard", "logins"), 1);
        EXPECT_EQ(sim.stat("Yard", "login_failures"), 0);
    } else {
        // Logged in again and again, each time after the address check: by
        // the fourth attempt a second change would have come.
        ASSERT_TRUE(waitUntil([&] { return loginResults(id) >= 4; }, 60000)) << loginResults(id);
        EXPECT_NE(CDataCenter::getInstance()->getDeviceState(id), DeviceStateOnline);
    }
    EXPECT_EQ(address(id), c.expected);
    EXPECT_NE(sim.command("stats Yard").find(std::string("\"ip\":\"") + c.expected + "\""), std::string::npos)
        << sim.command("stats Yard");
    EXPECT_EQ(address(stored), "127.0.0.14");
    EXPECT_NE(sim.command("stats Hall").find("\"ip\":\"127.0.0.11\""), std::string::npos);
    EXPECT_NE(sim.command("stats Gate").find("\"ip\":\"127.0.0.12\""), std::string::npos);

    Tamber_Client_UnInit();
    const QByteArray log = errorLogText();
    EXPECT_EQ(log.count("Automatic address change: device Yard does not answer at 127.0.0.13; moved to "), c.moves)
        << log.toStdString();
    EXPECT_EQ(log.count("Add device succeed"), 2) << "one line per add";
    if (c.probes == 0) {
        EXPECT_EQ(log.count("may not send ICMP echo requests"), 1) << log.toStdString();
        EXPECT_EQ(log.count("the system refused a TCP connection"), 1);
        EXPECT_EQ(log.count("ping result unknown"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrdinaryAccount, AddressChangeTest,
    ::testing::Values(Case{"AnsweringDeviceKeepsItsAddress", ReachProbeTcp, false, "127.0.0.13", 0},
                      // 11 and 12 were seen by the search, 13 is its own,
                      // 14 belongs to the device stored by hand.
                      Case{"SilentDeviceMovesOnceToAFreeAddress", ReachProbeTcp, true, "127.0.0.15", 1},
                      Case{"NoCheckPossibleMovesNothing", 0, true, "127.0.0.13", 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
