// The simulator's request parser facing a hostile client: the input is the
// byte stream a client sends on one connection of a device, served in
// process on a socket pair.
//
// First byte even: a session; a good login (sequence 1) goes first, then the
// rest of the input. Odd: a media connection; the rest of the input starts
// with its attach, and token 0x5EED is a logged-in token of the device.
#include "FuzzTemp.h"
#include "Simulator.h"
#include "simproto/Net.h"

#include <sys/socket.h>
#include <unistd.h>

#include <thread>

using namespace simproto;

namespace {
const char* kIni = R"(
[device.Fz]
address = 127.0.0.41
user = admin
password = pw
serial = FZ0001
analog = 2
digital = 1
width = 64
height = 48
fps = 5
sub_width = 32
sub_height = 32
sub_fps = 5
audio = 1
record_days = 1
record_minutes = 30
log_count = 40
download_rate = 1073741824
download_seconds = 1
upgrade_step_ms = 0
reboot_seconds = 0
)";

devsim::Simulator* g_sim = nullptr;
std::shared_ptr<devsim::Device> g_dev;
constexpr uint32_t kToken = 0x5EED;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Never destroyed: a reboot or upgrade thread of the last input may
    // still run while the process ends.
    auto* sim = new devsim::Simulator;
    devsim::IniFile ini;
    std::string error;
    fuzz::check(ini.parse(kIni, &error) && sim->configure(ini, &error) && sim->devices.size() == 1);
    sim->blocksDir.clear();
    g_sim = sim;
    g_dev = sim->devices[0];
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool media = data[0] & 1;
    std::vector<uint8_t> stream;
    if (!media) {
        Writer w;
        w.i32(LoginByAddress).text("127.0.0.41", 64).text("admin", 64).text("pw", 64).i32(0);
        stream = encodeFrame(MsgLogin, 0, 1, w.data().data(), w.data().size());
    }
    stream.insert(stream.end(), data + 1, data + size);
    {
        // A reboot or a drop of an earlier input must not shut this one out.
        std::lock_guard<std::mutex> lk(g_dev->mu);
        g_dev->offlineUntil = {};
        g_dev->rejectCode = 0;
        g_dev->tokens.insert(kToken);
    }
    int fds[2];
    fuzz::check(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) == 0);
    std::thread writer([&] {
        sendAll(fds[0], stream.data(), stream.size());
        ::shutdown(fds[0], SHUT_WR);
    });
    std::thread drain([&] {
        uint8_t buf[65536];
        while (::recv(fds[0], buf, sizeof buf, 0) > 0) {
        }
    });
    g_sim->serveConnection(g_dev, fds[1]);  // closes fds[1]
    writer.join();
    drain.join();
    ::close(fds[0]);
    return 0;
}
