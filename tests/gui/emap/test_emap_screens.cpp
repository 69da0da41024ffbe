// Under Xvfb: the e-map with a blinking camera, grabbed by the probe into
// build/.../screenshots for a person to look at (green, then red text).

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

TEST(EMapScreens, AMapWithABlinkingCamera)
{
    ostrel::test::Xvfb x;
    ASSERT_FALSE(x.display().empty());
    TempHome home;
    ASSERT_TRUE(GuiResources::installInto(home.path()));

    const QString folder = QCoreApplication::applicationDirPath() + QLatin1String("/../screenshots");
    QDir().mkpath(folder);
    const char* names[] = {"emap_alarm_green.png", "emap_alarm_red.png"};
    for (const char* name : names)
        QFile::remove(folder + "/" + name);
    QProcess probe;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", QString::fromStdString(x.display()));
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("OSTREL_HOME", home.path());
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QCoreApplication::applicationDirPath() + "/emap_probe", {folder});
    ASSERT_TRUE(probe.waitForFinished(120000));
    EXPECT_EQ(probe.exitCode(), 0);
    for (const char* name : names) {
        SCOPED_TRACE(name);
        QImage shot(folder + "/" + name);
        ASSERT_FALSE(shot.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < 820; y += 7)
            for (int xx = 0; xx < 1280; xx += 7)
                colours.insert(shot.pixel(xx, y));
        EXPECT_GT(colours.size(), 8);
    }
}
