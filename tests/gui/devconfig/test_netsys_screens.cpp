// Under Xvfb: the network window with its tabs, the system page and the
// maintenance window of a simulated device, grabbed by the probe into
// build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "TempHome.h"
#include "Xvfb.h"
#include "devconfig/frame/CBlockView.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>

// Gives a simulated device a zero-filled general block with a few fields set, then runs the
// netsys_probe program against it on an Xvfb display with a temporary home holding the GUI
// resources. The test then checks that each of the three screenshots the probe writes can be
// loaded and is not a blank screen.
TEST(NetSysScreens, NetworkTabsAndSystemPage)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));

    DevSimProcess sim;
    QDir().mkpath(QString::fromStdString(sim.folder()) + "/blocks");
    // Zero-filled, so every field not set below reaches the device as zero.
    QByteArray general(8812, '\0');
    CBlockView v(&general);
    v.setU8(0, 1);
    v.setI32(220, -60);
    v.setI32(228, 3);
    v.setText(232, 64, "English");
    v.setText(296, 64, "German");
    v.setText(360, 64, "French");
    v.setI32(8424, 2);
    v.setText(8428, 64, "PAL");
    v.setText(8492, 64, "NTSC");
    const int clock[] = {2026, 12, 13, 0, 9, 30, 0};
    for (int i = 0; i < 7; ++i)
        v.setI32(8620 + 4 * i, clock[i]);
    v.setI32(8656, 1);
    v.setI32(8732, 10);
    v.setI32(8740, 0);
    v.setI32(8756, 1);
    {
        // Written into the simulator's blocks folder before the simulator starts, as block 35.
        QFile f(QString::fromStdString(sim.folder()) + "/blocks/35.bin");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(general);
    }
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.65\npassword = pw\nanalog = 4\n", &error)) << error;
    const auto device = sim.device("Recorder");

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    const char* const shots[] = {"netsys_network_tcpip.png", "netsys_system_page.png", "netsys_maintenance_page.png"};
    // Old shots are deleted first, so a file left by an earlier run cannot pass the checks below.
    for (const char* name : shots)
        QFile::remove(folder + "/" + name);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(x.display()));
    // With xcb and DISPLAY set, the probe draws on this test's Xvfb server and not on the host's
    // display.
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("OSTREL_HOME", home.path());
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QCoreApplication::applicationDirPath() + "/netsys_probe",
                {QString::fromStdString(device.ip), QString::number(device.port), folder});
    // Waits at most 120000 ms; a probe that is still running then fails the test here.
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0);
    for (const char* name : shots) {
        SCOPED_TRACE(name);
        QImage shot(folder + "/" + name);
        ASSERT_FALSE(shot.isNull());
        // Not an empty screen: many colours.
        QSet<QRgb> colours;
        // Samples every 7th pixel of at most 1280x820; a full-size shot gives 183 x 118 = 21594
        // samples, of which more than 8 colours must differ.
        for (int y = 0; y < 820 && y < shot.height(); y += 7)
            for (int xx = 0; xx < 1280 && xx < shot.width(); xx += 7)
                colours.insert(shot.pixel(xx, y));
        EXPECT_GT(colours.size(), 8);
    }
}
