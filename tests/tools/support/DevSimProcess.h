#pragma once
// Starts tools/devsim for one test: writes the test's INI into a temporary
// folder, runs devsim on free ports (control, cloud and every device whose
// section gives no port), waits until it listens and stops it again.
//
//   DevSimProcess sim;
//   ASSERT_TRUE(sim.start("[device.Gate]\naddress = 127.0.0.21\npassword = x\n"));
//   auto gate = sim.device("Gate");          // ip and bound port
//   sim.command("drop Gate");                // control port
//
// devsim is also stopped when the thread that started it ends (the parent
// death signal follows the starting thread): start it from the test's thread.

#include <QTemporaryDir>

#include <cstdint>
#include <map>
#include <string>
#include <vector>
#include <sys/types.h>

class DevSimProcess {
public:
    struct Address {
        std::string ip;
        uint16_t port = 0;
    };

    DevSimProcess() = default;
    ~DevSimProcess() { stop(); }
    DevSimProcess(const DevSimProcess&) = delete;
    DevSimProcess& operator=(const DevSimProcess&) = delete;

    // Starts devsim with this configuration; waits up to timeoutMs (stretched
    // like every long deadline of the tests) for its ports. On failure *error holds devsim's output.
    bool start(const std::string& ini, std::string* error = nullptr, int timeoutMs = 60000);
    // Stops devsim (SIGTERM, then SIGKILL after 5 s). Safe to call twice.
    void stop();
    bool running() const { return m_pid > 0; }
    // Makes the next start() run devsim as this account (a test running as
    // root checks what an ordinary account's simulator does); its folder is
    // handed to the account. The account must be able to run devsimPath().
    void runAs(uid_t uid, gid_t gid)
    {
        m_switch = true;
        m_uid = uid;
        m_gid = gid;
    }
    pid_t pid() const { return m_pid; }

    Address control() const { return m_control; }
    Address cloud() const { return m_cloud; }
    // The address a device listened on at start; an empty ip when unknown.
    Address device(const std::string& name) const;
    // Sends one control command; the answer without its final line end, or
    // "ERR no answer".
    std::string command(const std::string& line) const;
    // A number from the device's "stats" JSON line (-1 when absent).
    long long stat(const std::string& device, const std::string& key) const;
    // The entries of a list of the device's "stats" JSON line, in order:
    // texts (such as "ptz", the PTZ commands it received) or numbers; empty
    // when absent.
    std::vector<std::string> statList(const std::string& device, const std::string& key) const;
    // A list of numbers of the "stats" line, such as the live streams per
    // channel ("live_open", "live_started"); empty when absent.
    std::vector<long long> statNumbers(const std::string& device, const std::string& key) const;
    // The PTZ presets that the device holds on a channel, in ascending order.
    std::vector<int> presets(const std::string& device, int channel) const;
    std::string folder() const { return m_dir.path().toStdString(); }

    static std::string devsimPath();
    // The example devices of the README (tools/devsim/example.ini) with its
    // fixed ports taken out, so that a test's devsim binds free ones; empty
    // when the file cannot be read.
    static std::string exampleIni();
    // The example devices for a simulator that a test starts otherwise than
    // through start() (a script under test), away from the example's
    // addresses: the control and cloud endpoints at addresses[0] with the
    // example's ports, the devices, in the example's order (Gate, Hall,
    // Yard, Depot), at addresses[1] and on, each on devicePort (0: a free
    // one; a test that stores the devices before the simulator starts gives
    // the example's 34567). Empty when the file cannot be read or too few
    // addresses are given. FreeLoopbackAddresses gives the addresses;
    // portsOf() reads back where the devices listen.
    static std::string exampleIniAt(const std::vector<std::string>& addresses, int devicePort = 0);

    // What a simulator reports on its control port ("ports"): its control,
    // cloud and device endpoints. An empty control ip when none answers.
    struct Ports {
        Address control;
        Address cloud;
        std::map<std::string, Address> devices;
    };
    static Ports portsOf(const Address& control);

private:
    QTemporaryDir m_dir;
    pid_t m_pid = -1;
    bool m_switch = false;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    Address m_control;
    Address m_cloud;
    std::map<std::string, Address> m_devices;
};
