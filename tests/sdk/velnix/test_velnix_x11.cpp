// The Velnix player drawing into X11 windows of a private Xvfb: the render
// switch and the display region change what the window shows.
#include "PlayerTestUtil.h"
#include "Velnix.h"
#include "X11Test.h"

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <algorithm>

using namespace playertest;

namespace {

class VelnixX11 : public ostrel::test::X11Test {
protected:
    static VELNIX_PortStats statsOf(int port)
    {
        VELNIX_PortStats st{};
        EXPECT_NE(VELNIX_GetPortStats(port, &st), 0);
        return st;
    }
    static void feed(int port, const std::vector<uint8_t>& s, size_t block = 1400)
    {
        for (size_t off = 0; off < s.size(); off += block)
            ASSERT_NE(VELNIX_InputData(port, s.data() + off, uint32_t(std::min(block, s.size() - off))), 0);
    }
    // Feeds one loop and waits until all of it is decoded.
    static bool feedLoop(int port, int channel)
    {
        const uint64_t decoded = statsOf(port).framesDecoded;
        feed(port, streamFor(channel));
        const uint64_t frames = loopFor(channel)->frames.size();
        return eventually([&] { return statsOf(port).framesDecoded >= decoded + frames; });
    }
    // White samples on an 8-pixel grid of a 352 x 288 window: the channel
    // number's blocks in the top-left corner, few at full view.
    int whiteSamples(Window win)
    {
        int n = 0;
        for (int y = 0; y < 288; y += 8)
            for (int x = 0; x < 352; x += 8) {
                const simmedia::Rgb c = pixel(win, x, y);
                n += c.r > 200 && c.g > 200 && c.b > 200;
            }
        return n;
    }
};

}  // namespace

TEST_F(VelnixX11, RenderSwitchAndDisplayRegionShowInTheWindow)
{
    const int port = 20;
    const int channel = 5;
    Window win = makeWindow(0, 0, 352, 288);
    const uint8_t header[1] = {0};
    ASSERT_NE(VELNIX_OpenStream(port, header, 1, 4096000), 0);
    ASSERT_NE(VELNIX_SetStreamOpenMode(port, VELNIX_STREAM_REALTIME), 0);
    ASSERT_NE(VELNIX_Play(port, win), 0);
    int px, py;
    simmedia::backgroundProbe(352, 288, &px, &py);
    const simmedia::Rgb colour = simmedia::channelColour(channel);

    ASSERT_TRUE(feedLoop(port, channel));
    ASSERT_TRUE(eventually([&] { return nearColour(pixel(win, px, py), colour); }));
    const int fullView = whiteSamples(win);
    EXPECT_LT(fullView, 20);

    // A region of the top-left corner fills the window: the channel number
    // covers a large part of it.
    VELNIX_Rect corner{0, 0, 44, 36};
    ASSERT_NE(VELNIX_SetDisplayRegion(port, 0, &corner, 0, 1), 0);
    ASSERT_TRUE(feedLoop(port, channel));
    EXPECT_TRUE(eventually([&] { return whiteSamples(win) > 100; })) << whiteSamples(win);
    // Disabled, the whole picture again.
    ASSERT_NE(VELNIX_SetDisplayRegion(port, 0, nullptr, 0, 0), 0);
    ASSERT_TRUE(feedLoop(port, channel));
    EXPECT_TRUE(eventually([&] { return whiteSamples(win) < 20; })) << whiteSamples(win);

    // Rendering off: pictures are decoded, none is drawn, the window keeps
    // what it was cleared to.
    int off = 0, on = 1;
    ASSERT_NE(VELNIX_SetPlayerSetting(port, VELNIX_SETTING_RENDER, &off), 0);
    // A draw that had begun before the switch ends while this loop decodes.
    ASSERT_TRUE(feedLoop(port, channel));
    XClearWindow(dpy_, win);
    XSync(dpy_, False);
    const uint64_t drawn = statsOf(port).framesDrawn;
    ASSERT_TRUE(feedLoop(port, channel));
    ASSERT_TRUE(feedLoop(port, channel));
    EXPECT_EQ(statsOf(port).framesDrawn, drawn);
    EXPECT_TRUE(nearColour(pixel(win, px, py), simmedia::Rgb{0, 0, 0}));

    // On again: the next picture is drawn.
    ASSERT_NE(VELNIX_SetPlayerSetting(port, VELNIX_SETTING_RENDER, &on), 0);
    ASSERT_TRUE(feedLoop(port, channel));
    EXPECT_TRUE(eventually([&] { return statsOf(port).framesDrawn > drawn; }));
    EXPECT_TRUE(eventually([&] { return nearColour(pixel(win, px, py), colour); }));

    EXPECT_NE(VELNIX_Stop(port), 0);
    EXPECT_NE(VELNIX_CloseStream(port), 0);
    XDestroyWindow(dpy_, win);
}
