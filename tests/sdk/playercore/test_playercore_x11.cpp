// The player core drawing into real X11 windows of a private Xvfb.
#include "Internal.h"
#include "PlayerCore.h"
#include "PlayerTestUtil.h"
#include "ReferenceScale.h"
#include "StandsStill.h"
#include "X11Test.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

using namespace playercore;
using namespace playertest;

namespace {

class X11Player : public ostrel::test::X11Test {
protected:
    // Plays a whole loop of the channel into the window and waits until the
    // window shows the channel's colour.
    void playInto(int port, Window win, int channel)
    {
        ASSERT_TRUE(openStream(port, 4096000));
        ASSERT_TRUE(play(port, win));
        auto s = streamFor(channel);
        ASSERT_TRUE(inputData(port, s.data(), s.size()));
        ASSERT_TRUE(waitDecoded(port, 50, 20000));
        ASSERT_TRUE(waitDrawn(port, 1, 10000));
        // the renderer draws the newest picture once it is due
        Window root;
        int x, y;
        unsigned w, h, border, depth;
        ASSERT_TRUE(XGetGeometry(dpy_, win, &root, &x, &y, &w, &h, &border, &depth));
        simmedia::backgroundProbe(int(w), int(h), &x, &y);
        ASSERT_TRUE(eventually([&] { return nearColour(pixel(win, x, y), simmedia::channelColour(channel)); }));
    }
    // A stream port fed its channel's loop again whenever it has decoded
    // what it had, so that it goes on decoding (and drawing, into a window).
    struct Feeder {
        Feeder(int port, int channel) : port(port), stream(streamFor(channel)), frames(loopFor(channel)->frames.size())
        {
        }
        // Feeds the port when it has decoded all it had; its stats.
        PortStats feed()
        {
            const PortStats st = stats(port);
            if (st.framesDecoded >= due) {
                EXPECT_TRUE(inputData(port, stream.data(), stream.size()));
                due = st.framesDecoded + frames;
            }
            return st;
        }
        int port;
        std::vector<uint8_t> stream;
        uint64_t frames;
        uint64_t due = 0;
    };
    // Plays a port into a window of its own that goes on drawing: its drawn
    // pictures are the clock of a check that another port stays still.
    void startClock(int port, int channel)
    {
        clockWindow_ = makeWindow(0, 600, 200, 150);
        playInto(port, clockWindow_, channel);
        clock_ = std::make_unique<Feeder>(port, channel);
    }
    long long clockTick() { return static_cast<long long>(clock_->feed().framesDrawn); }
    // Waits until the clock port has drawn n more pictures.
    bool clockMoved(int n = 10)
    {
        const long long from = clockTick();
        return eventually([&] { return clockTick() >= from + n; });
    }
    void stopClock()
    {
        ASSERT_TRUE(closeStream(clock_->port));
        XDestroyWindow(dpy_, clockWindow_);
        clock_.reset();
    }
    // White samples on an 8-pixel grid of a 352 x 288 window.
    int whiteSamples(Window win)
    {
        int bright = 0;
        for (int y = 0; y < 288; y += 8)
            for (int x = 0; x < 352; x += 8) {
                simmedia::Rgb c = pixel(win, x, y);
                bright += (c.r > 200 && c.g > 200 && c.b > 200);
            }
        return bright;
    }

    std::unique_ptr<Feeder> clock_;
    Window clockWindow_ = 0;
};

}  // namespace

TEST_F(X11Player, WindowsShowTheirChannelsColourScaledToTheWindow)
{
    // two windows of other sizes than the picture, two channels
    Window a = makeWindow(0, 0, 320, 240);
    Window b = makeWindow(400, 0, 400, 300);
    playInto(60, a, 3);
    playInto(61, b, 11);
    EXPECT_TRUE(displayAvailable());
    expectColour(pixel(a, 160, 80), simmedia::channelColour(3));
    expectColour(pixel(b, 200, 100), simmedia::channelColour(11));
    // decoding and snapshots are unaffected by drawing
    int w, h;
    ASSERT_TRUE(videoSize(60, &w, &h));
    EXPECT_EQ(w, 352);
    EXPECT_GE(stats(60).framesDrawn, 1u);
    EXPECT_LE(stats(60).framesDrawn, 50u);
    ASSERT_TRUE(closeStream(60));
    ASSERT_TRUE(closeStream(61));
    XDestroyWindow(dpy_, a);
    XDestroyWindow(dpy_, b);
}

// The window's pixels against the reference scaling of the port's picture
// (its snapshot, R, G, B): the mean difference per colour component.
static double meanDifference(Display* dpy, Window win, int ww, int wh, const Bmp& picture)
{
    std::vector<double> rgb(size_t(picture.width) * size_t(picture.height) * 3);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const simmedia::Rgb c = picture.at(x, y);
            double* p = &rgb[(size_t(y) * size_t(picture.width) + size_t(x)) * 3];
            p[0] = c.r, p[1] = c.g, p[2] = c.b;
        }
    const std::vector<double> ref = ostrel::test::referenceScale(rgb, picture.width, picture.height, ww, wh);
    XImage* img = XGetImage(dpy, win, 0, 0, unsigned(ww), unsigned(wh), AllPlanes, ZPixmap);
    if (!img)
        return 255;
    double sum = 0;
    for (int y = 0; y < wh; ++y)
        for (int x = 0; x < ww; ++x) {
            const unsigned long v = XGetPixel(img, x, y);
            const double* r = &ref[(size_t(y) * size_t(ww) + size_t(x)) * 3];
            sum += std::fabs(double((v >> 16) & 0xFF) - r[0]) + std::fabs(double((v >> 8) & 0xFF) - r[1]) +
                   std::fabs(double(v & 0xFF) - r[2]);
        }
    XDestroyImage(img);
    return sum / (double(ww) * wh * 3);
}

// Camera-like pictures (waves and noise everywhere) drawn into windows of
// other sizes than the picture's are, pixel by pixel, the picture scaled by
// a reference scaler, within a small tolerance: no shift, no lost detail,
// the right colours. Two windows of one size show each its own picture.
TEST_F(X11Player, ScaledWindowsShowTheReferenceScalingOfThePicture)
{
    struct Case {
        int port, channel, pw, ph, x, y, ww, wh;
    } cases[] = {
        {70, 1, 704, 576, 0, 0, 638, 438},    // shrunk a little: blended
        {71, 2, 704, 576, 650, 0, 318, 218},  // shrunk to less than half: averaged
        {72, 3, 704, 576, 650, 230, 318, 218},  // the same size, another picture
        {73, 4, 352, 288, 0, 450, 501, 401},  // enlarged, odd sizes
    };
    std::vector<Window> wins;
    for (const Case& c : cases) {
        std::string err;
        auto loop = simmedia::makeBusyPatternLoop(c.pw, c.ph, 25, c.channel, 1, &err);
        ASSERT_TRUE(loop) << err;
        const std::vector<uint8_t> stream = simmedia::frameLoop(*loop, kStart);
        wins.push_back(makeWindow(c.x, c.y, c.ww, c.wh));
        ASSERT_TRUE(openStream(c.port, 4096000));
        ASSERT_TRUE(play(c.port, wins.back()));
        ASSERT_TRUE(inputData(c.port, stream.data(), stream.size()));
        ASSERT_TRUE(waitDecoded(c.port, loop->frames.size(), 20000));
    }
    for (size_t i = 0; i < wins.size(); ++i) {
        const Case& c = cases[i];
        // the last picture is the port's picture from now on
        const std::string path = ::testing::TempDir() + "scaled_" + std::to_string(c.port) + ".bmp";
        ASSERT_TRUE(snapshotBmp(c.port, path));
        const Bmp picture = readBmp(path);
        ASSERT_TRUE(picture.ok);
        ASSERT_EQ(picture.width, c.pw);
        // the renderer draws the newest picture once it is due
        double diff = 255;
        EXPECT_TRUE(eventually([&] { return (diff = meanDifference(dpy_, wins[i], c.ww, c.wh, picture)) < 2.5; }))
            << c.pw << "x" << c.ph << " in " << c.ww << "x" << c.wh << ": mean difference " << diff;
        std::remove(path.c_str());
    }
    for (size_t i = 0; i < wins.size(); ++i) {
        ASSERT_TRUE(closeStream(cases[i].port));
        XDestroyWindow(dpy_, wins[i]);
    }
}

TEST_F(X11Player, RenderOffAndZoomRegion)
{
    Window win = makeWindow(0, 0, 352, 288);
    playInto(62, win, 5);
    expectColour(pixel(win, 176, 96), simmedia::channelColour(5));
    // zoom into the top-left corner: the white channel digit fills much more
    Rect r{0, 0, 44, 36};
    ASSERT_TRUE(setDisplayRegion(62, &r, true));
    const uint64_t drawn = stats(62).framesDrawn;
    auto s = streamFor(5);
    ASSERT_TRUE(inputData(62, s.data(), s.size()));
    ASSERT_TRUE(waitDrawn(62, drawn + 1, 10000));
    ASSERT_TRUE(waitDecoded(62, 100, 10000));
    EXPECT_TRUE(eventually([&] { return whiteSamples(win) > 100; }))
        << "the zoomed digit covers a large part of the window: " << whiteSamples(win);

    // render off: pictures are decoded but not drawn
    ASSERT_TRUE(setRender(62, false));
    // a draw that had begun before the switch ends while this loop decodes
    ASSERT_TRUE(inputData(62, s.data(), s.size()));
    ASSERT_TRUE(waitDecoded(62, 150, 10000));
    const uint64_t before = stats(62).framesDrawn;
    ASSERT_TRUE(inputData(62, s.data(), s.size()));
    ASSERT_TRUE(waitDecoded(62, 200, 10000));
    EXPECT_EQ(stats(62).framesDrawn, before);
    ASSERT_TRUE(closeStream(62));
    XDestroyWindow(dpy_, win);
}

TEST_F(X11Player, BrightnessChangesTheDrawnPicture)
{
    Window win = makeWindow(0, 0, 352, 288);
    playInto(64, win, 2);  // a blue channel: (40, 60, 200)
    const simmedia::Rgb before = pixel(win, 176, 96);
    expectColour(before, simmedia::channelColour(2));
    ASSERT_TRUE(setColour(64, 96, 64, 64, 64));  // brighter by 64 levels
    auto s = streamFor(2);
    const uint64_t drawn = stats(64).framesDrawn;
    ASSERT_TRUE(inputData(64, s.data(), s.size()));
    ASSERT_TRUE(waitDecoded(64, 100, 20000));
    ASSERT_TRUE(waitDrawn(64, drawn + 1, 10000));
    // the renderer draws the newest picture once it is due
    EXPECT_TRUE(eventually([&] { return pixel(win, 176, 96).b >= 250; }));
    const simmedia::Rgb after = pixel(win, 176, 96);
    EXPECT_NEAR(after.r, before.r + 64, 8);
    EXPECT_NEAR(after.g, before.g + 64, 8);
    EXPECT_GE(after.b, 250);
    ASSERT_TRUE(closeStream(64));
    XDestroyWindow(dpy_, win);
}

TEST_F(X11Player, AVanishedWindowIsSkippedWithoutHarm)
{
    Window win = makeWindow(0, 0, 200, 150);
    playInto(63, win, 1);
    startClock(67, 2);
    XDestroyWindow(dpy_, win);
    XSync(dpy_, False);
    // The port goes on decoding while the clock port draws: once the
    // renderer has found the window gone (a picture already on its way may
    // still be counted), nothing more is drawn into it.
    Feeder vanished(63, 1);
    EXPECT_TRUE(standsStill([&] { return static_cast<long long>(vanished.feed().framesDrawn); },
                            [&] { return clockTick(); }, 10))
        << "pictures go on being drawn into the vanished window: " << stats(63).framesDrawn;
    const uint64_t decoded = stats(63).framesDecoded;
    EXPECT_GT(decoded, 100u) << "the port decoded on meanwhile";
    stopClock();
    // a new window on the same port is drawn again
    const uint64_t drawn = stats(63).framesDrawn;
    Window again = makeWindow(0, 0, 200, 150);
    ASSERT_TRUE(play(63, again));
    auto s = streamFor(1);
    ASSERT_TRUE(inputData(63, s.data(), s.size()));
    ASSERT_TRUE(waitDrawn(63, drawn + 1, 10000));
    ASSERT_TRUE(closeStream(63));
    XDestroyWindow(dpy_, again);
}

TEST_F(X11Player, AResizedWindowIsFilledAtItsNewSize)
{
    Window win = makeWindow(0, 0, 200, 150);
    playInto(65, win, 6);
    // the window grows: the picture must follow it, so a point outside the
    // old size shows the channel colour (not the window's black background)
    XResizeWindow(dpy_, win, 480, 360);
    XSync(dpy_, False);
    int x = 0, y = 0;
    simmedia::backgroundProbe(480, 360, &x, &y);
    ASSERT_GE(x, 200) << "the probe lies outside the old size";
    auto s = streamFor(6);
    bool filled = false;
    for (int round = 0; round < 20 && !filled; ++round) {
        const uint64_t drawn = stats(65).framesDrawn;
        ASSERT_TRUE(inputData(65, s.data(), s.size()));
        ASSERT_TRUE(waitDrawn(65, drawn + 1, 10000));
        ASSERT_TRUE(waitDecoded(65, 50u * uint64_t(round + 2), 20000));
        // read back until the server has handled the put (another connection)
        const simmedia::Rgb c = pixel(win, x, y);
        const simmedia::Rgb want = simmedia::channelColour(6);
        filled = std::abs(c.r - want.r) <= 16 && std::abs(c.g - want.g) <= 16 && std::abs(c.b - want.b) <= 16;
    }
    expectColour(pixel(win, x, y), simmedia::channelColour(6));
    ASSERT_TRUE(closeStream(65));
    XDestroyWindow(dpy_, win);
}

TEST_F(X11Player, SetWindowMovesAPlayingPortAtOnceAndKeepsItsPause)
{
    Window a = makeWindow(0, 0, 352, 288);
    Window b = makeWindow(400, 0, 352, 288);
    EXPECT_FALSE(setWindow(66, b));
    EXPECT_EQ(lastError(66), kErrState) << "a port that does not play keeps no window";
    playInto(66, a, 7);
    EXPECT_FALSE(setWindow(66, 0));
    EXPECT_EQ(lastError(66), kErrParam);

    // Paused, the port moves: its current picture is drawn in the new window
    // and it stays paused.
    ASSERT_TRUE(pause(66, true));
    ASSERT_TRUE(setWindow(66, b));
    XClearWindow(dpy_, a);
    XSync(dpy_, False);
    const simmedia::Rgb want = simmedia::channelColour(7);
    EXPECT_TRUE(eventually([&] {
        const simmedia::Rgb c = pixel(b, 176, 96);
        return std::abs(c.r - want.r) < 16 && std::abs(c.g - want.g) < 16 && std::abs(c.b - want.b) < 16;
    }));
    const uint64_t decoded = stats(66).framesDecoded;
    startClock(67, 2);
    auto s = streamFor(7);
    ASSERT_TRUE(inputData(66, s.data(), s.size()));
    // Nothing decoded while the clock port draws on.
    ASSERT_TRUE(clockMoved());
    EXPECT_EQ(stats(66).framesDecoded, decoded) << "still paused";
    stopClock();

    // Resumed, it draws on in the new window only.
    const uint64_t drawn = stats(66).framesDrawn;
    ASSERT_TRUE(pause(66, false));
    ASSERT_TRUE(waitDrawn(66, drawn + 1, 10000));
    expectColour(pixel(a, 176, 96), simmedia::Rgb{0, 0, 0});
    EXPECT_TRUE(isPlaying(66));
    ASSERT_TRUE(closeStream(66));
    XDestroyWindow(dpy_, a);
    XDestroyWindow(dpy_, b);
}

// Windows of one size share a few window images, fewer than the windows, and
// the images go with the windows: an image is as large as its window.
TEST_F(X11Player, WindowsOfOneSizeShareAFewImagesThatGoWithThem)
{
    const int w = 300, h = 220;  // a size no other window of these tests has
    const int ports[] = {70, 71, 72};
    std::vector<Window> wins;
    for (int i = 0; i < 3; ++i) {
        wins.push_back(makeWindow(i * 310, 300, w, h));
        playInto(ports[i], wins.back(), i + 1);
    }
    // all three play at 25 pictures a second, drawn in the same passes
    uint64_t drawn[3];
    for (int i = 0; i < 3; ++i) {
        drawn[i] = stats(ports[i]).framesDrawn;
        ASSERT_TRUE(setStreamMode(ports[i], StreamMode::Paced));
        auto s = streamFor(i + 1);
        ASSERT_TRUE(inputData(ports[i], s.data(), s.size()));
    }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(waitDrawn(ports[i], drawn[i] + 20, 20000));
    EXPECT_GE(render::windowImages(w, h), 1);
    EXPECT_LE(render::windowImages(w, h), 2) << "three windows of one size keep at most two images";
    // a lone window keeps one; none is kept without a window
    ASSERT_TRUE(closeStream(ports[0]));
    ASSERT_TRUE(closeStream(ports[1]));
    EXPECT_EQ(render::windowImages(w, h), 1);
    ASSERT_TRUE(closeStream(ports[2]));
    EXPECT_EQ(render::windowImages(w, h), 0);
    for (Window w : wins)
        XDestroyWindow(dpy_, w);
}
