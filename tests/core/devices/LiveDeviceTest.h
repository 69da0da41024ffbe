#pragma once
// Base of the end-to-end tests of live windows: a private Xvfb, devsim with
// the test's devices, and the library started in a fresh data root with the
// administrator logged in and the user's data loaded.

// Qt, store and GoogleTest headers before the X11 ones, whose macros clash
// with their names.
#include "store/CDataCenter.h"

#include <gtest/gtest.h>

#include "DevSimProcess.h"
#include "EventRecorder.h"
#include "TempHome.h"
#include "X11Test.h"

#include "TamberClient.h"

#include <vector>

class LiveDeviceTest : public ostrel::test::X11Test {
protected:
    // ini: the devsim configuration of the test's devices; callback: the
    // library's event callback (it passes the events on to `events`).
    explicit LiveDeviceTest(const char* ini, ClientEventCallback callback = &EventRecorder::callback)
        : ini_(ini), callback_(callback)
    {
    }

    void SetUp() override
    {
        X11Test::SetUp();
        if (HasFatalFailure())
            return;
        std::string error;
        ASSERT_TRUE(sim.start(ini_, &error)) << error;
        ASSERT_EQ(Tamber_Client_Init(0, callback_, events.user(), 0), 0);
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    void TearDown() override
    {
        Tamber_Client_UnInit();
        for (Window w : windows_)
            XDestroyWindow(dpy_, w);
        X11Test::TearDown();
    }

    TempHome home;
    EventRecorder events;
    std::vector<Window> windows_; // destroyed at the end of the test
    DevSimProcess sim;

private:
    const char* ini_;
    ClientEventCallback callback_;
};
