#pragma once
// The common start of the device benchmarks: a started library in a temporary
// data root with the administrator logged in and simulated devices online.
// Device d is "<name prefix><d>" at "<address prefix><d + 1>" and the given
// port (34567 unless said), password "p", as the benchmark's devsim
// configuration gives them.

#include "DevSimProcess.h"

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

using Clock = std::chrono::steady_clock;

// CPU seconds of this process so far.
inline double cpuNow()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

inline double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Whether a listening socket could be bound to ip:port now.
inline bool addressFree(const std::string& ip, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const int one = 1;  // as a server binds: a closed connection's wait does not count
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in sa{};
    sa.sin_family = AF_INET;
    sa.sin_port = htons(uint16_t(port));
    inet_pton(AF_INET, ip.c_str(), &sa.sin_addr);
    const bool ok = ::bind(fd, reinterpret_cast<sockaddr*>(&sa), sizeof sa) == 0;
    ::close(fd);
    return ok;
}

// An address prefix "127.0.N." from N = firstNet on whose devices 1..devices
// the port is free (another benchmark or a test may run at the same time on
// this machine); the first one when none is.
inline std::string freeAddressPrefix(int firstNet, int devices, int port = 34567)
{
    for (int net = firstNet; net < 255; ++net) {
        const std::string prefix = "127.0." + std::to_string(net) + ".";
        bool free = true;
        for (int d = 1; d <= devices && free; ++d)
            free = addressFree(prefix + std::to_string(d), port);
        if (free)
            return prefix;
    }
    return "127.0." + std::to_string(firstNet) + ".";
}

struct DeviceBenchSession {
    QTemporaryDir home;
    DevSimProcess sim;
    std::vector<int> ids;
    std::string error;

    bool start(const std::string& ini, int devices, const std::string& addressPrefix, const std::string& namePrefix,
               ClientEventCallback callback, int port = 34567)
    {
        qputenv("OSTREL_HOME", home.path().toLocal8Bit());
        if (!sim.start(ini, &error))
            return false;
        Tamber_Client_Init(0, callback, 0, 0);
        Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr);
        CDataCenter::getInstance()->waitLoaderIdle(10000);
        for (int d = 0; d < devices; ++d) {
            const std::string ip = addressPrefix + std::to_string(d + 1);
            ids.push_back(Tamber_Client_AddDeviceByIP(ip.c_str(), port, "admin", "p", 0,
                                                      (namePrefix + std::to_string(d)).c_str(), 0));
        }
        const auto t0 = Clock::now();
        for (int id : ids)
            while (CDataCenter::getInstance()->getDeviceState(id) != DeviceStateOnline) {
                if (secondsSince(t0) > 60) {
                    error = "devices not online";
                    return false;
                }
                QThread::msleep(5);
            }
        return true;
    }
    ~DeviceBenchSession()
    {
        Tamber_Client_UnInit();
        qunsetenv("OSTREL_HOME");
    }
};
