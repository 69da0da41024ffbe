// Under Xvfb: the log page with device log rows and the users page, grabbed
// by the probe into build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "ProbeRun.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

TEST(AdminScreens, DeviceLogAndUsersPages)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));
    DevSimProcess sim;
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.75\npassword = pw\nlog_count = 37\n", &error))
        << error;
    const auto device = sim.device("Recorder");

    const QStringList shots = {"admin_device_log.png", "admin_users.png"};
    const QString folder = screenprobe::screenshotFolder(shots);
    EXPECT_EQ(screenprobe::runProbe("admin_probe", x.display(), home.path(),
                                    {QString::fromStdString(device.ip), QString::number(device.port), folder}),
              0);
    for (const QString& name : shots) {
        SCOPED_TRACE(name.toStdString());
        const QImage shot(folder + "/" + name);
        ASSERT_FALSE(shot.isNull());
        EXPECT_GT(screenprobe::colourCount(shot), 8);
    }
}
