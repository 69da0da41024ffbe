// Under Xvfb: the configuration window's start panel and a filled motion
// page, grabbed by the probe into build/.../screenshots for a person to look at.

#include "DevSimProcess.h"
#include "GuiResources.h"
#include "TempHome.h"
#include "Xvfb.h"
#include "devconfig/frame/CBlockView.h"
#include "devconfig/frame/CEventLinkageWidget.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSet>

TEST(DevConfigScreens, StartPanelAndMotionPage)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));

    DevSimProcess sim;
    QDir().mkpath(QString::fromStdString(sim.folder()) + "/blocks");
    QByteArray motion(2720, '\0');
    CBlockView v(&motion);
    v.setU8(1, 1);
    v.setU8(2, 1);
    v.setU8(4, 1);
    v.setI32(8, 4);
    v.setI32(16, 2);
    v.setI32(20, 18);
    v.setI32(24, 22);
    v.setU8(28, 1);
    v.setI32(32, 4);
    v.setU32(36, 0x3C);
    v.setU32(40, 0x3C);
    v.setU8(2716, 1);
    v.setI32(164 + CEventLinkageWidget::RecordDelay, 30);
    v.setI32(164 + CEventLinkageWidget::AlarmOutDelay, 60);
    v.setU8(164 + CEventLinkageWidget::RecordMask, 1);
    v.setU8(164 + CEventLinkageWidget::Buzzer, 1);
    {
        QFile f(QString::fromStdString(sim.folder()) + "/blocks/43.bin");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(motion);
    }
    std::string error;
    ASSERT_TRUE(sim.start("[device.Recorder]\naddress = 127.0.0.45\npassword = pw\nanalog = 4\nalarm_in = 4\n"
                          "alarm_out = 2\nptz = 1\n",
                          &error))
        << error;
    const auto device = sim.device("Recorder");

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    QFile::remove(folder + "/devconfig_start_panel.png");
    QFile::remove(folder + "/devconfig_motion_page.png");
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(x.display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("OSTREL_HOME", home.path());
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QCoreApplication::applicationDirPath() + "/devconfig_probe",
                {QString::fromStdString(device.ip), QString::number(device.port), folder});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0);
    for (const char* name : {"devconfig_start_panel.png", "devconfig_motion_page.png"}) {
        SCOPED_TRACE(name);
        QImage shot(folder + "/" + name);
        ASSERT_FALSE(shot.isNull());
        EXPECT_EQ(shot.width(), 1600);
        // Not an empty screen: many colours.
        QSet<QRgb> colours;
        for (int y = 0; y < 820; y += 7)
            for (int xx = 0; xx < 1280; xx += 7)
                colours.insert(shot.pixel(xx, y));
        EXPECT_GT(colours.size(), 8);
    }
}
