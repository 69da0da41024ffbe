// Under Xvfb: the log page with device log rows and the users page, grabbed
// by the probe into build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "TempHome.h"
#include "Xvfb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>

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

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    const char* const shots[] = {"admin_device_log.png", "admin_users.png"};
    for (const char* name : shots)
        QFile::remove(folder + "/" + name);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(x.display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("OSTREL_HOME", home.path());
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QCoreApplication::applicationDirPath() + "/admin_probe",
                {QString::fromStdString(device.ip), QString::number(device.port), folder});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0);
    for (const char* name : shots) {
        SCOPED_TRACE(name);
        QImage shot(folder + "/" + name);
        ASSERT_FALSE(shot.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < std::min(820, shot.height()); y += 7)
            for (int xx = 0; xx < std::min(1280, shot.width()); xx += 7)
                colours.insert(shot.pixel(xx, y));
        EXPECT_GT(colours.size(), 8);
    }
}
