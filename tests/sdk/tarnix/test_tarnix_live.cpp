// A live stream from devsim through the network library into the player:
// the decoded picture is the channel's test pattern.
#include "DevSimProcess.h"

#include "SimMedia.h"
#include "Tarnix.h"
#include "Velnix.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <cstring>
#include <chrono>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Holds the whole file and assumes a 54-byte header followed by 24-bit rows.
struct Bmp {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
    // Top-down coordinates; BGR order in the file.
    simmedia::Rgb at(int x, int y) const
    {
        // Rows are padded to a multiple of 4 bytes. For example, width 352 gives 1056 bytes,
        // already aligned, while width 175 gives 525, rounded up to 528.
        const int stride = (width * 3 + 3) & ~3;
        // Rows are stored bottom-up, so y = 0 is the last row in the file.
        const int row = height - 1 - y;
        const uint8_t* p = bytes.data() + 54 + size_t(row) * size_t(stride) + size_t(x) * 3;
        return {p[2], p[1], p[0]};
    }
};

bool readBmp(const std::string& path, Bmp& out)
{
    std::ifstream f(path, std::ios::binary);
    out.bytes.assign(std::istreambuf_iterator<char>(f), {});
    // Anything shorter than the header or without the BM signature is rejected.
    if (out.bytes.size() < 54 || out.bytes[0] != 'B' || out.bytes[1] != 'M') return false;
    int32_t w, h;
    // Width and height are copied from header offsets 18 and 22 in host byte order.
    std::memcpy(&w, &out.bytes[18], 4);
    std::memcpy(&h, &out.bytes[22], 4);
    out.width = w;
    out.height = h;
    // A negative height is refused, as is a file too short to hold every padded row that at might
    // read.
    return w > 0 && h > 0 && out.bytes.size() >= 54 + size_t((w * 3 + 3) & ~3) * size_t(h);
}

// The player port travels in the user pointer; every stream block goes straight into that port.
void feedPlayer(int32_t, int32_t, const uint8_t* data, int32_t size, void* user)
{
    VELNIX_InputData(int(reinterpret_cast<intptr_t>(user)), data, uint32_t(size));
}

}  // namespace

TEST(TarnixLive, DecodedPictureIsTheChannelsPattern)
{
    DevSimProcess sim;
    std::string error;
    // The device has 4 analog channels at 352x288 and 25 fps.
    ASSERT_TRUE(sim.start("[device.Cam]\naddress = 127.0.0.91\npassword = cam\nanalog = 4\n"
                          "width = 352\nheight = 288\nfps = 25\n",
                          &error))
        << error;
    QTemporaryDir dir;
    Tarnix_Init(nullptr, nullptr);
    Tarnix_DeviceInfo info{};
    int err = 0;
    const int32_t id = Tarnix_Login(sim.device("Cam").ip.c_str(), sim.device("Cam").port, "admin", "cam", &info, &err, 0);
    ASSERT_GT(id, 0);

    for (int channel : {1, 2}) {
        // Each channel gets its own player port, 11 or 12, so the two runs share no player state.
        const int port = 10 + channel;
        const uint8_t header = 0;
        ASSERT_NE(VELNIX_OpenStream(port, &header, 1, 4096000), 0);
        ASSERT_NE(VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_REALTIME), 0);
        ASSERT_NE(VELNIX_Play(port, 0), 0);  // no window: decode only
        Tarnix_ClientInfo ci{channel, 0, 0, 0, 0};
        const int32_t h = Tarnix_RealPlay(id, &ci);
        ASSERT_NE(h, 0);
        Tarnix_SetRealDataCallback(h, feedPlayer, reinterpret_cast<void*>(intptr_t(port)));
        int w = 0, hgt = 0;
        // Polls for up to 200 × 25 ms = 5 s until the player reports a positive picture size.
        for (int i = 0; i < 200 && !(VELNIX_GetPictureSize(port, &w, &hgt) && w > 0); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        EXPECT_EQ(w, 352);
        EXPECT_EQ(hgt, 288);
        const std::string path = dir.filePath("ch" + QString::number(channel) + ".bmp").toStdString();
        EXPECT_NE(VELNIX_CapturePicture(port, path.c_str(), 0), 0);
        // The callback is cleared before the stream and the player port are closed, so no block is
        // fed into a closing port.
        Tarnix_SetRealDataCallback(h, nullptr, nullptr);
        EXPECT_EQ(Tarnix_StopRealPlay(h, nullptr), 1);
        VELNIX_Stop(port);
        VELNIX_CloseStream(port);

        Bmp bmp;
        ASSERT_TRUE(readBmp(path, bmp)) << path;
        EXPECT_EQ(bmp.width, 352);
        EXPECT_EQ(bmp.height, 288);
        int x = 0, y = 0;
        // The probe point is chosen by simmedia for this frame size. The tolerance of 24 per
        // component allows for lossy coding.
        simmedia::backgroundProbe(352, 288, &x, &y);
        const auto want = simmedia::channelColour(channel);
        const auto got = bmp.at(x, y);
        EXPECT_NEAR(got.r, want.r, 24) << "channel " << channel;
        EXPECT_NEAR(got.g, want.g, 24) << "channel " << channel;
        EXPECT_NEAR(got.b, want.b, 24) << "channel " << channel;
    }
    Tarnix_Cleanup();
}

namespace {

// Holds one timestamp per callback. The mutex guards it because the callback runs on a library
// thread while the test polls it.
struct Arrivals {
    std::mutex m;
    std::vector<std::chrono::steady_clock::time_point> at;
};

void noteArrival(int32_t, int32_t, const uint8_t*, int32_t, void* user)
{
    auto* a = static_cast<Arrivals*>(user);
    std::lock_guard<std::mutex> lk(a->m);
    a->at.push_back(std::chrono::steady_clock::now());
}

}  // namespace

// The first block of a stream (its key frame) reaches a callback set right
// after the start at once, not together with the next block a picture
// period later: at one picture a second, the first two blocks come about a
// second apart.
TEST(TarnixLive, FirstBlockIsHandedOverWithoutWaitingForTheNext)
{
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Slow]\naddress = 127.0.0.92\npassword = cam\nanalog = 1\n"
                          "width = 176\nheight = 144\nfps = 1\n",
                          &error))
        << error;
    Tarnix_Init(nullptr, nullptr);
    Tarnix_DeviceInfo info{};
    int err = 0;
    const int32_t id =
        Tarnix_Login(sim.device("Slow").ip.c_str(), sim.device("Slow").port, "admin", "cam", &info, &err, 0);
    ASSERT_GT(id, 0);
    Arrivals arrivals;
    Tarnix_ClientInfo ci{0, 0, 0, 0, 0};
    const int32_t h = Tarnix_RealPlay(id, &ci);
    ASSERT_NE(h, 0);
    // the caller sets its callback a moment after the start, as a caller
    // that registers the stream first does
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Tarnix_SetRealDataCallback(h, noteArrival, &arrivals);
    // Waits up to 10 s for two blocks, checking every 10 ms under the lock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
        {
            std::lock_guard<std::mutex> lk(arrivals.m);
            if (arrivals.at.size() >= 2 || std::chrono::steady_clock::now() > deadline)
                break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The callback is removed before the stream stops, so the timestamps stay fixed while they are
    // read below.
    Tarnix_SetRealDataCallback(h, nullptr, nullptr);
    EXPECT_EQ(Tarnix_StopRealPlay(h, nullptr), 1);
    Tarnix_Cleanup();
    std::lock_guard<std::mutex> lk(arrivals.m);
    ASSERT_GE(arrivals.at.size(), 2u);
    // At 1 fps the second block comes about 1 s after the first. If the first were held back until
    // the second arrived, the two timestamps would be almost equal and this 400 ms check would
    // fail.
    EXPECT_GT(arrivals.at[1] - arrivals.at[0], std::chrono::milliseconds(400));
}
