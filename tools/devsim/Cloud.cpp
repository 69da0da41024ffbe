// The cloud service: accounts with their device lists and the update offer,
// over the simulator's binary framing.
#include "Simulator.h"

#include "simproto/Net.h"

#include <algorithm>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace devsim {

using namespace simproto;

namespace {
// Cloud result codes.
constexpr int32_t kCloudOk = 1;
constexpr int32_t kCloudNoUser = -21;
constexpr int32_t kCloudBadPassword = -22;
constexpr int32_t kCloudExists = -9;
constexpr int32_t kCloudNotFound = -10;
constexpr int32_t kCloudBadRequest = -30;

// Splits a version text into its runs of digits, e.g. "1.10.2-rc3" gives {1, 10, 2, 3}. Any other
// character ends a run, and each run is capped at 1000000000 so that a long run of digits cannot
// overflow.
std::vector<long> versionNumbers(const std::string& v)
{
    std::vector<long> out;
    // -1 means no digit has been seen in the current run yet.
    long cur = -1;
    for (char c : v) {
        if (c >= '0' && c <= '9') {
            cur = (cur < 0 ? 0 : cur) * 10 + (c - '0');
            if (cur > 1000000000L) cur = 1000000000L;
        } else if (cur >= 0) {
            out.push_back(cur);
            cur = -1;
        }
    }
    if (cur >= 0) out.push_back(cur);
    return out;
}
}  // namespace

// Never returns. Each accepted connection is served on its own detached thread, and a failed
// accept just goes round again.
void Simulator::cloudLoop(int listenFd)
{
    for (;;) {
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0) std::thread([this, fd] { cloudConnection(fd); }).detach();
    }
}

void Simulator::cloudConnection(int fd)
{
    FrameParser parser(1 << 20);
    Frame f;
    // Every frame gets exactly one answer, sent back with the request's type and sequence number.
    // The loop ends when a read or a send fails, and then the socket is closed.
    while (readFrame(fd, parser, f, 60000)) {
        Reader r(f.payload);
        Writer w;
        // The cloud mutex is held for the whole request, so account lists and m_cloudExtra change
        // as one step against other connections. A device's own mutex is only ever taken inside
        // it.
        std::lock_guard<std::mutex> lk(m_cloudMu);
        // An unknown name gives kCloudNoUser and a wrong password gives kCloudBadPassword. On
        // success *out points into m_accounts, which is only valid while the lock is held.
        auto account = [&](const std::string& name, const std::string& pass, CloudAccount** out) -> int32_t {
            for (auto& a : m_accounts)
                if (a.name == name) {
                    if (a.password != pass) return kCloudBadPassword;
                    *out = &a;
                    return kCloudOk;
                }
            return kCloudNoUser;
        };
        switch (f.type) {
        case MsgCloudInit:
            w.i32(kCloudOk);
            break;
        case MsgCloudDeviceList: {
            const std::string user = r.str(256), pass = r.str(256);
            CloudAccount* a = nullptr;
            // The strings are read before r.ok() is checked, so a truncated payload answers
            // kCloudBadRequest rather than looking up partial names.
            const int32_t res = r.ok() ? account(user, pass, &a) : kCloudBadRequest;
            if (res != kCloudOk) {
                w.i32(res);
                break;
            }
            std::vector<CloudDevice> list;
            for (const auto& serial : a->serials) {
                CloudDevice cd;
                cd.serial = serial;
                // Details stored by an add or change take precedence over the running device's
                // settings. A serial with neither keeps its serial and empty fields.
                const auto extra = m_cloudExtra.find(serial);
                if (extra != m_cloudExtra.end()) {
                    cd = extra->second;
                } else if (auto dev = findDevice(serial)) {
                    std::lock_guard<std::mutex> dl(dev->mu);
                    cd = {serial, dev->conf.name, dev->conf.address, std::to_string(dev->conf.port), dev->conf.user,
                          dev->conf.password};
                }
                list.push_back(cd);
            }
            w.i32(int32_t(list.size()));
            // The reply holds the count, then serial, name, user and password for each device.
            // Address and port are gathered but not sent.
            for (const auto& cd : list) w.str(cd.serial).str(cd.name).str(cd.user).str(cd.password);
            break;
        }
        case MsgCloudAdd:
        case MsgCloudChange: {
            CloudDevice cd;
            cd.serial = r.str(256);
            cd.name = r.str(256);
            // Only an add carries address and port. A change stores the record with them empty,
            // replacing the earlier entry.
            if (f.type == MsgCloudAdd) {
                cd.address = r.str(256);
                cd.port = r.str(256);
            }
            cd.user = r.str(256);
            cd.password = r.str(256);
            const std::string acc = r.str(256), accPass = r.str(256);
            CloudAccount* a = nullptr;
            // An empty serial is refused as a bad request before the account is checked.
            int32_t res = r.ok() && !cd.serial.empty() ? account(acc, accPass, &a) : kCloudBadRequest;
            if (res == kCloudOk) {
                const bool has = std::find(a->serials.begin(), a->serials.end(), cd.serial) != a->serials.end();
                if (f.type == MsgCloudAdd && has) res = kCloudExists;
                if (f.type == MsgCloudChange && !has) res = kCloudNotFound;
            }
            if (res == kCloudOk) {
                if (f.type == MsgCloudAdd) a->serials.push_back(cd.serial);
                m_cloudExtra[cd.serial] = cd;
            }
            w.i32(res);
            break;
        }
        case MsgCloudDelete: {
            const std::string serial = r.str(256), acc = r.str(256), accPass = r.str(256);
            CloudAccount* a = nullptr;
            int32_t res = r.ok() ? account(acc, accPass, &a) : kCloudBadRequest;
            if (res == kCloudOk) {
                const auto it = std::find(a->serials.begin(), a->serials.end(), serial);
                // The serial is removed from this account only; its m_cloudExtra entry stays.
                if (it == a->serials.end())
                    res = kCloudNotFound;
                else
                    a->serials.erase(it);
            }
            w.i32(res);
            break;
        }
        case MsgCloudTestUpdate: {
            const std::string current = r.str(256);
            if (!r.ok()) {
                w.i32(kCloudBadRequest);
                break;
            }
            // Compares the number lists lexicographically: "2.1" ({2,1}) is newer than "2.0.9"
            // ({2,0,9}), and "2.1.0" is newer than "2.1". With no version configured nothing is
            // offered, but the fields are sent either way.
            const bool newer = !m_update.version.empty() && versionNumbers(m_update.version) > versionNumbers(current);
            w.i32(newer ? 1 : 0).str(m_update.version).str(m_update.download).str(m_update.description);
            break;
        }
        default:
            w.i32(kCloudBadRequest);
            break;
        }
        if (!sendFrame(fd, f.type, FlagResponse, f.seq, w.take())) break;
    }
    ::close(fd);
}

}  // namespace devsim
