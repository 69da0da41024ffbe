#pragma once
// A logged-in bridge with simulated devices for the live view tests.

#include "../app/BridgeFixture.h"

#include "DevSimProcess.h"
#include "QueuedSpy.h"
#include "liveview/CDisplayWidget.h"
#include "liveview/CRealPlayWidget.h"
#include "liveview/CVideoWnd.h"
#include "shell/FancyMessageBox.h"

#include <QSettings>

#include <string>

class LiveTest : public BridgeTest {
protected:
    // The devices: Cam (6 channels, PTZ, audio) and Cam2 (2 channels).
    virtual std::string ini() const
    {
        return "[device.Cam]\naddress = 127.0.0.61\npassword = cam1\nanalog = 6\nwidth = 352\nheight = 288\n"
               "ptz = 1\naudio = 1\n"
               "[device.Cam2]\naddress = 127.0.0.62\npassword = cam2\nanalog = 2\nwidth = 352\nheight = 288\n"
               "audio = 1\n";
    }
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(sim.start(ini(), &error)) << error;
        BridgeTest::SetUp();
    }
    // Adds a simulated device (of the maker, or of that vendor) and waits
    // until it is online.
    long addOnline(const char* name, const char* password, int group = 0, int vendor = 0)
    {
        QueuedSpy connected(logic, &CGlobalLogic::deviceConnected);
        const auto a = sim.device(name);
        const int id = logic->addDevice(group, 0, QString::fromStdString(a.ip), a.port, QString(),
                                        QStringLiteral("admin"), QString::fromLatin1(password),
                                        QString::fromLatin1(name), vendor);
        EXPECT_GT(id, 0);
        EXPECT_TRUE(waitFor([&] {
            for (const auto& args : connected)
                if (args.at(0).toLongLong() == id)
                    return true;
            return false;
        }, 20000)) << name << " never came online";
        return id;
    }
    void setAutoStream(bool on)
    {
        QSettings settings(DataRoot::currentUserFile(QStringLiteral("config.ini"), true), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Monitor/AutoStream"), on);
    }
    // The channel a window shows by the core, -1 when idle.
    int channelIn(int window)
    {
        int device = 0;
        int channel = 0;
        return logic->getWndChannelInfo(window, &device, &channel) > 0 ? channel : -1;
    }
    static QString tip() { return FancyMessageBox::instance()->text(); }
    // Stops every live window and waits until none plays.
    void stopEveryWindow()
    {
        for (int w = 0; w < 256; ++w)
            if (channelIn(w) >= 0)
                logic->stopPreviewByWnd(w);
        ASSERT_TRUE(waitFor([&] {
            for (int w = 0; w < 256; ++w)
                if (channelIn(w) >= 0)
                    return false;
            return true;
        }, 10000));
    }
    // Logs another user in once nothing plays: the core cannot close a
    // stream of a device the new user does not have.
    void switchUser(const QString& name, const QString& password, int rights)
    {
        ASSERT_NO_FATAL_FAILURE(stopEveryWindow());
        ASSERT_GT(logic->addUser(name, password, rights), 0);
        ASSERT_EQ(logic->userLogin(name, password, 0, QString()), 1);
    }

    DevSimProcess sim;
};
