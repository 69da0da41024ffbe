// The automatic address change against devsim. A device that answers at its
// address keeps it. One that does not is looked for by a fresh search of the
// local network (matched by its serial and MAC): found at another address
// (moved by another client or on the device itself), it is followed there
// and logged in there; found only where it does not answer, it is moved once,
// to an address that neither answers nor was seen by the search nor belongs
// to another stored device. Each follow or move is event (1, 15). Where no
// check can be made nothing is moved and the error log says why, once. The
// cases that move run as an ordinary account does: no ICMP socket allowed
// (the system's default), so whether a device answers is told by a
// connection to its port.

#include "../api/ApiFixture.h"

#include "DeviceTestUtil.h"

#include "store/PingHost.h"

#include <QDir>
#include <QFile>
#include <QMutex>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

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
const char* kYardMac = "02:00:00:00:0b:13";

// Event (1, 15) with the texts it passed, copied in the callback.
struct AddressEvent {
    int device;
    int how;
    std::string from, to;
};

class AddressChangeFixture : public ::testing::Test {
protected:
    void start(int probes)
    {
        setReachProbes(probes);
        std::string error;
        ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, &AddressChangeFixture::callback, reinterpret_cast<intptr_t>(this), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    void TearDown() override
    {
        Tamber_Client_UnInit();
        setReachProbes(ReachProbeAll);
    }
    static int callback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                        intptr_t p6, intptr_t user)
    {
        auto* self = reinterpret_cast<AddressChangeFixture*>(user);
        if (category == TAMBER_CAT_DEVICE && code == TAMBER_DEV_ADDRESS_CHANGED) {
            QMutexLocker l(&self->m_addressMutex);
            self->m_addressEvents.push_back(AddressEvent{int(p1), int(p3), p4 ? reinterpret_cast<const char*>(p4) : "",
                                                         p5 ? reinterpret_cast<const char*>(p5) : ""});
        }
        return EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, self->events.user());
    }
    std::vector<AddressEvent> addressEvents() const
    {
        QMutexLocker l(&m_addressMutex);
        return m_addressEvents;
    }

    // Searches as the device manager does and adds Yard from the result, as
    // the wizard and the device manager do; its id.
    int addYardFound()
    {
        Tamber_LanDeviceInfo found[16];
        int count = 16;
        EXPECT_EQ(Tamber_Client_SearchDevice(found, &count, 1, 3000), 0);
        EXPECT_EQ(count, 3);
        for (int i = 0; i < count; ++i)
            if (std::string(found[i].SerialNo) == "YARD0003") {
                const std::string key = std::string(found[i].SerialNo) + "_" + found[i].MAC;
                return Tamber_Client_AddDeviceByID(key.c_str(), "admin", "yard1", 0, "Yard", 0);
            }
        ADD_FAILURE() << "Yard was not found";
        return 0;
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
    bool online(int id) const { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; }
    std::string simAddress(const char* name) const
    {
        const std::string stats = sim.command(std::string("stats ") + name);
        const size_t at = stats.find("\"ip\":\"");
        return at == std::string::npos ? std::string() : stats.substr(at + 6, stats.find('"', at + 6) - at - 6);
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
    mutable QMutex m_addressMutex;
    std::vector<AddressEvent> m_addressEvents;
};

struct Case {
    const char* name;
    int probes;           // what the system lets this account check with
    bool yardSilent;      // Yard refuses every connection
    const char* expected; // Yard's address in the end
    int moves;            // address changes the error log tells of
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AddressChangeTest : public AddressChangeFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { start(GetParam().probes); }
};

// Devices whose address changes while the program runs, with every check
// this system allows (as root here, an echo to any loopback address answers:
// the device's port tells whether it is there).
class RunTimeAddressTest : public AddressChangeFixture {
protected:
    void SetUp() override { start(ReachProbeAll); }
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
    const std::string yardAddress = yard->IPAddress;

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

    // The person is told of each move: the device, where it was, where it is.
    const std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), size_t(c.moves));
    for (const AddressEvent& e : told) {
        EXPECT_EQ(e.device, id);
        EXPECT_EQ(e.how, TAMBER_ADDRESS_MOVED);
        EXPECT_EQ(e.from, yardAddress);
        EXPECT_EQ(e.to, c.expected);
    }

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

// Another client, or the device's own menu, changes Yard's address while the
// program has it online, twice: each time the program follows it to where
// the search finds it, logs in there and keeps that address, and moves it
// nowhere else (two clients sharing a device moved it after every change the
// other made).
TEST_F(RunTimeAddressTest, ADeviceMovedFromOutsideIsFollowedNotMovedAgain)
{
    ASSERT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    const int id = addYardFound();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(waitUntil([&] { return online(id); }, 20000));
    ASSERT_EQ(address(id), "127.0.0.13");
    const Tamber_DeviceInfo before = [&] {
        Tamber_DeviceInfo d;
        Tamber_Client_GetDeviceInfo(id, &d);
        return d;
    }();

    const char* moves[][2] = {{"127.0.0.13", "127.0.0.23"}, {"127.0.0.23", "127.0.0.24"}};
    int logins = 1;
    for (const auto& m : moves) {
        ASSERT_EQ(sim.command(std::string("setnet ") + kYardMac + " " + m[1] + " 255.0.0.0 127.0.0.1 0 admin yard1"),
                  "OK");
        ++logins;
        ASSERT_TRUE(waitUntil([&] { return address(id) == m[1] && online(id); }, 30000))
            << address(id) << " " << sim.command("stats Yard");
        EXPECT_EQ(simAddress("Yard"), m[1]) << "the device itself was not moved again";
        EXPECT_EQ(sim.stat("Yard", "logins"), logins);
    }
    // Stored there, with nothing else of the record changed.
    Tamber_DeviceInfo after;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &after), 1);
    EXPECT_STREQ(after.Address, "127.0.0.24");
    EXPECT_EQ(after.Port, before.Port);
    EXPECT_STREQ(after.Name, "Yard");
    EXPECT_STREQ(after.MAC, before.MAC);
    EXPECT_STREQ(after.Password, "yard1");

    const std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), 2u);
    for (size_t i = 0; i < told.size(); ++i) {
        EXPECT_EQ(told[i].device, id);
        EXPECT_EQ(told[i].how, TAMBER_ADDRESS_FOLLOWED);
        EXPECT_EQ(told[i].from, moves[i][0]);
        EXPECT_EQ(told[i].to, moves[i][1]);
    }
    Tamber_Client_UnInit();
    const QByteArray log = errorLogText();
    EXPECT_EQ(log.count("the search finds it at 127.0.0.23: followed there"), 1) << log.toStdString();
    EXPECT_EQ(log.count("the search finds it at 127.0.0.24: followed there"), 1);
    EXPECT_EQ(log.count("; moved to "), 0);
}

// A device found at a new address that does not take connections there yet
// (a device takes a while to come up after an address change) is followed
// there and waited for, not moved on: after several failed logins at its new
// address it still has it.
TEST_F(RunTimeAddressTest, ADeviceStillComingUpAtItsNewAddressIsNotMovedOn)
{
    ASSERT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    const int id = addYardFound();
    ASSERT_GT(id, 0);
    ASSERT_TRUE(waitUntil([&] { return online(id); }, 20000));

    ASSERT_EQ(sim.command("offline Yard 3600"), "OK");
    ASSERT_EQ(sim.command(std::string("setnet ") + kYardMac + " 127.0.0.23 255.0.0.0 127.0.0.1 0 admin yard1"), "OK");
    ASSERT_TRUE(waitUntil([&] { return address(id) == "127.0.0.23"; }, 30000)) << address(id);
    const size_t atFollow = loginResults(id);
    ASSERT_TRUE(waitUntil([&] { return loginResults(id) >= atFollow + 3; }, 30000)) << loginResults(id);
    EXPECT_EQ(address(id), "127.0.0.23");
    EXPECT_EQ(simAddress("Yard"), "127.0.0.23");
    const std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].how, TAMBER_ADDRESS_FOLLOWED);
}
