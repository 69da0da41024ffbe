#pragma once
// A test suite base that starts one private Xvfb for the suite (DISPLAY names
// it) and opens a connection to it per test.

#include "X11Window.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace ostrel::test {

class X11Test : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        xvfb_ = new Xvfb;
        if (!xvfb_->display().empty())
            setenv("DISPLAY", xvfb_->display().c_str(), 1);
    }
    static void TearDownTestSuite()
    {
        delete xvfb_;
        xvfb_ = nullptr;
    }
    void SetUp() override
    {
        ASSERT_FALSE(xvfb_->display().empty()) << "Xvfb did not start";
        dpy_ = XOpenDisplay(xvfb_->display().c_str());
        ASSERT_NE(dpy_, nullptr);
    }
    void TearDown() override
    {
        if (dpy_)
            XCloseDisplay(dpy_);
        dpy_ = nullptr;
    }
    Window makeWindow(int x, int y, int w, int h) { return makeX11Window(dpy_, x, y, w, h); }
    simmedia::Rgb pixel(Window win, int x, int y) { return x11Pixel(dpy_, win, x, y); }

    static inline Xvfb* xvfb_ = nullptr;
    Display* dpy_ = nullptr;
};

}  // namespace ostrel::test
