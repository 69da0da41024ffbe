/*
 * Starts devsim as a child process for tests, finds the endpoints it bound, and queries it over
 * its control port. start writes a config into folder(), forks, and switches the child to
 * m_uid/m_gid when m_switch is set. It then polls until devsim writes its ports file, and stores
 * the control, cloud and device endpoints that command and the stat readers use. stop ends the
 * child and fails the current test if devsim had already exited or its log holds sanitizer output.
 * exampleIni and exampleIniAt derive configs from the example file.
 */
#include "DevSimProcess.h"
#include "Deadline.h"

#include "simproto/Net.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <grp.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {
// Gives every device section without a port "port = 0", so that devsim
// picks free ports and parallel tests never collide.
std::string withFreePorts(const std::string& ini)
{
    std::istringstream in(ini);
    std::ostringstream out;
    std::string line;
    bool inDevice = false, hasPort = false;
    // Runs when the next section header appears and at end of text, so the added line stays inside
    // the device section it belongs to.
    auto close = [&] {
        if (inDevice && !hasPort) out << "port = 0\n";
    };
    while (std::getline(in, line)) {
        std::string t = line;
        t.erase(0, t.find_first_not_of(" \t"));
        if (!t.empty() && t[0] == '[') {
            close();
            inDevice = t.rfind("[device.", 0) == 0;
            hasPort = false;
        } else if (inDevice && t.rfind("port", 0) == 0 && t.find('=') != std::string::npos &&
                   t.substr(0, t.find('=')).find_first_not_of("port \t") == std::string::npos) {
            // The key must be made only of the letters of "port" and blanks, so "ports = 1" is not
            // taken as a port line.
            hasPort = true;
        }
        out << line << "\n";
    }
    close();
    return out.str();
}

// The endpoints of devsim's ports text ("control ip port", "cloud ip
// port", "device name ip port" lines); false when it names no control.
bool parsePorts(const std::string& text, DevSimProcess::Ports& ports)
{
    std::istringstream in(text);
    std::string kind;
    while (in >> kind) {
        DevSimProcess::Address a;
        std::string name;
        if (kind == "device") in >> name;
        in >> a.ip >> a.port;
        if (kind == "control") ports.control = a;
        else if (kind == "cloud") ports.cloud = a;
        else ports.devices[name] = a;
    }
    // Success depends on the control entry alone; missing cloud or device entries stay default.
    return !ports.control.ip.empty();
}

// A missing or unreadable file yields an empty string, which start reads as "not written yet".
std::string readFile(const std::string& path)
{
    std::ifstream f(path);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
}  // namespace

std::string DevSimProcess::devsimPath() { return OSTREL_DEVSIM_PATH; }

// Drops every port, control and cloud line so that no fixed port from the example is used. The key
// is the text before '=' with trailing blanks cut. Returns empty when the file is empty or
// unreadable.
std::string DevSimProcess::exampleIni()
{
    std::ifstream in(OSTREL_DEVSIM_EXAMPLE);
    std::ostringstream out;
    std::string line;
    bool any = false;
    while (std::getline(in, line)) {
        any = true;
        std::string key = line.substr(0, line.find('='));
        key.erase(key.find_last_not_of(" \t") + 1);
        if (line.find('=') != std::string::npos && (key == "port" || key == "control" || key == "cloud"))
            continue;
        out << line << "\n";
    }
    return any ? out.str() : std::string();
}

std::string DevSimProcess::exampleIniAt(const std::vector<std::string>& addresses, int devicePort)
{
    std::ifstream in(OSTREL_DEVSIM_EXAMPLE);
    std::ostringstream out;
    std::string line;
    size_t next = 1;
    std::string section;
    while (std::getline(in, line)) {
        std::string t = line;
        t.erase(0, t.find_first_not_of(" \t"));
        std::string key = t.substr(0, t.find('='));
        key.erase(key.find_last_not_of(" \t") + 1);
        const std::string value = t.find('=') == std::string::npos ? std::string() : t.substr(t.find('=') + 1);
        if (!t.empty() && t[0] == '[') {
            // Keeps the bracketed name, e.g. "[device.cam]", for the prefix tests below.
            section = t.substr(0, t.find(']') + 1);
            out << line << "\n";
        } else if (section == "[simulator]" && (key == "control" || key == "cloud") && !value.empty()) {
            // The example's port at the first address.
            if (addresses.empty() || value.find(':') == std::string::npos) return std::string();
            out << key << " = " << addresses[0] << value.substr(value.find(':')) << "\n";
        } else if (section.rfind("[device.", 0) == 0 && key == "address" && !value.empty()) {
            if (next >= addresses.size()) return std::string();
            out << "address = " << addresses[next++] << "\nport = " << devicePort << "\n";
        } else if (section.rfind("[device.", 0) != 0 || key != "port") {
            out << line << "\n";
        }
    }
    // Empty when no device address was replaced.
    return next == 1 ? std::string() : out.str();
}

// Asks a running devsim for its "ports" text; returns default Ports when there is no answer or no
// control entry.
DevSimProcess::Ports DevSimProcess::portsOf(const Address& control)
{
    Ports ports;
    std::string answer;
    if (!simproto::controlQuery(control.ip, control.port, "ports", answer) || !parsePorts(answer, ports))
        return Ports();
    return ports;
}

bool DevSimProcess::start(const std::string& ini, std::string* error, int timeoutMs)
{
    // Ends any earlier child first, since m_pid tracks only one.
    stop();
    const std::string dir = folder();
    const std::string config = dir + "/devsim.ini", ports = dir + "/ports.txt", log = dir + "/devsim.log";
    std::ofstream(config) << withFreePorts(ini);
    // A ports file left from an earlier run would otherwise look like this run's.
    std::remove(ports.c_str());
    const std::string exe = devsimPath();
    std::vector<std::string> args = {exe, "--config", config, "--control", "127.0.0.1:0",
                                     "--cloud", "127.0.0.1:0", "--ports-file", ports};
    // The pointers refer into args, which lives until execv in the child.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // After the uid switch, the child must still read the config and create the log and ports
    // files in dir.
    if (m_switch && (::chown(dir.c_str(), m_uid, m_gid) != 0 || ::chown(config.c_str(), m_uid, m_gid) != 0)) {
        if (error) *error = "cannot hand " + dir + " to user id " + std::to_string(m_uid);
        return false;
    }
    // Taken before fork so that the child can see whether its parent already died.
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0) {
        if (error) *error = "fork failed";
        return false;
    }
    if (pid == 0) {
        const int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            ::dup2(fd, 1);
            ::dup2(fd, 2);
        }
        // setgroups and setresgid must come while the process is still privileged; once setresuid
        // runs, the ids can no longer change.
        if (m_switch && (::setgroups(0, nullptr) != 0 || ::setresgid(m_gid, m_gid, m_gid) != 0 ||
                         ::setresuid(m_uid, m_uid, m_uid) != 0)) {
            static const char kCannot[] = "cannot take the account's user id\n";
            (void)!::write(2, kCannot, sizeof kCannot - 1);
            ::_exit(126);
        }
        // devsim ends with the test process, even when that one is killed
        // (set after the change of rights, which clears it).
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent ended before prctl, no death signal would ever arrive.
        if (::getppid() != parent) ::_exit(1);
        ::execv(exe.c_str(), argv.data());
        ::_exit(127);
    }
    m_pid = pid;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(generousDeadline(timeoutMs));
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        // An exit before the ports file appears means devsim failed to start; its log is returned.
        if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            if (error) *error = "devsim exited: " + readFile(log);
            return false;
        }
        // Any non-empty ports file ends the wait; the parse result is not checked.
        const std::string text = readFile(ports);
        if (!text.empty()) {
            Ports bound;
            parsePorts(text, bound);
            m_control = bound.control;
            m_cloud = bound.cloud;
            m_devices = bound.devices;
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (error) *error = "devsim did not start in time: " + readFile(log);
    stop();
    return false;
}

void DevSimProcess::stop()
{
    if (m_pid <= 0) return;
    int status = 0;
    // devsim runs until it is told to stop: an earlier end is a crash.
    if (::waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_pid = -1;
        ADD_FAILURE() << "devsim ended on its own: " << readFile(folder() + "/devsim.log");
        return;
    }
    ::kill(m_pid, SIGTERM);
    bool ended = false;
    // 250 polls of 20 ms give devsim about five seconds to end after SIGTERM before SIGKILL.
    for (int i = 0; i < 250 && !ended; ++i) {
        ended = ::waitpid(m_pid, &status, WNOHANG) == m_pid;
        if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!ended) {
        ::kill(m_pid, SIGKILL);
        ::waitpid(m_pid, &status, 0);
    }
    m_pid = -1;
    // Sanitizer reports of devsim fail the test that ran it.
    const std::string log = readFile(folder() + "/devsim.log");
    if (log.find("Sanitizer") != std::string::npos || log.find("runtime error:") != std::string::npos)
        ADD_FAILURE() << "devsim reported: " << log;
}

DevSimProcess::Address DevSimProcess::device(const std::string& name) const
{
    const auto it = m_devices.find(name);
    // An unknown name yields a default Address.
    return it == m_devices.end() ? Address{} : it->second;
}

std::string DevSimProcess::command(const std::string& line) const
{
    std::string answer;
    // Trailing newlines are cut so callers can compare answers directly.
    if (!simproto::controlQuery(m_control.ip, m_control.port, line, answer)) return "ERR no answer";
    while (!answer.empty() && answer.back() == '\n') answer.pop_back();
    return answer;
}

// Pulls the array under key from the stats answer. For {"sent":["a","b"],"n":[1,2]}, key "sent"
// gives a, b and key "n" gives 1, 2. The array ends at the first ']' after the key; an absent key
// gives an empty list.
std::vector<std::string> DevSimProcess::statList(const std::string& device, const std::string& key) const
{
    const std::string json = command("stats " + device);
    const std::string needle = "\"" + key + "\":[";
    std::vector<std::string> out;
    const auto at = json.find(needle);
    if (at == std::string::npos) return out;
    // The entries are plain texts (no quote or bracket inside them) or
    // numbers.
    const auto end = json.find(']', at);
    if (end == std::string::npos) return out;
    for (auto p = at + needle.size(); p < end;) {
        if (json[p] == '"') {
            const auto close = json.find('"', p + 1);
            if (close == std::string::npos || close > end) break;
            out.push_back(json.substr(p + 1, close - p - 1));
            p = close + 1;
        } else {
            // The entry ends at the next comma or at the array's end, whichever comes first.
            const auto comma = std::min(json.find(',', p), end);
            out.push_back(json.substr(p, comma - p));
            p = comma;
        }
        if (p < end && json[p] == ',') ++p;
    }
    return out;
}

std::vector<long long> DevSimProcess::statNumbers(const std::string& device, const std::string& key) const
{
    std::vector<long long> out;
    // atoll turns a non-numeric entry into 0.
    for (const std::string& entry : statList(device, key)) out.push_back(std::atoll(entry.c_str()));
    return out;
}

std::vector<int> DevSimProcess::presets(const std::string& device, int channel) const
{
    // "presets":{"<channel>":[<preset>,...],...}, the last object of the line.
    const std::string json = command("stats " + device);
    std::vector<int> out;
    const auto object = json.find("\"presets\":{");
    if (object == std::string::npos) return out;
    const std::string needle = "\"" + std::to_string(channel) + "\":[";
    // The search starts at the presets object, so a matching key earlier in the line is not taken.
    // For "presets":{"2":[3,5]}, channel 2 gives 3, 5; an empty array gives none, since p starts
    // at end.
    const auto at = json.find(needle, object);
    if (at == std::string::npos) return out;
    const auto end = json.find(']', at);
    for (auto p = at + needle.size(); p < end;) {
        out.push_back(std::atoi(json.c_str() + p));
        const auto comma = json.find(',', p);
        if (comma == std::string::npos || comma > end) break;
        p = comma + 1;
    }
    return out;
}

// Reads the number right after the first occurrence of "key": in the answer; -1 when the key is
// absent, and 0 when the value is not a number.
long long DevSimProcess::stat(const std::string& device, const std::string& key) const
{
    const std::string json = command("stats " + device);
    const std::string needle = "\"" + key + "\":";
    const auto pos = json.find(needle);
    if (pos == std::string::npos) return -1;
    return std::atoll(json.c_str() + pos + needle.size());
}
