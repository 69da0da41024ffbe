// The renderer: one thread with its own X display connection draws the
// dirty pictures of all ports into their windows (XShm where available).
#include "Internal.h"
#include "Draw.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <pthread.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>


namespace playercore {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> g_maxRate{30};

// While it draws several windows, the renderer draws at most one pass per
// display refresh: the pictures that come meanwhile wait for the next pass,
// so many live windows cost one wake-up per refresh, not one per picture.
constexpr std::chrono::microseconds kRefresh{16667};

// Bytes after an image's last line: libswscale's vector code (pictures of
// other formats than 4:2:0) may write a little past the end of a line.
constexpr size_t kImageSlack = 256;

// Window images of one size kept for the windows of that size: at most one
// per window, two for a few windows and one for every three of many. The
// renderer draws its windows one after the other, so a few images serve
// them all: a shared image is written again once the server has read it (it
// reports that with a completion event, read before another image is made),
// and the others are drawn meanwhile; only a server that lags by that many
// puts makes the renderer wait for it. An image is as large as a window
// (4.5 MB for a quarter of a 2560 x 1760 screen), so no more are kept than
// the drawing needs.
constexpr int kMinImagesPerSize = 2;
constexpr int kWindowsPerImage = 3;

// Set by the Xlib error handler, which runs on the renderer thread while it
// reads from its display; the renderer looks at them after each read.
int g_xerror = 0;
std::vector<XID> g_badResources;

int onXError(Display*, XErrorEvent* e)
{
    g_xerror = e->error_code;
    if (g_badResources.size() < 1024)
        g_badResources.push_back(e->resourceid);
    return 0;
}

struct PortView {
    unsigned long window = 0;
    bool vanished = false;
    bool sized = false;  // the window's size is known and followed
    int winWidth = 0, winHeight = 0;
    Clock::time_point slot{};  // earliest time of the next draw
};

// Pixels a window image's lines hold: the window's width rounded up to 16,
// so that every line starts on 64 bytes and the conversion streams its
// pixels past the cache (the server puts only the window's width).
int imageLineWidth(int w)
{
    return (w + 15) & ~15;
}

// An image the size of one or more windows, in shared memory where the
// server takes it.
struct WindowImage {
    int width = 0, height = 0;  // of the windows it serves
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    bool shmAttached = false;
    bool inFlight = false;  // the server may still read it
    std::vector<uint8_t> plainBuffer;  // pixels of a non-shared image
    uint64_t putNumber = 0;  // of its last put
};

class Renderer {
public:
    static Renderer& instance()
    {
        static Renderer* r = new Renderer;  // lives until the process ends
        return *r;
    }

    bool start()
    {
        std::unique_lock<std::mutex> lock(m_);
        if (tried_)
            return dpy_ != nullptr;
        tried_ = true;
        const char* env = std::getenv("DISPLAY");
        if (!env || !*env)
            return false;
        thread_ = std::thread([this] { run(); });
        thread_.detach();
        cv_.wait(lock, [this] { return opened_; });
        return dpy_ != nullptr;
    }

    // Window images of w x h kept now.
    int images(int w, int h)
    {
        std::lock_guard<std::mutex> lock(imagesBySizeMutex_);
        const auto it = imagesBySize_.find({w, h});
        return it == imagesBySize_.end() ? 0 : it->second;
    }

    bool available()
    {
        std::lock_guard<std::mutex> lock(m_);
        return dpy_ != nullptr;
    }

    void markDirty(int port)
    {
        std::unique_lock<std::mutex> lock(m_);
        if (!dpy_)
            return;
        const auto now = Clock::now();
        dirty_.insert(port);
        // Wake the renderer only when it would otherwise sleep past the time
        // this picture may be drawn (its next pass while it draws several
        // windows, else now).
        if (sleeping_ && wakeAt_ > std::max(now, nextPass())) {
            wakeAt_ = std::max(now, nextPass());
            lock.unlock();  // not woken only to wait for this lock
            cv_.notify_all();
        }
    }

    void forget(int port)
    {
        std::unique_lock<std::mutex> lock(m_);
        dirty_.erase(port);
        if (!dpy_)
            return;
        release_.insert(port);
        cv_.notify_all();
        // when this returns, the renderer holds nothing of the port any more
        // (no draw in progress or waiting to be reported, its image and X
        // resources released)
        if (std::this_thread::get_id() != threadId_)
            idle_.wait(lock, [&] { return !inPass(port) && release_.count(port) == 0; });
    }

private:
    void run()
    {
        pthread_setname_np(pthread_self(), "pc-render");
        {
            std::lock_guard<std::mutex> lock(m_);
            threadId_ = std::this_thread::get_id();
            dpy_ = XOpenDisplay(nullptr);
            if (dpy_) {
                XSetErrorHandler(onXError);
                int scr = DefaultScreen(dpy_);
                visual_ = DefaultVisual(dpy_, scr);
                depth_ = DefaultDepth(dpy_, scr);
                gc_ = XCreateGC(dpy_, RootWindow(dpy_, scr), 0, nullptr);
                int major, minor;
                Bool pix;
                useShm_ = XShmQueryVersion(dpy_, &major, &minor, &pix) == True;
                if (useShm_)
                    shmCompletion_ = XShmGetEventBase(dpy_) + ShmCompletion;
                if (depth_ != 24 && depth_ != 32) {
                    XCloseDisplay(dpy_);
                    dpy_ = nullptr;
                }
            }
            opened_ = true;
            cv_.notify_all();
            if (!dpy_)
                return;
        }
        std::vector<PortView> views(kMaxPorts);
        views_ = &views;
        std::vector<int> ready;
        std::unique_lock<std::mutex> lock(m_);
        for (;;) {
            for (int p : release_)
                releaseView(views[size_t(p)]);
            release_.clear();
            if (sizesChanged_) {
                sizesChanged_ = false;
                dropUnusedImages();
            }
            idle_.notify_all();
            // pick the ports that may draw now; note when the others may
            const int rate = g_maxRate.load();
            const auto now = Clock::now();
            const auto period = rate > 0 ? std::chrono::microseconds(1000000 / rate) : std::chrono::microseconds(0);
            ready.clear();
            Clock::time_point wake = Clock::time_point::max();
            for (int p : dirty_) {
                auto due = views[size_t(p)].slot;
                if (period.count() == 0 || due <= now) {
                    ready.push_back(p);
                } else {
                    wake = std::min(wake, due);
                }
            }
            // Several windows: one pass per refresh, and after a pass the
            // renderer wakes once more at the next refresh for the pictures
            // that came meanwhile (then sleeps until a picture wakes it). A
            // lone window is drawn at once.
            if (nextPass() > now) {
                wake = std::min(wake, nextPass());
                ready.clear();
            }
            if (ready.empty()) {
                sleeping_ = true;
                wakeAt_ = wake;
                if (wake == Clock::time_point::max())
                    cv_.wait(lock);
                else
                    cv_.wait_until(lock, wake);
                sleeping_ = false;
                continue;
            }
            // One pass: read the server's events once, draw every ready
            // port, send the requests with one flush, then count the draws.
            lastPass_ = now;
            lock.unlock();
            drainEvents();
            lock.lock();
            for (int p : ready) {
                if (!dirty_.erase(p))
                    continue;  // forgotten meanwhile
                pass_.push_back(p);
                lock.unlock();
                const bool drawn = draw(p, views[size_t(p)], period);
                lock.lock();
                if (!drawn)
                    pass_.pop_back();
            }
            if (pass_.empty())
                continue;
            lock.unlock();
            XFlush(dpy_);
            for (int p : pass_)
                frameDrawn(p);
            lock.lock();
            pass_.clear();
            idle_.notify_all();
        }
    }

    // The earliest time of the next pass: a refresh after the last one
    // while several windows are drawn.
    Clock::time_point nextPass() const
    {
        return activeViews_ >= 2 ? lastPass_ + kRefresh : Clock::time_point::min();
    }

    bool inPass(int port) const { return std::find(pass_.begin(), pass_.end(), port) != pass_.end(); }

    // Reads what the server sent: completions of shared-image puts and
    // errors, which mark the windows they name as vanished.
    void drainEvents()
    {
        while (XPending(dpy_) > 0) {
            XEvent ev;
            XNextEvent(dpy_, &ev);
            if (useShm_ && ev.type == shmCompletion_) {
                const auto* c = reinterpret_cast<const XShmCompletionEvent*>(&ev);
                for (auto& im : images_)
                    if (im->shmAttached && im->shm.shmseg == c->shmseg)
                        im->inFlight = false;
            } else if (ev.type == ConfigureNotify) {
                for (PortView& v : *views_)
                    if (v.window && v.window == ev.xconfigure.window) {
                        v.winWidth = ev.xconfigure.width;
                        v.winHeight = ev.xconfigure.height;
                        viewsChanged();
                    }
            } else if (ev.type == DestroyNotify) {
                for (PortView& v : *views_)
                    if (v.window && v.window == ev.xdestroywindow.window) {
                        v.vanished = true;
                        viewsChanged();
                    }
            }
        }
        applyErrors();
    }

    void applyErrors()
    {
        for (XID bad : g_badResources)
            for (PortView& v : *views_)
                if (v.window && v.window == bad) {
                    v.vanished = true;
                    viewsChanged();
                }
        g_badResources.clear();
    }

    // Waits until the server no longer reads the image.
    void settle(WindowImage& im)
    {
        if (!im.inFlight)
            return;
        drainEvents();
        if (!im.inFlight)
            return;
        XSync(dpy_, False);
        drainEvents();
        im.inFlight = false;  // after a round trip the put is done or failed
    }

    void freeImage(WindowImage& im)
    {
        settle(im);
        if (im.image) {
            if (im.shmAttached) {
                XShmDetach(dpy_, &im.shm);
                XSync(dpy_, False);
            }
            im.image->data = nullptr;  // the pixels are not Xlib's
            XDestroyImage(im.image);
            im.image = nullptr;
        }
        if (im.shm.shmaddr)
            shmdt(im.shm.shmaddr);
        im.shm = XShmSegmentInfo{};
        im.shmAttached = false;
    }

    void releaseView(PortView& v)
    {
        if (v.window)
            --activeViews_;
        v = PortView{};
        viewsChanged();
    }

    void countImages(int w, int h, int change)
    {
        std::lock_guard<std::mutex> lock(imagesBySizeMutex_);
        if ((imagesBySize_[{w, h}] += change) == 0)
            imagesBySize_.erase({w, h});
    }

    // A window came, went, vanished or changed its size: the images no
    // window needs are freed at the next pass, and the windows of each size
    // are counted again when next asked.
    void viewsChanged()
    {
        sizesChanged_ = true;
        windowsCounted_ = false;
    }

    // The images a size of window keeps: none without such a window, never
    // more than its windows. The windows are counted by size once after a
    // change, not at every draw.
    int imagesWanted(int w, int h)
    {
        if (!windowsCounted_) {
            windowsOfSize_.clear();
            for (const PortView& v : *views_)
                if (v.window && !v.vanished && v.sized)
                    ++windowsOfSize_[{v.winWidth, v.winHeight}];
            windowsCounted_ = true;
        }
        const auto it = windowsOfSize_.find({w, h});
        const int windows = it == windowsOfSize_.end() ? 0 : it->second;
        return std::min(windows, std::max(kMinImagesPerSize, (windows + kWindowsPerImage - 1) / kWindowsPerImage));
    }

    // Frees the images that no window's size wants any more.
    void dropUnusedImages()
    {
        for (size_t i = images_.size(); i-- > 0;) {
            WindowImage& im = *images_[i];
            int kept = 0;
            for (size_t j = 0; j < i; ++j)
                kept += images_[j]->width == im.width && images_[j]->height == im.height;
            if (kept < imagesWanted(im.width, im.height))
                continue;
            freeImage(im);
            countImages(im.width, im.height, -1);
            images_.erase(images_.begin() + std::ptrdiff_t(i));
        }
    }

    std::unique_ptr<WindowImage> makeImage(int w, int h)
    {
        auto im = std::make_unique<WindowImage>();
        im->width = w;
        im->height = h;
        const int lineWidth = imageLineWidth(w);
        if (useShm_) {
            im->image = XShmCreateImage(dpy_, visual_, unsigned(depth_), ZPixmap, nullptr, &im->shm,
                                        unsigned(lineWidth), unsigned(h));
            if (im->image) {
                im->shm.shmid =
                    shmget(IPC_PRIVATE, size_t(im->image->bytes_per_line) * size_t(h) + kImageSlack,
                           IPC_CREAT | 0600);
                if (im->shm.shmid >= 0) {
                    im->shm.shmaddr = static_cast<char*>(shmat(im->shm.shmid, nullptr, 0));
                    if (im->shm.shmaddr == reinterpret_cast<char*>(-1))
                        im->shm.shmaddr = nullptr;
                }
                if (im->shm.shmaddr) {
                    im->image->data = im->shm.shmaddr;
                    im->shm.readOnly = False;
                    g_xerror = 0;
                    XShmAttach(dpy_, &im->shm);
                    XSync(dpy_, False);
                    im->shmAttached = g_xerror == 0;
                }
                if (im->shm.shmid >= 0)
                    shmctl(im->shm.shmid, IPC_RMID, nullptr);
                if (im->shmAttached)
                    return im;
                freeImage(*im);
                useShm_ = false;  // e.g. a display on another host
            }
        }
        im->plainBuffer.resize(size_t(lineWidth) * size_t(h) * 4 + kImageSlack);
        im->image = XCreateImage(dpy_, visual_, unsigned(depth_), ZPixmap, 0,
                                 reinterpret_cast<char*>(im->plainBuffer.data()), unsigned(lineWidth), unsigned(h), 32,
                                 lineWidth * 4);
        if (!im->image)
            return nullptr;
        return im;
    }

    // An image of w x h that the server does not read any more: a free one
    // of that size, or one the server has read since the pass began (its
    // completion read now), else a new one while there are fewer than the
    // size's share, else the one put longest ago once the server has read it.
    WindowImage* imageFor(int w, int h)
    {
        WindowImage* oldest = nullptr;
        int count = 0;
        for (int attempt = 0; attempt < 2; ++attempt) {
            oldest = nullptr;
            count = 0;
            for (auto& im : images_) {
                if (im->width != w || im->height != h)
                    continue;
                ++count;
                if (!im->inFlight)
                    return im.get();
                if (!oldest || im->putNumber < oldest->putNumber)
                    oldest = im.get();
            }
            if (count == 0 || attempt > 0)
                break;
            drainEvents();  // completions that came meanwhile
        }
        if (count < std::max(1, imagesWanted(w, h)) || !oldest) {
            auto im = makeImage(w, h);
            if (!im)
                return nullptr;
            countImages(w, h, 1);
            images_.push_back(std::move(im));
            return images_.back().get();
        }
        settle(*oldest);
        return oldest;
    }

    // Draws the port's newest picture; true when a put was sent (flushed and
    // counted by the caller).
    bool draw(int port, PortView& v, std::chrono::microseconds period)
    {
        if (!frame_ && !(frame_ = av_frame_alloc()))
            return false;
        DrawJob job;
        job.frame = frame_;
        if (!takeFrameForDraw(port, job))
            return false;
        struct FrameGuard {
            AVFrame* f;
            ~FrameGuard() { av_frame_unref(f); }
        } guard{frame_};
        if (v.window != job.window) {
            releaseView(v);
            v.window = job.window;
            if (v.window)
                ++activeViews_;
        }
        if (v.vanished)
            return false;
        if (!v.sized) {
            // The window's size is read once; its changes (and its end) then
            // come as events, read with the others at each pass, so there
            // is no round trip to the server while the window plays.
            XSelectInput(dpy_, Window(v.window), StructureNotifyMask);
            XWindowAttributes wa;
            g_xerror = 0;
            Status ok = XGetWindowAttributes(dpy_, Window(v.window), &wa);
            if (!ok || g_xerror != 0) {
                v.vanished = true;
                viewsChanged();
                return false;
            }
            v.sized = true;
            v.winWidth = wa.width;
            v.winHeight = wa.height;
            viewsChanged();
        }
        const int w = v.winWidth, h = v.winHeight;
        if (w <= 0 || h <= 0)
            return false;
        WindowImage* im = imageFor(w, h);
        if (!im || v.vanished)
            return false;

        // crop to the display region (even offsets for the chroma planes)
        const AVFrame* f = job.frame;
        Crop crop{0, 0, f->width, f->height};
        if (job.regionOn) {
            int l = std::max(0, std::min(job.region.left, f->width - 2)) & ~1;
            int t = std::max(0, std::min(job.region.top, f->height - 2)) & ~1;
            int r = std::max(l + 2, std::min(job.region.right, f->width));
            int b = std::max(t + 2, std::min(job.region.bottom, f->height));
            crop = Crop{l, t, r - l, b - t};
        }
        uint8_t* pixels = reinterpret_cast<uint8_t*>(im->image->data);
        if (!drawer_.draw(f, crop, pixels, im->image->bytes_per_line, w, h))
            return false;
        if (job.brightness != 64 || job.contrast != 64)
            applyColour(*im, job.brightness, job.contrast);

        // No round trip per picture: a shared-image put reports its
        // completion as an event, read before the image is written again;
        // an error on the window (it is gone or unusable) arrives the same
        // way and marks it vanished, so its later pictures are skipped. The
        // put is sent at once, so that the server has read the image by the
        // time another window of its size wants it.
        im->putNumber = ++puts_;
        if (im->shmAttached) {
            XShmPutImage(dpy_, Window(v.window), gc_, im->image, 0, 0, 0, 0, unsigned(w), unsigned(h), True);
            im->inFlight = true;
            XFlush(dpy_);
        } else {
            XPutImage(dpy_, Window(v.window), gc_, im->image, 0, 0, 0, 0, unsigned(w), unsigned(h));
        }
        // at most one draw per period on average, but a picture that comes
        // up to half a period early (input jitter) is not held back
        v.slot = std::max(v.slot + period, Clock::now() + period / 2);
        return true;
    }

    static void applyColour(WindowImage& im, int brightness, int contrast)
    {
        uint8_t lut[256];
        for (int i = 0; i < 256; ++i) {
            int x = (i - 128) * contrast / 64 + 128 + (brightness - 64) * 2;
            lut[i] = uint8_t(std::clamp(x, 0, 255));
        }
        for (int y = 0; y < im.height; ++y) {
            uint8_t* row = reinterpret_cast<uint8_t*>(im.image->data) + size_t(y) * size_t(im.image->bytes_per_line);
            for (int x = 0; x < im.width; ++x) {
                row[4 * x] = lut[row[4 * x]];
                row[4 * x + 1] = lut[row[4 * x + 1]];
                row[4 * x + 2] = lut[row[4 * x + 2]];
            }
        }
    }

    std::mutex m_;
    std::condition_variable cv_;
    std::condition_variable idle_;
    std::thread thread_;
    std::thread::id threadId_;
    bool tried_ = false;
    bool opened_ = false;
    Display* dpy_ = nullptr;
    Visual* visual_ = nullptr;
    int depth_ = 0;
    GC gc_{};
    bool useShm_ = false;
    int shmCompletion_ = -1;
    std::vector<PortView>* views_ = nullptr;
    std::set<int> dirty_;
    Clock::time_point lastPass_{};
    std::set<int> release_;
    std::vector<int> pass_;  // ports drawn in the current pass, not yet counted
    bool sleeping_ = false;
    Clock::time_point wakeAt_{};
    std::atomic<int> activeViews_{0};  // windows the renderer draws (changed by its thread)
    AVFrame* frame_ = nullptr;  // the picture being drawn (renderer thread only)
    PictureDrawer drawer_;      // renderer thread only
    std::vector<std::unique_ptr<WindowImage>> images_;  // renderer thread only
    bool sizesChanged_ = false;  // a window went or changed its size: free the images no window needs
    std::map<std::pair<int, int>, int> windowsOfSize_;  // windows drawn, by width and height
    bool windowsCounted_ = false;  // windowsOfSize_ is up to date
    std::mutex imagesBySizeMutex_;
    std::map<std::pair<int, int>, int> imagesBySize_;  // images_ by size, for other threads
    uint64_t puts_ = 0;
};

}  // namespace

namespace render {

bool start()
{
    return Renderer::instance().start();
}

void markDirty(int port)
{
    Renderer::instance().markDirty(port);
}

void forget(int port)
{
    Renderer::instance().forget(port);
}

int windowImages(int width, int height)
{
    return Renderer::instance().images(width, height);
}

}  // namespace render

void setMaxDrawRate(int perSecond)
{
    g_maxRate = std::max(0, perSecond);
}

bool displayAvailable()
{
    return Renderer::instance().start();
}

}  // namespace playercore
