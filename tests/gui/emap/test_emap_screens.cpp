// Under Xvfb: the e-map with a blinking camera, grabbed by the probe into
// build/.../screenshots for a person to look at (green, then red text).

#include "ProbeRun.h"

#include <gtest/gtest.h>

using EMapScreens = screenprobe::ScreenTest;

TEST_F(EMapScreens, AMapWithABlinkingCamera)
{
    const QStringList names = {"emap_alarm_green.png", "emap_alarm_red.png"};
    const QString folder = screenprobe::screenshotFolder(names);
    EXPECT_EQ(runProbe("emap_probe", {folder}), 0);
    screenprobe::expectPictures(folder, names);
}
