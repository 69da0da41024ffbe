#pragma once
// A started bridge in a fresh data root with the administrator logged in, and
// a bounded wait that keeps the GUI thread's event loop turning.

#include "app/CAutoCapture.h"
#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"
#include "app/DataRoot.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QThread>

#include <functional>

// Turns the event loop until pred holds or timeoutMs passed.
inline bool waitFor(const std::function<bool()>& pred, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(2);
    }
    return true;
}

class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CLocalSettings::load();
        CGlobalData::instance()->clear();
        CSqlLogManager::setFailureBoxEnabled(false);
        logic = CGlobalLogic::instance();
        if (loginOnStart)
            login();
    }
    void TearDown() override
    {
        CAutoCapture::destroy();
        CGlobalLogic::destroy();
        CGlobalData::instance()->clear();
    }
    // Logs the built-in administrator in and waits for the client log that the
    // loaded-data event opens.
    void login()
    {
        ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        ASSERT_TRUE(waitFor([] { return CSqlLogManager::exists() && CSqlLogManager::instance()->isOpened(); }));
    }

    TempHome home;
    bool loginOnStart = true;
    CGlobalLogic* logic = nullptr;
};
