// Native video cells under Xvfb: exactly one native window per cell, pictures
// that Qt never paints over, rendering that follows the split and the page's
// visibility (the player's counters), full screen and a torn-off page that
// draw on without reopening, and a screenshot of a page of 16 channels.

#include "LiveFixture.h"

#include "GuiResources.h"
#include "PlayerCounters.h"
#include "ScreenProbe.h"
#include "app/FunctionId.h"
#include "app/SkinLoader.h"
#include "liveview/CVideoWidget.h"
#include "liveview/QSubWidget.h"

#include "Velnix.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <functional>

namespace {

Display* xDisplay()
{
    static Display* dpy = XOpenDisplay(nullptr);
    return dpy;
}

// Native windows below a window, all depths.
int countDescendants(Window w)
{
    Window root = 0, parent = 0;
    Window* children = nullptr;
    unsigned n = 0;
    if (!XQueryTree(xDisplay(), w, &root, &parent, &children, &n))
        return 0;
    int total = int(n);
    for (unsigned i = 0; i < n; ++i)
        total += countDescendants(children[i]);
    if (children)
        XFree(children);
    return total;
}

unsigned long pixelAt(Window w, int x, int y)
{
    XImage* image = XGetImage(xDisplay(), w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0xFFFFFFFF;
    const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

QString screenshotFolder()
{
    const QString folder = QStringLiteral(OSTREL_SCREENSHOT_DIR);
    QDir().mkpath(folder);
    return folder;
}

TEST(NativeCellsTest, APageOf64CellsHas64NativeWindowsAndKeepsTheirPictures)
{
    TempHome home;
    QWidget top;
    top.resize(1200, 900);
    auto* wnd = new CVideoWnd(&top);
    wnd->init(0, 64, 6);
    wnd->SetShowWndNum(64);
    wnd->setGeometry(0, 0, 1200, 900);
    top.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&top));
    EXPECT_EQ(countDescendants(top.winId()), 64);
    for (QWidget* w : top.findChildren<QWidget*>()) {
        if (w->testAttribute(Qt::WA_NativeWindow)) {
            EXPECT_TRUE(w->inherits("CVideoFrame")) << w->metaObject()->className();
        }
    }

    // A colour drawn into a playing cell's frame survives activation, split
    // changes and a resize: Qt never paints the frame.
    wnd->SetShowWndNum(4);
    void* h = wnd->getWndHandle(0);
    wnd->setWndStatus(h, 1);
    screenprobe::syncWithScreen();
    const Window frame = reinterpret_cast<Window>(h);
    GC gc = XCreateGC(xDisplay(), frame, 0, nullptr);
    XSetForeground(xDisplay(), gc, 0x00C83C);
    XFillRectangle(xDisplay(), frame, gc, 0, 0, 2000, 2000);
    XFreeGC(xDisplay(), gc);
    XSync(xDisplay(), False);
    EXPECT_EQ(pixelAt(frame, 10, 10), 0x00C83Cul);
    wnd->slot_setActiveWnd(wnd->getWndHandle(1));
    wnd->slot_setActiveWnd(h);
    screenprobe::syncWithScreen();
    EXPECT_EQ(pixelAt(frame, 10, 10), 0x00C83Cul) << "activation";
    wnd->SetShowWndNum(9);
    screenprobe::syncWithScreen();
    wnd->SetShowWndNum(4);
    screenprobe::syncWithScreen();
    EXPECT_EQ(pixelAt(frame, 10, 10), 0x00C83Cul) << "split changes";
    top.resize(1300, 950);
    wnd->setGeometry(0, 0, 1300, 950);
    screenprobe::syncWithScreen();
    EXPECT_EQ(pixelAt(frame, 10, 10), 0x00C83Cul) << "resize";
}

class VideoPageTest : public LiveTest {
protected:
    std::string ini() const override
    {
        return "[device.Hall]\naddress = 127.0.0.71\npassword = hall1\nanalog = 16\nwidth = 352\nheight = 288\n"
               "sub_width = 352\nsub_height = 288\n";
    }
    void TearDown() override
    {
        delete top;
        top = nullptr;
        LiveTest::TearDown();
    }
    // Page functionId inside a top-level window, 16 channels of Hall playing.
    void playSixteen(int functionId)
    {
        // The skin as the program has it: idle image and buttons.
        ASSERT_TRUE(GuiResources::installInto(DataRoot::path()));
        loadSkin();
        hall = addOnline("Hall", "hall1");
        top = new QWidget;
        top->resize(1280, 900);
        page = static_cast<CRealPlayWidget*>(CRealPlayWidget::create(functionId));
        page->setParent(top);
        page->setGeometry(0, 0, 1280, 900);
        top->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
        emit page->emitChangeWindowMode(16);
        page->onPlayDevice(hall, 1);
        const int first = page->firstWindow();
        ASSERT_TRUE(waitFor([&] {
            for (int i = 0; i < 16; ++i)
                if (page->displayArea()->videoIdOf(i) == 0 || stats(first + i).framesDrawn == 0)
                    return false;
            return true;
        }, 30000)) << "16 windows never all drew";
    }
    long hall = 0;
    QWidget* top = nullptr;
    CRealPlayWidget* page = nullptr;
};

TEST_F(VideoPageTest, SplitAndVisibilityDecideWhichWindowsDraw)
{
    playSixteen(FuncMonitorPage2);
    ASSERT_EQ(page->firstWindow(), 64);
    emit page->emitChangeWindowMode(9);
    EXPECT_TRUE(eachDraws(64, 9)) << "the nine shown windows draw";
    int drew = 0;
    EXPECT_TRUE(drawNothingWhileDecoding(73, 7, &drew)) << "window " << drew << " beyond the split";
    emit page->emitChangeWindowMode(16);
    EXPECT_TRUE(eachDraws(64, 16));

    page->hide();
    EXPECT_TRUE(drawNothingWhileDecoding(64, 16, &drew)) << "window " << drew << " of a hidden page";
    page->show();
    EXPECT_TRUE(eachDraws(64, 16));
}

TEST_F(VideoPageTest, FullScreenAndTornOffPageDrawWithoutReopening)
{
    playSixteen(FuncMonitorPage1);
    emit page->emitChangeWindowMode(4);
    ASSERT_TRUE(eachDraws(0, 4));
    const long long started = sim.stat("Hall", "streams_started");

    emit page->emitMaximizeWindow(true);
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    ASSERT_TRUE(waitFor([&] { return wnd->isWindow() && wnd->isVisible(); }));
    EXPECT_TRUE(eachDraws(0, 4)) << "full screen";
    QTest::keyClick(wnd, Qt::Key_Escape);
    EXPECT_FALSE(wnd->isWindow());
    EXPECT_TRUE(eachDraws(0, 4)) << "after Escape";

    // The page torn off into a window of its own.
    auto* detached = new QWidget;
    detached->resize(900, 700);
    page->setParent(detached);
    page->setGeometry(0, 0, 900, 700);
    page->show();
    detached->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(detached));
    EXPECT_TRUE(eachDraws(0, 4)) << "torn off";
    for (int i = 0; i < 4; ++i) {
        const Window frame = reinterpret_cast<Window>(wnd->getWndHandle(i));
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned n = 0;
        XQueryTree(xDisplay(), frame, &root, &parent, &children, &n);
        if (children)
            XFree(children);
        // The frame lies inside the detached window.
        Window w = parent;
        bool inside = false;
        while (w && w != root) {
            if (w == detached->winId())
                inside = true;
            Window r2 = 0, p2 = 0;
            Window* c2 = nullptr;
            unsigned n2 = 0;
            XQueryTree(xDisplay(), w, &r2, &p2, &c2, &n2);
            if (c2)
                XFree(c2);
            w = p2;
        }
        EXPECT_TRUE(inside) << "cell " << i;
    }
    EXPECT_EQ(sim.stat("Hall", "streams_started"), started) << "nothing was reopened";

    // Back into the first window; the detached one goes.
    page->setParent(top);
    page->setGeometry(0, 0, 1280, 900);
    delete detached;
    page->show();
    EXPECT_TRUE(eachDraws(0, 4)) << "back in the first window";
    EXPECT_EQ(sim.stat("Hall", "streams_started"), started) << "nothing was reopened";
}

TEST_F(VideoPageTest, ScreenshotOfSixteenChannels)
{
    playSixteen(FuncMonitorPage1);
    // A new picture in every cell, and the cells' titles painted.
    ASSERT_TRUE(eachDraws(0, 16));
    screenprobe::syncWithScreen();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 900);
    const QString file = screenshotFolder() + QStringLiteral("/liveview_16_channels.png");
    ASSERT_TRUE(shot.save(file));
    // Cells show their channel's picture: the middle of each frame is not the
    // idle image and differs between channels 0 and 1.
    const QImage image = shot.toImage();
    CVideoWnd* wnd = page->displayArea()->videoWnd();
    auto centreOf = [&](int i) {
        CVideoWidget* cell = wnd->cellOfWnd(wnd->getWndHandle(i));
        const QPoint c = cell->mapTo(top, cell->rect().center());
        return image.pixel(c.x(), c.y() + 10);
    };
    EXPECT_NE(centreOf(0), centreOf(1));
    // Each title names the device and the channel; this page's device tree
    // came after Hall connected and holds no channel names, so the channels
    // go by their numbers.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(wnd->cellOfWnd(wnd->getWndHandle(i))->titleLabel()->text(),
                  QStringLiteral("Hall - %1").arg(i + 1));

    // The device goes offline: the cells go idle, and play again once it is
    // back.
    sim.command("offline Hall 5");
    sim.command("drop Hall");
    EXPECT_TRUE(waitFor([&] { return page->displayArea()->videoIdOf(0) == 0; }, 20000));
    const QPixmap idle = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1280, 900);
    idle.save(screenshotFolder() + QStringLiteral("/liveview_16_offline.png"));
    EXPECT_TRUE(waitFor([&] {
        for (int i = 0; i < 16; ++i)
            if (page->displayArea()->videoIdOf(i) == 0)
                return false;
        return true;
    }, 40000)) << "the cells play again";
}

} // namespace

namespace {
// A grid moved to another window and back while hidden keeps its native
// windows when the other window goes.
TEST(NativeCellsTest, AGridMovedBackOutlivesTheWindowItLeft)
{
    TempHome home;
    auto* top = new QWidget;
    top->resize(400, 300);
    auto* wnd = new CVideoWnd(top);
    wnd->init(0, 64, 6);
    wnd->SetShowWndNum(4);
    top->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(top));
    auto* detached = new QWidget;
    wnd->setParent(detached);
    wnd->show();
    detached->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(detached));
    wnd->setParent(top);
    delete detached;
    screenprobe::syncWithScreen();
    EXPECT_EQ(countDescendants(top->winId()), 4);
    delete top;
}
} // namespace

#include "app/CFuncWidgetManager.h"
#include "devices/CModelManager.h"
#include "shell/COstrelMainWidget.h"

namespace {

// The monitor page in the program's main window, with the shared models and
// the device tree, as the operator sees it.
class MainWindowVideoTest : public VideoPageTest {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(ini(), &error)) << error;
        ASSERT_TRUE(GuiResources::installInto(home.path()));
        CLocalSettings::load();
        loadSkinFrom(home.path(), QStringLiteral("default"));
        CSqlLogManager::setFailureBoxEnabled(false);
        FancyMessageBox::instance();
        CModelManager::instance();
        BridgeTest::SetUp();
    }
    void TearDown() override
    {
        delete main;
        main = nullptr;
        CFuncWidgetManager::destroy();
        CModelManager::destroy();
        BridgeTest::TearDown();
    }
    COstrelMainWidget* main = nullptr;
};

TEST_F(MainWindowVideoTest, SixteenChannelsInTheMainWindow)
{
    hall = addOnline("Hall", "hall1");
    main = new COstrelMainWidget(nullptr, Qt::FramelessWindowHint, false);
    main->setGeometry(0, 0, 1400, 1000);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    main->onSelectedFuction(FuncMonitorPage1);
    page = qobject_cast<CRealPlayWidget*>(CFuncWidgetManager::instance()->getFunctionWidget(FuncMonitorPage1));
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(waitFor([&] { return page->isVisible(); }));
    emit page->emitChangeWindowMode(16);
    page->onPlayDevice(hall, 1);
    ASSERT_TRUE(waitFor([&] {
        for (int i = 0; i < 16; ++i)
            if (page->displayArea()->videoIdOf(i) == 0 || stats(i).framesDrawn == 0)
                return false;
        return true;
    }, 30000));
    ASSERT_TRUE(eachDraws(0, 16));
    screenprobe::syncWithScreen();
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, 0, 0, 1400, 1000);
    ASSERT_TRUE(shot.save(screenshotFolder() + QStringLiteral("/liveview_main_window_16.png")));
    EXPECT_TRUE(eachDraws(0, 16));
    // Another tab in front: the page's windows stop drawing; back, they draw.
    main->onSelectedFuction(FuncMonitorPage2);
    ASSERT_TRUE(waitFor([&] { return !page->isVisible(); }));
    int drew = 0;
    EXPECT_TRUE(drawNothingWhileDecoding(0, 16, &drew)) << "window " << drew << " behind another tab";
    main->onSelectedFuction(FuncMonitorPage1);
    EXPECT_TRUE(eachDraws(0, 16));
}

} // namespace
