#pragma once
// A started bridge in a fresh data root with the administrator logged in, and
// a bounded wait that keeps the GUI thread's event loop turning.

#include "app/CAutoCapture.h"
#include "app/CGlobalData.h"
#include "app/CGlobalLogic.h"
#include "app/CLocalSettings.h"
#include "app/CSqlLogManager.h"
#include "app/DataRoot.h"
#include "shell/FancyMessageBox.h"
#include "PollUntil.h"
#include "QueuedSpy.h"
#include "TempHome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>

#include <functional>

// Turns the event loop until pred holds or timeoutMs passed.
inline bool waitFor(const std::function<bool()>& pred, int timeoutMs = 10000)
{
    return pollUntil(pred, timeoutMs, BetweenPolls::TurnEventLoop);
}

class BridgeTest : public ::testing::Test {
protected:
    static constexpr int kSentinelType = 24; // a 56-byte block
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
        // The next test starts without this one's notice: a wait for a
        // notice's text must see the notice its own action raised.
        FancyMessageBox::destroyInstance();
    }
    // Logs the built-in administrator in and waits for the client log that the
    // loaded-data event opens.
    void login()
    {
        ASSERT_EQ(logic->userLogin(QStringLiteral("admin"), QStringLiteral("tuvek"), 0, QString()), 1);
        ASSERT_TRUE(waitFor([] { return CSqlLogManager::exists() && CSqlLogManager::instance()->isOpened(); }));
    }

    // Sentinels for "nothing was sent": each returns once a worker of the
    // core has carried out every request sent to it before the call (a save
    // or a reboot has reached its device) and the answers it posted before
    // have reached this thread. A worker takes its requests in order, and
    // the one sent here is answered by the worker without asking a device.
    // Two rounds: what the answers of the first bring about (a page that
    // reads again on an answer) is carried out and answered by the second.
    //
    // The configuration worker: a read whose buffer cannot hold the block, on
    // a channel no page shows (its answer, deviceConfigUpdated on
    // kSentinelChannel, is no page's).
    static constexpr int kSentinelChannel = 999;
    void settleConfiguration(long device)
    {
        for (int round = 0; round < 2; ++round) {
            QueuedSpy answers(logic, &CGlobalLogic::deviceConfigUpdated);
            char tiny[1] = {0};
            ASSERT_GE(logic->getDeviceConfig(device, kSentinelChannel, kSentinelType, tiny, 1, -1), 0);
            ASSERT_TRUE(waitFor([&] {
                for (const auto& a : answers)
                    if (isSentinel(a))
                        return true;
                return false;
            }, 60000)) << "the configuration worker did not answer";
        }
    }
    static bool isSentinel(const QList<QVariant>& updated)
    {
        return updated.at(1).toInt() == kSentinelChannel && updated.at(2).toInt() == kSentinelType;
    }
    // The deviceConfigUpdated answers in a spy, without the sentinels'.
    static int answersBesideSentinels(const QList<QList<QVariant>>& updated)
    {
        int n = 0;
        for (const auto& a : updated)
            n += isSentinel(a) ? 0 : 1;
        return n;
    }
    // The device-control worker (reboot, clock, talk): a talk start for a
    // device that does not exist, answered with talkStartFailed.
    void settleDeviceControl()
    {
        constexpr long kNoDevice = 999999;
        for (int round = 0; round < 2; ++round) {
            QueuedSpy failed(logic, &CGlobalLogic::talkStartFailed);
            logic->startTalk(kNoDevice);
            ASSERT_TRUE(waitFor([&] {
                for (const auto& a : failed)
                    if (a.at(0).toLongLong() == kNoDevice)
                        return true;
                return false;
            }, 60000)) << "the device-control worker did not answer";
        }
    }

    TempHome home;
    bool loginOnStart = true;
    CGlobalLogic* logic = nullptr;
};
