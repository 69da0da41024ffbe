#pragma once
// A started library in a fresh data root, optionally with a logged-in user.

#include "TamberClient.h"

#include "store/CDataCenter.h"

#include "EventRecorder.h"
#include "TempHome.h"

#include <gtest/gtest.h>

class ApiTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0); }
    void TearDown() override { Tamber_Client_UnInit(); }

    // Logs the built-in administrator in and waits for the loaded-data event.
    void loginAdmin()
    {
        ASSERT_EQ(Tamber_Client_UserLogin("admin", "tuvek", 0, nullptr), 1);
        ASSERT_GE(events.waitForEvent(TAMBER_CAT_WINDOW, TAMBER_WND_USER_DATA_LOADED, 10000), 1u);
        ASSERT_TRUE(CDataCenter::getInstance()->waitLoaderIdle(10000));
    }
    void restart()
    {
        Tamber_Client_UnInit();
        events.clear();
        ASSERT_EQ(Tamber_Client_Init(0, &EventRecorder::callback, events.user(), 0), 0);
    }

    TempHome home;
    EventRecorder events;
};
