// The renderer: one thread with its own X display connection draws the
// dirty pictures of all ports into their windows (XShm where available).
#include "Internal.h"
#include "Scale.h"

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
#include <mutex>
#include <set>
#include <thread>
#include <vector>

extern "C" {
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace playercore {

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<int> g_maxRate{30};

// While it draws several windows, the renderer draws at most one pass per
// display refresh: the pictures that come meanwhile wait for the next pass,
// so many live windows cost one wake-up per refresh, not one per picture.
constexpr std::chrono::microseconds kRefresh{16667};

// Bytes after an image's last line (which is followed by one more line, for
// pictures scaled to an odd height and converted as one of even height):
// the vector code of a conversion may write a little past the end of a line.
constexpr size_t kImageSlack = 256;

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
    int width = 0, height = 0;  // of the image
    bool sized = false;         // the window's size is known and followed
    int winWidth = 0, winHeight = 0;
    Clock::time_point slot{};  // earliest time of the next draw
    XImage* image = nullptr;
    XShmSegmentInfo shm{};
    bool shmAttached = false;
    bool inFlight = false;  // the server may still read the shared image
    std::vector<uint8_t> plainBuffer;  // pixels of a non-shared image
    SwsContext* sws = nullptr;
    std::unique_ptr<Yuv420Scaler> scaler;  // 4:2:0 pictures, scaled before their conversion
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
                releaseView(views[size_t(p)], true);
            release_.clear();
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
                for (PortView& v : *views_)
                    if (v.window == c->drawable)
                        v.inFlight = false;
            } else if (ev.type == ConfigureNotify) {
                for (PortView& v : *views_)
                    if (v.window && v.window == ev.xconfigure.window) {
                        v.winWidth = ev.xconfigure.width;
                        v.winHeight = ev.xconfigure.height;
                    }
            } else if (ev.type == DestroyNotify) {
                for (PortView& v : *views_)
                    if (v.window && v.window == ev.xdestroywindow.window) {
                        v.vanished = true;
                        v.inFlight = false;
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
                    v.inFlight = false;
                }
        g_badResources.clear();
    }

    // Waits until the server no longer reads the view's shared image.
    void settle(PortView& v)
    {
        if (!v.inFlight)
            return;
        drainEvents();
        if (!v.inFlight)
            return;
        XSync(dpy_, False);
        drainEvents();
        v.inFlight = false;  // after a round trip the put is done or failed
    }

    void releaseView(PortView& v, bool forgetWindow)
    {
        settle(v);
        if (v.image) {
            if (v.shmAttached) {
                XShmDetach(dpy_, &v.shm);
                XSync(dpy_, False);
            }
            v.image->data = nullptr;  // the pixels are not Xlib's
            XDestroyImage(v.image);
            v.image = nullptr;
        }
        if (v.shm.shmaddr) {
            shmdt(v.shm.shmaddr);
            v.shm = XShmSegmentInfo{};
        }
        v.shmAttached = false;
        v.plainBuffer.clear();
        v.plainBuffer.shrink_to_fit();
        if (forgetWindow) {
            if (v.sws)
                sws_freeContext(v.sws);
            if (v.window)
                --activeViews_;
            v = PortView{};
        }
    }

    bool makeImage(PortView& v, int w, int h)
    {
        releaseView(v, false);
        if (useShm_) {
            v.image = XShmCreateImage(dpy_, visual_, unsigned(depth_), ZPixmap, nullptr, &v.shm, unsigned(w),
                                      unsigned(h));
            if (v.image) {
                v.shm.shmid = shmget(IPC_PRIVATE, size_t(v.image->bytes_per_line) * size_t(h + 1) + kImageSlack,
                                     IPC_CREAT | 0600);
                if (v.shm.shmid >= 0) {
                    v.shm.shmaddr = static_cast<char*>(shmat(v.shm.shmid, nullptr, 0));
                    if (v.shm.shmaddr == reinterpret_cast<char*>(-1))
                        v.shm.shmaddr = nullptr;
                }
                if (v.shm.shmaddr) {
                    v.image->data = v.shm.shmaddr;
                    v.shm.readOnly = False;
                    g_xerror = 0;
                    XShmAttach(dpy_, &v.shm);
                    XSync(dpy_, False);
                    v.shmAttached = g_xerror == 0;
                }
                if (v.shm.shmid >= 0)
                    shmctl(v.shm.shmid, IPC_RMID, nullptr);
                if (v.shmAttached)
                    return true;
                releaseView(v, false);
                useShm_ = false;  // e.g. a display on another host
            }
        }
        v.plainBuffer.resize(size_t(w) * size_t(h + 1) * 4 + kImageSlack);
        v.image = XCreateImage(dpy_, visual_, unsigned(depth_), ZPixmap, 0,
                               reinterpret_cast<char*>(v.plainBuffer.data()), unsigned(w), unsigned(h), 32, w * 4);
        return v.image != nullptr;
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
            releaseView(v, true);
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
                releaseView(v, false);
                return false;
            }
            v.sized = true;
            v.winWidth = wa.width;
            v.winHeight = wa.height;
        }
        if (v.winWidth != v.width || v.winHeight != v.height) {
            releaseView(v, false);
            v.width = v.winWidth;
            v.height = v.winHeight;
        }
        if (v.width <= 0 || v.height <= 0)
            return false;
        if (!v.image && !makeImage(v, v.width, v.height))
            return false;
        settle(v);
        if (v.vanished)
            return false;

        // crop to the display region (even offsets for the chroma planes)
        const AVFrame* f = job.frame;
        int sx = 0, sy = 0, sw = f->width, sh = f->height;
        if (job.regionOn) {
            int l = std::max(0, std::min(job.region.left, f->width - 2)) & ~1;
            int t = std::max(0, std::min(job.region.top, f->height - 2)) & ~1;
            int r = std::max(l + 2, std::min(job.region.right, f->width));
            int b = std::max(t + 2, std::min(job.region.bottom, f->height));
            sx = l, sy = t, sw = r - l, sh = b - t;
        }
        const uint8_t* src[4] = {nullptr, nullptr, nullptr, nullptr};
        int srcStride[4] = {0, 0, 0, 0};
        const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(f->format));
        for (int i = 0; i < 4 && f->data[i]; ++i) {
            int shx = (i == 1 || i == 2) ? desc->log2_chroma_w : 0;
            int shy = (i == 1 || i == 2) ? desc->log2_chroma_h : 0;
            src[i] = f->data[i] + (sy >> shy) * f->linesize[i] + (sx >> shx);
            srcStride[i] = f->linesize[i];
        }
        // 4:2:0 pictures: scaled plane by plane to the window's size, then
        // converted without scaling; other formats: libswscale does both.
        const AVPixelFormat format = AVPixelFormat(f->format);
        const bool planes420 = format == AV_PIX_FMT_YUV420P || format == AV_PIX_FMT_YUVJ420P;
        int dstH = v.height;
        if (planes420 && (sw != v.width || sh != v.height)) {
            if (!v.scaler)
                v.scaler = std::make_unique<Yuv420Scaler>();
            v.scaler->scale(src, srcStride, sw, sh, v.width, v.height);
            for (int i = 0; i < 3; ++i) {
                src[i] = v.scaler->planes()[i];
                srcStride[i] = v.scaler->strides()[i];
            }
            sw = v.width;
            sh = dstH = (v.height + 1) & ~1;  // the image has room for the extra line
        }
        v.sws = sws_getCachedContext(v.sws, sw, sh, format, v.width, dstH, AV_PIX_FMT_BGRA, SWS_FAST_BILINEAR, nullptr,
                                     nullptr, nullptr);
        if (!v.sws)
            return false;
        uint8_t* dst[4] = {reinterpret_cast<uint8_t*>(v.image->data), nullptr, nullptr, nullptr};
        int dstStride[4] = {v.image->bytes_per_line, 0, 0, 0};
        sws_scale(v.sws, src, srcStride, 0, sh, dst, dstStride);
        if (job.brightness != 64 || job.contrast != 64)
            applyColour(v, job.brightness, job.contrast);

        // No round trip per picture: a shared-image put reports its
        // completion as an event, read before the image is written again;
        // an error on the window (it is gone or unusable) arrives the same
        // way and marks it vanished, so its later pictures are skipped.
        if (v.shmAttached) {
            XShmPutImage(dpy_, Window(v.window), gc_, v.image, 0, 0, 0, 0, unsigned(v.width), unsigned(v.height),
                         True);
            v.inFlight = true;
        } else {
            XPutImage(dpy_, Window(v.window), gc_, v.image, 0, 0, 0, 0, unsigned(v.width), unsigned(v.height));
        }
        // at most one draw per period on average, but a picture that comes
        // up to half a period early (input jitter) is not held back
        v.slot = std::max(v.slot + period, Clock::now() + period / 2);
        return true;
    }

    static void applyColour(PortView& v, int brightness, int contrast)
    {
        uint8_t lut[256];
        for (int i = 0; i < 256; ++i) {
            int x = (i - 128) * contrast / 64 + 128 + (brightness - 64) * 2;
            lut[i] = uint8_t(std::clamp(x, 0, 255));
        }
        for (int y = 0; y < v.height; ++y) {
            uint8_t* row = reinterpret_cast<uint8_t*>(v.image->data) + size_t(y) * size_t(v.image->bytes_per_line);
            for (int x = 0; x < v.width; ++x) {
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
