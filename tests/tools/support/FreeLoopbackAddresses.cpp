#include "FreeLoopbackAddresses.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
constexpr int kFirst = 100, kLast = 254;

// Holds the address for this process: an abstract local socket bound to a
// name made of it. -1 when another process holds it.
int hold(const std::string& address)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_un sa{};
    sa.sun_family = AF_UNIX;
    const std::string name = "ostrel-test-loopback-" + address;
    // sun_path[0] stays 0: the abstract namespace, no file, for every account.
    std::memcpy(sa.sun_path + 1, name.data(), std::min(name.size(), sizeof sa.sun_path - 1));
    const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(fd, reinterpret_cast<sockaddr*>(&sa), len) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}
}  // namespace

std::vector<std::string> FreeLoopbackAddresses::listening()
{
    // /proc/net/tcp: "sl local_address rem_address st ...", the local
    // address as the hexadecimal of the address word in memory, then ":port";
    // state 0A is LISTEN.
    std::vector<std::string> out;
    std::ifstream in("/proc/net/tcp");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string slot, local, remote, state;
        if (!(fields >> slot >> local >> remote >> state) || state != "0A") continue;
        in_addr a{};
        a.s_addr = in_addr_t(std::strtoul(local.substr(0, local.find(':')).c_str(), nullptr, 16));
        char text[INET_ADDRSTRLEN] = {};
        if (::inet_ntop(AF_INET, &a, text, sizeof text)) out.emplace_back(text);
    }
    return out;
}

FreeLoopbackAddresses::FreeLoopbackAddresses(int count)
{
    const std::vector<std::string> taken = listening();
    // From a place of its own in the range, so that tests starting together
    // rarely try the same addresses first.
    const int span = kLast - kFirst + 1;
    const int start = int(::getpid() % span);
    for (int i = 0; i < span && int(m_addresses.size()) < count; ++i) {
        const std::string address = "127.0.0." + std::to_string(kFirst + (start + i) % span);
        if (std::find(taken.begin(), taken.end(), address) != taken.end()) continue;
        const int fd = hold(address);
        if (fd < 0) continue;
        m_holds.push_back(fd);
        m_addresses.push_back(address);
    }
    m_ok = int(m_addresses.size()) == count;
    if (!m_ok)
        m_why = "only " + std::to_string(m_addresses.size()) + " of " + std::to_string(count) +
                " loopback addresses 127.0.0." + std::to_string(kFirst) + "-" + std::to_string(kLast) +
                " are free of listeners and of other tests";
}

FreeLoopbackAddresses::~FreeLoopbackAddresses()
{
    for (const int fd : m_holds) ::close(fd);
}
