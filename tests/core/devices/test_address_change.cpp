// The automatic address change against devsim. A device that answers at its
// address keeps it. One that does not is looked for by a fresh search of the
// local network (matched by its serial and MAC): found at another address
// (moved by another client or on the device itself), it is followed there
// and logged in there, unless the person gave it the address it has; found
// only where it does not answer, it is moved once, to an address that
// neither answers nor was seen by the search nor belongs to another stored
// device, but only when it never answered there (in this run or, as the
// store tells, an earlier one), nothing refused the connection there (a
// device that is only down), and it stayed unreachable there for the move's
// time. Each follow or move is event (1, 15). Where no check can be made
// nothing is moved and the error log says why, once. Most cases run as an
// ordinary account does: no ICMP socket allowed (the system's default), so
// whether a device answers is told by a connection to its port.
//
// devsim plays a device on another network that only the search reaches
// with `silent` (its port neither takes nor refuses a connection), and a
// device that is only down with `offline` (refuses) or a reboot.

#include "../api/ApiFixture.h"

#include "ChildProcess.h"
#include "DeviceTestUtil.h"

#include "store/PingHost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Yard is the device most cases add; Hall and Gate stand on the first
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
reboot_seconds = 3
)";
const char* kYardMac = "02:00:00:00:0b:13";
const char* kMoveAfter = "OSTREL_ADDRESS_MOVE_AFTER_MS";

// Event (1, 15) with the texts it passed, copied in the callback, and the
// login results of its device that came before it.
struct AddressEvent {
    int device;
    int how;
    std::string from, to;
    size_t loginsBefore;
};

class AddressChangeFixture : public ::testing::Test {
protected:
    // Starts devsim (once) and the library with a logged-in user; the
    // automatic change moves a device after moveAfterMs.
    void start(int probes, int moveAfterMs)
    {
        setReachProbes(probes);
        if (!sim.running()) {
            std::string error;
            ASSERT_TRUE(startDevsimForLogins(sim, kIni, &error)) << error;
        }
        qputenv(kMoveAfter, QByteArray::number(moveAfterMs));
        ASSERT_EQ(Tamber_Client_Init(0, &AddressChangeFixture::callback, reinterpret_cast<intptr_t>(this), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    // The program ends and starts again on the same data.
    void restart(int probes, int moveAfterMs)
    {
        Tamber_Client_UnInit();
        events.clear();
        {
            QMutexLocker l(&m_addressMutex);
            m_addressEvents.clear();
            m_logins.clear();
        }
        start(probes, moveAfterMs);
    }
    void TearDown() override
    {
        Tamber_Client_UnInit();
        setReachProbes(ReachProbeAll);
        qunsetenv(kMoveAfter);
    }
    static int callback(int category, int code, intptr_t p1, intptr_t p2, intptr_t p3, intptr_t p4, intptr_t p5,
                        intptr_t p6, intptr_t user)
    {
        auto* self = reinterpret_cast<AddressChangeFixture*>(user);
        if (category == TAMBER_CAT_DEVICE && (code == TAMBER_DEV_ADDRESS_CHANGED || code == TAMBER_DEV_LOGIN_RESULT)) {
            QMutexLocker l(&self->m_addressMutex);
            if (code == TAMBER_DEV_LOGIN_RESULT)
                ++self->m_logins[int(p1)];
            else
                self->m_addressEvents.push_back(AddressEvent{int(p1), int(p3),
                                                             p4 ? reinterpret_cast<const char*>(p4) : "",
                                                             p5 ? reinterpret_cast<const char*>(p5) : "",
                                                             self->m_logins[int(p1)]});
        }
        return EventRecorder::callback(category, code, p1, p2, p3, p4, p5, p6, self->events.user());
    }
    std::vector<AddressEvent> addressEvents() const
    {
        QMutexLocker l(&m_addressMutex);
        return m_addressEvents;
    }

    // Searches as the device manager does and adds the device of that
    // serial from the result, as the wizard and the device manager do; its
    // id.
    int addFound(const std::string& serial, const char* name, const char* password)
    {
        Tamber_LanDeviceInfo found[16];
        int count = 16;
        EXPECT_EQ(Tamber_Client_SearchDevice(found, &count, 1, 3000), 0);
        for (int i = 0; i < count; ++i)
            if (std::string(found[i].SerialNo) == serial) {
                const std::string key = std::string(found[i].SerialNo) + "_" + found[i].MAC;
                return Tamber_Client_AddDeviceByID(key.c_str(), "admin", password, 0, name, 0);
            }
        ADD_FAILURE() << serial << " was not found";
        return 0;
    }
    int addYardFound() { return addFound("YARD0003", "Yard", "yard1"); }
    // Turns the automatic change on and adds Yard from a search; its id once
    // it is online, else 0.
    int addYardOnline()
    {
        if (Tamber_Client_EnableAutoModDeviceIP(1) != 1)
            return 0;
        const int id = addYardFound();
        return id > 0 && waitUntil([&] { return online(id); }, 20000) ? id : 0;
    }
    size_t loginResults(int id) const
    {
        QMutexLocker l(&m_addressMutex);
        const auto it = m_logins.find(id);
        return it == m_logins.end() ? 0 : it->second;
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
    // The error log of the runs so far, once the library has written it out.
    QByteArray errorLogText() const
    {
        QByteArray all;
        for (const QString& name : QDir(home.file("ErrorLog")).entryList({"Ostrel_Error_Log_*.txt"}, QDir::Files)) {
            QFile f(home.file("ErrorLog/" + name));
            if (f.open(QIODevice::ReadOnly))
                all += f.readAll();
        }
        return all;
    }

    TempHome home;
    DevSimProcess sim;
    EventRecorder events;
    mutable QMutex m_addressMutex;
    std::vector<AddressEvent> m_addressEvents;
    std::map<int, size_t> m_logins;
};

struct Case {
    const char* name;
    int probes;           // what the system lets this account check with
    const char* outage;   // what Yard does from before it is added on
    int moveAfterMs;      // the move's time
    const char* expected; // Yard's address in the end
    int moves;            // address changes the error log tells of
    size_t attempts;      // logins to wait for when Yard stays unreachable
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class AddressChangeTest : public AddressChangeFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override { start(GetParam().probes, GetParam().moveAfterMs); }
};

// Devices whose address changes or that go down while the program runs, with
// every check this system allows (as root here, an echo to any loopback
// address answers: the device's port tells whether it is there).
class RunTimeAddressTest : public AddressChangeFixture {
protected:
    void SetUp() override { start(ReachProbeAll, 0); }
};

} // namespace

TEST_P(AddressChangeTest, ADeviceMovesOnlyWhenItNeverAnsweredAndStaysUnreachableForItsTime)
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
    if (c.outage) {
        ASSERT_EQ(sim.command(c.outage), "OK");
    }
    const int stored = Tamber_Client_AddDeviceByIP("127.0.0.14", yard->TCPPort, "admin", "x", 0, "ByHand", 0);
    ASSERT_GT(stored, 0);

    // Added from the search result, as the wizard and the device manager do.
    const std::string key = std::string(yard->SerialNo) + "_" + yard->MAC;
    const int id = Tamber_Client_AddDeviceByID(key.c_str(), "admin", "yard1", 0, "Yard", 0);
    ASSERT_GT(id, 0);
    EXPECT_EQ(address(id), "127.0.0.13");

    if (!c.outage) {
        ASSERT_TRUE(waitUntil([&] { return online(id); }, 20000));
        EXPECT_EQ(sim.stat("Yard", "logins"), 1);
        EXPECT_EQ(sim.stat("Yard", "login_failures"), 0);
    } else if (c.moves) {
        // Moved onto this network, where it answers and logs in.
        ASSERT_TRUE(waitUntil([&] { return online(id); }, 120000)) << loginResults(id);
    } else {
        // Logged in again and again, each time after the address check: by
        // then a change would have come.
        ASSERT_TRUE(waitUntil([&] { return loginResults(id) >= c.attempts; }, 120000)) << loginResults(id);
        EXPECT_FALSE(online(id));
    }
    EXPECT_EQ(address(id), c.expected);
    EXPECT_EQ(simAddress("Yard"), c.expected);
    EXPECT_EQ(address(stored), "127.0.0.14");
    EXPECT_EQ(simAddress("Hall"), "127.0.0.11");
    EXPECT_EQ(simAddress("Gate"), "127.0.0.12");

    // The person is told of each move: the device, where it was, where it
    // is; it came after a failed check at least: the first check that finds
    // a device unreachable only starts its time.
    const std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), size_t(c.moves));
    for (const AddressEvent& e : told) {
        EXPECT_EQ(e.device, id);
        EXPECT_EQ(e.how, TAMBER_ADDRESS_MOVED);
        EXPECT_EQ(e.from, yardAddress);
        EXPECT_EQ(e.to, c.expected);
        EXPECT_GE(e.loginsBefore, 1u);
    }

    Tamber_Client_UnInit();
    const QByteArray log = errorLogText();
    EXPECT_EQ(log.count("Automatic address change: device Yard does not answer at 127.0.0.13 and never did; searches "
                        "found it there for "),
              c.moves)
        << log.toStdString();
    EXPECT_EQ(log.count("; moved to "), c.moves);
    EXPECT_EQ(log.count("Add device succeed"), 2) << "one line per add";
    if (c.probes == 0) {
        EXPECT_EQ(log.count("may not send ICMP echo requests"), 1) << log.toStdString();
        EXPECT_EQ(log.count("the system refused a TCP connection"), 1);
        EXPECT_EQ(log.count("ping result unknown"), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    OrdinaryAccount, AddressChangeTest,
    ::testing::Values(Case{"AnsweringDeviceKeepsItsAddress", ReachProbeTcp, nullptr, 0, "127.0.0.13", 0, 0},
                      // 11 and 12 were seen by the search, 13 is its own,
                      // 14 belongs to the device stored by hand.
                      Case{"UnreachableDeviceMovesOnceAfterItsTime", ReachProbeTcp, "silent Yard 3600", 3000,
                           "127.0.0.15", 1, 0},
                      Case{"UnreachableDeviceStaysWithinItsTime", ReachProbeTcp, "silent Yard 3600", 3600000,
                           "127.0.0.13", 0, 2},
                      // Refused at its address: something holds it, the
                      // device is only down.
                      Case{"RefusingDeviceIsOnlyDown", ReachProbeTcp, "offline Yard 3600", 0, "127.0.0.13", 0, 4},
                      Case{"NoCheckPossibleMovesNothing", 0, "silent Yard 3600", 0, "127.0.0.13", 0, 2}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// Where the system lets the account send an echo (root, or a group allowed
// to ping), the device on another network is moved all the same, after its
// time.
INSTANTIATE_TEST_SUITE_P(EchoAllowed, AddressChangeTest,
                         ::testing::Values(Case{"UnreachableDeviceMovesOnceAfterItsTime", ReachProbeAll,
                                                "silent Yard 3600", 3000, "127.0.0.15", 1, 0}),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A device that answered in this run and then goes down for a while is never
// moved, however it goes down and however short the move's time: a reboot
// or a firmware upgrade asked by this program, a device that refuses connections (busy, its
// service restarting), one that answers nothing at all. Each time it comes
// back at its own address and is logged in there (the reboot moved the
// devices of a whole tree, and a device refusing for 8 s was moved).
TEST_F(RunTimeAddressTest, ADeviceThatIsOnlyDownIsNeverMoved)
{
    const int id = addYardOnline();
    ASSERT_GT(id, 0);
    QTemporaryDir dir;
    const QByteArray firmware = firmwareFile(dir, "yard.bin", "SIMFW", 200000).toLocal8Bit();
    const char* outages[] = {"reboot", "upgrade", "offline Yard 8", "silent Yard 8"};
    int logins = 1;
    for (const char* outage : outages) {
        SCOPED_TRACE(outage);
        const size_t before = loginResults(id);
        if (std::string(outage) == "reboot") {
            ASSERT_EQ(Tamber_Client_RebootDevice(id), 1);
            ASSERT_TRUE(waitUntil([&] { return sim.stat("Yard", "reboots") == 1; }));
        } else if (std::string(outage) == "upgrade") {
            // The upgrade logs in on its own; the device restarts at its end.
            ASSERT_EQ(Tamber_Client_StartDeviceUpgrade(id, firmware.constData(), 0, 0), 1);
            ASSERT_TRUE(waitUntil([&] { return sim.stat("Yard", "reboots") == 2; }, 60000));
            ++logins;
        } else {
            ASSERT_EQ(sim.command(outage), "OK");
        }
        // Its drop was noticed and it logged in again (after an address
        // check each time), where it always was. A login that began while
        // it was silent may end in success once it is back: one result.
        ASSERT_TRUE(waitUntil([&] { return loginResults(id) >= before + 1 && online(id); }, 120000))
            << loginResults(id) - before;
        EXPECT_EQ(sim.stat("Yard", "logins"), ++logins);
        EXPECT_EQ(address(id), "127.0.0.13");
        EXPECT_EQ(simAddress("Yard"), "127.0.0.13");
    }
    EXPECT_TRUE(addressEvents().empty());
    Tamber_Client_UnInit();
    EXPECT_EQ(errorLogText().count("Automatic address change"), 0) << errorLogText().toStdString();
}

// What tells that a device answered survives a restart: a device that logged
// in in an earlier run and is off while the program starts is not moved (it
// was, at every start); one that never answered anywhere is moved in a later
// run when its time passes there, and not again at the start after, when it
// is off again.
TEST_F(AddressChangeFixture, AfterARestartOnlyADeviceThatNeverAnsweredIsMoved)
{
    start(ReachProbeTcp, 3600000);
    const int yard = addYardOnline();
    ASSERT_GT(yard, 0);
    ASSERT_EQ(sim.command("silent Gate 3600"), "OK");
    const int gate = addFound("GATE0001", "Gate", "gate1");
    ASSERT_GT(gate, 0);
    ASSERT_TRUE(waitUntil([&] { return loginResults(gate) >= 1; }, 60000));
    ASSERT_TRUE(addressEvents().empty());

    // Yard is off while the program starts; the move's time is short now.
    ASSERT_EQ(sim.command("silent Yard 3600"), "OK");
    restart(ReachProbeTcp, 0);
    ASSERT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    // 11 Hall and 13 Yard were seen by the search, 12 is its own.
    ASSERT_TRUE(waitUntil([&] { return online(gate); }, 120000)) << loginResults(gate);
    EXPECT_EQ(address(gate), "127.0.0.14");
    EXPECT_EQ(simAddress("Gate"), "127.0.0.14");
    ASSERT_TRUE(waitUntil([&] { return loginResults(yard) >= 2; }, 120000)) << loginResults(yard);
    EXPECT_EQ(address(yard), "127.0.0.13");
    EXPECT_EQ(simAddress("Yard"), "127.0.0.13");
    std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].device, gate);
    EXPECT_EQ(told[0].how, TAMBER_ADDRESS_MOVED);

    // Gate logged in at its new address: off at the next start, it stays.
    ASSERT_EQ(sim.command("silent Gate 3600"), "OK");
    restart(ReachProbeTcp, 0);
    ASSERT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    ASSERT_TRUE(waitUntil([&] { return loginResults(gate) >= 2; }, 120000)) << loginResults(gate);
    EXPECT_EQ(address(gate), "127.0.0.14");
    EXPECT_EQ(simAddress("Gate"), "127.0.0.14");
    EXPECT_TRUE(addressEvents().empty());
    Tamber_Client_UnInit();
    EXPECT_EQ(errorLogText().count("; moved to "), 1) << errorLogText().toStdString();
}

// Another client, or the device's own menu, changes Yard's address while the
// program has it online, twice: each time the program follows it to where
// the search finds it, logs in there and keeps that address, and moves it
// nowhere else (two clients sharing a device moved it after every change the
// other made).
TEST_F(RunTimeAddressTest, ADeviceMovedFromOutsideIsFollowedNotMovedAgain)
{
    const int id = addYardOnline();
    ASSERT_GT(id, 0);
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
    const int id = addYardOnline();
    ASSERT_GT(id, 0);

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

// The person edits a device online at 127.0.0.13 to an address where it does
// not stand: the record keeps the address typed (it was put back within a
// second, with a tip that the device had moved from there), the person is
// told once where the search finds it, and the device itself is not
// touched. Edited back, it logs in at once.
TEST_F(RunTimeAddressTest, AnAddressThePersonTypedStandsAndWhereTheDeviceAnswersIsTold)
{
    const int id = addYardOnline();
    ASSERT_GT(id, 0);
    Tamber_DeviceInfo d;
    ASSERT_EQ(Tamber_Client_GetDeviceInfo(id, &d), 1);
    std::strcpy(d.Address, "127.0.0.31");
    const size_t before = loginResults(id);
    ASSERT_EQ(Tamber_Client_EditDevice(id, &d), 1);
    ASSERT_TRUE(waitUntil([&] { return loginResults(id) >= before + 3; }, 60000)) << loginResults(id) - before;
    EXPECT_EQ(address(id), "127.0.0.31");
    EXPECT_FALSE(online(id));
    EXPECT_EQ(simAddress("Yard"), "127.0.0.13");
    std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].device, id);
    EXPECT_EQ(told[0].how, TAMBER_ADDRESS_ELSEWHERE);
    EXPECT_EQ(told[0].from, "127.0.0.31");
    EXPECT_EQ(told[0].to, "127.0.0.13");

    std::strcpy(d.Address, "127.0.0.13");
    ASSERT_EQ(Tamber_Client_EditDevice(id, &d), 1);
    ASSERT_TRUE(waitUntil([&] { return online(id); }, 30000));
    EXPECT_EQ(address(id), "127.0.0.13");
    EXPECT_EQ(addressEvents().size(), 1u);
    Tamber_Client_UnInit();
    const QByteArray log = errorLogText();
    EXPECT_EQ(log.count("Automatic address change: device Yard does not answer at 127.0.0.31, the address it was "
                        "given; the search finds it at 127.0.0.13: its address is left as given"),
              1)
        << log.toStdString();
    EXPECT_EQ(log.count("followed there"), 0);
}

namespace {
// The second client of SharedDevices, run as a child of the test binary:
// the folder it reports to, and what it reports.
const char* kSecondClientDir = "OSTREL_TEST_SECOND_CLIENT";

bool fileThere(const QString& path) { return QFile::exists(path); }
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path + ".part");
    if (f.open(QIODevice::WriteOnly) && f.write(text) == text.size()) {
        f.close();
        QFile::rename(path + ".part", path);
    }
}
} // namespace

// Two programs with the automatic change on share Yard, which answers, and
// Hall, which stands on another network. Yard goes down for a while: neither
// moves it (each moved it once per outage, and it ended away from its
// network). Hall is moved once, by the program whose time passes first; the
// other follows it there instead of moving it again.
TEST_F(AddressChangeFixture, TwoProgramsSharingDevicesMoveNoneTwice)
{
    start(ReachProbeTcp, 2000);
    const int yard = addYardOnline();
    ASSERT_GT(yard, 0);
    ASSERT_EQ(sim.command("silent Hall 3600"), "OK");

    // The other program: the same devices, a long time before a move, so
    // that this one moves Hall first.
    QTemporaryDir talk;
    ASSERT_TRUE(talk.isValid());
    ChildProcess other;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(kSecondClientDir, talk.path());
    env.insert(kMoveAfter, "3600000");
    // The child runs the one test it is named, whatever share this is.
    env.remove("GTEST_TOTAL_SHARDS");
    env.remove("GTEST_SHARD_INDEX");
    other.setProcessEnvironment(env);
    other.setProcessChannelMode(QProcess::ForwardedChannels);
    other.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=SecondClient.SharesTheDevices", "--gtest_brief=1"});
    ASSERT_TRUE(other.waitForStarted());
    const auto endOther = [&] {
        writeFile(talk.filePath("stop"), "stop");
        if (!other.waitForFinished(60000))
            other.kill();
        other.waitForFinished(5000);
    };
    if (!waitUntil([&] { return fileThere(talk.filePath("ready")); }, 120000)) {
        endOther();
        FAIL() << "the other program did not get Yard online";
    }

    ASSERT_EQ(sim.command("offline Yard 8"), "OK");
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Yard", "logins") >= 4 && online(yard); }, 120000))
        << sim.command("stats Yard");
    EXPECT_EQ(simAddress("Yard"), "127.0.0.13");

    // Now this program has Hall too, and counts its time.
    const int hall = addFound("HALL0002", "Hall", "hall1");
    ASSERT_GT(hall, 0);
    EXPECT_TRUE(waitUntil([&] { return online(hall); }, 120000));
    // Both log in at Hall's new address.
    EXPECT_TRUE(waitUntil([&] { return sim.stat("Hall", "logins") >= 2; }, 180000)) << sim.command("stats Hall");
    endOther();
    EXPECT_EQ(other.exitCode(), 0);
    QFile reportFile(talk.filePath("report"));
    ASSERT_TRUE(reportFile.open(QIODevice::ReadOnly));
    const QByteArray report = reportFile.readAll();

    const std::string moved = simAddress("Hall");
    EXPECT_NE(moved, "127.0.0.11");
    EXPECT_EQ(address(hall), moved);
    EXPECT_EQ(simAddress("Yard"), "127.0.0.13");
    const std::vector<AddressEvent> told = addressEvents();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0].device, hall);
    EXPECT_EQ(told[0].how, TAMBER_ADDRESS_MOVED);
    // The other program followed Hall and nothing else.
    EXPECT_EQ(report, QByteArray("Yard 127.0.0.13\nHall " + QByteArray::fromStdString(moved)
                                 + "\nevent Hall followed 127.0.0.11 " + QByteArray::fromStdString(moved) + "\n"))
        << report.toStdString();
}

namespace {
class SecondClient : public AddressChangeFixture {};
} // namespace

// The other program of TwoProgramsSharingDevicesMoveNoneTwice: adds Yard and
// Hall with the automatic change on, says when Yard is online, and at the
// end reports the addresses it keeps and what it was told.
TEST_F(SecondClient, SharesTheDevices)
{
    const QString dir = qEnvironmentVariable(kSecondClientDir);
    if (dir.isEmpty())
        GTEST_SKIP() << "runs as the child of AddressChangeFixture.TwoProgramsSharingDevicesMoveNoneTwice";
    setReachProbes(ReachProbeTcp);
    ASSERT_EQ(Tamber_Client_Init(0, &AddressChangeFixture::callback, reinterpret_cast<intptr_t>(this), 0), 0);
    ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
    ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
    ASSERT_EQ(Tamber_Client_EnableAutoModDeviceIP(1), 1);
    const int yard = addYardFound();
    const int hall = addFound("HALL0002", "Hall", "hall1");
    ASSERT_GT(yard, 0);
    ASSERT_GT(hall, 0);
    // Yard online, Hall found unreachable where it stands.
    ASSERT_TRUE(waitUntil([&] { return online(yard) && loginResults(hall) >= 1; }, 60000));
    writeFile(dir + "/ready", "ready");
    ASSERT_TRUE(waitUntil([&] { return fileThere(dir + "/stop"); }, 600000));
    QByteArray report = QByteArray("Yard ") + address(yard).c_str() + "\nHall " + address(hall).c_str() + "\n";
    for (const AddressEvent& e : addressEvents()) {
        const char* how = e.how == TAMBER_ADDRESS_FOLLOWED ? "followed"
                          : e.how == TAMBER_ADDRESS_MOVED  ? "moved"
                                                           : "elsewhere";
        report += QByteArray("event ") + (e.device == yard ? "Yard" : "Hall") + " " + how + " " + e.from.c_str() + " "
                  + e.to.c_str() + "\n";
    }
    writeFile(dir + "/report", report);
}
