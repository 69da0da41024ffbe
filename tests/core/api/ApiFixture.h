#pragma once
// A started library in a fresh data root, optionally with a logged-in user.

#include "TamberClient.h"

#include "bus/CAppThread.h"
#include "store/CDataCenter.h"

#include "EventRecorder.h"
#include "PollUntil.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <QThread>

#include <string>

// Adds a device by address and waits until the login worker has it online;
// its id (0 or below when it was not added).
inline int addDeviceOnline(const std::string& ip, int port, const std::string& name, const char* password)
{
    const int id = Tamber_Client_AddDeviceByIP(ip.c_str(), port, "admin", password, 0, name.c_str(), 0);
    if (id <= 0)
        return id;
    EXPECT_TRUE(pollUntil([id] { return CDataCenter::getInstance()->getDeviceState(id) == DeviceStateOnline; }, 20000))
        << name << " never came online";
    return id;
}

// Watches what the application thread dispatches for as long as it lives; once
// it is gone, the observer is no longer called.
class DispatchWatch {
public:
    DispatchWatch(CAppThread::DispatchObserver fn, void* user) { CAppThread::setDispatchObserver(fn, user); }
    ~DispatchWatch() { CAppThread::setDispatchObserver(nullptr, nullptr); }
    DispatchWatch(const DispatchWatch&) = delete;
    DispatchWatch& operator=(const DispatchWatch&) = delete;
};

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
